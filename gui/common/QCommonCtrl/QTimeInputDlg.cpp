/*
 * Edits a list of time sections, each with a begin, an end and a task, in a table with one section
 * per row. The model holds the times as HH:mm:ss text and the task id in the user role of column
 * 2. A click puts a temporary editor over the cell, whose finish signal writes the value back to
 * the model. Model changes in a complete row then raise sgnDataChange. LoadSections fills the
 * table, GetSections reads it, and CheckSections reports the first rule that is broken.
 */
#include "gui/common/QCommonCtrl/QTimeInputDlg.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QTimeInputDelegate.h"
#include "gui/common/QCommonCtrl/QTimeInputTableView.h"
#include "gui/common/QCommonCtrl/QZRComboBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace GXM {

namespace {
const Qt::Alignment kCentred = Qt::AlignCenter;  // 132
const char* const kTimeFormat = "HH:mm:ss";

QString Tr(const char* pszText)
{
    // The context has to be the one used in QT_TRANSLATE_NOOP below, or the header texts would
    // find no translation.
    return QCoreApplication::translate("QObject", pszText);
}
}  // namespace

QTimeInputDlg::QTimeInputDlg(QWidget* pParent) : QWidget(pParent)
{
    resize(439, 459);
    setWindowTitle(QCoreApplication::translate("qtimeinputdlg", "QTimeInputDlg"));
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("horizontalLayout"));
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(11, 11, 11, 11);
    auto* pWidget = new QWidget(this);
    pWidget->setObjectName(QStringLiteral("widget"));
    auto* pVertical = new QVBoxLayout(pWidget);
    pVertical->setObjectName(QStringLiteral("verticalLayout"));
    pVertical->setSpacing(0);
    pVertical->setContentsMargins(0, 0, 0, 0);
    auto* pInner = new QWidget(pWidget);
    pInner->setObjectName(QStringLiteral("widget_4"));
    auto* pTableLayout = new QHBoxLayout(pInner);
    pTableLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    pTableLayout->setSpacing(6);
    pTableLayout->setContentsMargins(11, 15, 11, 11);
    m_pTable = new QTimeInputTableView(pInner);
    m_pTable->setObjectName(QStringLiteral("tableInfo"));
    m_pTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pTableLayout->addWidget(m_pTable);
    pVertical->addWidget(pInner);
    pOuter->addWidget(pWidget);
    SetupTable();
    setObjectName(QStringLiteral("QTimeInputDlg"));
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

void QTimeInputDlg::SetupTable()
{
    m_pDelegate = new QTimeInputDelegate(this);
    m_pTable->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(0, 4, this);
    const char* kHeaders[4] = {
        QT_TRANSLATE_NOOP("QObject", "begin time"), QT_TRANSLATE_NOOP("QObject", "end time"),
        QT_TRANSLATE_NOOP("QObject", "task name"), QT_TRANSLATE_NOOP("QObject", "operator")};
    for (int c = 0; c < 4; ++c)
        m_pModel->setHeaderData(c, Qt::Horizontal, Tr(kHeaders[c]), Qt::EditRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, int(kCentred), Qt::TextAlignmentRole);
    // The header is replaced before alignment, stretching and widths are set, because those
    // settings live in the header object and would go with the old one.
    m_pTable->setHorizontalHeader(new QHeaderView(Qt::Horizontal, m_pTable));
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->setDefaultAlignment(kCentred);
    // The built-in editors are off; OnTableViewVideoClicked places its own widgets instead.
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(25);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->setFrameShape(QFrame::Panel);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    // Widths need existing sections, so they come after setModel.
    const int kWidths[4] = {100, 100, 100, 110};
    for (int c = 0; c < 4; ++c)
        m_pTable->setColumnWidth(c, kWidths[c]);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QTimeInputDlg::OnModeItemChange);
    connect(m_pTable, &QTableView::clicked, this, &QTimeInputDlg::OnTableViewVideoClicked);
    connect(m_pTable, &QTimeInputTableView::sgnOnMouseClickEvent, this, &QTimeInputDlg::OnTableViewOperator);
}

void QTimeInputDlg::AdjustColumnWidths()
{
    const int w = m_pTable->width();
    // Each column gets a quarter of the width beyond 410. At 510 that is 25, giving 125, 125, 125
    // and 135; at 410 or less the basic widths stay.
    const int nExtra = w - 1 - 409 > 0 ? (w - 1 - 409) / 4 : 0;
    const int kWidths[4] = {100, 100, 100, 110};
    for (int c = 0; c < 4; ++c)
        m_pTable->setColumnWidth(c, kWidths[c] + nExtra);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
}

void QTimeInputDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    AdjustColumnWidths();
}

void QTimeInputDlg::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    AdjustColumnWidths();
}

int QTimeInputDlg::RowCount() const
{
    return m_pModel->rowCount();
}

// Pads each part to two digits, so 3661 becomes 01:01:01. Values from 0 to 86399 come back
// unchanged through Seconds.
QString QTimeInputDlg::TimeText(int nSeconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(nSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(nSeconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(nSeconds % 60, 2, 10, QLatin1Char('0'));
}

int QTimeInputDlg::Seconds(const QString& strText)
{
    const QTime t = QTime::fromString(strText, QLatin1String(kTimeFormat));
    // Text that is not a valid time gives 0, the same as midnight.
    return t.isValid() ? t.hour() * 3600 + t.minute() * 60 + t.second() : 0;
}

void QTimeInputDlg::SelectRow(int nRow)
{
    // A row outside the table is ignored, so LoadSections may ask for row 0 even if nothing was
    // loaded.
    if (nRow >= 0 && nRow < m_pModel->rowCount())
        m_pTable->selectRow(nRow);
}

void QTimeInputDlg::ClearRows()
{
    // The editor is found through its row and column, so it must go while its row still exists.
    RemoveCellWidget();
    m_pModel->removeRows(0, m_pModel->rowCount());
}

// The new row fills the space between its neighbours: between 08:00:00-10:00:00 and
// 12:00:00-13:00:00 it gets 10:00:00-12:00:00. In an empty table it runs from 00:00:00 to
// 23:59:59. nRow must lie between 0 and the row count, since the neighbours are read without a
// check.
void QTimeInputDlg::InsertSectionRow(int nRow)
{
    const QString strBegin = nRow == 0 ? QStringLiteral("00:00:00") : m_pModel->item(nRow - 1, 1)->text();
    const QString strEnd =
        nRow < m_pModel->rowCount() ? m_pModel->item(nRow, 0)->text() : QStringLiteral("23:59:59");
    QList<QStandardItem*> items;
    items << new QStandardItem(strBegin) << new QStandardItem(strEnd) << new QStandardItem
          << new QStandardItem;
    if (m_tasks.isEmpty()) {
        // -1 marks a row without a task, which CheckSections rejects. Otherwise the task with the
        // lowest id is preselected.
        items[2]->setData(-1, Qt::UserRole);
    } else {
        items[2]->setText(m_tasks.first());
        items[2]->setData(m_tasks.firstKey(), Qt::UserRole);
    }
    for (int c = 0; c < 3; ++c)
        items[c]->setTextAlignment(kCentred);
    // Inserting a row does not raise itemChanged, so sgnDataChange is not sent for it.
    m_pModel->insertRow(nRow, items);
}

void QTimeInputDlg::LoadSections(const QList<const TimeSection*>& sections)
{
    ClearRows();
    // nRow counts the sections taken, not those passed in, so skipped ones leave no holes in the
    // table.
    int nRow = 0;
    for (const TimeSection* pSection : sections) {
        if (pSection == nullptr || pSection->IsEmpty())
            continue;
        QList<QStandardItem*> items;
        items << new QStandardItem(TimeText(pSection->nBegin)) << new QStandardItem(TimeText(pSection->nEnd))
              << new QStandardItem << new QStandardItem;
        items[0]->setTextAlignment(kCentred);
        items[1]->setTextAlignment(kCentred);
        auto it = m_tasks.constFind(pSection->nTaskId);
        // An id that is not in the task map leaves the cell blank, and IsRowComplete then treats
        // the row as incomplete. The map therefore has to be set before the sections are loaded.
        if (it != m_tasks.constEnd()) {
            items[2]->setText(it.value());
            items[2]->setData(pSection->nTaskId, Qt::UserRole);
            items[2]->setTextAlignment(kCentred);
        }
        m_pModel->insertRow(nRow++, items);
    }
    SelectRow(0);
}

void QTimeInputDlg::GetSections(QList<TimeSection>& sections, bool bSorted) const
{
    sections.clear();
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        TimeSection section;
        section.nBegin = Seconds(m_pModel->item(r, 0)->text());
        section.nEnd = Seconds(m_pModel->item(r, 1)->text());
        section.nTaskId = int32_t(m_pModel->item(r, 2)->data(Qt::UserRole).toUInt());
        sections.append(section);
    }
    // The stable sort keeps the table order of sections that begin at the same second.
    if (bSorted)
        std::stable_sort(sections.begin(), sections.end(),
                         [](const TimeSection& a, const TimeSection& b) { return a.nBegin < b.nBegin; });
}

void QTimeInputDlg::SetTaskMap(const QMap<int, QString>& tasks)
{
    m_tasks = tasks;
    // A new map also puts a default row at the top and selects it; a LoadSections call afterwards
    // clears that row again.
    InsertSectionRow(0);
    SelectRow(0);
}

// A row is complete when its begin lies before its end and its task id is above 0. Changes in
// other rows are not announced.
bool QTimeInputDlg::IsRowComplete(int nRow) const
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return false;
    const int nBegin = Seconds(m_pModel->item(nRow, 0)->text());
    const int nEnd = Seconds(m_pModel->item(nRow, 1)->text());
    return nBegin < nEnd && m_pModel->item(nRow, 2)->data(Qt::UserRole).toInt() > 0;
}

bool QTimeInputDlg::CheckSections()
{
    QList<TimeSection> sections;
    // Table order is enough here because the overlap check compares every pair.
    GetSections(sections, false);
    QList<int> taskIds;
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        taskIds.append(m_pModel->item(r, 2)->data(Qt::UserRole).toInt());
    for (const TimeSection& s : sections) {
        if (s.nBegin >= s.nEnd) {
            PageServicesOf(this).Tell(this, Tr("time set error, begin time can not over end time!"));
            return false;
        }
    }
    for (int i = 0; i < sections.size(); ++i) {
        for (int j = i + 1; j < sections.size(); ++j) {
            const TimeSection& a = sections.at(i);
            const TimeSection& b = sections.at(j);
            // Sections that just touch are allowed: for 08:00:00-10:00:00 and 10:00:00-12:00:00
            // the second test is false. An end of 10:00:01 would overlap.
            if (a.nBegin < b.nEnd && a.nEnd > b.nBegin) {
                PageServicesOf(this).Tell(this, Tr("time set error, time sections can not repeat!"));
                return false;
            }
        }
    }
    for (int nTask : taskIds) {
        if (nTask == -1) {
            PageServicesOf(this).Tell(this, Tr("task set error, every sections must select task!"));
            return false;
        }
    }
    return true;
}

void QTimeInputDlg::RemoveCellWidget()
{
    // Column 3 holds painted icons and gets no editor, and negative values mean that no cell has
    // been clicked yet.
    if (m_nEditRow < 0 || m_nEditCol < 0 || m_nEditCol == 3)
        return;
    const QModelIndex index = m_pModel->index(m_nEditRow, m_nEditCol);
    if (QWidget* pWidget = m_pTable->indexWidget(index)) {
        m_pTable->setIndexWidget(index, nullptr);
        pWidget->deleteLater();
    }
}

void QTimeInputDlg::OnTableViewVideoClicked(const QModelIndex& index)
{
    const int r = index.row();
    const int c = index.column();
    if (r < 0 || c < 0)
        return;
    // The previous editor goes first, while m_nEditRow and m_nEditCol still name its cell; they
    // are set to the new cell at the end.
    RemoveCellWidget();
    const QSize size(m_pTable->columnWidth(c), m_pTable->rowHeight(r));
    if (c == 0 || c == 1) {
        auto* pEdit = new QTimeEdit(this);
        pEdit->setDisplayFormat(QLatin1String(kTimeFormat));
        pEdit->setFixedSize(size);
        pEdit->setTime(QTime::fromString(m_pModel->item(r, c)->text(), QLatin1String(kTimeFormat)));
        connect(pEdit, &QTimeEdit::editingFinished, this, &QTimeInputDlg::OnEditingFinishedTableView);
        m_pTable->setIndexWidget(index, pEdit);
        pEdit->setFocus();
    } else if (c == 2) {
        auto* pCombo = new QZRComboBox(this);
        pCombo->setFixedSize(size);
        for (auto it = m_tasks.constBegin(); it != m_tasks.constEnd(); ++it)
            pCombo->addItem(it.value(), it.key());
        const int nFound =
            pCombo->findText(m_pModel->item(r, c)->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The current task is chosen before the signal is connected, otherwise this call could
        // already run the slot that writes the value and closes the box. A text that is not found
        // selects the first task.
        pCombo->setCurrentIndex(nFound >= 0 ? nFound : 0);
        connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QTimeInputDlg::OnCurrentIndexChangedTableView);
        m_pTable->setIndexWidget(index, pCombo);
        pCombo->setFocus();
    }
    m_nEditRow = r;
    m_nEditCol = c;
}

// Writes the edited time back and closes the editor. Once the editor is detached, a repeated
// editingFinished finds no QTimeEdit in the cell and returns.
void QTimeInputDlg::OnEditingFinishedTableView()
{
    if (m_nEditRow < 0 || m_nEditRow >= m_pModel->rowCount() || (m_nEditCol != 0 && m_nEditCol != 1))
        return;
    const QModelIndex index = m_pModel->index(m_nEditRow, m_nEditCol);
    auto* pEdit = qobject_cast<QTimeEdit*>(m_pTable->indexWidget(index));
    if (pEdit == nullptr)
        return;
    const QTime t = pEdit->time();
    m_pTable->setIndexWidget(index, nullptr);
    pEdit->deleteLater();
    const QTime begin = QTime::fromString(m_pModel->item(m_nEditRow, 0)->text(), QLatin1String(kTimeFormat));
    const QTime end = QTime::fromString(m_pModel->item(m_nEditRow, 1)->text(), QLatin1String(kTimeFormat));
    if (m_nEditCol == 0) {
        // A begin at or after the end pushes the end to one second later: a begin of 10:00:00 with
        // an end of 09:00:00 gives an end of 10:00:01. For 23:59:59 addSecs would wrap to
        // midnight, so the end stays at 23:59:59.
        if (!(t < end)) {
            const QTime last(23, 59, 59);
            m_pModel->item(m_nEditRow, 1)->setText((t == last ? last : t.addSecs(1)).toString(kTimeFormat));
        }
    } else if (!(begin < t)) {
        // An end that is not after the begin is refused, and the cell keeps its old text.
        PageServicesOf(this).Tell(this, Tr("time set error, begin time can not over end time!"));
        return;
    }
    m_pModel->item(m_nEditRow, m_nEditCol)->setText(t.toString(QLatin1String(kTimeFormat)));
}

void QTimeInputDlg::OnCurrentIndexChangedTableView(int nIndex)
{
    if (m_nEditRow < 0 || m_nEditCol < 0 || m_nEditCol == 3 || m_nEditRow >= m_pModel->rowCount())
        return;
    const QModelIndex index = m_pModel->index(m_nEditRow, m_nEditCol);
    auto* pCombo = qobject_cast<QComboBox*>(m_pTable->indexWidget(index));
    if (pCombo == nullptr)
        return;
    m_pTable->setIndexWidget(index, nullptr);
    QStandardItem* pItem = m_pModel->item(m_nEditRow, m_nEditCol);
    // The text and the id are two separate changes, so itemChanged can come twice, and at the
    // first one the id is still the old one.
    pItem->setText(pCombo->currentText());
    pItem->setData(pCombo->itemData(nIndex).toUInt(), Qt::UserRole);
    // This slot runs inside the combo box's own signal and reads the box after detaching it, so
    // its destruction has to wait for the event loop.
    pCombo->deleteLater();
}

void QTimeInputDlg::OnModeItemChange(QStandardItem* pItem)
{
    if (pItem != nullptr && IsRowComplete(pItem->row()))
        emit sgnDataChange();
}

// The operation numbers match the delegate's HitTest: 0 adds a row below nRow and 1 deletes nRow
// after a confirmation. The table keeps at least one row, so deleting the last one is refused with
// a message.
void QTimeInputDlg::OnTableViewOperator(int nOperation, int nRow)
{
    if (nOperation == 0) {
        InsertSectionRow(nRow + 1);
        SelectRow(nRow + 1);
        return;
    }
    if (nOperation != 1)
        return;
    if (!PageServicesOf(this).Confirm(this, Tr("Are you sure to delete?")))
        return;
    if (m_pModel->rowCount() == 1) {
        PageServicesOf(this).Tell(this, Tr("last row ,can not delete!"));
        return;
    }
    // The editor is closed and its position forgotten before the row goes, because removal shifts
    // the numbers of the rows below.
    RemoveCellWidget();
    m_nEditRow = m_nEditCol = -1;
    m_pModel->removeRow(nRow);
    // Removing a row raises no itemChanged, so the change is announced here if a neighbour is
    // complete. Deleting row 3 looks at row 2; deleting row 0 looks at the row that moved up to 0.
    const int nCheck = nRow == 0 ? 0 : nRow - 1;
    if (IsRowComplete(nCheck))
        emit sgnDataChange();
}

}  // namespace GXM
