#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/further/CFLFurtherForms.h"

// Sets the burn record format of a device through the DMS.
class CFLCUSetBurnRecordFormatRequest : public CFLUrlFormRequest<CFLCUSetBurnRecordFormatRequest> {
public:
    static constexpr uint32_t kOperation = 2098;
    static constexpr const char* kName = "CU_SET_BurnRecordFormat";

    char m_szId[32] = {};
    char m_szFormat[32] = {};
    char m_szReserved[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSetBurnRecordFormatResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetBurnRecordFormatResponse() : CFLEmptyXmlResponse(CFLCUSetBurnRecordFormatRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSetBurnRecordFormatDescriptor;
