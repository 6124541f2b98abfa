#pragma once

#include <QModelIndex>
#include <QWidget>

#include <memory>
#include <vector>

#include "gui/common/videogrid/ILivePreviewGrid.h"
#include "gui/modules/tour/TaskChannelFacts.h"
#include "gui/modules/tour/TaskDraft.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMultiSetStreamTypeDlg;
class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class IPtzComponent;
class ITaskComponent;
class QButtonHeader;
class QCustomSplitDlg;
class QDeviceTreeWndOrg;
class QMoveItemToOtherWnd;
class QMultiDealWith;
class QMultiDelete;
class QSmartWnd;
class QTabelViewAcceptVideoDrop;
class QTaskSetMenu;
class TaskTableModel;
class TreeItem;
namespace Grid {
struct WndInfo;
}

// How a save ended.
enum class TaskSave {
    Saved,
    // An edited task without a change: nothing stored, the page is left.
    Unchanged,
    // A check refused the name or the description (told); the page stays.
    Refused,
    // The component did not store it (told with its code); the page stays.
    Failed,
};

// The task editor page: name, description, window count, a grid of the
// windows and the channels of the window chosen in it. The task itself is a
// TaskDraft; the page shows it, hands the operator's edits to it and tells
// what the draft answers through the page services.
class QTaskSetDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);
    ~QTaskSetDlg() override;

    // The module's components; -1, keeping nothing, without the task, the PTZ
    // or the device information component. The tree is fed through the
    // entity; the operation log goes to the preview.
    int Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
             IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDevInfo,
             IOprLogHandleComponent* pOprLog = nullptr, CTreeMsgTransfer* pTreeTransfer = nullptr);
    // Empties the page for a new task: one window, no channels, no name.
    int ResetForNewTask();
    // An existing task to edit: 0, -1 without a task component, or the
    // component's code when it cannot be read (the page then stays as for a new task).
    int LoadTask(int nTaskId);
    void ClearTreeSearch();
    // The tree and the preview let go; the components are forgotten.
    void Release();
    // Off: the buttons, the tree and the preview's cells; on: the buttons again.
    void SetCtrlEnabled(bool bEnabled);
    // Plays again what the preview played before it was disabled.
    void RestorePreview();

    void SetTaskComponent(ITaskComponent* pTask) { m_pTask = pTask; }
    // Names the channels and drops those the organisation no longer holds.
    void SetDeviceInfo(IDeviceInfoComponent* pDevInfo);
    // The presets of dome cameras, offered in the preset column.
    void SetPtzComponent(IPtzComponent* pPtz);
    // The organisation's tree beside the table, fed through the entity (or the
    // transfer handed in); 0, or -1 when it cannot be asked for.
    int InitTree(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTransfer = nullptr);
    // Who makes the preview's live grid (the shell hands the live view's); set before the components.
    void SetPreviewMaker(LivePreviewGridMaker maker) { m_previewMaker = std::move(maker); }
    // The preview: a one-cell live window that plays a channel before or after
    // it is bound; -1 without both components or a maker, or when the pane exists already.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    ILivePreviewGrid* Preview() const { return m_pRealMonitorWnd; }
    // The option the preview's grid gets before each open; set, it greys out the
    // sub and third streams. -1 while there is no preview.
    int SetPreviewOption(bool bOption);

    // The task as edited.
    const TaskDraft& Draft() const { return m_draft; }
    // The task's name and description as if typed.
    void SetTaskName(const QString& strName);
    void SetDescription(const QString& strDesc);
    // A standard layout of that many windows, as the window-count choice sets it.
    void SetWindowCount(int nCount);
    // The custom layout of that id (100 and on) from the layout store, as its dialog picks it.
    void OnCustomSplitChanged(int nId);
    // Binds a channel to a window (0-based) with its stay time in seconds, stream type and preset.
    AddResult AddChannel(int nWindow, const QString& strChannelId, int nStay, int nStream = 1,
                         int nPreset = 0);
    // A tree item into a window (1-based): a device's or a group's channels
    // one by one, with the defaults; false once the window is full.
    bool AddTreeItem(TreeItem* pItem, int nWindow);
    // The window (1-based) whose channels the table lists, as a click in the grid picks it.
    void OnTabBtnClicked(int nWindow, bool bDragging = false);
    // Checks and saves, telling the operator what the check or the component answered.
    TaskSave Save();

    // The application's notices while the editor is open: the rows of a
    // deleted device, and those the organisation or the rights no longer
    // hold, leave the task, and the preview's cell follows. Rights: 0, or -1
    // without the preview, the tree or the device information. Device: 0 when
    // the preview's cell showed the device, else -1.
    int OnGrantChange();
    int OnDeviceChange(const char* pszDevId, int nKind);
    int OnGroupChange(int nKind, const QString& strCode);
    // A device's state changed (node type 1): offline closes the preview's
    // cells of its channels, back online plays them again. Always 0.
    int OnStatusChange(const char* pszId, int nNodeType);

signals:
    // Saved or cancelled: the module shows the task list again.
    void sgnChangeShowWnd();
    // The window count and the shown window, for the move dialog before it opens.
    void sgnCurrentwndNum(int nCount, int nCurrent);

public slots:
    void OnBtnClicked();
    // The window-count choice of its combo.
    void OnCurrentIndexChangedAlarmType(int nIndex);
    void OnLineEditSpinTimesFinished();
    void OneCmbStreamTypChanged(int nIndex);
    void OnClick(int nCell, int nX, int nY);
    void OnRClick(int nCell, int nX, int nY);
    // The tree's context menu for a video item, at the cursor.
    void OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd);
    void OnTaskMenuOpenVideo();
    void OnTaskMenuOpenVideoBySub();
    void OnTaskMenuOpenVideoByThree();
    void OnTaskMenuCloseVideo();
    // A click in a preview cell that plays shows its channel in the tree.
    void OnWndClick(int nCell, int nX, int nY);
    // The table: a click commits the cell edited before; a double click opens an editor.
    void OnTableItemChanged(const QModelIndex& index);
    void OnTableItemEdit(const QModelIndex& index);
    void OnTableSelectionChanged();
    void EditFinished();
    void ComBoxIndexChanged();
    // The row's channel in the preview, on the main stream.
    void OnBnClickedOpenVideo(int nRow);
    // The selected rows one place up or down, as a block; or out of the window.
    void OnBnClickedMoveUp();
    void OnBnClickedMoveDown();
    void OnBnClickedDelete();
    // Every channel of the shown window leaves it.
    void DeleteAllRows();
    // The move dialog for the selected rows (a right press on a row), and its answer.
    void OnShowMoveItemToOtherWnd(int nRow);
    void OnChangeWndNum(int nWindow);
    // The batch panel of a header section (2 stay time, 4 stream type, 6 delete) over the table.
    void OnSelectAllSchemeRows(int nSection, bool bOn);
    void OnMultiSetDelayTimeFinished();
    void OnMultiSetSteamTypeFinished();
    void OnMultiDeleteAllFinished();
    void OnDbClickAddItem(TreeItem* pItem, QWidget* pWnd);
    void OnItemDrag(TreeItem* pItem, int nX, int nY, QWidget* pWnd);

protected:
    void hideEvent(QHideEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void BuildForm();
    void BuildTable();
    void BuildMenus();
    // The grid's cells: count, captions and fills, then window 1 shown.
    void LayoutGrid();
    void UpdateWndTitle(int nWindow);
    // The table again, and the captions of the windows that changed.
    void Refresh();
    // What the combo shows for the draft's layout.
    void ShowCountInCombo();
    void PlacePanel(QWidget* pPanel, int nSection);
    void HidePanels();
    std::vector<int> SelectedRows() const;
    void SelectRows(const std::vector<int>& rows);
    void MoveSelectedRows(int nStep);
    QWidget* MakeRowButtons(int nRow);
    QString ChannelIdAt(int nRow) const;
    // Writes the open editor's value into the draft and closes it; false when the value is refused.
    bool CommitEdit();
    QWidget* CellEditor() const;
    // Tells why a channel did not go into a window; false when it did not.
    bool TellAdd(AddResult result);
    void AddDropped(TreeItem* pItem, int nWindow);
    // Plays the channel in the preview's cell on the stream; nothing when it plays there already.
    void OpenPreview(const QString& strChannel, int nStream);
    void ClosePreview();
    // The record of the preview's cell n; false without the preview or the cell.
    bool PreviewCell(int n, Grid::WndInfo& info) const;
    // Whether the preview's cell 0 holds a channel of the device.
    bool PreviewOfDevice(const std::string& strDevId) const;
    // The device's type as the grid's open takes it (1 when unknown); false without the device.
    bool DeviceTypeOf(const QString& strChannel, int& nType) const;
    // The organisation is checked only with the tree's option flag and the organisation loaded.
    bool TreeChecksApply() const;
    // Whether the operator's organisation, from its root down, still holds the channel.
    bool IsChannelInTree(const std::string& strChannelId) const;
    // Takes the channels the test picks out of the task; how many went.
    int RemoveChannels(const std::function<bool(const std::string&)>& gone);
    // The rows and the preview whose channel the organisation lost go.
    void DropChannelsOutOfTree();
    // The texts of what the draft answers.
    static QString ProblemText(TaskProblem problem);
    static QString StayText(StayFault fault);

    ITaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    TaskChannelFacts m_facts;
    TaskDraft m_draft{&m_facts};
    TaskTableModel* m_pModel = nullptr;
    int m_nShowWnd = 1;
    // The cell clicked or edited last, whose row a click elsewhere writes back (-1: none).
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pDesc = nullptr;
    QComboBox* m_pCount = nullptr;
    QComboBox* m_pDefaultStream = nullptr;
    QLineEdit* m_pDefaultStay = nullptr;
    QSmartWnd* m_pGrid = nullptr;
    QTaskSetMenu* m_pGridMenu = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QCustomSplitDlg* m_pCustomSplit = nullptr;
    QTabelViewAcceptVideoDrop* m_pTable = nullptr;
    QButtonHeader* m_pHeader = nullptr;
    QMultiDealWith* m_pStayPanel = nullptr;
    QMultiDelete* m_pDeletePanel = nullptr;
    QMultiSetStreamTypeDlg* m_pStreamPanel = nullptr;
    QMoveItemToOtherWnd* m_pMove = nullptr;
    QDeviceTreeWndOrg* m_pTree = nullptr;
    // The tree's own transfer, when the module handed none.
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    CTreeMsgTransfer* m_pTreeTransfer = nullptr;
    LivePreviewGridMaker m_previewMaker;
    ILivePreviewGrid* m_pRealMonitorWnd = nullptr;
    QWidget* m_pPreviewHolder = nullptr;
    QMenu* m_pTreeMenu = nullptr;
    QAction* m_pActOpen = nullptr;
    QAction* m_pActSub = nullptr;
    QAction* m_pActThird = nullptr;
    QAction* m_pActClose = nullptr;
    QString m_strMenuChannel;
    QString m_strPreviewChannel;
    bool m_bPreviewOption = false;
    // The row a table drop landed on while the tree answers it (-2: no drop).
    int m_nDropRow = -2;
};

}  // namespace GXM
