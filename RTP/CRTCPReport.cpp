#include "RTP/CRTCPReport.h"

#include <cstring>

namespace {

// The common header of an SR, RR or SDES part with no blocks or chunks yet.
void StartPart(CRTCPPacket* packet, int32_t type)
{
    packet->SetVersion();
    packet->SetType(type);
    packet->SetCount(0);
}

}  // namespace

int32_t CRTCPReport::BuildSenderReport(CRTCPPacket* packet, uint32_t ssrc, uint32_t rtpTimestamp,
                                       uint32_t packetCount, uint32_t octetCount)
{
    StartPart(packet, RTCP_SR);
    packet->SetRTCPSSRC(ssrc);
    RTCPSenderInfo info;
    info.rtpTimestamp = rtpTimestamp;
    info.packetCount = packetCount;
    info.octetCount = octetCount;
    packet->SetSenderInfo(info);
    RTCPReportBlock block;
    block.ssrc = ssrc;
    return packet->AddReportBlock(block, 1);
}

int32_t CRTCPReport::BuildReceiverReport(CRTCPPacket* packet, uint32_t senderSsrc, uint32_t ssrc,
                                         uint32_t highestSequence)
{
    StartPart(packet, RTCP_RR);
    packet->SetRTCPSSRC(senderSsrc);
    RTCPReportBlock block;
    block.ssrc = ssrc;
    block.highestSequence = highestSequence;
    return packet->AddReportBlock(block, 1);
}

int32_t CRTCPReport::BuildSDES(CRTCPPacket* packet, uint32_t sessionId)
{
    StartPart(packet, RTCP_SDES);
    RTCPSDESChunk chunk;
    chunk.ssrc = sessionId;
    chunk.type = 3;
    static const char kName[] = "quoran";
    std::memcpy(chunk.text, kName, sizeof kName);
    chunk.length = sizeof kName;
    return packet->AddSDESChunk(1, chunk);
}

int32_t CRTCPReport::BuildApp(CRTCPPacket* packet, uint32_t ssrc, uint16_t value)
{
    packet->SetVersion();
    packet->SetType(RTCP_APP);
    packet->SetRTCPSSRC(ssrc);
    RTCPApp app;
    app.value1 = value;
    return packet->SetApp(app);
}

int32_t CRTCPReport::Append(uint8_t* buffer, int32_t capacity, int32_t used, const CRTCPPacket& part)
{
    int32_t length = part.GetLength();
    if (used < 0 || length > part.GetBlockSize() || used + length > capacity)
        return -1;
    std::memcpy(buffer + used, part.GetBuffer(), static_cast<size_t>(length));
    return used + length;
}
