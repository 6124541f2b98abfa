#include "cfl/further/CFLCUFaceRecognitionAlarm.h"

namespace {

using FaceAlarm = CFLCUFaceRecognitionAlarmRequest;

const CFLUrlField kFaceAlarmFields[] = {
    CFL_URL_FIELD(FaceAlarm, "id", m_szId),
    CFL_URL_FIELD(FaceAlarm, "ptsIp", m_szPtsIp),
    CFL_URL_FIELD(FaceAlarm, "ptsIpy", m_szPtsIpy),
    CFL_URL_FIELD(FaceAlarm, "picPort", m_nPicPort),
    CFL_URL_FIELD(FaceAlarm, "picPorty", m_nPicPorty),
    CFL_URL_FIELD(FaceAlarm, "type", m_nType),
    CFL_URL_FIELD(FaceAlarm, "channelno", m_nChannelNo),
    CFL_URL_FIELD(FaceAlarm, "status", m_nStatus),
    CFL_URL_FIELD(FaceAlarm, "jsonLen", m_nDataLen),
    CFL_URL_CUSTOM("jsonData", CFLHeapUrlBody::WriteData<FaceAlarm>, CFLHeapUrlBody::ReadData<FaceAlarm>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUFaceRecognitionAlarmRequest::kBodyForm = CFLMakeUrlForm(kFaceAlarmFields, 1024, 1024);

const CFLPacketDescriptor CFLCUFaceRecognitionAlarmDescriptor =
    CFLDescribe<CFLCUFaceRecognitionAlarmRequest, CFLCUFaceRecognitionAlarmResponse>();
