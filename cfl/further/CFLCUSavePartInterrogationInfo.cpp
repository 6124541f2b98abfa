#include "cfl/further/CFLCUSavePartInterrogationInfo.h"

namespace {

using PartInterrogationInfo = CFLCUSavePartInterrogationInfoRequest;

const CFLUrlField kPartInterrogationInfoFields[] = {
    CFL_URL_FIELD(PartInterrogationInfo, "m_trialStartTime", m_nTrialStartTime),
    CFL_URL_FIELD(PartInterrogationInfo, "m_trialEndTime", m_nTrialEndTime),
    CFL_URL_FIELD(PartInterrogationInfo, "m_devId", m_szDevId),
    CFL_URL_FIELD(PartInterrogationInfo, "m_caseId", m_szCaseId),
    CFL_URL_FIELD(PartInterrogationInfo, "m_trialSeq", m_nTrialSeq),
    CFL_URL_FIELD(PartInterrogationInfo, "m_roomID", m_nRoomID),
    CFL_URL_FIELD(PartInterrogationInfo, "m_trialStatus", m_nTrialStatus),
    CFL_URL_FIELD(PartInterrogationInfo, "m_trialPattern", m_nTrialPattern),
    CFL_URL_FIELD(PartInterrogationInfo, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(PartInterrogationInfo, "_len", m_nDataLen),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<PartInterrogationInfo>,
                   CFLHeapUrlBody::ReadData<PartInterrogationInfo>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUSavePartInterrogationInfoRequest::kBodyForm =
    CFLMakeUrlForm(kPartInterrogationInfoFields, 1024, 1024);

const CFLPacketDescriptor CFLCUSavePartInterrogationInfoDescriptor =
    CFLDescribe<CFLCUSavePartInterrogationInfoRequest, CFLCUSavePartInterrogationInfoResponse>();
