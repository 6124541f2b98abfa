#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The log-point query: the caller's text is the body, placed by the sender
// with its Content-Length and Content-Type 5. No URL is written: the peer
// knows the operation from the CFL_Asynch line.
class CFLCuQueryLotPointsRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2154;
    static constexpr const char* kName = "cuQueryLogPoints";

    CFLCuQueryLotPointsRequest() { m_nOperation = kOperation; }

    int32_t Encode() override
    {
        m_szRequestURI[0] = '\0';
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }
};

// The answer's body is an opaque text read by the receiving module.
class CFLCuQueryLotPointsResponse
    : public CFLHeadOnlyResponse<CFLCuQueryLotPointsRequest::kOperation, CFL_BODY_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCuQueryLotPointsDescriptor;
