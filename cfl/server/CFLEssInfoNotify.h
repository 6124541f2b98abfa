#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Announces one ESS server with its log-in. The password is wiped with the packet.
class CFLEssInfoNotifyRequest : public CFLUrlFormRequest<CFLEssInfoNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 339;
    static constexpr const char* kName = "essInfoNotify";

    ~CFLEssInfoNotifyRequest() override;

    uint32_t m_nOperationValue = 0;
    uint32_t m_nIdValue = 0;
    char m_szIp[64] = {};
    uint32_t m_nPort = 0;
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    static const CFLUrlForm kForm;
};

class CFLEssInfoNotifyResponse : public CFLServerEmptyResponse<CFLEssInfoNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLEssInfoNotifyDescriptor;
