#pragma once

#include <cstdint>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveDeviceAreaRelation": the device-to-area relations as one text
// block in a count-data body. The sender calls SetData and BuildBody and
// sends the built body after the head; the receiver calls ParseBody after
// Decode.
class CFLCUSaveDevAreaRelationRequest : public CFLFramedRequest, public CFLCountDataBody {
public:
    static constexpr uint32_t kOperation = 1014;
    static constexpr const char* kName = "cuSaveDeviceAreaRelation";

    CFLCUSaveDevAreaRelationRequest() : CFLFramedRequest(kOperation) {}

    uint32_t GetDataLen() const { return GetCount(); }
    const char* GetBody() const { return GetEncodedBody(); }
    int32_t GetBodyLen() const { return GetEncodedLength(); }
};

class CFLCUSaveDevAreaRelationResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSaveDevAreaRelationResponse() : CFLEmptyXmlResponse(CFLCUSaveDevAreaRelationRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSaveDevAreaRelationDescriptor;
