#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStartPlayBack": the media address of one recorded file.
class CFLCUStartPlayBackRequest : public CFLUrlFormRequest<CFLCUStartPlayBackRequest> {
public:
    static constexpr uint32_t kOperation = 52;
    static constexpr const char* kName = "cuStartPlayBack";

    uint32_t m_nId = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nSsId = 0;
    uint32_t m_nHandle = 0;
    char m_szDiskId[32] = {};
    char m_szCameraId[64] = {};
    char m_szFileName[64] = {};
    char m_szNvrId[64] = {};
    uint32_t m_nPlaybackMode = 0;
    static const CFLUrlForm kForm;
};

// The answer of "cuStartPlayBack" and of "cuStartTimePlayback".
class CFLCUStartPlayBackResponse
    : public CFLXmlFormResponse<CFLCUStartPlayBackResponse, CFLCUStartPlayBackRequest::kOperation> {
public:
    uint32_t m_nSession = 0;
    uint32_t m_nProt = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartPlayBackDescriptor;
