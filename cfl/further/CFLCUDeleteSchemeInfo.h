#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// Deletes an alarm scheme.
class CFLCUDeleteSchemeInfoRequest : public CFLFurtherUrlRequest<CFLCUDeleteSchemeInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1035;
    static constexpr const char* kName = "deleteSchemeInfo";

    uint32_t m_nId = 0;
    uint32_t m_nParam = 0;
    static const CFLUrlForm kForm;
};

class CFLCUDeleteSchemeInfoResponse : public CFLEmptyXmlResponseOf<CFLCUDeleteSchemeInfoRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCUDeleteSchemeInfoDescriptor;
