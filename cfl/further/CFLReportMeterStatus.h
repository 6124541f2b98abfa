#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A meter's readings; the client neither sends nor handles it.
class CFLReportMeterStatusRequest : public CFLUrlFormRequest<CFLReportMeterStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2190;
    static constexpr const char* kName = "dmsReportMeterStatus";

    char m_szDevCode[64] = {};
    int32_t m_nUnitSeq = 0;
    int32_t m_nChannelSeq = 0;
    float m_fGas = 0;
    int32_t m_nGasStat = 0;
    float m_fFlow = 0;
    int32_t m_nFlowStat = 0;
    float m_fTempreature = 0;
    int32_t m_nTempreatureStat = 0;
    float m_fPressure = 0;
    int32_t m_nPressureStat = 0;
    float m_fDailyValue = 0;
    int32_t m_nDailyValueStat = 0;
    int64_t m_nDate = 0;
    static const CFLUrlForm kForm;
};

class CFLReportMeterStatusResponse : public CFLHeadOnlyResponse<CFLReportMeterStatusRequest::kOperation> {};

extern const CFLPacketDescriptor CFLReportMeterStatusDescriptor;
