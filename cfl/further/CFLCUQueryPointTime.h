#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The timed PTZ points of a camera.
class CFLCUQueryPointTimeRequest : public CFLUrlFormRequest<CFLCUQueryPointTimeRequest> {
public:
    static constexpr uint32_t kOperation = 2155;
    static constexpr const char* kName = "queryPointTime";

    uint32_t m_nClientId = 0;
    uint32_t m_nChannelNo = 0;
    char m_szCameraId[64] = {};
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

// The answer: point records of 100 raw bytes each. Encode sends at most 81
// (what the body buffer holds); the records counted never pass the bytes
// that arrived nor the 128 the area holds. A body of 8192 bytes or more
// arrives beside the packet and is read with ReadRecords.
class CFLCUQueryPointTimeResponse : public CFLMessageResponse {
public:
    static constexpr uint32_t kRecordSize = 100;
    static constexpr uint32_t kMaxRecords = 128;
    static constexpr uint32_t kMaxSent = 81;

    CFLCUQueryPointTimeResponse() { m_nOperation = CFLCUQueryPointTimeRequest::kOperation; }

    // -1 (nothing serialised) for more than 81 records.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
    // Copies the first length bytes (at most the area) and counts the whole
    // records among them.
    void ReadRecords(const char* bytes, size_t length);

    uint8_t m_nCount = 0;
    uint8_t m_records[kMaxRecords * kRecordSize] = {};
};

extern const CFLPacketDescriptor CFLCUQueryPointTimeDescriptor;
