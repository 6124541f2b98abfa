#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRecordStatusList.h"

class CFLCUGetRecordStatusPlusRequest : public CFLFurtherRawRequest, public CFLRecordStatusList {
public:
    static constexpr uint32_t kOperation = 2045;
    static constexpr const char* kName = "cuGetRecordStatusPlus";

    CFLCUGetRecordStatusPlusRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLCUGetRecordStatusPlusResponse
    : public CFLXmlFormResponse<CFLCUGetRecordStatusPlusResponse,
                                CFLCUGetRecordStatusPlusRequest::kOperation> {
public:
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetRecordStatusPlusDescriptor;
