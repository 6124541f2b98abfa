#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Tells a peer to take a device's stream from another place.
class CFLRedirectRequest : public CFLFurtherUrlRequest<CFLRedirectRequest> {
public:
    static constexpr uint32_t kOperation = 2011;
    static constexpr const char* kName = "redirect";

    ~CFLRedirectRequest() override;

    char m_szCameraId[64] = {};
    char m_szDevIp[64] = {};
    uint16_t m_nDevPort = 0;
    uint32_t m_nDevType = 0;
    char m_szUsername[64] = {};
    char m_szUserPsw[64] = {};
    uint32_t m_nStreamType = 0;
    char m_szRegId[128] = {};
    char m_szIp[64] = {};
    uint16_t m_nProxyPort = 0;
    static const CFLUrlForm kForm;
};

class CFLRedirectResponse : public CFLEmptyXmlResponseOf<CFLRedirectRequest::kOperation> {};

extern const CFLPacketDescriptor CFLRedirectDescriptor;
