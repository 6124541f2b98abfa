#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// A digest log-in; the digest never stays behind in the packet's buffers.
class CFLSafeLoginRequest : public CFLHelperUrlRequest<CFLSafeLoginRequest> {
public:
    static constexpr uint32_t kOperation = 2041;
    static constexpr const char* kName = "SafeLogin";

    ~CFLSafeLoginRequest() override;

    char m_szUsername[128] = {};
    char m_szDigest[128] = {};
    static const CFLHelperForm kForm;
};

class CFLSafeLoginResponse : public CFLMessageResponse {
public:
    CFLSafeLoginResponse() { m_nOperation = CFLSafeLoginRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    char m_szUsername[128] = {};
    char m_szRandom[64] = {};
    char m_szVersion[128] = {};
    int32_t m_nId = 0;
};

extern const CFLPacketDescriptor CFLSafeLoginDescriptor;
