#include "cfl/client/CFLCUVideo.h"

namespace {

const CFLUrlField kVideoFields[] = {
    CFL_URL_FIELD(CFLCUVideoRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUVideoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUVideoRequest, "mobile", m_nMobile),
    CFL_URL_FIELD(CFLCUVideoRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLCUVideoRequest, "_trackID", m_nTrackId),
    CFL_URL_FIELD(CFLCUVideoRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD_F(CFLCUVideoRequest, "msg1", m_szMsg1, CFL_URL_IF_NOT_EMPTY | CFL_URL_WHOLE),
};

const CFLXmlField kVideoAnswerFields[] = {
    CFL_XML_FIELD(CFLCUVideoResponse, "ip", m_szIp),
    CFL_XML_FIELD(CFLCUVideoResponse, "port", m_nPort),
    CFL_XML_FIELD(CFLCUVideoResponse, "rate", m_nRate),
    CFL_XML_FIELD(CFLCUVideoResponse, "type", m_nType),
    CFL_XML_FIELD(CFLCUVideoResponse, "stum", m_nStum),
    CFL_XML_FIELD(CFLCUVideoResponse, "protocol", m_nProtocol),
    CFL_XML_FIELD(CFLCUVideoResponse, "stumport", m_nStumPort),
    CFL_XML_FIELD(CFLCUVideoResponse, "session", m_nSession),
    CFL_XML_FIELD(CFLCUVideoResponse, "token", m_nToken),
    CFL_XML_FIELD(CFLCUVideoResponse, "url", m_szUrl),
    CFL_XML_FIELD(CFLCUVideoResponse, "model", m_szModel),
    CFL_XML_FIELD(CFLCUVideoResponse, "manufacturer", m_szManufacturer),
    CFL_XML_FIELD(CFLCUVideoResponse, "username", m_szUserName),
    CFL_XML_FIELD(CFLCUVideoResponse, "password", m_szPassword),
    CFL_XML_FIELD(CFLCUVideoResponse, "trackID", m_nTrackId),
};

}  // namespace

const CFLUrlForm CFLCUVideoRequest::kForm = CFLMakeUrlForm(kVideoFields, 1100, 1100);
const CFLXmlForm CFLCUVideoResponse::kForm = CFLMakeXmlForm(kVideoAnswerFields);

const CFLPacketDescriptor CFLCUVideoDescriptor = CFLDescribe<CFLCUVideoRequest, CFLCUVideoResponse>();
