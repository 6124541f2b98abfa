// Received RTP and RTCP bytes through the packet readers and the RTP-over-TCP
// framing.
#include <cstddef>
#include <cstdint>

#include "RTP/CRTCPPacket.h"
#include "RTP/CRTCPReport.h"
#include "RTP/CRTPPacket.h"
#include "RTP/CRTPSession.h"
#include "RTP/IRTPListener.h"

namespace {

// Takes the same bytes down three paths: as one RTP packet, as RTCP (first part by part, then the
// whole buffer as a single packet), and as an RTP-over-TCP stream delivered in two reads. Values
// and bytes that were read end up in this volatile, so the compiler cannot drop the reads as
// unused.
volatile uint32_t g_sink;

void ReadRtp(const uint8_t* data, size_t size)
{
    CRTPPacket packet;
    if (packet.SetRaw(data, static_cast<int32_t>(size)) != 0)
        return;
    int32_t length = 0;
    const uint8_t* payload = packet.GetPayload(&length);
    uint32_t sum = packet.GetSequence() + packet.GetTimestamp() + packet.GetSSRC();
    for (int32_t i = 0; payload && i < length; ++i)
        sum += payload[i];
    for (int32_t i = 0; i < packet.GetCSRCCount(); ++i)
        sum += packet.GetCSRC(i);
    // The extension length counts 32-bit words, as in the RTP header, so a length of 2 means 8
    // bytes to read.
    if (const uint8_t* ext = packet.GetExtensionData())
        for (int32_t i = 0; i < 4 * packet.GetExtensionLength(); ++i)
            sum += ext[i];
    CRTPPacket copy;
    if (packet.CopyTo(&copy) >= 0)
        sum += static_cast<uint32_t>(copy.GetPayloadLength());
    copy.BuildTcpPrefix();
    g_sink = sum;
}

void ReadRtcpPart(CRTCPPacket* part)
{
    uint32_t sum = static_cast<uint32_t>(part->GetLength() + part->GetRTCPSSRC());
    RTCPSenderInfo info;
    if (part->GetSenderInfo(&info) == 0)
        sum += info.packetCount;
    // The report count in an RTCP header has five bits, so real blocks have indices 0 to 30; 31
    // always asks for one too many.
    for (int32_t i = 0; i < 32; ++i) {
        RTCPReportBlock block;
        if (part->GetReportBlock(i, &block) == 0)
            sum += block.lost + block.highestSequence;
    }
    RTCPApp app;
    if (part->GetApp(&app) == 0)
        sum += app.value1;
    g_sink = sum;
}

struct Reader : IRTPListener {
    int32_t OnRTPPacket(int32_t, int32_t, CRTPPacket* packet) override
    {
        int32_t length = 0;
        const uint8_t* payload = packet->GetPayload(&length);
        // Reading the last byte is enough to show that the reported length stays inside readable
        // memory.
        if (payload && length > 0)
            g_sink = payload[length - 1];
        return 0;
    }
    int32_t OnPeerAddress(int32_t, int32_t, const char*, int32_t) override { return 0; }
};

// The stream in two reads, split where the first byte says.
void ReadTcpStream(const uint8_t* data, size_t size)
{
    Reader reader;
    CRTPSession session(1, RTP_ROLE_RECEIVER, RTP_TRANSPORT_TCP);
    session.SetRTPListener(&reader);
    // The split lies between 0 and size, so either read may be empty. With 10 bytes and a first
    // byte of 25, 25 % 11 gives reads of 3 and 7 bytes.
    size_t split = size ? data[0] % (size + 1) : 0;
    session.OnData(RTP_CHANNEL_REMOTE_RTP, 0, reinterpret_cast<const char*>(data),
                   static_cast<int32_t>(split));
    session.OnData(RTP_CHANNEL_REMOTE_RTP, 0, reinterpret_cast<const char*>(data + split),
                   static_cast<int32_t>(size - split));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 6000)
        return 0;
    ReadRtp(data, size);
    CRTCPReport::ForEachPart(data, static_cast<int32_t>(size), [](CRTCPPacket* part) { ReadRtcpPart(part); });
    CRTCPPacket whole(data, static_cast<int32_t>(size));
    ReadRtcpPart(&whole);
    ReadTcpStream(data, size);
    return 0;
}
