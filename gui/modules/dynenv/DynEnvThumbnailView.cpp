/*
 * Lays out equally sized tiles in rows and columns, keeps proxies in the scene for the visible
 * cells, and draws the single tile that a source can hand out. A source is set first; showing or
 * resizing the view then reads the tile size, works out the columns and fills the pool, in that
 * order, because each step uses the numbers of the one before. Scrolling compares the wanted cells
 * with the shown ones and gives the proxies of departed cells to the arriving ones. The tile
 * widget holds a copy of one record and redraws itself through a signal when that record changes.
 */
#include "gui/modules/dynenv/DynEnvThumbnailView.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

#include "gui/common/QCommon.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"

// The tile buttons' pictures live in the library's resources, which a static library registers itself.
static void InitDynEnvResources()
{
    // The macro must stand outside any namespace, so this helper comes before GXM.
    Q_INIT_RESOURCE(dynenv);
}

namespace GXM {

namespace {
const QString kModule = QStringLiteral("QDynamicEnvironmentCtrl");
// A float holds this number exactly, so valueToolTip can test for it with ==. It has to stay equal
// to the default of DynEnvGridItem::m_fValue.
const float kNoValue = 4294967296.0f;
// Far off every tile: itemPos returns it while no columns have been worked out, so a scene lookup
// there finds nothing.
const qreal kNowhere = -10000000000.0;
}  // namespace

// The type number set in the header lets widgetAt tell a tile from another scene item before it
// casts.
ThumbnailItem::ThumbnailItem(QGraphicsItem* pParent, Qt::WindowFlags flags)
    : QGraphicsProxyWidget(pParent, flags)
{
}

DynEnvThumbnailView::DynEnvThumbnailView(QWidget* pParent) : QGraphicsView(pParent)
{
    // With the scene held to the top left corner, the scroll bar's value is also the scene y of
    // the first visible line, which visibleItems relies on.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::NoDrag);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::WheelFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DynEnvThumbnailView::updateCurrentShowItems);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScene = new QGraphicsScene(this);
    setScene(m_pScene);
    setObjectName(QStringLiteral("DynEnvThumbnailView"));
    LoadModuleStyleSheet(this, kModule, objectName());
}

void DynEnvThumbnailView::setItemSource(GVThumbnailViewItem* pSource, int hSpacing, int vSpacing)
{
    // A null source is ignored and the earlier one stays.
    if (!pSource)
        return;
    m_pSource = pSource;
    // The given spacing is the least one wanted; updateLayout works out the real m_nHSpacing at
    // each layout.
    m_nHSpacing = m_nMinHSpacing = hSpacing;
    m_nVSpacing = vSpacing;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // For a hidden view showEvent does these steps later.
    if (isVisible()) {
        takeSizes();
        updateLayout();
        preloadItems();
    }
}

int DynEnvThumbnailView::scrollValue() const
{
    return verticalScrollBar()->isVisible() ? verticalScrollBar()->value() : 0;
}

void DynEnvThumbnailView::takeSizes()
{
    if (!m_pSource)
        return;
    const QSize size = m_pSource->itemSize();
    m_nItemW = size.width();
    m_nItemH = size.height();
}

void DynEnvThumbnailView::updateLayout()
{
    if (!m_pSource)
        return;
    // The width left for tiles: a view 800 wide without a scroll bar gives 800 - 0 - 0 - 18 = 782.
    const int nAvail = width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0) -
                       m_nLeftReserve - m_nRightReserve;
    // Before a real tile size is known this sum can be 0, and the next line divides by it.
    if (m_nMinHSpacing + m_nItemW == 0)
        return;
    // The last column needs no spacing after it, so one spacing is added before dividing. With 782
    // free, tiles 176 wide and a least spacing of 11 this is 793 / 187 = 4 columns; a view
    // narrower than one tile still gets one.
    m_nColumns = qMax(1, (nAvail + m_nMinHSpacing) / (m_nItemW + m_nMinHSpacing));
    if (m_nColumns == 1) {
        // One column sits in the middle.
        m_nHSpacing = qMax(0, static_cast<int>((nAvail - m_nItemW) * 0.5));
        m_nLeftMargin = m_nRightMargin = m_nHSpacing;
    } else {
        // The width left over is shared among the columns: (782 - 4 * 176) / 4 = 19, so a cell is
        // 195 wide.
        m_nHSpacing = qMax(0, (nAvail - m_nColumns * m_nItemW) / m_nColumns);
        m_nLeftMargin = m_nLeftReserve;
        m_nRightMargin = m_nRightReserve;
    }
    const int nCount = m_pSource->itemCount();
    // Rounded up, so a part-filled last row counts: 10 tiles in 4 columns make (10 + 3) / 4 = 3
    // rows. An empty source still has one row.
    m_nRows = qMax(1, (nCount + m_nColumns - 1) / m_nColumns);
    m_pScene->setSceneRect(0, 0, m_nColumns * (m_nHSpacing + m_nItemW) + m_nLeftMargin + m_nTopMargin,
                           m_nRows * (m_nVSpacing + m_nItemH) + m_nTopMargin + m_nBottomMargin);
}

QPointF DynEnvThumbnailView::itemPos(int index) const
{
    if (m_nColumns == 0)
        return QPointF(kNowhere, kNowhere);
    // Cells run left to right, then down. With 4 columns, cells of 195 x 77, no left margin and
    // the top margin of 15, index 5 is column 1 of row 1 and stands at (195, 92).
    return QPointF((index % m_nColumns) * (m_nItemW + m_nHSpacing) + m_nLeftMargin,
                   (index / m_nColumns) * (m_nItemH + m_nVSpacing) + m_nTopMargin);
}

QList<int> DynEnvThumbnailView::itemsInRect(int x1, int y1, int x2, int y2) const
{
    QList<int> items;
    const int nCellW = m_nItemW + m_nHSpacing, nCellH = m_nItemH + m_nVSpacing;
    if (!m_pSource || nCellW == 0 || nCellH == 0 || m_nColumns == 0)
        return items;
    // Integer division cuts towards zero, so a y inside the top margin still gives row 0: (0 - 15)
    // / 77 = 0.
    const int r1 = (y1 - m_nTopMargin) / nCellH, c1 = (x1 - m_nLeftMargin) / nCellW;
    const int r2 = (y2 - m_nTopMargin) / nCellH, c2 = (x2 - m_nLeftMargin) / nCellW;
    if (r1 < 0 || c1 < 0 || r2 < 0 || c2 < 0)
        return items;
    const int nCount = m_pSource->itemCount();
    const QRect query(QPoint(x1, y1), QPoint(x2, y2));
    // The bounds are held to the last row and column, since the view may reach past the last tile.
    for (int r = qMin(r1, m_nRows - 1); r <= qMin(r2, m_nRows - 1); ++r)
        for (int k = qMin(c1, m_nColumns - 1); k <= qMin(c2, m_nColumns - 1); ++k) {
            const int index = k + r * m_nColumns;
            const QRect cell(itemPos(index).toPoint(), QSize(m_nItemW, m_nItemH));
            // A cell includes its spacing, so the tile itself is tested too: with tiles 58 high
            // and scroll value 80 the division gives row 0, yet that row's tiles cover 15 to 72
            // and are left out. The index test drops the free places of the last row.
            if (index < nCount && cell.intersects(query))
                items.append(index);
        }
    return items;
}

QList<int> DynEnvThumbnailView::visibleItems(int nScrollValue) const
{
    const int w = width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    const int h = height() - (horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0);
    return itemsInRect(0, nScrollValue, w, nScrollValue + h);
}

// Needs a source; the callers test for it. The proxy owns the widget, the pool keeps the proxy for
// reuse, and the item stays out of the scene until updateCurrentShowItems places it.
ThumbnailItem* DynEnvThumbnailView::newItem()
{
    auto* pItem = new ThumbnailItem;
    pItem->setFocusPolicy(Qt::NoFocus);
    pItem->setWidget(m_pSource->createItemWidget());
    m_pool.append(pItem);
    return pItem;
}

ThumbnailItem* DynEnvThumbnailView::takeItem(int index)
{
    if (!m_pSource)
        return nullptr;
    // The item that showed this cell before needs the least redrawing.
    ThumbnailItem* pFree = nullptr;
    // An item that has a scene is showing a cell and cannot be taken. Without a match the last
    // free one is used, and the pool grows only when none is free.
    for (ThumbnailItem* pItem : m_pool) {
        if (pItem->scene())
            continue;
        if (pItem->m_index == index)
            return pItem;
        pFree = pItem;
    }
    return pFree ? pFree : newItem();
}

void DynEnvThumbnailView::updateCurrentShowItems(int nScrollValue)
{
    if (!m_pSource)
        return;
    const QList<int> fresh = visibleItems(nScrollValue);
    // Small scroll steps often leave the same cells visible, and then nothing is touched. After a
    // layout or data change this test would hide the change, which is why refreshShowItems empties
    // m_shown first.
    if (fresh == m_shown)
        return;
    // Leaving cells go first, so that takeItem can hand their items to the arriving ones.
    // removeItem does not delete; the pool still holds the item.
    for (int index : m_shown) {
        if (fresh.contains(index))
            continue;
        // The item is found by its position, which holds as long as the layout is the one it was
        // placed with.
        for (QGraphicsItem* pItem : m_pScene->items(itemPos(index)))
            if (pItem->zValue() == 0)
                m_pScene->removeItem(pItem);
    }
    for (int index : fresh) {
        if (m_shown.contains(index))
            continue;
        ThumbnailItem* pItem = takeItem(index);
        pItem->setPos(itemPos(index));
        m_pScene->addItem(pItem);
        QWidget* pWidget = pItem->widget();
        // The grid counts on one size for its tiles, so a widget made in another size is fixed to
        // it.
        if (pWidget->size() != QSize(m_nItemW, m_nItemH)) {
            pWidget->setMinimumSize(m_nItemW, m_nItemH);
            pWidget->setMaximumSize(m_nItemW, m_nItemH);
        }
        pItem->m_index = index;
        // Also done when an item returns to its old cell, as the record may have changed
        // meanwhile.
        m_pSource->updateItemWidget(pWidget, index);
    }
    m_shown = fresh;
}

void DynEnvThumbnailView::refreshShowItems(int nScrollValue)
{
    // Takes the placed items out whatever cell they show, so that the visible cells are placed
    // again at their present positions and with fresh data.
    for (ThumbnailItem* pItem : m_pool)
        if (pItem->scene())
            m_pScene->removeItem(pItem);
    m_shown.clear();
    updateCurrentShowItems(nScrollValue);
}

void DynEnvThumbnailView::preloadItems()
{
    const int nCellH = m_nItemH + m_nVSpacing;
    if (nCellH == 0 || !m_pSource)
        return;
    // Only whole rows are made ahead: a height of 600 with a spacing of 19 and cells 77 high gives
    // 581 / 77 = 7 rows, so 28 tiles in 4 columns, or fewer when the source has fewer. takeItem
    // makes the rest on demand.
    const int nTarget = qMin(m_nColumns * ((height() - m_nVSpacing) / nCellH), m_pSource->itemCount());
    while (m_pool.size() < nTarget)
        newItem();
    refreshShowItems(scrollValue());
}

void DynEnvThumbnailView::resetItems()
{
    updateLayout();
    // The scroll value is read after updateLayout, because a changed scene height can move the
    // scroll bar.
    refreshShowItems(scrollValue());
}

// Goes through the pool rather than the scene, so tiles waiting for reuse are switched too.
void DynEnvThumbnailView::disableAllItems()
{
    if (m_pSource)
        for (ThumbnailItem* pItem : m_pool)
            m_pSource->setItemWidgetEnabled(pItem->widget(), false);
}

void DynEnvThumbnailView::enableAllItems()
{
    if (m_pSource)
        for (ThumbnailItem* pItem : m_pool)
            m_pSource->setItemWidgetEnabled(pItem->widget(), true);
}

// Deleting a proxy also takes it out of its scene and deletes the tile widget inside it, so
// pointers got from widgetAt end here.
void DynEnvThumbnailView::clearItems()
{
    // The shown list stays, so the next refresh places new items.
    for (ThumbnailItem* pItem : m_pool)
        delete pItem;
    m_pool.clear();
}

int DynEnvThumbnailView::indexOfWidget(QWidget* pWidget) const
{
    // The tile widget itself has the proxy; a child widget of the tile has none and gives -1.
    QGraphicsProxyWidget* pProxy = pWidget ? pWidget->graphicsProxyWidget() : nullptr;
    return pProxy ? indexAt(pProxy->pos()) : -1;
}

QWidget* DynEnvThumbnailView::widgetAt(int index) const
{
    if (!m_pSource || index < 0 || index >= m_pSource->itemCount())
        return nullptr;
    QGraphicsItem* pItem = m_pScene->itemAt(itemPos(index), QTransform());
    if (!pItem || pItem->type() != ThumbnailItem::Type)
        return nullptr;
    return static_cast<ThumbnailItem*>(pItem)->widget();
}

int DynEnvThumbnailView::indexAt(const QPointF& point) const
{
    const int dx = static_cast<int>(point.x() - m_nLeftMargin);
    const int dy = static_cast<int>(point.y() - m_nTopMargin);
    const int nCellW = m_nItemW + m_nHSpacing, nCellH = m_nItemH + m_nVSpacing;
    if (dx < 0 || dy < 0 || !m_pSource || nCellW == 0 || nCellH == 0)
        return -1;
    // With 4 columns, cells of 195 x 77, no left margin and a top margin of 15, the point (200,
    // 100) gives 85 / 77 * 4 + 200 / 195 = 5.
    const int index = dy / nCellH * m_nColumns + dx / nCellW;
    if (index >= m_pSource->itemCount())
        return -1;
    // In the spacing between tiles there is none.
    if (dx % nCellW >= m_nItemW || dy % nCellH >= m_nItemH)
        return -1;
    return index;
}

void DynEnvThumbnailView::resizeEvent(QResizeEvent* pEvent)
{
    QGraphicsView::resizeEvent(pEvent);
    if (!m_pSource)
        return;
    // A new width can change the column count, so the layout is redone and the visible tiles are
    // placed again.
    takeSizes();
    updateLayout();
    preloadItems();
}

void DynEnvThumbnailView::showEvent(QShowEvent* pEvent)
{
    QGraphicsView::showEvent(pEvent);
    if (!m_pSource)
        return;
    // Catches up with a source that was set, or data that changed, while the view was hidden.
    takeSizes();
    updateLayout();
    preloadItems();
}

DynEnvThumbnailViewItem::DynEnvThumbnailViewItem(QWidget* pParent) : QWidget(pParent)
{
    // Comes before the style sheet below, whose button pictures lie in these resources.
    InitDynEnvResources();
    resize(176, 58);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 0, 0, 0);
    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    auto* pStack = new QVBoxLayout(pBody);
    pStack->setSpacing(0);
    pStack->setContentsMargins(0, 0, 0, 0);
    pRoot->addWidget(pBody);
    auto* pTop = new QWidget(pBody);
    pTop->setObjectName(QStringLiteral("widget_3"));
    auto* pTopRow = new QHBoxLayout(pTop);
    pTopRow->setSpacing(0);
    pTopRow->setContentsMargins(0, 0, 0, 0);
    m_pBigBg = new QWidget(pTop);
    m_pBigBg->setObjectName(QStringLiteral("wgtBigBg"));
    m_pBigBg->setFixedSize(42, 42);
    pTopRow->addStretch(1);
    pTopRow->addWidget(m_pBigBg);
    pTopRow->addStretch(1);
    m_pIcon = new QLabel(m_pBigBg);
    m_pIcon->setObjectName(QStringLiteral("lbSensorIcon"));
    m_pIcon->setGeometry(0, 0, 42, 42);
    // A mark in the bottom-right corner of the icon.
    auto makeMark = [&](const char* pName, const char* pLabel, const QString& strPicture,
                        const char* strFallback, QLabel*& pOut) {
        // The mark covers the whole icon but its picture ends at 26 + 16 = 42, the icon's edge.
        // Hiding this widget hides the picture with it.
        auto* pMark = new QWidget(m_pBigBg);
        pMark->setObjectName(QString::fromLatin1(pName));
        pMark->setGeometry(0, 0, 42, 42);
        pOut = new QLabel(pMark);
        pOut->setObjectName(QString::fromLatin1(pLabel));
        pOut->setGeometry(26, 26, 16, 16);
        const QPixmap picture(QDir::currentPath() + "/" + strPicture);
        if (picture.isNull())  // without the skin the mark is still seen
            pOut->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;").arg(strFallback));
        else
            pOut->setPixmap(picture);
        return pMark;
    };
    QLabel* pExceptionIcon = nullptr;
    QLabel* pOfflineIcon = nullptr;
    m_pException =
        makeMark("wgtExceptoin", "lbExceptionIcon", "/skin/theme/QDynamicEnvironmentCtrl/gridview_alarm.png",
                 "#e5484d", pExceptionIcon);
    m_pOffline =
        makeMark("wgtOffline", "lbOffline", "/skin/theme/QDynamicEnvironmentCtrl/gridview_offline.png",
                 "#8a8f98", pOfflineIcon);
    pStack->addWidget(pTop);
    m_pOption = new QWidget(pBody);
    m_pOption->setObjectName(QStringLiteral("wgtOption"));
    auto* pOptionRow = new QHBoxLayout(m_pOption);
    pOptionRow->setSpacing(0);
    pOptionRow->setContentsMargins(0, 0, 0, 0);
    m_pName = new QLabel(QStringLiteral("TextLabel"), m_pOption);
    m_pName->setObjectName(QStringLiteral("lbChnlName"));
    m_pOnOff = new QPushButton(m_pOption);
    m_pOnOff->setObjectName(QStringLiteral("btnOnoff"));
    m_pOnOff->setFixedSize(16, 16);
    m_pPlay = new QPushButton(m_pOption);
    m_pPlay->setObjectName(QStringLiteral("btnPlay"));
    m_pPlay->setFixedSize(16, 16);
    pOptionRow->addWidget(m_pName, 1);
    pOptionRow->addWidget(m_pOnOff);
    pOptionRow->addWidget(m_pPlay);
    pStack->addWidget(m_pOption);
    // Proxied widgets take no sheet from the view, so the tile brings its own colours.
    setAttribute(Qt::WA_StyledBackground);
    // In a selector Qt writes the :: of a namespaced class as --.
    setStyleSheet(QStringLiteral(
        "GXM--DynEnvThumbnailViewItem{background:#2b2d31;}QLabel{color:#e6e6e6;}"
        "QPushButton#btnOnoff{border-image:url(:/skin/DEreZura/skin/theme/QDynamicEnvironmentCtrl/"
        "control.png);}"
        "QPushButton#btnOnoff:hover,QPushButton#btnOnoff:pressed{border-image:url(:/skin/DEreZura/skin/theme/"
        "QDynamicEnvironmentCtrl/control_hover.png);}"
        "QPushButton#btnPlay{border-image:url(:/skin/DEreZura/skin/theme/QDynamicEnvironmentCtrl/play.png);}"
        "QPushButton#btnPlay:hover,QPushButton#btnPlay:pressed{border-image:url(:/skin/DEreZura/skin/theme/"
        "QDynamicEnvironmentCtrl/play_hover.png);}"));
    connect(m_pPlay, &QPushButton::clicked, this, &DynEnvThumbnailViewItem::slotPlayBtnClicked);
    connect(m_pOnOff, &QPushButton::clicked, this, &DynEnvThumbnailViewItem::slotControlBtnClicked);
    connect(this, &DynEnvThumbnailViewItem::sgnUpdateContentValue, this,
            &DynEnvThumbnailViewItem::sltUpdateContentValue);
    // The widgets lying over the icon are watched as well, so the value tip comes up whichever of
    // them is under the pointer.
    for (QWidget* pWidget :
         {m_pBigBg, static_cast<QWidget*>(m_pIcon), m_pException, static_cast<QWidget*>(pExceptionIcon),
          m_pOffline, static_cast<QWidget*>(pOfflineIcon)})
        pWidget->installEventFilter(this);
    // Fills the tile from the default record; it needs the widgets made above.
    sltUpdateContentValue();
    setObjectName(QStringLiteral("DynEnvThumbnailViewItem"));
    LoadModuleStyleSheet(this, kModule, objectName());
}

void DynEnvThumbnailViewItem::setData(DynEnvGridItem item)
{
    // A refill with unchanged data ends here, which spares the icon and text work. The name is
    // compared with letter case aside.
    const bool bSame = item.m_fValue == m_item.m_fValue && item.m_nAlarmState == m_item.m_nAlarmState &&
                       item.m_nSensorCode == m_item.m_nSensorCode &&
                       item.m_strName.compare(m_item.m_strName, Qt::CaseInsensitive) == 0 &&
                       item.m_bSwitchOn == m_item.m_bSwitchOn && item.m_bOnline == m_item.m_bOnline;
    if (bSame)
        return;
    const QString strChannelId = m_item.m_strChannelId;
    m_item = item;
    m_item.m_strChannelId = strChannelId;
    emit sgnUpdateContentValue();
}

void DynEnvThumbnailViewItem::setButtonsEnabled(bool bEnabled)
{
    m_pOnOff->setEnabled(bEnabled);
    m_pPlay->setEnabled(bEnabled);
}

void DynEnvThumbnailViewItem::sltUpdateContentValue()
{
    const QString strPath = GetDynEnvIconByCode(m_item.m_nSensorCode, m_item.m_bSwitchOn);
    // The picture is read from disk only when its path changes.
    if (strPath.compare(m_strIconPath, Qt::CaseInsensitive) != 0) {
        m_strIconPath = strPath;
        m_pIcon->setPixmap(QPixmap(QDir::currentPath() + "/" + strPath));
    }
    m_pOnOff->setVisible(IsSwitchSensorCode(m_item.m_nSensorCode));
    // At most one mark shows: an offline channel hides its alarm.
    m_pException->setVisible(m_item.m_bOnline && m_item.m_nAlarmState != 0);
    m_pOffline->setVisible(!m_item.m_bOnline);
    m_pOption->setEnabled(m_item.m_bOnline);
    QString strShown;
    // The text is cut to the label's present width; the tool tip keeps the full name.
    ElideText(m_pName->fontMetrics(), m_pName->width(), m_item.m_strName, strShown);
    m_pName->setText(strShown);
    m_pName->setToolTip(m_item.m_strName);
}

QString DynEnvThumbnailViewItem::valueToolTip() const
{
    const float value = m_item.m_fValue;
    if (value == kNoValue)
        return QStringLiteral("--");
    // Values between -1 and 1 keep their significant digits, others get four decimals: 0.00012
    // stays "0.00012", 23.5 becomes "23.5000".
    return std::trunc(value) == 0 ? QString::number(value, 'g', 6) : QString::number(value, 'f', 4);
}

bool DynEnvThumbnailViewItem::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QWidget::eventFilter(pObject, pEvent);
    // The text is made on request, so it shows the value of that moment. Returning true stops the
    // event here.
    QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), valueToolTip());
    return true;
}

}  // namespace GXM
