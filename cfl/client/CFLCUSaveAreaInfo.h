#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveAreaInfo": an area with its attributes; its data (a text that may
// hold "&" and "=") is the last pair, read to the end of the body. The
// sender calls SetData and BuildBody and sends the built body after the
// head; the receiver calls ParseBody after Decode.
class CFLCUSaveAreaInfoRequest : public CFLFramedRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 1011;
    static constexpr const char* kName = "cuSaveAreaInfo";

    CFLCUSaveAreaInfoRequest() : CFLFramedRequest(kOperation) {}

    // -1 (the old body kept) when a length is set without data, or a value
    // other than the data holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for null text, else 0; at most 13 pairs, the data the rest of the
    // text (as many bytes as count states, when they are there).
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 13, Length::Stated);
    }

    char m_szId[64] = {};
    uint32_t m_nType = 0;
    char m_szAttribute[32] = {};
    char m_szName[64] = {};
    uint32_t m_nSpeed = 0;
    uint32_t m_nCarLimit = 0;
    double m_dRadius = 0;
    char m_szStartTime[32] = {};
    char m_szEndTime[32] = {};
    uint32_t m_nOverSpeedTime = 0;
    uint32_t m_nAreaAttr = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUSaveAreaInfoResponse
    : public CFLXmlFormResponse<CFLCUSaveAreaInfoResponse, CFLCUSaveAreaInfoRequest::kOperation> {
public:
    char m_szId[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUSaveAreaInfoDescriptor;
