#pragma once

#include "RTSP/CRTSPClient.h"

class CRTPSessStdTcp;

// RTSP connection that also carries interleaved binary frames ('$', channel,
// 16-bit length, payload). Channel-0 frames go to the bound RTP session as if
// it had received them on a socket; that session sends its packets back
// through SendData.
class CRTSPStdClient : public CRTSPClient {
public:
    // RTP packets on the interleaved channel are at most this long.
    static constexpr int32_t kMaxRtpFrame = 5120;
    static constexpr int32_t kMinRtpFrame = 12;

    explicit CRTSPStdClient(IRTSPListener* listener);
    ~CRTSPStdClient() override;

    // Queues bytes owned by holder, which is kept until they are out. The send
    // id, -1 without a holder, or the transport's negative code.
    int32_t SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder) override;
    int32_t OnData(int32_t objectId, int32_t socket, const char* data, int32_t length) override;

    // Binds (or with nullptr clears) the session that receives channel-0
    // frames; returns once no frame is being handed to the old one.
    int32_t SetInterleavedSink(CRTPSessStdTcp* session);
    CRTPSessStdTcp* GetInterleavedSink();
    // Interleaved frames refused for a bad length (the stream was reset).
    int64_t GetResetCount();

protected:
    // Hands one channel-0 payload to the sink.
    virtual void DeliverInterleaved(int32_t objectId, int32_t socket, const char* payload, int32_t length);

private:
    // After a reset, skips to the next plausible frame or response start.
    // True when the head of the buffer is usable again.
    bool Resync();

    CRTPSessStdTcp* m_pSink = nullptr;
    bool m_bResync = false;
    int64_t m_nResets = 0;
};
