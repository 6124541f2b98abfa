#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// The record days of a month.
class CFLCUGetRecordStatusRequest : public CFLUrlFormRequest<CFLCUGetRecordStatusRequest> {
public:
    static constexpr uint32_t kOperation = 157;
    static constexpr const char* kName = "cuGetRecordStatus";

    // "data" as the year's four digits and the month's two.
    void SetMonth(int32_t year, int32_t month);

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nType = 0;  // record source kind: 1 or 2
    char m_szData[10] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetRecordStatusResponse
    : public CFLXmlFormResponse<CFLCUGetRecordStatusResponse, CFLCUGetRecordStatusRequest::kOperation> {
public:
    char m_szDay[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetRecordStatusDescriptor;
