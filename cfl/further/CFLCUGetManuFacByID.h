#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRouteList.h"

// The model of a device.
class CFLCUGetManuFacByIDRequest : public CFLFurtherUrlRequest<CFLCUGetManuFacByIDRequest> {
public:
    static constexpr uint32_t kOperation = 1031;
    static constexpr const char* kName = "cuGetManuFacByID";

    CFLCUGetManuFacByIDRequest() { m_nUnit = 7; }

    char m_szId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetManuFacByIDResponse
    : public CFLXmlFormResponse<CFLCUGetManuFacByIDResponse, CFLCUGetManuFacByIDRequest::kOperation> {
public:
    char m_szModel[32] = {};
    char m_szDevId[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetManuFacByIDDescriptor;
