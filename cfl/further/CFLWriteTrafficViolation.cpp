#include "cfl/further/CFLWriteTrafficViolation.h"

namespace {

const CFLUrlField kWriteTrafficViolationFields[] = {
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "id", m_szId),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "channelid", m_szChannelId),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "devName", m_szDevName),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "chnlname", m_szChnlName),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carNum", m_szCarNum),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "captureDate", m_szCaptureDate),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "optNote", m_szOptNote),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "picName1", m_szPicName1),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "picName2", m_szPicName2),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "picName3", m_szPicName3),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "picName4", m_szPicName4),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "picName5", m_szPicName5),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "picName6", m_szPicName6),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "type", m_nType),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carNumType", m_nCarNumType),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carNumColor", m_nCarNumColor),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carColor", m_nCarColor),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carType", m_nCarType),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "logo", m_nLogo),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "wayNo", m_nWayNo),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carSpeed", m_nCarSpeed),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carLen", m_nCarLen),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "carDirect", m_nCarDirect),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "maxSpeed", m_nMaxSpeed),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "minSpeed", m_nMinSpeed),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "serianum", m_nSeriaNum),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "url", m_nUrl),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "url2", m_nUrl2),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "url3", m_nUrl3),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "url4", m_nUrl4),
    CFL_URL_FIELD(CFLWriteTrafficViolationRequest, "dataType", m_nDataType),
};

const CFLXmlField kWriteTrafficViolationXml[] = {
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "id", m_szId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picName1", m_szPicName1, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picName2", m_szPicName2, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picName3", m_szPicName3, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picName4", m_szPicName4, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picName5", m_szPicName5, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picName6", m_szPicName6, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLWriteTrafficViolationResponse, "picNum", m_nPicNum, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLWriteTrafficViolationRequest::kForm =
    CFLMakeUrlForm(kWriteTrafficViolationFields, 640, 512);
const CFLXmlForm CFLWriteTrafficViolationResponse::kForm = CFLMakeXmlForm(kWriteTrafficViolationXml);

const CFLPacketDescriptor CFLWriteTrafficViolationDescriptor =
    CFLDescribe<CFLWriteTrafficViolationRequest, CFLWriteTrafficViolationResponse>();
