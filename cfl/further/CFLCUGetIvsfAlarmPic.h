#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Fetches the picture of one IVSF alarm: a built body of "_devId", "count"
// and the caller's "data" (last, read to the end of the body).
class CFLCUGetIvsfAlarmPicRequest
    : public CFLHeadOnlyRequest<2185, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM>,
      public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2185;
    static constexpr const char* kName = "CU_GetIvsfAlarmPic";

    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 3);
    }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    char m_szDevId[64] = {};
    static const CFLUrlForm kBodyForm;
};

// The picture as a text: "count" and "data" (to the end of the body).
class CFLCUGetIvsfAlarmPicResponse
    : public CFLHeadOnlyResponse<CFLCUGetIvsfAlarmPicRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The built body becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return ParseKeepingCutCopy(kBodyForm, this, text, length, 2);
    }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUGetIvsfAlarmPicDescriptor;
