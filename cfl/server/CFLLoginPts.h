#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Logs a picture server in. The password travels as it is, as the peers expect, and is wiped with
// the packet.
class CFLLoginPtsRequest : public CFLUrlFormRequest<CFLLoginPtsRequest> {
public:
    static constexpr uint32_t kOperation = 250;
    static constexpr const char* kName = "funLoginPts";

    ~CFLLoginPtsRequest() override;

    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    static const CFLUrlForm kForm;
};

class CFLLoginPtsResponse : public CFLXmlFormResponse<CFLLoginPtsResponse, CFLLoginPtsRequest::kOperation> {
public:
    uint32_t m_nSessionKey = 0;
    uint32_t m_nHeartbeat = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLLoginPtsDescriptor;
