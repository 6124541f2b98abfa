#include "gui/common/playwnd/QPlayBackListener.h"

namespace GXM {

QPlayBackListener::QPlayBackListener(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<IPlaybackListener*>("GXM::IPlaybackListener*");
}

int QPlayBackListener::OnStreamRunState(int result, int type, int playbackId, int session,
                                        IPlaybackListener* self)
{
    emit SgnStreamRunState(result, type, playbackId, session);
    emit SgnOnStreamRunState(result, type, uint32_t(playbackId), uint32_t(session), self);
    return 0;
}

int QPlayBackListener::OnCenterNextFilePlay(int playbackId, int session, int64_t begin,
                                            IPlaybackListener* owner)
{
    emit SgnCenterNextFilePlay(playbackId, session, qint64(begin), owner);
    return 0;
}

int QPlayBackListener::OnRecordTagNotify(int result, int value1, int value2, const char* text1,
                                         const char* text2, int sequence, IPlaybackListener* self)
{
    emit SgnOnRecordTagNotify(result, value1, value2, QString::fromUtf8(text1 ? text1 : ""),
                              QString::fromUtf8(text2 ? text2 : ""), sequence, self);
    return 0;
}

int QPlayBackListener::OnGeneralJsonTransNotify(int result, int sequence, IPlaybackListener* self)
{
    emit SgnGeneralJsonNotify(result, sequence, self);
    return 0;
}

int QPlayBackListener::OnPlaybackOver(int playbackId, int session, int kind, IPlaybackListener*)
{
    emit SgnLastPlaybackOver(uint32_t(playbackId), uint32_t(session), kind);
    return 0;
}

}  // namespace GXM
