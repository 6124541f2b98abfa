#include "cfl/further/CFLCUWantedAlarm.h"

namespace {

const CFLUrlField kCFLCUWantedAlarmFields[] = {
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "channelno", m_nChannelno),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "devtype", m_nDevtype),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "ptsIp", m_szPtsIp),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "ptsIpy", m_szPtsIpy),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "surveyId", m_szSurveyId),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "optOrg", m_szOptOrg),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "captureOrg", m_szCaptureOrg),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "opteUser", m_szOpteUser),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "optAlart", m_nOptAlart),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "optLevel", m_nOptLevel),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "optState", m_nOptState),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carType", m_nCarType),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carTypeName", m_szCarTypeName),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carNum", m_szCarNum),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carNumColor", m_nCarNumColor),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carLicenName", m_szCarLicenName),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carNumType", m_nCarNumType),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carnoTypeName", m_szCarnoTypeName),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carColor", m_nCarColor),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carPower", m_szCarPower),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "carLen", m_nCarLen),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "frameNo", m_szFrameNo),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "bckColor", m_nBckColor),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "optType", m_nOptType),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "beginDate", m_nBeginDate),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "endDate", m_nEndDate),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "identify", m_szIdentify),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "ownName", m_szOwnName),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "ownAddr", m_szOwnAddr),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "ownPhone", m_szOwnPhone),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "optNote", m_szOptNote),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "orderlyPhone", m_szOrderlyPhone),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "linkMan", m_szLinkMan),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "linkmanPhone", m_szLinkmanPhone),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "oriUrl", m_szOriUrl),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "picGroupStoreID", m_nPicGroupStoreID),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "isNeedStore", m_nIsNeedStore),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "isStored", m_nIsStored),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "logo", m_nLogo),
    CFL_URL_TEXT_KEPT(CFLCUWantedAlarmRequest, "img0Path", m_szImg0Path, 255),
    CFL_URL_TEXT_KEPT(CFLCUWantedAlarmRequest, "img1Path", m_szImg1Path, 255),
    CFL_URL_TEXT_KEPT(CFLCUWantedAlarmRequest, "img2Path", m_szImg2Path, 255),
    CFL_URL_TEXT_KEPT(CFLCUWantedAlarmRequest, "img3Path", m_szImg3Path, 255),
    CFL_URL_TEXT_KEPT(CFLCUWantedAlarmRequest, "img4Path", m_szImg4Path, 255),
    CFL_URL_TEXT_KEPT(CFLCUWantedAlarmRequest, "img5Path", m_szImg5Path, 255),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "picPort", m_nPicPort),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "picPorty", m_nPicPorty),
    CFL_URL_FIELD(CFLCUWantedAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUWantedAlarmRequest::kForm = CFLMakeUrlForm(kCFLCUWantedAlarmFields, 4224, 4224);

const CFLPacketDescriptor CFLCUWantedAlarmDescriptor =
    CFLDescribe<CFLCUWantedAlarmRequest, CFLCUWantedAlarmResponse>();
