#include "cfl/server/CFLNotifyPtsPictureInfo.h"

namespace {

const CFLUrlField kNotifyPtsPictureInfoFields[] = {
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "devChnId", m_nDevChnId),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "chnId", m_szChnId),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "devName", m_szDevName),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "devChnName", m_szDevChnName),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carNum", m_szCarNum),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carNumType", m_nCarNumType),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carNumColor", m_nCarNumColor),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carSpeed", m_nCarSpeed),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carType", m_nCarType),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carColor", m_nCarColor),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carLen", m_nCarLen),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carDirect", m_nCarDirect),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "wayId", m_nWayId),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "captureTime", m_nCaptureTime),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "picGroupStoreID", m_nPicGroupStoreId),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "isNeedStore", m_nIsNeedStore),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "isStored", m_nIsStored),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "captureOrg", m_szCaptureOrg),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "optOrg", m_szOptOrg),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "opteUser", m_szOpteUser),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "optNote", m_szOptNote),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "img0Path", m_szImg0Path),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "img1Path", m_szImg1Path),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "img2Path", m_szImg2Path),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "img3Path", m_szImg3Path),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "img4Path", m_szImg4Path),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "img5Path", m_szImg5Path),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "imgPlatePath", m_szImgPlatePath),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "carLog", m_nCarLog),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "iLeft", m_nLeft),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "iTop", m_nTop),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "iRight", m_nRight),
    CFL_URL_FIELD(CFLNotifyPtsPictureInfoRequest, "iBottom", m_nBottom),
};

const CFLXmlField kNotifyPtsPictureInfoAnswer[] = {
    CFL_XML_FIELD_F(CFLNotifyPtsPictureInfoResponse, "result", m_nResult, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLNotifyPtsPictureInfoRequest::kForm =
    CFLServerForm(kNotifyPtsPictureInfoFields, 1152, 1024);
const CFLXmlForm CFLNotifyPtsPictureInfoResponse::kForm = CFLMakeXmlForm(kNotifyPtsPictureInfoAnswer);

const CFLPacketDescriptor CFLNotifyPtsPictureInfoDescriptor =
    CFLDescribe<CFLNotifyPtsPictureInfoRequest, CFLNotifyPtsPictureInfoResponse>();
