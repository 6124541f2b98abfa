#include "gui/modules/dynenv/QSortHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace GXM {

namespace {

// The skin's picture, or a small drawn one when the skin has none.
QPixmap SkinOr(const QString& strPath, int nKind)
{
    QPixmap pixmap(strPath);
    if (!pixmap.isNull())
        return pixmap;
    pixmap = QPixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3d, 0x8b, 0xfd));
    QPainterPath path;
    if (nKind == 0) {  // up
        path.moveTo(5, 1);
        path.lineTo(9, 8);
        path.lineTo(1, 8);
    } else if (nKind == 1) {  // down
        path.moveTo(1, 2);
        path.lineTo(9, 2);
        path.lineTo(5, 9);
    } else {  // a funnel
        path.moveTo(0, 1);
        path.lineTo(10, 1);
        path.lineTo(6, 5);
        path.lineTo(6, 9);
        path.lineTo(4, 9);
        path.lineTo(4, 5);
    }
    path.closeSubpath();
    painter.drawPath(path);
    return pixmap;
}

}  // namespace

QSortHeaderView::QSortHeaderView(Qt::Orientation orientation, QWidget* pParent)
    : QHeaderView(orientation, pParent),
      m_sortUp(SkinOr(QStringLiteral("skin/theme/QDynamicEnvironmentCtrl/icon_sort_up.png"), 0)),
      m_sortDown(SkinOr(QStringLiteral("skin/theme/QDynamicEnvironmentCtrl/icon_sort_down.png"), 1)),
      m_filter(SkinOr(QStringLiteral("skin/theme/QDynamicEnvironmentCtrl/pic.png"), 2))
{
    setSectionsClickable(true);
    setSectionResizeMode(QHeaderView::Interactive);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignCenter);
    // The header draws the order itself, for the two columns that sort in it.
    setSortIndicatorShown(false);
}

void QSortHeaderView::SetSectionWidth(int nSection, int nWidth)
{
    m_widths[nSection] = nWidth < 0 ? 0 : nWidth;
}

QRect QSortHeaderView::IconRect(const QRect& section, const QPixmap& pixmap, int nRightGap) const
{
    const int nTop = section.top() + (section.bottom() - section.top() - pixmap.height() + 1) / 2;
    return QRect(section.right() - nRightGap - pixmap.width(), nTop, pixmap.width(), pixmap.height());
}

QRect QSortHeaderView::FilterIconRect() const
{
    const QRect section(sectionViewportPosition(kFilterSection), 0, sectionSize(kFilterSection), height());
    return IconRect(section, m_filter, 4);
}

bool QSortHeaderView::OnFilterIcon(const QPoint& pos) const
{
    return logicalIndexAt(pos) == kFilterSection && FilterIconRect().contains(pos);
}

void QSortHeaderView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_bFilterPressed = OnFilterIcon(pEvent->pos());
        if (m_bFilterPressed)
            return;  // neither a sort nor a drag
    }
    QHeaderView::mousePressEvent(pEvent);
}

void QSortHeaderView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && m_bFilterPressed) {
        m_bFilterPressed = false;
        if (OnFilterIcon(pEvent->pos()))
            emit sgnFilterClicked(kFilterSection);
        return;
    }
    // The base turns the order of a clicked section, shown or not.
    QHeaderView::mouseReleaseEvent(pEvent);
}

void QSortHeaderView::showEvent(QShowEvent* pEvent)
{
    QHeaderView::showEvent(pEvent);
    if (!m_bFirstShow)
        return;
    m_bFirstShow = false;
    // Never narrower than the section's translated title.
    for (auto it = m_widths.constBegin(); it != m_widths.constEnd(); ++it)
        resizeSection(it.key(), qMax(it.value(), sectionSizeHint(it.key())));
}

void QSortHeaderView::paintSection(QPainter* pPainter, const QRect& rect, int nSection) const
{
    pPainter->save();
    QHeaderView::paintSection(pPainter, rect, nSection);
    pPainter->restore();
    if (nSection == sortIndicatorSection() && (nSection == 1 || nSection == kFilterSection)) {
        const QPixmap& sort = sortIndicatorOrder() == Qt::AscendingOrder ? m_sortUp : m_sortDown;
        const int nOffset = nSection == kFilterSection ? m_filter.width() : 0;
        pPainter->drawPixmap(IconRect(rect, sort, nOffset + 14).topLeft(), sort);
    }
    if (nSection == kFilterSection)
        pPainter->drawPixmap(IconRect(rect, m_filter, 4).topLeft(), m_filter);
}

}  // namespace GXM
