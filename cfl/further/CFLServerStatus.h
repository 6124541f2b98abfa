#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLHelperForm.h"

// Server description, restart and state queries: UrlHelper requests whose
// answers are server-status documents the receiver reads itself.
class CFLGetServerDescRequest : public CFLHelperUrlRequest<CFLGetServerDescRequest, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2024;
    static constexpr const char* kName = "GetServerDesc";

    int32_t m_nServerCode = 0;
    int32_t m_nServerType = 0;
    std::string m_strDomainID;
    static const CFLHelperForm kForm;
};

class CFLGetServerDescResponse
    : public CFLRawResponseOf<CFLGetServerDescRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

class CFLRestartServerRequest : public CFLHelperUrlRequest<CFLRestartServerRequest, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2027;
    static constexpr const char* kName = "RestartServer";

    int32_t m_nServerCode = 0;
    int32_t m_nServerType = 0;
    std::string m_strDomainID;
    static const CFLHelperForm kForm;
};

class CFLRestartServerResponse
    : public CFLRawResponseOf<CFLRestartServerRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

class CFLGetServersStatusRequest
    : public CFLHelperUrlRequest<CFLGetServersStatusRequest, CFL_PACKET_WAIT_SMALL> {
public:
    static constexpr uint32_t kOperation = 2025;
    static constexpr const char* kName = "GetServersStatus";

    int32_t m_nLevel = 0;
    std::string m_strDomainID;
    static const CFLHelperForm kForm;
};

class CFLGetServersStatusResponse
    : public CFLRawResponseOf<CFLGetServersStatusRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

// A server's report of its state; the body is read by the receiver.
class CFLReportServerStatusRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2026;
    static constexpr const char* kName = "ReportServerStatus";

    CFLReportServerStatusRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLReportServerStatusResponse
    : public CFLRawResponseOf<CFLReportServerStatusRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

// Organisation-data notices of the CMS, framed without a URL.
class CFLNotifyRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2012;
    static constexpr const char* kName = "notify";

    CFLNotifyRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL) {}
};

class CFLNotifyResponse : public CFLEmptyXmlResponseOf<CFLNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLGetServerDescDescriptor;
extern const CFLPacketDescriptor CFLRestartServerDescriptor;
extern const CFLPacketDescriptor CFLGetServersStatusDescriptor;
extern const CFLPacketDescriptor CFLReportServerStatusDescriptor;
extern const CFLPacketDescriptor CFLNotifyDescriptor;
