#include "RTP/CRTCPPacket.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "AX_API/AX_ByteOrder.h"

namespace {

// The common header is read from every packet, so even a tiny received part
// gets a block of at least this many (zeroed) bytes.
constexpr int32_t kMinBlock = 4;

}  // namespace

CRTCPPacket::CRTCPPacket() : m_pBuffer(new uint8_t[kBlockSize]()), m_nCapacity(kBlockSize) {}

CRTCPPacket::CRTCPPacket(int32_t type) : CRTCPPacket()
{
    SetType(type);
}

CRTCPPacket::CRTCPPacket(const void* data, int32_t length)
{
    if (length < 0 || !data)
        length = 0;
    m_nCapacity = std::max(length, kMinBlock);
    m_pBuffer = new uint8_t[m_nCapacity]();
    if (length > 0)
        std::memcpy(m_pBuffer, data, static_cast<size_t>(length));
    m_nLength = length;
}

CRTCPPacket::~CRTCPPacket()
{
    delete[] m_pBuffer;
}

void CRTCPPacket::SetPadding(int32_t flag)
{
    m_pBuffer[0] = static_cast<uint8_t>((m_pBuffer[0] & ~0x20) | ((flag & 1) << 5));
}

void CRTCPPacket::SetCount(int32_t count)
{
    m_pBuffer[0] = static_cast<uint8_t>((m_pBuffer[0] & 0xe0) | (count & 0x1f));
}

int32_t CRTCPPacket::GetLength() const
{
    return (AX_ReadBE16(m_pBuffer + 2) + 1) * 4;
}

void CRTCPPacket::SetLengthBytes(int32_t bytes)
{
    AX_WriteBE16(m_pBuffer + 2, static_cast<uint16_t>((bytes + 3) / 4 - 1));
}

int32_t CRTCPPacket::ReadLimit() const
{
    return m_nLength > 0 ? std::min(m_nLength, m_nCapacity) : m_nCapacity;
}

int64_t CRTCPPacket::GetRTCPSSRC() const
{
    int32_t type = GetType();
    if (type != RTCP_SR && type != RTCP_RR && type != RTCP_BYE && type != RTCP_APP)
        return -1;
    if (ReadLimit() < 8)
        return -1;
    return AX_ReadBE32(m_pBuffer + 4);
}

void CRTCPPacket::SetRTCPSSRC(uint32_t ssrc)
{
    int32_t type = GetType();
    if (type != RTCP_SR && type != RTCP_RR && type != RTCP_BYE && type != RTCP_APP)
        return;
    if (m_nCapacity < 8)
        return;
    AX_WriteBE32(m_pBuffer + 4, ssrc);
    AX_WriteBE16(m_pBuffer + 2, 1);
}

int32_t CRTCPPacket::SetSenderInfo(const RTCPSenderInfo& info)
{
    if (!IsReport())
        return -1;
    if (m_nCapacity < 28)
        return -2;
    AX_WriteBE32(m_pBuffer + 8, info.ntpMsw);
    AX_WriteBE32(m_pBuffer + 12, info.ntpLsw);
    AX_WriteBE32(m_pBuffer + 16, info.rtpTimestamp);
    AX_WriteBE32(m_pBuffer + 20, info.packetCount);
    AX_WriteBE32(m_pBuffer + 24, info.octetCount);
    AX_WriteBE16(m_pBuffer + 2, 6);
    return 0;
}

int32_t CRTCPPacket::GetSenderInfo(RTCPSenderInfo* info) const
{
    if (!IsReport())
        return -1;
    if (!info || ReadLimit() < 28)
        return -2;
    info->ntpMsw = AX_ReadBE32(m_pBuffer + 8);
    info->ntpLsw = AX_ReadBE32(m_pBuffer + 12);
    info->rtpTimestamp = AX_ReadBE32(m_pBuffer + 16);
    info->packetCount = AX_ReadBE32(m_pBuffer + 20);
    info->octetCount = AX_ReadBE32(m_pBuffer + 24);
    return 0;
}

int32_t CRTCPPacket::AddReportBlock(const RTCPReportBlock& block, int32_t n)
{
    if (n > kMaxCount)
        return -2;
    if (n != GetCount() + 1)
        return -3;
    if (!IsReport())
        return -1;
    int32_t offset = BlockOffset(n - 1);
    if (offset + 24 > m_nCapacity)
        return -2;
    SetCount(n);
    uint8_t* p = m_pBuffer + offset;
    AX_WriteBE32(p, block.ssrc);
    // Wire: fraction lost in the top byte, cumulative lost in the low 24 bits.
    AX_WriteBE32(p + 4, ((block.lost & 0xff) << 24) | ((block.lost >> 8) & 0xffffff));
    AX_WriteBE32(p + 8, block.highestSequence);
    AX_WriteBE32(p + 12, block.jitter);
    AX_WriteBE32(p + 16, block.lastSR);
    AX_WriteBE32(p + 20, block.delaySinceLastSR);
    SetLengthBytes(offset + 24);
    return 0;
}

int32_t CRTCPPacket::GetReportBlock(int32_t index, RTCPReportBlock* block) const
{
    if (index < 0 || index >= GetCount())
        return -2;
    if (!IsReport())
        return -1;
    int32_t offset = BlockOffset(index);
    if (!block || offset + 24 > ReadLimit())
        return -2;
    const uint8_t* p = m_pBuffer + offset;
    block->ssrc = AX_ReadBE32(p);
    uint32_t lost = AX_ReadBE32(p + 4);
    block->lost = ((lost & 0xffffff) << 8) | (lost >> 24);
    block->highestSequence = AX_ReadBE32(p + 8);
    block->jitter = AX_ReadBE32(p + 12);
    block->lastSR = AX_ReadBE32(p + 16);
    block->delaySinceLastSR = AX_ReadBE32(p + 20);
    return 0;
}

int32_t CRTCPPacket::AddSDESChunk(int32_t n, const RTCPSDESChunk& chunk)
{
    if (n > kMaxCount)
        return -2;
    if (n != GetCount() + 1)
        return -3;
    if (GetType() != RTCP_SDES)
        return -1;
    int32_t textLength = std::min<int32_t>(chunk.length, sizeof chunk.text);
    // Trailing zeros of the text are padding, not text: the item list must
    // end with at least one null octet, or a reader takes the next part of
    // the compound for more items. So the length byte is the text's own
    // ("quoran" and a zero give 6), not the padded length (10), which would
    // count the null octets as text and leave the list unterminated; the
    // part keeps its 20 bytes.
    while (textLength > 0 && chunk.text[textLength - 1] == 0)
        --textLength;
    // SSRC, type, length, text and 1 to 4 null octets make whole words.
    int32_t stored = textLength - ((textLength + 2) % 4) + 4;
    // Chunks follow one another; a fixed stride would overlap long items.
    int32_t offset = n == 1 ? 4 : GetLength();
    if (offset + 6 + stored > m_nCapacity)
        return -2;
    SetCount(n);
    uint8_t* p = m_pBuffer + offset;
    AX_WriteBE32(p, chunk.ssrc);
    p[4] = chunk.type;
    p[5] = static_cast<uint8_t>(textLength);
    std::memset(p + 6, 0, static_cast<size_t>(stored));
    std::memcpy(p + 6, chunk.text, static_cast<size_t>(textLength));
    SetLengthBytes(offset + 6 + stored);
    return 0;
}

int32_t CRTCPPacket::SetApp(const RTCPApp& app)
{
    if (GetType() != RTCP_APP)
        return -1;
    if (m_nCapacity < 16)
        return -2;
    SetCount(kAppSubtype);
    std::memcpy(m_pBuffer + 8, app.name, 4);
    AX_WriteBE16(m_pBuffer + 12, app.value1);
    AX_WriteBE16(m_pBuffer + 14, app.value2);
    AX_WriteBE16(m_pBuffer + 2, 3);
    return 0;
}

int32_t CRTCPPacket::GetApp(RTCPApp* app) const
{
    if (GetType() != RTCP_APP || GetCount() != kAppSubtype)
        return -1;
    if (!app || ReadLimit() < 16)
        return -2;
    std::memcpy(app->name, m_pBuffer + 8, 4);
    app->value1 = AX_ReadBE16(m_pBuffer + 12);
    app->value2 = AX_ReadBE16(m_pBuffer + 14);
    return 0;
}

int32_t CRTCPPacket::SetData(const void* data, int32_t length)
{
    if (!data || length < 0)
        length = 0;
    int32_t copied = std::min(length, m_nCapacity);
    if (copied > 0)
        std::memcpy(m_pBuffer, data, static_cast<size_t>(copied));
    m_nLength = copied;
    return copied;
}
