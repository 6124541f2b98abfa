#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Device properties in bulk as an XML text; the client neither sends nor
// handles it. The built body is the one pair "xmlInfo" holding the text as
// it is (nothing follows it).
class CFLBatchSetDevPropRequest : public CFLHeadOnlyRequest<2115, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_TEXT_XML>,
                                  public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2115;
    static constexpr const char* kName = "BatchSetDevProp";

    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    static const CFLUrlForm kBodyForm;
};

class CFLBatchSetDevPropResponse : public CFLHeadOnlyResponse<CFLBatchSetDevPropRequest::kOperation> {};

extern const CFLPacketDescriptor CFLBatchSetDevPropDescriptor;
