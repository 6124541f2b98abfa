#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Starts the playback of a record file.
class CFLStartPlaybackRequest : public CFLUrlFormRequest<CFLStartPlaybackRequest> {
public:
    static constexpr uint32_t kOperation = 20;
    static constexpr const char* kName = "startPlayback";

    uint32_t m_nToken = 0;
    uint32_t m_nIdValue = 0;
    uint32_t m_nSsId = 0;
    uint32_t m_nHandle = 0;
    uint8_t m_nSource = 0;
    char m_szDiskId[32] = {};
    char m_szCameraId[64] = {};
    char m_szFileName[64] = {};
    char m_szRemoteChnlIp[64] = {};
    uint32_t m_nPlaybackMode = 0;
    static const CFLUrlForm kForm;
};

class CFLStartPlaybackResponse
    : public CFLXmlFormResponse<CFLStartPlaybackResponse, CFLStartPlaybackRequest::kOperation> {
public:
    char m_szUrl[1024] = {};
    uint8_t m_nProt = 0;
    uint32_t m_nSessionValue = 0;
    uint32_t m_nToken = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLStartPlaybackDescriptor;
