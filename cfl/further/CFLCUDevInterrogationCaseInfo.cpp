#include "cfl/further/CFLCUDevInterrogationCaseInfo.h"

namespace {

const CFLUrlField kCUDevInterrogationCaseInfoFields[] = {
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "trialStartTime", m_nTrialStartTime,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "trialEndTime", m_nTrialEndTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "devId", m_szDevId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "channelNum", m_nChannelNum,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "caseId", m_szCaseId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "trialSeq", m_nTrialSeq, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "caseName", m_szCaseName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "caseDepartment", m_szCaseDepartment,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "caseUnderTaker", m_szCaseUnderTaker,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "caseReferPerson", m_szCaseReferPerson,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "caseRecordName", m_szCaseRecordName,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "CDID", m_szCDID, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "recordPerson", m_szRecordPerson, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "remark", m_szRemark, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUDevInterrogationCaseInfoRequest, "dbOper", m_nDbOper,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUDevInterrogationCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCUDevInterrogationCaseInfoFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUDevInterrogationCaseInfoDescriptor =
    CFLDescribe<CFLCUDevInterrogationCaseInfoRequest, CFLCUDevInterrogationCaseInfoResponse>();
