#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/CXmlDocument.h"

// "cuSetElectricNet": a power-grid control command, in the Params document
// of a large body without data. ChnlId may be left out of a received one.
class CFLCUSetElectricNetRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 2210;
    static constexpr const char* kName = "cuSetElectricNet";

    CFLCUSetElectricNetRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    uint32_t m_nUserId = 0;
    char m_szDeviceId[64] = {};
    uint32_t m_nType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nChnlId = 0;
};

class CFLCUSetElectricNetResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetElectricNetResponse() : CFLEmptyXmlResponse(CFLCUSetElectricNetRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetElectricNetDescriptor;
