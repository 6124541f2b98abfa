/*
 * Draws two icons side by side in column 3 of a selected row and tells which of them a point hits.
 * Painting and hit testing share AddRect and RemoveRect, so a change to the placement applies to
 * both.
 */
#include "gui/common/QCommonCtrl/QTimeInputDelegate.h"

#include "gui/common/QAppPaths.h"

#include <QPainter>

namespace GXM {

namespace {
// A missing picture counts as -1, which makes its rectangle empty.
int PictureWidth(const QPixmap& p)
{
    return p.isNull() ? -1 : p.width();
}
int PictureHeight(const QPixmap& p)
{
    return p.isNull() ? -1 : p.height();
}
}  // namespace

QTimeInputDelegate::QTimeInputDelegate(QObject* pParent) : QItemDelegate(pParent)
{
    m_add.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QCommonCtrl/add.png")));
    m_remove.load(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QCommonCtrl/remove.png")));
}

// The icons and a gap of 7 are centred as one group. In a cell 110 wide with icons of 16 the
// offset is (110 - 16 - 16 - 7) / 2 = 35, so add starts at 35 and remove at 58.
QRect QTimeInputDelegate::AddRect(const QRect& cell) const
{
    const int aw = PictureWidth(m_add), ah = PictureHeight(m_add);
    const int rw = PictureWidth(m_remove);
    const int nOffset = (cell.width() - aw - rw - 7) / 2;
    return QRect(cell.x() + nOffset, cell.y() + cell.height() / 2 - ah / 2, aw, ah);
}

QRect QTimeInputDelegate::RemoveRect(const QRect& cell) const
{
    const int aw = PictureWidth(m_add);
    const int rw = PictureWidth(m_remove), rh = PictureHeight(m_remove);
    const int nOffset = (cell.width() - aw - rw - 7) / 2;
    return QRect(cell.x() + nOffset + aw + 7, cell.y() + cell.height() / 2 - rh / 2, rw, rh);
}

void QTimeInputDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // The base class paints the cell first because its background would otherwise cover the icons.
    QItemDelegate::paint(pPainter, option, index);
    if (index.column() != 3 || !(option.state & QStyle::State_Selected))
        return;
    if (!m_add.isNull())
        pPainter->drawPixmap(AddRect(option.rect), m_add);
    if (!m_remove.isNull())
        pPainter->drawPixmap(RemoveRect(option.rect), m_remove);
}

int QTimeInputDelegate::HitTest(int x, int y, const QRect& cell, const QModelIndex& index) const
{
    if (index.column() != 3)
        return -1;
    // The point is relative to the cell, so the icons are placed in a cell moved to (0, 0).
    const QRect local(0, 0, cell.width(), cell.height());
    const QPoint p(x, y);
    // A missing picture has an empty rectangle and is never hit.
    const QRect add = AddRect(local);
    if (!m_add.isNull() && add.contains(p))
        return 0;
    const QRect remove = RemoveRect(local);
    if (!m_remove.isNull() && remove.contains(p))
        return 1;
    return -1;
}

}  // namespace GXM
