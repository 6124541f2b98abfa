#pragma once

#include "client/components/TVMatrixRecords.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/tvwall/MatrixTaskDraft.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QPushButton;
class QModelIndex;

class QMultiSetStreamTypeDlgTV;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IClientInitComponent;
struct DeviceInfo;
class IDeviceInfoComponent;
class IMatrixTaskListener;
class IRealStreamComponent;
class IRenderComponent;
class QDeviceInfoListener;
class QRealPlayWnd;
class IPtzComponent;
class ITVMatrixTaskComponent;
class QDeviceTreeWnd;
class QDeviceTreeWndHistory;
class QDeviceTreeWndOrg;
class QGraphicConfigWnd;
class QSetMatrixPlanDlg;
class QScreenThumbnail;
class QListShowArea;
class MatrixStepModel;
class QTVPushButton;
class QMultiDealWithTV;
class QMultiDeleteTV;
class QOneKeyChangeDlg;
class QEyeControlDlg;
class QTVWallSetOpenWndNumDlg;
class QMulitSetOsdEnableDlg;
class QPtzCtrlerWgt;
class QPtzListener;
class QTVWallScreenSwitchDlg;
class QTVMatrixTableView;
class QTVMatrixTaskListDelegate;
class QTaskMonitorBtnMgr;
namespace DeviceTree {
class QDevTreeRClickAction;
class QDevTreeWndActions;
}  // namespace DeviceTree

// The task editor of the TV walls: the wall list, the wall's tasks, the wall
// drawn to scale with zoom and pan, channels bound to windows from the device
// tree, the steps of the current window, saving and sending to the wall.
class WaitingWidget;

// Where the editor stands: the module's own page over the organisation tree, or
// a host window's editor over the temporary tree of the host's channels.
enum class MatrixEditorMode { Page = 0, HostWindow = 1 };
// The mode a page factory's number names: 1 a host window, any other the page.
inline MatrixEditorMode MatrixEditorModeOf(int nMode)
{
    return nMode == 1 ? MatrixEditorMode::HostWindow : MatrixEditorMode::Page;
}

class QSetMatrixTaskDlg : public QWidget {
    Q_OBJECT
public:
    QSetMatrixTaskDlg(QWidget* pParent, MatrixEditorMode mode);
    ~QSetMatrixTaskDlg() override;

    int Init(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
             IPtzComponent* pPtz, IMatrixTaskListener* pListener);
    void ReleaseComponents();
    // The worker the editor's tree listens to (the shell's); without one it runs its own.
    void SetTreeMsgTransfer(CTreeMsgTransfer* pWorker) { m_pGivenWorker = pWorker; }
    // The log-in record and the host window's index name the temporary tree's
    // record file; set before Init.
    void SetTempTreeRecord(IClientInitComponent* pInit, int nIndex);
    const std::string& TempTreeRecordPath() const { return m_strTempRecord; }
    DeviceTree::QDevTreeRClickAction* TreeAction() const { return m_pTreeAction; }
    void SetEditEnabled(bool bEnabled);
    void ResetTVWall();

    // Answers and notices the module hands on.
    void RefreshWallList();
    void OnTVWallConfigReady(int nWallId);
    void RefreshTaskList();
    void OnTaskInfoReady();
    void UpdateStartButton(bool bEnabled);
    // Whether an answered request was the last whole task sent outside online mode.
    bool IsWholeTaskSend(int nSequence) const { return nSequence > 0 && nSequence == m_nWholeSendSeq; }
    void OnTaskNotifyUpdate(int nKind, int nWallId, int nTaskId);
    void SelectTVWall(int nWallId, bool bLoad);
    void SelectTaskAndThumb(int nTaskId, bool bLoad);

    // Binding and channel notices.
    int BoundChnlToWnd(const QString& strChannelId);
    int RemoveChanlFromWnd(const QString& strId);
    int ModifyChanl(const QString& strId);
    int RecheckChannels();

    // The live preview: one cell that plays through these components.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    // The local settings' stream switch (multicast): sub and third stream are then not offered.
    int ApplyLocalSetting(bool bSwitch);
    QRealPlayWnd* Preview() const { return m_pRealMonitorWnd; }
    // The preview cell's bar, null until the preview exists.
    QTaskMonitorBtnMgr* MonitorBtnMgr() const { return m_pMonitorBtnMgr; }
    // The channel the preview's cell plays, empty when none.
    QString PreviewChannel() const;
    void ClosePreview();
    // The channels of the host's own tree: kept until this editor's tree is built.
    void ShowTreeChannels(const QStringList& channels);
    QStringList PendingTreeChannels() const { return m_pendingTreeChannels; }
    void SetTreeLoaded(bool bLoaded) { m_bTreeLoaded = bLoaded; }
    bool IsTreeLoaded() const { return m_bTreeLoaded; }
    QMenu* TreeMenu() const { return m_pTreeMenu; }
    QAction* OpenVideoAction() const { return m_pActOpen; }
    QAction* SubStreamAction() const { return m_pActSub; }
    QAction* ThirdStreamAction() const { return m_pActThird; }
    QAction* CloseVideoAction() const { return m_pActClose; }

    // The stored defaults of new steps.
    void SetDefaults(int nStreamType, int nStayTime);

    int CurWallId() const { return m_nCurWallId; }
    int CurTaskId() const { return m_nCurTaskId; }
    bool IsModified() const;
    bool IsOnline() const { return m_bOnline; }
    // The lock button's state: new and opened windows may be dragged while it is checked.
    bool IsWallLocked() const;
    QGraphicConfigWnd* Graphic() const { return m_pWndGraphicConfig; }
    // The organisation tree (the page) or the temporary tree of the host's channels (a host window).
    QDeviceTreeWnd* Tree() const { return m_pTree; }
    QDeviceTreeWndOrg* OrgTree() const { return m_pOrgTree; }
    QDeviceTreeWndHistory* TempTree() const { return m_pTemTree; }
    // Shows or hides the tree column (the host window's tree button).
    void ShowTreePane(bool bShow);
    bool IsTreePaneShown() const;
    // The wall and task buttons open the strip of wall or task tiles.
    QTVPushButton* WallListButton() const { return m_pBtnWallList; }
    QTVPushButton* TaskListButton() const { return m_pBtnTaskList; }
    QListShowArea* ListArea() const { return m_pListArea; }
    int WallCount() const { return int(m_wallIds.size()); }
    QString WallName(int nWallId) const;
    // The wall tiles in list order.
    std::vector<QScreenThumbnail*> WallTiles() const;
    QScreenThumbnail* WallTile(int nWallId) const;
    // The task tiles in list order, without the tile of a new task.
    std::vector<QScreenThumbnail*> TaskTiles() const;
    QScreenThumbnail* NewTaskTile() const;
    QScreenThumbnail* TaskTile(int nTaskId) const;
    QTVMatrixTableView* StepTable() const { return m_pTableSteps; }
    MatrixStepModel* StepModel() const { return m_pStepModel; }
    QTVMatrixTaskListDelegate* StepDelegate() const { return m_pStepDelegate; }
    QMulitSetOsdEnableDlg* OsdPanel() const { return m_pMultiOsd; }
    QPtzCtrlerWgt* PtzBar() const { return m_pPtzCtrl; }
    QTVWallScreenSwitchDlg* SwitchDialog() const { return m_pSwitchDlg; }
    // The cell editor open in the step table, null when none.
    QWidget* CellEditor() const { return m_pCellEditor; }
    QWidget* WallArea() const { return m_pWndBk; }
    QPushButton* Button(const char* pszObjectName) const;
    // Shown while a task's windows load.
    WaitingWidget* Waiting() const { return m_pWaiting; }
    void StopTaskWaiting();
    // The tool tip of a window-count button.
    static QString CountToolTip(int nCount);
    QCheckBox* AddFrameCheck() const;
    QSetMatrixPlanDlg* PlanEditor() const { return m_pPlanDlg; }
    QMultiDealWithTV* StayPanel() const { return m_pMultiStay; }
    QMultiSetStreamTypeDlgTV* StreamPanel() const { return m_pMultiStream; }
    QMultiDeleteTV* DeletePanel() const { return m_pMultiDelete; }
    QTVWallSetOpenWndNumDlg* OpenNumDialog() const { return m_pOpenNumDlg; }
    QOneKeyChangeDlg* OneKeyDialog() const { return m_pOneKey; }
    // Where the one-key dialog opens: over the wall area's bottom, by the operator tools.
    QPoint OneKeyDialogPos() const;
    QEyeControlDlg* EyePanel() const { return m_pEye; }
    int DefaultStream() const;
    int DefaultStay() const;

    // Zoom steps (percent of the area's width) and panning of the wall picture.
    void ZoomIn();
    void ZoomOut();
    void PanBy(int dx, int dy);
    int ZoomPercent() const;
    // One wheel step at a point of the wall picture: a positive delta grows the
    // picture by 20 pixels around the point, a negative one shrinks it, 0 puts
    // it back at the area's top-left corner.
    void ZoomAt(int nDelta, QPoint at);

    // The name the user gives a new task; the test replaces the prompt.
    std::function<bool(QString&)> m_askTaskName;

signals:
    void sgnOperSequence(int nSequence);
    void sgnShowNotify(const QString& strText);
    void sgnLockBtnChange(bool bLocked);

public slots:
    void OnBnClickSaveTask();
    // Hands the wall picture's layout and steps to the component, nothing stored on the server.
    void OnSaveMatrixTask();
    void OnBnClickNewTask();
    void OnBnClickDeleteTask();
    void OnThumbnailOperator(int nId, int nMode, int nOperation, QWidget* pThumb, QString strText);
    void DeleteTask(int nTaskId);
    void RenameTask(int nTaskId, QWidget* pThumb, const QString& strName);
    void OnBnClickSendToWall();
    void OnBnClickedModeOnline();
    void OnBtnTVPlanClick();
    void OnBtnTVWallListClick();
    // A wall the platform added (0), changed (1), deleted (2) or withdrew (3).
    void OnTVWallNotifyMsg(int nOperation, uint32_t nWallId);
    void OnBtnTaskStartClick();
    void OnTaskStartOrStop(bool bStart, int nWallId, int nScreenId, int nWndIndex);
    void OnCheckDialogLockClick();
    void OnBtnTVTaskListClick();
    void OnBtnOpenNumClick();
    void OnBtnAddFrameClick();
    void OnBnClickedSwitch();
    void setMatrixOpenNum(int nRows, int nColumns);
    void OnSelectAllSchemeRows(int nColumn, bool bOn);
    void OnMultiSetDelayTimeFinished();
    void OnMultiSetSteamTypeFinished();
    void OnMultiDeleteAllFinished();
    void OnBtnOneKeyClick();
    void OnBtnOperatorClick();
    // A stream type or a stay of -1 leaves the steps' own.
    void OnSetStreamAndTimes(int nStreamType, int nStay);
    void OnBtnEyeClick();
    void OnBnClickShow();
    void OnBnClickHide();
    void OnEyePosChange(QRect button, QRect eye);
    void OnEyeControlWheelEvent(int nDelta, QPoint pos, QRect button);
    void OnWndCountClicked(int nCount);
    void OnOpenWndChange();
    void OnUpdateDivision(int) {}
    void OnBnClickTaskManage() {}
    void OnMultiStartOrStop(bool bStart);
    void OnBnClickedClear();
    void OnClearSingleScreen(int nScreen);
    void SendClearScreenToWall(int nScreen);
    void OnAcceptDropEvent(void* pWnd, void* pItem);
    void OnItemDbClicked(TreeItem* pItem, QWidget* pWnd);
    void OnItemDrag(TreeItem* pItem, int nX, int nY, QWidget* pWnd);
    void OnReloadCurWndConfig();
    void OnScreenClick(int nDevType, bool bCombined);
    void OnTableViewVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnCurrentIndexChangedTableView(int nIndex);
    void CboxPrepointIndexChanged(int nIndex);
    void OnEidtOsdText();
    void OnTableViewOperatorClick(int nOperation, int nRow);
    void OnBnClickedMoveUp();
    void OnBnClickedMoveDown();
    void OnBnClickedDelete();
    void OnMulitSetOsdEnableFinished();
    void OnQueryPrePointEx(IPtzComponent* pPtz, QString strChannelId);
    void OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd);
    void OnMenuOpenVideo();
    void OnMenuOpenVideoBySub();
    void OnMenuOpenVideoByThree();
    void OnMenuCloseVideo();
    void OnBnClickedOpenVideo();
    void OnRealStreamResult(QString strChannel, int nValue1, int nValue2);
    void OnStatusChange(QString strDevId, int nKind, int nStatus);
    void OnDeviceChange(int nOperation, QString strDepCode, QString strDevId, QString strName,
                        QString strChannels);
    void UpdatePreviewPtz();
    void RefreshPreviewOnRightsChange();
    void RecheckPreviewChannel();
    void OnReCreateTreeCallback(bool bFirst, QWidget* pWnd);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    static constexpr int kEyeButtonSize = 24;  // the overview eye's button, square

    void BuildForm();
    // The task being edited (its steps, layouts, defaults and whether it changed).
    MatrixTaskDraft& Draft() const;
    int InitTree(RWSdk::IRWSDKEntity* pEntity);
    // The shell's tree worker when it gave one, else one of the editor's own.
    CTreeMsgTransfer* AttachTreeWorker(RWSdk::IRWSDKEntity* pEntity);
    int AskOwnWorkerForOrganisation(RWSdk::IRWSDKEntity* pEntity);
    int InitTempTreeRecord(RWSdk::IRWSDKEntity* pEntity);
    void SaveTempTree();
    void MakeTreeAction();
    // The temporary tree: its top item, then the channels handed before it stood.
    void InitTempTree();
    void AddTreeChannels(const QStringList& channels);
    void SelectWallAt(int nIndex, bool bLoad);
    void MakeWallTiles();
    void ClearWallTiles();
    void ShowListButtonTexts();
    void PlaceListArea();
    void HideListArea();
    void FillListArea(bool bWalls);
    QCheckBox* StartBox() const;
    // Online mode, the start box and the lock go back to off.
    // Before a wall or task is shown: no steps, no task, no modes, nothing changed.
    void ResetTaskEditing();
    void ResetModes();
    void SetStartBox(bool bAllowed);
    bool MaySendStartOrStop() const;
    QScreenThumbnail* MakeTaskTile(int nTaskId, const QString& strName);
    void UpdateTaskTilePictures();
    void ClearTaskTiles();
    bool AskDiscardChanges();
    bool CheckTaskName(QString& strName);
    bool IsPlanRunning(int nWallId) const;
    void BindTreeItem(TreeItem* pItem, bool bTop);
    int BindSourceToCurWnd(const MatrixWndSource& source);
    bool ShowBindRefusal(int nResult, bool bAskForScreen);
    // A double-clicked or dropped tree node bound to the current window after the checks.
    void BindTreeItemToCurWnd(TreeItem* pItem, bool bAskForScreen);
    int SendCurScreenIfOnline();
    void BuildStepTable();
    // The table shows the current window's steps as the draft holds them.
    void ShowSteps();
    MatrixChannelFacts StepFacts(const MatrixWndSource& step) const;
    // A step edited in its cell: shown again and, when it changed, kept and sent while online.
    void StepEdited(int nRow, StepChange change);
    void RemoveCellEditor();
    int CurStepRow() const;
    void SelectStepRow(int nRow);
    void MoveStep(bool bUp);
    void SendClearCurWnd();
    void PlaceMultiPanels();
    // The header panels: every step of the current window.
    void ApplyStreamTypeToAllRows(int nStreamType);
    void ApplyStayTimeToAllRows(int nStay);
    bool BatchMode() const;
    void OpenOrSplit(int nAbility, int nCount, int nScreen);
    // Opens windows on the screen and tells the operator what it gave (count and free count alike).
    void OpenWindows(int nCount, int nScreen);
    // Opens windows on the screen, movable while the lock is on.
    int CreateNewWindow(int nCount, int nScreen);
    // Tells the operator what opening windows gave, and marks the task changed when it opened any.
    void ShowOpenResult(int nResult);
    void ClearWallTask();
    void OpenNewTaskWindows();
    void LeaveBatchAndLock();
    void BuildTreeMenu();
    // Without the check the channel plays even while the rights are not known yet.
    bool OpenInPreview(const QString& strChannel, int nStream, bool bCheckRight = true);
    // The number of streams of the channel's unit; false when the channel is not found.
    bool PreviewStreamCount(const QString& strChannel, int& nCount) const;
    bool OrgLoaded() const;
    void HandleDeviceNotice(const QString& strDevId);
    void ListenToDevices();
    void StopListeningToDevices();
    void LayoutGraphic();
    void UpdateButtons();
    void ShowCountButtons(int nDevType, bool bCombined);
    void RequestPlanTaskLayouts();
    void UpdateEye();
    void PlaceEyeButton();

    MatrixEditorMode m_mode = MatrixEditorMode::Page;
    ITVMatrixTaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IMatrixTaskListener* m_pListener = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    CTreeMsgTransfer* m_pGivenWorker = nullptr;
    CTreeMsgTransfer* m_pTreeMsg = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    int m_nTempTreeIndex = 0;
    std::string m_strTempRecord;
    std::unique_ptr<DeviceTree::QDevTreeWndActions> m_pTreeActions;
    DeviceTree::QDevTreeRClickAction* m_pTreeAction = nullptr;
    QDeviceTreeWnd* m_pTree = nullptr;
    QDeviceTreeWndOrg* m_pOrgTree = nullptr;
    QDeviceTreeWndHistory* m_pTemTree = nullptr;
    QStackedWidget* m_pTreeStack = nullptr;
    QWidget* m_pTreeColumn = nullptr;
    QPushButton* m_pBtnSet = nullptr;  // the one-key change
    bool m_bFirstTreeBuild = true;
    // Cleared while the platform is away (SetEditEnabled).
    bool m_bEditEnabled = true;
    QTVPushButton* m_pBtnWallList = nullptr;
    QTVPushButton* m_pBtnTaskList = nullptr;
    QListShowArea* m_pListArea = nullptr;
    std::map<int, QScreenThumbnail*> m_wallTiles;
    std::vector<QString> m_wallNames;
    std::map<int, QScreenThumbnail*> m_taskTiles;
    std::vector<int> m_taskOrder;
    std::set<int> m_askedLayouts;
    QWidget* m_pWndBk = nullptr;
    QWidget* m_pStepArea = nullptr;
    QWidget* m_pStepBar = nullptr;
    QGraphicConfigWnd* m_pWndGraphicConfig = nullptr;
    QTVMatrixTableView* m_pTableSteps = nullptr;
    MatrixStepModel* m_pStepModel = nullptr;
    QTVMatrixTaskListDelegate* m_pStepDelegate = nullptr;
    QMulitSetOsdEnableDlg* m_pMultiOsd = nullptr;
    QPtzCtrlerWgt* m_pPtzCtrl = nullptr;
    QPointer<QWidget> m_pCellEditor;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    QString m_strPreviewChannel;
    QString m_strPreviewMcIp;
    int m_nPreviewMcPort = 0;
    QLabel* m_pPreviewLabel = nullptr;
    QWidget* m_pPreviewHolder = nullptr;
    QRealPlayWnd* m_pRealMonitorWnd = nullptr;
    QTaskMonitorBtnMgr* m_pMonitorBtnMgr = nullptr;
    QMenu* m_pTreeMenu = nullptr;
    QAction* m_pActOpen = nullptr;
    QAction* m_pActMain = nullptr;
    QAction* m_pActSub = nullptr;
    QAction* m_pActThird = nullptr;
    QAction* m_pActClose = nullptr;
    QString m_strMenuChannel;
    bool m_bStreamSwitch = false;
    bool m_bTreeLoaded = true;
    WaitingWidget* m_pWaiting = nullptr;
    QStringList m_pendingTreeChannels;
    QDeviceInfoListener* m_pDevListener = nullptr;
    QPtzListener* m_pPtzListener = nullptr;
    QTVWallScreenSwitchDlg* m_pSwitchDlg = nullptr;
    int m_nPtzListenerId = -1;
    QLabel* m_pLabelZoom = nullptr;
    QWidget* m_pCountBar = nullptr;
    QSetMatrixPlanDlg* m_pPlanDlg = nullptr;
    QMultiDealWithTV* m_pMultiStay = nullptr;
    QMultiSetStreamTypeDlgTV* m_pMultiStream = nullptr;
    QMultiDeleteTV* m_pMultiDelete = nullptr;
    QTVWallSetOpenWndNumDlg* m_pOpenNumDlg = nullptr;
    QOneKeyChangeDlg* m_pOneKey = nullptr;
    QEyeControlDlg* m_pEye = nullptr;
    std::vector<int> m_wallIds;
    int m_nCurWallId = -1;
    int m_nCurTaskId = -1;
    int m_nSentTaskId = -1;
    bool m_bNewTaskSent = false;  // the task on show, not stored yet, went to the wall
    int m_nWholeSendSeq = 0;      // the request of the last whole task sent outside online mode
    int m_nStartedWallId = -1;
    bool m_bOnline = false;
    bool m_bDropPending = false;
    int m_nCurDevType = 0;
    bool m_bCurCombined = false;
    int m_nGrow = 0;  // pixels the picture is wider and higher than the area
    QPoint m_pan;
    QPoint m_panFrom;  // where the middle-button drag last was, on the screen
};

}  // namespace GXM
