#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CFLXmlResponse.h"

// "cuUploadMonitorPlay": a monitor play list as an opaque XML text, the
// last pair, read to the end of the body (so it may hold "&"). SetData holds
// the XML text. The sender calls BuildBody and sends the built body after
// the head; the receiver calls ParseBody after Decode.
class CFLCUUploadMonitorRequest : public CFLFramedRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 49;
    static constexpr const char* kName = "cuUploadMonitorPlay";

    CFLCUUploadMonitorRequest() : CFLFramedRequest(kOperation) {}

    // -1 (the old body kept) when a length is set without an XML text.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for null text, else 0; only the first "&" splits.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 2, Length::Held);
    }

    uint32_t m_nId = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUUploadMonitorResponse : public CFLEmptyXmlResponse {
public:
    CFLCUUploadMonitorResponse() : CFLEmptyXmlResponse(CFLCUUploadMonitorRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUUploadMonitorDescriptor;
