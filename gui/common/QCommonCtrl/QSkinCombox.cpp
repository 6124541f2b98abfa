/*
 * Draws a combo box from pictures and keeps a small state number that picks the button picture: 0
 * normal, 1 hovered, 2 pressed. Mouse and popup events go through SetState, which repaints on a
 * change, and paintEvent reads the result. The event filter narrows the keys for both the box and
 * its list, and showPopup widens the list before the base class opens it.
 */
#include "gui/common/QCommonCtrl/QSkinCombox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace GXM {

QSkinCombox::QSkinCombox(QWidget* pParent) : QComboBox(pParent)
{
    // The list takes the key presses while it is open, so it needs the filter as well as the box.
    // A view set later would not have it.
    view()->installEventFilter(this);
    installEventFilter(this);
}

void QSkinCombox::SetButtonPixmaps(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed,
                                   const QPixmap& disabled)
{
    m_normal = normal;
    m_hovered = hovered;
    m_pressed = pressed;
    m_disabled = disabled;
}

void QSkinCombox::SetButtonStrip(const QPixmap& strip)
{
    if (strip.isNull())
        return;
    // The strip is cut into fifths and the first four become the pictures. A strip 100 wide gives
    // cells of 20, taken at 0, 20, 40 and 60.
    const int w = strip.width() / 5;
    m_normal = strip.copy(0, 0, w, strip.height());
    m_hovered = strip.copy(w, 0, w, strip.height());
    m_pressed = strip.copy(2 * w, 0, w, strip.height());
    m_disabled = strip.copy(3 * w, 0, w, strip.height());
}

void QSkinCombox::SetState(int nState)
{
    if (m_nState == nState)
        return;
    m_nState = nState;
    update();
}

// While the list is open the pointer may enter or leave the box without changing the state, so the
// pressed picture stays until hidePopup sets 0.
bool QSkinCombox::PopupActive() const
{
    return view() != nullptr && view()->window() != nullptr && view()->window()->isActiveWindow() &&
           view()->isVisible();
}

void QSkinCombox::mousePressEvent(QMouseEvent* pEvent)
{
    SetState(2);
    QComboBox::mousePressEvent(pEvent);
}

void QSkinCombox::enterEvent(QEvent* pEvent)
{
    if (!PopupActive())
        SetState(1);
    QComboBox::enterEvent(pEvent);
}

void QSkinCombox::leaveEvent(QEvent* pEvent)
{
    if (!PopupActive())
        SetState(0);
    QComboBox::leaveEvent(pEvent);
}

bool QSkinCombox::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if ((pWatched == this || pWatched == view()) && pEvent->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(pEvent)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Enter:
            case Qt::Key_Return:
                return false;
            default:
                // Returning true consumes the key press, so letters, Tab and Escape reach neither
                // the box nor the list.
                return true;
        }
    }
    return QComboBox::eventFilter(pWatched, pEvent);
}

// Takes the longest item text plus 10 pixels if that exceeds the box. With a box of 80 and a text
// of 95 the result is 105 and pWidened is set; with a text of 60 it stays 80.
int QSkinCombox::PopupWidth(bool* pWidened) const
{
    int nWidth = width();
    bool bWidened = false;
    const QFontMetrics metrics(font());
    for (int i = 0; i < count(); ++i) {
        const QString strText = itemText(i);
        if (strText.isEmpty())
            continue;
        const int nText = metrics.horizontalAdvance(strText) + 10;
        if (nText > nWidth) {
            nWidth = nText;
            bWidened = true;
        }
    }
    // Room for the scroll bar is added only to a widened list that has more items than it shows at
    // once.
    if (bWidened && view()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        count() > maxVisibleItems())
        nWidth += qMax(view()->verticalScrollBar()->sizeHint().width(),
                       view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()));
    if (pWidened != nullptr)
        *pWidened = bWidened;
    return nWidth;
}

void QSkinCombox::showPopup()
{
    SetState(2);
    bool bWidened = false;
    const int nWidth = PopupWidth(&bWidened);
    if (bWidened)
        view()->setFixedWidth(nWidth);
    QComboBox::showPopup();
}

void QSkinCombox::hidePopup()
{
    SetState(0);
    QComboBox::hidePopup();
}

void QSkinCombox::paintEvent(QPaintEvent* pEvent)
{
    const QPixmap& button = !isEnabled()    ? m_disabled
                            : m_nState == 1 ? m_hovered
                            : m_nState == 2 ? m_pressed
                                            : m_normal;
    // Both a button picture for the state and a background are needed; if either is missing the
    // style draws the box.
    if (button.isNull() || m_background.isNull()) {
        QComboBox::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    const int W = width();
    const int H = height();
    const int b = button.width();
    // The button keeps its own width at the right edge and is stretched in height; the background
    // is stretched over the rest.
    painter.drawPixmap(QRect(W - b, 0, b, H), button);
    painter.drawPixmap(QRect(0, 0, W - b, H), m_background);
    const QString strText = currentText();
    if (strText.isEmpty())
        return;
    painter.setPen(m_textColor);
    const QFontMetrics metrics(font());
    painter.drawText(
        QRect(m_nTextMargin, (H - metrics.height()) / 2, W - b - m_nTextMargin, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, strText);
}

}  // namespace GXM
