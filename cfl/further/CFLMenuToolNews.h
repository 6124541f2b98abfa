#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// The menu and navigation tools the client shows; the request goes without
// a body. The answer is large-tolerant, so a long tool list reaches its
// reader through the large path instead of being dropped.
class CFLCU_GetMenuToolRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2056;
    static constexpr const char* kName = "CU_GetMenuTool";

    CFLCU_GetMenuToolRequest() : CFLFurtherRawRequest(kOperation, 0) {}
};

class CFLCU_GetMenuToolResponse
    : public CFLRawResponseOf<CFLCU_GetMenuToolRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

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

// The CMS's notice that news items changed.
class CFLCU_NotifyNewsRequestRequest : public CFLHelperUrlRequest<CFLCU_NotifyNewsRequestRequest> {
public:
    static constexpr uint32_t kOperation = 2058;
    static constexpr const char* kName = "CU_NotifyNewsRequest";

    int32_t m_nFlag = 0;
    char m_szNewsId[1024] = {};
    static const CFLHelperForm kForm;
};

class CFLCU_NotifyNewsRequestResponse : public CFLRawResponseOf<CFLCU_NotifyNewsRequestRequest::kOperation> {
};

class CFLOilFieldInfoRequest : public CFLHelperUrlRequest<CFLOilFieldInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2059;
    static constexpr const char* kName = "OilFieldInfoRequest";

    char m_szOilCode[64] = {};
    char m_szIp[64] = {};
    static const CFLHelperForm kForm;
};

class CFLOilFieldInfoResponse : public CFLRawResponseOf<CFLOilFieldInfoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCU_GetMenuToolDescriptor;
extern const CFLPacketDescriptor CFLCU_GetNewsDescriptor;
extern const CFLPacketDescriptor CFLCU_NotifyNewsRequestDescriptor;
extern const CFLPacketDescriptor CFLOilFieldInfoDescriptor;
