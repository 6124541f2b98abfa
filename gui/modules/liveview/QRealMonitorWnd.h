#pragma once

#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/ILivePreviewGrid.h"
#include "gui/common/videogrid/QBasePlayWnd.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Src/msg/GeneralTransferMsg.h"

class QTimer;

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKExtra_M;
class IRWSDKIntelligent;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class CWndZoomMgr;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITalkStreamComponent;
class IPtzComponent;
class ITaskComponent;
struct TaskInfo;
class QCellVideoSurface;
class QInstantPlaybackBar;
class QPtzBtnMgr;
class QRealStreamListener;
class QLiveRecorder;
class QSnapPic;
class QTalkStreamListener;
class QVideoColorAdjustCtrl;
struct GetPicBufMsg;
struct RenderMsg;

namespace RealMonitorWndResult {
// A component, a cell or a cell's record is missing.
constexpr int kMissing = -7001;
// A cell of the grid has no record.
constexpr int kNoRecord = -7900;
// Stream exchange: the new stream was not granted.
constexpr int kExchangeNoStream = -7901;
// Stream exchange: no port opens for the new stream.
constexpr int kExchangeNoPort = -7903;
// Stream exchange: the new port cannot be bound to the stream.
constexpr int kExchangeNoBind = -7904;
// Stream exchange: the old port does not close.
constexpr int kExchangePortNotClosed = -7905;
// Stream exchange: the cell's video is not playing.
constexpr int kExchangeNotPlaying = -7906;
// A render call of a play-mode change failed.
constexpr int kPlayModeFailed = -7907;
}  // namespace RealMonitorWndResult

// The live-video grid: up to 64 cells, each showing one channel's live stream
// through a play port of the render component, with its video state, failure
// texts, reopening of failed cells, wheel zoom and cell swap.
class QRealMonitorWnd : public QBasePlayWnd, public DeviceTree::IDevTreeGridState, public ILivePreviewGrid {
    Q_OBJECT
public:
    static const int kMaxWnd = 64;
    static const int kReopenPeriodMs = 5000;
    // The module name of the grid's log lines.
    static constexpr const char* kLogModule = "qrealmonitorwnd";

    explicit QRealMonitorWnd(QWidget* pParent = nullptr, QObject* pBtnMgr = nullptr);
    ~QRealMonitorWnd() override;
    // A grid other pages show as their preview: its cells' bars hold only the close button.
    static ILivePreviewGrid* CreatePreview(QWidget* pParent);
    QBasePlayWnd* GridWnd() override { return this; }
    int MaxCells() const override { return kMaxWnd; }

    // The two flags the tree menus read: a locked stream offers no stream
    // change or preview; main only offers no assist or third stream.
    void SetStreamLocked(bool bLocked) { m_bStreamLocked = bLocked; }
    void SetMainStreamOnly(bool bMainOnly) { m_bMainStreamOnly = bMainOnly; }
    bool IsStreamLocked() const override { return m_bStreamLocked; }
    bool IsMainStreamOnly() const override { return m_bMainStreamOnly; }

    int InitWndCount(int n) override;
    int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender) override;
    // The three together: kMissing without the first two; the operation log is kept as given.
    int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender,
                               IOprLogHandleComponent* pOprLog);
    int SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo) override;
    int SetSnapPicture(QSnapPic* pSnap);
    int SetTalkComponent(ITalkStreamComponent* pTalk);
    int SetRecordComponent(IRecordAccessComponent* pRecord);
    // The SDK entity: platform recording goes through its extra facade.
    int SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity);
    int SetOprLogComponent(IOprLogHandleComponent* pOprLog) override;
    IOprLogHandleComponent* OprLogComponent() const { return m_pOprLog; }
    QLiveRecorder* LocalRecorder() const { return m_pLocalRecord; }
    void SetStreamFlag(bool bFlag) override { m_byStreamFlag = bFlag ? 1 : 0; }
    void SetTourRunning(bool bRunning) { m_byTourRunning = bRunning ? 1 : 0; }
    void SetTourFlag2(bool bFlag) { m_byTourFlag2 = bFlag ? 1 : 0; }
    bool TourFlag2() const { return m_byTourFlag2 != 0; }
    void SetPlanRunning(bool bRunning) { m_byPlanRunning = bRunning ? 1 : 0; }
    bool IsPlanRunning() const { return m_byPlanRunning != 0; }
    // While a tour or plan runs, a closed cell keeps its last picture until the next stream draws.
    void SetTaskLastFrameMode(bool bOn);
    bool TaskLastFrameMode() const { return m_byKeepLastFrame != 0; }
    // The render component's port events, on its thread: last-frame answers and first pictures.
    static int PortEventCallBack(int nReserved, const RenderMsg* pEvent, void* pUser);
    // The render's notice of a stream the player cannot show.
    static int FormatNoticeCallBack(int nReserved, const RenderMsg* pEvent, void* pUser);
    // A last-frame answer, on the render component's thread; -1 when no picture waits for it.
    int HandlePicResponse(const GetPicBufMsg& event);
    // Frees every last-frame picture and empties the list.
    void FreeUsedLastFramePics();
    int LastFramePicCount() const;
    int SetStreamParam(int nValue);
    void SetPlaybackTime(int nSeconds);
    int PlaybackTime() const { return m_nPlaybackTime; }
    void SetDelayLevel(int nLevel) { m_nDelayLevel = nLevel; }
    int SetDelayTime(int nMs);
    void SetShowTexts(bool bShow) { m_byShowTexts = bShow ? 1 : 0; }
    bool IsShowTexts() const { return m_byShowTexts != 0; }
    // The grid's title, kept for its owners; an empty text leaves it as it is.
    void SetWndTitle(const QString& strTitle)
    {
        if (!strTitle.isEmpty())
            m_strWndTitle = strTitle;
    }
    QString WndTitle() const { return m_strWndTitle; }
    // An object an owner leaves with the grid; not owned.
    void SetGridExtra(QObject* pExtra) { m_pGridExtra = pExtra; }
    QObject* GridExtra() const { return m_pGridExtra; }
    void SetRecordPath(const QString& strPath);
    // The longest a local recording runs, in seconds (0: the recording component's own limit).
    int SetRecordMaxTime(int nSeconds);
    int RecordMaxTime() const { return m_nRecordMaxTime; }
    QString RecordPath() const { return m_strRecordPath; }
    void UnInit() override;

    // Stream lifecycle of a cell.
    int OpenVideo(const QString& strChannelId, int nStreamType, int nProviderKind, int nWnd,
                  bool bCheckRight) override;
    int OpenPreviewVideo(const QString& strChannelId, int nPreviewParam, int nStreamType, int nProviderKind,
                         int nWnd, bool bFlag) override;
    int CloseVideoByWnd(int nWnd) override;
    int CloseAllVideo(int nKeepForReopen) override;
    void ReOpenAllVideo(bool bCheckRight) override;
    int CloseVideoOfDevice(const char* pszDeviceId, int nReason) override;
    int ReOpenVideoOfDevice(const char* pszDeviceId) override;
    int ShowCellText(int nWnd, const QString& strText);
    static QString GetErrorText(int nCode, int nKind);
    // The media server's reason for a refused RTSP request, as a sentence.
    static QString RtspRefusalText(int nStatus);

    int CapturePicture(int nWnd);
    int ContinueCapturePicture(int nWnd);
    int SetSound(int nWnd, bool bOn);
    int SwitchSound(int nWnd);
    int SyncSound(int nWnd);
    int SwitchTalk(int nWnd);
    int ApplyTalkState(Grid::WndInfo* pInfo);
    int SwitchLocalRecord(int nWnd);
    int SwitchPlatformRecord(int nWnd);
    bool IsPlatformRecording(const QString& strChannelId) const;
    // Answers of the platform's manual recording, on the SDK's callback thread.
    static int ExtraCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    // The intelligent facade's messages, on the SDK's callback thread: a stream's IVS data (502) goes to
    // the overlay of the cell that holds the stream.
    static int IntelligentCallBack(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    int SwitchVideoLock();
    int SwitchTaskPause(int nWnd);
    int ExchangeStream(int nWnd, int nStreamType);
    int ChangeToMainStream(int nWnd);
    int ChangeToAssistStream(int nWnd);
    int ChangeToThirdStream(int nWnd);

    // Instant playback of a cell's last seconds, in the cell.
    int OpenInstancePlayBack(int nWnd);
    int SetInstantPlayback(int nValue);
    bool InstantPlaybackEnabled() const { return m_byInstantPlayback != 0; }
    bool IsInstantPlayback(int nWnd) const;
    QInstantPlaybackBar* InstantBar() const { return m_pInstantBar; }
    int UpdateInstantPlaybackBar(int nWnd);

    // Hover controls and selection.
    void SetShowInfo(bool bShow) { m_byShowInfo = bShow ? 1 : 0; }
    bool IsShowInfo() const { return m_byShowInfo != 0; }
    void SetPtzShow(bool bShow) { m_byPtzShow = bShow ? 1 : 0; }
    // Focuses cell n and emits the grid's click (n, 0, 0); -1 for n outside 0..63 or without the grid.
    int SelectWnd(int n);
    int SelectNextFreeWnd(int nWnd);
    int SelectWndAt(int x, int y);
    int EmitWndClick(int nWnd, int a, int b);
    bool IsFocusedCellPlaying() const override;
    int ShareVideo(bool bAll, int nWnd);
    QPtzBtnMgr* PtzBtnMgr() const { return m_pPtzBtnMgr; }
    int InstallPtzBtnMgr();

    // PTZ from a cell, fish-eye, IVS overlay switches, click modes and play modes.
    int SetPtzComponent(IPtzComponent* pPtz);
    int PtzDirection(int nDirection, int nAction, int nWnd);
    int SwitchManualTrack(int nWnd);
    int SwitchMSPointTrack(int nWnd);
    // Points between a cell's pixels and a range of the picture: direction 1 range to pixels, 2 pixels to
    // range.
    int ScalePoints(int nWnd, QPoint* pPoints, int nCount, int nDirection, int nRange) const;
    int EnableFishEye(bool bOn, int nWnd);
    // The quarter (1..4) of the last click in a cell with a four-view display (3, 4); 1 otherwise.
    int CellQuadrant(int nWnd, int nDisplay) const;
    int PtzControl(int nWnd, int nCommand, int p1, int p2, int p3);
    void EmitFisheyeModeChanged(int nWnd, int nMount, int nDisplay);
    int SetIvsRule(int nWnd);
    int SetIvsObj(int nWnd);
    // The overlays a cell's port draws: rules, objects and covers (kinds 1, 2, 3).
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    int SwitchIvsRuleShow(int nWnd, int nShow);
    int SwitchIvsObjShow(int nWnd, int nShow);
    int SwitchIvsCoverShow(int nWnd, int nShow);
    int SetCellDisplayFlag(int nWnd, int nValue);
    // Hands a channel's IVS alarm data to the overlay of every cell that shows the channel.
    int SetIvsRuleConfig(const QString& strChannelId, int nKind, const char* pData, int nLength);
    // Per-channel cell marks: the first is the cell's mouse PTZ, the second its rectangle selection.
    int SetChannelMark1(bool bOn, int nWnd, const QString& strChannelId);
    int SetChannelMark2(bool bOn, int nWnd, const QString& strChannelId);
    int SetWndMark1(int nValue, int nWnd);
    int SetAllWndOption(int nValue);
    // A rectangle dragged in a cell, to the device's manual tracking (0..8192 both ways).
    int OnRangeSelect(int nWnd, int x1, int y1, int x2, int y2);
    // Kind 2 (device changed): the marks of the device's channels that lost PTZ control go.
    int OnDevicePtzRightChanged(const char* pszDeviceId, int nKind);
    bool IsChannelMarked1(const QString& strChannelId) const { return m_marks1.contains(strChannelId); }
    bool IsChannelMarked2(const QString& strChannelId) const { return m_marks2.contains(strChannelId); }
    int ChangePlayMode(int nWnd, int nMode);
    bool IsIvsChannel(const QString& strChannelId) const;
    bool IsIsdChannel(const QString& strChannelId) const;
    bool IsMasterSlaveChannel(const QString& strChannelId) const;
    bool IsChannelPlaying(const QString& strChannelId) const;
    int GetProviderKind(int nWnd, int* pKind) const;
    bool PtzTimerActive() const;
    // Saving the layout and its channels as a tour task.
    int SetTaskComponent(ITaskComponent* pTask);
    int SaveVideoTask();
    // The cells as the live-view task kept in the file at pszPath: 0 (nothing saved when a cell was
    // opened by preview), RealMonitorWndResult::kNoRecord for a cell without a record, or the component's
    // result.
    int SaveRealMonitorInfo(const char* pszPath);
    // The colour panel for the selected cell, as a dialog window; -1 without the panel.
    int ShowVideoAdjust();
    QVideoColorAdjustCtrl* ColorAdjust() const { return m_pColorAdjust; }
    // Switches an alarm output of a cell's device, through the platform.
    int ControlAlarmOutput(const QString& strChannelId, bool bOpen);
    // The list of every alarm output of the focused cell's device, run modally.
    int ShowAlarmOutList();
    bool CanTalk(const QString& strChannelId) const;
    bool IsTourRunning() const { return m_byTourRunning != 0; }
    bool HasOpenVideo() const;
    void ShowNotify(const QString& strText);
    void GetPlayingChannels(std::vector<std::string>& channels, bool bWithRepeats) const;
    int MoveSelection(int nDirection);
    // Writes a record back into cell n: -1 for none or n of 64 or more, RealMonitorWndResult::kMissing when
    // the cell has none.
    virtual int SetWndInfo(int n, const Grid::WndInfo* pInfo);
    // A copy of a cell's record; false when the cell has none.
    bool CopyCell(int n, Grid::WndInfo& out) const;
    // A copy of the record of the first cell that holds the session: 0, or -1 when none does.
    int CopyWndInfoBySession(int nSession, Grid::WndInfo* pOut) const;
    // The picture drawing component of a cell's surface, made on first use.
    QCellVideoSurface* CellSurface(int n);
    QString CellTitle(int n) const;
    QString CellInfoText(int n) const { return m_cellInfoText.value(n); }
    CWndZoomMgr* ZoomMgr() const { return m_pZoomMgr; }
    int CallerKey() const { return m_nCallerKey; }
    bool ReopenTimerActive() const;
    IRenderComponent* Render() const { return m_pRender; }
    // What the owner handed the grid.
    RWSdk::IRWSDKEntity* Entity() const { return m_pEntity; }
    IRealStreamComponent* StreamComponent() const { return m_pStream; }
    IDeviceInfoComponent* DeviceInfoComponent() const { return m_pDeviceInfo; }
    ITalkStreamComponent* TalkComponent() const { return m_pTalk; }
    IPtzComponent* PtzComponent() const { return m_pPtz; }
    IRecordAccessComponent* RecordComponent() const { return m_pRecordAccess; }
    IIvsDrawComponent* IvsDrawComponent() const { return m_pIvsDraw; }
    bool StreamFlag() const { return m_byStreamFlag != 0; }
    bool IsPtzShow() const { return m_byPtzShow != 0; }
    int DelayLevel() const { return m_nDelayLevel; }
    int DelayTime() const { return m_nDelayValue; }

    BaseWndInfo* CreateWndInfo() override;
    int DeleteWndInfo(BaseWndInfo* pInfo) override;
    int CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc) override;
    void InstallRClickAction(QObject* pAction) override;
    void InstallBtnMgr(QObject* pBar) override;
    void OnWndHover(int nWndIndex, bool bEntered) override;
    void OnWndMouseWheel(int nWndIndex, int nDelta) override;
    void OnWndOrderChanged(int nSrcWnd, int nDestWnd) override;

signals:
    void sgnRealStreamResult(QString, int, long, long);
    void sgnOnStreamRunState(int, long);
    void sgnOnReGetStreamResult(int, long, long);
    void sgnChangeVideoScreen();
    // The short notices: the page shows them in its one notice box (the grid keeps no box of its own).
    void sgnshowNotify(QString);
    void sgnRealMonitorFirstStream(int, long, long);
    void sgnRealMonitorCloseStream(int, long, long);
    void sgnRealStreamCloseResult(QString, int, int);
    void sgnSelectWndChanged(int);
    void sgnDealWithStreamResult(int, long, long);
    void sgnDealWithFirstStreamOccur(int, long, long);
    void sgnWndClick(int);
    void sgnAddToFavorite(bool);
    void sgnPauseTaskChanged(int, bool);
    void sgnLockVideoNotify(QString);
    void sgnLockVideoFailed(QString);
    void sgnStartTalkResult(int, QString, int, long, long, long, long);
    void sgnStopTalkResult(int, QString, long);
    void sgnReStartTalkResult(int, long, long, long);
    void sgnTalkStreamException(int, long, QString, long);
    void sgnHandleStartTalkResult(int, QString);
    void sgnHandleStopTalkResult(int, QString);
    void sgnHandleTalkStreamTimeOut(int, QString);
    void sgnStopAuto();
    void sgnPtzDirectStep(int nWnd, int nStep);
    void sgnFisheyeModeChanged(int nWnd, int nMount, int nDisplay);
    // The videos to offer in the sharing dialog, one record a channel.
    void sgnOpenShareVideoDlg(QVector<RWSdk::ShareVideoInfo> records, int nCount);
    // A last-frame picture arrived for a cell (queued to the window's thread).
    void sgnLastFramePic(int nWnd, char* pBuffer);
    // Declared for the pages that listen to the window; nothing raises them.
    void sgnChangeVideoSeiseState(bool bState);
    void sgnHandleRWSDKMessage(int nType, RWSdk::RWSDKCBMessage* pMessage);

public slots:
    void OnGetStreamResult(int nResult, long nSession, long nKey);
    void OnCloseStreamResult(int nResult, long nSession, long nKey);
    void OnStreamRunState(int nState, long nSession, long nKey);
    void OnReGetStreamResult(int nResult, long nOldSession, long nNewSession, long nKey);
    void OnFirstStreamOccur(int nResult, long nSession, long nKey);
    void OnStreamTimeOut(long nSession, long nKey);
    void OnDealWithStreamResult(int nResult, long nSession, long nKey);
    void OnDealWithFirstStreamOccur(int nResult, long nSession, long nKey);
    void OnReqstVideoTimeout();
    void OnTimerOut();
    void OnVideoWndClick(int n, int x, int y);
    void OnVideoLockResult(int nResult, QString strChannelId, bool bLock);
    void OnVideoLockedNotify(QString strChannelId, bool bLock);
    void OnStartTalkResult(int nResult, QString strDeviceId, int nSession, long nAudioType, long nBits,
                           long nRate, long nState);
    void OnStopTalkResult(int nResult, QString strDeviceId, long nState);
    void OnReStartTalkResult(int nResult, long nOldSession, long nNewSession, long nState);
    void OnTalkStreamTimeOut(int nSession, QString strDeviceId, long nState);
    void OnTalkStreamException(int nResult, long nSession, QString strDeviceId, long nState);
    void OnHandleStartTalkResult(int nResult, QString strDeviceId);
    void OnHandleStopTalkResult(int nResult, QString strDeviceId);
    void OnHandleTalkStreamTimeOut(int nValue, QString strDeviceId);
    void OnRecordResult(int nValue, int nKind);
    void OnStopRecord(uint nHandle, int nInfo);
    // The snapshot writer's outcome, said in a notice.
    void OnPictureSaved(QString strFile);
    void OnPictureFailed(QString strChannelId, QString strReason);
    // A platform answer, brought to this thread: the cells of the channel record or not.
    void UpdatePlatformRecordState(QString strChannelId, bool bRecording);
    void OnInstantPlayback(int nPosition);
    void OnStopInstantPlayback();
    void OnPauseInstantPlayback();
    void OnFastInstantPlayback();
    void OnSlowInstantPlayback();
    void OnInstantPlaybackOver();
    void OnShowTimerOut();
    void OnSendPTZBtnCmd(int nDirection, int nAction);
    int OnMouseSimPtzWndPress(int nWnd, int nDirection, int nStep, int nAction);
    void OnMouseSimPtzWndWheel(int nWnd, int nDelta);
    void OnPtzTimeOut();
    void OnPtzMouseWheelTimeOut();
    void OnLDownClick(int nWnd, int x, int y);
    // Shows a cell's last-frame picture as its background: 0, -1 not shown, RealMonitorWndResult::kMissing no
    // record.
    int OnLastFramePic(int nWnd, char* pBuffer);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    Grid::WndInfo* Record(int n) const;
    // -1 stands for the cell under the mouse.
    int ResolveCell(int nWnd) const;
    Grid::WndInfo* FindWndInfoBySession(int nSession) const;
    int DelayIndexForLevel(int nCurrent) const;
    bool KeepLastFrameNow() const;
    void SetTitle(int n, const QString& strText);
    void SetInfoText(Grid::WndInfo* pInfo, bool bShow);
    void ReadChannelRecord(Grid::WndInfo* pInfo);
    int DeviceTypeOf(const QString& strChannelId) const;
    // Stops what runs in a cell besides its stream (recording, sound, fish-eye) and its port.
    void ReleaseCellMedia(Grid::WndInfo* pInfo);
    void UnlockIfLastCell(Grid::WndInfo* pInfo);
    // Stops the local recording and asks the platform to stop its recording of the cell.
    int Capture(int nWnd, bool bSeries);
    // The cell a stream request goes to (the given one, or the focused one), emptied and marked requested.
    Grid::WndInfo* RequestCell(int nWnd, int* pCell, QWidget** phWnd);
    // A port for a granted session on the cell's surface; 0, with the session given back, when none opens.
    int OpenCellPort(int nCell, QWidget* hWnd, int nSession, int nProviderKind, bool bFlag);
    void FillRequestedCell(Grid::WndInfo* pInfo, int nCell, QWidget* hWnd, const QString& strChannelId,
                           int nStreamType, int nProviderKind, int nPort, int nSession);
    void ShowRequesting(int nCell, QWidget* hWnd);
    // Ends a cell's instant playback port and plays live again; with bBarTime the bar shows live time.
    void CloseInstantPort(Grid::WndInfo* pInfo, bool bBarTime);
    void StopInstantRecording(Grid::WndInfo* pInfo);
    // Closes the instant port and deletes its file; the live port is left as it is.
    void ReleaseInstantPort(Grid::WndInfo* pInfo);
    // A cell that closes or lost its session: its instant recording and instant port end.
    void EndCellInstantPlayback(Grid::WndInfo* pInfo);
    void CheckInstantEnds();
    void RefreshHoverText();
    void HideHoverControls();
    bool ChannelHasStreams(const QString& strChannelId, int nStreams) const;
    int ChangeToStream(int nWnd, int nStreamType);
    int SwitchClickMode(int nWnd, bool bManualTrack);
    int ToggleIvsShow(int nWnd, bool bRule);
    int SwitchIvsShow(int nWnd, int nShow, int nKind);
    // Binds a play port of a cell to the IVS overlay when the channel's device draws one.
    void AttachIvs(const Grid::WndInfo* pInfo, int nPort, int nDevType);
    void DetachIvs(int nPort);
    // Asks the platform for the IVS data of a cell's stream session, for an analysis channel.
    void RequestIvsData(const Grid::WndInfo* pInfo, int nSession);
    // The IVS data of a session, on this thread: to the port of the cell that holds the session (0: none).
    void InputIvsData(int nSession, const QByteArray& data);
    // The device and channel number of a cell for the device's own fish-eye commands.
    bool FishEyeDeviceOf(const Grid::WndInfo* pInfo, std::string& strDevice, int& nChannel) const;
    // The channel marks of a newly opened cell, from the mark sets.
    void ApplyChannelMarks(int nWnd, const QString& strChannelId);
    int SetChannelMark(int nMark, bool bOn, int nWnd, const QString& strChannelId);
    // A closed cell keeps neither marks nor region selection.
    void ClearCellMarks(int nWnd);
    // The cells as task windows; a cell opened by preview stops it (*pByPreview).
    int BuildTaskInfo(TaskInfo& info, bool* pByPreview) const;
    void StopCellRecordings(Grid::WndInfo* pInfo);
    // Lets go of the SDK's callbacks and of the talk and record components.
    void DetachSdk();
    void MarkPlatformRecord(Grid::WndInfo* pInfo);
    void SendPlatformStop(const QString& strChannelId);
    // Kind 1 video, 2 recording, 3 PTZ; the component's result, RealMonitorWndResult::kMissing without it.
    int WriteOprLog(int nKind, const QString& strChannelId, const QString& strText);
    bool CellOfDevice(const Grid::WndInfo* pInfo, const std::string& strDeviceId) const;
    void SetCellsTalk(const QString& strDeviceId, bool bOn);
    static void OnTalkAudio(const uint8_t* pData, int nLength, void* pUser);
    void UpdateLockFlag(Grid::WndInfo* pInfo);
    bool NeedReopen() const;
    void StartReopenTimer();
    void StopReopenTimer();
    void ClearCellPicture(int n);
    // Asks the render component for the last picture of a cell that is closing.
    void RequestCellLastFrame(const Grid::WndInfo* pInfo);
    void RegisterPortEvent(bool bOn);
    // A port's player drew its first picture: its cell's title goes while last pictures are kept.
    void OnPortFirstPicture(int nPort);
    void RegisterFormatNotice(bool bOn);
    // Adds fn as a message listener of the render component (removes it when bOn is false);
    // pListened keeps the component it is registered with.
    void ListenToRender(bool bOn, int (*fn)(int, const RenderMsg*, void*), IRenderComponent*& pListened);
    void OnUnsupportedFormat(int nPort);
    void OnNoVideo(int nPort);
    // The one-line state of the cell showing nPort's stream, for a stream it cannot show.
    void ShowStreamNotice(int nPort, const QString& strText, const char* pszLog);

    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QSnapPic* m_pSnap = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    QTalkStreamListener* m_pTalkListener = nullptr;
    QLiveRecorder* m_pLocalRecord = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    int m_nRecordMaxTime = 0;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    RWSdk::IRWSDKExtra_M* m_pExtra = nullptr;
    RWSdk::IRWSDKIntelligent* m_pIntelligent = nullptr;
    // The SDK's sender of talk audio and the module it needs.
    int (*m_fnSendAudio)(const unsigned char*, int, void**) = nullptr;
    void* m_pSendAudioCell = nullptr;
    std::mutex m_requestMutex;
    std::map<int, QString> m_platformRequests;  // request sequence -> channel id
    mutable std::mutex m_platformMutex;
    QStringList m_platformRecording;
    QInstantPlaybackBar* m_pInstantBar = nullptr;
    QPtzBtnMgr* m_pPtzBtnMgr = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QSet<QString> m_marks1;
    QSet<QString> m_marks2;
    ITaskComponent* m_pTask = nullptr;
    QTimer* m_pHoverTimer = nullptr;
    QTimer* m_pPtzTimer = nullptr;
    QTimer* m_pWheelTimer = nullptr;
    int m_nPtzDirection = -1;
    int m_nPtzWnd = -1;
    int m_nWheelDelta = 0;
    int m_nHoverWnd = -1;
    qint64 m_nLastMouseMove = 0;
    QPoint m_lastCursor;
    uint8_t m_byShowInfo = 1;
    uint8_t m_byPtzShow = 1;
    uint8_t m_byInstantPlayback = 0;
    QRealStreamListener* m_pListener = nullptr;
    CWndZoomMgr* m_pZoomMgr = nullptr;
    QVideoColorAdjustCtrl* m_pColorAdjust = nullptr;
    QTimer* m_pReopenTimer = nullptr;
    QTimer* m_pSecondTimer = nullptr;
    int m_nReopenTimerId = -1;
    int m_nCallerKey = 0;
    int m_nPlaybackTime = 15;
    QString m_strRecordPath;
    uint8_t m_byStreamFlag = 0;
    int m_nDelayLevel = 0;
    int m_nDelayValue = 1500;
    uint8_t m_byShowTexts = 1;
    QString m_strWndTitle;
    QObject* m_pGridExtra = nullptr;
    uint8_t m_byTourRunning = 0;
    uint8_t m_byPlanRunning = 0;
    uint8_t m_byTourFlag2 = 0;
    uint8_t m_byKeepLastFrame = 0;
    bool m_bManualRecordEnabled = true;
    bool m_bStreamLocked = false;
    bool m_bMainStreamOnly = false;
    QMap<int, QString> m_cellInfoText;
    QMap<QWidget*, QCellVideoSurface*> m_surfaces;

    // The last picture of a closed cell, from the render component's answer.
    struct LastFramePic {
        int nWndIndex = -1;
        int nBufferLength = 0;
        int nPicLength = 0;
        int nRequest = 0;  // the request number its answer carries
        uint8_t byUsed = 0;
        std::unique_ptr<char[]> pBuffer;
        std::string strChannelId;
    };
    mutable std::mutex m_lastFrameMutex;
    std::list<std::unique_ptr<LastFramePic>> m_lastFramePics;
    IRenderComponent* m_pPortEventRender = nullptr;
    IRenderComponent* m_pFormatRender = nullptr;
    // Play ports whose stream is in a format the player cannot show; their cells keep saying so.
    QSet<int> m_unsupportedPorts;
};

}  // namespace GXM

#include "gui/common/videogrid/ShareVideoMetaType.h"
