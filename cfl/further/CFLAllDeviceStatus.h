#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The PES's report of the online state of devices: an XML body of "flag"
// texts "<device id>=true|false", sent with Content-Type 5. Decoding adds to
// the map (it is not cleared first) and the first entry of a device wins.
class CFLAllDeviceStatusRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2100;
    static constexpr const char* kName = "AllDeviceStatus";

    CFLAllDeviceStatusRequest() { m_nOperation = kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    // Device id to online.
    std::map<std::string, bool> m_mapDeviceStatus;
};

class CFLAllDeviceStatusResponse : public CFLHeadOnlyResponse<CFLAllDeviceStatusRequest::kOperation> {};

extern const CFLPacketDescriptor CFLAllDeviceStatusDescriptor;
