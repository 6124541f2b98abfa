#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLMatrixOutputs.h"

// Closes matrix outputs; answered like the stop.
class CFLCUMatrixCloseRequest : public CFLUrlFormRequest<CFLCUMatrixCloseRequest>, public CFLMatrixOutputs {
public:
    static constexpr uint32_t kOperation = 95;
    static constexpr const char* kName = "cuCloseMatrix";

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUMatrixCloseDescriptor;
