#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveConfig": the configuration text of a device.
class CFLCUSaveConfigRequest : public CFLUrlFormRequest<CFLCUSaveConfigRequest> {
public:
    static constexpr uint32_t kOperation = 1004;
    static constexpr const char* kName = "cuSaveConfig";

    char m_szId[64] = {};
    char m_szConfig[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSaveConfigResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSaveConfigResponse() : CFLEmptyXmlResponse(CFLCUSaveConfigRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSaveConfigDescriptor;
