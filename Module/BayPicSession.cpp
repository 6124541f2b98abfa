#include "Module/BayPicSession.h"

#include "RTP/CRTPPacket.h"

namespace RWSdk {

BayPicSession::BayPicSession(int sessionId) : MediaSession(sessionId, kMediaKind) {}

void BayPicSession::SetPicCallback(fPicDataCallBack callback, void* userData)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    m_picCallback = callback;
    m_picUserData = userData;
    m_gate.WaitIdle(lock);
}

int BayPicSession::MarkOf(int payloadType, int marker)
{
    if (payloadType == kRawPayloadType)
        return 0;
    return marker ? 2 : 1;
}

int BayPicSession::onRTPData(int, const unsigned char* payload, int length, CRTPPacket* packet)
{
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (m_state == STATE_STOPPED || !m_picCallback || !payload || length <= 0 || !packet)
        return 0;
    // Only raw (13) and JPEG (26) pictures reach the callback.
    const int payloadType = packet->GetPayloadType();
    if (payloadType != kRawPayloadType && payloadType != kJpegPayloadType)
        return 0;
    const int mark = MarkOf(payloadType, packet->GetMarker());
    const fPicDataCallBack callback = m_picCallback;
    void* const userData = m_picUserData;
    const std::string cameraId = m_cameraId;
    m_gate.Run(lock, [&] {
        callback(m_sessionId, cameraId.c_str(), payload, length, userData, mark);
        return 0;
    });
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
