#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLJsonPayload.h"

// The JSON channel to the DMS: documents with the envelope "_head" ("cmd",
// "devId"), "common" and "request" or "response". The request goes without
// a URL: its start line is "POST  HTTP/1.1" and the peer knows the
// operation from the CFL_Asynch line.
class CFLDMSGeneralJsonRequest : public CFLMessageRequest, public CFLJsonPayload {
public:
    static constexpr uint32_t kOperation = 2261;
    static constexpr const char* kName = "generalJsonForDMS";

    CFLDMSGeneralJsonRequest();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLDMSGeneralJsonResponse : public CFLMessageResponse, public CFLJsonPayload {
public:
    CFLDMSGeneralJsonResponse();

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // The answer to request, holding a copy of the request's whole value;
    // null when no response of this class is installed for its operation.
    static CFLDMSGeneralJsonResponse* MakeReply(const CFLDMSGeneralJsonRequest* request, int32_t status,
                                                const char* reason);
};

extern const CFLPacketDescriptor CFLDMSGeneralJsonDescriptor;
