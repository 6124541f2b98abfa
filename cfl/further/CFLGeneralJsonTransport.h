#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLJsonPayload.h"

// The general JSON channel: requests and notifications {"method", "id",
// "params"} in both directions. Encode frames the JSON text that the sender
// placed as the body (Content-Type 7); Decode reads the head only (a body
// of 8192 bytes or more arrives beside the packet) and the receiver calls
// DecodeJson.
class CFLGeneralJsonTransportRequest : public CFLMessageRequest, public CFLJsonPayload {
public:
    static constexpr uint32_t kOperation = 2215;
    static constexpr const char* kName = "generalJsonTransport";

    CFLGeneralJsonTransportRequest();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLGeneralJsonTransportResponse : public CFLMessageResponse, public CFLJsonPayload {
public:
    CFLGeneralJsonTransportResponse();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // The answer to request: "result" true for the status 200 (false for any
    // other), "id" copied from the request (null when it has none). Null when
    // no response of this family is installed for the request's operation.
    // The reference count of the answer is 0.
    static CFLGeneralJsonTransportResponse* MakeReply(const CFLGeneralJsonTransportRequest* request,
                                                      int32_t status, const char* reason);
};

extern const CFLPacketDescriptor CFLGeneralJsonTransportDescriptor;
