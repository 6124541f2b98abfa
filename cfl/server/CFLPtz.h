#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A PTZ movement passed on between servers.
class CFLPtzRequest : public CFLUrlFormRequest<CFLPtzRequest> {
public:
    static constexpr uint32_t kOperation = 70;
    static constexpr const char* kName = "internalPtz";

    uint8_t m_nDirect = 0;
    uint8_t m_nStep = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLPtzResponse : public CFLServerEmptyResponse<CFLPtzRequest::kOperation> {};

extern const CFLPacketDescriptor CFLPtzDescriptor;
