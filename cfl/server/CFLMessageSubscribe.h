#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Subscribes an address and port to a message type.
class CFLMessageSubscribeRequest : public CFLUrlFormRequest<CFLMessageSubscribeRequest> {
public:
    static constexpr uint32_t kOperation = 29;
    static constexpr const char* kName = "msgSubscribe";

    uint32_t m_nType = 0;
    uint32_t m_nPort = 0;
    char m_szIp[64] = {};
    static const CFLUrlForm kForm;
};

class CFLMessageSubscribeResponse
    : public CFLServerEmptyResponse<CFLMessageSubscribeRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLMessageSubscribeDescriptor;
