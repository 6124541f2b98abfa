#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "client/components/TaskRecords.h"
#include "gui/common/videogrid/ILivePreviewGrid.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QMultiSetStreamTypeDlg;
class QPushButton;
class QTableWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class IPtzComponent;
class ITaskComponent;
class QCustomSplitDlg;
class QDeviceTreeWndOrg;
class QSmartWnd;
class QTaskSetMenu;
class TreeItem;
class QMoveItemToOtherWnd;
class QMultiDealWith;
class QMultiDelete;
namespace Grid {
struct WndInfo;
}

// The task editor page: name, description, window count, a grid of the
// windows and the channels of the window chosen in it, with their stay times.
// Saves through the component and stays open on a failure.
class QTaskSetDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxName = 20;
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 86400;
    static constexpr int kMaxPerWindow = 36;
    static constexpr int kMaxDesc = 80;
    static constexpr int kMaxEditStay = 43200;
    // The table's columns; the id and the window's number are hidden (the grid shows the window).
    enum Column { ColName, ColId, ColStay, ColPreset, ColStream, ColNode, ColOperate, ColWindow, ColCount };

    QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);
    ~QTaskSetDlg() override;

    // The module's components; -1, keeping nothing, without the task component or
    // the device information. The tree is fed through the entity.
    int Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
             IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDevInfo);
    // Empties the page for a new task: one window, no channels, no name.
    int ResetForNewTask();
    void ClearTreeSearch();
    // The tree and the preview let go; the components are forgotten.
    void Release();
    // Off: the buttons, the tree and the preview's cells; on: the buttons again.
    void SetCtrlEnabled(bool bEnabled);
    // Plays again what the preview played before it was disabled.
    void RestorePreview();

    void SetTaskComponent(ITaskComponent* pTask) { m_pTask = pTask; }
    // Names the channels and drops those the organisation no longer holds.
    // The preview's grid takes it too.
    void SetDeviceInfo(IDeviceInfoComponent* pDevInfo);
    // The presets of dome cameras, offered in the preset column.
    void SetPtzComponent(IPtzComponent* pPtz) { m_pPtz = pPtz; }
    // The organisation's tree beside the table, fed through the entity; 0, or
    // -1 when it cannot be asked for.
    int InitTree(RWSdk::IRWSDKEntity* pEntity);
    // Who makes the preview's live grid (the shell hands the live view's); set before the components.
    void SetPreviewMaker(LivePreviewGridMaker maker) { m_previewMaker = std::move(maker); }
    // The preview: a one-cell live window that plays a channel before or after
    // it is bound; -1 without both components or a maker, or when the pane exists already.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    QDeviceTreeWndOrg* Tree() const { return m_pTree; }
    ILivePreviewGrid* Preview() const { return m_pRealMonitorWnd; }
    QMenu* TreeMenu() const { return m_pTreeMenu; }
    QAction* OpenVideoAction() const { return m_pActOpen; }
    QAction* CloseVideoAction() const { return m_pActClose; }
    QAction* SubStreamAction() const { return m_pActSub; }
    QAction* ThirdStreamAction() const { return m_pActThird; }
    QString PreviewChannel() const { return m_strPreviewChannel; }
    // The option the preview's grid gets before each open; set, it greys out the
    // sub and third streams. -1 while there is no preview.
    int SetPreviewOption(bool bOption);
    bool PreviewOption() const { return m_bPreviewOption; }
    // An existing task to edit (its id), or a new one (-1).
    int LoadTask(int nTaskId);
    // Adds a channel to a window (0-based) with its stay time in seconds and its stream type.
    void AddChannel(int nWindow, const QString& strChannelId, int nStay, int nStream = 1, int nPreset = 0);
    // A tree item into a window (1-based), a device's or a group's channels
    // one by one, with the defaults; false once the window is full.
    bool AddTreeItem(TreeItem* pItem, int nWindow);
    // The custom layout of that id (100 and on) from the layout store, as its dialog picks it.
    void OnCustomSplitChanged(int nId);
    const TaskWndScheme& Scheme() const { return m_scheme; }
    // The window (1-based) whose channels the table lists, as a click in the grid picks it.
    void ShowWindow(int nWindow);
    int ShownWindow() const { return m_nShowWnd; }
    int WindowCount() const { return m_nWndCount; }
    // The channels bound to a window (1-based).
    int ChannelCount(int nWindow) const;
    // Every channel of the shown window leaves it.
    void DeleteAllRows();
    // The selected rows of the shown window one place up (-1) or down (1); false with a message when refused.
    bool MoveSelectedRows(int nStep);
    // The batch panel of a header section (2 stay time, 4 stream type, 6 delete) over the table.
    void OnSelectAllSchemeRows(int nSection, bool bOn);
    void SetDescription(const QString& strDesc);
    // Whether the edit differs from the task as it was loaded.
    bool IsChanged() const { return m_bChanged; }
    int DefaultStreamType() const { return m_nDefaultStreamType; }
    int DefaultStayTime() const { return m_nDefaultStayTime; }
    QSmartWnd* Grid() const { return m_pGrid; }
    QComboBox* WindowCountBox() const { return m_pCount; }
    QComboBox* DefaultStreamBox() const { return m_pDefaultStream; }
    QLineEdit* DefaultStayEdit() const { return m_pDefaultStay; }
    QLineEdit* DescriptionEdit() const { return m_pDesc; }
    QMenu* GridMenu() const;
    QPushButton* SaveButton() const { return m_btnOK; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    // The in-place editor of a cell (stay time, preset, stream type), as a double click opens it.
    void OnTableItemEdit(const QModelIndex& index);
    // The editor open in the table, if any.
    QWidget* CellEditor() const;
    void SetTaskName(const QString& strName);
    void SetWndCount(int nCount);
    // Checks and saves; 0, or the reason's code (the reason is shown).
    int Save();
    QString Error() const;
    QTableWidget* Table() const { return m_pTable; }
    QMultiDealWith* StayPanel() const { return m_pStayPanel; }
    QMultiDelete* DeletePanel() const { return m_pDeletePanel; }
    QMultiSetStreamTypeDlg* StreamPanel() const { return m_pStreamPanel; }
    QMoveItemToOtherWnd* MoveDialog() const { return m_pMove; }
    // The batch panels over every channel of the shown window, as the header boxes open them;
    // the move dialog for the selected rows.
    void AskStayTime();
    void AskDelete();
    void AskStreamType();
    void AskMove();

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

    // The first fault of a name ("" when it is sound).
    static QString CheckName(const QString& strName);

signals:
    // Saved or cancelled: the module shows the task list again.
    void sgnChangeShowWnd();

public slots:
    // The tree's context menu for a video item, at the cursor.
    void OnPopRCTreeMenu(TreeItem* pItem, QWidget* pWnd);
    void OnTaskMenuOpenVideo();
    void OnTaskMenuOpenVideoBySub();
    void OnTaskMenuOpenVideoByThree();
    void OnTaskMenuCloseVideo();
    // A click in a preview cell that plays shows its channel in the tree.
    void OnWndClick(int nCell, int nX, int nY);
    // The row's channel in the preview, on the main stream.
    void OnBnClickedOpenVideo(int nRow);

public:
    // Swaps the row with the next one of its window above (-1) or below (1); false when there is none.
    bool MoveRow(int nRow, int nStep);

protected:
    void hideEvent(QHideEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void OnBtnClicked();
    void OnWindowCountChosen(int nIndex);
    void OnDefaultStreamChosen(int nIndex);
    void OnDefaultStayFinished();
    void OnGridRClick(int nCell, int nX, int nY);
    void OnDbClickAddItem(TreeItem* pItem, QWidget* pWnd);
    // The grid's cells: count, captions and fills.
    void LayoutGrid();
    void UpdateWndTitle(int nWindow);
    void ShowRowsOf(int nWindow);
    int WindowOfRow(int nRow) const;
    // The rows of a window (1-based) in their order.
    std::vector<int> RowsOf(int nWindow) const;
    void PlacePanel(QWidget* pPanel, int nSection);
    void SwapRows(int nRow, int nOther);
    void OnTableSelectionChanged();
    // Writes the open editor's value into its cell and closes it; false when the value is refused.
    bool CommitEdit();
    void EditFinished();
    void ComBoxIndexChanged();
    // The preset numbers of a dome camera, in list order without repeats.
    std::vector<int> PresetsOf(const QString& strChannel) const;
    // The stream count of the channel's encoder unit; 0 when it cannot be read.
    int StreamCountOf(const QString& strChannel) const;
    QWidget* MakeRowButtons(int nRow);
    bool BuildTask(TaskInfo& task, QString& strError) const;
    std::vector<int> SelectedRows() const;
    QString ChannelIdAt(int nRow) const;
    // Removes the rows whose channel the test picks; how many went.
    template <class Gone>
    int RemoveRows(Gone gone);
    QString DescriptionText() const;
    void MoveSelected(int nWindow);
    // Plays the channel in the preview's cell on the stream; nothing when it plays there already.
    void OpenPreview(const QString& strChannel, int nStream);
    // Closes the preview's cell.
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
    // The rows and the preview whose channel the organisation lost go.
    void DropChannelsOutOfTree();
    // A drop on the table reaches the tree, which answers with the item.
    void OnTableDrop(void* pWnd, void* pItem, int nRow);
    void OnItemDrag(TreeItem* pItem, int nX, int nY, QWidget* pWnd);

    ITaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    int m_nTaskId = -1;
    // The cell that holds an in-place editor (-1: none).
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
    int m_nShowWnd = 1;
    int m_nWndCount = 1;
    int m_nDefaultStreamType = 1;
    int m_nDefaultStayTime = 10;
    bool m_bChanged = false;
    // The task's layout: count -1 for a standard one, else the custom layout.
    TaskWndScheme m_scheme;
    QCustomSplitDlg* m_pCustomSplit = nullptr;
    QString m_strOldName;
    QString m_strOldDesc;
    int m_nOldWndCount = 0;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pError = nullptr;
    QMultiDealWith* m_pStayPanel = nullptr;
    QMultiDelete* m_pDeletePanel = nullptr;
    QMultiSetStreamTypeDlg* m_pStreamPanel = nullptr;
    QMoveItemToOtherWnd* m_pMove = nullptr;
    QDeviceTreeWndOrg* m_pTree = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    LivePreviewGridMaker m_previewMaker;
    ILivePreviewGrid* m_pRealMonitorWnd = nullptr;
    QWidget* m_pPreviewHolder = nullptr;
    QMenu* m_pTreeMenu = nullptr;
    QMenu* m_pOpenMenu = nullptr;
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
