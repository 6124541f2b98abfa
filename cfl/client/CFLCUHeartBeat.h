#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuHeartbeat": the keep-alive of every server session.
class CFLCUHeartBeatRequest : public CFLUrlFormRequest<CFLCUHeartBeatRequest> {
public:
    static constexpr uint32_t kOperation = 43;
    static constexpr const char* kName = "cuHeartbeat";

    uint32_t m_nUserId = 0;
    uint32_t m_nExpires = 0;  // seconds since the session's log-in

    static const CFLUrlForm kForm;
};

// unit, time and expires are required, in that order: the first one missing
// fails Decode, the ones before it keep what they read.
class CFLCUHeartBeatResponse
    : public CFLXmlFormResponse<CFLCUHeartBeatResponse, CFLCUHeartBeatRequest::kOperation> {
public:
    uint32_t m_nUnitNo = 0;
    uint32_t m_nTime = 0;
    uint32_t m_nExpires = 0;

    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUHeartBeatDescriptor;
