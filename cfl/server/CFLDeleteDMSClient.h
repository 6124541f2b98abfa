#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Removes a client from the DMS server.
class CFLDeleteDMSClientRequest : public CFLUrlFormRequest<CFLDeleteDMSClientRequest> {
public:
    static constexpr uint32_t kOperation = 58;
    static constexpr const char* kName = "dmsDeleteClient";

    uint32_t m_nSessionValue = 0;
    uint32_t m_nClientId = 0;
    static const CFLUrlForm kForm;
};

class CFLDeleteDMSClientResponse : public CFLServerEmptyResponse<CFLDeleteDMSClientRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDeleteDMSClientDescriptor;
