#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// A DMS's report of a burner's state; it gets no answer.
class CFLCUSetBurnRecordStatusRequest : public CFLUrlFormRequest<CFLCUSetBurnRecordStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2099;
    static constexpr const char* kName = "CU_SET_BurnRecordStatus";

    char m_szDeviceId[32] = {};
    char m_szBurnerName[256] = {};
    char m_szStatus[256] = {};
    uint32_t m_nTotalSpace = 0;
    uint32_t m_nRemainSpace = 0;
    char m_szReserved[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSetBurnRecordStatusResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetBurnRecordStatusResponse() : CFLEmptyXmlResponse(CFLCUSetBurnRecordStatusRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetBurnRecordStatusDescriptor;
