#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// The URL-form fields both task-info requests share.
struct CFLTVWallTaskInfoFields {
    uint32_t m_nTaskId = 0;
    uint32_t m_nTVWallId = 0;
    char m_szDeviceCode[64] = {};
    uint32_t m_nType = 0;
};
