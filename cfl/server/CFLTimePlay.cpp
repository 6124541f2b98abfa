#include "cfl/server/CFLTimePlay.h"

namespace {

const CFLUrlField kTimePlayFields[] = {
    CFL_URL_FIELD(CFLTimePlayRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLTimePlayRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLTimePlayRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLTimePlayRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLTimePlayRequest, "token", m_nToken),
    CFL_URL_FIELD(CFLTimePlayRequest, "streamid", m_nStreamId),
    CFL_URL_FIELD(CFLTimePlayRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLTimePlayRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLTimePlayRequest, "remoteChnlIP", m_szRemoteChnlIp),
};

const CFLXmlField kTimePlayAnswer[] = {
    CFL_XML_FIELD_F(CFLTimePlayResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLTimePlayResponse, "prot", m_nProt, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLTimePlayResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLTimePlayResponse, "token", m_nToken),
    CFL_XML_FIELD(CFLTimePlayResponse, "registerAddr", m_szRegisterAddr),
    CFL_XML_FIELD(CFLTimePlayResponse, "md5Token", m_szMd5Token),
};

const CFLXmlField kTimePlayAnswerLookup[] = {
    CFL_XML_FIELD_F(CFLTimePlayResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLTimePlayResponse, "prot", m_nProt, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLTimePlayResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLTimePlayResponse, "token", m_nToken),
    CFL_XML_FIELD(CFLTimePlayResponse, "registerAddr", m_szRegisterAddr),
    CFL_XML_FIELD(CFLTimePlayResponse, "md5Token", m_szMd5Token),
};

}  // namespace

const CFLUrlForm CFLTimePlayRequest::kForm = CFLServerForm(kTimePlayFields, 256, 256);
const CFLXmlForm CFLTimePlayResponse::kForm = CFLMakeXmlForm(kTimePlayAnswer);
const CFLXmlForm CFLTimePlayResponse::kReadForm = CFLMakeXmlForm(kTimePlayAnswerLookup);

const CFLPacketDescriptor CFLTimePlayDescriptor = CFLDescribe<CFLTimePlayRequest, CFLTimePlayResponse>();
