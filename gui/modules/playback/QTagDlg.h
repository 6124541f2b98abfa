#pragma once

#include "client/data/GXMRecords.h"
#include "gui/common/QBmpDialog.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IPlaybackComponent;
class IPlaybackListener;
class ITagDlgOwner;

// Adds a tag to what a playback window plays (mode 1), or edits the name and
// text of a tag (mode 2; its owner sends the change).
class QTagDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Mode { kAdd = 1, kModify = 2 };
    static constexpr int kMaxName = 25;
    static constexpr int kMaxContent = 80;

    QTagDlg(QWidget* pParent, int nMode);

    // -1 when one is null; nothing is kept then.
    int SetComponents(IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                      IDeviceInfoComponent* pDeviceInfo);
    void SetPlayCtrl(ITagDlgOwner* pOwner, IPlaybackListener* pListener);
    void SetChannelID(const QString& strChannelId);
    void SetSubject(const QString& strSubject);
    void SetContent(const QString& strContent);
    void SetTagID(int nTagId) { m_nTagId = nTagId; }
    void SetTagSource(int nSource) { m_nSource = nSource; }
    void SetRecordTime(int64_t nTime) { m_nRecordTime = nTime; }
    void SetUrl(const QString& strUrl) { m_strUrl = strUrl; }
    void SetTagTime(int64_t nTime) { m_nTagTime = nTime; }
    QString GetSubject() const { return m_strSubject; }
    QString GetContent() const { return m_strContent; }
    int64_t GetTagTime() const { return m_nTagTime; }
    int GetUserID() const { return m_clientInfo.m_nUserId; }

    // An empty text for a name and content that may go; else what the operator is told.
    static QString CheckTag(const QString& strSubject, const QString& strContent);
    // The next default name's number, shared by every dialog of the program.
    static int NextTagNumber();

    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* ContentEdit() const { return m_pContent; }
    QCheckBox* ContinueBox() const { return m_pContinue; }
    QPushButton* OkButton() const { return m_pOk; }

signals:
    void sgnPause();
    void sgnContinuePlay();
    void SgnOnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject, QString szContent,
                              int nSequence, GXM::IPlaybackListener* pListener);
    void sgnDlgClose();

public slots:
    void OnOkBtnClicked();
    void OnCancelBtnClicked();
    void OnClose();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void FillDefaultTag(const QString& strChannelId);

    int m_nMode = kAdd;
    IPlaybackComponent* m_pPlayback = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    ITagDlgOwner* m_pOwner = nullptr;
    IPlaybackListener* m_pListener = nullptr;
    int m_nSource = 0;
    int m_nTagId = 0;
    int64_t m_nRecordTime = 0;
    int64_t m_nTagTime = 0;
    QString m_strSubject;
    QString m_strContent;
    QString m_strChannelId;
    QString m_strUrl;
    ClientInfo m_clientInfo;
    bool m_bResumeOnHide = true;

    QLabel* m_pTitle = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pContent = nullptr;
    QCheckBox* m_pContinue = nullptr;
    QPushButton* m_pOk = nullptr;
};

// Copies UTF-8 text into a fixed field, cut at a character boundary, always terminated.
void CopyTagText(char* pField, size_t nSize, const QString& strText);

}  // namespace GXM
