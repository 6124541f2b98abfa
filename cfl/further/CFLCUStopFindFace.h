#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Ends a face search on the DMS.
class CFLCUStopFindFaceRequest : public CFLUrlFormRequest<CFLCUStopFindFaceRequest> {
public:
    static constexpr uint32_t kOperation = 2131;
    static constexpr const char* kName = "CU_StopFindFace";

    char m_szDevId[64] = {};
    uint32_t m_nQuerySequence = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopFindFaceResponse : public CFLHeadOnlyResponse<CFLCUStopFindFaceRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUStopFindFaceDescriptor;
