#include "cfl/server/CFLStartPlayback.h"

namespace {

const CFLUrlField kStartPlaybackFields[] = {
    CFL_URL_FIELD(CFLStartPlaybackRequest, "token", m_nToken),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "remoteChnlIP", m_szRemoteChnlIp),
    CFL_URL_FIELD(CFLStartPlaybackRequest, "playbackMode", m_nPlaybackMode),
};

const CFLXmlField kStartPlaybackAnswer[] = {
    CFL_XML_FIELD_F(CFLStartPlaybackResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartPlaybackResponse, "prot", m_nProt, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartPlaybackResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLStartPlaybackResponse, "token", m_nToken),
};

}  // namespace

const CFLUrlForm CFLStartPlaybackRequest::kForm = CFLServerForm(kStartPlaybackFields, 256, 192);
const CFLXmlForm CFLStartPlaybackResponse::kForm = CFLMakeXmlForm(kStartPlaybackAnswer);

const CFLPacketDescriptor CFLStartPlaybackDescriptor =
    CFLDescribe<CFLStartPlaybackRequest, CFLStartPlaybackResponse>();
