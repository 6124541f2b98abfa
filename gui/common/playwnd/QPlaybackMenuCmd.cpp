#include "gui/common/playwnd/QPlaybackMenuCmd.h"

#include "gui/common/playwnd/QTimePlayBackWnd.h"

namespace GXM {

void QPlaybackMenuCmd::VideoAdjust()
{
    if (m_pWnd != nullptr)
        m_pWnd->ShowColorAdjust();
}

void QPlaybackMenuCmd::CloseAllWnd()
{
    if (m_pWnd != nullptr)
        m_pWnd->CloseAllWnd();
}

void QPlaybackMenuCmd::CloseWnd()
{
    if (m_pWnd != nullptr)
        m_pWnd->CloseWnd();
}

void QPlaybackMenuCmd::PlaybackMatrix()
{
    if (m_pWnd != nullptr)
        m_pWnd->PlaybackToMatrix();
}

void QPlaybackMenuCmd::OnIvsRule()
{
    if (m_pWnd != nullptr)
        m_pWnd->SetIvsRule(-1);
}

void QPlaybackMenuCmd::OnIvsObject()
{
    if (m_pWnd != nullptr)
        m_pWnd->SetIvsObj(-1);
}

void QPlaybackMenuCmd::ShareVideo(bool bAll)
{
    if (m_pWnd != nullptr)
        m_pWnd->OpenShareVideoDlg(bAll);
}

void QPlaybackMenuCmd::FullScreen()
{
    if (m_pWnd != nullptr)
        m_pWnd->ChangeVideoScreen();
}

}  // namespace GXM
