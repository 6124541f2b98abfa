#include "cfl/client/CFLCUVideo.h"

namespace {

const CFLUrlField kVideoFields[] = {
    CFL_URL_FIELD(CFLCUVideoRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUVideoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUVideoRequest, "mobile", m_nMobile),
    CFL_URL_FIELD(CFLCUVideoRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLCUVideoRequest, "_trackID", m_nTrackId),
    CFL_URL_FIELD(CFLCUVideoRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD_F(CFLCUVideoRequest, "msg1", m_szMsg1, CFL_URL_IF_NOT_EMPTY),
};

const CFLXmlField kVideoAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUVideoResponse, "ip", m_szIp, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "port", m_nPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "rate", m_nRate, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "type", m_nType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "stum", m_nStum, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "protocol", m_nProtocol, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "stumport", m_nStumPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "session", m_nSession, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "token", m_nToken, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "model", m_nModel, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "manufacturer", m_nManufacturer, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "username", m_szUserName, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "password", m_szPassword, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLCUVideoResponse, "trackID", m_nTrackId),
};

const CFLXmlField kVideoAnswerLookup[] = {
    CFL_XML_FIELD_F(CFLCUVideoResponse, "port", m_nPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "type", m_nType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "rate", m_nRate, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "stum", m_nStum, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "protocol", m_nProtocol, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "stumport", m_nStumPort, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "session", m_nSession, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "token", m_nToken, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "ip", m_szIp, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "model", m_nModel, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "manufacturer", m_nManufacturer, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "username", m_szUserName, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUVideoResponse, "password", m_szPassword, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLCUVideoResponse, "trackID", m_nTrackId),
};

}  // namespace

const CFLUrlForm CFLCUVideoRequest::kForm = CFLMakeUrlForm(kVideoFields, 192, 128);
const CFLXmlForm CFLCUVideoResponse::kForm = CFLMakeXmlForm(kVideoAnswerFields);
const CFLXmlForm CFLCUVideoResponse::kLookupForm = CFLMakeXmlForm(kVideoAnswerLookup);

const CFLPacketDescriptor CFLCUVideoDescriptor = CFLDescribe<CFLCUVideoRequest, CFLCUVideoResponse>();
