#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// A user notification message; no module of the client builds or handles
// it. No URL is written (the peer knows the operation from the CFL_Asynch
// line); the sender places the built body of "type", "size" and "xml" (the
// last, taken as it is).
class CFLCUNotifyMessageRequest : public CFLMessageRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2121;
    static constexpr const char* kName = "UserNotifyMsg";

    CFLCUNotifyMessageRequest() { m_nOperation = kOperation; }

    int32_t Encode() override
    {
        m_szRequestURI[0] = '\0';
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }
    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    uint32_t m_nType = 0xFFFFFFFFu;
    static const CFLUrlForm kBodyForm;
};

class CFLCUNotifyMessageResponse
    : public CFLHeadOnlyResponse<CFLCUNotifyMessageRequest::kOperation, CFL_BODY_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUNotifyMessageDescriptor;
