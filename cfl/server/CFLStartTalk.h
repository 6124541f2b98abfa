#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Starts a voice talk with a device. "autiotype" is spelt so on the wire. The password is wiped
// with the packet.
class CFLStartTalkRequest : public CFLUrlFormRequest<CFLStartTalkRequest> {
public:
    static constexpr uint32_t kOperation = 100;
    static constexpr const char* kName = "startTalk";

    ~CFLStartTalkRequest() override;

    char m_szCameraId[64] = {};
    uint32_t m_nDevPort = 0;
    char m_szDevIp[64] = {};
    char m_szUserName[64] = {};
    char m_szUserPsw[64] = {};
    uint32_t m_nAudioType = 0;
    char m_szProvider[8] = {};
    uint32_t m_nDevType = 0;
    uint32_t m_nTalkMode = 0;
    uint32_t m_nType = 0;
    uint32_t m_nChannelNo = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nAudioBit = 0;
    uint32_t m_nAuSampleRate = 0;
    uint32_t m_nToken = 0;
    static const CFLUrlForm kForm;
};

class CFLStartTalkResponse
    : public CFLXmlFormResponse<CFLStartTalkResponse, CFLStartTalkRequest::kOperation> {
public:
    uint32_t m_nToken = 0;
    uint32_t m_nSessionValue = 0;
    uint32_t m_nAudioType = 0;
    char m_szCameraId[64] = {};
    char m_szUrl[1024] = {};
    uint32_t m_nAudioBit = 8;
    uint32_t m_nAuSampleRate = 8000;
    uint32_t m_nType = 0;
    uint32_t m_nChannelNo = 0;
    char m_szRegisterAddr[1024] = {};
    char m_szMd5Token[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLStartTalkDescriptor;
