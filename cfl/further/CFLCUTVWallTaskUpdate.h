#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Renames a TV-wall task and changes its description.
class CFLCUTVWallTaskUpdateRequest
    : public CFLFurtherUrlRequest<CFLCUTVWallTaskUpdateRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 376;
    static constexpr const char* kName = "updatetvwalltask";

    uint32_t m_nTaskId = 0;
    uint32_t m_nTVWallId = 0;
    char m_szName[256] = {};
    char m_szDesc[512] = {};
    static const CFLUrlForm kForm;
};

class CFLCUTVWallTaskUpdateResponse : public CFLEmptyXmlResponseOf<CFLCUTVWallTaskUpdateRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCUTVWallTaskUpdateDescriptor;
