#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// The CMS's notice that a calibration file changed.
class CFLMCaliInfoNotifyRequest : public CFLHelperUrlRequest<CFLMCaliInfoNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 2044;
    static constexpr const char* kName = "MCaliInfoNotify";

    char m_szFilename[256] = {};
    static const CFLHelperForm kForm;
};

class CFLMCaliInfoNotifyResponse : public CFLRawResponseOf<CFLMCaliInfoNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLMCaliInfoNotifyDescriptor;
