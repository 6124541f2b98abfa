#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Sets the authorisation of an access card at a door. The client only
// receives it.
class CFLCUSetDoorAuthRequest : public CFLUrlFormRequest<CFLCUSetDoorAuthRequest> {
public:
    static constexpr uint32_t kOperation = 164;
    static constexpr const char* kName = "cuSetDoorAuth";

    char m_szDoorID[64] = {};
    char m_szCardID[64] = {};
    uint32_t m_nTgID = 0;
    uint32_t m_nStatus = 0;
    static const CFLUrlForm kForm;
};

// Made with operation id 0: Decode or the reply maker gives it its own.
class CFLCUSetDoorAuthResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetDoorAuthResponse() : CFLEmptyXmlResponse(0) {}
};

extern const CFLPacketDescriptor CFLCUSetDoorAuthDescriptor;
