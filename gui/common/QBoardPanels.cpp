/*
 * Puts three plain panels behind a page's form and keeps them fitted to it. The constructor
 * creates them as children of the page and watches the page and the tree; a resize or move of
 * either makes Place() compute the geometry afresh.
 */
#include "gui/common/QBoardPanels.h"

#include <QEvent>
#include <QWidget>

namespace GXM {

namespace {
QWidget* Panel(QWidget* pPage, const char* pszName)
{
    auto* pPanel = new QWidget(pPage);
    pPanel->setObjectName(pszName);
    pPanel->setAttribute(Qt::WA_StyledBackground);
    return pPanel;
}
}  // namespace

QBoardPanels::QBoardPanels(QWidget* pPage, QWidget* pTree) : QObject(pPage), m_pPage(pPage), m_pTree(pTree)
{
    // Lowered in turn, so the base panel ends lowest.
    m_pFrame = Panel(pPage, "m_pTreeBack");
    m_pStrip = Panel(pPage, "m_pButtonBack");
    m_pBase = Panel(pPage, "m_pBaseWidget");
    for (QWidget* pPanel : {m_pFrame, m_pStrip, m_pBase})
        pPanel->lower();
    pPage->installEventFilter(this);
    if (pTree)
        pTree->installEventFilter(this);
}

void QBoardPanels::Place()
{
    const QRect whole = m_pPage->rect();
    m_pBase->setGeometry(whole);
    // On a page 600 high, bottom() is 599, so the strip covers rows 569 to 598.
    m_pStrip->setGeometry(
        QRect(QPoint(whole.left(), whole.bottom() - 30), QPoint(whole.right(), whole.bottom() - 1)));
    if (m_pTree) {
        // The tree may sit inside other widgets, so its corner is mapped to page coordinates.
        const QRect tree(m_pTree->mapTo(m_pPage, QPoint(0, 0)), m_pTree->size());
        m_pFrame->setGeometry(tree.adjusted(-5, -5, 3, 3));
    }
}

bool QBoardPanels::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The page's resize, and the tree's wherever the layout moves it.
    const bool bGeometry = pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Move;
    if (bGeometry && (pWatched == m_pPage || pWatched == m_pTree))
        Place();
    // The event is only observed, so it still reaches its widget.
    return QObject::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
