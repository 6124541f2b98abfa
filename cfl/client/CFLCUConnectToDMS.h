#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Opens the client's session on a media or peripheral server.
class CFLCUConnectToDMSRequest : public CFLUrlFormRequest<CFLCUConnectToDMSRequest> {
public:
    static constexpr uint32_t kOperation = 66;
    static constexpr const char* kName = "cuConnectToDMS";

    uint32_t m_nClientId = 0;
    uint32_t m_nExtend = 0;
    char m_szClientName[64] = {};
    uint32_t m_nTokenValue = 0;  // "token"; no sender sets it
    static const CFLUrlForm kForm;
};

// body/session, required.
class CFLCUConnectToDMSResponse
    : public CFLXmlFormResponse<CFLCUConnectToDMSResponse, CFLCUConnectToDMSRequest::kOperation> {
public:
    uint32_t m_nSessionNo = 0;  // the session number the server gives
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUConnectToDMSDescriptor;
