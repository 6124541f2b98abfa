#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// Organisation-data notices of the CMS, framed without a URL.
class CFLNotifyRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2012;
    static constexpr const char* kName = "notify";

    CFLNotifyRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL) {}
};

class CFLNotifyResponse : public CFLEmptyXmlResponseOf<CFLNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLNotifyDescriptor;
