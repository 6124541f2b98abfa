#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "client/components/FModuleComponent.h"
#include "client/components/IAlarmListener.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/modules/door/DoorInfo.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorTreeWnd.h"

namespace RWSdk {
class IRWSDKEntity;
}

class QPushButton;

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
class QAlarmFeed;
class QBoardPanels;
class QDoorAlarmInfoWnd;
class QDoorFilterControlWnd;
class QDoorStatusShowWnd;
class IRealStreamComponent;
class IRenderComponent;
class QLinkVideoPopup;
class QSnapPic;

// A door command's answer, copied off the component's worker.
struct DoorCmdResult {
    int nResult = 0;
    QString strChannelId;
};

// The door page: the doors of the tree's selection on a board with counters,
// opened, closed and held through the door component. The records live here
// and are touched on the GUI thread only; listener calls are queued to it.
// The components reach it through its interface pointers, so qt_metacast is
// never asked for the interface names.
class QDoorCtrl : public QWidget,
                  public IAlarmListener,
                  public IDeviceInfoListener,
                  public FModuleListener,
                  public IModuleComponent {
    Q_OBJECT

public:
    explicit QDoorCtrl(QWidget* pParent = nullptr);
    ~QDoorCtrl() override;

    // -1, changing nothing, without the device information, the entity or the
    // alarm analysis. Without the door component the page only shows; the
    // video components serve the linked-video and alarm detail windows; the
    // tree follows the given worker, else one of the page's own. The last
    // value is not used.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, IAlarmAnalyse* pAlarm,
             FModuleComponent* pDoor, IRealStreamComponent* pStream, IRenderComponent* pRender,
             IPlaybackComponent* pPlayback, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
             IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess, ITalkStreamComponent* pTalk,
             IIvsDrawComponent* pIvsDraw, QObject* pEmap, QSnapPic* pSnap, CQueryImp* pQuery,
             IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker, int nReserved);
    // The notice window the page's texts are shown in (the program's); 0.
    int SetNotifyDlg(QNotifyDlg* pNotify);
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg.data(); }
    // The linked-video window plays through these; without them it opens no video.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    // The e-map page's door commands reach the page once, queued; -1 without a page.
    int SetEmapCtrl(QObject* pEmap);

    // IAlarmListener, on the alarm analysis' thread: door alarms (types 40 to 70)
    // and their confirmations are copied to the GUI thread; -1 for none or another type.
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

    // IModuleComponent.
    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, const QString&) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    const QMapDoorDevInfo& Devices() const { return m_devices; }
    QDoorStatusShowWnd* Board() const { return m_pShowWnd; }
    QLinkVideoPopup* LinkVideoWnd() const { return m_pLinkVideo; }
    QDoorFilterControlWnd* FilterBar() const { return m_pFilterWnd; }
    QDoorTreeWnd* TreeWnd() const { return m_pTreeWnd; }
    QDoorAlarmInfoWnd* AlarmWnd() const { return m_pAlarmWnd; }

signals:
    // The shell closes the video of a deleted device.
    void sgnCloseVideo(const char* pszDeviceId, GXM::IDeviceInfoComponent* pDeviceInfo);
    void sgnDevStatusChange(QString strId, int nStatus);
    void sgnChnStatusChange(QString strId, int nStatus);
    void sgnGroupChange(int nKind, QString strText);
    void sgnDeviceChange(int nKind, QString strText, QString strDevId);
    void sgnGrantChange();
    void sgnWSDKbackMsg(GXM::DoorCmdResult result);
    void sgnQueryCardResult(GXM::DoorCardResult result);
    void sgnCameraLinkInfoChanged(QString strId);
    // A camera device changed (1 deleted) or is to be read again for its status.
    void sgnVideoDevChange(QString strDevId, int nKind);
    void sgnVideoDevStatusChange(QString strDevId, int nKind);
    void sgnADSReportAlarmNotify(GXM::AlarmReportCopy report);
    void sgnConfirmAlarm(GXM::AlarmConfirmCopy confirm);

public slots:
    void OnTreeItemClickChange(QVector<std::string> deviceIds, QString strNodeId);
    void OnFilterDoorState(int nFilter);
    void HandleOperateDoorCtrl(QString strId, int nCmd, int64_t nStart, int64_t nEnd);
    // The map page's door command: only opening (5) is taken from it.
    void OnEmapDoorOperate(QString strId, int nCmd, qint64 nStart, qint64 nEnd);
    // A door's unhandled alarms from the alarm list, in key order.
    void OnGetAllUnHandleAlarmInfo(QString strChannelId, std::vector<DoorAlarmInfo>* pAlarms);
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
    // The open-lock button's action on the board's checked doors.
    void OnBtnClickOpenLock();
    // After the board was resized or scrolled: its cells draw themselves.
    void OnRefreshCurrentShowView();

private slots:
    void HandleADSAlarmNotify(GXM::AlarmReportCopy report);
    void HandleConfirmAlarm(GXM::AlarmConfirmCopy confirm);
    // The linked-video window (and the alarm detail's live video) follow camera devices.
    void HandleVideoDevChange(QString strDevId, int nKind);
    void HandleVideoDevStatusChange(QString strDevId, int nKind);
    void OnCloseRealPlay(int nId);
    void HandleDevStatusChange(QString strId, int nStatus);
    void HandleChnStatusChange(QString strId, int nStatus);
    void HandleGroupChange(int nKind, QString strText);
    void HandleDeviceChange(int nKind, QString strText, QString strDevId);
    void DealWithWSDkMsg(GXM::DoorCmdResult result);
    void HandleShowNotifyMsg(QString strText);
    void OnHandleQueryCardInfo(QString strCardId);
    void OnBtnClickStretch();
    void HandleCameraLinkInfoChanged(QString strId);
    void OnOpenVideoRequest(QString& strChannelId);

private:
    void GetDoorState(const QString& strChnId, int& nOnline, int& nDoor, int& nAlarm);
    std::unique_ptr<DoorDevInfo> CreateDoorDevInfo(const std::string& strDevId);
    // The controller's and its doors' states as read now; false, changing nothing, when unread.
    bool ApplyDeviceStates(DoorDevInfo& device);
    void ClearDoorDevices();
    void RebuildBoard(int nFilter);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IAlarmAnalyse* m_pAlarm = nullptr;
    FModuleComponent* m_pDoor = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    // Kept as the shell hands them; the windows that use them were given theirs at Init.
    IPlaybackComponent* m_pPlayback = nullptr;
    IClientInitComponent* m_pLogin = nullptr;
    IPicAccessComponent* m_pPicAccess = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QSnapPic* m_pSnap = nullptr;
    CQueryImp* m_pQuery = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    // The tree's worker: the shell's, else the page's own.
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    QPointer<QNotifyDlg> m_pNotifyDlg;
    QMapDoorDevInfo m_devices;
    QString m_strSelectedNode;
    QDoorFilterControlWnd* m_pFilterWnd = nullptr;
    QDoorStatusShowWnd* m_pShowWnd = nullptr;
    QDoorTreeWnd* m_pTreeWnd = nullptr;
    QDoorAlarmInfoWnd* m_pAlarmWnd = nullptr;
    QAlarmFeed* m_pAlarmFeed = nullptr;
    QLinkVideoPopup* m_pLinkVideo = nullptr;
    QPushButton* m_btnShowAlarmList = nullptr;
    // Behind the form: the whole page, the strip along its bottom and the tree's frame.
    QBoardPanels* m_pPanels = nullptr;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::DoorCmdResult)
