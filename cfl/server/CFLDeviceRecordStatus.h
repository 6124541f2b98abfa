#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Asks for the record status of a device; the answer body is carried unread.
class CFLDeviceRecordStatusRequest : public CFLUrlFormRequest<CFLDeviceRecordStatusRequest> {
public:
    static constexpr uint32_t kOperation = 112;
    static constexpr const char* kName = "funDevRecordStatus";

    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLDeviceRecordStatusResponse : public CFLFramedResponse {
public:
    CFLDeviceRecordStatusResponse() : CFLFramedResponse(CFLDeviceRecordStatusRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLDeviceRecordStatusDescriptor;
