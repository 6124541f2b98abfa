#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

class CFLAllUserExtInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 178;
    static constexpr const char* kName = "allUserExtInfo";

    CFLAllUserExtInfoRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_CLEAR_BODY | CFL_PACKET_OCTET) {}
};

class CFLAllUserExtInfoResponse
    : public CFLRawResponseOf<CFLAllUserExtInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLAllUserExtInfoDescriptor;
