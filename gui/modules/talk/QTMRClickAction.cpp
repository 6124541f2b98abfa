/*
 * Shows a context menu for a cell of a video window and runs the chosen command on that window.
 * SetWnd routes the window's right clicks to DoAction, which notes the cell, rebuilds the menu for
 * its present state and pops it up. The choice arrives later through the menu's triggered signal
 * in RunCommand.
 */
#include "gui/modules/talk/QTMRClickAction.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <QAction>
#include <QCursor>

namespace GXM {

namespace {

// RunCommand tells the entries apart by these values, so translated captions do not matter.
constexpr int kCloseVideo = 1;
constexpr int kCloseAllVideo = 2;

}  // namespace

QTalkMonitorMenu::QTalkMonitorMenu(QWidget* pParent) : QMenu(pParent)
{
    setObjectName(QStringLiteral("TalkVideoMenu"));
}

void QTalkMonitorMenu::UpdateMenu(bool bAnyVideo, bool bCellVideo, bool bOfferCloseAll)
{
    clear();
    QAction* pClose = addAction(tr("Close Video"));
    pClose->setObjectName(QStringLiteral("CloseVideo"));
    pClose->setData(kCloseVideo);
    pClose->setEnabled(bCellVideo);
    if (!bOfferCloseAll)
        return;
    QAction* pAll = addAction(tr("Close All Video"));
    pAll->setObjectName(QStringLiteral("CloseAllVideo"));
    pAll->setData(kCloseAllVideo);
    pAll->setEnabled(bAnyVideo);
}

QTMRClickAction::QTMRClickAction(QWidget* pParent, QTalkMonitorMenu* pMenu)
    : QWndRClickAction(pParent), m_pParentWnd(pParent), m_pMenu(pMenu)
{
    if (!m_pMenu)
        m_pMenu = new QTalkMonitorMenu(pParent);
    connect(m_pMenu, &QMenu::triggered, this, &QTMRClickAction::RunCommand);
}

void QTMRClickAction::SetWnd(QRealPlayWnd* pWnd)
{
    // Dropping the old links first keeps a window that is set twice from opening the menu twice
    // per click; null just detaches.
    if (m_pWnd)
        disconnect(m_pWnd, nullptr, this, nullptr);
    m_pWnd = pWnd;
    if (m_pWnd)
        connect(m_pWnd, &QRealPlayWnd::SgnCellContextMenu, this,
                [this](int nCell, QPoint at) { DoAction(nCell, at.x(), at.y()); });
}

int QTMRClickAction::DoAction(int nCell, int, int)
{
    if (!m_pMenu || !m_pWnd)
        return WndRClickActionResult::kNoMenu;
    // popup returns at once, so the cell must be kept for the command that runs later. The menu
    // opens at the cursor, and the passed coordinates go unused.
    m_nCell = nCell;
    m_pMenu->UpdateMenu(!m_pWnd->Channels().isEmpty(), m_pWnd->CellHasVideo(nCell), m_bCloseAll);
    m_pMenu->popup(QCursor::pos());
    return 0;
}

void QTMRClickAction::RunCommand(QAction* pAction)
{
    if (!pAction || !m_pWnd)
        return;
    const int nData = pAction->data().toInt();
    if (nData == kCloseVideo)
        CloseVideo();
    else if (nData == kCloseAllVideo)
        CloseAllVideo();
}

void QTMRClickAction::CloseVideo()
{
    // The cell the right click was made on, which it selected.
    m_pWnd->CloseCell(m_nCell >= 0 ? m_nCell : m_pWnd->SelectedCell());
}

// The window is closed down only after the operator confirms.
void QTMRClickAction::CloseAllVideo()
{
    if (PageServicesOf(m_pParentWnd).Confirm(m_pParentWnd, tr("Are you sure close all video ?")))
        m_pWnd->CloseVideo();
}

}  // namespace GXM
