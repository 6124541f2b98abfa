#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

class CFLCU_NotifyDomainStatusRequest : public CFLHelperUrlRequest<CFLCU_NotifyDomainStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2067;
    static constexpr const char* kName = "CU_NotifyDomainStatus";

    int32_t m_nDomainID = 0;
    int32_t m_nStatus = 0;
    char m_szDomainSN[64] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_NotifyDomainStatusResponse
    : public CFLRawResponseOf<CFLCU_NotifyDomainStatusRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCU_NotifyDomainStatusDescriptor;
