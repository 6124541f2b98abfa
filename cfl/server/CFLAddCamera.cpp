#include "cfl/server/CFLAddCamera.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kAddCameraFields[] = {
    CFL_URL_FIELD(CFLAddCameraRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLAddCameraRequest, "devip", m_szDevIp),
    CFL_URL_FIELD(CFLAddCameraRequest, "devport", m_nDevPort),
    CFL_URL_FIELD(CFLAddCameraRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLAddCameraRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLAddCameraRequest, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLAddCameraRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLAddCameraRequest, "prot", m_nProt),
    CFL_URL_FIELD(CFLAddCameraRequest, "keyframe", m_nKeyFrame),
    CFL_URL_FIELD(CFLAddCameraRequest, "url", m_szUrl),
    CFL_URL_FIELD(CFLAddCameraRequest, "token", m_nToken),
    CFL_URL_FIELD(CFLAddCameraRequest, "regid", m_szRegId),
    CFL_URL_FIELD(CFLAddCameraRequest, "multicastIp", m_szMulticastIp),
    CFL_URL_FIELD(CFLAddCameraRequest, "multicastPort", m_nMulticastPort),
    CFL_URL_FIELD(CFLAddCameraRequest, "subMulticastIp", m_szSubMulticastIp),
    CFL_URL_FIELD(CFLAddCameraRequest, "subMulticastPort", m_nSubMulticastPort),
};

const CFLXmlField kAddCameraAnswer[] = {
    CFL_XML_FIELD_F(CFLAddCameraResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLAddCameraResponse, "registerAddr", m_szRegisterAddr),
    CFL_XML_FIELD(CFLAddCameraResponse, "md5", m_szMd5),
    CFL_XML_FIELD_F(CFLAddCameraResponse, "cameraSessionId", m_nCameraSessionId, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLAddCameraResponse, "useless", m_szUseless),
};

const CFLXmlField kAddCameraAnswerLookup[] = {
    CFL_XML_FIELD_F(CFLAddCameraResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLAddCameraResponse, "cameraSessionId", m_nCameraSessionId, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLAddCameraResponse, "useless", m_szUseless),
    CFL_XML_FIELD(CFLAddCameraResponse, "md5", m_szMd5),
    CFL_XML_FIELD(CFLAddCameraResponse, "registerAddr", m_szRegisterAddr),
};

}  // namespace

const CFLUrlForm CFLAddCameraRequest::kForm = CFLServerForm(kAddCameraFields, 2048, 2112);
const CFLXmlForm CFLAddCameraResponse::kForm = CFLMakeXmlForm(kAddCameraAnswer);
const CFLXmlForm CFLAddCameraResponse::kReadForm = CFLMakeXmlForm(kAddCameraAnswerLookup);

CFLAddCameraRequest::~CFLAddCameraRequest()
{
    wbl::DStr::wipe(m_szUserPsw, sizeof(m_szUserPsw));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLAddCameraDescriptor = CFLDescribe<CFLAddCameraRequest, CFLAddCameraResponse>();
