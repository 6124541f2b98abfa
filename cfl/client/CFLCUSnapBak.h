#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// "cuSnapPicBak": the picture of a remote snapshot, pushed by the device
// server. The body is the DMS module's to read; the client does not answer.
class CFLCUSnapBakRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 1001;
    static constexpr const char* kName = "cuSnapPicBak";

    CFLCUSnapBakRequest() : CFLFramedRequest(kOperation) {}
};

class CFLCUSnapBakResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSnapBakResponse() : CFLEmptyXmlResponse(CFLCUSnapBakRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSnapBakDescriptor;
