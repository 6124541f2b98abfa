/*
 * Forwards the tour task component's calls as signals and answers one of them itself, the question
 * whether a window is playing. That answer comes from a map filled by SetPlayState and emptied by
 * ClearPlayStates, with one mutex guarding all access.
 */
#include "gui/common/listeners/QTaskListener.h"

namespace GXM {

int QTaskListener::OnOpenVideo(const char* szCameraId, int nStreamType, int nWndIndex)
{
    emit sgnOnOpenVideo(QString::fromUtf8(szCameraId), nStreamType, nWndIndex);
    return 0;
}

int QTaskListener::OnSpliteWindow(SmartWnd_SplitInfo_t splitInfo)
{
    emit sgnOnSpliteWindow(splitInfo);
    return 0;
}

int QTaskListener::OnSpliteWindow(int nWndCount)
{
    emit sgnOnSpliteWindow(nWndCount);
    return 0;
}

void QTaskListener::OnRecoverWindow()
{
    emit sgnOnRecoverWindow();
}

int QTaskListener::OnGetPlayWndInfo(int nWndIndex, int* pVideoSwitch)
{
    // The caller must fill the value in beforehand, since it is left alone for an unknown window
    // and then read for the signal.
    if (pVideoSwitch == nullptr)
        return -1;
    {
        std::lock_guard<std::mutex> guard(m_stateMutex);
        auto it = m_playStates.find(nWndIndex);
        if (it != m_playStates.end())
            *pVideoSwitch = it->second;
    }
    // The lock is released before the emit: a directly connected slot may call SetPlayState, which
    // would deadlock on this non-recursive mutex.
    emit sgnOnGetPlayWndInfo(nWndIndex, *pVideoSwitch);
    return 0;
}

int QTaskListener::OnCloseAllWnd()
{
    emit sgnOnCloseAllWnd();
    return 0;
}

int QTaskListener::OnTaskNotify(int nTaskId, int nType, void* pUserData, const char* szProjName)
{
    emit sgnOnTaskNotify(nTaskId, nType, pUserData, QString::fromUtf8(szProjName));
    return 0;
}

int QTaskListener::OnProjNotify(const char* szProjName, int nType, void* pUserData)
{
    emit sgnOnProjNotify(QString::fromUtf8(szProjName), nType, pUserData);
    return 0;
}

void QTaskListener::SetPlayState(int nWndIndex, int nState)
{
    std::lock_guard<std::mutex> guard(m_stateMutex);
    m_playStates[nWndIndex] = nState;
}

void QTaskListener::ClearPlayStates()
{
    std::lock_guard<std::mutex> guard(m_stateMutex);
    m_playStates.clear();
}

}  // namespace GXM
