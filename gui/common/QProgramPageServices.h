#pragma once

#include "gui/common/IPageServices.h"

#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"

#include <QPointer>

#include <functional>

namespace GXM {

class QTalkMediaTranDlg;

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
    QString ChooseFolder(QWidget* pParent, const QString& strCaption, FileKind kind,
                         const QString& strStart) override;
    bool ChooseTalkFormat(QWidget* pParent, TalkUse use, TalkFormat& format) override;
    Language UiLanguage() const override;
    int ReadInt(IntSetting setting) const override;
    void WriteInt(IntSetting setting, int nValue) override;

    // The one notice window, made with the first notice (null before).
    QNotifyDlg* NoticeWindow() const { return m_pNotice.data(); }
    // Made now, for a page that still adds its texts to a window of its own.
    QNotifyDlg* EnsureNoticeWindow();

    // A scripted operator for these services' questions (tests, scripted runs;
    // the program sets none): each box is drawn and left as the answerer says
    // (QMessageBoxEx::Ask). Empty: the operator answers.
    void SetAnswerer(QMessageBoxEx::Answerer answerer) { m_answerer = std::move(answerer); }
    // The same for the audio format dialog: it is shown with the offer, the
    // answerer may pick in its lists, and true leaves it with OK, false with Cancel.
    using TalkFormatAnswerer = std::function<bool(QTalkMediaTranDlg& dlg)>;
    void SetTalkFormatAnswerer(TalkFormatAnswerer answerer) { m_talkAnswerer = std::move(answerer); }

private:
    QPointer<QNotifyDlg> m_pNotice;
    QMessageBoxEx::Answerer m_answerer;
    TalkFormatAnswerer m_talkAnswerer;
};

}  // namespace GXM
