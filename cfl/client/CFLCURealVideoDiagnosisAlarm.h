#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlAttrForm.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/client/CFLDiagnosisRecords.h"

// "cuRealVideoDiagAlarm": one diagnosis result as it happens, in a
// DiagnosisInfo document whose root carries the result itself. The sender
// builds it with BuildBody and sends it after the head; the receiver reads it
// with ParseBody after Decode.
class CFLCURealVideoDiagnosisAlarmRequest : public CFLFramedRequest,
                                            public CFLXmlAttrBody<CFLCURealVideoDiagnosisAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 332;
    static constexpr const char* kName = "cuRealVideoDiagAlarm";

    CFLCURealVideoDiagnosisAlarmRequest() : CFLFramedRequest(kOperation) {}

    char m_szDevId[32] = {};
    uint32_t m_nOccurTime = 0;
    CFLDiagnosisRecord m_diagnosis;
    static const CFLXmlAttrForm kBodyForm;
};

class CFLCURealVideoDiagnosisAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLCURealVideoDiagnosisAlarmResponse()
        : CFLEmptyXmlResponse(CFLCURealVideoDiagnosisAlarmRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCURealVideoDiagnosisAlarmDescriptor;
