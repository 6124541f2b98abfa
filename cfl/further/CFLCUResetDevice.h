#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// Resets a device channel.
class CFLCUResetDeviceRequest : public CFLFurtherUrlRequest<CFLCUResetDeviceRequest> {
public:
    static constexpr uint32_t kOperation = 2021;
    static constexpr const char* kName = "cuResetDevice";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nCommand = 0;
    static const CFLUrlForm kForm;
};

// "useless" is optional in this answer.
class CFLCUResetDeviceResponse : public CFLEmptyXmlResponseOf<CFLCUResetDeviceRequest::kOperation, 0, false> {
};

extern const CFLPacketDescriptor CFLCUResetDeviceDescriptor;
