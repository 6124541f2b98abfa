// The per-cell media actions of the live grid: sound, video lock, task pause,
// stream type and snapshots.
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/smartwnd/QSmartWnd.h"

namespace GXM {

int QRealMonitorWnd::ResolveCell(int nWnd) const
{
    return nWnd == -1 ? SmartWnd()->GetHoverWnd() : nWnd;
}

void QRealMonitorWnd::ShowNotify(const QString& strText)
{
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

bool QRealMonitorWnd::CanTalk(const QString&) const
{
    // Talk needs the talk component, which this grid is not given.
    return false;
}

int QRealMonitorWnd::SetSound(int nWnd, bool bOn)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (m_pRender == nullptr || pInfo == nullptr)
        return -7001;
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
    nWnd = ResolveCell(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -1;
    SelectWnd(nWnd);
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    const bool bWasOn = pInfo->bySoundOn != 0;
    if (SetSound(nWnd, !bWasOn) == -1 && !bWasOn)
        emit sgnshowNotify(tr("Open sound failed"));
    return 0;
}

int QRealMonitorWnd::SwitchTalk(int nWnd)
{
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    // No talk component is given to this grid.
    return -7001;
}

int QRealMonitorWnd::SwitchLocalRecord(int nWnd)
{
    nWnd = ResolveCell(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    SelectWnd(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -7001;
    if (pInfo->nVideoState == Grid::OpenVideo_None || pInfo->nVideoState == Grid::OpenVideo_Result_Failed)
        return -1;
    // The local recorder is not given to this grid.
    emit sgnshowNotify(tr("Start Record Failed"));
    pInfo->byLocalRecord = 0;
    return 0;
}

int QRealMonitorWnd::SwitchVideoLock()
{
    const int nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pStream == nullptr)
        return -7001;
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    return m_pStream->LockVideo(pInfo->strChannelId.toStdString().c_str(), pInfo->byVideoLocked == 0) < 0 ? -1
                                                                                                          : 0;
}

void QRealMonitorWnd::OnVideoLockResult(int nResult, QString strChannelId, bool bLock)
{
    if (nResult != 0) {
        emit sgnLockVideoFailed(strChannelId);
        return;
    }
    for (int i = 0; i < WndInfoCount() && i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->strChannelId == strChannelId)
            pInfo->byVideoLocked = bLock ? 1 : 0;
    }
}

void QRealMonitorWnd::OnVideoLockedNotify(QString strChannelId, bool bLock)
{
    if (bLock)
        emit sgnLockVideoNotify(strChannelId);
}

int QRealMonitorWnd::SwitchTaskPause(int nWnd)
{
    nWnd = ResolveCell(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -1;
    if (m_byTourRunning == 0 && m_byPlanRunning == 0)
        return -1;
    pInfo->byTaskPause = pInfo->byTaskPause != 0 ? 0 : 1;
    emit sgnPauseTaskChanged(nWnd, pInfo->byTaskPause != 0);
    return 0;
}

int QRealMonitorWnd::ChangeStreamType(int nWnd, int nStreamType)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return -7001;
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete || pInfo->nByPreview != 0)
        return -1;
    if (pInfo->nStreamType == nStreamType)
        return 0;
    const QString strChannel = pInfo->strChannelId;
    const int nKind = pInfo->nPlayerType;
    const int nResult = OpenVideo(strChannel, nStreamType, nKind, nWnd, true);
    if (nResult == 0) {
        if (Grid::WndInfo* pNew = Record(nWnd))
            pNew->nExchangePending = 1;
    }
    return nResult;
}

}  // namespace GXM
