#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlAttrForm.h"
#include "cfl/client/CFLDiagnosisRecords.h"

// "cuQueryDiagId": the diagnosis plans.
class CFLCUQueryDiagnosisIdRequest : public CFLUrlFormRequest<CFLCUQueryDiagnosisIdRequest> {
public:
    static constexpr uint32_t kOperation = 325;
    static constexpr const char* kName = "cuQueryDiagId";

    char m_szId[64] = {};
    static const CFLUrlForm kForm;
};

// The plans in a DiagnosisIdInfo document that the receiver reads with
// ParseBody after Decode.
class CFLCUQueryDiagnosisIdResponse : public CFLFramedResponse,
                                      public CFLXmlAttrBody<CFLCUQueryDiagnosisIdResponse> {
public:
    CFLCUQueryDiagnosisIdResponse() : CFLFramedResponse(CFLCUQueryDiagnosisIdRequest::kOperation) {}

    std::vector<CFLDiagnosisIdRecord> m_records;
    static const CFLXmlAttrForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUQueryDiagnosisIdDescriptor;
