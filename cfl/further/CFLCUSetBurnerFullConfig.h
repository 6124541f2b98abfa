#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// The full configuration of a burner; the client neither sends nor handles it.
class CFLCUSetBurnerFullConfigRequest : public CFLUrlFormRequest<CFLCUSetBurnerFullConfigRequest> {
public:
    static constexpr uint32_t kOperation = 2108;
    static constexpr const char* kName = "SetBurnerFullConfig";

    char m_szId[64] = {};
    uint32_t m_nBurnerId = 0;
    bool m_bIsEnable = false;
    uint32_t m_nLowerLimit = 0;
    char m_szReserve[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSetBurnerFullConfigResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetBurnerFullConfigResponse() : CFLEmptyXmlResponse(CFLCUSetBurnerFullConfigRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetBurnerFullConfigDescriptor;
