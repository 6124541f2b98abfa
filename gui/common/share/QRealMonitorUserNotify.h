#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/common/ShareVideoMetaType.h"

#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace GXM {

class QUserOrgTree;

// The dialog in which the operator shares videos (or ANPR pictures) with
// other operators: the platform's users in their organisations, online ones
// tickable, the device and channel of the share and a remark of at most 80
// characters. Send checks the choice and tells the share; the service sends it.
class QRealMonitorUserNotify : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRemark = 80;

    explicit QRealMonitorUserNotify(QWidget* pParent = nullptr);

    void SetUserOrgInfo(const QString& strDocument);
    // 1 logged in, anything else logged out; a ticked user who leaves is unticked.
    void SetUserState(int nUserId, int nState);
    // 1 window shares, 3 ANPR pictures.
    void SetShareType(int nType) { m_nShareType = nType; }
    int ShareType() const { return m_nShareType; }
    // The records of the next Send: channel, source type and stream of each, the
    // first one's play type for all.
    void SetShareVideoInfo(const QVector<RWSdk::ShareVideoInfo>& records);
    const QVector<RWSdk::ShareVideoInfo>& Records() const { return m_records; }

    QUserOrgTree* Tree() const { return m_pTree; }
    QLineEdit* DeviceEdit() const { return m_pDevice; }
    QLineEdit* ChannelEdit() const { return m_pChannel; }
    QPlainTextEdit* RemarkEdit() const { return m_pRemark; }
    QPushButton* SendButton() const { return m_pSend; }

signals:
    // The records, the ticked users in tree order and the remark.
    void sgnVideoShareInfo(QVector<RWSdk::ShareVideoInfo> records, QVector<int> users, QString strRemark);

public slots:
    void OnSetChannelAndDeviceName(QString strQDeviceName, QString strQChannelName);
    void OnOkBtnClicked();
    // Unticks everyone, clears the remark and hides the dialog; the records stay.
    void CancelUserNotify();
    void reject() override { CancelUserNotify(); }
    // The view's scroll to a clicked item puts the sideways position back once.
    void OnScrollbarchange(int nValue);

protected:
    // Return and Enter send, unless the remark takes them as a line break.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // Wires the buttons and the tree's sideways scroll; once, from the constructor.
    void InitUserNotifyDialog();

    QUserOrgTree* m_pTree = nullptr;
    QLineEdit* m_pDevice = nullptr;
    QLineEdit* m_pChannel = nullptr;
    QPlainTextEdit* m_pRemark = nullptr;
    QPushButton* m_pSend = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pCancel = nullptr;
    QVector<RWSdk::ShareVideoInfo> m_records;
    int m_nShareType = 1;
    bool m_bKeepScroll = false;
    int m_nKeptScroll = 0;
};

}  // namespace GXM
