#pragma once

#include "gui/common/IModuleComponent.h"
#include "gui/common/IRealMonitorCtrl.h"
#include "gui/common/ptz/QFishEyeCtrl.h"
#include "gui/common/videogrid/ShareVideoMetaType.h"
#include "gui/modules/liveview/QRealMonitorBaseCtrl.h"

#include <QKeyEvent>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <string>

class QHBoxLayout;
class QSplitter;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeDataManager;
class IAlarmAnalyse;
class IClientInitComponent;
class QFavouriteAddWnd;
namespace DeviceTree {
class QDevTreeRClickAction;
}
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPtzCellSource;
class IPtzComponent;
class IRecordAccessComponent;
class ITVMatrixTaskComponent;
class ITalkStreamComponent;
class QAlarmListener;
struct DeviceInfoMsg_s;
struct DeviceStatusInfoMsg_s;
class IRealStreamComponent;
class IRenderComponent;
class ITaskComponent;
class QAddDevInfoDlg;
class QCellOverlayHook;
class QRealMonitorTrees;
class TreeItem;
class QCustomSplitDlg;
class QEmapTVMatrixWnd;
class QFocusControlCtrl;
class QPtzCtrl;
class QMultiVideoPreview;
class QRealMonitorBar;
class QRealMonitorTaskListener;
class QRealMonitorWnd;
class QSnapPic;

namespace RealMonitorCtrlResult {
// The page is disabled, no cell is chosen or the channel does not open there.
constexpr int kNotOpened = -7001;
}  // namespace RealMonitorCtrlResult

// The live-view page: the channel list, the live grid and its bar. Channels
// open by double click or drop into the focused cell with the stream their
// split calls for; tours run on the grid through the tour task component; the
// page follows the central server and the devices.
class QRealMonitorCtrl : public QRealMonitorBaseCtrl, public IRealMonitorCtrl, public IModuleComponent {
    Q_OBJECT
public:
    explicit QRealMonitorCtrl(QWidget* pParent = nullptr);
    ~QRealMonitorCtrl() override;

    // The grid gets its 64 cells and right-click mode (a non-zero mode with no action is the grid's own
    // menu), the worker is kept, then InitUI; a second call does nothing.
    int Init(void* pTreeWorker = nullptr, int nRClickMode = 1, QObject* pRClickAction = nullptr,
             int nValue = 0) override;
    // Wires the grid, the bar, the trees and the dialogs to the page.
    int InitUI() override;
    // The shell's last set-up call; nothing is left to do then.
    int InitDone() { return 0; }
    // Devices deleted from the platform (their names, comma-separated): a notice, and the cells of
    // those devices, or of devices no longer known, close.
    int DeleteDevice(const char* pszNames);
    // Platform recording of the cells goes through the entity's extra facade.
    int SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity);
    // Kept for the IVS overlays of the cells.
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    int SetTalkComponent(ITalkStreamComponent* pTalk);
    int SetRecordComponent(IRecordAccessComponent* pRecord);
    // Alarm notices reach the page through its alarm listener, registered on the first call.
    int SetAlarmComponent(IAlarmAnalyse* pAlarm);
    int SetTvWallComponent(ITVMatrixTaskComponent* pTvWall);
    // The tree menu reads the device information as well.
    int SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo) override;
    int SetTreeDataManager(CTreeDataManager* pManager);
    int SetSnapPicture(QSnapPic* pSnap);
    int SetTaskComponent(ITaskComponent* pTask);
    // Hands the task component to the bar.
    int UpdateBarTask();
    // The nine components of the TV-wall window, in its order, and its further value.
    int SetTVWallComponents(void* const pCores[9], int nValue);
    // The PTZ panel and the grid steer with the component; device information,
    // status and maintenance commands go through the panel as well.
    int SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog = nullptr);
    // The device configuration tool (the program folder's "KVADevSystemCfg" unless set).
    void SetDevConfigTool(const QString& strProgram) { m_strConfigTool = strProgram; }
    QString DevConfigTool() const { return m_strConfigTool; }
    // The one argument the configuration tool gets for a device; empty when the device is unknown.
    QStringList DevConfigArguments(const QString& strDeviceId) const;
    // What the tool reads on its standard input: the device password.
    QByteArray DevConfigInput(const QString& strDeviceId) const;
    QAddDevInfoDlg* InfoDlg() const { return m_pInfoDlg; }
    QMultiVideoPreview* PreviewDlg() const { return m_pPreviewDlg; }
    // Settings the shell hands on by name: the grid's instant playback switch and seconds, the
    // double click's main stream and the tours' last pictures.
    Q_INVOKABLE int SetInstantPlayback(bool bOn);
    Q_INVOKABLE int SetPlaybackTime(int nSeconds);
    Q_INVOKABLE int SetDblClickMainStream(bool bOn)
    {
        m_bDblMainStream = bOn;
        return 0;
    }
    Q_INVOKABLE int SetTaskLastFrameMode(bool bOn);
    void SetIntelligentMarker(bool bOn) { m_bIntelligent = bOn; }
    // The stream a channel opened now gets.
    int StreamTypeForOpen() const;
    // Opens one channel into the focused cell; the focus moves on to the next free cell.
    int OpenChannel(const QString& strChannelId);
    QStringList OpenChannelIds(const QStringList& channelIds, int& nCell);
    // Channels a tree names, from the focused cell on, into the history unless they came from it.
    void OpenFromTree(const QStringList& channelIds, QWidget* pFrom);

    // The live-view settings.
    int SetSplitNum(int nCount) override;
    int SetAutoAdapt(bool bAuto) override;
    int SetStreamType(int nType) override;
    int SetPlayMode(int nMode) override;
    int SetConnectType(int nType) override;
    int SetDelayTime(int nDelay) override;
    int SetPtzBtnShow(bool bShow) override;
    int SetShowFPS(bool bShow) override;
    int SetShowErrorInfo(bool bShow) override;
    int SetRecordMaxTime(int nSeconds) override;
    int SetRecordPath(const QString& strFolder) override;
    int SetMultiCast(bool bMultiCast) override;
    int StreamType() const { return m_nStreamType; }
    bool AutoAdapt() const { return m_bAutoAdapt; }
    bool PtzBtnShow() const { return m_bPtzBtnShow; }
    int RecordMaxTime() const { return m_nRecordMaxTime; }
    // Re-chooses the stream of every playing cell after a split or stream-type change.
    void ApplyStreamChoice();

    // Tours: tasks and plans of the task component on this page's grid.
    int StartTaskById(int nTaskId);
    int PauseRunningTask();
    int ResumeRunningTask();
    int StopRunningTask();
    int StartPlan(const std::string& strName);
    int PausePlan();
    int ResumePlan();
    int StopPlan();
    int SetCellsPaused(bool bPaused);
    bool IsTourRunning() const;
    virtual int SetTourRunning(bool bRunning);
    int SetTourFlag2(bool bFlag);
    int SetPlanRunning(bool bRunning);
    int RestoreLastView(int nMode);
    void StopTaskOrCloseVideo();
    // True: the tour manager no longer prefers this live view for the tasks it starts
    // (its tab was closed); false: it does again. Nothing without a task listener.
    void SetHelperFlag(bool bFlag);
    int TourState() const { return m_nTourState; }
    int LastTaskId() const { return m_nLastTaskId; }
    // -1 idle, 0 a tour set the split, 1 the operator or a custom layout did.
    int SplitOrigin() const { return m_nSplitOrigin; }
    void SetSplitOrigin(int nOrigin) { m_nSplitOrigin = nOrigin; }
    QRealMonitorTaskListener* GetTaskListener() const { return m_pTaskListener; }
    // Where the last live view is kept.
    static QString RealMonitorInfoPath();

    // Fills the page's device list (the intelligent pages narrow it) and takes the live-view
    // keys of the user's settings file "Config.xml".
    virtual int LoadTrees();
    // The live-view keys of a settings file's BaseSettingInfo; false when the file has none.
    bool ReadBaseSettings(const QString& strPath);
    bool DblClickMainStream() const { return m_bDblMainStream; }
    bool InstantPlayback() const { return m_bInstantPlayback; }
    RWSdk::IRWSDKEntity* Entity() const { return m_pEntity; }
    IIvsDrawComponent* IvsDrawComponent() const { return m_pIvsDraw; }
    // The PTZ panel's operation log: the one given with the PTZ component, else the grid's.
    IOprLogHandleComponent* OprLogComponent() const;
    IPtzComponent* PtzComponent() const { return m_pPtz; }
    ITaskComponent* TaskComponent() const { return m_pTask; }
    IAlarmAnalyse* AlarmComponent() const { return m_pAlarm; }
    QAlarmListener* AlarmListener() const { return m_pAlarmListener; }
    ITVMatrixTaskComponent* TvWallComponent() const { return m_pTvWall; }
    QRealMonitorBar* Bar() const { return m_pBar; }
    QCustomSplitDlg* CustomSplitDlg() const { return m_pCustomSplitDlg; }
    QEmapTVMatrixWnd* TVWallWnd() const { return m_pTVWallWnd; }
    bool IsDisabled() const { return m_bDisabled; }
    QWidget* RightBar() const { return m_pRightBar; }
    QWidget* FloatPanel() const { return m_pFloatPanel; }
    QCellOverlayHook* Overlay() const { return m_pOverlay; }
    int LastClickedCell() const { return m_nLastClickedCell; }
    // The camera-function area below the list: kind 0 PTZ, 1 fish-eye, 2 focus control, 3 none.
    QPtzCtrl* PtzCtrl() const { return m_pPtzCtrl; }
    QFishEyeCtrl* FishEyeCtrl() const { return m_pFishEyeCtrl; }
    QFocusControlCtrl* FocusControlCtrl() const { return m_pFocusControlCtrl; }
    QWidget* CameraFunArea() const { return m_pCameraFun; }
    QStackedWidget* CameraFunPages() const { return m_pStkCameraFun; }
    QStackedWidget* TreePtzStack() const { return m_pStkTreePtz; }
    void SwitchCameraFunPage(int nKind);
    void ResizeCameraFunPanel();
    void UpdateCameraFunPanel(const QString& strChannelId);
    void SetFishEyeOfFocusedCell(bool bOn);

    // The tree pages (organisation, favourites, history) and their menu.
    QRealMonitorTrees* Trees() const { return m_pTrees; }
    QStackedWidget* TreePages() const;
    QRadioButton* OrgRadioButton() const;
    QRadioButton* FavRadioButton() const;
    QRadioButton* HisRadioButton() const;
    // 0 organisation, 1 favourites, 2 history.
    int CurrentTreePage() const;
    DeviceTree::QDevTreeRClickAction* TreeMenu() const;
    // The favourites tree's add dialog, made on first use.
    QFavouriteAddWnd* FavouriteAddWnd() const;
    // The log-in names the history file, through the tree data manager: its server address and user.
    int SetTreeData(IClientInitComponent* pInit);
    // The history file of a page set up without a log-in component.
    void SetHistoryOwner(const QString& strServer, const QString& strUser);
    QString HistoryPath() const;
    // The third part of the history file's name: empty here, an intelligent page's own tag there.
    virtual QString HistoryTag() const { return QString(); }
    // A channel the tree menu opened into the history, unless the history page is shown.
    void AddMenuOpenToHistory(const QString& strChannelId);
    // The favourites tree read again from the platform; unsaved changes are kept.
    void RefreshFavourites();
    // Unsaved favourites changes; the application saves them on closing.
    bool IsFavModified() const;
    // Uploads the favourites and clears the changed flag; negative when they did not go out.
    int SaveFavorites();

    int Release() override;
    int Disable() override;
    int Enable() override;
    // Rights changed: the cells close; with the organisation list's option and the rights filter on,
    // only the kept cells whose channel the user still holds reopen (else every kept cell, each
    // checked); then the TV-wall window refreshes.
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nNodeType, int nStatus) override;
    int HandleText(const QString&) override { return 0; }
    // A department change (kinds 1 and 2, codes below the root): with the option and the filter
    // on, cells of channels the user no longer holds close and say so; the TV-wall window learns
    // of the change and of the playing channels.
    int OnGroupChange(int nKind, const QString& strCode) override;

public slots:
    void OnOrgRadioBtnClick();
    void OnFavRadioBtnClick();
    void OnHisRadioBtnClick();
    // The grid's menu: the focused cell's channel, or every playing one, offered for the favourites.
    void onAddToFavorite(bool bAll);
    // The favourites tree's add button, with its folder: the focused cell's channel goes in.
    void OnFavTreeBtnClicked(int nButton, TreeItem* pFolder, QWidget* pTree);
    void OnSplitChanged(int nCount);
    void OnRealPlaySliderChange();
    void OnCustomSplitClicked();
    void OnCustomSplitChanged(int nId);
    virtual void OnDoFullScreen();
    virtual void OnkeyPress(QKeyEvent* pEvent);
    void OnRealVideoWndIn(int nWnd);
    virtual void OnWndClick(int nWnd, int x, int y);
    void OnchangeComboxScale(int nMode);
    void ShowNotifyDlg(QString strText);
    void OnAcceptDropEvent(void* pFirst, void* pSecond);
    // Channels a tree asked for, from the focused cell on; the opened ones go into the history.
    void OnTreeChannelsOpened(QStringList channelIds, QWidget* pFrom);
    void OnWndDbClick(int nWnd, int x, int y);
    void OnOpenMainStream(QString strChannelId);
    void OnOpenAssistStream(QString strChannelId);
    void OnOpenThirdStream(QString strChannelId);
    virtual void OnOpenVideo(QString strChannelId, int nStreamType, int nWnd);
    void OnOpenShareVideoByChannelID(QStringList ids, QWidget* pSender);
    void OnPreviewVideoSelectData(QString strDeviceId, int nSplitCode, int nFirst);
    // The network keyboard: a split (bSelect false) or a selection move or cell number.
    void OnSplitOrSelWnd(int nValue, bool bSelect);
    void OnNKBPtzOpr(int nCode, int nSpeed, int nParam);
    // The grid's cells and the camera-function panels.
    void OnSelectWndChanged(int nWnd);
    void OnScreenFoucsChanged(int nOld, int nWnd);
    void OnRealStreamClose(QString strChannelId, int nWnd, int nFlag);
    virtual void OnWndRangeSelect(int nWnd, int nLeft, int nTop, int nRight, int nBottom);
    virtual void PtzRangeSelect(int nWnd, int nLeft, int nTop, int nRight, int nBottom);
    void onMoreFunPanelExpand(bool bExpanded);
    void OnControlFisheye(GXM::Fisheye_FuncBtnType nButton, int nValue);
    void onFisheyeModeChanged(int nWnd, int nMount, int nDisplay);
    void onStopAuto();
    // Pointer modes of the grid's cells: 1 sets a cell's first mark, 2 clears it.
    void OnPtzStatus(int nType, int nWnd);
    // Per-channel marks: 1 first on (second off), 2 first off, 3 second on
    // (first off), 4 second off.
    void OnPtzStatusEx(int nType, int nValue, const QString& strChannelId);
    // The tour task component's requests and notices.
    virtual void OnSpliteWindow(int nCount);
    virtual void OnSpliteLayout(QVector<int> packedLayout);
    virtual void OnRecoverWindow();
    virtual void OnCloseAllWnd();
    virtual void OnVideoTaskNotify(int nTaskId, int nKind, void* pSource, QString strText);
    virtual void OnVideoProjNotify(QString strName, int nKind, void* pSource);
    void OnpBarCurrentTaskChanged(int nTaskId);
    void OnpBarCurrentProjChanged(QString strName);
    void onPauseTaskChanged(int nWnd, bool bPause);
    void OnSaveTaskClicked();
    void OnTvWallClicked();
    void OnShowTvWall();
    // Device and channel information and the maintenance commands of the device menu.
    void OnShowChnlInfo(QString strChannelId);
    void OnDeviceReboot(QString strDeviceId, QString strSecond);
    void OnStartManualRecording(QString strDeviceId, QString strSecond);
    void OnStopManualRecording(QString strDeviceId, QString strSecond);
    void OnDeviceRecovery(QString strDeviceId, QString strSecond);
    void OnStopRecovery(QString strDeviceId, QString strSecond);
    void OnDeviceAlarmReset(QString strDeviceId, QString strSecond);
    void OnGetDeviceInfo(QString strDeviceId, QString strSecond);
    void OnGetDeviceStatus(QString strDeviceId, QString strSecond);
    void OnShowDeviceInfo(const GXM::DeviceInfoMsg_s& info, int nError);
    void OnShowDeviceStatus(const GXM::DeviceStatusInfoMsg_s& info, int nError);
    // nKind: 1 start and 2 stop manual recording, 3 recovery, 4 stop recovery, 5 alarm reset, 6 reboot, 7
    // further.
    void OnDealWithDeviceOperResult(int nKind, int nResult);
    void OnHandleDeviceZeroEncode(QString strDeviceId);
    void OnOpenSysConfigDlg(QString strDeviceId);
    // The tree menu's alarm outputs: one switched, or the device's whole list.
    void OnTreeAlarmOutput(QString strChannelId, bool bOpen);
    void OnTreeAlarmOutputList(QString strDeviceId);
    // An IVS alarm of the alarm listener: its data goes to the overlays of the channel's cells.
    virtual int OnAlarmIvsNotify(QString strChannelId, int nType, int nValue, QString strText1,
                                 QString strText2, long long nTime, QString strText3, QByteArray data,
                                 int nLength, QByteArray data2, int nLength2);

    // The tour component's question about a cell; the grid answers it itself.
    virtual void OnGetPlayWndInfo(int, int) {}
    // The bar's share button: the sharing service is asked for the page's videos.
    void OnShowShareVidowDlg();
    // The grid's share records go on to the sharing service with the page.
    void OnGetChannelID(QVector<RWSdk::ShareVideoInfo> records, int nCount);

signals:
    // To the sharing service: share these records of this page with other users.
    void sgnOpenUserNotifyDlg(QWidget* pPage, QVector<RWSdk::ShareVideoInfo> records, int nCount);
    // A channel of the page's cells was locked by another user / a lock asked for here failed.
    void sgnLockVideoNotify(QString strChannelId);
    void sgnLockVideoFailed(QString strChannelId);
    // To the sharing service: the share dialog for this page's videos.
    void sgnShowAlarmSendDlg(QWidget* pPage);
    void sgnNotice(QString strText);
    void sgnSaveLastTaskId(int nTaskId);
    void sgnShowTvWall();
    void sgnRealSwitchShowCtrl(int nModule, QWidget* pPage);
    // Save the current cells as a video task (the grid's save-task dialog takes it).
    void sgnSaveTaskRequested();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Opens one channel into a cell with the stream type rules of the trees; false when not opened.
    bool OpenChannelAt(const QString& strChannelId, int nCell);
    // The number of streams of the channel's encoder unit; -1 when the device does not say.
    int StreamCountOf(const QString& strChannelId, std::string* pDeviceName, std::string* pDeviceId) const;
    bool ReadDeviceOf(const QString& strChannelId, int* pProviderKind,
                      std::string* pDeviceId = nullptr) const;
    QString NoStreamNotice(const std::string& strName, const std::string& strId, int nType) const;
    // A changed device: each cell of a channel is checked against the device's new records.
    void ReexamineCells();
    // The PTZ panel takes cell n again when it is the focused cell.
    void ReselectPtzCell(int n);
    // The multicast address and port a channel's record named when its stream was granted.
    void NoteStreamGranted(const QString& strChannelId, int nResult);
    // Moves the focus to the first empty cell after nCell, wrapping round.
    void SelectNextFreeWnd(int nCell);
    // True (and the message) when a task or plan runs on the page.
    bool RefuseWhileTour();
    QStringList PlayingChannels() const;
    // The channel of the focused cell; empty when it shows none.
    QString FocusedChannel() const;
    void RefreshTvWall();
    void ApplyLayout(const QVector<int>& packedLayout);
    // Asks to stop a running task or plan first; false when the operator keeps it.
    bool AskToStopTour();
    // A channel opened for a running task: that task is the last one.
    void NoteTaskOpened();
    // The cells as the last live view for the task component.
    int SaveLastView();
    void InitCustomSplit();
    // The share and video-lock road between the grid, the bar, the page and its notices.
    void InitShareAndLock();
    QString ChannelLabel(const QString& strChannelId) const;
    void InitDeviceDialogs();
    void ReleasePtz();
    void InitCameraFun(QWidget* pPage);
    // 0 reboot, 1 and 2 manual recording, 3 and 4 recovery, 5 alarm reset, 6 information, 7 status.
    void RunDeviceOperation(const QString& strDeviceId, const QString& strSecond, int nOperation);
    void ShowInfo(const QString& strTitle, const QStringList& pairs);
    void InitTreePages(QWidget* pTreePage, QVBoxLayout* pLayout);
    void InitTreeMenu();
    void ShowTreePage(int nPage);
    // Starts the trees once both the entity and the history file are known.
    int InitTreesPanel();
    // Opened channels of a tree into the history; nothing for the history's own.
    void AddToHistory(QWidget* pFrom, const QStringList& channels);

    QRealMonitorBar* m_pBar = nullptr;
    ITaskComponent* m_pTask = nullptr;
    QRealMonitorTaskListener* m_pTaskListener = nullptr;
    QCustomSplitDlg* m_pCustomSplitDlg = nullptr;
    QEmapTVMatrixWnd* m_pTVWallWnd = nullptr;
    void* m_tvCores[9] = {nullptr};
    int m_nTVValue = 0;
    int m_nStreamType = 1;
    bool m_bAutoAdapt = true;
    int m_nSplitNum = 4;
    bool m_bDisabled = false;
    bool m_bInited = false;
    bool m_bDblMainStream = false;
    bool m_bIntelligent = false;
    bool m_bPtzBtnShow = true;
    bool m_bShowFps = true;
    int m_nRecordMaxTime = 0;
    int m_nTourState = -1;
    int m_nLastTaskId = 0;
    std::string m_strLastPlan;
    int m_nSplitOrigin = -1;
    bool m_bTourLayout = false;
    bool m_bUserLayout = false;
    int m_nSavedCount = 4;
    QVector<int> m_savedLayout;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IAlarmAnalyse* m_pAlarm = nullptr;
    QAlarmListener* m_pAlarmListener = nullptr;
    ITVMatrixTaskComponent* m_pTvWall = nullptr;
    QMap<QString, QPair<QString, int>> m_grantedMulticast;
    IPtzComponent* m_pPtz = nullptr;
    QStackedWidget* m_pStkTreePtz = nullptr;
    QWidget* m_pCameraFun = nullptr;
    QStackedWidget* m_pStkCameraFun = nullptr;
    QPtzCtrl* m_pPtzCtrl = nullptr;
    QFishEyeCtrl* m_pFishEyeCtrl = nullptr;
    QFocusControlCtrl* m_pFocusControlCtrl = nullptr;
    // The grid as the panels read it.
    IPtzCellSource* m_pPtzCells = nullptr;
    QAddDevInfoDlg* m_pInfoDlg = nullptr;
    QMultiVideoPreview* m_pPreviewDlg = nullptr;
    QString m_strConfigTool;
    QHBoxLayout* m_pTopLayout = nullptr;
    QWidget* m_pRightBar = nullptr;
    // The grid and the lists beside it; the lists' designed width is their least.
    QSplitter* m_pSideSplit = nullptr;
    static constexpr int kRightBarWidth = 186;
    QWidget* m_pFloatPanel = nullptr;
    QCellOverlayHook* m_pOverlay = nullptr;
    int m_nLastClickedCell = -1;
    bool m_bInstantPlayback = false;
    QRealMonitorTrees* m_pTrees = nullptr;
    std::string m_strHistoryPath;
    CTreeDataManager* m_pTreeManager = nullptr;
    bool m_bTreeMenuWired = false;
};

}  // namespace GXM
