#include "cfl/further/CFLReportSpanTestInfo.h"

namespace {

const CFLUrlField kReportSpanTestInfoFields[] = {
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "areaId", m_szAreaId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "areaName", m_szAreaName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "areaRange", m_nAreaRange, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carAvgSpeed", m_nCarAvgSpeed, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carColor", m_nCarColor, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carLogo", m_nCarLogo, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carNum", m_szCarNum, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carNumColor", m_nCarNumColor, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carNumType", m_nCarNumType, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carPlatePicURL", m_szCarPlatePicURL, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "carType", m_nCarType, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endCapTime", m_nEndCapTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endCarSpeed", m_nEndCarSpeed, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endChnId", m_szEndChnId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endChnNum", m_nEndChnNum, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endDevChnName", m_szEndDevChnName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endDevId", m_szEndDevId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endDevName", m_szEndDevName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endPosId", m_szEndPosId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "endPosName", m_szEndPosName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "isIllegalSpeed", m_nIsIllegalSpeed, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "maxSpeed", m_nMaxSpeed, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "minSpeed", m_nMinSpeed, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picNum", m_nPicNum, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picURL0", m_szPicURL0, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picURL1", m_szPicURL1, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picURL2", m_szPicURL2, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picURL3", m_szPicURL3, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picURL4", m_szPicURL4, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "picURL5", m_szPicURL5, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "rtPlate0", m_nRtPlate0, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "rtPlate1", m_nRtPlate1, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "rtPlate2", m_nRtPlate2, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "rtPlate3", m_nRtPlate3, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startCapTime", m_nStartCapTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startCarSpeed", m_nStartCarSpeed, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startChnId", m_szStartChnId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startChnNum", m_nStartChnNum, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startDevChnName", m_szStartDevChnName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startDevId", m_szStartDevId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startDevName", m_szStartDevName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startPosId", m_szStartPosId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportSpanTestInfoRequest, "startPosName", m_szStartPosName, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLReportSpanTestInfoRequest::kForm =
    CFLMakeUrlForm(kReportSpanTestInfoFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLReportSpanTestInfoDescriptor =
    CFLDescribe<CFLReportSpanTestInfoRequest, CFLReportSpanTestInfoResponse>();
