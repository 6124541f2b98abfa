#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStartTalk": the media address of a voice talk with a device or channel.
class CFLCUStartTalkRequest : public CFLUrlFormRequest<CFLCUStartTalkRequest> {
public:
    static constexpr uint32_t kOperation = 98;
    static constexpr const char* kName = "cuStartTalk";

    char m_szCameraId[64] = {};
    uint32_t m_nAudioType = 0;
    uint32_t m_nTalkMode = 0;
    uint32_t m_nType = 0;
    uint32_t m_nAudioBits = 0;
    uint32_t m_nSampleRate = 0;
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStartTalkResponse
    : public CFLXmlFormResponse<CFLCUStartTalkResponse, CFLCUStartTalkRequest::kOperation> {
public:
    uint32_t m_nToken = 0;
    uint32_t m_nAudioType = 0;
    uint32_t m_nSession = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nAudioBits = 8;
    uint32_t m_nSampleRate = 8000;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartTalkDescriptor;
