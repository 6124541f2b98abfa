#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUselessRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A function server logs out; the body is the single pair "useless".
class CFLLogoutFunServerRequest : public CFLUselessRequest {
public:
    static constexpr uint32_t kOperation = 2;
    static constexpr const char* kName = "logoutSvr";

    CFLLogoutFunServerRequest() : CFLUselessRequest(kOperation) {}
};

class CFLLogoutFunServerResponse
    : public CFLServerEmptyResponse<CFLLogoutFunServerRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLLogoutFunServerDescriptor;
