#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// A user's menu rights: repeated "type" elements in an XmlHelper body.
class CFLCUGetMenuRightRequest : public CFLHelperUrlRequest<CFLCUGetMenuRightRequest> {
public:
    static constexpr uint32_t kOperation = 2015;
    static constexpr const char* kName = "getMenuRight";

    char m_szUserId[128] = {};
    static const CFLHelperForm kForm;
};

class CFLCUGetMenuRightResponse : public CFLMessageResponse {
public:
    CFLCUGetMenuRightResponse() { m_nOperation = CFLCUGetMenuRightRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    std::vector<int32_t> m_rights;
};

extern const CFLPacketDescriptor CFLCUGetMenuRightDescriptor;
