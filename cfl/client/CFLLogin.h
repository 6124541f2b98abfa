#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Log-in, server information and resources of the alarm server.

// "Login" (318): the alarm-server session sends it, with the defaults,
// right after connecting.
class CFLLoginRequest : public CFLUrlFormRequest<CFLLoginRequest, 318> {
public:
    uint32_t m_nExpires = 0;
    uint32_t m_nParam = 0;
    char m_szUserId[64] = {};
    char m_szMac[32] = {};
    static const CFLUrlForm kForm;
};

// Empty XML body; -2 while a body under 8192 bytes is incomplete.
class CFLLoginResponse : public CFLEmptyXmlResponse {
public:
    CFLLoginResponse() : CFLEmptyXmlResponse(318) {}
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeEmptyXml(bytes, length, CFL_BODY_WAIT_SMALL);
    }
};

// "GetServerInfo" (320): the client only receives it.
class CFLGetServerInfoRequest : public CFLUrlFormRequest<CFLGetServerInfoRequest, 320> {
public:
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

// The server units and their addresses.
class CFLGetServerInfoResponse : public CFLMessageResponse {
public:
    // Host to port, in byte order of the host.
    using AddressMap = std::map<std::string, int32_t>;

    CFLGetServerInfoResponse() { m_nOperation = 320; }
    // -1 when the document does not fit the body.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete; -1 for a bad head, a
    // body that does not parse or has no body element; -202 at a ServerInfo
    // without unitID (the units before it kept).
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nServerType = 0;
    std::map<int32_t, AddressMap> m_mapUnits;
};

// "NotifyServerInfoChange" (319): the client only receives it.
class CFLNotifyServerInfoChangeRequest : public CFLUrlFormRequest<CFLNotifyServerInfoChangeRequest, 319> {
public:
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyServerInfoChangeResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyServerInfoChangeResponse() : CFLEmptyXmlResponse(319) {}
};

// "GetResource" (316): the client only receives it.
class CFLGetResourceRequest : public CFLUrlFormRequest<CFLGetResourceRequest, 316> {
public:
    std::string m_strResURL;  // the 384-byte pair scratch lets 376 characters of it out
    static const CFLUrlForm kForm;
};

// No body of its own: the head with whatever the caller put in the body.
class CFLGetResourceResponse : public CFLFramedResponse {
public:
    CFLGetResourceResponse() : CFLFramedResponse(316) {}
};

// "SendResource" (317): the sender puts the text into the body.
class CFLSendResourceRequest : public CFLMessageRequest {
public:
    CFLSendResourceRequest() { m_nOperation = 317; }
    // Content-Type 5, Content-Length the text's length up to its first zero.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLSendResourceResponse : public CFLFramedResponse {
public:
    CFLSendResourceResponse() : CFLFramedResponse(317) {}
};
