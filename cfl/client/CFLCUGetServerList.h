#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLServerKind.h"

// "cuGetServerList": the listening addresses of the platform's servers of
// one kind.
class CFLCUGetServerListRequest : public CFLUrlFormRequest<CFLCUGetServerListRequest> {
public:
    static constexpr uint32_t kOperation = 156;
    static constexpr const char* kName = "cuGetServerList";

    uint32_t m_nType = 0;  // server kind, see CFLServerKindName

    static const CFLUrlForm kForm;
};

// The answer body is an XML document kept as received (a body of 8192 bytes
// or more arrives beside the packet); DecodeServerList reads it.
class CFLCUGetServerListResponse : public CFLFramedResponse {
public:
    CFLCUGetServerListResponse() : CFLFramedResponse(CFLCUGetServerListRequest::kOperation) {}

    // Reads the list of servers of the given type from text (at most length
    // bytes, up to a zero byte) into the two maps. 0 when done; -1 without
    // text, with a negative length or a type that names no server kind; -2
    // when the document does not parse or lacks the list element, its first
    // server, or a server's "Id" or "TcpListenInfo" (what was read before
    // stays in the maps).
    int32_t DecodeServerList(const char* text, int32_t length, uint32_t type);

    CFLServerAddressMap m_mapAddresses;
    std::map<std::string, std::string> m_mapOrgCodes;
};

extern const CFLPacketDescriptor CFLCUGetServerListDescriptor;
