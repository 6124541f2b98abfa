#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuQueryDoorCamera": the camera linked to a door.
class CFLCUQueryDoorCameraRequest : public CFLUrlFormRequest<CFLCUQueryDoorCameraRequest> {
public:
    static constexpr uint32_t kOperation = 160;
    static constexpr const char* kName = "cuQueryDoorCamera";

    char m_szCameraId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUQueryDoorCameraResponse
    : public CFLXmlFormResponse<CFLCUQueryDoorCameraResponse, CFLCUQueryDoorCameraRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    char m_szCameraId[64] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryDoorCameraDescriptor;
