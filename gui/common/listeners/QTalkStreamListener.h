/*
 * Declares the QObject side of ITalkStreamListener: the talk component calls the overrides, and
 * GUI objects connect to the signals. A default connection to a receiver on another thread is
 * queued, which is why the camera id changes from a char pointer to a QString on the way.
 */
#pragma once

#include "client/media/ITalkStreamListener.h"

#include <QObject>

#include <QString>

// Q_INTERFACES in the class below needs this identifier, so the declaration must precede the class
// and stay at global scope.
Q_DECLARE_INTERFACE(GXM::ITalkStreamListener, "ITalkStreamListener")

namespace GXM {

// Turns the talk component's reports, which come on its worker thread, into signals.
class QTalkStreamListener : public QObject, public ITalkStreamListener {
    Q_OBJECT
    Q_INTERFACES(GXM::ITalkStreamListener)
public:
    explicit QTalkStreamListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnStartTalkResult(int nResult, const char* szCameraId, int nSession, long nAudioType,
                          long nBitsPerSample, long nSamplesPerSecond, long nCallbackState) override;
    int OnStopTalkResult(int nResult, const char* szCameraId, long nCallbackState) override;
    int OnReStartTalkResult(int nResult, long nOldSession, long nNewSession, long nCallbackState) override;
    int OnTalkTimeOut(int nSession, const char* szCameraId, long nCallbackState) override;
    int OnTalkException(int nResult, long nSession, const char* szCameraId, long nCallbackState) override;

signals:
    void sgnStartTalkResult(int result, QString camid, int nSessionId, long nAudioType, long nBitsPerSam,
                            long nSamPerSec, long callbackstate);
    void sgnStopTalkResult(int result, QString camid, long callbackstate);
    void sgnReStartTalkResult(int result, long oldsessionid, long newsessionid, long callbackstate);
    void sgnTalkStreamTimeOut(int nSessonid, QString camid, long callbackstate);
    // The session is a long here and in the restart signal but an int in the start and timeout
    // signals, following the interface's own types.
    void sgnTalkStreamException(int result, long nSessionId, QString camid, long callbackstate);
};

}  // namespace GXM
