#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// Deletes one recording kept by the platform.
class CFLCuDelRecordRequest : public CFLUrlFormRequest<CFLCuDelRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2152;
    static constexpr const char* kName = "cuDeleteRecord";

    uint32_t m_nSsId = 0;
    char m_szDiskId[64] = {};
    uint32_t m_nHandle = 0;
    char m_szName[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCuDelRecordResponse : public CFLEmptyXmlResponse {
public:
    CFLCuDelRecordResponse() : CFLEmptyXmlResponse(CFLCuDelRecordRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCuDelRecordDescriptor;
