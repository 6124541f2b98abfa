#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Asks the CMS to synchronise a device's time; the URL ends with "?".
class CFLCUSyncTimeRequest : public CFLQueryUrlFormRequest<CFLCUSyncTimeRequest> {
public:
    static constexpr uint32_t kOperation = 2090;
    static constexpr const char* kName = "CU_SyncTime";

    char m_szDevId[32] = {};
    char m_szDevIp[32] = {};
    uint32_t m_nUserId = 0;
    char m_szUserName[32] = {};
    uint32_t m_nFlag1 = 0;
    static const CFLUrlForm kForm;
};

class CFLCUSyncTimeResponse
    : public CFLXmlFormResponse<CFLCUSyncTimeResponse, CFLCUSyncTimeRequest::kOperation> {
public:
    uint32_t m_nTime = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUSyncTimeDescriptor;
