#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Stops a voice talk.
class CFLStopTalkRequest : public CFLUrlFormRequest<CFLStopTalkRequest> {
public:
    static constexpr uint32_t kOperation = 101;
    static constexpr const char* kName = "stopTalk";

    char m_szCameraId[64] = {};
    uint32_t m_nSessionValue = 0;
    uint32_t m_nType = 0;
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

class CFLStopTalkResponse : public CFLXmlFormResponse<CFLStopTalkResponse, CFLStopTalkRequest::kOperation> {
public:
    char m_szCameraId[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLStopTalkDescriptor;
