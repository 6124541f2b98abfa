#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuRequestVideo": the media address of a camera's live stream.
class CFLCUVideoRequest : public CFLUrlFormRequest<CFLCUVideoRequest> {
public:
    static constexpr uint32_t kOperation = 45;
    static constexpr const char* kName = "cuRequestVideo";

    char m_szCameraId[64] = {};  // "device$channel"
    uint32_t m_nType = 0;
    uint32_t m_nMobile = 0;
    uint64_t m_nPlanId = 0;
    uint32_t m_nTrackId = 701;
    uint32_t m_nStreamType = 0;
    char m_szMsg1[1024] = {};  // sent only when not empty
    static const CFLUrlForm kForm;
};

class CFLCUVideoResponse : public CFLXmlFormResponse<CFLCUVideoResponse, CFLCUVideoRequest::kOperation> {
public:
    char m_szIp[64] = {};
    uint32_t m_nPort = 0;
    uint32_t m_nRate = 0;
    uint32_t m_nType = 0;
    uint32_t m_nStum = 0;
    uint32_t m_nProtocol = 0;
    uint32_t m_nStumPort = 0;
    uint32_t m_nSession = 0;
    uint32_t m_nToken = 0;
    char m_szUrl[1024] = {};
    char m_szModel[64] = {};
    char m_szManufacturer[64] = {};
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    uint32_t m_nTrackId = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUVideoDescriptor;
