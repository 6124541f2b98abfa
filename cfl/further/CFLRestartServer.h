#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

class CFLRestartServerRequest : public CFLHelperUrlRequest<CFLRestartServerRequest, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2027;
    static constexpr const char* kName = "RestartServer";

    int32_t m_nServerCode = 0;
    int32_t m_nServerType = 0;
    std::string m_strDomainID;
    static const CFLHelperForm kForm;
};

class CFLRestartServerResponse
    : public CFLRawResponseOf<CFLRestartServerRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLRestartServerDescriptor;
