// The task editor's step table: the steps of the current window, their cell
// editors, the row actions and the all-rows panels.
#include "gui/common/IPageServices.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include "client/components/IPtzComponent.h"
#include "client/components/StayParser.h"
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include "gui/modules/tvwall/MatrixStepModel.h"

namespace GXM {

namespace {
// The names alias the model's own column numbers, so the click handlers, header and widths here
// stay in step with MatrixStepModel when its columns are reordered.
enum StepColumn {
    kColNo = MatrixStepModel::ColNo,
    kColWindow = MatrixStepModel::ColWindow,
    kColChannel = MatrixStepModel::ColChannel,
    kColStay = MatrixStepModel::ColStay,
    kColStream = MatrixStepModel::ColStream,
    kColOsdOn = MatrixStepModel::ColOsdOn,
    kColOsdText = MatrixStepModel::ColOsdText,
    kColPreset = MatrixStepModel::ColPreset,
    kColOperation = MatrixStepModel::ColOperation,
};
// QLineEdit counts UTF-16 units, while the draft receives UTF-8 from toStdString, so 15 characters
// can become up to 45 bytes there.
constexpr int kOsdEditLength = 15;

// One notice for a change over many steps, chosen by the requested stream number; a refused single
// step gets StreamRefusalText instead. Stream 1 has no case of its own and falls to the default
// text.
QString StreamNotice(int nType)
{
    switch (nType) {
        case 2:
            return QSetMatrixTaskDlg::tr("Some devices have not set sub stream!");
        case 3:
            return QSetMatrixTaskDlg::tr("Some devices have not set sub stream 2!");
        case 5:
            return QObject::tr("Only K8 have Local signal!");
        default:
            return QSetMatrixTaskDlg::tr("Some devices have not set any stream!");
    }
}

// What the operator is told when a step cannot play the stream; nothing for a
// channel the choice does not apply to.
QString StreamRefusalText(StreamFit fit)
{
    // Fits and NotAStreamSource both end in the empty string, which OnCurrentIndexChangedTableView
    // reads as "not refused"; the StepChange then decides whether anything is redrawn or sent.
    switch (fit) {
        case StreamFit::NoStream:
            return QObject::tr("This device has no any Stream!");
        case StreamFit::NoAssist:
            return QObject::tr("This device has no AssisStream!");
        case StreamFit::NoThird:
            return QObject::tr("This device has no ThirdStream!");
        case StreamFit::NoLocalSignal:
            return QObject::tr("Only K8 have Local signal!");
        case StreamFit::Fits:
        case StreamFit::NotAStreamSource:
            break;
    }
    return QString();
}

}  // namespace

// Builds the table from the inside out: model, delegate, header, then widths and signals. The
// other step methods use m_pStepModel without a null check, so this has to run before them.
void QSetMatrixTaskDlg::BuildStepTable()
{
    m_pTableSteps = new QTVMatrixTableView(this);
    m_pTableSteps->setObjectName(QStringLiteral("m_tableViewVideo"));
    // The model keeps no facts or window name of its own from here; it asks through these two
    // callbacks. Both capture this and use m_pWndGraphicConfig, so the model must not be asked for
    // data once either is gone.
    m_pStepModel = new MatrixStepModel(
        Draft(), [this](const MatrixWndSource& step) { return StepFacts(step); },
        [this] {
            QString strKey, strWnd;
            m_pWndGraphicConfig->GetCurWndName(strKey, strWnd);
            return strWnd;
        },
        m_pTableSteps);
    m_pTableSteps->setModel(m_pStepModel);
    m_pStepDelegate = new QTVMatrixTaskListDelegate(m_pTableSteps);
    m_pTableSteps->setItemDelegate(m_pStepDelegate);
    auto* pHeader = new QButtonHeaderTV(Qt::Horizontal, m_pTableSteps);
    // These four columns have an all-rows panel; the list has to match the choice in
    // OnSelectAllSchemeRows.
    for (int n : {kColStay, kColStream, kColOperation, kColOsdOn})
        pHeader->SetSectionChecked(n, false);
    // Has to come before the widths: setColumnWidth stores its value in the installed header, so
    // sizes set on the default header would be lost with it.
    m_pTableSteps->setHorizontalHeader(pHeader);
    connect(pHeader, &QButtonHeaderTV::checkAllRows, this, &QSetMatrixTaskDlg::OnSelectAllSchemeRows);
    const QFontMetrics metrics(pHeader->font());
    // Each fixed width is a lower limit that a wider header hint overrides: for this column a hint
    // of 30 gives 40, a hint of 52 gives 52.
    m_pTableSteps->setColumnWidth(kColNo,
                                  qMax<int>(40, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColNo)));
    m_pTableSteps->setColumnWidth(
        kColWindow, qMax<int>(55, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColWindow)));
    m_pTableSteps->setColumnWidth(
        kColChannel, qMax<int>(105, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColChannel)));
    // Here the lower limit follows the translated header text instead of a constant: a text 60
    // pixels wide gives at least 100.
    for (int c : {kColStay, kColStream, kColOsdOn})
        m_pTableSteps->setColumnWidth(
            c, qMax<int>(metrics.horizontalAdvance(MatrixStepModel::HeaderText(c)) + 40,
                         m_pTableSteps->horizontalHeader()->sectionSizeHint(c)));
    m_pTableSteps->setColumnWidth(
        kColOsdText, qMax<int>(100, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColOsdText)));
    m_pTableSteps->setColumnWidth(
        kColPreset, qMax<int>(70, m_pTableSteps->horizontalHeader()->sectionSizeHint(kColPreset)));
    m_pTableSteps->verticalHeader()->hide();
    m_pTableSteps->verticalHeader()->setDefaultSectionSize(20);
    m_pTableSteps->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableSteps->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view must not open editors by itself; OnTableViewVideoClicked creates them and places
    // them with setIndexWidget.
    m_pTableSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableSteps->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTableSteps->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTableSteps->setAcceptDrops(true);
    // Two separate paths lead out of the table: clicked opens a cell editor or flips the OSD
    // switch, while sgnOnMouseClickEvent carries an operation number and a row for the row
    // actions.
    connect(m_pTableSteps, &QTableView::clicked, this, &QSetMatrixTaskDlg::OnTableViewVideoClicked);
    connect(m_pTableSteps, &QTVMatrixTableView::sgnOnMouseClickEvent, this,
            &QSetMatrixTaskDlg::OnTableViewOperatorClick);
}

// The open editor goes first, because its row number belongs to the steps that are about to be
// replaced. A window without steps ends with no row selected.
void QSetMatrixTaskDlg::OnReloadCurWndConfig()
{
    RemoveCellEditor();
    m_pStepModel->Clear();
    ShowSteps();
    if (m_pStepModel->rowCount() > 0)
        m_pTableSteps->selectRow(0);
}

// Rereads the whole table, for changes that add, remove or reorder steps or touch many of them; a
// single edited cell goes through RowChanged. Callers that need a certain row selected select it
// again afterwards.
void QSetMatrixTaskDlg::ShowSteps()
{
    m_pStepModel->Reload();
}

// The model and the edit handlers both get their facts here, so what a row shows and what an edit
// is checked against agree. The answer depends on the current screen as well as on the channel.
MatrixChannelFacts QSetMatrixTaskDlg::StepFacts(const MatrixWndSource& step) const
{
    return m_pWndGraphicConfig->Facts(step.channelId, m_pWndGraphicConfig->GetCurScreenNo());
}

// Closes the open editor without applying its value and forgets the edited cell. Calling it with
// no editor open is harmless.
void QSetMatrixTaskDlg::RemoveCellEditor()
{
    if (!m_pCellEditor.isNull()) {
        QWidget* pEditor = m_pCellEditor.data();
        m_pCellEditor = nullptr;
        // Hiding a focused line edit takes its focus away, which would emit editingFinished and
        // enter the handler again. The member is cleared beforehand for the same reason: a handler
        // that still runs finds no editor.
        pEditor->blockSignals(true);
        const QModelIndex index = m_pStepModel->index(m_nEditRow, m_nEditColumn);
        // The view lets go of the widget without deleting it.
        if (index.isValid() && m_pTableSteps->indexWidget(index) == pEditor)
            m_pTableSteps->setIndexWidget(index, nullptr);
        pEditor->hide();
        // The edit handlers call this from inside a signal of this very widget, so it must outlive
        // the current call.
        pEditor->deleteLater();
    }
    // Handlers must copy the row before calling this method, since it is -1 afterwards.
    m_nEditRow = m_nEditColumn = -1;
}

// Gives -1 when no row is current. MoveStep and OnBnClickedDelete pass that on to the draft and
// stop unless it reports a change.
int QSetMatrixTaskDlg::CurStepRow() const
{
    const QModelIndex index = m_pTableSteps->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// Makes the row current, which CurStepRow reads, and highlights it. Rows out of range are ignored,
// so callers may pass a row that has just disappeared. No clicked signal results, so no editor
// opens.
void QSetMatrixTaskDlg::SelectStepRow(int nRow)
{
    if (nRow < 0 || nRow >= m_pStepModel->rowCount())
        return;
    m_pTableSteps->setCurrentIndex(m_pStepModel->index(nRow, kColOperation));
    m_pTableSteps->selectRow(nRow);
}

// --- cell editors ----------------------------------------------------------------

void QSetMatrixTaskDlg::OnTableViewVideoClicked(const QModelIndex& index)
{
    const int nRow = index.row();
    const int nColumn = index.column();
    if (nRow < 0 || nColumn < 0)
        return;
    // m_nEditColumn still holds the previous click. A click on the operation column opens no
    // editor and has already closed any earlier one, so nothing is left to remove in that case.
    if (m_nEditColumn != kColOperation)
        RemoveCellEditor();
    MatrixTaskDraft& draft = Draft();
    const MatrixWndSource* pStep = draft.CurrentStep(nRow);
    if (pStep == nullptr)
        return;
    // A copy, because SetOsd below changes the draft while the step is still read at the end for
    // the tree.
    const MatrixWndSource source = *pStep;
    const MatrixChannelFacts facts = StepFacts(source);
    QWidget* pEditor = nullptr;
    if (nColumn == kColStay) {
        auto* pEdit = new QLineEdit(QString::number(source.timeSpan));
        connect(pEdit, &QLineEdit::editingFinished, this, &QSetMatrixTaskDlg::OnEditingFinishedTableView);
        pEditor = pEdit;
    } else if (nColumn == kColStream) {
        auto* pCombo = new QComboBox;
        // Each entry carries its stream number as data, because position and number differ: the
        // local signal is entry 3 but stream 5. The handler therefore reads itemData, not the
        // index.
        for (int t : {1, 2, 3})
            pCombo->addItem(MatrixStepModel::StreamName(t), t);
        if (OffersLocalSignal(facts))
            pCombo->addItem(MatrixStepModel::StreamName(5), 5);
        // findData gives -1 for a stream that is not offered, and the first entry is shown
        // instead. The index is set before connecting, so that filling the box does not count as
        // an edit.
        pCombo->setCurrentIndex(qMax(0, pCombo->findData(source.subStream)));
        connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QSetMatrixTaskDlg::OnCurrentIndexChangedTableView);
        pEditor = pCombo;
    } else if (nColumn == kColOsdOn) {
        // This cell has no editor: the click itself flips the switch, 0 to on and anything else to
        // off, and the result is redrawn and sent at once.
        if (draft.SetOsd(nRow, source.enableOsd == 0) == StepChange::Changed) {
            m_pStepModel->RowChanged(nRow);
            SendCurScreenIfOnline();
        }
    } else if (nColumn == kColOsdText) {
        auto* pEdit = new QLineEdit(QString::fromStdString(source.osdText));
        pEdit->setMaxLength(kOsdEditLength);
        // One or more characters, none of them white space or a listed sign: "Gate1" can be typed,
        // but the space in "Gate 1" is refused.
        pEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s%\"&<>',;]+")), pEdit));
        connect(pEdit, &QLineEdit::editingFinished, this, &QSetMatrixTaskDlg::OnEidtOsdText);
        pEditor = pEdit;
    } else if (nColumn == kColPreset && facts.bEncoderUnit) {
        auto* pCombo = new QComboBox;
        // The entry "null" carries preset 0 and is also the fallback when the shown preset is not
        // in the list. With presets 3 and 7, a shown 7 selects entry 2 and a shown 5 selects entry
        // 0.
        pCombo->addItem(QStringLiteral("null"), 0);
        for (int n : facts.presets)
            pCombo->addItem(QString::number(n), n);
        pCombo->setCurrentIndex(qMax(0, pCombo->findData(ShownPreset(source, facts))));
        connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QSetMatrixTaskDlg::CboxPrepointIndexChanged);
        pEditor = pCombo;
    }
    if (pEditor != nullptr) {
        m_pTableSteps->setIndexWidget(index, pEditor);
        // The line edits report editingFinished on Enter or on losing focus, so the editor needs
        // the focus for a click elsewhere to finish it.
        pEditor->setFocus();
        m_pCellEditor = pEditor;
    }
    // Recorded even when no editor was opened. The edit handlers compare the column with their
    // own, because two columns use a line edit and two use a combo box.
    m_nEditRow = nRow;
    m_nEditColumn = nColumn;
    if (!source.channelId.empty())
        m_pTree->LocateItem(source.channelId);
}

void QSetMatrixTaskDlg::OnEditingFinishedTableView()
{
    // The cast gives null once the editor is closed, so a late second signal from it does nothing.
    auto* pEdit = qobject_cast<QLineEdit*>(m_pCellEditor);
    if (pEdit == nullptr || m_nEditColumn != kColStay)
        return;
    // Row and text are taken before RemoveCellEditor, which resets the row and gives up the
    // widget. The editor is closed before a message can take the focus from it.
    const int nRow = m_nEditRow;
    const QString strText = pEdit->text();
    RemoveCellEditor();
    if (m_pTask == nullptr)
        return;
    // On any fault the row is not redrawn and nothing is sent. The editor is already gone, so the
    // operator clicks the cell again to retry.
    const StayChange change = Draft().SetStay(nRow, strText.toStdString());
    if (change.fault == StayFault::NotDigits) {
        PageServicesOf(this).Tell(this, tr("Be true that the stay time is Digital"));
        return;
    }
    if (change.fault != StayFault::None) {
        PageServicesOf(this).Tell(this, tr("Timespan should be within 10-65535!"));
        return;
    }
    StepEdited(nRow, change.change);
}

// Common end of the edits made in a cell editor. Results other than Changed pass silently, so a
// result that needs a message has to be handled before this call.
void QSetMatrixTaskDlg::StepEdited(int nRow, StepChange change)
{
    if (change != StepChange::Changed)
        return;
    m_pStepModel->RowChanged(nRow);
    SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnCurrentIndexChangedTableView(int nIndex)
{
    auto* pCombo = qobject_cast<QComboBox*>(m_pCellEditor);
    // A combo box reports -1 when it has no current entry; that is not a choice of the operator.
    if (pCombo == nullptr || m_nEditColumn != kColStream || nIndex < 0)
        return;
    const int nRow = m_nEditRow;
    const int nStream = pCombo->itemData(nIndex).toInt();
    RemoveCellEditor();
    MatrixTaskDraft& draft = Draft();
    const MatrixWndSource* pStep = draft.CurrentStep(nRow);
    if (pStep == nullptr || m_pTask == nullptr)
        return;
    // The facts are read anew rather than kept from when the editor opened, so the choice is
    // judged by what the device offers now.
    const StreamChange change = draft.SetStream(nRow, nStream, StepFacts(*pStep));
    const QString strRefusal = StreamRefusalText(change.fit);
    if (!strRefusal.isEmpty()) {
        PageServicesOf(this).Tell(this, strRefusal);
        return;
    }
    StepEdited(nRow, change.change);
}

void QSetMatrixTaskDlg::CboxPrepointIndexChanged(int nIndex)
{
    auto* pCombo = qobject_cast<QComboBox*>(m_pCellEditor);
    if (pCombo == nullptr || m_nEditColumn != kColPreset || nIndex < 0)
        return;
    const int nRow = m_nEditRow;
    const int nPreset = pCombo->itemData(nIndex).toInt();
    RemoveCellEditor();
    MatrixTaskDraft& draft = Draft();
    const MatrixWndSource* pStep = draft.CurrentStep(nRow);
    // The unit type is checked again, since the step or its device may have changed while the list
    // was open.
    if (pStep == nullptr || m_pTask == nullptr || !StepFacts(*pStep).bEncoderUnit)
        return;
    StepEdited(nRow, draft.SetPreset(nRow, nPreset));
}

void QSetMatrixTaskDlg::OnEidtOsdText()
{
    auto* pEdit = qobject_cast<QLineEdit*>(m_pCellEditor);
    if (pEdit == nullptr || m_nEditColumn != kColOsdText)
        return;
    const int nRow = m_nEditRow;
    const QString strText = pEdit->text();
    RemoveCellEditor();
    if (m_pTask == nullptr)
        return;
    const StepChange change = Draft().SetOsdText(nRow, strText.toStdString());
    // Must be tested before StepEdited, which would drop this result without telling the operator.
    if (change == StepChange::TextTooLong) {
        PageServicesOf(this).Tell(this, tr("OSD Text Max 80"));
        return;
    }
    // A change of the task like any other: kept for saving, and sent at once while online.
    StepEdited(nRow, change);
}

// --- row actions -----------------------------------------------------------------

void QSetMatrixTaskDlg::OnTableViewOperatorClick(int nOperation, int nRow)
{
    if (nRow < 0 || nRow >= m_pStepModel->rowCount())
        return;
    // The actions below take no row and work on the current one, so the clicked row has to become
    // current first.
    SelectStepRow(nRow);
    switch (nOperation) {
        case 0: {
            const MatrixWndSource* pStep = Draft().CurrentStep(nRow);
            // A wall input plays on the decoder only.
            if (pStep == nullptr || pStep->channelId.empty() || m_pDeviceInfo == nullptr ||
                m_pDeviceInfo->GetUnitTypeByChnlId(pStep->channelId) != 5)
                OnBnClickedOpenVideo();
            break;
        }
        case 1:
            OnBnClickedMoveUp();
            break;
        case 2:
            OnBnClickedMoveDown();
            break;
        case 3:
            OnBnClickedDelete();
            break;
        default:
            break;
    }
}

// Swaps the current step with its neighbour and keeps it selected: moving row 2 up selects row 1.
// When the draft does not move it, the table stays as it is and nothing is sent.
void QSetMatrixTaskDlg::MoveStep(bool bUp)
{
    RemoveCellEditor();
    const int nRow = CurStepRow();
    if (Draft().MoveStep(nRow, bUp ? -1 : 1) != StepMove::Moved)
        return;
    ShowSteps();
    SelectStepRow(bUp ? nRow - 1 : nRow + 1);
    SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::OnBnClickedMoveUp()
{
    MoveStep(true);
}

void QSetMatrixTaskDlg::OnBnClickedMoveDown()
{
    MoveStep(false);
}

// Does nothing unless the picture reports a current window with 0. The online state is not checked
// here; both callers do that first.
void QSetMatrixTaskDlg::SendClearCurWnd()
{
    int nScreen = 0, nWnd = 0;
    if (m_pWndGraphicConfig->GetCurScreenAndWnd(nScreen, nWnd) == 0)
        m_pWndGraphicConfig->SendOper(2, nScreen, nWnd, 0);
}

void QSetMatrixTaskDlg::OnBnClickedDelete()
{
    RemoveCellEditor();
    const int nRow = CurStepRow();
    if (!Draft().RemoveStep(nRow))
        return;
    const int nLeft = int(Draft().CurrentSteps().size());
    // The removed row was the last one when its number equals the new count. Of four rows,
    // removing row 3 leaves three and selects row 2; removing row 1 selects row 1 again, now the
    // following step. With none left, SelectStepRow ignores row 0.
    const bool bLast = nRow == nLeft && nLeft >= 1;
    m_pWndGraphicConfig->CurWndStepsAddedOrRemoved();
    ShowSteps();
    m_pWndGraphicConfig->RefreshCurWndSourceCount();
    // A window that has lost its last step is cleared on the wall; otherwise the screen is sent
    // with the remaining steps.
    if (nLeft == 0 && m_bOnline)
        SendClearCurWnd();
    else
        SendCurScreenIfOnline();
    SelectStepRow(bLast ? nLeft - 1 : nRow);
}

// --- all rows --------------------------------------------------------------------

void QSetMatrixTaskDlg::PlaceMultiPanels()
{
    // resizeEvent calls this too, possibly before the table is built. m_pMultiOsd stands for all
    // four panels, so the other three must exist whenever it does.
    if (m_pTableSteps == nullptr || m_pMultiOsd == nullptr)
        return;
    QHeaderView* pHeader = m_pTableSteps->horizontalHeader();
    const int nTableRight = m_pTableSteps->mapTo(this, QPoint(m_pTableSteps->width(), 0)).x();
    const std::pair<int, QWidget*> panels[] = {{kColStay, m_pMultiStay},
                                               {kColStream, m_pMultiStream},
                                               {kColOperation, m_pMultiDelete},
                                               {kColOsdOn, m_pMultiOsd}};
    for (const auto& p : panels) {
        // The column's right edge in the dialog's coordinates. The viewport position includes
        // horizontal scrolling, so a panel follows its column.
        const int nRight =
            pHeader
                ->mapTo(this,
                        QPoint(pHeader->sectionViewportPosition(p.first) + pHeader->sectionSize(p.first), 0))
                .x();
        // A column far beyond the table's right edge leaves its panel where it is.
        if (nRight > nTableRight + 20)
            continue;
        const int nTop = m_pTableSteps->mapTo(this, QPoint(0, 0)).y() - p.second->height();
        // Centred on the column's right edge, just above the table, and kept inside the dialog. An
        // edge at 300 and a panel 120 wide give x 240, but 200 in a dialog 320 wide. The inner
        // qMax keeps the upper bound from going negative when the panel is wider than the dialog.
        p.second->move(qBound(0, nRight - p.second->width() / 2, qMax(0, width() - p.second->width())),
                       qMax(0, nTop));
    }
}

// Shows the panel of the clicked header column, whatever its check state. A column without a panel
// just hides all four.
void QSetMatrixTaskDlg::OnSelectAllSchemeRows(int nColumn, bool)
{
    QWidget* pShow = nColumn == kColStay        ? static_cast<QWidget*>(m_pMultiStay)
                     : nColumn == kColStream    ? static_cast<QWidget*>(m_pMultiStream)
                     : nColumn == kColOperation ? static_cast<QWidget*>(m_pMultiDelete)
                     : nColumn == kColOsdOn     ? static_cast<QWidget*>(m_pMultiOsd)
                                                : nullptr;
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pMultiOsd)})
        if (pPanel != pShow)
            pPanel->hide();
    if (pShow == nullptr)
        return;
    // Placed before it is shown, so it does not appear at its old position first.
    PlaceMultiPanels();
    pShow->show();
    pShow->raise();
}

// Sets the stay time on all steps of the current window. The task counts as changed even if every
// step already had that value; an empty window leaves it untouched.
void QSetMatrixTaskDlg::ApplyStayTimeToAllRows(int nStay)
{
    MatrixTaskDraft& draft = Draft();
    if (draft.CurrentSteps().empty())
        return;
    draft.MarkChanged();
    // The filter is asked by window key and accepts the current one, which limits a setter for
    // many windows to this window.
    draft.SetStayOf([&](const std::string& strKey) { return strKey == draft.Current(); }, nStay);
    ShowSteps();
    SendCurScreenIfOnline();
}

void QSetMatrixTaskDlg::ApplyStreamTypeToAllRows(int nStreamType)
{
    MatrixTaskDraft& draft = Draft();
    if (draft.CurrentSteps().empty())
        return;
    draft.MarkChanged();
    const BatchChange change =
        draft.SetStreamOf([&](const std::string& strKey) { return strKey == draft.Current(); }, nStreamType,
                          *m_pWndGraphicConfig);
    ShowSteps();
    // One notice for the whole batch, after the table shows what was taken.
    if (change.bRefused)
        emit sgnShowNotify(StreamNotice(nStreamType));
    SendCurScreenIfOnline();
}

// Here -1 means "leave this value alone", so stream and stay can be set separately or together.
void QSetMatrixTaskDlg::OnSetStreamAndTimes(int nStreamType, int nStay)
{
    if (m_pWndGraphicConfig == nullptr)
        return;
    if (QPushButton* pButton = m_pBtnSet)
        pButton->setChecked(false);
    // Outside batch mode every window of the task takes the values, else the checked ones.
    const bool bAll = !BatchMode();
    MatrixTaskDraft& draft = Draft();
    if (nStreamType != -1) {
        bool bTouched = false;
        const int nTaken = m_pWndGraphicConfig->SetStreamTypeBatch(nStreamType, bTouched, bAll);
        if (bTouched)
            ShowSteps();
        draft.MarkChanged();
        // SetDefaults takes both values, so each branch passes the other one through: stream 2
        // with stay -1 changes the default stream and keeps the default stay.
        draft.SetDefaults(nStreamType, draft.DefaultStay());
        // The notice comes when no step took the stream, whereas ApplyStreamTypeToAllRows gives it
        // as soon as the batch reports a refusal.
        if (nTaken == 0)
            emit sgnShowNotify(StreamNotice(nStreamType));
    }
    if (nStay != -1) {
        bool bTouched = false;
        m_pWndGraphicConfig->SetStayTimeBatch(nStay, bTouched, bAll);
        if (bTouched)
            ShowSteps();
        draft.MarkChanged();
        draft.SetDefaults(draft.DefaultStream(), nStay);
    }
}

// An invalid entry is dropped: the panel closes and the steps keep their times.
void QSetMatrixTaskDlg::OnMultiSetDelayTimeFinished()
{
    const BatchStay stay = m_pMultiStay->Stay();
    if (stay.fault == StayFault::None)
        ApplyStayTimeToAllRows(stay.nSeconds);
    m_pMultiStay->hide();
}

void QSetMatrixTaskDlg::OnMultiSetSteamTypeFinished()
{
    ApplyStreamTypeToAllRows(m_pMultiStream->Stream().Number());
    m_pMultiStream->hide();
}

// Gives all rows the panel's switch state. Unlike the other three handlers, it leaves its panel
// open.
void QSetMatrixTaskDlg::OnMulitSetOsdEnableFinished()
{
    if (m_pMultiOsd == nullptr)
        return;
    Draft().SetOsdOfAll(m_pMultiOsd->IsOsdEnable());
    ShowSteps();
    SendCurScreenIfOnline();
}

// The count decides the rest: with no steps to remove, the table, the picture and the wall are
// left alone and only the panel closes.
void QSetMatrixTaskDlg::OnMultiDeleteAllFinished()
{
    RemoveCellEditor();
    if (Draft().RemoveAllSteps() > 0) {
        m_pWndGraphicConfig->CurWndStepsAddedOrRemoved();
        ShowSteps();
        m_pWndGraphicConfig->RefreshCurWndSourceCount();
        if (m_bOnline)
            SendClearCurWnd();
    }
    m_pMultiDelete->hide();
}

// Runs when the presets of a channel have been queried and redraws the rows that show it, which
// may be several. An open preset list keeps the entries it was filled with.
void QSetMatrixTaskDlg::OnQueryPrePointEx(IPtzComponent*, QString strChannelId)
{
    const std::vector<MatrixWndSource>& steps = Draft().CurrentSteps();
    // Bounded by both counts, because the draft may hold more or fewer steps than the model
    // currently shows.
    for (int r = 0; r < int(steps.size()) && r < m_pStepModel->rowCount(); ++r)
        if (QString::fromStdString(steps[size_t(r)].channelId) == strChannelId)
            m_pStepModel->RowChanged(r);
}

}  // namespace GXM
