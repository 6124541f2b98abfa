#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"
#include "cfl/further/CFLPicInPicLayout.h"

// Sets a picture-in-picture layout, the same document as the answer above;
// the client neither sends nor handles it.
class CFLCUSetPicInPicRequest : public CFLHeadOnlyRequest<2148>, public CFLPicInPicLayout {
public:
    static constexpr uint32_t kOperation = 2148;
    static constexpr const char* kName = "CU_SetPicInPic";
};

class CFLCUSetPicInPicResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetPicInPicResponse() : CFLEmptyXmlResponse(CFLCUSetPicInPicRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetPicInPicDescriptor;
