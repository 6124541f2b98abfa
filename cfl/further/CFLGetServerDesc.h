#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// Server description, restart and state queries: UrlHelper requests whose
// answers are server-status documents the receiver reads itself.
class CFLGetServerDescRequest : public CFLHelperUrlRequest<CFLGetServerDescRequest, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2024;
    static constexpr const char* kName = "GetServerDesc";

    int32_t m_nServerCode = 0;
    int32_t m_nServerType = 0;
    std::string m_strDomainID;
    static const CFLHelperForm kForm;
};

class CFLGetServerDescResponse
    : public CFLRawResponseOf<CFLGetServerDescRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLGetServerDescDescriptor;
