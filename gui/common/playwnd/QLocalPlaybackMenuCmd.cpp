#include "gui/common/playwnd/QLocalPlaybackMenuCmd.h"

#include "gui/common/playwnd/QLocalPlayBackWnd.h"

namespace GXM {

void QLocalPlaybackMenuCmd::OnIvsRule()
{
    if (m_pWnd != nullptr)
        m_pWnd->SetIvsRule(-1);
}

void QLocalPlaybackMenuCmd::OnIvsObject()
{
    if (m_pWnd != nullptr)
        m_pWnd->SetIvsObj(-1);
}

}  // namespace GXM
