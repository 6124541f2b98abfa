#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The group information of a type, answered as an array of raw records. The
// body ends with "orgCode", cut with its key to 255 characters.
class CFLCUQueryInformationRequest : public CFLUrlFormRequest<CFLCUQueryInformationRequest> {
public:
    static constexpr uint32_t kOperation = 2135;
    static constexpr const char* kName = "KVATCUQueryInformation";

    uint32_t m_nId = 0;
    uint32_t m_nType = 0;
    uint32_t m_nSubType = 0;
    char m_szOrgCode[256] = {};
    static const CFLUrlForm kForm;
};

// The answer's body is an array of raw records, read by the receiving
// module; the body operations are those of a built body of "count",
// "length" and "data" (to the end of the text).
class CFLCUQueryInformationResponse
    : public CFLHeadOnlyResponse<CFLCUQueryInformationRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The data length is "length", never above the data held. The built body
    // becomes the text's copy, cut where it was read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        int32_t result = Parse(kBodyForm, this, text, length, 3, Length::Stated);
        if (result == 0)
            KeepCutCopy(text, length, 3);
        return result;
    }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    uint32_t m_nCount = 0;
    static const CFLUrlForm kBodyForm;
};

// Bytes of one raw record of an answer to a query of type: 1880 for the
// types 0 to 4, 1344 for 5, 256 for 7, 0 (no records) for any other.
uint32_t CFLInformationRecordSize(uint32_t type);
// Whole records among length answer bytes of type; a remainder is ignored.
uint32_t CFLInformationRecordCount(uint32_t type, uint32_t length);

extern const CFLPacketDescriptor CFLCUQueryInformationDescriptor;
