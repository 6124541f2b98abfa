/*
 * Draws rows of day bars with time sections into an off-screen pixmap, which paintEvent only
 * copies to the screen. The section lists are the lasting data; the pixmap is rebuilt from them on
 * a resize and patched in place by the setters and by hovering. RowRect and SectionRect give the
 * geometry for both drawing and hit testing, so what is seen and what reacts to the pointer stay
 * the same. A mouse move recolours the blocks of the row and then emits sgnMouseHover, and a
 * separate widget, created on first need, shows the tip.
 */
#include "gui/common/QCommonCtrl/QAbsoluteTimeCtrl.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QTimeBarHoverWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace GXM {

QAbsoluteTimeCtrl::QAbsoluteTimeCtrl(QWidget* pParent) : QWidget(pParent)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    NewBuffer();
    setObjectName(QStringLiteral("QAbsoluteTimeCtrl"));
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

QAbsoluteTimeCtrl::~QAbsoluteTimeCtrl()
{
    m_pPainter.reset();
}

void QAbsoluteTimeCtrl::NewBuffer()
{
    // The painter must end before its pixmap is replaced, as a paint device may not be destroyed
    // while it is being painted on.
    m_pPainter.reset();
    // At least one pixel each way: a painter cannot be started on a null pixmap, which a zero
    // width or height would give.
    m_pBuffer.reset(new QPixmap(qMax(1, width()), qMax(1, height())));
    m_pBuffer->fill(m_clrBackground);
    m_pPainter.reset(new QPainter(m_pBuffer.get()));
    m_pPainter->setFont(font());
}

int QAbsoluteTimeCtrl::BarWidth() const
{
    if (m_nRows <= 0)
        return 0;
    // The width is rounded down to a multiple of the row count, after 30 pixels are kept free on
    // the right. At width 800 with seven rows and no names, (800 - 30 - 30) / 7 = 105, so the bars
    // are 735 wide.
    const int e = (width() - Left() - 30) / m_nRows;
    return e > 0 ? m_nRows * e : 0;
}

QRect QAbsoluteTimeCtrl::RowRect(int nRow) const
{
    const int W = BarWidth();
    if (nRow < 0 || nRow >= m_nRows || m_nRowHeight <= 0 || W <= 0)
        return QRect();
    // The 30 pixels at the top hold the hour scale, and 20 lie between bars. With a row height of
    // 20, row 2 starts at 30 + 2 * 40 = 110.
    const int nTop = 30 + nRow * (m_nRowHeight + 20);
    return QRect(Left(), nTop, W, m_nRowHeight);
}

QRect QAbsoluteTimeCtrl::SectionRect(int nRow, const TimeSection& section) const
{
    const QRect bar = RowRect(nRow);
    if (bar.isEmpty())
        return QRect();
    const int W = bar.width();
    // Seconds of the day are scaled to the bar width, multiplying in 64 bits before the division.
    // The right edge is inclusive, hence the -1, so adjoining sections do not overlap: on a
    // 735-pixel bar starting at 30, 3600 to 7200 covers x 60 to 90, and a section starting at 7200
    // begins at 91. A section too short to reach the next pixel gives an empty rectangle, which is
    // neither drawn nor hit.
    const int x1 = Left() + int(int64_t(W) * section.nBegin / 86400);
    const int x2 = Left() + int(int64_t(W) * section.nEnd / 86400) - 1;
    return QRect(QPoint(x1, bar.top()), QPoint(x2, bar.bottom()));
}

void QAbsoluteTimeCtrl::DrawScale()
{
    QPainter& painter = *m_pPainter;
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    const int W = BarWidth();
    for (int h = 0; h <= 24; ++h) {
        const QString strHour = QString::number(h);
        const int nText = metrics.horizontalAdvance(strHour);
        // Each hour label is centred on its tick: at a bar width of 735, hour 12 is centred on 367
        // pixels from the bar's left edge.
        const int x = Left() + (h * W * 3600) / 86400 - nText / 2;
        painter.drawText(QRect(QPoint(x, 29 - metrics.height()), QPoint(x + nText - 1, 28)), Qt::AlignCenter,
                         strHour);
    }
    if (!m_bShowNames)
        return;
    for (int r = 0; r < m_nRows; ++r) {
        const QRect bar = RowRect(r);
        if (bar.isEmpty())
            continue;
        const QString strName = tr("row%1").arg(r + 1);
        const int nText = metrics.horizontalAdvance(strName);
        const int nTop = bar.top() + (bar.bottom() - bar.top() - metrics.height() + 1) / 2;
        painter.drawText(QRect(5, nTop, nText, metrics.height()), Qt::AlignLeft, strName);
    }
}

void QAbsoluteTimeCtrl::DrawRowBackground(int nRow)
{
    const QRect bar = RowRect(nRow);
    if (bar.isEmpty())
        return;
    m_pPainter->setPen(m_clrOutline);
    m_pPainter->setBrush(m_clrBackground);
    m_pPainter->drawRect(bar);
}

void QAbsoluteTimeCtrl::DrawSection(int nRow, const TimeSection& section, const QColor& fill)
{
    const QRect r = SectionRect(nRow, section);
    if (r.isEmpty())
        return;
    m_pPainter->setPen(m_clrOutline);
    m_pPainter->setBrush(fill);
    m_pPainter->drawRect(r);
}

void QAbsoluteTimeCtrl::DrawRowSections(int nRow, const QColor& fill)
{
    if (nRow < 0 || nRow >= m_nRows)
        return;
    for (const TimeSection& section : m_sections[nRow])
        DrawSection(nRow, section, fill);
}

void QAbsoluteTimeCtrl::SetRowCount(int nRows, bool bShowNames)
{
    m_bShowNames = bShowNames;
    // A count above kMaxRows is ignored and the former one kept, because m_sections has just
    // kMaxRows lists.
    if (nRows <= kMaxRows)
        m_nRows = nRows;
    DrawScale();
    if (nRows >= 1 && nRows <= kMaxRows) {
        for (int r = 0; r < m_nRows; ++r)
            DrawRowBackground(r);
    }
}

void QAbsoluteTimeCtrl::SetRowHeight(int nPixels)
{
    if (nPixels > 0)
        m_nRowHeight = nPixels;
}

void QAbsoluteTimeCtrl::ClearSections()
{
    m_sections[0].clear();
    for (int r = 0; r < m_nRows; ++r)
        DrawRowBackground(r);
}

void QAbsoluteTimeCtrl::SetSections(int nRow, const QList<TimeSection>& sections)
{
    if (nRow < 0 || nRow >= m_nRows)
        return;
    // The sections are added to those the row already holds. One that ends before it begins is
    // dropped; one of zero length is kept in the list but has no visible block.
    for (const TimeSection& section : sections) {
        if (section.nEnd >= section.nBegin)
            m_sections[nRow].append(section);
    }
    DrawRowSections(nRow, m_clrSection);
    update();
}

void QAbsoluteTimeCtrl::AddSection(int nRow, int nBegin, int nEnd, int nTaskId)
{
    if (nRow < 0 || nRow >= m_nRows || nEnd < nBegin)
        return;
    // Only stores the section; it appears when the row is next drawn, by SetSections, a resize or
    // a hover over the row.
    m_sections[nRow].append({nBegin, nEnd, nTaskId});
}

QList<TimeSection> QAbsoluteTimeCtrl::GetSections(int nRow) const
{
    if (nRow < 0 || nRow >= m_nRows)
        return {};
    return m_sections[nRow];
}

void QAbsoluteTimeCtrl::EnsureHover()
{
    // Given this control's parent rather than the control itself, so the tip is not clipped to the
    // bars.
    if (m_pHover == nullptr)
        m_pHover = new QTimeBarHoverWidget(parentWidget());
}

void QAbsoluteTimeCtrl::ShowHoverTip(bool bShow, int x, int y, QWidget* pItem, bool bAdd)
{
    EnsureHover();
    if (!bShow) {
        m_pHover->hide();
        m_pHover->ClearThumbs();
        return;
    }
    if (bAdd)
        m_pHover->AddThumb(pItem);
    m_pHover->show();
    // The tip gets a margin of 40 by 20 pixels around the item; without an item it keeps its size.
    const QSize size = pItem != nullptr ? QSize(pItem->width() + 40, pItem->height() + 20) : m_pHover->size();
    // Centred on x, then held inside the control's width. For a tip 100 wide over a control 800
    // wide, x = 30 gives -20 and so 0, and x = 780 gives 730 and so 700.
    int nLeft = x - m_pHover->width() / 2;
    if (nLeft < 0)
        nLeft = 0;
    if (nLeft + m_pHover->width() > width())
        nLeft = width() - m_pHover->width();
    m_pHover->setGeometry(nLeft, y, size.width(), size.height());
}

QWidget* QAbsoluteTimeCtrl::GetHoverItem() const
{
    return m_pHover != nullptr ? m_pHover->GetThumb(0) : nullptr;
}

QThumbWidget* QAbsoluteTimeCtrl::GetHoverThumbWidget()
{
    EnsureHover();
    return m_pHover->GetThumbWidget();
}

void QAbsoluteTimeCtrl::SetHoverEnabled(bool bEnabled)
{
    // Has no effect before the hover widget exists, and the setting is not remembered for it.
    if (m_pHover != nullptr)
        m_pHover->setEnabled(bEnabled);
}

void QAbsoluteTimeCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_pBuffer);
}

void QAbsoluteTimeCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // The fresh pixmap is blank, so the scale, the bars and the sections are all drawn again,
    // backgrounds before sections because they would cover them.
    NewBuffer();
    DrawScale();
    for (int r = 0; r < m_nRows; ++r) {
        DrawRowBackground(r);
        DrawRowSections(r, m_clrSection);
    }
    update();
}

void QAbsoluteTimeCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    // A slot of sgnMouseHover may run an event loop and bring in another move before this one has
    // ended; such a nested move is dropped.
    if (m_bBusy)
        return;
    m_bBusy = true;
    const QPoint pos = pEvent->pos();
    // Over a gap no row matches and the last row hit is kept, so the loop below can still take the
    // highlight off its blocks.
    for (int r = 0; r < m_nRows; ++r) {
        if (RowRect(r).contains(pos)) {
            m_nHoverRow = r;
            break;
        }
    }
    int nTaskId = -1;
    if (m_nHoverRow >= 0 && m_nHoverRow < m_nRows) {
        // Each block not under the pointer is put back to the normal colour, which removes an
        // earlier highlight. Where blocks overlap, the last one in the list supplies the task.
        for (const TimeSection& section : m_sections[m_nHoverRow]) {
            if (SectionRect(m_nHoverRow, section).contains(pos))
                nTaskId = section.nTaskId;
            else
                DrawSection(m_nHoverRow, section, m_clrSection);
        }
        // A task can have several blocks in the row, so a second pass is needed once its id is
        // known. The value -1 stands for no task, so sections stored with that id are never
        // highlighted.
        if (nTaskId != -1) {
            for (const TimeSection& section : m_sections[m_nHoverRow]) {
                if (section.nTaskId == nTaskId)
                    DrawSection(m_nHoverRow, section, m_clrHighlight);
            }
        }
    }
    update();
    QWidget::mouseMoveEvent(pEvent);
    emit sgnMouseHover(nTaskId, pos);
    m_bBusy = false;
}

void QAbsoluteTimeCtrl::leaveEvent(QEvent* pEvent)
{
    QWidget::leaveEvent(pEvent);
    // The tip is only hidden; its thumbs stay until ShowHoverTip is called with bShow false.
    if (m_pHover != nullptr)
        m_pHover->hide();
    if (m_nHoverRow >= 0 && m_nHoverRow < m_nRows) {
        DrawRowSections(m_nHoverRow, m_clrSection);
        update();
    }
}

}  // namespace GXM
