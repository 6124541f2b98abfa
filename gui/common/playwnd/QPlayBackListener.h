#pragma once

#include "client/media/IPlaybackListener.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace GXM {

// Turns the playback component's reports into Qt signals; the component calls
// it on its worker thread, so receivers connect queued.
class QPlayBackListener : public QObject, public IPlaybackListener {
    Q_OBJECT
public:
    explicit QPlayBackListener(QObject* pParent = nullptr);

    int OnStreamRunState(int result, int type, int playbackId, int session, IPlaybackListener* self) override;
    int OnCenterNextFilePlay(int playbackId, int session, int64_t begin, IPlaybackListener* owner) override;
    int OnRecordTagNotify(int result, int value1, int value2, const char* text1, const char* text2,
                          int sequence, IPlaybackListener* self) override;
    int OnGeneralJsonTransNotify(int result, int sequence, IPlaybackListener* self) override;
    int OnPlaybackOver(int playbackId, int session, int kind, IPlaybackListener* self) override;

signals:
    void SgnStreamRunState(int nResult, int nType, int nPlaybackId, int nSession);
    // The same with the listener the component called, for receivers that share the component.
    void SgnOnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                             GXM::IPlaybackListener* pListen);
    void SgnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource);
    // A centre series went on to its next file: the stream keeps its playback
    // id, its data now comes under nSession from nBegin on.
    void SgnCenterNextFilePlay(int nPlaybackId, int nSession, qint64 nBegin, GXM::IPlaybackListener* pOwner);
    // Tag and lock answers; the listener is the one the component called, so a receiver
    // that shares the component acts only on its own.
    void SgnOnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject, QString szContent,
                              int nSequence, GXM::IPlaybackListener* pListener);
    void SgnGeneralJsonNotify(int nResult, int nSequence, GXM::IPlaybackListener* pListener);
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::IPlaybackListener*)
