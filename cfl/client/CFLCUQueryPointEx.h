#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuQueryPointEx": the preset points of a camera, answered as JSON.
class CFLCUQueryPointExRequest : public CFLUrlFormRequest<CFLCUQueryPointExRequest> {
public:
    static constexpr uint32_t kOperation = 2262;
    static constexpr const char* kName = "cuQueryPointEx";

    uint32_t m_nClientId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

struct CFLQueryPointRecord {
    uint8_t m_nCode = 0;
    char m_szName[32] = {};
    int32_t m_nWatchPoint = 0;
    int32_t m_nLeisureTime = 0;
    int32_t m_nEnable = 0;
};

// The points in {"params": {"QueryPointList": [{"Code", "Name",
// "WatchPoint", "LeisureTime", "Enable"}, ...]}}; no points make the list
// null.
class CFLCUQueryPointExResponse : public CFLMessageResponse {
public:
    static constexpr uint32_t kMaxPoints = 96;

    CFLCUQueryPointExResponse() { m_nOperation = CFLCUQueryPointExRequest::kOperation; }

    // -1 (nothing serialised) for a count above kMaxPoints or a text that
    // does not fit the 8192-byte body.
    int32_t Encode() override;
    // -1 for a bad head or a body that is not JSON, -2 while a body under
    // 8192 bytes is incomplete. At most kMaxPoints points are kept; a member
    // of another type than expected reads as 0 or empty.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint8_t m_nCount = 0;
    CFLQueryPointRecord m_records[kMaxPoints] = {};
};

extern const CFLPacketDescriptor CFLCUQueryPointExDescriptor;
