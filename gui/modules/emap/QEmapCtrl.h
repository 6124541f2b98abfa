#pragma once

#include "client/components/AlarmLinkInfo.h"
#include "client/media/CQueryImp.h"
#include "client/media/PlaybackTypes.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/listeners/ADSReportAlarmInfo.h"
#include "gui/common/listeners/AlarmListenerInterface.h"
#include "gui/common/popupplay/QPopupQuerySubscriber.h"
#include "gui/common/webhost/QWebHost.h"
#include "gui/modules/emap/EmapPageText.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class IAlarmAnalyse;
class IClientInitComponent;
class IDeviceInfoComponent;
class IPlaybackComponent;
class IPlaybackListener;
class IOprLogHandleComponent;
class IPtzComponent;
class IRecordAccessComponent;
class IIvsDrawComponent;
class ITalkStreamComponent;
class ITVMatrixTaskComponent;
class QEmapTVMatrixWnd;
class QMatrixTaskListener;
class QPlayBackListener;
class IRealStreamComponent;
class IRenderComponent;
class QAlarmListener;
class QDeviceInfoListener;
class QRealPlayWnd;
class QSnapPic;
class QPlaybackCommonCtrl;
class EmapStates;
// A copy of an SDK notice, taken on the SDK's thread and read on the GUI thread.
using RWSdkMessagePtr = std::shared_ptr<RWSdk::RWSDKCBMessage>;

// The e-map module: the platform's map page in a web view, the page's
// commands carried into the client, popup live windows for the cameras the
// page opens, and device states and alarms told to the page. It hears the
// alarm component's linked alarms itself; the other alarm notices come through
// its alarm adapter.
class QEmapCtrl : public QWidget, public CAlarmListenerBase, public LinkWebLinster, public IModuleComponent {
    Q_OBJECT
    Q_INTERFACES(GXM::IAlarmListener)
public:
    // Popup live windows open at the same time at most.
    static constexpr int kMaxPopups = 10;
    // Popup playback windows open at the same time at most.
    static constexpr int kMaxRecordPopups = 10;

    explicit QEmapCtrl(QWidget* pParent = nullptr);
    ~QEmapCtrl() override;

    // 0; -1 when a component is missing (nothing is kept); -3 when the entity
    // has no general facade. Asks the platform for the e-map server. The six the
    // page cannot work without come here; the optional ones through the setters
    // below, and the module keeps its own snapshot service and record query.
    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IClientInitComponent* pLogin,
                       IDeviceInfoComponent* pInfo, IRealStreamComponent* pStream, IRenderComponent* pRender,
                       IAlarmAnalyse* pAlarm);
    // The PTZ component the page's lock commands and presets go through (may stay null).
    void SetPtzComponent(IPtzComponent* pPtz) { m_pPtz = pPtz; }
    // The operation log the record popups write to; without it no record popup opens.
    void SetOprLogComponent(IOprLogHandleComponent* pOprLog) { m_pOprLog = pOprLog; }
    // The playback component the page's record locks go through; its answers come back to the toast.
    void SetPlaybackComponent(IPlaybackComponent* pPlayback);
    // The TV-wall task component and the tree worker the TV-wall window gets
    // beside the module's own components; without them it does not open.
    void SetTVWallComponents(ITVMatrixTaskComponent* pTask, void* pTreeMsg);
    // Shows the TV-wall window, made on first use: 0, -1 without its components.
    int ShowTVMatrixWnd();
    QEmapTVMatrixWnd* TVMatrixWnd() const { return m_pTVMatrixWnd; }
    // Tells the page of an alarm source to show (the alarm-host and door
    // modules); nothing for an id holding "@" or a text too long. Always 0.
    int SendLocateAlarmDevInfo(EMapAlarmInfo& info);
    // Centres the map on the channel: 0, -1 for null or a text too long.
    int SetDevToMapCenter(const char* pszChannelId);
    // The usable TV walls to the page, once it is ready.
    Q_SLOT void OnTVWallListNotify();
    // The live popups' talk and local recording; without them those buttons do nothing.
    void SetTalkComponent(ITalkStreamComponent* pTalk) { m_pTalk = pTalk; }
    void SetRecordAccessComponent(IRecordAccessComponent* pRecord) { m_pRecordAccess = pRecord; }
    // The live popups' intelligent-video overlay.
    void SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw) { m_pIvsDraw = pIvsDraw; }
    // The folder of the live popups' local recordings, for those open and those to come.
    Q_INVOKABLE void SetRecordPath(const QString& strFolder);
    // The folder the record popups' snapshots go to.
    void SetPicturePath(const QString& strFolder);
    QSnapPic* Snapshots() const { return m_pSnap; }
    // Queues the text on the module's toast and shows it.
    void ShowNotifyText(const QString& strText);
    // The word the token is made with, shared with the e-map server.
    void SetRealmWord(const std::string& strRealm) { m_strRealm = strRealm; }
    // Builds the page address and loads it: 0, -1 without a log-in component,
    // -2 when the log-in cannot give the user's record. A "test.html" in the
    // program folder is loaded instead, without a log-in token.
    int SetEmapUrl(const char* pszAddress, int nPort);
    int ReloadEmapPage();
    // Tells the page that the user leaves (token form only).
    void Logout();
    // Closes the popups and logs the page out.
    void CloseAll();

    // Page to client: the command by name, carried out at once (the host
    // queues page calls, so none runs inside the page's script).
    int OnWebCall(const char* pszMethod, const char* pszParams) override;

    // The alarm component's thread: a linked alarm is copied for the page, -1
    // (nothing sent) for null or before the page reported itself ready.
    int OnAlarmNotify(AlarmLinkInfo* pInfo) override;
    // The component's other notices concern no map.
    using IAlarmListener::OnAlarmIvsNotify;
    // Runs function('text') in the page.
    void CallPage(const QString& strFunction, const std::string& strText);

    int Release() override;
    int Disable() override;
    int Enable() override;
    // The page hears of rights changes and of devices removed (kind 1) or changed (2).
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszDevId, int nKind) override;
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    QWebHost* WebHost() const { return m_pWeb; }
    // The line shown over the map while it has no page (empty when the page shows).
    QString StatusText() const;
    bool PageReady() const { return m_bPageReady.load(); }
    QString PageUrl() const { return m_strPageUrl; }
    QList<QRealPlayWnd*> Popups() const;
    QList<QPlaybackCommonCtrl*> PlaybackPopups() const;
    // The playback popup of a channel; null when it has none.
    QPlaybackCommonCtrl* PlaybackPopupOf(const QString& strChannelId) const;
    QAlarmListener* AlarmListener() const { return m_pAlarmListener; }
    // The state of a device (type 1) or channel (type 2) as the page is told it.
    int StateOf(const QString& strId, int nType);
    // The page's last preset of each channel, handed to the popup that opens it.
    const QMap<QString, EMapRunPreTask>& Presets() const { return m_presets; }

signals:
    // The page's commands, each carrying the records read from its argument
    // (they live until the command returns) and their count.
    void SgnInitComplete();
    void SgnOpenVideo(GXM::EMapOpenVideo* pItems, int nCount);
    void SgnCloseAllVideo();
    void SgnOpenPicture();
    // The licence-plate picture popups the page asks for: an EMapOpenVideo array (the application opens
    // them).
    void SgnOpenPicture(void* pItems, int nCount);
    void SgnCloseAllPicture();
    void SgnOpenRecord(GXM::EMapOpenRecord* pItems, int nCount);
    void SgnCloseAllRecord();
    void SgnToScreen();
    void SgnRunPreTask(GXM::EMapRunPreTask* pItems, int nCount);
    void SgnCloseVideo(GXM::EMapCloseVideo* pItems, int nCount);
    void sgnRWSDKNotify(GXM::RWSdkMessagePtr pMsg);
    void SgnOperatorAlarmHost(GXM::AlarmHostMsg* pItems, int nCount);
    void SgnOperatorDoorCtrl(GXM::DoorCtrlMsg* pItems, int nCount);
    // The state of a device (1) or channel (2) for the page; queued.
    void sgnStatusChanged(int nType, QString strId);
    // The page's door and alarm-host commands, for the modules that carry them out.
    void sgnAlarmHostOperate(QString strDevId, int nType, int nCmdType, qint64 nStart, qint64 nEnd);
    void sgnDoorOperate(QString strDevId, int nCmdType, qint64 nStart, qint64 nEnd);
    void sgnOpenLinkVideo(GXM::EMapOpenVideo* pItems, int nCount);
    void sgnAlarmNotify(GXM::AlarmLinkInfoPtr pInfo);
    void sgnTVWallListNotify();
    void sgnEmapVisible(bool bVisible);
    void sgnOperatingLockRecord(GXM::EMapOperatorLockRecord* pItems, int nCount);
    // A device whose page state is that of its channels, in the given state: its channel list is sent.
    void sgnAlarmhostChannelStatus(std::string strDevId, int nStatus);
    void sgnDoorChannelStatus(std::string strDevId, int nStatus);
    void sgnDVRChannelStatus(std::string strDevId, int nStatus);
    void sgnNVRChannelStatus(std::string strDevId, int nStatus);

public slots:
    void setVisible(bool bVisible) override;
    // The "PtzBtnShow" setting (read at construction), kept: the live popups have no PTZ buttons over
    // their video for it to show or hide.
    virtual void SetPtzBtnShow(bool bShow);
    // An intelligent-video alarm drawn in the live popups' cells showing its channel; -1 when no popup
    // is open or for a face alarm (579).
    virtual int OnAlarmIvsNotify(QString strChannelId, int nType, int nEvent, QString strChannelName,
                                 QString strDeviceName, long long nTime, QString strMessage, QByteArray data,
                                 int nLength, QByteArray picture, int nPictureLength);
    // The "MultiCast" setting; SetMultiCast is the name the settings dispatch calls.
    // Keeps the setting for the popups made from now on and hands it to the TV-wall window's task
    // control: its answer, -1 while there is no TV-wall window.
    int ApplyLocalSetting(bool bMultiCast);
    void SetMultiCast(bool bMultiCast) { ApplyLocalSetting(bMultiCast); }
    bool PtzBtnShow() const { return m_bPtzBtnShow; }
    // "BaseSettingInfo"/"PtzBtnShow" of a settings file read as a decimal: shown unless it reads 0
    // (an empty or non-numeric text reads 0); shown when the file or the element is missing.
    static bool ReadPtzBtnShow(const QString& strConfigXml);
    bool MultiCast() const { return m_bMultiCast; }
    int MainCall(const QString& strMethod, const QString& strParams);
    int OnInitComplete();
    int OnOpenVideo(GXM::EMapOpenVideo* pItems, int nCount);
    int OnOpenLinkVideo(GXM::EMapOpenVideo* pItems, int nCount);
    int OnCloseAllVideo();
    int OnOpenPicture() { return 0; }
    int OnCloseAllPicture() { return 0; }
    // Opens or reuses a playback popup per channel and queries them in one batch.
    int OnOpenRecord(GXM::EMapOpenRecord* pItems, int nCount);
    int OnCloseAllRecord();
    int OnToScreen() { return 0; }
    int OnRunPreTask(GXM::EMapRunPreTask* pItems, int nCount);
    // Closes the popups of the channels in order; -1 at the first channel no popup shows, the rest
    // left open.
    int OnCloseVideo(GXM::EMapCloseVideo* pItems, int nCount);
    // The page's numbered windows: one popup per window id, reused for the channel the page puts
    // into it; closing stops its video and keeps it.
    int OpenVideoInWnd(GXM::EMapOpenVideo* pItems, int nCount);
    int CloseVideoInWnd(GXM::EMapCloseVideo* pItems, int nCount);
    int OnOperatorDoorCtrl(GXM::DoorCtrlMsg* pItems, int nCount);
    int OnOperatorAlarmHost(GXM::AlarmHostMsg* pItems, int nCount);
    int OnOperatingLockRecord(GXM::EMapOperatorLockRecord* pItems, int nCount);
    // A popup's key for the page (38 up, 40 down).
    int OnSendMessToMap(int nCode);
    int ChangeDevStatus(int nType, const QString& strId);
    // The states of a device's channels for the page, in batches.
    int SendAlarmhostChannelStatus(std::string strDevId, int nStatus);
    int SendDoorChannelStatus(std::string strDevId, int nStatus);
    int SendNVRChannelStatus(std::string strDevId, int nStatus);
    // Opens a live popup of one channel at that place; -1 (the operator is told) for an unknown channel.
    int OpenVideoByChannel(const QString& strChannelId, int x, int y);

private slots:
    void OnRWSdkNotify(GXM::RWSdkMessagePtr pMsg);
    void OnEmapAlarmNotify(GXM::AlarmLinkInfoPtr pInfo);
    void OnGpsAlarmNotify(ADSReportAlarmInfoPtr pReport);
    void OnADSReportAlarmNotify(ADSReportAlarmInfoPtr pReport);
    void OnDevStatusChange(QString strId, int nNodeType, int nStatus);
    void OnCloseRealPlay(qint64 nWndId);
    void OnQueryInfoNotify(GXM::PopupRecordSetPtr pSet);
    void OnClosePlayback(int nWndId);
    void OnLoadFinished(bool bOk);
    void OnGeneralJsonTransNotify(int nResult, int nSequence, GXM::IPlaybackListener* pListener);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int HandTVWallMultiCast();
    static int RWSdkCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    EmapStates States();
    // Opens a popup at the screen point, or at the cascade's place of that index when it is not
    // negative; the screen point stays its home.
    QRealPlayWnd* NewPopup(const QPoint& at, int nCascade);
    // Hands the popup the channel's waiting preset, or none.
    void HandPreset(QRealPlayWnd* pWnd, const QString& strChannel);
    void LockPtz(const QStringList& cameras, int nLockFlag);
    QPoint CascadePos(int nIndex, const QSize& size) const;
    void ShowStatus(const QString& strText, bool bReload);

    QWebHost* m_pWeb = nullptr;
    QWidget* m_pStatus = nullptr;
    QLabel* m_pStatusText = nullptr;
    QPushButton* m_pReload = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;
    IClientInitComponent* m_pLogin = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IAlarmAnalyse* m_pAlarm = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QString m_strRecordPath;
    ITVMatrixTaskComponent* m_pTVTask = nullptr;
    QMatrixTaskListener* m_pMatrixListener = nullptr;
    void* m_pTreeMsg = nullptr;
    QEmapTVMatrixWnd* m_pTVMatrixWnd = nullptr;
    QMap<QString, EMapRunPreTask> m_presets;
    IPlaybackComponent* m_pPlayback = nullptr;
    QPlayBackListener* m_pPlaybackListener = nullptr;
    QSnapPic* m_pSnap = nullptr;
    // Lock requests waiting for their answer, by sequence number.
    std::map<int, RecordLockOperation> m_pendingLocks;
    QAlarmListener* m_pAlarmListener = nullptr;
    QDeviceInfoListener* m_pInfoListener = nullptr;
    QMap<qint64, QPointer<QRealPlayWnd>> m_popups;
    // The popup opened for a channel by "openVedio" (not in a numbered window) or "OnOpenLinkVideo".
    std::map<QString, qint64> m_channelLive;
    // The page's numbered windows (dialog flag 1): the channel each shows (empty once closed) and
    // the popup that stands for it.
    struct PageWnd {
        QString strChannel;
        qint64 nPopup = 0;
    };
    QMap<int, PageWnd> m_pageWnds;
    bool IsPageWndPopup(qint64 nPopup) const;
    QMap<qint64, QPlaybackCommonCtrl*> m_mapPlaybackWnd;
    std::map<QString, qint64> m_channelPlayback;
    qint64 m_nNextPlayback = 0;
    CQueryImp m_query;
    bool m_bQuerying = false;
    QPopupQuerySubscriber* m_pQuerySubscriber = nullptr;
    // Live popups are numbered from 1 (0 stays "no popup" in the page windows' table); the number
    // never leaves the module.
    qint64 m_nNextWnd = 1;
    QString m_strEmapAddr;
    int m_nEmapPort = 0;
    bool m_bConfigReceived = false;
    bool m_bLaidOut = false;
    bool m_bPtzBtnShow = true;
    bool m_bMultiCast = false;
    bool m_bEnabled = true;
    std::atomic<bool> m_bPageReady{false};
    // The page has reported itself ready at least once (not cleared by a reload).
    bool m_bPageWasReady = false;
    bool m_bNewLoginForm = false;
    std::string m_strLoginName;
    std::string m_strLoginPass;
    std::string m_strRealm = "map";
    QString m_strPageUrl;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::RWSdkMessagePtr)
