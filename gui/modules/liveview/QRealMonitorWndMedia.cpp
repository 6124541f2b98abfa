// The per-cell media actions of the live grid: sound, video lock, task pause
// and snapshots.
#include "gui/common/IPageServices.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/smartwnd/QSmartWnd.h"

namespace GXM {

int QRealMonitorWnd::ResolveCell(int nWnd) const
{
    return nWnd == -1 ? SmartWnd()->GetHoverWnd() : nWnd;
}

void QRealMonitorWnd::ShowNotify(const QString& strText)
{
    // No notice box per grid: a page holds up to four grids and the embedding pages (tours, e-map,
    // alarm linkage) have a box of their own; the notice goes to the page's.
    if (!strText.isEmpty())
        emit sgnshowNotify(strText);
}

bool QRealMonitorWnd::HasOpenVideo() const
{
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && (pInfo->nVideoState != Grid::OpenVideo_None || pInfo->nFailure != 0))
            return true;
    }
    return false;
}

int QRealMonitorWnd::SetSound(int nWnd, bool bOn)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (m_pRender == nullptr || pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    int nOpen = 0;
    const bool bAnyOpen = m_pRender->GetSoundPort(&nOpen) == 0 && nOpen > 0;
    if (bOn) {
        if (bAnyOpen && nOpen != pInfo->nPort) {
            m_pRender->CloseSound(nOpen, false);
            for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
                if (Grid::WndInfo* pOther = Record(i); pOther != nullptr && pOther->nPort == nOpen)
                    pOther->bySoundOn = 0;
            }
        }
        if (m_pRender->OpenSound(pInfo->nPort) != 0)
            return -1;
        pInfo->bySoundOn = 1;
        return 0;
    }
    pInfo->bySoundOn = 0;
    if (!bAnyOpen)
        return -1;
    return m_pRender->CloseSound(nOpen, false) == 0 ? 1 : -1;
}

int QRealMonitorWnd::SwitchSound(int nWnd)
{
    if (m_pTalk == nullptr)
        return RealMonitorWndResult::kMissing;
    nWnd = ResolveCell(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -1;
    SelectWnd(nWnd);
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    switch (m_pTalk->RunStatus()) {
        case 2:
            PageServicesOf(this).Tell(this, tr("Broadcasting,can't open audio"));
            return -1;
        case 1:
            PageServicesOf(this).Tell(this, tr("SoundTalking,can't open audio"));
            return -1;
        default:
            break;
    }
    const bool bWasOn = pInfo->bySoundOn != 0;
    if (SetSound(nWnd, !bWasOn) == -1 && !bWasOn)
        emit sgnshowNotify(tr("Open sound failed"));
    return 0;
}

int QRealMonitorWnd::SwitchTaskPause(int nWnd)
{
    if (m_pTask == nullptr)
        return RealMonitorWndResult::kMissing;
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    SelectWnd(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState == Grid::OpenVideo_None || pInfo->nVideoState == Grid::OpenVideo_Result_Failed)
        return -1;
    pInfo->byTaskPause = pInfo->byTaskPause != 0 ? 0 : 1;
    emit sgnPauseTaskChanged(nWnd, pInfo->byTaskPause != 0);
    return 0;
}

}  // namespace GXM
