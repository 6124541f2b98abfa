#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Starts a timed series of snapshots of a camera.
class CFLStartSnapTaskRequest : public CFLUrlFormRequest<CFLStartSnapTaskRequest> {
public:
    static constexpr uint32_t kOperation = 103;
    static constexpr const char* kName = "TaskStartSnap";

    char m_szCameraId[64] = {};
    char m_szSnapStorePath[256] = {};
    uint32_t m_nReserved = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nInterval = 0;
    uint32_t m_nSnapPixel = 0;
    static const CFLUrlForm kForm;
};

class CFLStartSnapTaskResponse : public CFLServerEmptyResponse<CFLStartSnapTaskRequest::kOperation> {};

extern const CFLPacketDescriptor CFLStartSnapTaskDescriptor;
