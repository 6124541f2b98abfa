#include "cfl/server/CFLAddRecordPlan.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kAddRecordPlanFields[] = {
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "devip", m_szDevIp),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "devport", m_nDevPort),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLAddRecordPlanRequest, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "rectype", m_nRecType),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "policy", m_nPolicy),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "policyValue", m_nPolicyValue),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "provider", m_szProvider),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "model", m_szModel),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "mtsIp", m_szMtsIp),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "mtsPort", m_nMtsPort),
    CFL_URL_FIELD(CFLAddRecordPlanRequest, "begintime", m_nBeginTime),
};

}  // namespace

const CFLUrlForm CFLAddRecordPlanRequest::kForm =
    CFLServerForm(kAddRecordPlanFields, 192, 128, CFL_FORM_AMP_AFTER_LAST);

CFLAddRecordPlanRequest::~CFLAddRecordPlanRequest()
{
    wbl::DStr::wipe(m_szUserPsw, sizeof(m_szUserPsw));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLAddRecordPlanDescriptor =
    CFLDescribe<CFLAddRecordPlanRequest, CFLAddRecordPlanResponse>();
