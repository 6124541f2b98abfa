/*
 * Shows controllers as blocks of table rows, with the name in column 0 and one picture cell per
 * door beside it. m_rows remembers for each controller its first row, row count, the pictures
 * shown and a pointer to the page's record. Adding fills a block, updating rewrites just the cells
 * that changed, and removing shifts the blocks below. Tips and double clicks go the other way,
 * from a cell through the controller's id and the door index to the record. The records belong to
 * the page, so ClearAllRows must run before they are deleted.
 */
#include "gui/modules/door/QDoorStatusShowWnd.h"
#include "gui/common/QSkinPalette.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include <algorithm>

#include "gui/common/QCommon.h"
#include "gui/common/board/BoardPictures.h"
#include "gui/common/board/BoardTips.h"
#include "gui/modules/door/QDoorChannelDetailWnd.h"

namespace GXM {

namespace {

constexpr int kColumns = 1 + QDoorStatusShowWnd::kDoorsPerRow;
constexpr int RoleDevId = Qt::UserRole;
// The next role, Qt::UserRole + 2, is in use too: it holds the number of the picture a door cell
// shows.
constexpr int RoleDoorIndex = Qt::UserRole + 1;
// The controllers' column and the header on the panel of the skin, a step lighter than the doors' cells.
QColor CellBackground()
{
    return QSkinPalette::Color(QSkinPalette::Hover);
}

// A door, its leaf swung in when it is open.
QIcon DoorPicture(const QColor& fill, bool bOpen)
{
    return DrawnPicture(48, fill, 1.5, [bOpen](QPainter& painter) {
        painter.drawRect(QRectF(12, 6, 24, 36));
        if (bOpen) {
            painter.setBrush(QColor(0x1e, 0x1f, 0x22));
            // The leaf hangs on the frame's left edge at x = 12. Its free edge at x = 26 runs from
            // 12 to 46, ending 4 below the frame's lower edge at 42, which makes it look swung
            // forward.
            painter.drawPolygon(
                QPolygonF({QPointF(12, 6), QPointF(26, 12), QPointF(26, 46), QPointF(12, 42)}));
        }
    });
}

// Door cells carry only a picture: it is centred in the cell, not put where a text's icon goes.
class QDoorCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(pPainter, option, index);
            return;
        }
        // The picture is taken out of the option so that the base class does not draw it at its
        // usual place. The order then counts: base drawing, cell background, picture. Filling the
        // background last would cover the picture.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QIcon icon = plain.icon;
        plain.icon = QIcon();
        plain.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyledItemDelegate::paint(pPainter, plain, QModelIndex());
        if (const QVariant background = index.data(Qt::BackgroundRole); background.canConvert<QBrush>())
            pPainter->fillRect(option.rect, background.value<QBrush>());
        icon.paint(pPainter, option.rect, Qt::AlignCenter);
    }
};

}  // namespace

QDoorStatusShowWnd::QDoorStatusShowWnd(QWidget* pParent) : QWidget(pParent)
{
    m_pTableDoor = new QTableView(this);
    m_pTableDoor->setObjectName("m_pTableDoor");
    m_pModel = new QStandardItemModel(0, kColumns, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, tr("DoorCtrlList"));
    for (int i = 1; i < kColumns; ++i)
        m_pModel->setHeaderData(i, Qt::Horizontal, QString::number(i));
    for (int i = 0; i < kColumns; ++i) {
        m_pModel->setHeaderData(i, Qt::Horizontal, CellBackground(), Qt::BackgroundRole);
        m_pModel->setHeaderData(i, Qt::Horizontal, QSkinPalette::Color(QSkinPalette::Text),
                                Qt::ForegroundRole);
    }
    m_pTableDoor->setModel(m_pModel);
    m_pTableDoor->setItemDelegate(new QDoorCellDelegate(m_pTableDoor));
    QHeaderView* pHeader = m_pTableDoor->horizontalHeader();
    pHeader->setFixedHeight(27);
    pHeader->setDefaultAlignment(Qt::AlignCenter);
    pHeader->setMinimumSectionSize(85);
    pHeader->setStretchLastSection(true);
    m_pTableDoor->verticalHeader()->hide();
    // New rows come at a door row's height; only a controller without doors sets its own.
    m_pTableDoor->verticalHeader()->setDefaultSectionSize(60);
    m_pTableDoor->setColumnWidth(0, 119);
    for (int i = 1; i < kColumns; ++i)
        m_pTableDoor->setColumnWidth(i, 85);
    m_pTableDoor->setIconSize(QSize(85, 67));
    m_pTableDoor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // QTableView emits entered only with mouse tracking on while no button is pressed, and the
    // cell tips depend on that signal.
    m_pTableDoor->setMouseTracking(true);
    m_pTableDoor->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pTableDoor->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::StrongFocus);

    auto* pHLayout = new QHBoxLayout(this);
    pHLayout->setSpacing(0);
    pHLayout->setContentsMargins(0, 0, 0, 0);
    auto* pVLayout = new QVBoxLayout;
    pVLayout->setSpacing(0);
    pVLayout->setContentsMargins(0, 0, 0, 0);
    pVLayout->addWidget(m_pTableDoor);
    pHLayout->addLayout(pVLayout);

    m_pDetail = new QDoorChannelDetailWnd(this);
    m_pDetail->hide();
    // The door window's requests are passed straight on as the board's own signals, so the page
    // has to connect to the board only.
    connect(m_pDetail, &QDoorChannelDetailWnd::sgnOpenVideo, this, &QDoorStatusShowWnd::sgnOpenVideo);
    connect(m_pDetail, &QDoorChannelDetailWnd::sgnSetDoorCmdMsg, this, &QDoorStatusShowWnd::sgnSetDoorCmdMsg);

    // IconNone gets no picture here, so a door that the filter leaves out shows as an empty cell.
    m_icons[IconOpen] = DoorPicture(QColor(0x30, 0xa4, 0x6c), true);
    m_icons[IconClose] = DoorPicture(QColor(0x3d, 0x8b, 0xfd), false);
    m_icons[IconOffline] = DoorPicture(QColor(0x6b, 0x6f, 0x76), false);
    m_icons[IconAlarm] = DoorPicture(QColor(0xe5, 0x48, 0x4d), false);
    connect(m_pTableDoor, &QTableView::entered, this, &QDoorStatusShowWnd::OnEneterDoorTableItem);
    connect(m_pTableDoor, &QTableView::doubleClicked, this, &QDoorStatusShowWnd::OnDoubleClickDoorTableItem);
    connect(m_pTableDoor->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { emit sgnRefresh(); });
    setObjectName("QDoorStatusShowWnd");
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorStatusShowWnd"));
}

QDoorStatusShowWnd::~QDoorStatusShowWnd() = default;

void QDoorStatusShowWnd::SetDoorComponent(FModuleComponent* pComponent)
{
    m_pDetail->SetDoorComponent(pComponent);
}

// Divides rounding up, with at least one row. A full row of kDoorsPerRow doors gives 1, one door
// more gives 2, and a controller without doors still gets 1 for its name.
int QDoorStatusShowWnd::RowsOf(const DoorDevInfo& device)
{
    return std::max(1, (device.vecDoors.size() + kDoorsPerRow - 1) / kDoorsPerRow);
}

// Decides which picture a door gets under a filter; IconNone means the filter leaves it out. The
// cells, the tips and the double click all ask here, so they agree on which doors are shown. An
// off-line door appears under the all and off-line filters only, whatever its other states say.
QDoorStatusShowWnd::Icon QDoorStatusShowWnd::DoorIcon(const DoorChnInfo& door, int nFilter)
{
    if (door.nOnline == DOOR_OFFLINE)
        return nFilter == DOOR_FILTER_ALL || nFilter == DOOR_FILTER_OFFLINE ? IconOffline : IconNone;
    if (door.nOnline != DOOR_ONLINE)
        return IconNone;
    const bool bBroad = nFilter == DOOR_FILTER_ALL || nFilter == DOOR_FILTER_ONLINE;
    Icon icon = IconNone;
    if (door.nDoor == DOOR_OPEN && (bBroad || nFilter == DOOR_FILTER_OPEN))
        icon = IconOpen;
    else if (door.nDoor == DOOR_CLOSED && (bBroad || nFilter == DOOR_FILTER_CLOSED))
        icon = IconClose;
    // Tested last so that an alarm replaces the open or closed picture. An open door in alarm is
    // IconAlarm under the all, on-line and alarm filters, but stays IconOpen under the open
    // filter.
    if (door.nAlarm == DOOR_ALARM && (bBroad || nFilter == DOOR_FILTER_ALARM))
        icon = IconAlarm;
    return icon;
}

// Returns an item without its door index. The caller adds that and gives the item to the model,
// which then owns it.
QStandardItem* QDoorStatusShowWnd::NewDoorItem(const DoorChnInfo& door) const
{
    auto* pItem = new QStandardItem;
    pItem->setTextAlignment(Qt::AlignCenter);
    pItem->setBackground(CellBackground());
    const Icon icon = DoorIcon(door, m_nFilter);
    pItem->setIcon(m_icons[icon]);
    pItem->setData(int(icon), Qt::UserRole + 2);
    pItem->setData(door.strDevId, RoleDevId);
    return pItem;
}

// Writes a controller's cells into rows that must already exist. It also records the name and
// pictures it wrote, as RefreshRows later compares against them to find what changed.
void QDoorStatusShowWnd::FillRows(int nFirstRow, DoorDevInfo& device)
{
    ShownDevice& shown = m_rows[device.strDevId];
    shown.strName = device.strName;
    shown.icons.fill(IconNone, device.vecDoors.size());
    auto* pDevice = new QStandardItem(device.strName);
    pDevice->setTextAlignment(Qt::AlignCenter);
    pDevice->setBackground(CellBackground());
    pDevice->setData(device.strDevId, RoleDevId);
    m_pModel->setItem(nFirstRow, 0, pDevice);
    const int nRows = RowsOf(device);
    for (int r = 0; r < nRows; ++r) {
        // The further rows carry the controller's id in column 0 as well, although the span hides
        // these cells. DeviceAt reads that column and so works for any row of the block.
        if (r > 0) {
            auto* pMore = new QStandardItem;
            pMore->setBackground(CellBackground());
            pMore->setData(device.strDevId, RoleDevId);
            m_pModel->setItem(nFirstRow + r, 0, pMore);
        }
        for (int c = 0; c < kDoorsPerRow; ++c) {
            // Doors fill the block row by row. Cells after the last door get no item, which is how
            // DoorAt recognises them as empty.
            const int k = r * kDoorsPerRow + c;
            if (k >= device.vecDoors.size()) {
                m_pModel->setItem(nFirstRow + r, 1 + c, nullptr);
                continue;
            }
            QStandardItem* pItem = NewDoorItem(*device.vecDoors[k]);
            pItem->setData(k, RoleDoorIndex);
            shown.icons[k] = DoorIcon(*device.vecDoors[k], m_nFilter);
            m_pModel->setItem(nFirstRow + r, 1 + c, pItem);
        }
        const int nHeight = device.vecDoors.isEmpty() ? 67 : 60;
        if (m_pTableDoor->rowHeight(nFirstRow + r) != nHeight)
            m_pTableDoor->setRowHeight(nFirstRow + r, nHeight);
    }
    if (nRows > 1)
        m_pTableDoor->setSpan(nFirstRow, 0, nRows, 1);
}

// Adds the block at the table's end. The entry keeps the record's address without owning it, and
// the row count as of now, which RemoveRows needs later.
void QDoorStatusShowWnd::AppendDevice(DoorDevInfo& device)
{
    const int nRow = m_pModel->rowCount();
    m_pModel->insertRows(nRow, RowsOf(device));
    ShownDevice& shown = m_rows[device.strDevId];
    shown.nFirstRow = nRow;
    shown.nRows = RowsOf(device);
    shown.pDevice = &device;
    FillRows(nRow, device);
}

// The filter is stored for the whole board, even when this controller does not pass it. A
// controller already shown is not added again and its cells stay as they are; the result is 0 all
// the same. Only a null record gives -1.
int QDoorStatusShowWnd::AddDoorDevice(DoorDevInfo* pDevice, int nFilter)
{
    if (!pDevice)
        return -1;
    m_nFilter = nFilter;
    if (IsDoorDeviceShown(*pDevice, nFilter) && !m_rows.contains(pDevice->strDevId))
        AppendDevice(*pDevice);
    return 0;
}

// Brings the board in line with a changed record. A controller that now passes the filter gets
// rows, and one that no longer does loses them: under the alarm filter, its rows go when its last
// alarm ends.
void QDoorStatusShowWnd::UpdateDoorDevice(DoorDevInfo* pDevice)
{
    if (!pDevice)
        return;
    // Done ahead of the row work and its early returns, so an open door window stays current even
    // when the filter hides the controller.
    if (m_pDetail->isVisible())
        for (const DoorChnInfo* pDoor : pDevice->vecDoors)
            if (pDoor->strChnId == m_strDetailDoorId)
                m_pDetail->SetDoorChannel(pDoor, pDevice->strIp);
    auto it = m_rows.find(pDevice->strDevId);
    if (it == m_rows.end()) {
        AddDoorDevice(pDevice, m_nFilter);
        return;
    }
    if (!IsDoorDeviceShown(*pDevice, m_nFilter)) {
        RemoveDoorDevice(pDevice->strDevId);
        return;
    }
    // A device whose door count changed gets its rows anew; otherwise its cells are rewritten in place.
    if (it->nRows != RowsOf(*pDevice) || it->icons.size() != pDevice->vecDoors.size()) {
        // The new block goes to the end of the table, so the controller can change its place. The
        // door count is compared as well as the rows because going from one door to none still
        // takes one row.
        RemoveDoorDevice(pDevice->strDevId);
        AppendDevice(*pDevice);
        return;
    }
    // The record may be a new object under the same id, so the pointer is renewed before
    // RefreshRows reads through it.
    it->pDevice = pDevice;
    RefreshRows(*it);
}

void QDoorStatusShowWnd::RefreshRows(ShownDevice& shown)
{
    // The rows stand as they are: only the cells whose text or picture changed are touched.
    const DoorDevInfo& device = *shown.pDevice;
    if (shown.strName != device.strName) {
        shown.strName = device.strName;
        if (QStandardItem* pName = m_pModel->item(shown.nFirstRow, 0))
            pName->setText(device.strName);
    }
    // Relies on shown.icons having one entry per door, which UpdateDoorDevice has checked before
    // the call.
    for (int k = 0; k < device.vecDoors.size(); ++k) {
        const Icon icon = DoorIcon(*device.vecDoors[k], m_nFilter);
        if (icon == shown.icons[k])
            continue;
        shown.icons[k] = icon;
        // Reverses the numbering of FillRows: with k equal to kDoorsPerRow this is the block's
        // second row and, after the name column, its first door.
        const int nRow = shown.nFirstRow + k / kDoorsPerRow;
        const int nColumn = 1 + k % kDoorsPerRow;
        // Picture and its number in one change of the cell.
        m_pModel->setItemData(m_pModel->index(nRow, nColumn),
                              {{Qt::DecorationRole, m_icons[icon]}, {Qt::UserRole + 2, int(icon)}});
    }
}

void QDoorStatusShowWnd::RemoveRows(const QString& strDevId)
{
    auto it = m_rows.find(strDevId);
    if (it == m_rows.end())
        return;
    // The count kept at the last fill: the record may have gained or lost doors since.
    const int nFirst = it->nFirstRow;
    const int nCount = it->nRows;
    // The first row and the count were copied out because the iterator is no longer valid after
    // this.
    m_rows.erase(it);
    // The name's span is taken back to one cell while the rows still exist, so that it does not
    // reach over the rows that move up.
    m_pTableDoor->setSpan(nFirst, 0, 1, 1);
    m_pModel->removeRows(nFirst, nCount);
    // Blocks further down move up with the table. If rows 2 to 4 go, nCount is 3 and a block
    // starting at 5 now starts at 2. Without this, later updates would write into another
    // controller's cells.
    for (ShownDevice& shown : m_rows)
        if (shown.nFirstRow > nFirst)
            shown.nFirstRow -= nCount;
}

void QDoorStatusShowWnd::RemoveDoorDevice(const QString& strDevId)
{
    RemoveRows(strDevId);
}

// Forgets the record pointers along with the rows and reads nothing through them. The door window
// is left alone; HideDetailWnd closes that. The filter is kept too.
void QDoorStatusShowWnd::ClearAllRows()
{
    m_pTableDoor->clearSpans();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_rows.clear();
}

// Leaves strId unchanged and returns -1 while the door window is hidden, so the id of a door shown
// earlier is not taken for a present one.
int QDoorStatusShowWnd::GetDetailDoorId(QString& strId) const
{
    if (!m_pDetail->isVisible())
        return -1;
    strId = m_strDetailDoorId;
    return 0;
}

void QDoorStatusShowWnd::RefreshDetailWnd(const DoorChnInfo* pDoor)
{
    if (pDoor && m_pDetail->isVisible()) {
        // A controller the filter keeps off the board has no entry in m_rows; the window then gets
        // the door with an empty address.
        const DoorDevInfo* pDevice = m_rows.value(pDoor->strDevId).pDevice;
        m_pDetail->SetDoorChannel(pDoor, pDevice ? pDevice->strIp : QString());
    }
}

void QDoorStatusShowWnd::HideDetailWnd()
{
    m_pDetail->hide();
}

const DoorDevInfo* QDoorStatusShowWnd::DeviceAt(int nRow) const
{
    const QStandardItem* pItem = m_pModel->item(nRow, 0);
    return pItem ? m_rows.value(pItem->data(RoleDevId).toString()).pDevice : nullptr;
}

// Gives null for the name column, for a cell without a door and for a controller no longer in
// m_rows. The stored index is checked against the record as it is now, since doors may have gone
// since the cells were filled.
const DoorChnInfo* QDoorStatusShowWnd::DoorAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() == 0)
        return nullptr;
    const QStandardItem* pItem = m_pModel->itemFromIndex(index);
    const DoorDevInfo* pDevice = pItem ? m_rows.value(pItem->data(RoleDevId).toString()).pDevice : nullptr;
    const QVariant k = pItem ? pItem->data(RoleDoorIndex) : QVariant();
    if (!pDevice || !k.isValid() || k.toInt() < 0 || k.toInt() >= pDevice->vecDoors.size())
        return nullptr;
    return pDevice->vecDoors[k.toInt()];
}

QString QDoorStatusShowWnd::CellTip(const QModelIndex& index) const
{
    if (!index.isValid())
        return QString();
    const DoorDevInfo* pDevice = DeviceAt(index.row());
    const QString strAddress =
        pDevice ? tr("IPAddress:%0").arg(pDevice->strIp) + QStringLiteral("\n") : QString();
    if (index.column() == 0) {
        if (!pDevice)
            return QString();
        return tr("DoorName:") + pDevice->strName + QStringLiteral("\n") + strAddress +
               (pDevice->nOnline == DOOR_ONLINE ? tr("DoorState:OnLine\n") : tr("DoorState:OffLine\n"));
    }
    const DoorChnInfo* pDoor = DoorAt(index);
    // A door the filter leaves out gives no tip, just as it shows no picture.
    if (!pDoor || DoorIcon(*pDoor, m_nFilter) == IconNone)
        return QString();
    // Each line ends with its line feed, the state line too; the shown tip drops the last.
    QString strState;
    // The first match wins: off line, then alarm, then open. An open door in alarm is thus
    // described as in alarm, as its picture shows under the all filter.
    if (pDoor->nOnline != DOOR_ONLINE)
        strState = tr("DoorState:OffLine\n");
    else if (pDoor->nAlarm == DOOR_ALARM)
        strState = tr("DoorState:Alarm\n");
    else if (pDoor->nDoor == DOOR_OPEN)
        strState = tr("DoorState:Open\n");
    else
        strState = tr("DoorState:Close\n");
    // The channel index counts from 0 and is shown counting from 1, so index 0 reads as door 1.
    return tr("DoorName:") + pDoor->strName + QStringLiteral("\n") + strAddress +
           tr("DoorNo:%0").arg(pDoor->nChnIndex + 1) + QStringLiteral("\n") + strState;
}

void QDoorStatusShowWnd::OnEneterDoorTableItem(const QModelIndex& index)
{
    const QString strTip = CellTip(index);
    if (strTip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QRect cell = m_pTableDoor->visualRect(index);
    QPoint at = m_pTableDoor->viewport()->mapToGlobal(cell.topLeft() + QPoint(2, 7));
    // Kept over the board: left of its right edge and the scroll bar, not above its top.
    const QRect board = geometry();
    const QPoint corner = m_pTableDoor->mapToGlobal(QPoint(board.right(), board.top()));
    // board.right() includes the board's offset in its parent, which is taken off again at the
    // end. With the table at screen x 100, a board from 20 to 819 and a bar 17 wide, the limit is
    // 100 + 819 - 17 - 20 = 882.
    at.setX(qMin(at.x(), corner.x() - m_pTableDoor->verticalScrollBar()->width() - board.left()));
    at.setY(qMax(at.y(), corner.y() - 36));
    ShowCellTip(at, PlainTip(strTip.trimmed()), m_pTableDoor);
}

// Empty cells and doors the filter leaves out do nothing.
void QDoorStatusShowWnd::OnDoubleClickDoorTableItem(const QModelIndex& index)
{
    const DoorChnInfo* pDoor = DoorAt(index);
    if (!pDoor || DoorIcon(*pDoor, m_nFilter) == IconNone)
        return;
    const DoorDevInfo* pDevice = DeviceAt(index.row());
    m_pDetail->setWindowModality(Qt::ApplicationModal);
    m_pDetail->move(QCursor::pos());
    // Remembered so that UpdateDoorDevice and GetDetailDoorId can tell which door the window shows
    // after its record was replaced.
    m_strDetailDoorId = pDoor->strChnId;
    m_pDetail->SetDoorChannel(pDoor, pDevice ? pDevice->strIp : QString());
}

void QDoorStatusShowWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Spreads the width beyond 812 evenly over nine parts. At 905 wide, d is 93 / 9 = 10, so the
    // name column gets 129 and the door columns 95; the remainder of 3 falls to the last column,
    // which the header stretches.
    const int d = (width() - 812) / 9;
    m_pTableDoor->setColumnWidth(0, 119 + d);
    for (int i = 1; i < kColumns; ++i)
        m_pTableDoor->setColumnWidth(i, 85 + d);
    emit sgnRefresh();
}

void QDoorStatusShowWnd::OpenCheckedDoors(int) {}

}  // namespace GXM
