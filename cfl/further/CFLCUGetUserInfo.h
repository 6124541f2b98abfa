#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A user's log-in data; the client neither sends nor handles it.
class CFLCUGetUserInfoRequest : public CFLUrlFormRequest<CFLCUGetUserInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2091;
    static constexpr const char* kName = "CU_GetUserInfo";

    char m_szUserName[256] = {};
    char m_szUserId[256] = {};
    static const CFLUrlForm kForm;
};

// The log-in password travels in the clear, as the peers require; it is wiped
// with the packet.
class CFLCUGetUserInfoResponse
    : public CFLXmlFormResponse<CFLCUGetUserInfoResponse, CFLCUGetUserInfoRequest::kOperation> {
public:
    ~CFLCUGetUserInfoResponse() override;

    char m_szLoginName[256] = {};
    char m_szLoginPwd[256] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetUserInfoDescriptor;
