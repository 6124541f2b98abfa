#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// One page of a meter-reading query.
class CFLCUGetMeterStatusRequest
    : public CFLCheckedUrlFormRequest<CFLCUGetMeterStatusRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2208;
    static constexpr const char* kName = "cuGetMeterStatus";

    int32_t m_nQuerySession = 0;
    int32_t m_nStartIndex = 0;
    int32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

// One stored meter reading.
struct MeterStatusRecord {
    char szDevCode[64] = {};
    int32_t nUnitSeq = 0;
    int32_t nChannelSeq = 0;
    float fGas = 0;
    float fFlow = 0;
    float fTempreature = 0;
    float fPressure = 0;
    float fDailyValue = 0;
    int64_t nDate = 0;
};

// The page: a "root" document of the limits ("Cfg") and the readings
// ("Data"), read by the receiver with FromXml.
class CFLCUGetMeterStatusResponse : public CFLHeadOnlyResponse<CFLCUGetMeterStatusRequest::kOperation,
                                                               CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    // The document of value type type (0 every value and no limits, 1 to 5
    // one value each with the limits, any other no readings) into the XML
    // text. 0.
    int32_t ToXml(int32_t type);
    // -1 (nothing changed) when the text does not parse. Every element from
    // the first "Data" on is a reading, whatever its name.
    int32_t FromXml(const char* text);
    const char* GetXmlText() const { return m_strXml.c_str(); }
    int32_t GetXmlLength() const { return static_cast<int32_t>(m_strXml.size()); }

    std::string m_strXml;
    std::vector<MeterStatusRecord> m_vecRecords;
    float m_fGasUpperLimit = 0;
    float m_fFlowUpperLimit = 0;
    float m_fTempreatureUpperLimit = 0;
    float m_fTempreatureLowerLimit = 0;
    float m_fPressureUpperLimit = 0;
    float m_fPressureLowerLimit = 0;
};

extern const CFLPacketDescriptor CFLCUGetMeterStatusDescriptor;
