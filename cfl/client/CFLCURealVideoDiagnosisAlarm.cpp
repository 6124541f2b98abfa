#include "cfl/client/CFLCURealVideoDiagnosisAlarm.h"

namespace {

const CFLXmlAttr kRealDiagnosisAttrs[] = {
    CFL_XML_ATTR(CFLCURealVideoDiagnosisAlarmRequest, "devId", m_szDevId),
    CFL_XML_ATTR(CFLCURealVideoDiagnosisAlarmRequest, "occurTime", m_nOccurTime),
    CFL_XML_ATTR_RECORD(CFLCURealVideoDiagnosisAlarmRequest, m_diagnosis, CFLDiagnosisAttrTable),
};

}  // namespace

const CFLXmlAttrForm CFLCURealVideoDiagnosisAlarmRequest::kBodyForm =
    CFLMakeXmlAttrForm("DiagnosisInfo", kRealDiagnosisAttrs);

const CFLPacketDescriptor CFLCURealVideoDiagnosisAlarmDescriptor =
    CFLDescribe<CFLCURealVideoDiagnosisAlarmRequest, CFLCURealVideoDiagnosisAlarmResponse>();
