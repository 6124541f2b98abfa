#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The waste labels of a code, time span and form code; the client neither
// sends nor handles it.
class CFLGetWasteLabelRequest : public CFLUrlFormRequest<CFLGetWasteLabelRequest> {
public:
    static constexpr uint32_t kOperation = 2113;
    static constexpr const char* kName = "GetWasteLabel";

    int32_t m_nCode = 0;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    char m_szScannerId[256] = {};
    char m_szFormCode[256] = {};
    static const CFLUrlForm kForm;
};

// The answer's built body: "code" and "data", the rest of the text.
class CFLGetWasteLabelResponse
    : public CFLHeadOnlyResponse<CFLGetWasteLabelRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 2, Length::Held);
    }

    uint32_t m_nCode = 0;
    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLGetWasteLabelDescriptor;
