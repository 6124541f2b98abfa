#include "cfl/further/CFLCURwAlarm.h"

namespace {

const CFLUrlField kCFLCURwAlarmFields[] = {
    CFL_URL_FIELD(CFLCURwAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "channelno", m_nChannelno),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "devtype", m_nDevtype),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "ptsIp", m_szPtsIp),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "ptsIpy", m_szPtsIpy),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "carNumColor", m_nCarNumColor),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "carColor", m_nCarColor),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "logo", m_nLogo),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "wayNo", m_nWayNo),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "picGroupStoreID", m_nPicGroupStoreID),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "isNeedStore", m_nIsNeedStore),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "isStored", m_nIsStored),
    CFL_URL_TEXT_KEPT(CFLCURwAlarmRequest, "img0Path", m_szImg0Path, 255),
    CFL_URL_TEXT_KEPT(CFLCURwAlarmRequest, "img1Path", m_szImg1Path, 255),
    CFL_URL_TEXT_KEPT(CFLCURwAlarmRequest, "img2Path", m_szImg2Path, 255),
    CFL_URL_TEXT_KEPT(CFLCURwAlarmRequest, "img3Path", m_szImg3Path, 255),
    CFL_URL_TEXT_KEPT(CFLCURwAlarmRequest, "img4Path", m_szImg4Path, 255),
    CFL_URL_TEXT_KEPT(CFLCURwAlarmRequest, "img5Path", m_szImg5Path, 255),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "picPort", m_nPicPort),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "picPorty", m_nPicPorty),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "message", m_szMessage),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_szCameraId", m_szCameraId),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_szDeviceName", m_szDeviceName),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_szDeviceChnName", m_szDeviceChnName),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_szCarNum", m_szCarNum),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nCarType", m_nCarType),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nCarSpeed", m_nCarSpeed),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nCarLen", m_nCarLen),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nCardirect", m_nCardirect),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nMaxSpeed", m_nMaxSpeed),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nMinSpeed", m_nMinSpeed),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nRtPlate0", m_nRtPlate0),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nRtPlate1", m_nRtPlate1),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nRtPlate2", m_nRtPlate2),
    CFL_URL_FIELD(CFLCURwAlarmRequest, "_nRtPlate3", m_nRtPlate3),
};

}  // namespace

const CFLUrlForm CFLCURwAlarmRequest::kForm = CFLMakeUrlForm(kCFLCURwAlarmFields, 4224, 4224);

const CFLPacketDescriptor CFLCURwAlarmDescriptor = CFLDescribe<CFLCURwAlarmRequest, CFLCURwAlarmResponse>();
