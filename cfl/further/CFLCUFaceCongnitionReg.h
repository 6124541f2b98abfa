#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Registers face data in a DMS's face library. The sender calls SetData and
// BuildBody and sends the built body behind the head; "data" is the last
// pair, read to the end of the body.
class CFLCUFaceCongnitionRegRequest
    : public CFLHeadOnlyRequest<2128, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM>,
      public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2128;
    static constexpr const char* kName = "CUFaceRecongnitionReg";

    // -1 (the old body kept) when a length is set without data, or the
    // device id holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for null text; at most four pairs, "data" the rest of the text. The
    // data length is "count", never above the data held.
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 4);
    }

    char m_szDevId[64] = {};
    uint32_t m_nType = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUFaceCongnitionRegResponse : public CFLHeadOnlyResponse<CFLCUFaceCongnitionRegRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCUFaceCongnitionRegDescriptor;
