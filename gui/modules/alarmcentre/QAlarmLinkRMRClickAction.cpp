#include "gui/modules/alarmcentre/QAlarmLinkRMRClickAction.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"

namespace GXM {

void QAlarmLinkRMMenuCmd::OnIvsRuleCmd()
{
    if (m_pPlayWnd)
        m_pPlayWnd->SetIvsRule(-1);
}

void QAlarmLinkRMMenuCmd::OnIvsObjCmd()
{
    if (m_pPlayWnd)
        m_pPlayWnd->SetIvsObj(-1);
}

namespace AlarmCentre {

QAlarmLinkRMRClickAction::QAlarmLinkRMRClickAction(QWidget* pWnd, QMenu* pMenu)
    : QWndRClickAction(pWnd), m_pMenu(pMenu)
{
    if (m_pMenu)
        return;
    m_pMenuCmd = new QAlarmLinkRMMenuCmd(this);
    m_pMenu = new QAlarmLinkRMMenu(pWnd);
}

int QAlarmLinkRMRClickAction::SetPlayWnd(QAlarmLinkCellGrid* pGrid)
{
    m_pPlayWnd = pGrid;
    if (!pGrid || !m_pMenuCmd)
        return -1;
    m_pMenuCmd->SetPlayWnd(pGrid);
    return 0;
}

int QAlarmLinkRMRClickAction::ExecMenuAction(QAction* pAction)
{
    if (!pAction || !m_pMenuCmd)
        return 0;
    const int nCommand = pAction->data().toInt();
    if (nCommand == QAlarmLinkCellGrid::kCmdIvsRule)
        m_pMenuCmd->OnIvsRuleCmd();
    else if (nCommand == QAlarmLinkCellGrid::kCmdIvsObj)
        m_pMenuCmd->OnIvsObjCmd();
    return 0;
}

int QAlarmLinkRMRClickAction::DoAction(int nWndIndex, int, int)
{
    if (!m_pMenu)
        return WndRClickActionResult::kNoMenu;
    // A cell without a record (or no grid) offers the entries disabled and unchecked.
    if (m_pPlayWnd && m_pPlayWnd->GetWndInfo(nWndIndex))
        m_pPlayWnd->FillCellMenu(nWndIndex, m_pMenu);
    else
        QAlarmLinkCellGrid::SetMenuState(m_pMenu, false, false, false, false);
    if (auto* pOwn = qobject_cast<QAlarmLinkRMMenu*>(m_pMenu))
        pOwn->LoadMenuStyle();
    ExecMenuAction(m_pMenu->exec(QCursor::pos()));
    return 0;
}

}  // namespace AlarmCentre

}  // namespace GXM
