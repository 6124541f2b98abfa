/*
 * Keeps item widgets in an ordered list and places them from the width of a container widget. Mode
 * 1 makes one row and mode 2 wraps rows. A drag carries the item's list position as text, and the
 * drop finds the target under the pointer and swaps the two. If m_bPinnedFirst is set, item 0
 * stays in place: it can be neither dragged nor swapped, and Clear keeps it.
 */
#include "gui/common/QCommonCtrl/QThumbWidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace GXM {

namespace {
const char* const kMime = "QThumbWidget-Mime";
}

QThumbWidget::QThumbWidget(QWidget* pParent, int nMode) : QWidget(pParent), m_nMode(nMode)
{
    setAcceptDrops(true);
    setMouseTracking(true);
}

QThumbWidget::~QThumbWidget() = default;

void QThumbWidget::SetContainer(QWidget* pContainer)
{
    if (pContainer != nullptr)
        m_pContainer = pContainer;
}

void QThumbWidget::AddItem(QWidget* pItem)
{
    if (pItem == nullptr)
        return;
    // Reparenting hides a widget; Relayout shows it again when it places it.
    pItem->setParent(this);
    if (!m_bPinnedFirst) {
        m_items.append(pItem);
    } else if (m_bFirstAdd) {
        m_items.clear();
        m_items.append(pItem);
        m_bFirstAdd = false;
    } else if (!m_items.isEmpty()) {
        // New items go right behind the pinned one, so the newest comes first: adding P, A and B
        // in this order gives P, B, A.
        m_items.insert(1, pItem);
    } else {
        // Nothing to pin behind: the item is not taken into the list.
        pItem->hide();
        return;
    }
    Relayout();
}

void QThumbWidget::RemoveItem(QWidget* pItem)
{
    if (pItem == nullptr || !m_items.contains(pItem))
        return;
    // The pointer leaves the list before the delete, so Relayout does not touch a dead widget.
    m_items.removeOne(pItem);
    pItem->hide();
    delete pItem;
    Relayout();
}

// Items are taken from the end until just the pinned one, if there is one, is left. Without
// bDeleteItems the removed widgets are hidden but remain children of the strip.
void QThumbWidget::Clear(bool bDeleteItems)
{
    const int nFrom = m_bPinnedFirst ? 1 : 0;
    while (m_items.size() > nFrom) {
        QWidget* pItem = m_items.takeLast();
        pItem->hide();
        if (bDeleteItems)
            delete pItem;
    }
    Relayout();
}

QWidget* QThumbWidget::ItemAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_items.size() ? m_items.at(nIndex) : nullptr;
}

void QThumbWidget::SetItemsEnabled(bool bEnabled)
{
    for (QWidget* pItem : m_items)
        pItem->setEnabled(bEnabled);
}

void QThumbWidget::ResizeTo(int nWidth, int nHeight)
{
    setFixedSize(qMax(0, nWidth), qMax(0, nHeight));
    Relayout();
}

void QThumbWidget::Relayout()
{
    if (m_pContainer == nullptr)
        return;
    const int W = m_pContainer->rect().width();
    const int H = m_pContainer->rect().height();
    if (m_items.isEmpty()) {
        setFixedSize(qMax(0, W), qMax(0, H));
        return;
    }
    const int w0 = m_items.first()->width();
    int n = 0;
    // Counts how many items as wide as the first fit with 10 pixels between them. For W 559 and
    // width 100, five need 540 and six need 650, so n is 5.
    while ((n + 1) * (w0 + 10) - 10 <= W)
        ++n;
    m_nItemsPerRow = n;
    // The gap below divides by n - 1, so fewer than two items per row cannot go on.
    if (n <= 1)
        return;
    // The remaining width, less 15, is shared out between the items: (559 - 500 - 15) / 4 gives
    // 11, so they start at 0, 111, 222, 333 and 444.
    const int nGap = (W - n * w0 - 15) / (n - 1);
    if (m_nMode == 2) {
        int x = 0;
        int y = 0;
        for (QWidget* pItem : m_items) {
            // The next item would start at 555 and end beyond 559, so it opens a new row 10 pixels
            // below.
            if (x + pItem->width() > W) {
                x = 0;
                y += pItem->height() + 10;
            }
            pItem->move(x, y);
            pItem->show();
            x += pItem->width() + nGap;
        }
        setFixedSize(qMax(0, W - 15), qMax(0, y + m_items.first()->height()));
    } else if (m_nMode == 1) {
        // The single row is centred in height and may grow wider than the container, which is what
        // makes it scroll.
        const int nTop = (H - m_items.first()->height()) / 2;
        int x = 0;
        for (QWidget* pItem : m_items) {
            if (pItem == nullptr)
                continue;
            pItem->move(x, nTop);
            pItem->show();
            x += pItem->width() + nGap;
        }
        setFixedSize(qMax(0, x), qMax(0, H - 15));
    }
}

void QThumbWidget::StartDrag(QWidget* pItem)
{
    const int p = m_items.indexOf(pItem);
    // Unknown items and the pinned first item do not start a drag.
    if (p < 0 || (p == 0 && m_bPinnedFirst))
        return;
    QPixmap picture(pItem->size());
    picture.fill(Qt::transparent);
    pItem->render(&picture);
    auto* pMime = new QMimeData;
    // The payload is the position in decimal text, which dropEvent turns back into a number.
    pMime->setData(QLatin1String(kMime), QByteArray::number(p));
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pMime);
    pDrag->setPixmap(picture);
    pDrag->exec(Qt::MoveAction);
    m_bRolling = true;
}

// Swaps the list entries and the geometries together, so no new layout is needed. Equal positions,
// positions outside the list and the pinned item are refused. The signal goes out after the swap,
// so a receiver already sees the new order.
bool QThumbWidget::DropSwap(int a, int b)
{
    const int nCount = m_items.size();
    const int nMin = m_bPinnedFirst ? 1 : 0;
    if (a >= nCount || b >= nCount || a == b || a < nMin || b < nMin)
        return false;
    QWidget* pA = m_items.at(a);
    QWidget* pB = m_items.at(b);
    m_items.swapItemsAt(a, b);
    const QRect geometryA = pA->geometry();
    pA->setGeometry(pB->geometry());
    pB->setGeometry(geometryA);
    emit sgnDragFinish(a, b);
    return true;
}

void QThumbWidget::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // Every drag may enter; the source and the format are checked at the drop.
    pEvent->acceptProposedAction();
}

void QThumbWidget::dropEvent(QDropEvent* pEvent)
{
    m_bRolling = false;
    // Only drags of this process carry item positions we may read.
    if (pEvent->source() == nullptr || !pEvent->mimeData()->hasFormat(QLatin1String(kMime))) {
        pEvent->ignore();
        return;
    }
    bool bOk = false;
    const int a = pEvent->mimeData()->data(QLatin1String(kMime)).toInt(&bOk);
    // A drop between items leaves b at -1, which DropSwap refuses.
    int b = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->geometry().contains(pEvent->pos())) {
            b = i;
            break;
        }
    }
    if (bOk && DropSwap(a, b))
        pEvent->acceptProposedAction();
}

void QThumbWidget::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() == Qt::LeftButton && m_bRolling) {
        const QRect g = geometry();
        const QPoint p = pEvent->pos();
        // Wrapped rows ask for vertical rolls and the single row for horizontal ones.
        if (m_nMode == 2) {
            if (QRect(QPoint(g.left(), g.top()), QPoint(g.right(), 20)).contains(p))
                emit sgnRollVertical(-10);
            else if (QRect(QPoint(g.left(), g.bottom() - 20), QPoint(g.right(), g.bottom())).contains(p))
                emit sgnRollVertical(10);
        } else if (m_nMode == 1) {
            if (QRect(QPoint(g.left(), g.top()), QPoint(20, g.bottom())).contains(p))
                emit sgnRollHorizontal(-10);
            else if (QRect(QPoint(g.right() - 20, g.top()), QPoint(g.right(), g.bottom())).contains(p))
                emit sgnRollHorizontal(10);
        }
    }
    QWidget::mouseMoveEvent(pEvent);
}

}  // namespace GXM
