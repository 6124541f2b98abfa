#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

#include "client/components/IAlarmListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

namespace RWSdk {
class IRWSDKEntity;
struct AlarmInfo;
struct AlarmInfoEx;
}  // namespace RWSdk
class QStackedWidget;
class QTimer;

namespace GXM {

class CQueryImp;
class IOprLogHandleComponent;
class IPtzComponent;
class IRecordAccessComponent;
class ITalkStreamComponent;
class QSnapPic;
class CTreeMsgTransfer;
class IPlaybackComponent;
class IIvsDrawComponent;
class IRealStreamComponent;
class IRenderComponent;
class IAlarmAnalyse;
class QAlarmIntake;
class QAlarmManageBayPicShowDlg;
class QAlarmManageBtnControlDlg;
class IDeviceInfoComponent;
class QAlarmManageAlarmQueryDlg;
class QAlarmManageAlarmShowDlg;
class QAlarmManageDetailInfoDlg;
class QAlarmManageSystemEventDlg;

// The alarm centre: real-time alarms, the history query, system events and
// device-state events as four pages. Alarms come from the analysis thread and
// reach the pages in batches through the intakes.
class QAlarmManageCtrl : public QWidget, public CAlarmListenerBase, public IModuleComponent {
    Q_OBJECT
public:
    explicit QAlarmManageCtrl(QWidget* pParent = nullptr);
    ~QAlarmManageCtrl() override;

    // Listens to the analysis component; 0, or -1 without one.
    int Init(IAlarmAnalyse* pAlarm);
    // After Init and the log-in: the history's tree from the entity, through
    // the given worker (the shell's) or one of the page's own; 0, or -1
    // without an entity or an alarm component.
    int InitHistory(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker = nullptr);
    // The device data: alarms are taken only with it (their device and channel are
    // looked up in it as they arrive); the history reads its channels' names and kinds from it.
    void SetHistoryDeviceInfo(IDeviceInfoComponent* pDeviceInfo);
    // What the detail window plays and queries through; 0, or -1 when one is missing.
    // The detail's record page draws the overlays of intelligent-video records.
    int SetDetailIvsDraw(IIvsDrawComponent* pIvsDraw);
    int SetDetailComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                            IDeviceInfoComponent* pDeviceInfo, IPlaybackComponent* pPlayback,
                            ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord, IPtzComponent* pPtz,
                            QSnapPic* pSnap, CQueryImp* pQuery, IOprLogHandleComponent* pOprLog);

    // IModuleComponent
    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    // A device's status (node type 1): the detail window's live video follows it.
    int OnStatusChange(const char* pszId, int nNodeType, int nStatus) override;
    int HandleText(const QString&) override { return 0; }

    // IAlarmListener, on the analysis thread. -1 for an alarm not taken: no device
    // data, or a device or channel it does not know.
    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnServerAlarmNotify(AlarmLinkInfo* info) override;
    // The history's panel takes the answers of its own queries.
    int OnQueryAlarm(RWSdk::QueryAlarmMsg*) override { return 0; }
    int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* msg) override;
    // The download of the shown alarm's intelligent-video picture.
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg* msg) override;

    QStackedWidget* Pages() const { return m_pStack; }
    QAlarmManageBtnControlDlg* TabBar() const { return m_pBar; }
    QAlarmManageAlarmShowDlg* RealTime() const { return m_pShow; }
    QAlarmManageAlarmQueryDlg* History() const { return m_pQuery; }
    QAlarmManageSystemEventDlg* SystemEvents() const { return m_pSystem; }
    QAlarmManageDetailInfoDlg* Detail() const { return m_pDetail; }
    QAlarmManageBayPicShowDlg* BayPictures() const { return m_pBayPic.get(); }
    // Alarms the intakes dropped because the GUI fell behind.
    qint64 Dropped() const;

signals:
    void sgnSendAlarmCount(int nCount);
    void sgnSendSystemAlarmCount(int nCount);
    void sgnSendSystemAlarmSoundOpen();
    void sgnSendStateAlarmCount(int nCount);
    void sgnSendStateAlarmSoundOpen();
    // The operator asked for an alarm's linked video.
    void sgnOpenLinkVideo(QString strChannelId);
    // The shell closes the video of a deleted device.
    void sgnCloseVideo(const char* pszDeviceId, GXM::IDeviceInfoComponent* pDeviceInfo);

public slots:
    void OnBtnAlarmListClicked();
    void OnBtnQueryListClicked();
    void OnBtnSystemEventListClicked();
    void OnBtnStateEventListClicked();
    void OnRefreshChanged(bool bPause);
    void CloseSound();
    // The multicast setting of the shell: the detail window's live video follows it.
    int SetMultiCast(bool bMultiCast);
    // The shell's setting of the most alarms each level keeps on the real-time page.
    Q_INVOKABLE int SetShowNum(int nCount);
    // Addressed to the state events page, which takes no setting: nothing changes.
    Q_INVOKABLE int SetStateOffSound(bool bEnable, int nTimes);
    // The page the counter bar asks for, with its tab.
    void ShowAlarmList();
    void ShowSystemEventList();

protected:
    // The detail window keeps its place and size relative to the centre.
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void ShowPage(int nPage);
    void OnAlarmsWaiting();
    // A history page's records as the table shows them, named from the device data.
    std::vector<AlarmInfoPtr> HistoryRecords(const QString& strChannelId,
                                             const std::vector<RWSdk::AlarmInfo>& found);
    std::vector<AlarmInfoPtr> HistoryRecords(const QString& strChannelId,
                                             const std::vector<RWSdk::AlarmInfoEx>& found);
    void OnSystemWaiting();
    void OnDealWithText(int nSender, int nState, const std::vector<AlarmInfoPtr>& alarms,
                        const QString& strText);
    void OnConfirmResult(const QString& strAlarmId, qint64 nMask, int nResult, const QString& strText);
    // A double click on a row of either table.
    void OnDbClicked(const AlarmInfoPtr& info);
    void PlaceDetail();
    void RequestIvsPicture(const Alarm_Info& info);
    void OnIvsPicture(int nSequence, int nResult, const QString& strLocalPath);
    void Toast(const QString& strText);

    IAlarmAnalyse* m_pAlarm = nullptr;
    // Read by the analysis thread at each alarm.
    std::atomic<IDeviceInfoComponent*> m_pDeviceInfo{nullptr};
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    // Cleared by Release, so a call that races it is not queued.
    std::atomic<bool> m_bListening{true};
    std::atomic<qint64> m_nRejected{0};
    QAlarmIntake* m_pAlarmIntake = nullptr;
    QAlarmIntake* m_pSystemIntake = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QAlarmManageBtnControlDlg* m_pBar = nullptr;
    QAlarmManageAlarmShowDlg* m_pShow = nullptr;
    QAlarmManageAlarmQueryDlg* m_pQuery = nullptr;
    QAlarmManageSystemEventDlg* m_pSystem = nullptr;
    QAlarmManageSystemEventDlg* m_pState = nullptr;
    QAlarmManageDetailInfoDlg* m_pDetail = nullptr;
    // A window of its own beside the centre, not one of its children.
    std::unique_ptr<QAlarmManageBayPicShowDlg> m_pBayPic;
    static constexpr qint64 kDrainMs = 100;
    QElapsedTimer m_drained;
    QTimer* m_pDrainTimer = nullptr;
    bool m_bDisabled = false;
    // The picture download the detail window waits for.
    int m_nIvsPicSeq = -1;
    bool m_bMultiCast = false;
};

}  // namespace GXM
