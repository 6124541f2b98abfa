#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// The servers of one type with their listening addresses.
class CFLFunGetServerListRequest : public CFLFurtherUrlRequest<CFLFunGetServerListRequest> {
public:
    static constexpr uint32_t kOperation = 2028;
    static constexpr const char* kName = "GetRedirectServerList";

    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

struct CFLListenAddress {
    char host[64] = {};
    int32_t port = 0;
};

class CFLFunGetServerListResponse
    : public CFLRawResponseOf<CFLFunGetServerListRequest::kOperation, CFL_PACKET_WAIT_SMALL> {
public:
    // The element name of a server type ("DMS" for 4), null for none.
    static const char* ServerElement(int32_t type);
    // Adds the servers of the "<E>List" document of type to the map: 0; -1
    // for no text, a negative length or an unknown type; -2 without the list
    // or its first entry; -3 when the text does not parse or an entry lacks
    // "Id" or "TcpListenInfo" (the entries before it stay).
    int32_t ParseServerList(const char* text, int32_t length, int32_t type);

    std::map<std::string, std::vector<CFLListenAddress>> m_servers;
};

extern const CFLPacketDescriptor CFLFunGetServerListDescriptor;
