#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

class CFLGetServersStatusRequest
    : public CFLHelperUrlRequest<CFLGetServersStatusRequest, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2025;
    static constexpr const char* kName = "GetServersStatus";

    int32_t m_nLevel = 0;
    std::string m_strDomainID;
    static const CFLHelperForm kForm;
};

class CFLGetServersStatusResponse
    : public CFLRawResponseOf<CFLGetServersStatusRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLGetServersStatusDescriptor;
