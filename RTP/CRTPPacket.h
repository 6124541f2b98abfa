#pragma once

#include <cstdint>
#include <memory>

#include "net/CObjectPool.h"

class CRTPPacket;
using CRTPPacketPoolBase = CObjectPool<CRTPPacket>;

// One RTP packet in wire order, with room for the four-byte interleave prefix
// right in front so that prefix and packet go out on a TCP connection as one
// block. A packet is built in, and mostly received into, a block of
// kBlockSize bytes; a received packet up to kMaxSize (the longest interleaved
// frame, above any datagram) is taken whole in a larger block of its own,
// which the reset gives back. Reference-counted; a pooled packet goes back to
// its pool, reset, on its last Release.
class CRTPPacket : public CPooledObject<CRTPPacket> {
public:
    static constexpr int32_t kBlockSize = 5120;
    static constexpr int32_t kMaxSize = 65535;
    static constexpr int32_t kFixedHeader = 12;
    static constexpr int32_t kPrefixSize = 4;

    CRTPPacket();
    // Holds a copy of a received packet, as SetRaw; no pool.
    CRTPPacket(const void* data, int32_t length);
    ~CRTPPacket() override = default;

    int32_t GetVersion() const { return m_pData[kPrefixSize] >> 6; }
    void SetVersion() { m_pData[kPrefixSize] |= 0x80; }
    int32_t GetExtension() const { return (m_pData[kPrefixSize] & 0x10) ? 1 : 0; }
    void SetExtension() { m_pData[kPrefixSize] |= 0x10; }
    int32_t GetMarker() const { return (m_pData[kPrefixSize + 1] & 0x80) ? 1 : 0; }
    void SetMarker(int32_t flag);
    int32_t GetPayloadType() const { return m_pData[kPrefixSize + 1] & 0x7f; }
    void SetPayloadType(int32_t pt);
    uint16_t GetSequence() const;
    void SetSequence(uint16_t sequence);
    uint32_t GetTimestamp() const;
    void SetTimestamp(uint32_t timestamp);
    uint32_t GetSSRC() const;
    void SetSSRC(uint32_t ssrc);
    int32_t GetCSRCCount() const { return m_pData[kPrefixSize] & 0x0f; }
    uint32_t GetCSRC(int32_t index) const;
    void SetCSRC(int32_t index, uint32_t value);

    // 12 + 4 * CC, plus 4 + 4 * extension words with X set. Computed from the
    // header bytes, so it may exceed the size of a malformed packet.
    int32_t GetHeaderLength() const;
    // -1 when X is clear.
    int32_t GetExtensionProfile() const;
    void SetExtensionProfile(uint16_t profile);
    // In 32-bit words; 0 when X is clear.
    int32_t GetExtensionLength() const;
    void SetExtensionLength(uint16_t words);
    // First extension word; nullptr when X is clear or the words would lie
    // beyond the packet.
    uint8_t* GetExtensionData();

    // The payload and its length; nullptr and 0 when the header does not fit.
    uint8_t* GetPayload(int32_t* length);
    // -1 (nothing copied) when header + length exceeds the size.
    int32_t SetPayload(int32_t length, const void* data);
    int32_t AppendPayload(int32_t length, const void* data);

    // Stores a whole received packet: -1 when it is longer than kMaxSize,
    // shorter than the fixed header, its header runs past its end, or no
    // block for it can be had.
    int32_t SetRaw(const void* data, int32_t length);
    // Copies header and payload into other; returns other's header + payload
    // length, or -1 when this packet's header does not fit in it.
    int32_t CopyTo(CRTPPacket* other) const;

    // Writes "$", channel 0 and the 16-bit length of header + payload.
    void BuildTcpPrefix();
    uint8_t* GetTcpData() { return m_pData; }
    int32_t GetTcpLength() const { return m_nPayloadLength + GetHeaderLength() + kPrefixSize; }

    uint8_t* GetRTPData() { return m_pData + kPrefixSize; }
    const uint8_t* GetRTPData() const { return m_pData + kPrefixSize; }
    // Room for RTP bytes at GetRTPData.
    int32_t GetCapacity() const { return m_nCapacity; }
    int32_t GetSize() const { return m_nSize; }
    int32_t GetPayloadLength() const { return m_nPayloadLength; }
    // Header + payload: the bytes of the packet on the wire.
    int32_t GetPacketLength() const { return GetHeaderLength() + m_nPayloadLength; }
    // For receivers that fill GetRTPData directly: sets the size and the
    // payload length as SetRaw would; -1 (and no change) when the bytes do
    // not hold a whole header or are longer than the capacity.
    int32_t SetReceived(int32_t length);
    // The same for a datagram received past the capacity: its bytes from
    // GetCapacity() on lie in rest, and move into a block that holds them
    // all.
    int32_t SetReceived(int32_t length, const void* rest);

    // Back to the state of a new packet (pool binding kept).
    void Reset();

protected:
    void OnRecycle() override { Reset(); }

private:
    uint8_t* Rtp() { return m_pData + kPrefixSize; }
    const uint8_t* Rtp() const { return m_pData + kPrefixSize; }
    // Room for size RTP bytes, the bytes held kept; -1 above kMaxSize or
    // when no block can be had.
    int32_t Reserve(int32_t size);
    // Offset of the extension profile field.
    int32_t ExtensionOffset() const { return kFixedHeader + 4 * GetCSRCCount(); }

    int32_t m_nPayloadLength = 0;
    uint8_t m_block[kPrefixSize + kBlockSize];
    std::unique_ptr<uint8_t[]> m_pLarge;
    uint8_t* m_pData = m_block;
    int32_t m_nCapacity = kBlockSize;
    int32_t m_nSize = kBlockSize;
};
