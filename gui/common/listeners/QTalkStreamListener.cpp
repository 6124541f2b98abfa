/*
 * Passes the talk component's reports on as signals without keeping any state. Camera ids are
 * copied into QString values before the emit, so a queued slot never touches the caller's buffer.
 * Each call returns 0 whatever the slots do.
 */
#include "gui/common/listeners/QTalkStreamListener.h"

namespace GXM {

int QTalkStreamListener::OnStartTalkResult(int nResult, const char* szCameraId, int nSession, long nAudioType,
                                           long nBitsPerSample, long nSamplesPerSecond, long nCallbackState)
{
    // fromUtf8 receives an empty string in place of a null id. The three audio format numbers are
    // passed on in the order they came.
    emit sgnStartTalkResult(nResult, QString::fromUtf8(szCameraId ? szCameraId : ""), nSession, nAudioType,
                            nBitsPerSample, nSamplesPerSecond, nCallbackState);
    return 0;
}

int QTalkStreamListener::OnStopTalkResult(int nResult, const char* szCameraId, long nCallbackState)
{
    emit sgnStopTalkResult(nResult, QString::fromUtf8(szCameraId ? szCameraId : ""), nCallbackState);
    return 0;
}

// This report names no camera, so a receiver has to find the talk by its old session number and go
// on with the new one.
int QTalkStreamListener::OnReStartTalkResult(int nResult, long nOldSession, long nNewSession,
                                             long nCallbackState)
{
    emit sgnReStartTalkResult(nResult, nOldSession, nNewSession, nCallbackState);
    return 0;
}

int QTalkStreamListener::OnTalkTimeOut(int nSession, const char* szCameraId, long nCallbackState)
{
    emit sgnTalkStreamTimeOut(nSession, QString::fromUtf8(szCameraId ? szCameraId : ""), nCallbackState);
    return 0;
}

int QTalkStreamListener::OnTalkException(int nResult, long nSession, const char* szCameraId,
                                         long nCallbackState)
{
    emit sgnTalkStreamException(nResult, nSession, QString::fromUtf8(szCameraId ? szCameraId : ""),
                                nCallbackState);
    return 0;
}

}  // namespace GXM
