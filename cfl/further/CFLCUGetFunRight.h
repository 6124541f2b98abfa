#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Whether a user holds a function right. The password travels in the clear,
// as the CMS requires; the body is wiped when it cannot be written whole.
class CFLCUGetFunRightRequest : public CFLUrlFormRequest<CFLCUGetFunRightRequest> {
public:
    static constexpr uint32_t kOperation = 2219;
    static constexpr const char* kName = "cuGetFunRight";

    // Wipes the password and every buffer that held it.
    ~CFLCUGetFunRightRequest() override;

    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    int32_t m_nRight = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetFunRightResponse
    : public CFLCheckedUrlFormResponse<CFLCUGetFunRightResponse, CFLCUGetFunRightRequest::kOperation,
                                       CFL_BODY_WAIT_SMALL> {
public:
    int32_t m_nRight = 0;
    int32_t m_nEnable = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetFunRightDescriptor;
