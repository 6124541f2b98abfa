#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// A text the CMS sends on as an SMS, carried as the body.
class CFLAppAlarmRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2050;
    static constexpr const char* kName = "AppAlarm";

    CFLAppAlarmRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_WAIT_SMALL) {}
};

class CFLAppAlarmResponse : public CFLRawResponseOf<CFLAppAlarmRequest::kOperation> {};

extern const CFLPacketDescriptor CFLAppAlarmDescriptor;
