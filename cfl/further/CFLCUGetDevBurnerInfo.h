#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHeldDocument.h"

// The disc burners of a recording device, through the DMS.
class CFLCUGetDevBurnerInfoRequest : public CFLFurtherUrlRequest<CFLCUGetDevBurnerInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2069;
    static constexpr const char* kName = "CU_GetDevBurnerInfo";

    char m_szDeviceId[64] = {};
    static const CFLUrlForm kForm;
};

struct CFLBurnerRecord {
    int32_t driverType = 0;
    int32_t busType = 0;
    int32_t totalSpace = 0;
    int32_t remainSpace = 0;
    char driverName[64] = {};
};

// The burner list document, "DevBurnerInfo" with one "Burner" per burner.
class CFLCUGetDevBurnerInfoResponse
    : public CFLRawResponseOf<CFLCUGetDevBurnerInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLHeldDocument {
public:
    int32_t BuildBody();
    // Replaces the list: 0; -1 for no text or a length below 1; -2 when the
    // document lacks what it must hold (the records before stay).
    int32_t ParseBody(const char* text, int32_t length);

    std::vector<CFLBurnerRecord> m_burners;
};

extern const CFLPacketDescriptor CFLCUGetDevBurnerInfoDescriptor;
