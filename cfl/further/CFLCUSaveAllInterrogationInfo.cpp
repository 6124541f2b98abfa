#include "cfl/further/CFLCUSaveAllInterrogationInfo.h"

namespace {

using AllInterrogationInfo = CFLCUSaveAllInterrogationInfoRequest;

const CFLUrlField kAllInterrogationInfoFields[] = {
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseId", m_szCaseId),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialSeq", m_nTrialSeq),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseUnderTaker", m_szCaseUnderTaker),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseDep", m_szCaseDep),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseDepCode", m_szCaseDepCode),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseReason", m_szCaseReason),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseReasonCode", m_szCaseReasonCode),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseReferPerson", m_szCaseReferPerson),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseRemark", m_szCaseRemark),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseRecordName", m_szCaseRecordName),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjName", m_szTrialObjName),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjSex", m_nTrialObjSex),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjID", m_szTrialObjID),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjNation", m_szTrialObjNation),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjBirthday", m_szTrialObjBirthday),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjHomeAddr", m_szTrialObjHomeAddr),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjWorkUnits", m_szTrialObjWorkUnits),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjTelephone", m_szTrialObjTelephone),
    CFL_URL_FIELD(AllInterrogationInfo, "m_CDID", m_szCDID),
    CFL_URL_FIELD(AllInterrogationInfo, "m_recordPerson", m_szRecordPerson),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialStartTime", m_nTrialStartTime),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialEndTime", m_nTrialEndTime),
    CFL_URL_FIELD(AllInterrogationInfo, "m_devId", m_szDevId),
    CFL_URL_FIELD(AllInterrogationInfo, "m_roomID", m_nRoomID),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialStatus", m_nTrialStatus),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialPattern", m_nTrialPattern),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseAssistant", m_szCaseAssistant),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialObjAge", m_nTrialObjAge),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseCharge", m_szCaseCharge),
    CFL_URL_FIELD(AllInterrogationInfo, "m_caseChargeCode", m_szCaseChargeCode),
    CFL_URL_FIELD(AllInterrogationInfo, "m_trialType", m_nTrialType),
    CFL_URL_FIELD(AllInterrogationInfo, "m_CaseName", m_szCaseName),
    CFL_URL_FIELD(AllInterrogationInfo, "m_RoomName", m_szRoomName),
    CFL_URL_FIELD(AllInterrogationInfo, "m_HouseHold", m_szHouseHold),
    CFL_URL_FIELD(AllInterrogationInfo, "m_channelNum", m_nChannelNum),
    CFL_URL_FIELD(AllInterrogationInfo, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(AllInterrogationInfo, "_len", m_nDataLen),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<AllInterrogationInfo>,
                   CFLHeapUrlBody::ReadData<AllInterrogationInfo>, CFL_URL_WHOLE),
    CFL_URL_FIELD(AllInterrogationInfo, "secrecyLevel", m_nSecrecyLevel),
    CFL_URL_FIELD(AllInterrogationInfo, "caseAssistantId", m_szCaseAssistantId),
    CFL_URL_FIELD(AllInterrogationInfo, "politicalstatus", m_szPoliticalStatus),
};

}  // namespace

const CFLUrlForm CFLCUSaveAllInterrogationInfoRequest::kBodyForm =
    CFLMakeUrlForm(kAllInterrogationInfoFields, 1024, 1024);

const CFLPacketDescriptor CFLCUSaveAllInterrogationInfoDescriptor =
    CFLDescribe<CFLCUSaveAllInterrogationInfoRequest, CFLCUSaveAllInterrogationInfoResponse>();
