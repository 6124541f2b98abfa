#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Deletes a stored task file of a TV wall.
class CFLCUDeleteUserfileRequest
    : public CFLFurtherUrlRequest<CFLCUDeleteUserfileRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 375;
    static constexpr const char* kName = "deletuserfile";

    char m_szFilename[256] = {};
    uint32_t m_nTVWallId = 0;
    uint32_t m_nTaskId = 0;
    static const CFLUrlForm kForm;
};

class CFLCUDeleteUserfileResponse
    : public CFLXmlFormResponse<CFLCUDeleteUserfileResponse, CFLCUDeleteUserfileRequest::kOperation> {
public:
    uint32_t m_nResult = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUDeleteUserfileDescriptor;
