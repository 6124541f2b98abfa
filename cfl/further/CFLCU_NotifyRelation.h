#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

class CFLCU_NotifyRelationRequest : public CFLHelperUrlRequest<CFLCU_NotifyRelationRequest> {
public:
    static constexpr uint32_t kOperation = 2051;
    static constexpr const char* kName = "CU_NotifyRelation";

    int32_t m_nFlag = 0;
    char m_szUserId[3072] = {};
    char m_szDomainId[512] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_NotifyRelationResponse
    : public CFLRawResponseOf<CFLCU_NotifyRelationRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCU_NotifyRelationDescriptor;
