#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"

// The alarm types of the channels. The request's body is the one pair
// "useless" (no "&"); the answer is a large message whose body the receiver
// takes as one text, unread.
class CFLCUChnAlarmTypeQueryRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2149;
    static constexpr const char* kName = "CU_ChnAlarmTypeQuery";

    CFLCUChnAlarmTypeQueryRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }
};

class CFLCUChnAlarmTypeQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUChnAlarmTypeQueryResponse() { m_nOperation = CFLCUChnAlarmTypeQueryRequest::kOperation; }
};

extern const CFLPacketDescriptor CFLCUChnAlarmTypeQueryDescriptor;
