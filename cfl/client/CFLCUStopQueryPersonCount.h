#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStopQPersonCount": ends a people-count query session.
class CFLCUStopQueryPersonCountRequest : public CFLUrlFormRequest<CFLCUStopQueryPersonCountRequest> {
public:
    static constexpr uint32_t kOperation = 331;
    static constexpr const char* kName = "cuStopQPersonCount";

    char m_szId[64] = {};
    uint32_t m_nQuerySession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopQueryPersonCountResponse : public CFLEmptyXmlResponse {
public:
    CFLCUStopQueryPersonCountResponse() : CFLEmptyXmlResponse(CFLCUStopQueryPersonCountRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUStopQueryPersonCountDescriptor;
