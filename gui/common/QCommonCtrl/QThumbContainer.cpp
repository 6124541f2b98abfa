/*
 * Wraps a QThumbWidget in a scroll area and passes item calls on to it. The strip computes its own
 * size from the scroll area, and the scroll bars follow from the difference between the two. Roll
 * signals from the strip and wheel events both end in the slider positions of those bars. The
 * strip's drag result is passed on as this widget's own signal.
 */
#include "gui/common/QCommonCtrl/QThumbContainer.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace GXM {

QThumbContainer::QThumbContainer(QWidget* pParent, int nMode) : QWidget(pParent), m_nMode(nMode)
{
    resize(574, 339);
    setWindowTitle(QCoreApplication::translate("QThumbContainer", "QThumbContainer"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("m_pScrollArea"));
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    // The strip sets its own fixed size in Relayout, so the scroll area must not stretch it.
    m_pScrollArea->setWidgetResizable(false);
    pLayout->addWidget(m_pScrollArea);
    m_pThumb = new QThumbWidget(m_pScrollArea, nMode);
    m_pThumb->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pScrollArea->setWidget(m_pThumb);
    m_pThumb->show();
    // Relayout measures this container and does nothing until it is set, so it has to come before
    // the first AddItem.
    m_pThumb->SetContainer(m_pScrollArea);
    connect(m_pThumb, &QThumbWidget::sgnRollVertical, this, &QThumbContainer::onRollVertical);
    connect(m_pThumb, &QThumbWidget::sgnRollHorizontal, this, &QThumbContainer::onRollHorizontal);
    connect(m_pThumb, &QThumbWidget::sgnDragFinish, this, &QThumbContainer::sgnDragFinish);
    SetScrollMode(nMode);
    // The object name must be set before the next call, which passes it on to the style sheet
    // loader.
    setObjectName(QStringLiteral("QThumbContainer"));
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
}

// Values other than 1 and 2 are ignored and the old mode stays. The strip just stores the new
// mode; items move at the next Relayout, such as after a resize or AddItem.
void QThumbContainer::SetScrollMode(int nMode)
{
    if (nMode != 1 && nMode != 2)
        return;
    m_nMode = nMode;
    if (nMode == 2) {
        m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    if (m_pScrollArea->widget() != m_pThumb)
        m_pScrollArea->setWidget(m_pThumb);
    m_pThumb->SetMode(nMode);
}

void QThumbContainer::SetItemEditable(bool bEditable)
{
    m_bItemEditable = bEditable;
    // This switches the strip's pinning of its first item. With false, new items are appended, the
    // first one can be dragged too, and clearing leaves nothing behind.
    m_pThumb->m_bPinnedFirst = bEditable;
}

void QThumbContainer::SetItemsEnabled(bool bEnabled)
{
    if (m_pThumb == nullptr || m_pScrollArea == nullptr)
        return;
    m_pThumb->SetItemsEnabled(bEnabled);
    m_pScrollArea->setEnabled(bEnabled);
}

void QThumbContainer::SetBackgroundColor(const QColor& color)
{
    for (QWidget* pWidget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_pScrollArea),
                             static_cast<QWidget*>(m_pThumb)}) {
        QPalette palette = pWidget->palette();
        palette.setColor(QPalette::All, QPalette::Window, color);
        pWidget->setPalette(palette);
        pWidget->setAutoFillBackground(true);
    }
}

int QThumbContainer::GetItemCount() const
{
    return m_pThumb != nullptr ? m_pThumb->Count() : -1;
}

int QThumbContainer::IndexOfItem(QWidget* pItem) const
{
    return m_pThumb != nullptr ? m_pThumb->IndexOf(pItem) : -1;
}

void QThumbContainer::AddItem(QWidget* pItem)
{
    if (m_pThumb != nullptr)
        m_pThumb->AddItem(pItem);
}

// The strip deletes the item as well as taking it out of the list, so the caller's pointer is dead
// afterwards.
void QThumbContainer::RemoveItem(QWidget* pItem)
{
    if (m_pThumb != nullptr)
        m_pThumb->RemoveItem(pItem);
}

QWidget* QThumbContainer::GetThumbItem(int nIndex) const
{
    return m_pThumb != nullptr ? m_pThumb->ItemAt(nIndex) : nullptr;
}

void QThumbContainer::ClearItems(bool bDelete)
{
    if (m_pThumb != nullptr)
        m_pThumb->Clear(bDelete);
}

void QThumbContainer::onHandleDrag(QWidget* pItem)
{
    m_pThumb->StartDrag(pItem);
}

void QThumbContainer::onRollVertical(int nStep)
{
    QScrollBar* pBar = m_pScrollArea->verticalScrollBar();
    // setSliderPosition keeps the value inside the bar's range, so a step past either end stops
    // there.
    pBar->setSliderPosition(pBar->sliderPosition() + nStep);
}

void QThumbContainer::onRollHorizontal(int nStep)
{
    QScrollBar* pBar = m_pScrollArea->horizontalScrollBar();
    pBar->setSliderPosition(pBar->sliderPosition() + nStep);
}

void QThumbContainer::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const int w = width() - 15;
    const int h = height() - 15;
    // The scroll area must get its size first because ResizeTo lays the items out from it. At 574
    // by 339 both work with 559 by 324.
    m_pScrollArea->setFixedSize(qMax(0, w), qMax(0, h));
    m_pThumb->ResizeTo(w, h);
}

void QThumbContainer::wheelEvent(QWheelEvent* pEvent)
{
    const QPoint delta = pEvent->angleDelta();
    if (delta.x() != 0) {
        // The angle comes in eighths of a degree, so a usual notch of 120 is 15 degrees and gives
        // a step of 30.
        const int nStep = (delta.x() / 8) * 2;
        onRollVertical(-nStep);
    } else {
        const int nStep = (delta.y() / 8) * 2;
        onRollHorizontal(-nStep);
    }
    pEvent->accept();
}

}  // namespace GXM
