#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Removes a camera from a media server.
class CFLDeleteCameraRequest : public CFLUrlFormRequest<CFLDeleteCameraRequest> {
public:
    static constexpr uint32_t kOperation = 5;
    static constexpr const char* kName = "deleteCamera";

    uint32_t m_nCameraSessionId = 0;
    static const CFLUrlForm kForm;
};

class CFLDeleteCameraResponse : public CFLServerEmptyResponse<CFLDeleteCameraRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLDeleteCameraDescriptor;
