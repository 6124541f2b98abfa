#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A phone's subscription to pushed messages; only ever made by the operation
// table.
class CFLCUPhoneSubscribeRequest : public CFLUrlFormRequest<CFLCUPhoneSubscribeRequest> {
public:
    static constexpr uint32_t kOperation = 2216;
    static constexpr const char* kName = "cuPhoneSubscribe";

    uint32_t m_nUserId = 0;
    char m_szPhoneId[256] = {};
    int32_t m_nAppId = 0;
    char m_szPushType[64] = {};
    int32_t m_nIsSubscribe = 0;
    char m_szLanguage[32] = {};
    char m_szTimefmt[32] = {};
    int32_t m_nDbOper = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPhoneSubscribeResponse : public CFLHeadOnlyResponse<CFLCUPhoneSubscribeRequest::kOperation,
                                                               CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUPhoneSubscribeDescriptor;
