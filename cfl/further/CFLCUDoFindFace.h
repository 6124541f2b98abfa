#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// One page of a face search.
class CFLCUDoFindFaceRequest : public CFLCheckedUrlFormRequest<CFLCUDoFindFaceRequest, CFL_BODY_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2130;
    static constexpr const char* kName = "CU_DoFindFace";

    char m_szDevId[64] = {};
    uint32_t m_nQuerySequence = 0;
    uint32_t m_nBeginNum = 0;
    uint32_t m_nNeedCount = 0;
    static const CFLUrlForm kForm;
};

// The page: "count" and "data", which runs to the end of the body (it may
// hold "&"). The receiver calls ParseBody on the body.
class CFLCUDoFindFaceResponse
    : public CFLHeadOnlyResponse<CFLCUDoFindFaceRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 2);
    }

    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUDoFindFaceDescriptor;
