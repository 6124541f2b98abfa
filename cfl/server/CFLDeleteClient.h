#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Removes a client from a media server.
class CFLDeleteClientRequest : public CFLUrlFormRequest<CFLDeleteClientRequest> {
public:
    static constexpr uint32_t kOperation = 9;
    static constexpr const char* kName = "deleteClient";

    uint32_t m_nClientSessionId = 0;
    static const CFLUrlForm kForm;
};

class CFLDeleteClientResponse : public CFLServerEmptyResponse<CFLDeleteClientRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLDeleteClientDescriptor;
