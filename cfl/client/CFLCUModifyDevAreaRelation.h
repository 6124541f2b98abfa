#pragma once

#include <cstdint>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// "cuModifyDevAreaInfos": the changed relations as one text block in
// a count-data body. The sender calls SetData and BuildBody and hands the
// built body to its session's large send, which sets Content-Type 5 and the
// content length; the receiver calls ParseBody after Decode.
class CFLCUModifyDevAreaRelationRequest : public CFLFramedRequest, public CFLCountDataBody {
public:
    static constexpr uint32_t kOperation = 1015;
    static constexpr const char* kName = "cuModifyDevAreaInfos";

    CFLCUModifyDevAreaRelationRequest() : CFLFramedRequest(kOperation) {}

    const char* GetBody() const { return GetEncodedBody(); }
    int32_t GetBodyLength() const { return GetEncodedLength(); }
};

class CFLCUModifyDevAreaRelationResponse : public CFLEmptyXmlResponse {
public:
    CFLCUModifyDevAreaRelationResponse() : CFLEmptyXmlResponse(CFLCUModifyDevAreaRelationRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCUModifyDevAreaRelationDescriptor;
