#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"
#include "cfl/further/CFLPicInPicLayout.h"

// The picture-in-picture layout in force; the client neither sends nor
// handles it.
class CFLCUGetPicInPicRequest : public CFLUrlFormRequest<CFLCUGetPicInPicRequest> {
public:
    static constexpr uint32_t kOperation = 2151;
    static constexpr const char* kName = "CU_GetPicInPic";

    char m_szId[32] = {};
    static const CFLUrlForm kForm;
};

// The answer's document is built and read by the body operations; Encode
// and Decode frame only the head.
class CFLCUGetPicInPicResponse : public CFLHeadOnlyResponse<CFLCUGetPicInPicRequest::kOperation>,
                                 public CFLPicInPicLayout {};

extern const CFLPacketDescriptor CFLCUGetPicInPicDescriptor;
