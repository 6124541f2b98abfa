#pragma once

#include <cstddef>
#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuQueryPoint": the preset points of a camera.
class CFLCUQueryPointRequest : public CFLUrlFormRequest<CFLCUQueryPointRequest> {
public:
    static constexpr uint32_t kOperation = 74;
    static constexpr const char* kName = "cuQueryPoint";

    uint32_t m_nClientId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

// One preset point of the answer.
struct CFLPresetPoint {
    uint8_t m_nPoint = 0;
    char m_szText[3] = {};  // a short text
    char m_szName[32] = {};
};

// The points as binary records of 36 bytes, held as they travel: the point
// number at offset 0, the short text at 1 (3 bytes) and the name at 4 (32
// bytes), both zero-terminated.
class CFLCUQueryPointResponse : public CFLMessageResponse {
public:
    static constexpr size_t kRecordSize = 36;
    static constexpr uint32_t kMaxPoints = 128;

    CFLCUQueryPointResponse() { m_nOperation = CFLCUQueryPointRequest::kOperation; }

    // -1 (nothing serialised) for a count above kMaxPoints.
    int32_t Encode() override;
    // -1 for a bad head, -2 while a body under 8192 bytes is incomplete. The
    // count is the whole records the body holds, at most kMaxPoints; a
    // remainder is ignored.
    int32_t Decode(const char* bytes, int32_t length) override;

    // The point in the record at index, its texts always terminated; an
    // empty point at kMaxPoints or beyond.
    CFLPresetPoint GetPoint(uint32_t index) const;
    // Writes the point's record at index; -1 past kMaxPoints. The count is
    // the caller's to set.
    int32_t SetPoint(uint32_t index, const CFLPresetPoint& point);

    uint8_t m_nCount = 0;
    uint8_t m_records[kMaxPoints * kRecordSize] = {};
};

extern const CFLPacketDescriptor CFLCUQueryPointDescriptor;
