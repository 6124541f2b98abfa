#include "RTP/CRTPPacket.h"

#include <cstring>
#include <new>

#include "AX_API/AX_ByteOrder.h"

namespace {

// Header length of the RTP bytes at p, -1 when it cannot be read within
// length bytes.
int32_t HeaderLengthIn(const uint8_t* p, int32_t length)
{
    if (length < CRTPPacket::kFixedHeader)
        return -1;
    int32_t header = CRTPPacket::kFixedHeader + 4 * (p[0] & 0x0f);
    if (p[0] & 0x10) {
        if (header + 4 > length)
            return -1;
        header += 4 + 4 * AX_ReadBE16(p + header + 2);
    }
    return header <= length ? header : -1;
}

}  // namespace

CRTPPacket::CRTPPacket()
{
    Reset();
}

CRTPPacket::CRTPPacket(const void* data, int32_t length) : CRTPPacket()
{
    SetRaw(data, length);
}

void CRTPPacket::Reset()
{
    m_pLarge.reset();
    m_pData = m_block;
    m_nCapacity = kBlockSize;
    std::memset(m_block, 0, sizeof m_block);
    m_block[kPrefixSize] = 0x80;
    m_nPayloadLength = 0;
    m_nSize = kBlockSize;
}

int32_t CRTPPacket::Reserve(int32_t size)
{
    if (size <= m_nCapacity)
        return 0;
    if (size > kMaxSize)
        return -1;
    std::unique_ptr<uint8_t[]> large(new (std::nothrow) uint8_t[kPrefixSize + size]);
    if (!large)
        return -1;
    std::memcpy(large.get(), m_pData, static_cast<size_t>(kPrefixSize + m_nCapacity));
    std::memset(large.get() + kPrefixSize + m_nCapacity, 0, static_cast<size_t>(size - m_nCapacity));
    m_pLarge = std::move(large);
    m_pData = m_pLarge.get();
    m_nCapacity = size;
    return 0;
}

void CRTPPacket::SetMarker(int32_t flag)
{
    if (flag)
        Rtp()[1] |= 0x80;
    else
        Rtp()[1] &= 0x7f;
}

void CRTPPacket::SetPayloadType(int32_t pt)
{
    Rtp()[1] = static_cast<uint8_t>((Rtp()[1] & 0x80) | (pt & 0x7f));
}

uint16_t CRTPPacket::GetSequence() const
{
    return AX_ReadBE16(Rtp() + 2);
}

void CRTPPacket::SetSequence(uint16_t sequence)
{
    AX_WriteBE16(Rtp() + 2, sequence);
}

uint32_t CRTPPacket::GetTimestamp() const
{
    return AX_ReadBE32(Rtp() + 4);
}

void CRTPPacket::SetTimestamp(uint32_t timestamp)
{
    AX_WriteBE32(Rtp() + 4, timestamp);
}

uint32_t CRTPPacket::GetSSRC() const
{
    return AX_ReadBE32(Rtp() + 8);
}

void CRTPPacket::SetSSRC(uint32_t ssrc)
{
    AX_WriteBE32(Rtp() + 8, ssrc);
}

uint32_t CRTPPacket::GetCSRC(int32_t index) const
{
    if (index < 0 || index >= GetCSRCCount())
        return 0;
    return AX_ReadBE32(Rtp() + kFixedHeader + 4 * index);
}

void CRTPPacket::SetCSRC(int32_t index, uint32_t value)
{
    if (index < 0 || index >= GetCSRCCount())
        return;
    AX_WriteBE32(Rtp() + kFixedHeader + 4 * index, value);
}

int32_t CRTPPacket::GetHeaderLength() const
{
    int32_t header = ExtensionOffset();
    if (GetExtension())
        header += 4 + 4 * AX_ReadBE16(Rtp() + header + 2);
    return header;
}

int32_t CRTPPacket::GetExtensionProfile() const
{
    if (!GetExtension())
        return -1;
    return AX_ReadBE16(Rtp() + ExtensionOffset());
}

void CRTPPacket::SetExtensionProfile(uint16_t profile)
{
    if (GetExtension())
        AX_WriteBE16(Rtp() + ExtensionOffset(), profile);
}

int32_t CRTPPacket::GetExtensionLength() const
{
    if (!GetExtension())
        return 0;
    return AX_ReadBE16(Rtp() + ExtensionOffset() + 2);
}

void CRTPPacket::SetExtensionLength(uint16_t words)
{
    if (GetExtension())
        AX_WriteBE16(Rtp() + ExtensionOffset() + 2, words);
}

uint8_t* CRTPPacket::GetExtensionData()
{
    if (!GetExtension() || GetHeaderLength() > m_nSize)
        return nullptr;
    return Rtp() + ExtensionOffset() + 4;
}

uint8_t* CRTPPacket::GetPayload(int32_t* length)
{
    int32_t header = GetHeaderLength();
    if (header > m_nSize || m_nPayloadLength < 0 || header + m_nPayloadLength > m_nCapacity) {
        if (length)
            *length = 0;
        return nullptr;
    }
    if (length)
        *length = m_nPayloadLength;
    return Rtp() + header;
}

int32_t CRTPPacket::SetPayload(int32_t length, const void* data)
{
    int32_t header = GetHeaderLength();
    if (length < 0 || header + length > m_nSize || (length > 0 && !data))
        return -1;
    if (length > 0)
        std::memcpy(Rtp() + header, data, static_cast<size_t>(length));
    m_nPayloadLength = length;
    return 0;
}

int32_t CRTPPacket::AppendPayload(int32_t length, const void* data)
{
    int32_t end = GetHeaderLength() + m_nPayloadLength;
    if (length < 0 || end + length > m_nSize || (length > 0 && !data))
        return -1;
    if (length > 0)
        std::memcpy(Rtp() + end, data, static_cast<size_t>(length));
    m_nPayloadLength += length;
    return 0;
}

int32_t CRTPPacket::SetRaw(const void* data, int32_t length)
{
    if (!data || length > kMaxSize)
        return -1;
    int32_t header = HeaderLengthIn(static_cast<const uint8_t*>(data), length);
    if (header < 0 || Reserve(length) != 0)
        return -1;
    std::memcpy(Rtp(), data, static_cast<size_t>(length));
    m_nSize = length;
    m_nPayloadLength = length - header;
    return 0;
}

int32_t CRTPPacket::SetReceived(int32_t length, const void* rest)
{
    if (length <= m_nCapacity)
        return SetReceived(length);
    const int32_t held = m_nCapacity;
    if (!rest || HeaderLengthIn(Rtp(), length) < 0 || Reserve(length) != 0)
        return -1;
    std::memcpy(Rtp() + held, rest, static_cast<size_t>(length - held));
    return SetReceived(length);
}

int32_t CRTPPacket::SetReceived(int32_t length)
{
    if (length > m_nCapacity)
        return -1;
    int32_t header = HeaderLengthIn(Rtp(), length);
    if (header < 0)
        return -1;
    m_nSize = length;
    m_nPayloadLength = length - header;
    return 0;
}

int32_t CRTPPacket::CopyTo(CRTPPacket* other) const
{
    if (!other)
        return -1;
    int32_t header = GetHeaderLength();
    int32_t used = header + m_nPayloadLength;
    if (header > m_nSize || m_nPayloadLength < 0 || used > m_nCapacity ||
        other->Reserve(used > m_nSize ? used : m_nSize) != 0)
        return -1;
    std::memcpy(other->Rtp(), Rtp(), static_cast<size_t>(used));
    if (used < other->m_nSize)
        std::memset(other->Rtp() + used, 0, static_cast<size_t>(other->m_nSize - used));
    other->m_nSize = m_nSize;
    other->m_nPayloadLength = m_nPayloadLength;
    return other->GetHeaderLength() + other->m_nPayloadLength;
}

void CRTPPacket::BuildTcpPrefix()
{
    m_pData[0] = 0x24;
    m_pData[1] = 0;
    AX_WriteBE16(m_pData + 2, static_cast<uint16_t>(GetHeaderLength() + m_nPayloadLength));
}
