#include "cfl/further/CFLCUSaveInterrogationPersonInfo.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUSaveInterrogationPersonInfoFields[] = {
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Id", m_nId),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Age", m_nAge),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Sex", m_nSex),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_CaseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Name", m_szName),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_Type", m_szType),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialSeq", m_nTrialSeq),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjIDCard", m_szTrialObjIDCard),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjNation", m_szTrialObjNation),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjBirthDay", m_szTrialObjBirthDay),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjAddr", m_szTrialObjAddr),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjWorkUnits", m_szTrialObjWorkUnits),
    CFL_URL_FIELD(CFLCUSaveInterrogationPersonInfoRequest, "m_TrialObjTelephone", m_szTrialObjTelephone),
};

}  // namespace

const CFLUrlForm CFLCUSaveInterrogationPersonInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUSaveInterrogationPersonInfoFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLCUSaveInterrogationPersonInfoDescriptor =
    CFLDescribe<CFLCUSaveInterrogationPersonInfoRequest, CFLCUSaveInterrogationPersonInfoResponse>();
