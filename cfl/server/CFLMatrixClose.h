#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLMatrixOutputFlags.h"
#include "cfl/server/CFLServerForms.h"

// Closes outputs of a matrix.
class CFLMatrixCloseRequest : public CFLUrlFormRequest<CFLMatrixCloseRequest>, public CFLMatrixOutputFlags {
public:
    static constexpr uint32_t kOperation = 96;
    static constexpr const char* kName = "closeMatrix";

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLMatrixCloseResponse : public CFLServerEmptyResponse<CFLMatrixCloseRequest::kOperation> {};

extern const CFLPacketDescriptor CFLMatrixCloseDescriptor;
