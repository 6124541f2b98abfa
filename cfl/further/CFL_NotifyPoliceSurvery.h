#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// Police survey records pushed by the PCS: "_opreateType" and a "Survey"
// document as "data". Every "&" ends a pair and no length travels beside
// the data, so data holding "&" is refused by BuildBody.
class CFL_NotifyPoliceSurveryRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2122;
    static constexpr const char* kName = "NotifyPoliceSurvery";

    // The body is framed as the sender placed it: a short body copied in
    // before Encode must not be wiped by it.
    CFL_NotifyPoliceSurveryRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL)
    {
    }

    int32_t BuildBody() { return Build(kBodyForm, this); }
    // The pairs in any order. -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Held);
    }
    uint32_t GetCount() const { return GetDataLen(); }

    uint32_t m_nOpreateType = 0;
    static const CFLUrlForm kBodyForm;
};

class CFL_NotifyPoliceSurveryResponse
    : public CFLRawResponseOf<CFL_NotifyPoliceSurveryRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFL_NotifyPoliceSurveryDescriptor;
