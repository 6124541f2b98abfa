#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRecordStatusList.h"

// A user status report.
class CFLCUUserStatRequest : public CFLFurtherUrlRequest<CFLCUUserStatRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2047;
    static constexpr const char* kName = "userStat";

    uint32_t m_nStatus = 0;
    static const CFLUrlForm kForm;
};

class CFLCUUserStatResponse : public CFLEmptyXmlResponseOf<CFLCUUserStatRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUUserStatDescriptor;
