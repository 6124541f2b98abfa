#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// Asks for the devices of the user in one DeviceTree document, which the
// sender builds (MakeDeviceTree) and sends as the body.
class CFLCUGetDeviceTreeExRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2022;
    static constexpr const char* kName = "cuGetDevTreeEx";

    CFLCUGetDeviceTreeExRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL)
    {
    }

    // The whole form (allDevices, no children) when ids is null, else one
    // Device element per id in list order; declaration first, one tab per
    // level.
    static std::string MakeDeviceTree(int32_t userId, int32_t compressType,
                                      const std::vector<std::string>* ids);
};

class CFLCUGetDeviceTreeExResponse
    : public CFLRawResponseOf<CFLCUGetDeviceTreeExRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUGetDeviceTreeExDescriptor;
