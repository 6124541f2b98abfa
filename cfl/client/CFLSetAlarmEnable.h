#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/CFLXmlResponse.h"

// "SetAlarmEnable": the alarm-enable document in a size-xml body.
// SetData builds the body ("size=N&xml=" and the N bytes); the sender puts
// GetEncodedBody into the message body (or sends it after the head when it
// is 8192 bytes or more) with GetEncodedLength as the content length.
class CFLSetAlarmEnableRequest : public CFLMessageRequest, public CFLSizeXmlBody {
public:
    static constexpr uint32_t kOperation = 312;
    static constexpr const char* kName = "SetAlarmEnable";

    CFLSetAlarmEnableRequest() { m_nOperation = kOperation; }

    // The head with Content-Type 5 and the body the sender set.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;

    // -1 (nothing changed) when data is null and size is not 0.
    int32_t SetData(uint32_t size, const void* data);
};

class CFLSetAlarmEnableResponse : public CFLEmptyXmlResponse {
public:
    CFLSetAlarmEnableResponse() : CFLEmptyXmlResponse(CFLSetAlarmEnableRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLSetAlarmEnableDescriptor;
