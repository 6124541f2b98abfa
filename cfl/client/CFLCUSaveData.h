#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveData": a data file (an owner file, or the on-screen-display
// settings of a device). The data goes as text up to its first zero byte
// between other pairs, its byte count in "count" before it: it is read by
// that count when the bytes are there, so it may hold "&" and line breaks;
// data cut short by a zero byte is read to the next "&" and so cannot hold
// them. The sender calls SetData and BuildBody and sends the built body
// after the head; the receiver calls ParseBody after Decode.
class CFLCUSaveDataRequest : public CFLFramedRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 86;
    static constexpr const char* kName = "cuSaveData";

    CFLCUSaveDataRequest() : CFLFramedRequest(kOperation) {}

    // -1 (the old body kept) when a length is set without data, or a value
    // that is read to the next "&" holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for null text, else 0 (also when keys are missing); at most ten
    // pairs, the last one the rest of the text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 10, Length::Stated);
    }

    uint32_t m_nClientId = 0;
    char m_szFileName[256] = {};
    uint32_t m_nTvwallId = 0;
    uint32_t m_nTaskId = 0;
    char m_szDesc[256] = {};
    uint32_t m_nType = 0;
    char m_szDevId[64] = {};
    uint32_t m_nRemainTime = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUSaveDataResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSaveDataResponse() : CFLEmptyXmlResponse(CFLCUSaveDataRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSaveDataDescriptor;
