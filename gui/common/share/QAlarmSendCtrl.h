#pragma once

#include "Src/RWSDKDefine.h"
#include "gui/common/ShareVideoMetaType.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
}  // namespace RWSdk

namespace GXM {

class CFLSendAlarmListDlg;
class IDeviceInfoComponent;
class QRealMonitorUserNotify;

// The video-sharing service the shell holds: it listens to the central
// server for the users' organisation document, their logins and logouts and
// the shares sent to this operator; it opens the dialog in which the operator
// shares videos with online users and the list of shares received, whose
// ticked rows it hands to the live view (or the ANPR page) to open.
class QAlarmSendCtrl : public QObject {
    Q_OBJECT
public:
    explicit QAlarmSendCtrl(QObject* pParent = nullptr);
    ~QAlarmSendCtrl() override;

    // Makes the two dialogs (once).
    void InitDialogs();
    // -1 for none; otherwise listens through the entity's general facade and asks for the users.
    int RegisterCallBack(RWSdk::IRWSDKEntity* pEntity);
    // Returns only when no call of the facade to this service runs any more.
    void UnRegisterCallBack();
    int SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    // The live-view page received live shares open in.
    void SetCurRealMonitorCtrl(QWidget* pPage) { m_pCurrentPage = pPage; }
    QWidget* CurRealMonitorCtrl() const { return m_pCurrentPage; }

    QRealMonitorUserNotify* Dialog() const { return m_pUserNotify; }
    CFLSendAlarmListDlg* List() const { return m_pList; }
    const QString& UserOrgDocument() const { return m_strUserOrg; }

    static int RwsdkMsgCallBack(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);

signals:
    void sngOpenShareVideo(QStringList ids, QWidget* pShareVideoSrc);
    void sngOpenSharePlaybackVideo(QString strChannelId, int nSrcType, QString strTime);
    void sngOpenANPRPicVideo(QStringList ids);

public slots:
    // The share dialog for these records of the page (or another source).
    void OnOpenUserNotifyDlg(QWidget* pShareVideoSrc, QVector<RWSdk::ShareVideoInfo> records, int nCount);
    void OnOpenANPRUserNotifyDlg(QStringList cameraIds);
    void OnVideoShare(QVector<RWSdk::ShareVideoInfo> records, QVector<int> users, QString strRemark);
    // The list of shares received.
    void OnShowAlarmSendDlg(QWidget* pShareVideoSrc);
    void OnsetUserOrgInfo(const QString& strDocument);
    void OnChangeUserSatus(int nUserId, int nState);
    void OnSetVideoShareInfo(QVector<RWSdk::ShareVideoInfo> records, QString strRemark, QString strSender);
    // The list's ticked live shares, to the page they were shown for.
    void OnOpenShareVideoByChannelID(QStringList ids);
    // The list's recorded-video share, passed on unchanged.
    void OnOpenSharePlaybackVideo(QString strChannelId, int nSrcType, QString strTime);

private:
    void HandOverDocument();
    // Device and channel names of a channel. Where a channel's name is read: its channel record, or, for a
    // checkpoint's channel, its bay (the plate shares and the received list).
    enum class ChannelName { Record, BayOfCheckpoint };
    void NamesOf(const char* pszChannelId, QString* pDevice, QString* pChannel, ChannelName from) const;
    void ShowModal(QWidget* pDialog);

    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QRealMonitorUserNotify* m_pUserNotify = nullptr;
    CFLSendAlarmListDlg* m_pList = nullptr;
    QString m_strUserOrg;
    bool m_bHandedOver = false;
    QPointer<QWidget> m_pShareSource;
    QPointer<QWidget> m_pCurrentPage;
};

}  // namespace GXM
