#include "cfl/further/CFL_NotifyPoliceSurvery.h"

namespace {

const CFLUrlField kPoliceSurveyBody[] = {
    CFL_URL_FIELD(CFL_NotifyPoliceSurveryRequest, "_opreateType", m_nOpreateType),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFL_NotifyPoliceSurveryRequest>,
                   CFLHeapUrlBody::ReadData<CFL_NotifyPoliceSurveryRequest>, CFL_URL_WHOLE),
};

}  // namespace

const CFLUrlForm CFL_NotifyPoliceSurveryRequest::kBodyForm = CFLMakeUrlForm(kPoliceSurveyBody, 1024, 1024);

const CFLPacketDescriptor CFL_NotifyPoliceSurveryDescriptor =
    CFLDescribe<CFL_NotifyPoliceSurveryRequest, CFL_NotifyPoliceSurveryResponse>();
