/*
 * Shows thumbnails in a QThumbContainer set up for wrapped rows without a pinned first item. The
 * strip inside becomes the parent of added thumbnails, and clearing deletes them, so pointers
 * taken from GetThumb must not be kept across ClearThumbs.
 */
#include "gui/common/QCommonCtrl/QTimeBarHoverWidget.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"

#include <QHBoxLayout>

namespace GXM {

QTimeBarHoverWidget::QTimeBarHoverWidget(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QTimeBarHoverWidget"));
    resize(243, 201);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("horizontalLayout_2"));
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(11, 11, 11, 11);
    auto* pTop = new QWidget(this);
    pTop->setObjectName(QStringLiteral("wgtHoverTop"));
    auto* pInner = new QHBoxLayout(pTop);
    pInner->setObjectName(QStringLiteral("horizontalLayout"));
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);
    m_pThumbContainer = new QThumbContainer(pTop, 1);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    pInner->addWidget(m_pThumbContainer);
    pOuter->addWidget(pTop);
    // Mode 2 wraps the thumbnails and turns the horizontal scroll bar off, replacing the mode 1
    // given to the constructor.
    m_pThumbContainer->SetScrollMode(2);
    // Without pinning, thumbnails keep the order in which they are added and ClearThumbs removes
    // them all, the first included.
    m_pThumbContainer->SetItemEditable(false);
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

void QTimeBarHoverWidget::AddThumb(QWidget* pThumb)
{
    if (pThumb != nullptr)
        m_pThumbContainer->AddItem(pThumb);
}

void QTimeBarHoverWidget::ClearThumbs()
{
    m_pThumbContainer->ClearItems(true);
}

QThumbWidget* QTimeBarHoverWidget::GetThumbWidget() const
{
    return m_pThumbContainer->GetThumbWidget();
}

QWidget* QTimeBarHoverWidget::GetThumb(int nIndex) const
{
    return m_pThumbContainer->GetThumbItem(nIndex);
}

}  // namespace GXM
