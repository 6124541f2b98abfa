#include "gui/modules/liveview/QLiveStreamListener.h"

namespace GXM {

int QLiveStreamListener::OnGetStreamResult(int nResult, long nSession, long nCallbackState)
{
    emit SgnGetStreamResult(nResult, nSession, nCallbackState);
    return 0;
}

int QLiveStreamListener::OnCloseStreamResult(int nResult, long nSession, long nCallbackState)
{
    emit SgnCloseStreamResult(nResult, nSession, nCallbackState);
    return 0;
}

int QLiveStreamListener::OnStreamRunState(int nState, long nSession, long nCallbackState)
{
    emit SgnStreamRunState(nState, nSession, nCallbackState);
    return 0;
}

int QLiveStreamListener::OnReGetStreamResult(int nResult, long nOldSession, long nNewSession,
                                             long nCallbackState)
{
    emit SgnReGetStreamResult(nResult, nOldSession, nNewSession, nCallbackState);
    return 0;
}

int QLiveStreamListener::OnFirstStreamOccur(int nResult, long nSession, long nCallbackState)
{
    emit SgnFirstStreamOccur(nResult, nSession, nCallbackState);
    return 0;
}

int QLiveStreamListener::OnStreamTimeOut(long nSession, long nCallbackState)
{
    emit SgnStreamTimeOut(nSession, nCallbackState);
    return 0;
}

int QLiveStreamListener::OnVideoLockResult(int nResult, const char* pszCameraId, bool bLock)
{
    emit SgnVideoLockResult(nResult, QString::fromUtf8(pszCameraId != nullptr ? pszCameraId : ""), bLock);
    return 0;
}

int QLiveStreamListener::OnVideoLockedNotify(const char* pszCameraId, bool bLock)
{
    emit SgnVideoLockedNotify(QString::fromUtf8(pszCameraId != nullptr ? pszCameraId : ""), bLock);
    return 0;
}

}  // namespace GXM
