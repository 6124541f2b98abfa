#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Changes the logged-in user's password. The passwords travel in the clear, as
// the CMS requires; every buffer that held them is wiped.
class CFLCUUserPwdUpdateRequest : public CFLUrlFormRequest<CFLCUUserPwdUpdateRequest> {
public:
    static constexpr uint32_t kOperation = 2195;
    static constexpr const char* kName = "CU_UserPwdUpdate";

    ~CFLCUUserPwdUpdateRequest() override;

    uint32_t m_nUserId = 0;
    char m_szOldPwd[50] = {};
    char m_szNewPwd[50] = {};
    static const CFLUrlForm kForm;
};

class CFLCUUserPwdUpdateResponse : public CFLHeadOnlyResponse<CFLCUUserPwdUpdateRequest::kOperation,
                                                              CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUUserPwdUpdateDescriptor;
