#pragma once

#include <cstdint>
#include <vector>

#include "client/components/CCarPicInfo.h"

namespace GXM {

// Reassembles one monitor's vehicle records from its typed RTP payloads: a
// header, then each picture in pieces ending with an end mark.
class CANPRRtpParser {
public:
    enum { FIRST_CAPACITY = 716800, MAX_PICTURES = 64 };

    CANPRRtpParser(int sequence, CCarPicPool* pool, const char* displayName);
    ~CANPRRtpParser();
    CANPRRtpParser(const CANPRRtpParser&) = delete;
    CANPRRtpParser& operator=(const CANPRRtpParser&) = delete;

    // 0 when this payload completed a record (take it with TakeRecord), -2 for
    // a header of the wrong size, -1 otherwise.
    int PutRtpPacket(int length, const char* nodeId, int sequence, const uint8_t* data, int type);
    CCarPicInfo* TakeRecord();
    // Records abandoned or refused since the parser was made.
    int Dropped() const { return m_nDropped; }
    size_t Capacity() const { return m_buffer.size(); }
    // Bytes a record may hold before it is abandoned.
    void SetRecordLimit(size_t bytes) { m_nRecordLimit = bytes; }

private:
    void Abandon();
    bool Append(const uint8_t* data, int length, const char* failText);

    CarInfoBlock m_block;
    CCarPicInfo* m_pRecord = nullptr;
    CCarPicPool* m_pPool;
    std::vector<uint8_t> m_buffer;
    size_t m_nHeld = 0;
    size_t m_nRecordBytes = 0;
    size_t m_nRecordLimit = 64u * 1024u * 1024u;
    int m_nPicNum = 0;
    bool m_bHeader = false;
    int m_nSequence;
    char m_szTempFolder[260] = {};
    char m_szDisplayName[260] = {};
    int m_nDropped = 0;
};

}  // namespace GXM
