#include "gui/common/playwnd/QPlayBackListener.h"

namespace GXM {

QPlayBackListener::QPlayBackListener(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<uint32_t>("uint32_t");
}

int QPlayBackListener::OnStreamRunState(int result, int type, int playbackId, int session, IPlaybackListener*)
{
    emit SgnStreamRunState(result, type, playbackId, session);
    return 0;
}

int QPlayBackListener::OnCenterNextFilePlay(int, int, int64_t, IPlaybackListener*)
{
    return 0;
}

int QPlayBackListener::OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*)
{
    return 0;
}

int QPlayBackListener::OnGeneralJsonTransNotify(int, int, IPlaybackListener*)
{
    return 0;
}

int QPlayBackListener::OnPlaybackOver(int playbackId, int session, int kind, IPlaybackListener*)
{
    emit SgnLastPlaybackOver(uint32_t(playbackId), uint32_t(session), kind);
    return 0;
}

}  // namespace GXM
