#include "Module/BayPicSession.h"

#include "RTP/CRTPPacket.h"

namespace RWSdk {

BayPicSession::BayPicSession(int sessionId) : MediaSession(sessionId, kMediaKind) {}

void BayPicSession::SetPicCallback(fPicDataCallBack callback, void* userData)
{
    wbl::DMutexGuard guard(m_mutex);
    m_picCallback = callback;
    m_picUserData = userData;
}

int BayPicSession::MarkOf(int payloadType, int marker)
{
    if (payloadType == kRawPayloadType)
        return 0;
    return marker ? 2 : 1;
}

int BayPicSession::onRTPData(int, const unsigned char* payload, int length, CRTPPacket* packet)
{
    wbl::DMutexGuard guard(m_mutex);
    if (m_state == STATE_STOPPED || !m_picCallback || !payload || length <= 0)
        return 0;
    const int mark = packet ? MarkOf(packet->GetPayloadType(), packet->GetMarker()) : 1;
    m_picCallback(m_sessionId, m_cameraId.c_str(), payload, length, m_picUserData, mark);
    return 0;
}

int BayPicSession::onRTPStop(int sessionId)
{
    MediaSession::onRTPStop(sessionId);
    IMediaSessListener* listener = m_listener;
    if (listener)
        listener->OnMediaSessNotify(2, this);
    return 0;
}

}  // namespace RWSdk
