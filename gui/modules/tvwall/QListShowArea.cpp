/*
 * Puts a QThumbContainer into a styled strip and hands the tile calls on to it, keeping no tile
 * list of its own. Clearing the container leaves the tiles alive, and RemoveThumb relies on this:
 * it empties the strip, appends the others again and only then disposes of the one taken out.
 */
#include "gui/modules/tvwall/QListShowArea.h"

#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"

#include <QVBoxLayout>

#include <vector>

namespace GXM {

QListShowArea::QListShowArea(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QListShowArea"));
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    resize(540, 99);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    auto* pTop = new QWidget(this);
    pTop->setObjectName(QStringLiteral("wgtTopEx"));
    auto* pTopLayout = new QVBoxLayout(pTop);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    pTopLayout->setSpacing(0);
    // Tiles are appended in the order handed over, none kept first.
    m_pThumbContainer = new QThumbContainer(pTop, 1);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    m_pThumbContainer->SetScrollMode(1);
    m_pThumbContainer->SetItemEditable(false);
    pTopLayout->addWidget(m_pThumbContainer);
    pLayout->addWidget(pTop);
    // Needs the object name set above, which picks the sheet's file.
    LoadTVWallSheet(this);
}

QWidget* QListShowArea::GetThumbWidget() const
{
    return m_pThumbContainer->GetThumbWidget();
}

void QListShowArea::AddThumb(QWidget* pThumb)
{
    if (pThumb != nullptr)
        m_pThumbContainer->AddItem(pThumb);
}

void QListShowArea::RemoveAllThumbs()
{
    m_pThumbContainer->ClearItems(false);
}

void QListShowArea::RemoveThumb(QWidget* pThumb)
{
    if (pThumb == nullptr)
        return;
    // The tile may be the sender of the signal that removes it.
    std::vector<QWidget*> kept;
    // The order survives: from A, B, C without B, A and then C are appended again.
    for (int i = 0; i < m_pThumbContainer->GetItemCount(); ++i)
        if (QWidget* pItem = m_pThumbContainer->GetThumbItem(i); pItem != pThumb)
            kept.push_back(pItem);
    m_pThumbContainer->ClearItems(false);
    for (QWidget* pItem : kept)
        m_pThumbContainer->AddItem(pItem);
    // Hidden at once, as the deletion waits for the event loop.
    pThumb->hide();
    pThumb->deleteLater();
}

int QListShowArea::ThumbCount() const
{
    return m_pThumbContainer->GetItemCount();
}

QWidget* QListShowArea::ThumbAt(int nIndex) const
{
    return m_pThumbContainer->GetThumbItem(nIndex);
}

}  // namespace GXM
