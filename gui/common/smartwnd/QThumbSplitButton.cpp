#include "gui/common/smartwnd/QThumbSplitButton.h"

#include "gui/common/QSkinPalette.h"
#include "gui/common/smartwnd/QEditSplitControl.h"

#include <QLabel>
#include <QPainter>

namespace GXM {

namespace {
// The look of both states in the program's palette (the dialog is dark): the
// checked button in the accent with its text on it, the picture light with
// accent lines; the unchecked one on the panel, its picture grey with light lines.
QColor ButtonColor(bool bChecked)
{
    return QSkinPalette::Color(bChecked ? QSkinPalette::Accent : QSkinPalette::Panel);
}
QColor PictureFill(bool bChecked)
{
    return QSkinPalette::Color(bChecked ? QSkinPalette::Text : QSkinPalette::SecondaryText);
}
QColor PictureLine(bool bChecked)
{
    return QSkinPalette::Color(bChecked ? QSkinPalette::Accent : QSkinPalette::Text);
}
QColor CountColor(bool bChecked)
{
    return QSkinPalette::Color(bChecked ? QSkinPalette::OnAccent : QSkinPalette::Text);
}
}  // namespace

QThumbSplitButton::QThumbSplitButton(QWidget* pParent) : QWidget(pParent)
{
    m_pPicture = new QEditSplitControl(this);
    m_pPicture->setObjectName(QStringLiteral("m_pSplitPicture"));
    m_pPicture->SetThumbnailMode(true);
    m_pCount = new QLabel(this);
    m_pCount->setObjectName(QStringLiteral("m_labelCount"));
    m_pCount->setAlignment(Qt::AlignCenter);
    connect(m_pPicture, &QEditSplitControl::sgnThumbnailClicked, this, &QThumbSplitButton::sgnClicked);
    SetChecked(false);
    resize(165, 34);
}

void QThumbSplitButton::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    m_pPicture->SetFillColor(PictureFill(bChecked));
    m_pPicture->SetLineColor(PictureLine(bChecked));
    m_pCount->setStyleSheet(QStringLiteral("color: %1;").arg(CountColor(bChecked).name()));
    m_pPicture->update();
    update();
}

void QThumbSplitButton::SetScheme(const TaskWndScheme& scheme)
{
    m_pPicture->SetLayout(scheme);
}

void QThumbSplitButton::SetWndCount(int nCount)
{
    m_pCount->setText(QString::number(nCount));
    PlaceChildren();
}

QString QThumbSplitButton::CountText() const
{
    return m_pCount->text();
}

QColor QThumbSplitButton::CountColour() const
{
    m_pCount->ensurePolished();
    return m_pCount->palette().color(QPalette::Active, m_pCount->foregroundRole());
}

void QThumbSplitButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    emit sgnClicked();
    QWidget::mouseReleaseEvent(pEvent);
}

void QThumbSplitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(ButtonColor(m_bChecked));
    painter.setBrush(ButtonColor(m_bChecked));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QThumbSplitButton::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceChildren();
}

void QThumbSplitButton::PlaceChildren()
{
    // Fixed places whatever the button's size; the count's box widens only
    // when its number would not fit in the 15 pixels.
    m_pPicture->setGeometry(15, 5, 30, 24);
    const int nText =
        m_pCount->fontMetrics().boundingRect(QRect(0, 0, 4000, 400), Qt::AlignLeft, m_pCount->text()).width();
    m_pCount->setGeometry(110, 5, qMax(15, nText + 2), 24);
}

}  // namespace GXM
