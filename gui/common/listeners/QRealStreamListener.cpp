/*
 * Hands the stream component's reports on as signals, one signal for each call, and keeps no state
 * of its own. Numbers pass through unchanged, while camera ids are copied into a QString first.
 * Each call returns 0 once the signal is emitted, which says nothing about whether a slot was
 * connected or has run yet.
 */
#include "gui/common/listeners/QRealStreamListener.h"

namespace GXM {

int QRealStreamListener::OnGetStreamResult(int nResult, long nSession, long nCallbackState)
{
    emit SgnGetStreamResult(nResult, nSession, nCallbackState);
    return 0;
}

int QRealStreamListener::OnCloseStreamResult(int nResult, long nSession, long nCallbackState)
{
    emit SgnCloseStreamResult(nResult, nSession, nCallbackState);
    return 0;
}

int QRealStreamListener::OnStreamRunState(int nState, long nSession, long nCallbackState)
{
    emit SgnStreamRunState(nState, nSession, nCallbackState);
    return 0;
}

// Both session numbers are passed on, so a receiver that files its data under the old session can
// move it to the new one.
int QRealStreamListener::OnReGetStreamResult(int nResult, long nOldSession, long nNewSession,
                                             long nCallbackState)
{
    emit SgnReGetStreamResult(nResult, nOldSession, nNewSession, nCallbackState);
    return 0;
}

int QRealStreamListener::OnFirstStreamOccur(int nResult, long nSession, long nCallbackState)
{
    emit SgnFirstStreamOccur(nResult, nSession, nCallbackState);
    return 0;
}

int QRealStreamListener::OnStreamTimeOut(long nSession, long nCallbackState)
{
    emit SgnStreamTimeOut(nSession, nCallbackState);
    return 0;
}

int QRealStreamListener::OnVideoLockResult(int nResult, const char* szCameraId, bool bLock)
{
    // A null id becomes an empty string. The copy is made before the emit, so a queued slot does
    // not depend on the caller's buffer.
    emit SgnVideoLockResult(nResult, QString::fromUtf8(szCameraId != nullptr ? szCameraId : ""), bLock);
    return 0;
}

int QRealStreamListener::OnVideoLockedNotify(const char* szCameraId, bool bLock)
{
    emit SgnVideoLockedNotify(QString::fromUtf8(szCameraId != nullptr ? szCameraId : ""), bLock);
    return 0;
}

}  // namespace GXM
