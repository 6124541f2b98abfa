#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks the intelligent tracker of a camera to follow object number "object" inside the rectangle.
class CFLCUConIntelliTraclerRequest : public CFLUrlFormRequest<CFLCUConIntelliTraclerRequest> {
public:
    static constexpr uint32_t kOperation = 176;
    static constexpr const char* kName = "cuTracker";

    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nObject = 0;
    uint32_t m_nLeft = 0;
    uint32_t m_nTop = 0;
    uint32_t m_nRight = 0;
    uint32_t m_nBottom = 0;
    static const CFLUrlForm kForm;
};

class CFLCUConIntelliTraclerResponse
    : public CFLServerEmptyResponse<CFLCUConIntelliTraclerRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUConIntelliTraclerDescriptor;
