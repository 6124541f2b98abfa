#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// A server's report of its state; the body is read by the receiver.
class CFLReportServerStatusRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2026;
    static constexpr const char* kName = "ReportServerStatus";

    CFLReportServerStatusRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLReportServerStatusResponse
    : public CFLRawResponseOf<CFLReportServerStatusRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLReportServerStatusDescriptor;
