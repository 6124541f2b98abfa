#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// News items; "_type" -1 with "_new" -1 asks for all.
class CFLCU_GetNewsRequest : public CFLHelperUrlRequest<CFLCU_GetNewsRequest> {
public:
    static constexpr uint32_t kOperation = 2057;
    static constexpr const char* kName = "CU_GetNews";

    int32_t m_nType = 0;
    char m_szNew[1024] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_GetNewsResponse
    : public CFLRawResponseOf<CFLCU_GetNewsRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCU_GetNewsDescriptor;
