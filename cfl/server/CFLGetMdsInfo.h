#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks for the client name and password of an id. The password is wiped with the answer.
class CFLGetMdsInfoRequest : public CFLUrlFormRequest<CFLGetMdsInfoRequest> {
public:
    static constexpr uint32_t kOperation = 347;
    static constexpr const char* kName = "getMdsInfo";

    uint32_t m_nIdValue = 0;
    static const CFLUrlForm kForm;
};

class CFLGetMdsInfoResponse
    : public CFLXmlFormResponse<CFLGetMdsInfoResponse, CFLGetMdsInfoRequest::kOperation> {
public:
    ~CFLGetMdsInfoResponse() override;

    char m_szClientName[128] = {};
    char m_szPassword[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLGetMdsInfoDescriptor;
