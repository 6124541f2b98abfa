/*
 * Maps the general data of a case to a url-form body whose pairs go through the helper style of
 * writing and parsing. That choice is made in two places, as a flag on each entry and as a flag on
 * the form, and the two belong together. The descriptor then pairs the request with its head-only
 * reply.
 */
#include "cfl/further/CFLCUPCaseGeneral.h"

namespace {

// The keys are wire names, so their uneven spelling, such as "m_end_stat" or "_type", must stay as
// it is. The four numeric entries add the signed flag because their members are int32_t: taken as
// unsigned, a -1 would turn into 4294967295. A new entry needs the helper flag as well.
const CFLUrlField kCUPCaseGeneralFields[] = {
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseCode", m_szCaseCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_end_stat", m_nEndStat, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseDep", m_szCaseDep, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseDepCode", m_szCaseDepCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseUnderTaker", m_szCaseUnderTaker, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseReferPerson", m_szCaseReferPerson, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseReason", m_szCaseReason, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseReasonCode", m_szCaseReasonCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseRecordName", m_szCaseRecordName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_caseRemark", m_szCaseRemark, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjName", m_szTrialObjName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjSex", m_nTrialObjSex,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjID", m_szTrialObjID, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjNation", m_szTrialObjNation, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjBirthday", m_szTrialObjBirthday, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_age", m_nAge, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjTelephone", m_szTrialObjTelephone, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjWorkUnits", m_szTrialObjWorkUnits, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_trialObjHomeAddr", m_szTrialObjHomeAddr, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_fileName", m_szFileName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "m_filePath", m_szFilePath, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUPCaseGeneralRequest, "_type", m_nType, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

// A write scratch of 0 means that pairs are written whole. The longest one, "m_filePath=" plus
// 2047 characters, makes 2058 bytes and so is not held to a scratch size.
const CFLUrlForm CFLCUPCaseGeneralRequest::kForm =
    CFLMakeUrlForm(kCUPCaseGeneralFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUPCaseGeneralDescriptor =
    CFLDescribe<CFLCUPCaseGeneralRequest, CFLCUPCaseGeneralResponse>();
