#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Adds a client to a camera session of a media server.
class CFLAddClientRequest : public CFLUrlFormRequest<CFLAddClientRequest> {
public:
    static constexpr uint32_t kOperation = 8;
    static constexpr const char* kName = "addClient";

    uint16_t m_nClientPort = 0;
    uint32_t m_nClientType = 0;
    uint32_t m_nProt = 0;
    uint32_t m_nToken = 0;
    uint32_t m_nCameraSessionId = 0;
    char m_szClientName[64] = {};
    char m_szClientIp[64] = {};
    uint64_t m_nClientId = 0;
    uint32_t m_nTrackId = 701;
    static const CFLUrlForm kForm;
};

class CFLAddClientResponse
    : public CFLXmlFormResponse<CFLAddClientResponse, CFLAddClientRequest::kOperation> {
public:
    uint32_t m_nClientSessionId = 0;
    uint32_t m_nToken = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLAddClientDescriptor;
