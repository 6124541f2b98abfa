#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Adds a camera to a media server. The password is wiped with the packet.
class CFLAddCameraRequest : public CFLUrlFormRequest<CFLAddCameraRequest> {
public:
    static constexpr uint32_t kOperation = 4;
    static constexpr const char* kName = "addCamera";

    ~CFLAddCameraRequest() override;

    char m_szCameraId[64] = {};
    char m_szDevIp[64] = {};
    uint16_t m_nDevPort = 0;
    uint32_t m_nDevType = 0;
    char m_szUserName[64] = {};
    char m_szUserPsw[64] = {};
    uint32_t m_nStreamType = 0;
    uint32_t m_nProt = 0;
    uint32_t m_nKeyFrame = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    char m_szRegId[128] = {};
    char m_szMulticastIp[64] = {};
    uint32_t m_nMulticastPort = 0;
    char m_szSubMulticastIp[64] = {};
    uint32_t m_nSubMulticastPort = 0;
    static const CFLUrlForm kForm;
};

class CFLAddCameraResponse
    : public CFLServerXmlResponse<CFLAddCameraResponse, CFLAddCameraRequest::kOperation> {
public:
    char m_szUrl[1024] = {};
    char m_szRegisterAddr[1024] = {};
    char m_szMd5[128] = {};
    uint32_t m_nCameraSessionId = 0;
    static const CFLXmlForm kForm;
    static const CFLXmlForm kReadForm;
};

extern const CFLPacketDescriptor CFLAddCameraDescriptor;
