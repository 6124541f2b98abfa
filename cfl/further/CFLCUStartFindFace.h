#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Opens a face search on a DMS with the face data to look for (built body,
// "data" last and read to the end of the body).
class CFLCUStartFindFaceRequest
    : public CFLHeadOnlyRequest<2129, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM>,
      public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2129;
    static constexpr const char* kName = "CU_StartFindFace";

    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 4);
    }

    char m_szDevId[64] = {};
    uint32_t m_nFaceType = 0;
    static const CFLUrlForm kBodyForm;
};

// The query sequence of the search and the faces it found. The sequence is
// written as the unsigned decimal of its 32 bits, never with a minus sign.
class CFLCUStartFindFaceReponese
    : public CFLUrlFormResponse<CFLCUStartFindFaceReponese, CFLCUStartFindFaceRequest::kOperation> {
public:
    uint32_t m_nQuerySequence = 0;
    uint32_t m_nTotalCount = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartFindFaceDescriptor;
