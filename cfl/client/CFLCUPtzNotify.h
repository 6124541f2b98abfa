#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuPtzNotify": the media server tells that a camera's lock changed.
class CFLCUPtzNotifyRequest : public CFLUrlFormRequest<CFLCUPtzNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 107;
    static constexpr const char* kName = "cuPtzNotify";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nMsgType = 0;
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPtzNotifyResponse : public CFLEmptyXmlResponse {
public:
    CFLCUPtzNotifyResponse() : CFLEmptyXmlResponse(CFLCUPtzNotifyRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUPtzNotifyDescriptor;
