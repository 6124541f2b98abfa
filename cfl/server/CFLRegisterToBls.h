#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Registers a connection with the server. "proxyPort" goes only when above 0, "marryip" and
// "tcpAddr" only when set.
class CFLRegisterToBlsRequest : public CFLUrlFormRequest<CFLRegisterToBlsRequest> {
public:
    static constexpr uint32_t kOperation = 38;
    static constexpr const char* kName = "register";

    uint32_t m_nType = 0;
    uint32_t m_nIdValue = 0;
    uint32_t m_nCapability = 0;
    uint32_t m_nSessionValue = 0;
    char m_szPath[256] = {};
    char m_szSn[256] = {};
    int32_t m_nProxyPort = 0;
    char m_szMarryIp[64] = {};
    char m_szTcpAddr[1024] = {};
    uint32_t m_nIsCloud = 0;
    static const CFLUrlForm kForm;
};

class CFLRegisterToBlsResponse
    : public CFLXmlFormResponse<CFLRegisterToBlsResponse, CFLRegisterToBlsRequest::kOperation> {
public:
    uint32_t m_nExpires = 0;
    uint32_t m_nTime = 0;
    uint32_t m_nIdValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLRegisterToBlsDescriptor;
