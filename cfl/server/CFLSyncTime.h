#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// One step of the two-step time synchronisation: the client sends steps 1 and 3, the server answers
// 2 and 4.
class CFLSyncTimeRequest : public CFLUrlFormRequest<CFLSyncTimeRequest> {
public:
    static constexpr uint32_t kOperation = 137;
    static constexpr const char* kName = "syncTime";

    char m_szIp[64] = {};
    uint32_t m_nLevel = 0;
    uint32_t m_nStep = 0;
    uint32_t m_nTime = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLSyncTimeResponse : public CFLXmlFormResponse<CFLSyncTimeResponse, CFLSyncTimeRequest::kOperation> {
public:
    uint32_t m_nStep = 0;
    char m_szDevId[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLSyncTimeDescriptor;
