#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// The cameras bound to a user, and the CMS's notice that user relations
// changed: the same three pairs through UrlHelper.
class CFLCU_GetUserCameraIdRequest : public CFLHelperUrlRequest<CFLCU_GetUserCameraIdRequest> {
public:
    static constexpr uint32_t kOperation = 2052;
    static constexpr const char* kName = "CU_GetUserCameraId";

    int32_t m_nFlag = 0;
    char m_szUserId[3072] = {};
    char m_szDomainId[512] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_GetUserCameraIdResponse
    : public CFLRawResponseOf<CFLCU_GetUserCameraIdRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCU_GetUserCameraIdDescriptor;
