// Cuts arbitrary bytes, split into receives of varying sizes, into RTSP
// messages and interleaved frames.
#include <cstddef>
#include <cstdint>

#include "RTSP/CRTSPStdClient.h"

namespace {

// Feeds the same pieces to two clients, one that also takes interleaved frames through an override
// and one plain, both reporting messages to one listener. The callbacks read the first and last
// byte of what they are given, so a wrong length touches memory outside the buffer.
class Listener : public IRTSPListener {
public:
    int32_t OnDisconnect(int32_t, int32_t) override { return 0; }
    int32_t OnMessage(int32_t, int32_t, CRTSPPdu* unit) override
    {
        // Touch what an owner reads.
        HTTPCommon* message = unit->GetMessage();
        m_nSink += message->m_nBodyLength + message->m_szCSeq[0];
        const int32_t length = unit->GetBodyLength();
        if (length > 0)
            m_nSink +=
                static_cast<uint8_t>(unit->GetBody()[0]) + static_cast<uint8_t>(unit->GetBody()[length - 1]);
        return 0;
    }
    uint64_t m_nSink = 0;
};

class Client : public CRTSPStdClient {
public:
    using CRTSPStdClient::CRTSPStdClient;
    uint64_t m_nFrames = 0;

protected:
    void DeliverInterleaved(int32_t, int32_t, const char* payload, int32_t length) override
    {
        if (length > 0)
            m_nFrames += static_cast<uint8_t>(payload[0]) + static_cast<uint8_t>(payload[length - 1]);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // Static, so it outlives both clients, which are built anew for each input and start with no
    // leftover bytes.
    static Listener listener;
    // The first byte picks the receive size; 0 feeds everything at once.
    size_t chunk = data[0] ? data[0] : size;
    const char* text = reinterpret_cast<const char*>(data + 1);
    size_t left = size - 1;
    Client interleaved(&listener);
    CRTSPClient plain(&listener);
    for (size_t offset = 0; offset < left; offset += chunk) {
        // The last piece is cut to what remains: 10 bytes in chunks of 4 arrive as 4, 4 and 2.
        size_t piece = left - offset < chunk ? left - offset : chunk;
        interleaved.OnData(0, 3, text + offset, static_cast<int32_t>(piece));
        plain.OnData(0, 3, text + offset, static_cast<int32_t>(piece));
    }
    return 0;
}
