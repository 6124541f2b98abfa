#pragma once

#include <cstdint>

#include "net/CObjectPool.h"

class CRTCPPacket;
using CRTCPPacketPoolBase = CObjectPool<CRTCPPacket>;

enum RTCPType : int32_t {
    RTCP_SR = 200,
    RTCP_RR = 201,
    RTCP_SDES = 202,
    RTCP_BYE = 203,
    RTCP_APP = 204,
};

struct RTCPSenderInfo {
    uint32_t ntpMsw = 0;
    uint32_t ntpLsw = 0;
    uint32_t rtpTimestamp = 0;
    uint32_t packetCount = 0;
    uint32_t octetCount = 0;
};

struct RTCPReportBlock {
    uint32_t ssrc = 0;
    uint32_t lost = 0;  // cumulative lost * 256 + fraction lost
    uint32_t highestSequence = 0;
    uint32_t jitter = 0;
    uint32_t lastSR = 0;
    uint32_t delaySinceLastSR = 0;
};

struct RTCPSDESChunk {
    uint32_t ssrc = 0;
    uint8_t type = 0;
    uint8_t length = 0;
    uint8_t text[66] = {};
};

struct RTCPApp {
    uint8_t name[4] = {};
    uint16_t value1 = 0;
    uint16_t value2 = 0;
};

// One RTCP packet in a byte block: builders for the parts this program sends
// and readers for received parts. Every read and write is bounded by the
// block and, for received bytes, by the bytes held.
class CRTCPPacket : public CPooledObject<CRTCPPacket> {
public:
    static constexpr int32_t kBlockSize = 200;
    static constexpr int32_t kMaxCount = 31;
    static constexpr int32_t kAppSubtype = 14;

    CRTCPPacket();
    explicit CRTCPPacket(int32_t type);
    // A block of exactly length bytes holding a copy of data.
    CRTCPPacket(const void* data, int32_t length);
    ~CRTCPPacket() override;
    CRTCPPacket(const CRTCPPacket&) = delete;
    CRTCPPacket& operator=(const CRTCPPacket&) = delete;

    int32_t GetVersion() const { return m_pBuffer[0] >> 6; }
    void SetVersion() { m_pBuffer[0] = static_cast<uint8_t>((m_pBuffer[0] & 0x3f) | 0x80); }
    int32_t GetPadding() const { return (m_pBuffer[0] >> 5) & 1; }
    void SetPadding(int32_t flag);
    int32_t GetCount() const { return m_pBuffer[0] & 0x1f; }
    void SetCount(int32_t count);
    int32_t GetType() const { return m_pBuffer[1]; }
    void SetType(int32_t type) { m_pBuffer[1] = static_cast<uint8_t>(type); }
    // (length field + 1) * 4 bytes.
    int32_t GetLength() const;
    // Length field for a part of n bytes rounded up to whole words.
    void SetLengthBytes(int32_t bytes);

    // Bytes 4-7 for SR, RR, BYE and APP; -1 for other types or when the
    // bytes are not there.
    int64_t GetRTCPSSRC() const;
    void SetRTCPSSRC(uint32_t ssrc);
    // SR and RR only (else -1); -2 when the bytes are not there.
    int32_t SetSenderInfo(const RTCPSenderInfo& info);
    int32_t GetSenderInfo(RTCPSenderInfo* info) const;
    // n is the new block count: -2 above 31 or beyond the block, -3 unless it
    // is the current count + 1, -1 unless the type is SR or RR.
    int32_t AddReportBlock(const RTCPReportBlock& block, int32_t n);
    // -2 unless 0 <= index < count and the block lies in the bytes held; -1
    // unless SR or RR.
    int32_t GetReportBlock(int32_t index, RTCPReportBlock* block) const;
    // n is the new chunk count; codes as AddReportBlock, for SDES. The item
    // length is that of the text without trailing zeros, and the chunk is
    // closed by null octets up to a whole number of words.
    int32_t AddSDESChunk(int32_t n, const RTCPSDESChunk& chunk);
    // APP only (else -1): subtype 14, name, two numbers, 16 bytes.
    int32_t SetApp(const RTCPApp& app);
    // APP with subtype 14 only (else -1); -2 when the bytes are not there.
    int32_t GetApp(RTCPApp* app) const;

    // Copies at most the block's size of received bytes and sets the length;
    // returns the bytes copied.
    int32_t SetData(const void* data, int32_t length);
    uint8_t* GetBuffer() { return m_pBuffer; }
    const uint8_t* GetBuffer() const { return m_pBuffer; }
    int32_t GetBlockSize() const { return m_nCapacity; }
    int32_t GetDataLength() const { return m_nLength; }

private:
    // Bytes that readers may look at: those held, or the whole block for a
    // packet being built.
    int32_t ReadLimit() const;
    bool IsReport() const { return GetType() == RTCP_SR || GetType() == RTCP_RR; }
    int32_t BlockOffset(int32_t index) const { return (GetType() == RTCP_SR ? 28 : 8) + 24 * index; }

    uint8_t* m_pBuffer = nullptr;
    int32_t m_nCapacity = 0;
    int32_t m_nLength = 0;
};
