/*
 * Declares a listener that the stream component calls through IRealStreamListener and that GUI
 * code uses through its signals. With Qt's default connection type, a signal emitted on a thread
 * other than the receiver's is queued and the slot runs in the receiver's event loop. The
 * arguments are therefore plain numbers and QString values, which can be copied into that queue.
 */
#pragma once

#include "client/media/IRealStreamListener.h"

#include <QObject>
#include <QString>

// This gives the interface the identifier that Q_INTERFACES and qobject_cast rely on. It must come
// before the class below and stay outside the namespace.
Q_DECLARE_INTERFACE(GXM::IRealStreamListener, "IRealStreamListener")

namespace GXM {

// Turns the live-stream component's reports, which come on its worker thread,
// into signals of an object that lives on the GUI thread.
class QRealStreamListener : public QObject, public IRealStreamListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IRealStreamListener)
public:
    explicit QRealStreamListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnGetStreamResult(int nResult, long nSession, long nCallbackState) override;
    int OnCloseStreamResult(int nResult, long nSession, long nCallbackState) override;
    int OnStreamRunState(int nState, long nSession, long nCallbackState) override;
    int OnReGetStreamResult(int nResult, long nOldSession, long nNewSession, long nCallbackState) override;
    int OnFirstStreamOccur(int nResult, long nSession, long nCallbackState) override;
    int OnStreamTimeOut(long nSession, long nCallbackState) override;
    int OnVideoLockResult(int nResult, const char* szCameraId, bool bLock) override;
    int OnVideoLockedNotify(const char* szCameraId, bool bLock) override;

signals:
    void SgnGetStreamResult(int result, long sessionid, long callbackstate);
    void SgnCloseStreamResult(int result, long sessionid, long callbackstate);
    // The first argument is the run state that OnStreamRunState received, not a result code as its
    // name suggests.
    void SgnStreamRunState(int result, long sessionid, long callbackstate);
    void SgnReGetStreamResult(int result, long oldsessionid, long newsessionid, long callbackstate);
    void SgnFirstStreamOccur(int result, long sessionid, long callbackstate);
    void SgnStreamTimeOut(long sessionid, long callbackstate);
    void SgnVideoLockResult(int result, QString strCameraID, bool bLock);
    void SgnVideoLockedNotify(QString strCameraID, bool bLock);
};

}  // namespace GXM
