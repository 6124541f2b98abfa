/*
 * Draws the report table with its action icons and turns clicks on them into a signal for the
 * page. The delegate works out the icon rectangles in one place, and painting and hit testing both
 * use them, so the clickable area matches the picture. A press stores the icon and row it hit; the
 * release is compared with that before the table emits its signal, which DynEnvListView passes on.
 * Selection and the store's mark follow each other: selecting a row marks its record, and a model
 * reset selects the marked record again with the selection model's signals blocked.
 */
#include "gui/modules/dynenv/DynEnvDataReportListView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

#include "gui/common/QTextRoom.h"
#include "gui/modules/dynenv/DynEnvListModel.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QSortHeaderView.h"

namespace GXM {

namespace {
constexpr int kIconSize = 16;
constexpr int kFirstX = 10;
constexpr int kGap = 17;  // from the control icon's width to the play icon

// The two line icons, drawn white: they show on the selected row's accent colour.
QPixmap ControlIcon()
{
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap starts with undefined contents, so without this fill stray pixels could show
    // around the lines.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // A power sign: an open ring and its bar.
    p.drawArc(QRectF(2.5, 3.5, 11, 11), 120 * 16, 300 * 16);
    // The bar stands in the gap the arc leaves. Qt counts arc angles in sixteenths of a degree,
    // counter-clockwise: from 120 degrees a sweep of 300 ends at 60, so the part from 60 to 120,
    // the top, stays open.
    p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
    return pixmap;
}

QPixmap PlayIcon()
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(4, 2.5);
    triangle.lineTo(13.5, 8);
    triangle.lineTo(4, 13.5);
    triangle.closeSubpath();
    p.fillPath(triangle, Qt::white);
    return pixmap;
}

// Works from an index in any column, because it asks for a role and not for the cell's text. A
// missing value converts to code 0, which is then tested like any other code.
bool IsSwitchRow(const QModelIndex& index)
{
    return IsSwitchSensorCode(index.data(DynEnvListModel::ROLE_SENSOR_CODE).toInt());
}
}  // namespace

// The skin's picture, or the drawn one when the skin has none.
static QPixmap SkinIcon(const char* pszFile, QPixmap (*drawn)())
{
    // The path is relative, so it is looked up from the working directory. A file that is missing
    // or can't be read gives a null pixmap, and only then does the drawing function run.
    const QPixmap pixmap(QStringLiteral("skin/theme/QDynamicEnvironmentCtrl/") + QLatin1String(pszFile));
    return pixmap.isNull() ? drawn() : pixmap;
}

DynEnvDataReportDelegate::DynEnvDataReportDelegate(QObject* pParent)
    : QItemDelegate(pParent),
      m_control(SkinIcon("control_listview_n.png", ControlIcon)),
      m_play(SkinIcon("play_listview_n.png", PlayIcon))
{
}

// Centres the icon vertically at a fixed left offset. In a cell 20 high, a 16 by 16 icon gets x 10
// and y 20 / 2 - 16 / 2 = 2. Other columns and rows that aren't switches get a null rectangle,
// which paint skips.
QRect DynEnvDataReportDelegate::ControlRect(int nCellHeight, const QModelIndex& index) const
{
    if (index.column() != DynEnvListModel::COL_OPERATION || !IsSwitchRow(index) || m_control.isNull())
        return QRect();
    return QRect(kFirstX, nCellHeight / 2 - m_control.height() / 2, m_control.width(), m_control.height());
}

QRect DynEnvDataReportDelegate::PlayRect(int nCellHeight, const QModelIndex& index) const
{
    if (index.column() != DynEnvListModel::COL_OPERATION || m_play.isNull())
        return QRect();
    // On a switch row play stands to the right of control: with a 16-pixel control icon it starts
    // at 16 + 17 = 33, leaving 7 pixels after control, which covers 10 to 25. On other rows it
    // takes control's place at 10.
    const int x = IsSwitchRow(index) ? (m_control.isNull() ? -1 : m_control.width()) + kGap : kFirstX;
    return QRect(x, nCellHeight / 2 - m_play.height() / 2, m_play.width(), m_play.height());
}

void DynEnvDataReportDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // The base class goes first because it fills the cell's background, which would cover the
    // icons if they were already there.
    QItemDelegate::paint(pPainter, option, index);
    if (index.column() != DynEnvListModel::COL_OPERATION || !(option.state & QStyle::State_Selected))
        return;
    pPainter->save();
    const QRect cell = option.rect;
    const QRect control = ControlRect(cell.height(), index);
    if (!control.isNull())
        pPainter->drawPixmap(cell.topLeft() + control.topLeft(), m_control);
    const QRect play = PlayRect(cell.height(), index);
    if (!play.isNull())
        pPainter->drawPixmap(cell.topLeft() + play.topLeft(), m_play);
    pPainter->restore();
}

int DynEnvDataReportDelegate::HitTest(const QPoint& pos, const QRect& cell, const QModelIndex& index) const
{
    if (index.column() != DynEnvListModel::COL_OPERATION)
        return 0;
    // A null rectangle contains no point, so a row without a control icon falls through to the
    // play test without a check of its own.
    if (ControlRect(cell.height(), index).contains(pos))
        return 1;
    if (PlayRect(cell.height(), index).contains(pos))
        return 2;
    return 0;
}

DynEnvDataReportListView::DynEnvDataReportListView(QWidget* pParent) : QTableView(pParent)
{
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlternatingRowColors(true);
    m_pHeader = new QSortHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(m_pHeader);
    // Column 7 takes the rest.
    const int kWidths[] = {50, 130, 110, 100, 200, 150, 130};
    for (int i = 0; i < 7; ++i)
        m_pHeader->SetSectionWidth(i, kWidths[i]);
    // A whole time fits its column.
    m_pHeader->SetSectionWidth(
        DynEnvListModel::COL_TIME,
        qMax(130, fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 12));
    // A click on a header asks the model to sort; the header draws the order itself,
    // so the indicator the table turns on goes again.
    setSortingEnabled(true);
    m_pHeader->setSortIndicatorShown(false);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, move events arrive only while a button is held down, and hovering over an
    // icon would show no tooltip.
    setMouseTracking(true);
    // setItemDelegate does not take ownership; the table deletes the delegate because it is its
    // parent.
    m_pDelegate = new DynEnvDataReportDelegate(this);
    setItemDelegate(m_pDelegate);
}

// The base call comes before the connections for two reasons. It creates a new selection model, so
// connecting earlier would listen to the old one. It also connects the view's own reset to
// modelReset, and since slots run in the order they were connected, resetSelected restores the
// selection after that reset has cleared it.
void DynEnvDataReportListView::setModel(QAbstractItemModel* pModel)
{
    DetachModel();
    QTableView::setModel(pModel);
    m_pModel = qobject_cast<DynEnvListModel*>(pModel);
    if (!pModel)
        return;
    m_reset =
        connect(pModel, &QAbstractItemModel::modelReset, this, &DynEnvDataReportListView::resetSelected);
    m_selection = connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                          &DynEnvDataReportListView::slotSelectionChanged);
}

void DynEnvDataReportListView::DetachModel()
{
    // Before the first model both connections are still empty, and disconnecting an empty one does
    // nothing.
    disconnect(m_reset);
    disconnect(m_selection);
    m_pModel = nullptr;
}

// All selected cells share one row, as selection is by single rows, so the first index is enough.
// When the selection is merely cleared nothing is written, and the record keeps its mark.
void DynEnvDataReportListView::slotSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    // Marks this record and clears every other mark in the store.
    if (m_pModel && !selected.indexes().isEmpty())
        m_pModel->SetChecked(selected.indexes().first().row(), true);
}

void DynEnvDataReportListView::resetSelected()
{
    if (!m_pModel)
        return;
    QItemSelectionModel* pSelection = selectionModel();
    // The selection is only catching up with the store here, so slotSelectionChanged must not
    // write it back. The blocker also keeps the change from the view, which is why the viewport is
    // repainted by hand at the end.
    const QSignalBlocker blocker(pSelection);
    const QList<int> rows = m_pModel->CheckedRows();
    pSelection->clearSelection();
    for (int nRow : rows)
        pSelection->select(m_pModel->index(nRow, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    viewport()->update();
}

DynEnvListView::DynEnvListView(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DynEnvListView"));
    // The form's own caption, in the form's context.
    setWindowTitle(QCoreApplication::translate("DynEnvListView", "DynEnvListView"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pWidget = new QWidget(this);
    pWidget->setObjectName(QStringLiteral("widget"));
    auto* pInner = new QVBoxLayout(pWidget);
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);
    m_tableViewDevInfo = new DynEnvDataReportListView(pWidget);
    m_tableViewDevInfo->setObjectName(QStringLiteral("m_tableViewDevInfo"));
    pInner->addWidget(m_tableViewDevInfo);
    pLayout->addWidget(pWidget);
    connect(m_tableViewDevInfo, &DynEnvDataReportListView::sgnDoActivedOption, this,
            &DynEnvListView::sgnDoActivedOption);
    connect(m_tableViewDevInfo->SortHeader(), &QSortHeaderView::sgnFilterClicked, this,
            &DynEnvListView::sgnListViewFilterClicked);
}

void DynEnvListView::SetModel(DynEnvListModel* pModel)
{
    // Setting the model already shown would only rebuild the selection model and the connections,
    // so it is skipped, as is a null.
    if (pModel == nullptr || pModel == m_tableViewDevInfo->model())
        return;
    m_tableViewDevInfo->setModel(pModel);
    // A value or a time longer than its column widens it.
    KeepColumnsToTheirTexts(m_tableViewDevInfo);
}

void DynEnvListView::DetachModel()
{
    m_tableViewDevInfo->DetachModel();
}

void DynEnvListView::EnableActions()
{
    m_tableViewDevInfo->SetActionsEnabled(true);
}

// The icons are still drawn and keep their tooltips; only the signal on release is held back.
void DynEnvListView::DisableActions()
{
    m_tableViewDevInfo->SetActionsEnabled(false);
}

// Takes a viewport position and turns it into one relative to the cell. With the cell's corner at
// (600, 40), a click at (640, 50) becomes (40, 10), which on a switch row with 16-pixel icons lies
// on play. The index is handed out even when it is invalid, so callers must check it.
int DynEnvDataReportListView::ActionAt(const QPoint& pos, QModelIndex* pIndex) const
{
    const QModelIndex index = indexAt(pos);
    if (pIndex)
        *pIndex = index;
    if (!index.isValid())
        return 0;
    const QRect cell = visualRect(index);
    return m_pDelegate->HitTest(pos - cell.topLeft(), cell, index);
}

void DynEnvDataReportListView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        QModelIndex index;
        // Noted before the base class handles the press and changes the selection. A press beside
        // the icons stores 0, which no release can match.
        m_nPressedAction = ActionAt(pEvent->pos(), &index);
        m_nPressedRow = index.isValid() ? index.row() : -1;
    }
    QTableView::mousePressEvent(pEvent);
}

void DynEnvDataReportListView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // A release with another button or with a modifier key held counts as no action. Whether
    // actions are enabled is asked here and not at the press, so disabling them in between cancels
    // the click.
    QModelIndex index;
    const int nAction = pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier
                            ? ActionAt(pEvent->pos(), &index)
                            : 0;
    // A full click on one icon only: pressed and released on the same one of the same
    // row (by the action alone, a press on one row and a release on another would act
    // on a row never pressed).
    if (nAction != 0 && nAction == m_nPressedAction && index.row() == m_nPressedRow && m_bActionEnabled)
        emit sgnDoActivedOption(nAction, index.data(DynEnvListModel::ROLE_CHANNEL_ID).toString(),
                                index.data(DynEnvListModel::ROLE_DEVICE_ID).toString(),
                                index.data(DynEnvListModel::ROLE_SENSOR_CODE).toInt());
    // Any release uses up the stored press, so a later release can't be paired with it.
    m_nPressedAction = 0;
    m_nPressedRow = -1;
    QTableView::mouseReleaseEvent(pEvent);
}

void DynEnvDataReportListView::mouseMoveEvent(QMouseEvent* pEvent)
{
    QModelIndex index;
    const int nAction = ActionAt(pEvent->pos(), &index);
    auto* pModel = qobject_cast<DynEnvListModel*>(model());
    // Icons are painted on the selected row only, so the tooltip asks for the checked record too
    // and stays away from rows that show no icon. IsChecked is asked after the index is known to
    // be valid.
    if (pModel && index.isValid() && index.column() == DynEnvListModel::COL_OPERATION &&
        pModel->IsChecked(index.row()) && nAction != 0)
        QToolTip::showText(pEvent->globalPos(), nAction == 1 ? tr("action control") : tr("action play"),
                           this);
    else
        QToolTip::hideText();
    QTableView::mouseMoveEvent(pEvent);
}

}  // namespace GXM
