#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlAttrForm.h"
#include "cfl/client/CFLDiagnosisRecords.h"

// "cuQueryDiagCount": how many diagnosis results there are of each type.
class CFLCUQueryDiagnosisCountRequest : public CFLUrlFormRequest<CFLCUQueryDiagnosisCountRequest> {
public:
    static constexpr uint32_t kOperation = 326;
    static constexpr const char* kName = "cuQueryDiagCount";

    char m_szId[64] = {};
    uint32_t m_nDiagnosisId = 0;
    char m_szDiagDeviceId[260] = {};
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nChannelNo = 4294967295u;  // every channel until one is set
    char m_szDiagType[260] = {};
    static const CFLUrlForm kForm;
};

// The counts in a DiagnosisCountInfo document that the receiver reads with
// ParseBody after Decode.
class CFLCUQueryDiagnosisCountResponse : public CFLFramedResponse,
                                         public CFLXmlAttrBody<CFLCUQueryDiagnosisCountResponse> {
public:
    CFLCUQueryDiagnosisCountResponse() : CFLFramedResponse(CFLCUQueryDiagnosisCountRequest::kOperation) {}

    std::vector<CFLDiagnosisCountRecord> m_records;
    static const CFLXmlAttrForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUQueryDiagnosisCountDescriptor;
