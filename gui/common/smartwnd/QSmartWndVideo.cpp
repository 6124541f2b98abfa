#include "gui/common/smartwnd/QSmartWndVideo.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextOption>

namespace GXM {

QSmartWndVideo::QSmartWndVideo(QWidget* pParent) : QWidget(pParent)
{
    // Painted by us; the player presents its pictures into this widget.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_titleFont = StateTextFont();
    setFont(m_titleFont);
}

QFont QSmartWndVideo::StateTextFont()
{
    return QFont(QCoreApplication::translate("QObject", "CharacterFont"), 10, QFont::Normal, false);
}

void QSmartWndVideo::SetText(const QString& strText)
{
    if (strText == m_strTitle)
        return;
    m_strTitle = strText;
    m_bTitlePending = true;
    setUpdatesEnabled(true);
    update();
}

void QSmartWndVideo::ClearText()
{
    m_strTitle.clear();
    m_bTitlePending = true;
    setUpdatesEnabled(true);
    update();
}

void QSmartWndVideo::SetTextFont(const QFont& font)
{
    m_titleFont = font;
    setFont(font);
}

void QSmartWndVideo::SetBgColor(const QColor& color)
{
    m_bgColor = color;
    update();
}

void QSmartWndVideo::AddPixmapItem(const QPixmap& pixmap, const QRectF& rel, const int& nMode)
{
    m_items.append({pixmap.isNull() ? m_defaultPixmap : pixmap, rel});
    m_nPlacement = nMode;
    setUpdatesEnabled(true);
    update();
}

void QSmartWndVideo::ClearPixmapItems(bool bRepaint)
{
    m_items.clear();
    if (bRepaint) {
        setUpdatesEnabled(true);
        update();
    }
}

int QSmartWndVideo::TitlePointSize() const
{
    // The state line is read like any other text: the title font's size, not
    // one that grows with the cell into letters several lines tall.
    int nSize = m_titleFont.pointSize() > 0 ? m_titleFont.pointSize() : 10;
    if (m_nMinTextSize != 0 && m_nMinTextSize > nSize)
        nSize = m_nMinTextSize;
    return nSize;
}

QRect QSmartWndVideo::ItemRect(int nItem) const
{
    if (nItem < 0 || nItem >= m_items.size())
        return QRect();
    const QRect r = rect();
    const double W = r.width();
    const double H = r.height();
    const PixmapItem& item = m_items.at(nItem);
    if (m_nPlacement == 0) {
        const int nLeft = int(W * item.rel.x() + r.left());
        const int nTop = int(H * item.rel.y() + r.top());
        const int w = int(W * item.rel.width());
        const int h = int(H * item.rel.height());
        return QRect(QPoint(nLeft, nTop), QPoint(nLeft + w - 1, nTop + h - 1));
    }
    if (m_nPlacement == 1) {
        const int nLeft = int(W * 0.5 + r.left() - item.pixmap.width() * 0.5);
        const int nTop = int(H * 0.5 + r.top() - item.pixmap.height() * 0.5);
        return QRect(nLeft, nTop, item.pixmap.width(), item.pixmap.height());
    }
    return r;
}

void QSmartWndVideo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.setPen(m_bgColor.isValid() ? m_bgColor : QColor(Qt::black));
    painter.setBrush(m_bgColor.isValid() ? m_bgColor : QColor(Qt::black));
    painter.fillRect(r, painter.brush());
    for (int i = 0; i < m_items.size(); ++i) {
        if (!m_items.at(i).pixmap.isNull())
            painter.drawPixmap(ItemRect(i), m_items.at(i).pixmap);
    }
    if (!m_bTitlePending)
        return;
    if (m_strTitle.isEmpty()) {
        m_bTitlePending = false;
        return;
    }
    painter.setPen(m_textColor.isValid() ? m_textColor : QColor(Qt::black));
    QFont titleFont = font();
    const int nSize = TitlePointSize();
    if (nSize > 0)
        titleFont.setPointSize(nSize);
    painter.setFont(titleFont);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(r), m_strTitle, option);
}

}  // namespace GXM
