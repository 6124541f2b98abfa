/*
 * Paints a button from one picture per state and changes the state as the pointer enters, leaves,
 * presses and releases. The handlers go through SetState, which asks for a repaint; paintEvent
 * then takes the picture from CurrentPixmap, scales it to the button and draws the text itself, or
 * leaves everything to QPushButton when that picture is null. resizeEvent shortens the text
 * QPushButton holds and refits the first set of pictures.
 */
#include "gui/common/PixmapButtonEx.h"

#include "gui/common/QNinePatch.h"
#include "gui/common/QSkinPalette.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace GXM {

PixmapButtonEx::PixmapButtonEx(QWidget* pParent) : QPushButton(pParent)
{
    Init();
}

PixmapButtonEx::PixmapButtonEx(const QString& strText, QWidget* pParent) : QPushButton(strText, pParent)
{
    Init();
    m_strFullText = strText;
}

PixmapButtonEx::PixmapButtonEx(const QString& strStripPath, const QString& strText, QWidget* pParent)
    : QPushButton(strText, pParent)
{
    Init();
    m_strFullText = strText;
    SetPixmapStrip(strStripPath);
}

void PixmapButtonEx::Init()
{
    QFont buttonFont(QCoreApplication::translate("QObject", "CharacterFont"), 10, QFont::Normal, false);
    setFont(buttonFont);
}

// Keeps the whole text beside the one QPushButton holds, because resizeEvent overwrites the latter
// with a shortened copy. Text set with setText alone is replaced at the next resize.
void PixmapButtonEx::SetText(const QString& strText)
{
    m_strFullText = strText;
    setText(strText);
}

void PixmapButtonEx::SetState(int nState)
{
    if (m_nState == nState)
        return;
    m_nState = nState;
    update();
}

void PixmapButtonEx::SetSelected(bool bSelected)
{
    // Release and leave look at this flag to restore the look after StatePressed or StateHover has
    // overwritten m_nState.
    m_bSelected = bSelected;
    SetState(bSelected ? StateSelected : StateNormal);
}

bool PixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                const QPixmap& disabled, const QPixmap& selected)
{
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
    m_disabled = disabled;
    m_selected = selected;
    update();
    return true;
}

void PixmapButtonEx::SetPixmapFiles(const QString& strNormal, const QString& strHover,
                                    const QString& strPressed, const QString& strDisabled,
                                    const QString& strSelected)
{
    const QString* paths[5] = {&strNormal, &strHover, &strPressed, &strDisabled, &strSelected};
    QPixmap* targets[5] = {&m_normal, &m_hover, &m_pressed, &m_disabled, &m_selected};
    for (int i = 0; i < 5; ++i) {
        // An empty path leaves that state's picture as it was.
        if (!paths[i]->isEmpty())
            targets[i]->load(*paths[i]);
    }
    update();
}

// Cuts a strip into five equal frames from left to right, in the order of pTargets: a strip 200
// wide gives frames 40 wide at x 0, 40, 80, 120 and 160. When the file does not load, the targets
// keep their pictures.
void PixmapButtonEx::LoadStrip(const QString& strPath, QPixmap* pTargets[5])
{
    QPixmap strip;
    if (!strip.load(strPath))
        return;
    const int nFrame = strip.width() / 5;
    for (int i = 0; i < 5; ++i)
        *pTargets[i] = strip.copy(i * nFrame, 0, nFrame, strip.height());
}

void PixmapButtonEx::SetPixmapStrip(const QString& strPath)
{
    QPixmap* targets[5] = {&m_normal, &m_hover, &m_pressed, &m_disabled, &m_selected};
    LoadStrip(strPath, targets);
    update();
}

void PixmapButtonEx::SetAltPixmapStrip(const QString& strPath)
{
    QPixmap* targets[5] = {&m_altNormal, &m_altHover, &m_altPressed, &m_altDisabled, &m_altSelected};
    LoadStrip(strPath, targets);
    update();
}

void PixmapButtonEx::SetSvgIcon(const QString& strPath, const QSize& size)
{
    const QColor tints[5] = {QSkinPalette::TintColor(QSkinPalette::TintNormal),
                             QSkinPalette::TintColor(QSkinPalette::TintHover),
                             QSkinPalette::TintColor(QSkinPalette::TintActive),
                             QSkinPalette::TintColor(QSkinPalette::TintDisabled),
                             QSkinPalette::TintColor(QSkinPalette::TintActive)};
    QPixmap pictures[5];
    for (int i = 0; i < 5; ++i) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Indices 1 and 2 are hover and pressed, which share the hover background; selected (4)
        // has the pressed tint but the panel background.
        image.fill(i == 1 || i == 2 ? QSkinPalette::Color(QSkinPalette::Hover)
                                    : QSkinPalette::Color(QSkinPalette::Panel));
        const QPixmap icon = QSkinPalette::TintedSvg(strPath, size, tints[i]);
        QPainter painter(&image);
        painter.drawPixmap(0, 0, icon);
        painter.end();
        pictures[i] = QPixmap::fromImage(image);
    }
    SetPixmaps(pictures[0], pictures[1], pictures[2], pictures[3], pictures[4]);
}

void PixmapButtonEx::UseFirstSet(bool bFirst)
{
    // Without a normal picture in the second set the switch is ignored; paintEvent would find a
    // null picture and draw a plain button.
    if (bFirst == m_bFirstSet || m_altNormal.isNull())
        return;
    m_bFirstSet = bFirst;
    update();
}

void PixmapButtonEx::ResizeToPixmap()
{
    if (!m_hover.isNull())
        resize(m_hover.size());
}

QPixmap PixmapButtonEx::CurrentPixmap() const
{
    const bool bFirst = m_bFirstSet;
    // Being disabled goes before the state, which is kept and shows again once the button is
    // enabled.
    if (!isEnabled())
        return bFirst ? m_disabled : m_altDisabled;
    switch (m_nState) {
        case StateHover:
            return bFirst ? m_hover : m_altHover;
        case StatePressed:
            return bFirst ? m_pressed : m_altPressed;
        case StateSelected:
            return bFirst ? m_selected : m_altSelected;
        default:
            return bFirst ? m_normal : m_altNormal;
    }
}

void PixmapButtonEx::mousePressEvent(QMouseEvent* pEvent)
{
    // Every button but the right one, the middle included, counts as a left click. The event
    // belongs to Qt and lives only during this call, so slots must not keep the pointer.
    if (pEvent->button() == Qt::RightButton)
        emit sgnRightClicked(pEvent);
    else
        emit sgnLeftClicked(pEvent);
    SetState(StatePressed);
    QPushButton::mousePressEvent(pEvent);
}

void PixmapButtonEx::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Set before QPushButton runs, because that may emit clicked(): a slot calling SetSelected
    // there then has the last word on the look.
    SetState(m_bSelected ? StateSelected : StateHover);
    emit sgnReleased();
    QPushButton::mouseReleaseEvent(pEvent);
}

void PixmapButtonEx::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() & Qt::LeftButton)
        emit sgnMove(pEvent);
    QPushButton::mouseMoveEvent(pEvent);
}

void PixmapButtonEx::enterEvent(QEvent* pEvent)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style option reports the pointer only once the widget knows it is under it.
    if ((option.state & QStyle::State_MouseOver) || underMouse()) {
        emit sgnEnter();
        // A selected button keeps its look under the pointer unless SetKeepSelectedOnHover(false)
        // was called; then it shows hover until leaveEvent.
        if (!(m_bKeepSelectedLook && m_nState == StateSelected))
            SetState(StateHover);
    }
    QWidget::enterEvent(pEvent);
}

void PixmapButtonEx::leaveEvent(QEvent* pEvent)
{
    emit sgnLeave();
    SetState(m_bSelected ? StateSelected : StateNormal);
    QWidget::leaveEvent(pEvent);
}

void PixmapButtonEx::paintEvent(QPaintEvent* pEvent)
{
    const QPixmap picture = CurrentPixmap();
    if (picture.isNull()) {
        QPushButton::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
    if (m_strFullText.isEmpty())
        return;
    const int w = width();
    const int h = height();
    QColor pen = m_nState == StateNormal ? m_normalTextColor : m_otherTextColor;
    if (!isEnabled())
        pen = QColor(0x6B, 0x6B, 0x6B);
    painter.setPen(pen);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int tw = qMin(metrics.horizontalAdvance(m_strFullText), w - 1);
    const int th = metrics.height() + 1;
    // f is the height left over, which the positions share out. On a button 100 by 30 with text 40
    // wide and 16 high, f is 13: centred text starts at (29, 6), right-aligned at (57, 6),
    // bottom-centred at (29, 11).
    const int f = (h - 1) - metrics.height();
    int x = 0;
    int y = 0;
    switch (m_nTextPos) {
        case 1:
            x = 2;
            y = f / 2;
            break;
        case 2:
            x = (w - 1) - tw - 2;
            y = f / 2;
            break;
        case 3:
            x = ((w - 1) - tw) / 2;
            y = f - 2;
            break;
        default:
            x = ((w - 1) - tw) / 2;
            y = f / 2;
            break;
    }
    painter.drawText(QRect(x, y, tw + 1, th), Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(m_strFullText, Qt::ElideRight, w));
}

void PixmapButtonEx::resizeEvent(QResizeEvent* pEvent)
{
    QPushButton::resizeEvent(pEvent);
    const int W = width();
    const int H = height();
    const QFontMetrics metrics(font());
    // Shortened (which the rounding of a text's width may do at exactly the button's width too): the
    // whole text in the tip, unless a tip of its own is set.
    const QString strShown = metrics.elidedText(m_strFullText, Qt::ElideRight, W);
    setText(strShown);
    if (strShown != m_strFullText && (toolTip().isEmpty() || toolTip() == m_strElideTip)) {
        m_strElideTip = m_strFullText;
        setToolTip(m_strFullText);
    }
    if (m_hover.isNull())
        return;
    // The hover picture's size decides for the whole first set; the second set is not refitted,
    // only scaled by paintEvent.
    const int pw = m_hover.width();
    const int ph = m_hover.height();
    if (pw == W && ph == H)
        return;
    QPixmap* pictures[5] = {&m_hover, &m_pressed, &m_normal, &m_disabled, &m_selected};
    // One side too small is enough to stretch: a 40 by 30 picture on a 100 by 20 button goes to
    // QNinePatch, while a 200 by 40 one on it is cropped from its top left corner.
    const bool bStretch = pw < W || ph < H;
    for (QPixmap* pPicture : pictures) {
        if (pPicture->isNull())
            continue;
        if (bStretch)
            *pPicture = QNinePatch::Stretch(*pPicture, QSize(W, H),
                                            QPoint(pPicture->width() / 2, pPicture->height() / 2));
        else
            *pPicture = pPicture->copy(0, 0, W, H);
    }
}

}  // namespace GXM
