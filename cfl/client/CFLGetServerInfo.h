#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "GetServerInfo": the client only receives it.
class CFLGetServerInfoRequest : public CFLUrlFormRequest<CFLGetServerInfoRequest> {
public:
    static constexpr uint32_t kOperation = 320;
    static constexpr const char* kName = "GetServerInfo";

    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

// The server units and their addresses.
class CFLGetServerInfoResponse : public CFLMessageResponse {
public:
    // Host to port, in byte order of the host.
    using AddressMap = std::map<std::string, int32_t>;

    CFLGetServerInfoResponse() { m_nOperation = CFLGetServerInfoRequest::kOperation; }
    // -1 when the document does not fit the body.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete; -1 for a bad head, a
    // body that does not parse or has no body element; -202 at a ServerInfo
    // without unitID (the units before it kept).
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nServerType = 0;
    std::map<int32_t, AddressMap> m_mapUnits;
};

extern const CFLPacketDescriptor CFLGetServerInfoDescriptor;
