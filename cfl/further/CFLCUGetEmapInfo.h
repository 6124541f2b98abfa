#pragma once

#include <cstdint>
#include <string>

#include "cfl/further/CFLFurtherPacket.h"

// Asks the CMS where the e-map web server is: a request without pairs.
class CFLCUGetEmapInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 355;
    static constexpr const char* kName = "getEmapInfo";

    CFLCUGetEmapInfoRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET) {}
};

// "ip", "port" and "addr" (a "|" list of host:port entries) in an
// XmlHelper body; a body that does not parse reads as empty fields.
class CFLCUGetEmapInfoResponse : public CFLMessageResponse {
public:
    CFLCUGetEmapInfoResponse() { m_nOperation = CFLCUGetEmapInfoRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nPort = 0;
    char m_szIp[64] = {};
    std::string m_strAddr;
};

extern const CFLPacketDescriptor CFLCUGetEmapInfoDescriptor;
