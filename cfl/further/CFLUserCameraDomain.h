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

// The platform's domains; the request goes without a body.
class CFLCUGetAllDomainInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2066;
    static constexpr const char* kName = "CUGetAllDomainInfo";

    CFLCUGetAllDomainInfoRequest() : CFLFurtherRawRequest(kOperation, 0) {}
};

// The answer document kept whole as text. Large-tolerant, so a list over
// 8192 bytes reaches its reader through the large path instead of being
// dropped.
class CFLCUGetAllDomainInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetAllDomainInfoResponse() { m_nOperation = CFLCUGetAllDomainInfoRequest::kOperation; }

    // -1 when the text does not fit the body.
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szText[8192] = {};
};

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

extern const CFLPacketDescriptor CFLCU_GetUserCameraIdDescriptor;
extern const CFLPacketDescriptor CFLCU_NotifyRelationDescriptor;
extern const CFLPacketDescriptor CFLCUGetAllDomainInfoDescriptor;
extern const CFLPacketDescriptor CFLCU_NotifyDomainStatusDescriptor;
