#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Deletes the authorisation of an access card at a door. The client only
// receives it.
class CFLCUDelDoorAuthRequest : public CFLUrlFormRequest<CFLCUDelDoorAuthRequest> {
public:
    static constexpr uint32_t kOperation = 166;
    static constexpr const char* kName = "cuDelDoorAuth";

    char m_szDoorID[64] = {};
    char m_szCardID[64] = {};
    static const CFLUrlForm kForm;
};

// Made with operation id 0 like the set answer.
class CFLCUDelDoorAuthResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDelDoorAuthResponse() : CFLEmptyXmlResponse(0) {}
};

extern const CFLPacketDescriptor CFLCUDelDoorAuthDescriptor;
