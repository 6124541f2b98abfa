// The task editor's channel table: the channels of the shown window as the
// draft holds them, the editors in its cells, its row buttons and batch
// panels, and the channels the tree adds.
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <set>

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QTextRoom.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/modules/tour/TaskTableModel.h"

namespace GXM {

namespace {
using Col = TaskTableModel::Column;
}  // namespace

// Shows the draft's channels for the window m_nShowWnd and turns the operator's actions into
// changes of that draft. The model reads m_draft, so a handler changes the draft first and then
// calls Refresh or RowChanged to redraw. m_nEditRow and m_nEditCol name the cell last clicked or
// edited; since they are plain numbers, handlers call CommitEdit before they move or remove rows.
// Tree double clicks and grid drops add channels through AddTreeItem, the header's boxes open
// batch panels, and selected rows carry buttons. Draft windows count from 1, grid cells from 0.
void QTaskSetDlg::BuildTable()
{
    // The model goes in before the column settings, because widths and hiding apply to sections
    // that exist only once it has given its columns.
    m_pModel = new TaskTableModel(m_draft, m_facts, this);
    m_pTable->setModel(m_pModel);
    // The header holds the widths, the hidden flags and the resize modes, so it is replaced before
    // they are set; a later replacement would lose them.
    m_pHeader = new QButtonHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    static const int kWidths[] = {130, 0, 130, 120, 130, 130};
    // Stops short of ColOperate, which stretches instead. The width list must have an entry for
    // each column before it.
    for (int c = 0; c < Col::ColOperate; ++c)
        m_pTable->setColumnWidth(c, kWidths[c]);
    m_pTable->setColumnHidden(Col::ColId, true);
    // The grid shows the window; the table lists that one window.
    m_pTable->setColumnHidden(Col::ColWindow, true);
    m_pHeader->setMinimumSectionSize(50);
    m_pHeader->setHighlightSections(false);
    // The operation column takes what the others leave: the window's column after it is hidden.
    m_pHeader->setSectionResizeMode(Col::ColOperate, QHeaderView::Stretch);
    m_pHeader->setDefaultAlignment(Qt::AlignCenter);
    m_pTable->setTextElideMode(Qt::ElideRight);
    // A channel's name longer than its column widens it: the list scrolls to it.
    KeepColumnsToTheirTexts(m_pTable);
    m_pTable->setFixedHeight(200);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // These are the three sections for which OnSelectAllSchemeRows has a panel.
    for (int nSection : {int(Col::ColStay), int(Col::ColStream), int(Col::ColOperate)})
        m_pHeader->SetSectionChecked(nSection, false);
    connect(m_pHeader, &QButtonHeader::checkAllRows, this, &QTaskSetDlg::OnSelectAllSchemeRows);
    connect(m_pTable, &QAbstractItemView::clicked, this, &QTaskSetDlg::OnTableItemChanged);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &QTaskSetDlg::OnTableItemEdit);
    // setModel() creates the selection model, so this connection has to come after it and would be
    // lost if another model were set.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QTaskSetDlg::OnTableSelectionChanged);
    connect(m_pTable, &QTabelViewAcceptVideoDrop::sgnMoveItemToOtherWnd, this,
            &QTaskSetDlg::OnShowMoveItemToOtherWnd);
    // A drop on the grid reaches the tree, which reports it back as a drag of its item. Drops on
    // the table are not taken: channels reach a window by the tree or the grid.
    connect(m_pGrid, &QSmartWnd::sgnAcceptDropEvent, this, [this](void* pWnd, void* pItem) {
        // m_nDropRow is -1 only while the tree handles this drop, and -2 afterwards. OnItemDrag
        // refuses at -2, so it must be called directly within the tree's call: a queued signal
        // would arrive too late.
        m_nDropRow = -1;
        m_pTree->OnAcceptDropEvent(reinterpret_cast<quintptr>(pWnd), reinterpret_cast<quintptr>(pItem));
        m_nDropRow = -2;
    });
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDrag, this, &QTaskSetDlg::OnItemDrag);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTaskSetDlg::OnDbClickAddItem);

    m_pStayPanel = new QMultiDealWith(this);
    m_pDeletePanel = new QMultiDelete(this);
    m_pStreamPanel = new QMultiSetStreamTypeDlg(this);
    connect(m_pStayPanel, &QMultiDealWith::SetFinished, this, &QTaskSetDlg::OnMultiSetDelayTimeFinished);
    connect(m_pStreamPanel, &QMultiSetStreamTypeDlg::SetSteamTypeFinished, this,
            &QTaskSetDlg::OnMultiSetSteamTypeFinished);
    connect(m_pDeletePanel, &QMultiDelete::SetDeleteAllFinished, this,
            &QTaskSetDlg::OnMultiDeleteAllFinished);
    m_pMove = new QMoveItemToOtherWnd(this);
    // Modal over the editor, without its window's buttons.
    m_pMove->setWindowFlags(
        m_pMove->windowFlags() &
        ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    m_pMove->setWindowModality(Qt::WindowModal);
    // Carries the number of windows and the shown one to the dialog, just before it opens.
    connect(this, &QTaskSetDlg::sgnCurrentwndNum, m_pMove, &QMoveItemToOtherWnd::OnSetComboNum);
    connect(m_pMove, &QMoveItemToOtherWnd::sgnSendChangeWnd, this, &QTaskSetDlg::OnChangeWndNum);
}

// A table row is the position in the shown window's channel list. Any row outside that list gives
// an empty string, which callers take as "no channel".
QString QTaskSetDlg::ChannelIdAt(int nRow) const
{
    const std::vector<TaskChannel>& channels = m_draft.Channels(m_nShowWnd);
    return nRow >= 0 && nRow < static_cast<int>(channels.size()) ? QString::fromStdString(channels[nRow].id)
                                                                 : QString();
}

std::vector<int> QTaskSetDlg::SelectedRows() const
{
    // The selection holds one index per column, so a single row appears several times. The set
    // folds these into one and puts the rows in ascending order, which binary_search and
    // SelectRows rely on.
    std::set<int> rows;
    for (const QModelIndex& index : m_pTable->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return std::vector<int>(rows.begin(), rows.end());
}

// Selects everything from the first to the last number, so the rows must be sorted and without
// gaps: {1, 2, 3} is kept, {1, 3} would take in 2.
void QTaskSetDlg::SelectRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    m_pTable->SelectRows(rows.front(), rows.back());
    // Called directly as well, so the row buttons are made even if the selection model reports no
    // change. A repeated call does no harm, as rows that already have buttons are skipped.
    OnTableSelectionChanged();
}

// Takes the window counted from 0 and adds 1 for the draft, so 0 fills window 1. AddTreeItem, by
// contrast, expects the number counted from 1.
AddResult QTaskSetDlg::AddChannel(int nWindow, const QString& strChannelId, int nStay, int nStream,
                                  int nPreset)
{
    TaskChannel channel;
    channel.id = strChannelId.toStdString();
    channel.timeSpan = nStay;
    channel.subStream = nStream;
    channel.presetPos = nPreset;
    const AddResult result = m_draft.PutChannel(nWindow + 1, channel);
    Refresh();
    return result;
}

// Adds one channel, or all channels below a device or group. False stops the walk, but what went
// in before stays: with room for one and three channels in the group, the first is added, the
// second fails and the third is not tried. A group without children counts as added.
bool QTaskSetDlg::AddTreeItem(TreeItem* pItem, int nWindow)
{
    if (!pItem)
        return false;
    // A device or a group: its children in tree order, until one does not go in.
    if (!pItem->IsInTypeSetC()) {
        bool bAdded = true;
        for (int i = 0; i < pItem->childCount() && bAdded; ++i)
            bAdded = AddTreeItem(pItem->child(i), nWindow);
        return bAdded;
    }
    const std::string strId = pItem->GetId();
    // Tested before the presets are asked for, so a full window causes no query.
    if (m_draft.ChannelCount(nWindow) >= TaskDraft::kMaxPerWindow)
        return false;
    // Asked now, so that the dome's presets are at hand for its row.
    if (m_pPtz)
        m_pPtz->QueryAllPrePoint(strId.c_str());
    const AddResult result = m_draft.AddChannel(nWindow, strId, pItem->GetName());
    Refresh();
    // Added and AddedOnMain let a group's walk go on; any other result ends it.
    return result == AddResult::Added || result == AddResult::AddedOnMain;
}

// Callers show the target window first, so that the rows added appear in the table.
void QTaskSetDlg::AddDropped(TreeItem* pItem, int nWindow)
{
    if (!AddTreeItem(pItem, nWindow))
        PageServicesOf(this).Tell(
            this, tr("the window bind channel num is over %1 limit!").arg(TaskDraft::kMaxPerWindow));
    // Past the last row: no row is current.
    m_pTable->setCurrentIndex(m_pModel->index(m_pModel->rowCount(), 0));
}

void QTaskSetDlg::OnDbClickAddItem(TreeItem* pItem, QWidget*)
{
    if (!pItem)
        return;
    // With no focused cell the first one takes the focus, so the channel has a window to go to.
    if (m_pGrid->GetFocusWnd() < 0) {
        m_pGrid->SetFocusWnd(0);
        OnTabBtnClicked(1);
    }
    // The focused cell counts from 0, the draft's window from 1: cell 2 fills window 3.
    const int nWindow = m_pGrid->GetFocusWnd() + 1;
    OnTabBtnClicked(nWindow);
    AddDropped(pItem, nWindow);
}

void QTaskSetDlg::OnItemDrag(TreeItem* pItem, int, int, QWidget* pWnd)
{
    // Only drops on the grid, reported by this editor's own tree, onto its focused cell.
    if (pWnd != m_pTree || m_nDropRow == -2 || !pItem || m_pGrid->GetFocusWnd() < 0)
        return;
    const int nWindow = m_pGrid->GetFocusWnd() + 1;
    OnTabBtnClicked(nWindow, true);
    AddDropped(pItem, nWindow);
}

// Brings the row buttons in line with the selection: rows that lost it drop their buttons, newly
// selected ones get them, and the rest keep what they have.
void QTaskSetDlg::OnTableSelectionChanged()
{
    const std::vector<int> selected = SelectedRows();
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        const QModelIndex index = m_pModel->index(nRow, Col::ColOperate);
        const bool bHas = m_pTable->indexWidget(index) != nullptr;
        // Depends on SelectedRows giving the rows in ascending order.
        const bool bWants = std::binary_search(selected.begin(), selected.end(), nRow);
        if (bHas && !bWants) {
            // Hidden now: the view deletes it only once the event loop comes round.
            m_pTable->indexWidget(index)->hide();
            // Clearing the index widget also hands the old one over for deletion, so it must not
            // be used after this.
            m_pTable->setIndexWidget(index, nullptr);
        } else if (bWants && !bHas) {
            m_pTable->setIndexWidget(index, MakeRowButtons(nRow));
        }
    }
}

// The cell remembers nRow from when it was made. Only the open button needs it; up, down and
// delete read the whole selection when they run.
QWidget* QTaskSetDlg::MakeRowButtons(int nRow)
{
    auto* pCell = new QTaskTableOperateWidget(m_pTable, nRow);
    const struct {
        const char* name;
        const char* icon;
        QString tip;
    } buttons[] = {{"openVideoBtn", "play", tr("OpenVideo")},
                   {"upBtn", "up", tr("Up")},
                   {"downBtn", "down", tr("Down")},
                   {"deleteBtn", "delete", tr("Delete")}};
    // Filled in the order of the buttons table, on which the numbers in the connects below depend:
    // 0 open, 1 up, 2 down, 3 delete.
    QPushButton* pMade[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto* pButton = new QPushButton(pCell);
        pButton->setObjectName(QLatin1String(buttons[i].name));
        pButton->setFixedSize(16, 16);
        pButton->setToolTip(buttons[i].tip);
        ApplyTourIcon(pButton, buttons[i].icon, 14);
        pCell->AddButton(pButton);
        pMade[i] = pButton;
    }
    pCell->LayoutButtons();
    // Goes by way of the cell, which adds its row to the signal; a plain click would not say which
    // row to play.
    connect(pMade[0], &QPushButton::clicked, pCell, &QTaskTableOperateWidget::sltOpenVideoClicked);
    connect(pCell, &QTaskTableOperateWidget::sgnOpenVideoClicked, this, &QTaskSetDlg::OnBnClickedOpenVideo);
    // Queued: the rows are rebuilt, and the cell with them.
    connect(pMade[1], &QPushButton::clicked, this, &QTaskSetDlg::OnBnClickedMoveUp, Qt::QueuedConnection);
    connect(pMade[2], &QPushButton::clicked, this, &QTaskSetDlg::OnBnClickedMoveDown, Qt::QueuedConnection);
    connect(pMade[3], &QPushButton::clicked, this, &QTaskSetDlg::OnBnClickedDelete, Qt::QueuedConnection);
    return pCell;
}

// Plays the main stream, whatever stream the task has for the row.
void QTaskSetDlg::OnBnClickedOpenVideo(int nRow)
{
    const QString strId = ChannelIdAt(nRow);
    if (!strId.isEmpty() && m_pRealMonitorWnd)
        OpenPreview(strId, 1);
}

// Moves the selected block one place, -1 up or 1 down. The draft decides whether that can be done;
// a refusal changes nothing here beyond the message.
void QTaskSetDlg::MoveSelectedRows(int nStep)
{
    CommitEdit();
    // Read before Refresh, because the numbers are needed again to restore the selection at its
    // new place.
    const std::vector<int> rows = SelectedRows();
    switch (m_draft.MoveRows(m_nShowWnd, rows, nStep)) {
        case RowMove::Moved: {
            Refresh();
            std::vector<int> moved;
            // The selection follows its channels: rows 2 and 3 moved with step -1 are selected
            // again as 1 and 2. SelectRows can take the span, as a selection with gaps was refused
            // above.
            for (int nRow : rows)
                moved.push_back(nRow + nStep);
            SelectRows(moved);
            return;
        }
        case RowMove::NotContinuous:
            PageServicesOf(this).Tell(this, tr("the selection is not continuum!"));
            return;
        case RowMove::AtTop:
            PageServicesOf(this).Tell(this, tr("the selection has on the top of list!"));
            return;
        case RowMove::AtBottom:
            PageServicesOf(this).Tell(this, tr("the selection has on the bottom of list!"));
            return;
        case RowMove::NoneChosen:
            return;
    }
}

void QTaskSetDlg::OnBnClickedMoveUp()
{
    MoveSelectedRows(-1);
}

void QTaskSetDlg::OnBnClickedMoveDown()
{
    MoveSelectedRows(1);
}

void QTaskSetDlg::OnBnClickedDelete()
{
    // Written back while its row number is still right; after the removal the same number may
    // belong to the next channel.
    CommitEdit();
    if (m_draft.RemoveRows(m_nShowWnd, SelectedRows()) > 0)
        Refresh();
}

// Empties the shown window only. The grid's menu and the delete panel both end here.
void QTaskSetDlg::DeleteAllRows()
{
    CommitEdit();
    m_draft.RemoveAll(m_nShowWnd);
    Refresh();
}

void QTaskSetDlg::OnRClick(int nCell, int, int)
{
    // The clicked window is shown first, because the menu's entry works on m_nShowWnd and not on
    // the cell under the cursor.
    OnTabBtnClicked(nCell + 1, false);
    m_pGridMenu->BuildMenu();
    m_pGridMenu->popup(QCursor::pos());
}

void QTaskSetDlg::OnShowMoveItemToOtherWnd(int nRow)
{
    // There must be a second window to move to, a row that was really hit and a channel to move.
    if (m_draft.WindowCount() == 1 || nRow < 0 || m_draft.ChannelCount(m_nShowWnd) == 0)
        return;
    // Sent before the dialog opens, so its list of windows is ready. The row is not passed on:
    // OnChangeWndNum takes the selection as it is when the operator answers.
    emit sgnCurrentwndNum(m_draft.WindowCount(), m_nShowWnd);
    // Window-modal and without a nested loop: the press goes on to select its row meanwhile.
    m_pMove->open();
}

void QTaskSetDlg::OnChangeWndNum(int nWindow)
{
    // Moving to the window shown would change nothing, and numbers outside 1 to kMaxWindows name
    // no window.
    if (nWindow == m_nShowWnd || nWindow < 1 || nWindow > TaskDraft::kMaxWindows)
        return;
    CommitEdit();
    const WindowMove move = m_draft.MoveToWindow(m_nShowWnd, SelectedRows(), nWindow);
    if (move.bTargetFull)
        PageServicesOf(this).Tell(
            this,
            tr("the window bind channel num is over %1 limit,move failed!").arg(TaskDraft::kMaxPerWindow));
    else if (move.bStopped)
        PageServicesOf(this).Tell(
            this, tr("the window bind channel num is over %1 limit!").arg(TaskDraft::kMaxPerWindow));
    // Decided by the count and not by the message: a move that stopped halfway has still taken
    // some rows along.
    if (move.nMoved > 0)
        Refresh();
}

// The section picks the panel; one without a panel is ignored. The box's new state is not used, so
// checking and unchecking both bring the panel up.
void QTaskSetDlg::OnSelectAllSchemeRows(int nSection, bool)
{
    QWidget* pPanel = nSection == Col::ColStay      ? static_cast<QWidget*>(m_pStayPanel)
                      : nSection == Col::ColStream  ? static_cast<QWidget*>(m_pStreamPanel)
                      : nSection == Col::ColOperate ? static_cast<QWidget*>(m_pDeletePanel)
                                                    : nullptr;
    if (!pPanel)
        return;
    // Cleared before it is shown, so the value of an earlier batch is not offered again. The
    // delete panel has no value to clear.
    if (pPanel == m_pStayPanel)
        m_pStayPanel->ResetStayTime();
    else if (pPanel == m_pStreamPanel)
        m_pStreamPanel->ResetStreamType();
    PlacePanel(pPanel, nSection);
    for (QWidget* pOther : {static_cast<QWidget*>(m_pStayPanel), static_cast<QWidget*>(m_pDeletePanel),
                            static_cast<QWidget*>(m_pStreamPanel)})
        if (pOther != pPanel)
            pOther->hide();
}

void QTaskSetDlg::PlacePanel(QWidget* pPanel, int nSection)
{
    // Its right part under the section's box, above the table's top, as the editor's form places it.
    const int nRight = m_pTable->columnViewportPosition(nSection) + m_pTable->columnWidth(nSection);
    // A section that ends more than 20 pixels past the table's width gets no panel: with a right
    // edge of 390 a table 370 wide still shows it, one 369 wide does not.
    if (m_pTable->width() < nRight - 20)
        return;
    const int nInset = nSection == Col::ColStay ? 94 : nSection == Col::ColStream ? 86 : 90;
    // For the stay column ending at 390 the panel starts at 390 - 94 = 296 in the table, then
    // turned into the editor's coordinates.
    const int nLeft = m_pTable->mapTo(this, QPoint(nRight - nInset, 0)).x();
    // Measured from the bottom: an editor 600 high with the table's 200 puts the panel at 600 -
    // 200 - 81 = 319.
    pPanel->move(nLeft, height() - m_pTable->height() - 81);
    pPanel->show();
    pPanel->raise();
}

void QTaskSetDlg::HidePanels()
{
    m_pStayPanel->hide();
    m_pDeletePanel->hide();
    m_pStreamPanel->hide();
}

void QTaskSetDlg::OnMultiSetDelayTimeFinished()
{
    const BatchStay stay = m_pStayPanel->Stay();
    // A faulty time leaves the draft as it was; the panel closes in both cases.
    if (stay.fault == StayFault::None) {
        // Before the batch, so that the value still in an editor is replaced with the others and
        // cannot be written over the new time afterwards.
        CommitEdit();
        m_draft.SetStayOfAll(m_nShowWnd, stay.nSeconds);
        Refresh();
    }
    m_pStayPanel->hide();
}

void QTaskSetDlg::OnMultiSetSteamTypeFinished()
{
    CommitEdit();
    // The batch covers the whole shown window, not the selection. Channels that refuse the stream
    // are counted in nRefused, and one notice speaks for all of them.
    const UnitStream stream = m_pStreamPanel->Stream().stream;
    const StreamForAll result = m_draft.SetStreamOfAll(m_nShowWnd, stream);
    Refresh();
    m_pStreamPanel->hide();
    if (result.nRefused > 0 && stream != UnitStream::Main)
        PageServicesOf(this).Notify(stream == UnitStream::Assist
                                        ? tr("Some devices have not set sub stream!")
                                        : tr("Some devices have not set sub stream 2!"));
}

void QTaskSetDlg::OnMultiDeleteAllFinished()
{
    if (m_draft.ChannelCount(m_nShowWnd) > 0)
        DeleteAllRows();
    m_pDeletePanel->hide();
}

// Null when no cell is noted, when the rows have shrunk below the noted one, or when the cell was
// only clicked. The operation column is left out because its widget holds the row buttons and is
// no editor.
QWidget* QTaskSetDlg::CellEditor() const
{
    if (m_nEditRow < 0 || m_nEditRow >= m_pModel->rowCount() || m_nEditCol == Col::ColOperate)
        return nullptr;
    return m_pTable->indexWidget(m_pModel->index(m_nEditRow, m_nEditCol));
}

// Runs on each click: finds the channel in the tree, finishes the cell left behind and notes the
// new one. A second click on the same cell only finds the channel again.
void QTaskSetDlg::OnTableItemChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString strId = ChannelIdAt(index.row());
    if (!strId.isEmpty())
        m_pTree->LocateItem(strId.toStdString());
    // The cell clicked or edited before is written back: its editor's value, or the row as shown.
    if (m_nEditRow >= 0 && m_nEditRow < m_pModel->rowCount() &&
        (index.row() != m_nEditRow || index.column() != m_nEditCol)) {
        const int nRow = m_nEditRow;
        // Clicking row 0 and then row 2 writes row 0 back as shown if it had no editor; with one,
        // CommitEdit checks and writes the value entered.
        if (!CellEditor()) {
            m_draft.WriteBack(m_nShowWnd, nRow);
            m_pModel->RowChanged(nRow);
        } else {
            CommitEdit();
        }
    }
    // Changed only now, because CommitEdit finds the editor through the old numbers.
    m_nEditRow = index.row();
    m_nEditCol = index.column();
}

void QTaskSetDlg::OnTableItemEdit(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Finishes the editor open before, so that at most one is waiting for its value.
    CommitEdit();
    const int nRow = index.row();
    const int nCol = index.column();
    const std::vector<TaskChannel>& channels = m_draft.Channels(m_nShowWnd);
    // Tested after the commit, whose message may have let the rows change.
    if (nRow >= static_cast<int>(channels.size()))
        return;
    // A reference into the draft's own list: it holds only because nothing below changes the
    // draft.
    const TaskChannel& channel = channels[nRow];
    if (nCol == Col::ColStay) {
        auto* pEdit = new QLineEdit(QString::number(channel.timeSpan), this);
        pEdit->setMaxLength(5);
        pEdit->setObjectName(QStringLiteral("StayEditor"));
        // Queued, so the editor is out of its own event handling before the commit hides and
        // removes it.
        connect(pEdit, &QLineEdit::editingFinished, this, &QTaskSetDlg::EditFinished, Qt::QueuedConnection);
        m_pTable->setIndexWidget(index, pEdit);
        pEdit->setFocus();
        pEdit->selectAll();
    } else if (nCol == Col::ColPreset || nCol == Col::ColStream) {
        auto* pBox = new QComboBox(this);
        pBox->setObjectName(nCol == Col::ColPreset ? QStringLiteral("PresetEditor")
                                                   : QStringLiteral("StreamEditor"));
        int nCurrent = 0;
        if (nCol == Col::ColPreset) {
            // "No preset" is offered for every channel; the numbered ones only when the camera
            // type is 1.
            pBox->addItem(TaskTableModel::PresetText(0), 0);
            if (m_facts.CameraType(channel.id) == 1)
                for (int n : m_facts.Presets(channel.id))
                    pBox->addItem(TaskTableModel::PresetText(n), n);
            nCurrent = m_draft.ShownPreset(channel);
        } else {
            // Lists all three streams whatever the device has. A stream it lacks is refused when
            // CommitEdit calls SetStream.
            for (int n = 1; n <= 3; ++n)
                pBox->addItem(TaskTableModel::StreamName(n), n);
            nCurrent = channel.subStream;
        }
        // findData gives -1 for a value that is not listed, and max turns this into 0, the first
        // entry.
        pBox->setCurrentIndex(std::max(0, pBox->findData(nCurrent)));
        // Connected once filled: only the operator's choice commits.
        connect(pBox, QOverload<int>::of(&QComboBox::activated), this, &QTaskSetDlg::ComBoxIndexChanged,
                Qt::QueuedConnection);
        m_pTable->setIndexWidget(index, pBox);
    }
    // Noted for columns without an editor too; CellEditor then finds no widget and a commit does
    // nothing.
    m_nEditRow = nRow;
    m_nEditCol = nCol;
}

// Writes the open editor's value into the draft and removes the editor. True if nothing was open
// or the value was taken, false if it was refused. Once the editor is gone a further call does
// nothing, so any handler may call it first.
bool QTaskSetDlg::CommitEdit()
{
    QWidget* pEditor = CellEditor();
    if (!pEditor)
        return true;
    // Copied, since the message may let the operator click elsewhere and change the members before
    // this cell is finished.
    const int nRow = m_nEditRow;
    const int nCol = m_nEditCol;
    // Hidden first, so the message's focus change cannot finish it twice.
    pEditor->hide();
    bool bTaken = true;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor)) {
        // An emptied field counts as kFirstStay and is not reported as a fault.
        const QString strText =
            pEdit->text().isEmpty() ? QString::number(TaskDraft::kFirstStay) : pEdit->text();
        const StayFault fault = m_draft.SetStay(m_nShowWnd, nRow, strText);
        bTaken = fault == StayFault::None;
        if (!bTaken)
            PageServicesOf(this).Tell(this, StayText(fault));
    } else if (auto* pBox = qobject_cast<QComboBox*>(pEditor)) {
        if (nCol == Col::ColStream) {
            // A refusal is told and leaves bTaken false, so the row is not written back. Choosing
            // the stream already set counts as taken.
            switch (m_draft.SetStream(m_nShowWnd, nRow, pBox->currentData().toInt())) {
                case StreamChange::NoAssist:
                    PageServicesOf(this).Tell(this, QObject::tr("This device has no AssisStream!"));
                    bTaken = false;
                    break;
                case StreamChange::NoThird:
                    PageServicesOf(this).Tell(this, QObject::tr("This device has no ThirdStream!"));
                    bTaken = false;
                    break;
                case StreamChange::Taken:
                case StreamChange::Unchanged:
                    break;
            }
        } else {
            m_draft.SetPreset(m_nShowWnd, nRow, pBox->currentData().toInt());
        }
    }
    // A taken value writes the whole row back, as it is shown.
    if (bTaken)
        m_draft.WriteBack(m_nShowWnd, nRow);
    // The message may have rebuilt the rows meanwhile: the editor goes only if it is still there.
    if (nRow < m_pModel->rowCount()) {
        const QModelIndex index = m_pModel->index(nRow, nCol);
        if (m_pTable->indexWidget(index) == pEditor)
            m_pTable->setIndexWidget(index, nullptr);
        // Redraws from the draft also after a refusal, so the cell shows what the task holds and
        // not what was typed.
        m_pModel->RowChanged(nRow);
    }
    return bTaken;
}

// The signal is queued and may come after its editor was committed and another opened. Comparing
// with the sender keeps such a late signal from closing the new editor too early.
void QTaskSetDlg::EditFinished()
{
    if (CellEditor() && qobject_cast<QLineEdit*>(CellEditor()) == sender())
        CommitEdit();
}

// The same test for a box: a choice commits only if that box is still the open editor.
void QTaskSetDlg::ComBoxIndexChanged()
{
    if (CellEditor() && qobject_cast<QComboBox*>(CellEditor()) == sender())
        CommitEdit();
}

}  // namespace GXM
