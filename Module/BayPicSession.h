#pragma once

#include <string>

#include "Module/MediaSession.h"
#include "Src/msg/BayMsg.h"

namespace RWSdk {

// A checkpoint picture stream of the PCS module, keyed by the sequence number
// of the request that opened it. Its RTP unit connects to the picture server;
// every received payload goes to the picture callback with its mark.
class BayPicSession : public MediaSession {
public:
    static constexpr int kMediaKind = 4;
    static constexpr int kJpegPayloadType = 26;
    static constexpr int kRawPayloadType = 13;

    explicit BayPicSession(int sessionId);

    void SetPicCallback(fPicDataCallBack callback, void* userData);
    // 0 for payload type 13; for JPEG 2 on the packet that ends a picture,
    // else 1.
    static int MarkOf(int payloadType, int marker);

    int onRTPData(int sessionId, const unsigned char* payload, int length, CRTPPacket* packet) override;
    // The picture server closed the stream: the module hears of it.
    int onRTPStop(int sessionId) override;

    int m_nMode = 1;
    int m_nServerSession = 0;
    // The start's answer came and m_nServerSession holds the PCS's number; under the module's picture lock.
    bool m_bAnswered = false;

private:
    fPicDataCallBack m_picCallback = nullptr;
    void* m_picUserData = nullptr;
};

}  // namespace RWSdk
