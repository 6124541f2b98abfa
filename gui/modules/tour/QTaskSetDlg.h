#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "client/components/TaskRecords.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QMultiSetStreamTypeDlg;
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
class QDeviceTreeWndOrg;
class QRealPlayWnd;
class TreeItem;
class QMoveItemToOtherWnd;
class QMultiDealWith;
class QMultiDelete;

// The task editor: name, window count and the channels of each window with
// their stay times. Saves through the component and stays open on a failure.
class QTaskSetDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxName = 20;
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 86400;
    static constexpr int kMaxPerWindow = 36;
    // The table's columns; the id is hidden, and the window's number is shown first.
    enum Column { ColName, ColId, ColStay, ColPreset, ColStream, ColNode, ColOperate, ColWindow, ColCount };

    QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);
    ~QTaskSetDlg() override;

    // Names the channels and drops those the organisation no longer holds.
    void SetDeviceInfo(IDeviceInfoComponent* pDevInfo) { m_pDevInfo = pDevInfo; }
    // The presets of dome cameras, offered in the preset column.
    void SetPtzComponent(IPtzComponent* pPtz) { m_pPtz = pPtz; }
    // The organisation's tree beside the table, fed through the entity; 0, or
    // -1 when it cannot be asked for.
    int InitTree(RWSdk::IRWSDKEntity* pEntity);
    // The preview pane that plays a channel before or after it is bound; -1
    // without both components or when the pane exists already.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    QDeviceTreeWndOrg* Tree() const { return m_pTree; }
    QRealPlayWnd* Preview() const { return m_pPreview; }
    QMenu* TreeMenu() const { return m_pTreeMenu; }
    QAction* OpenVideoAction() const { return m_pActOpen; }
    QAction* CloseVideoAction() const { return m_pActClose; }
    QAction* SubStreamAction() const { return m_pActSub; }
    QAction* ThirdStreamAction() const { return m_pActThird; }
    QString PreviewChannel() const { return m_strPreviewChannel; }
    // The option handed to the preview; set, it greys out the sub and third streams.
    void SetPreviewOption(bool bOption) { m_bPreviewOption = bOption; }
    bool PreviewOption() const { return m_bPreviewOption; }
    // An existing task to edit (its id), or a new one (-1).
    int LoadTask(int nTaskId);
    // Adds a channel to a window (0-based) with its stay time in seconds and its stream type.
    void AddChannel(int nWindow, const QString& strChannelId, int nStay, int nStream = 1, int nPreset = 0);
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
    // The batch operations on the selected rows, as the panels' buttons start them.
    void AskStayTime();
    void AskDelete();
    void AskStreamType();
    void AskMove();

    // The application's notices while the editor is open: the rows of a
    // deleted device, and those the organisation or the rights no longer
    // hold, leave the task. 0, or -1 without the device information.
    int OnGrantChange();
    int OnDeviceChange(const char* pszDevId, int nKind);
    int OnGroupChange(int nKind, const QString& strCode);
    // A device's state changed (node type 1): offline closes the preview of
    // its channel, back online plays it again. -1 without the device information.
    int OnStatusChange(const char* pszId, int nNodeType);

    // The first fault of a name ("" when it is sound).
    static QString CheckName(const QString& strName);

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
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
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
    void ShowPanel(QWidget* pPanel, QWidget* pUnder);
    void AskPanel(QWidget* pPanel);
    void MoveSelected(int nWindow);
    // Plays the channel in the preview on the stream; nothing when it plays there already.
    void OpenPreview(const QString& strChannel, int nStream);
    void ClosePreview();
    // Whether the preview plays a channel of the device.
    bool PreviewOfDevice(const std::string& strDevId) const;
    // A drop on the table reaches the tree, which answers with the item.
    void OnTableDrop(void* pWnd, void* pItem, int nRow);
    void OnItemDrag(TreeItem* pItem, int nX, int nY, QWidget* pWnd);
    // Binds a video item (or a device's video channels) to a window; false when the window is full.
    bool BindItem(TreeItem* pItem, int nWindow);

    ITaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    int m_nTaskId = -1;
    // The cell that holds an in-place editor (-1: none).
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pCount = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pError = nullptr;
    QMultiDealWith* m_pStayPanel = nullptr;
    QMultiDelete* m_pDeletePanel = nullptr;
    QMultiSetStreamTypeDlg* m_pStreamPanel = nullptr;
    QMoveItemToOtherWnd* m_pMove = nullptr;
    QWidget* m_pBatchBar = nullptr;
    QDeviceTreeWndOrg* m_pTree = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    QRealPlayWnd* m_pPreview = nullptr;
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
    // The preview closed because its device went offline, and its stream, to play again.
    QString m_strOfflineChannel;
    int m_nOfflineStream = 1;
    // The row a table drop landed on while the tree answers it (-2: no drop).
    int m_nDropRow = -2;
};

}  // namespace GXM
