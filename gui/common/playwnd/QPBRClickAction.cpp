#include "gui/common/playwnd/QPBRClickAction.h"

#include "gui/common/playwnd/QPlaybackMenuCmd.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/CellRecords.h"

#include <QCursor>

namespace GXM {

QPBRClickAction::QPBRClickAction(QWidget* pParent, QPlaybackMenu* pMenu) : QWndRClickAction(pParent)
{
    m_pCmd = new QPlaybackMenuCmd(this);
    m_pMenu = pMenu != nullptr ? pMenu : new QPlaybackMenu(pParent);
}

int QPBRClickAction::SetTimePlayBackWnd(QTimePlayBackWnd* pWnd)
{
    if (pWnd == nullptr)
        return -1;
    m_pWnd = pWnd;
    m_pCmd->SetTimePlayBackWnd(pWnd);
    return 0;
}

PlaybackMenuState QPBRClickAction::CollectState(int nIndex) const
{
    PlaybackMenuState s;
    if (m_pWnd == nullptr)
        return s;
    Grid::PlayCtrlInfo info;
    info.nWndIndex = -1;
    m_pWnd->GetWndInfo(nIndex, &info);
    s.bFullScreen = m_pWnd->isFullScreen();
    if (info.nWndIndex != -1) {
        s.bSpecial = m_pWnd->IsSpecialPlaybackCamera(info.strCameraId);
        s.bRuleOn = info.nIvsRuleShow == 1;
        s.bObjectOn = info.nIvsObjShow == 1;
    }
    s.bAnyPlaying = m_pWnd->IsAnyWndPlaying();
    s.nPlayStatus = info.nPlayStatus;
    s.bMatrixPlay = info.bMatrixPlay;
    return s;
}

int QPBRClickAction::DoAction(int nIndex, int, int)
{
    if (m_pMenu == nullptr)
        return WndRClickActionResult::kNoMenu;
    m_pMenu->BuildMenu(CollectState(nIndex));
    m_pMenu->LoadStyleSheet();
    ExecCommand(m_pMenu->exec(QCursor::pos()));
    return 0;
}

void QPBRClickAction::ExecCommand(QAction* pAction)
{
    if (pAction == nullptr)
        return;
    bool bOk = false;
    const int nId = pAction->data().toInt(&bOk);
    if (!bOk)
        return;
    switch (nId) {
        case 1:
            m_pCmd->VideoAdjust();
            break;
        case 2:
            m_pCmd->CloseAllWnd();
            break;
        case 3:
            m_pCmd->PlaybackMatrix();
            break;
        case 4:
            m_pCmd->CloseWnd();
            break;
        case 6:
            m_pCmd->ShareVideo(false);
            break;
        case 7:
            m_pCmd->ShareVideo(true);
            break;
        case 8:
            m_pCmd->FullScreen();
            break;
        case 21:
            m_pCmd->OnIvsRule();
            break;
        case 22:
            m_pCmd->OnIvsObject();
            break;
        default:
            break;
    }
}

}  // namespace GXM
