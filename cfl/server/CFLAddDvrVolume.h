#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A DVR volume notice whose body its sender fills; carried unread.
class CFLAddDvrVolumeRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 1008;
    static constexpr const char* kName = "addDvrVolume";

    CFLAddDvrVolumeRequest() : CFLFramedRequest(kOperation) {}
};

class CFLAddDvrVolumeResponse
    : public CFLXmlFormResponse<CFLAddDvrVolumeResponse, CFLAddDvrVolumeRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLAddDvrVolumeDescriptor;
