#include "cfl/further/CFLQueryTrafficViolation.h"

namespace {

const CFLUrlField kQueryTrafficViolationFields[] = {
    CFL_URL_FIELD(CFLQueryTrafficViolationRequest, "id", m_szId),
};

const CFLXmlField kQueryTrafficViolationXml[] = {
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "id", m_szId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "DeviceID", m_szDeviceID, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "channelid", m_szChannelId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "devName", m_szDevName, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "chnlname", m_szChnlName, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carNum", m_szCarNum, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "captureDate", m_szCaptureDate, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "optNote", m_szOptNote, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "picName1", m_szPicName1, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "picName2", m_szPicName2, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "picName3", m_szPicName3, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "picName4", m_szPicName4, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "picName5", m_szPicName5, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "picName6", m_szPicName6, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "channelno", m_nChannelNo, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "type", m_nType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carNumType", m_nCarNumType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carNumColor", m_nCarNumColor, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carColor", m_nCarColor, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carType", m_nCarType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "logo", m_nLogo, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "wayNo", m_nWayNo, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carSpeed", m_nCarSpeed, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carLen", m_nCarLen, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "carDirect", m_nCarDirect, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "maxSpeed", m_nMaxSpeed, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "minSpeed", m_nMinSpeed, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "serianum", m_nSeriaNum, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "url", m_nUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "url2", m_nUrl2, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "url3", m_nUrl3, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "url4", m_nUrl4, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLQueryTrafficViolationResponse, "dataType", m_nDataType, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLQueryTrafficViolationRequest::kForm =
    CFLMakeUrlForm(kQueryTrafficViolationFields, 192, 128, CFL_FORM_AMP_AFTER_LAST);
const CFLXmlForm CFLQueryTrafficViolationResponse::kForm = CFLMakeXmlForm(kQueryTrafficViolationXml);

const CFLPacketDescriptor CFLQueryTrafficViolationDescriptor =
    CFLDescribe<CFLQueryTrafficViolationRequest, CFLQueryTrafficViolationResponse>();
