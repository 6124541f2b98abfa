#pragma once

#include "gui/common/IPageServices.h"

#include "gui/common/QNotifyDlg.h"

#include <QPointer>

namespace GXM {

// The services of the running program: questions in the program's message
// box, one notice window for every page, the desktop's file dialogs starting
// in the user's folders, the user's local settings file.
class QProgramPageServices : public IPageServices {
public:
    QProgramPageServices();
    ~QProgramPageServices() override;

    Answer Ask(QWidget* pParent, const QString& strText, Buttons buttons) override;
    void Notify(const QString& strText) override;
    QString ChooseSaveFile(QWidget* pParent, const QString& strCaption, FileKind kind,
                           const QString& strSuggested, const QString& strFilter) override;
    QString ChooseOpenFile(QWidget* pParent, const QString& strCaption, FileKind kind,
                           const QString& strFilter) override;
    QString ChooseFolder(QWidget* pParent, const QString& strCaption, FileKind kind) override;
    Language UiLanguage() const override;
    int ReadInt(IntSetting setting) const override;
    void WriteInt(IntSetting setting, int nValue) override;

    // The one notice window, made with the first notice (null before).
    QNotifyDlg* NoticeWindow() const { return m_pNotice.data(); }
    // Made now, for a page that still adds its texts to a window of its own.
    QNotifyDlg* EnsureNoticeWindow();

private:
    QPointer<QNotifyDlg> m_pNotice;
};

}  // namespace GXM
