#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A command to one disk.
class CFLCUControlDiskRequest : public CFLFurtherUrlRequest<CFLCUControlDiskRequest> {
public:
    static constexpr uint32_t kOperation = 2077;
    static constexpr const char* kName = "CU_ControlDisk";

    char m_szDeviceId[64] = {};
    uint32_t m_nDiskId = 0;
    uint32_t m_nCmd = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlDiskResponse : public CFLEmptyXmlResponseOf<CFLCUControlDiskRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUControlDiskDescriptor;
