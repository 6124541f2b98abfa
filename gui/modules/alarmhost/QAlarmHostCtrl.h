#pragma once

#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "client/components/FModuleComponent.h"
#include "client/components/IAlarmListener.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QAlarmFeed.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CQueryImp;
class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IAlarmAnalyse;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPicAccessComponent;
class IPlaybackComponent;
class IPtzComponent;
class IRecordAccessComponent;
class ITalkStreamComponent;
class QSnapPic;
class QAlarmFeed;
class QAlarmHostControlWnd;
class QAlarmInfoWnd;
class QAlarmHostShowWnd;
class QAlarmHostTitleControlWnd;
class IRealStreamComponent;
class IRenderComponent;
class QLinkVideoPopup;

// The alarm-host page: the hosts and zones of the tree's selection on a status
// board with counters. The records live here and are touched on the GUI
// thread only; the device information's listener calls are queued to it.
// The components reach it through its interface pointers, so qt_metacast is
// never asked for the interface names.
class QAlarmHostCtrl : public QWidget,
                       public IAlarmListener,
                       public IDeviceInfoListener,
                       public FModuleListener,
                       public IModuleComponent {
    Q_OBJECT

public:
    explicit QAlarmHostCtrl(QWidget* pParent = nullptr);
    ~QAlarmHostCtrl() override;

    // The core components the shell hands the page; -1, leaving the page without
    // listeners, when the device information, the entity, the alarm analysis or
    // the e-map page is missing. Without a door component the page only shows;
    // without a tree-message transfer it makes its own. The log-in and
    // picture-access components are kept and not used.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, IAlarmAnalyse* pAlarm,
             FModuleComponent* pDoor, IRealStreamComponent* pStream, IRenderComponent* pRender,
             IPlaybackComponent* pPlayback, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
             IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess, ITalkStreamComponent* pTalk,
             IIvsDrawComponent* pIvsDraw, QObject* pEmap, QSnapPic* pSnap, CQueryImp* pQuery,
             IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker);
    // The application's notice window for the page's messages; without one they go to the page services.
    int SetNotifyDlg(QNotifyDlg* pNotify);
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg.data(); }
    // The e-map page's alarm-host commands reach the page once, queued; -1 without a page.
    int SetEmapCtrl(QObject* pEmap);

    // IAlarmListener, on the alarm analysis' thread: zone alarms (types 81 to 89)
    // and their confirmations are copied to the GUI thread; -1 for none, and for
    // a confirmation of another type.
    int OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg) override;
    int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg) override;
    int OnAlarmNotify(AlarmLinkInfo*) override { return 0; }
    int OnSaveAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnDelAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, int64_t, const char*, const char*) override
    {
        return 0;
    }
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg*) override { return 0; }

    // FModuleListener, on the door component's worker.
    int OnModuleResult(const FModuleResult* result) override;
    int OnCameraLinkChanged(const char* text) override;

    // IDeviceInfoListener, on core threads.
    int OnStatusChange(const std::string& id, int statusKind, int status) override;
    int OnGroupChange(int changeKind, const std::string& depCode) override;
    int OnDeviceChange(int kind, const std::string& text, const std::string& devId, const std::string&,
                       const std::string&) override;
    int OnGrantChange() override;

    // IModuleComponent: rights changes come from the device information.
    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, const QString&) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    const QMapAHostInfo& Hosts() const { return m_hosts; }
    const AHostCountInfo& Counts() const { return m_count; }
    QAlarmHostShowWnd* Board() const { return m_pAHostShowWnd; }
    QAlarmHostTitleControlWnd* TitleBar() const { return m_pAHostTitleControlWnd; }
    QAlarmHostControlWnd* ControlBar() const { return m_pAHostContrWnd; }
    QAlarmHostTreeWnd* TreeWnd() const { return m_pAHostTreeWnd; }
    QAlarmInfoWnd* AlarmWnd() const { return m_pAHostAlarmWnd; }
    QLinkVideoPopup* LinkVideoWnd() const { return m_pLinkVideoWnd; }

signals:
    // The shell closes the video of a deleted device.
    void sgnCloseVideo(const char* pszDeviceId, GXM::IDeviceInfoComponent* pDeviceInfo);
    void sgnDevStatusChange(QString strId, int nStatus);
    void sgnChnStatusChange(QString strId, int nStatus);
    void sgnGroupChange(int nKind, QString strText);
    void sgnDeviceChange(int nKind, QString strText, QString strDevId);
    void sgnGrantChange();
    void sgnWSDKbackMsg(QSharedPointer<FModuleResult> result);
    void sgnCameraLinkInfoChanged(QString strId);
    // A camera device changed (1 deleted) or is to be read again for its status.
    void sgnVideoDevChange(QString strDevId, int nKind);
    void sgnVideoDevStatusChange(QString strDevId, int nKind);
    // Alarm-host alarms and their confirmations, copied on the core thread.
    void sgnADSReportAlarmNotify(GXM::AlarmReportCopy report);
    void sgnConfirmAlarm(GXM::AlarmConfirmCopy confirm);

public slots:
    void OnSelectTreeItemChanged(QVector<std::string> hostIds, QString strNodeId);
    // One command after the right and status checks; the two values travel unchanged.
    void HandleOperateAlarmHostCtrl(QString strId, int nType, int nOperation, int64_t nFirst,
                                    int64_t nSecond);
    // The map page's command: a host already in the asked arming is told so and nothing is sent.
    void HandleEmapOperate(QString strId, int nType, int nOperation, int64_t nFirst, int64_t nSecond);
    void ShowAlarmHostListType(int nListType);
    // The map page's signal as it carries its values.
    void OnEmapAlarmHostOperate(QString strId, int nType, int nOperation, qint64 nFirst, qint64 nSecond);
    // The local settings of the linked-video window (and of the alarm detail
    // window's live page), as the shell hands them on.
    void SetAutoAdapt(bool bOn);
    void SetStreamType(int nType);
    int SetMultiCast(bool bOn);
    void SetConnectType(int nType);
    void SetDelayTime(int nTime);
    void SetPtzBtnShow(bool bShown);
    void SetPlayMode(int nMode);
    void SetShowFPS(bool bOn);
    void SetShowErrorInfo(bool bOn);
    void SetRecordMaxTime(int nSeconds);
    void SetRecordPath(const QString& strPath);
    // Recounts from the given map (none gives zeros) and shows the counters.
    void UpdateAllChannelNumInfo(QMapAHostInfo* pHosts);
    void OnBtnClickStretch();
    void OnRefreshCurrentShowView();
    void OnSetItemSelectedByID(QString strId);
    void OnEnableBtn(bool bEnable);

private slots:
    // The linked-video window (and the alarm detail's live video) follow camera devices.
    void HandleVideoDevChange(QString strDevId, int nKind);
    void HandleVideoDevStatusChange(QString strDevId, int nKind);
    void OnCloseRealPlay(int nId);
    void HandleDevStatusChange(QString strId, int nStatus);
    void HandleChnStatusChange(QString strId, int nStatus);
    void HandleGroupChange(int nKind, QString strText);
    void HandleDeviceChange(int nKind, QString strText, QString strDevId);
    void HandleGrantChange();
    void OnAlarmHostOperate(int nOperation);
    void OnOperateByRMenuCtrl(QString strId, int nType, int nOperation);
    void DealWithWSDkMsg(QSharedPointer<FModuleResult> result);
    void HandleShowNotifyMsg(QString strText);
    void HandleCameraLinkInfoChanged(QString strId);
    void OnOpenVideoRequest(QString& strZoneId);
    void HandleADSAlarmNotify(GXM::AlarmReportCopy report);
    void HandleConfirmAlarm(GXM::AlarmConfirmCopy confirm);

private:
    std::unique_ptr<AHostInfo> CreateHost(const std::string& strDevId);
    void ApplyHostStates(AHostInfo& host);
    void ZoneStates(AHostDefenceInfo& zone);
    void ClearHosts();

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    FModuleComponent* m_pDoor = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IAlarmAnalyse* m_pAlarm = nullptr;
    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    IClientInitComponent* m_pLogin = nullptr;
    IPicAccessComponent* m_pPicAccess = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QObject* m_pEmap = nullptr;
    QSnapPic* m_pSnap = nullptr;
    CQueryImp* m_pQuery = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    // The tree's transfer: the shell's, or one made here when it gave none.
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pOwnWorker;
    QMapAHostInfo m_hosts;
    AHostCountInfo m_count;
    QString m_strSelectedNode;
    QAlarmHostTitleControlWnd* m_pAHostTitleControlWnd = nullptr;
    QAlarmHostShowWnd* m_pAHostShowWnd = nullptr;
    QAlarmHostControlWnd* m_pAHostContrWnd = nullptr;
    QAlarmHostTreeWnd* m_pAHostTreeWnd = nullptr;
    QAlarmInfoWnd* m_pAHostAlarmWnd = nullptr;
    QAlarmFeed* m_pAlarmFeed = nullptr;
    // The linked-video window, a child of the page; m_pLinkVideo is it until the release forgets it.
    QLinkVideoPopup* m_pLinkVideoWnd = nullptr;
    QLinkVideoPopup* m_pLinkVideo = nullptr;
    // The zone whose cameras the linked-video window shows.
    QString m_strLinkSource;
    QPointer<QNotifyDlg> m_pNotifyDlg;
};

}  // namespace GXM

Q_DECLARE_METATYPE(QSharedPointer<GXM::FModuleResult>)
