#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlAttrForm.h"
#include "cfl/client/CFLDiagnosisRecords.h"

// "cuQueryDiagInfo": one page of diagnosis results with their detections.
class CFLCUQueryDiagnosisInfoRequest : public CFLUrlFormRequest<CFLCUQueryDiagnosisInfoRequest> {
public:
    static constexpr uint32_t kOperation = 327;
    static constexpr const char* kName = "cuQueryDiagInfo";

    char m_szId[32] = {};
    uint32_t m_nCount = 0;
    uint32_t m_nBeginNum = 0;
    char m_szDiagType[260] = {};
    static const CFLUrlForm kForm;
};

// The results in a DiagnosisInfo document that the receiver reads with
// ParseBody after Decode.
class CFLCUQueryDiagnosisInfoResponse : public CFLFramedResponse,
                                        public CFLXmlAttrBody<CFLCUQueryDiagnosisInfoResponse> {
public:
    CFLCUQueryDiagnosisInfoResponse() : CFLFramedResponse(CFLCUQueryDiagnosisInfoRequest::kOperation) {}

    std::vector<CFLDiagnosisRecord> m_records;
    static const CFLXmlAttrForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUQueryDiagnosisInfoDescriptor;
