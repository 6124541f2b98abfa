#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"
#include "cfl/further/CFLPicInPicLayout.h"

// The split modes a device offers; the client neither sends nor handles it.
class CFLCUGetPicInPicCapRequest : public CFLUrlFormRequest<CFLCUGetPicInPicCapRequest> {
public:
    static constexpr uint32_t kOperation = 2150;
    static constexpr const char* kName = "CU_GetPicInPicCap";

    char m_szId[32] = {};
    static const CFLUrlForm kForm;
};

// The answer's document is built and read by the body operations; Encode
// and Decode frame only the head.
class CFLCUGetPicInPicCapResponse : public CFLHeadOnlyResponse<CFLCUGetPicInPicCapRequest::kOperation>,
                                    public CFLSplitModeCap {};

extern const CFLPacketDescriptor CFLCUGetPicInPicCapDescriptor;
