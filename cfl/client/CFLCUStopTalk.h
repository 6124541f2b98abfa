#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStopTalk": ends a talk that "cuStartTalk" opened.
class CFLCUStopTalkRequest : public CFLUrlFormRequest<CFLCUStopTalkRequest> {
public:
    static constexpr uint32_t kOperation = 99;
    static constexpr const char* kName = "cuStopTalk";

    char m_szCameraId[64] = {};
    uint32_t m_nSession = 0;
    uint32_t m_nType = 0;
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopTalkResponse : public CFLEmptyXmlResponse {
public:
    CFLCUStopTalkResponse() : CFLEmptyXmlResponse(CFLCUStopTalkRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUStopTalkDescriptor;
