#include "Module/MediaSession.h"

namespace RWSdk {

MediaSession::MediaSession(int sessionId, int mediaType) : m_mediaType(mediaType), m_sessionId(sessionId) {}

void MediaSession::SetDataCallback(fMediaDataCallBack callback, void* userData)
{
    wbl::DMutexGuard guard(m_mutex);
    m_dataCallback = callback;
    m_userData = userData;
}

void MediaSession::SetState(int state)
{
    wbl::DMutexGuard guard(m_mutex);
    m_state = state;
}

int MediaSession::GetState()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_state;
}

int MediaSession::onMulticastData(int, const unsigned char*, int)
{
    return 0;
}

RealSession::RealSession(int sessionId) : MediaSession(sessionId, RWSDK_MEDIA_REAL)
{
    m_streamType = 1;
}

void RealSession::SetRealMode(int mode)
{
    m_realMode = mode;
    m_streamType = mode;
}

int RealSession::onMulticastData(int sessionId, const unsigned char* data, int length)
{
    wbl::DMutexGuard guard(m_mutex);
    if (m_state == STATE_STOPPED)
        return 0;
    if (!m_firstData && data && length > 0)
        m_firstData = true;
    if (m_dataCallback)
        m_dataCallback(sessionId, m_mediaType, m_cameraId.c_str(), m_streamType, data, length, m_userData);
    return 0;
}

}  // namespace RWSdk
