#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A device message from the CMS; it gets no answer. "code" goes out widened
// with its sign (-1 as 4294967295).
class CFLCUTrafficMessageRequest : public CFLUrlFormRequest<CFLCUTrafficMessageRequest> {
public:
    static constexpr uint32_t kOperation = 2193;
    static constexpr const char* kName = "CFL_CU_TRAFFICMSG";

    int16_t m_nCode = 0;
    uint8_t m_nFromType = 0;
    uint8_t m_nToType = 0;
    uint64_t m_nParam1 = 0;
    uint64_t m_nParam2 = 0;
    uint32_t m_nParam3 = 0;
    char m_szMsg2[3072] = {};
    char m_szMsg1[3072] = {};
    static const CFLUrlForm kForm;
};

class CFLCUTrafficMessageResponse
    : public CFLXmlFormResponse<CFLCUTrafficMessageResponse, CFLCUTrafficMessageRequest::kOperation> {
public:
    int16_t m_nCode = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUTrafficMessageDescriptor;
