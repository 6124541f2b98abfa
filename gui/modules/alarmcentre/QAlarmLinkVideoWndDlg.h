/*
 * Declares a widget that tracks the video windows of a grid, with one AlarmLinkCtrl_Wnd_Info
 * record to a window for the camera, alarm source, times, lock and session. Window numbers tie the
 * parts together: they index the records, wait in m_listWndQueue and travel in the slots and
 * signals, while a source id with an alarm type names the alarm behind a video. The stream, render
 * and device components come in through Init. Other widgets drive this one through its slots and
 * hear back through its signals. Time is read through Now(), from a clock that can be replaced.
 */
#pragma once

#include <QWidget>

#include <list>
#include <vector>

#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

// Declared outside GXM on purpose: inside the namespace this would introduce a separate type,
// GXM::QTimer, and the member below would no longer be Qt's timer.
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITalkStreamComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class QAlarmLinkCellGrid;

// The record of one window of the linkage grid.
struct AlarmLinkCtrl_Wnd_Info {
    std::string strCameraId;
    int nWndIndex = 0;
    std::string strSourceId;
    std::string strAlarmSourceName;
    int nAlarmType = 0;
    bool bLock = false;
    int64_t nStartTime = 0;
    int nStayTime = 0;
    int nSessionId = 0;

    // The id alone does not name a source. Records with the same strSourceId but different
    // nAlarmType yield different pairs.
    AlarmSource_t Source() const { return {strSourceId, nAlarmType}; }
    // Leaves nWndIndex, nStayTime and nSessionId as they are, so a cleared record still knows its
    // window. Whoever fills the record again has to set the stay time and session anew, and an
    // empty strCameraId says more about a cleared window than those numbers do.
    void Clear()
    {
        strCameraId.clear();
        strSourceId.clear();
        strAlarmSourceName.clear();
        nAlarmType = 0;
        bLock = false;
        nStartTime = 0;
    }
};

// The video half of the linkage window: linked videos open in free windows
// (or replace the one opened longest ago), stay for their time unless
// locked, and close again; the list panel hears of every change.
class QAlarmLinkVideoWndDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWnds = 36;

    explicit QAlarmLinkVideoWndDlg(QWidget* pParent = nullptr);
    ~QAlarmLinkVideoWndDlg() override;

    // The operation log reaches the grid only when given.
    void Init(IRealStreamComponent* pRealStream, IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo,
              IOprLogHandleComponent* pOprLog = nullptr);
    // Talk to the selected cell's device; 0, -1 when the grid cannot take it.
    int SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity);
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    void CloseAllVideo();
    void Release();
    // 1 when the operator kept the window open, 0 when every window was closed.
    int AskCloseAllWnd();
    // Now() calls the clock without a check, so it must be callable. Start times already recorded
    // are not converted when the clock is exchanged.
    void SetClock(LinkClock clock) { m_clock = std::move(clock); }

    QAlarmLinkCellGrid* Grid() const { return m_pRealMonitorWnd; }
    // Precondition: n is the index of an existing record. operator[] checks no bounds, and a
    // negative n such as -1 turns into a huge size_t.
    const AlarmLinkCtrl_Wnd_Info& WndInfo(int n) const { return m_vecWndInfo[static_cast<size_t>(n)]; }
    int SplitNum() const { return m_nSplitNum; }
    int OpenCount() const { return m_nOpenCount; }
    bool LockScreenDivision() const { return m_bLockScreenDivision; }
    const std::list<int>& WndQueue() const { return m_listWndQueue; }
    bool TimerActive() const;

signals:
    // Types are spelled with GXM:: even inside the namespace because moc keeps signatures as text,
    // and string-based connections and metatype lookups compare that text.
    void sgnOpenVideoResult(const GXM::AlarmSource_t& alarmSource, const QString& strCameraId, int nResult);
    void sgnCloseLinkVideo(const GXM::AlarmSource_t& alarmSource, const QString& strCameraId);
    void sgnSplitChangeNotify(int nPos);
    void sgnUpdateTalkBtnText(QString strText, bool bEnable = true);
    // The non-const reference lets a slot fill in the emitter's own object, so this needs a direct
    // connection; a queued one could not hand the result back.
    void sgnUpdateLinkVideoInfo(const QString& strCameraId, const GXM::AlarmSource_t& alarmSource,
                                GXM::AlarmLinkVideo_t& videoInfo);
    void sgnSwitchAlarmSource(int nWndIndex, const GXM::AlarmSource_t& alarmSource);
    void sgnUpdateSourceLock(const GXM::AlarmSource_t& alarmSource, bool bLock);
    void sgnSetLockScreenDivision(bool bLock);
    void sgnRaiseToShowAlarmLink();
    void sgnSendAlarmChannelInfo(QString strChannelId, int nStreamType, int nVideoState);

public slots:
    void OnChangeStatus(const QString& strDeviceId, int nKind);
    void OnChangeDevice(const QString& strDeviceId, int nKind);
    void OnChangeGrant();
    void OnSendALarmInfoChannel(QString str, int nStreamType, int nType);
    void OnHandleGetStreamNotify(QString szCarmerId, int nResult, long nSessionId, long nCallbackState);
    void OnHandleStartTalkResult(int nResult, QString strDeviceId);
    void OnHandleStopTalkResult(int nResult, QString strDeviceId);
    void OnTalkStreamException(int nResult, QString strDeviceId);
    void OnTalkBtnClicked();
    void OnSetSplitNum(int nNum);
    void OnLockScreenDivision(bool bLock);
    // Shares its name with the three-argument slot below, so a connect by member pointer has to
    // pick one with qOverload or a cast.
    void OnUpdateWndInfo(int nWndIndex);
    void OnOpenVideo(const GXM::AlarmSource_t& alarmSource, const QString& strAlarmSourceName, int nStayTime,
                     const QString& strCameraId);
    void OnListDlgCloseVideo(int nWndIndex);
    void OnUpdateWndInfo(int nWndIndex, int nStartTime, int nStayTime);
    void OnLockAlarmSource(const GXM::AlarmSource_t& alarmSource, bool bLock);
    void OnLockStateChanged(int nWndIndex, bool bLock);
    void OnSetSelectWnd(int nWndIndex);
    void OnTimer();
    void OnWndClick(int nWndIndex, int nPointX, int nPointY);
    // A stream's run state or first frame refreshes the talk button of the selected cell.
    void OnHandleStreamRunStateNotify(int nResult, long nSessionId, long nCallbackState);
    void OnHandleRealMonitorFirstStream(int nResult, long nSessionId, long nCallbackState);

private:
    int CloseWnd(int n);
    void CloseAllWnd();
    int FindFreeWnd() const;
    void FitSplitToWnd(int n);
    void SwitchWndLock(int n);
    bool IsSourceAllLocked(const AlarmSource_t& source) const;
    void UpdateTalkBtnBySelWnd();
    void UpdateTalkBtnByDevice(bool bTalking, const QString& strDeviceId);
    // Appends without looking for n first, so a window already queued would be listed twice. As
    // entries join at the back, the front is the one that has waited longest.
    void PushToWndQueue(int n) { m_listWndQueue.push_back(n); }
    int RemoveFromWndQueue(int n);
    void StopTimerIfIdle();
    void SyncSessions();
    // Accepts 0 to 35; -1 and 36 are both refused.
    static bool ValidWnd(int n) { return n >= 0 && n < kWnds; }
    int64_t Now() const { return m_clock(); }

    QTimer* m_pTimer = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IRealStreamComponent* m_pRealStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    QAlarmLinkCellGrid* m_pRealMonitorWnd = nullptr;
    bool m_bLockScreenDivision = false;
    int m_nSplitNum = 1;
    int m_nOpenCount = 0;
    std::vector<AlarmLinkCtrl_Wnd_Info> m_vecWndInfo;
    std::list<int> m_listWndQueue;
    LinkClock m_clock = &SystemLinkClock;
};

}  // namespace GXM
