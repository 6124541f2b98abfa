#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// A batch of survey data; the data is the fifth pair, read to the end of
// the body, so it may hold "&" and "=".
class CFLFUNBatchSurveyRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 207;
    static constexpr const char* kName = "funBatchSurvey";

    CFLFUNBatchSurveyRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL) {}

    // -1 (the old body kept) when a count is set without data, or a field
    // before the data holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // At most five pairs, the fifth the rest of the body. -1 for a null text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 5, Length::Stated);
    }
    uint32_t GetCount() const { return GetDataLen(); }

    char m_szOptSurvet[30] = {};
    uint32_t m_nSurComplete = 0;
    uint32_t m_nSurNum = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLFUNBatchSurveyResponse : public CFLEmptyXmlResponseOf<CFLFUNBatchSurveyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNBatchSurveyDescriptor;
