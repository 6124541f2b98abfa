#include "gui/common/smartwnd/QThumbSplitButton.h"

#include "gui/common/smartwnd/QEditSplitControl.h"

#include <QLabel>
#include <QStyle>

namespace GXM {

QThumbSplitButton::QThumbSplitButton(QWidget* pParent) : QWidget(pParent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    m_pPicture = new QEditSplitControl(this);
    m_pPicture->setObjectName(QStringLiteral("m_pSplitPicture"));
    m_pPicture->SetThumbnailMode(true);
    m_pCount = new QLabel(this);
    m_pCount->setObjectName(QStringLiteral("m_labelCount"));
    m_pCount->setAlignment(Qt::AlignCenter);
    connect(m_pPicture, &QEditSplitControl::sgnThumbnailClicked, this, &QThumbSplitButton::sgnClicked);
    resize(165, 34);
}

void QThumbSplitButton::SetChecked(bool bChecked)
{
    m_bChecked = bChecked;
    // The sheet styles [checked="true"]; it is read again on every change.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void QThumbSplitButton::SetScheme(const TaskWndScheme& scheme)
{
    m_pPicture->SetLayout(scheme);
}

void QThumbSplitButton::SetWndCount(int nCount)
{
    m_pCount->setText(QString::number(nCount));
}

QString QThumbSplitButton::CountText() const
{
    return m_pCount->text();
}

void QThumbSplitButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    emit sgnClicked();
    QWidget::mouseReleaseEvent(pEvent);
}

void QThumbSplitButton::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const int nPicture = qMax(1, height() - 6);
    m_pPicture->setGeometry(6, 3, nPicture * 4 / 3, nPicture);
    m_pCount->setGeometry(nPicture * 4 / 3 + 12, 0, qMax(1, width() - nPicture * 4 / 3 - 18), height());
}

}  // namespace GXM
