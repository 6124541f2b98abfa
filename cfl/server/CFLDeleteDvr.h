#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Removes a DVR by its numeric id.
class CFLDeleteDvrRequest : public CFLUrlFormRequest<CFLDeleteDvrRequest> {
public:
    static constexpr uint32_t kOperation = 55;
    static constexpr const char* kName = "deleteDvr";

    uint32_t m_nIdValue = 0;
    static const CFLUrlForm kForm;
};

class CFLDeleteDvrResponse : public CFLServerEmptyResponse<CFLDeleteDvrRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLDeleteDvrDescriptor;
