#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Asks the platform's web server to refresh its patrol messages: the web
// action URL with "type" and "act", no body.
class CFLWebPatrolMsgUpdateRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2040;
    static constexpr const char* kName = "cuPatrolMsgUpdate";

    CFLWebPatrolMsgUpdateRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }

    int32_t m_nType = 0;
    int32_t m_nAct = 0;
};

class CFLWebPatrolMsgUpdateResponse : public CFLRawResponseOf<CFLWebPatrolMsgUpdateRequest::kOperation> {};

extern const CFLPacketDescriptor CFLWebPatrolMsgUpdateDescriptor;
