#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// The user's common sentences as one text, read by the length "_len" states.
class CFLCUCommonSentenceRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2079;
    static constexpr const char* kName = "CU_CommonSentence";

    CFLCUCommonSentenceRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a length is set without data or a value
    // the reader cuts at "&" holds one.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }

    char m_szUserId[32] = {};
    uint32_t m_nDbOperator = 0;
    static const CFLUrlForm kBodyForm;
};

// The common sentences answered.
class CFLCUCommonSentenceResponse
    : public CFLRawResponseOf<CFLCUCommonSentenceRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    // -1 (the old body kept) when a length is set without data or a value
    // the reader cuts at "&" holds one.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }

    char m_szUserId[32] = {};
    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUCommonSentenceDescriptor;
