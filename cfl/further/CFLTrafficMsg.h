#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// A typed data carrier between the client and the CMS. No URL is written
// (the peer knows the operation from the CFL_Asynch line); the sender places
// the built body of "type", "count" and "data". The reader cuts every pair
// at "&", so data holding "&", CR or LF is refused by BuildBody.
class CFLTrafficMsgRequest : public CFLMessageRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2119;
    static constexpr const char* kName = "TrafficMsg";

    CFLTrafficMsgRequest() { m_nOperation = kOperation; }

    int32_t Encode() override
    {
        m_szRequestURI[0] = '\0';
        return SerializeMessage();
    }
    // -1 for missing bytes or a head that does not parse; -2 while the head
    // or a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text; the data length is "count", never above the data
    // read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    uint32_t m_nType = 0xFFFFFFFFu;
    static const CFLUrlForm kBodyForm;
};

class CFLTrafficMsgResponse
    : public CFLHeadOnlyResponse<CFLTrafficMsgRequest::kOperation, CFL_BODY_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLTrafficMsgDescriptor;
