/*
 * Shows the context menu of the local-file window and carries out the choice. A right click builds
 * the menu from the cell's record, runs it at the cursor and passes the chosen action to
 * ExecCommand, which picks the command by the number in the action's data.
 */
#include "gui/common/playwnd/QLPBRClickAction.h"

#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/playwnd/QLocalPlaybackMenu.h"
#include "gui/common/playwnd/QLocalPlaybackMenuCmd.h"

#include <QCursor>

namespace GXM {

QLPBRClickAction::QLPBRClickAction(QLocalPlayBackWnd* pParent, QLocalPlaybackMenu* pMenu)
    : QWndRClickAction(pParent)
{
    // The command object must exist before SetLocalPlayBackWnd, which passes the window on to it.
    m_pCmd = new QLocalPlaybackMenuCmd(this);
    m_pMenu = pMenu != nullptr ? pMenu : new QLocalPlaybackMenu(pParent);
    SetLocalPlayBackWnd(pParent);
}

int QLPBRClickAction::SetLocalPlayBackWnd(QLocalPlayBackWnd* pWnd)
{
    if (pWnd == nullptr)
        return -1;
    m_pWnd = pWnd;
    m_pCmd->SetLocalPlayBackWnd(pWnd);
    return 0;
}

void QLPBRClickAction::BuildFor(int nIndex)
{
    LocalWndInfo info;
    // Without a window or a record the menu is built as for a stopped cell with both overlays off.
    const bool bRecord = m_pWnd != nullptr && m_pWnd->GetWndInfo(nIndex, &info) == 0;
    m_pMenu->BuildMenu(bRecord ? info.nPlayStatus : 0, bRecord, bRecord && info.nIvsRuleShow == 1,
                       bRecord && info.nIvsObjShow == 1);
}

int QLPBRClickAction::DoAction(int nIndex, int, int)
{
    if (m_pMenu == nullptr)
        return WndRClickActionResult::kNoMenu;
    BuildFor(nIndex);
    ExecCommand(m_pMenu->exec(QCursor::pos()));
    return 0;
}

void QLPBRClickAction::ExecCommand(QAction* pAction)
{
    // exec returns null when the menu is closed without a choice.
    if (pAction == nullptr)
        return;
    bool bOk = false;
    const int nId = pAction->data().toInt(&bOk);
    if (bOk && nId == 21)
        m_pCmd->OnIvsRule();
    else if (bOk && nId == 22)
        m_pCmd->OnIvsObject();
}

}  // namespace GXM
