#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRouteList.h"

// Device states; the request has no pairs.
class CFLCUGetDeviceByChannelIDRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 1029;
    static constexpr const char* kName = "cuGetDeviceByChannelID";

    CFLCUGetDeviceByChannelIDRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_CLEAR_BODY | CFL_PACKET_OCTET)
    {
    }
};

class CFLCUGetDeviceByChannelIDResponse
    : public CFLRawResponseOf<CFLCUGetDeviceByChannelIDRequest::kOperation, CFL_PACKET_WAIT_SMALL> {
public:
    // 0 (at once with skip); -1 for no text or a negative length; -2 when
    // the text is not a "DevStatus" document.
    int32_t ReadDevStatus(const char* text, int32_t length, bool skip);

    std::map<std::string, int32_t> m_states;
};

extern const CFLPacketDescriptor CFLCUGetDeviceByChannelIDDescriptor;
