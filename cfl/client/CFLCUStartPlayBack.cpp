#include "cfl/client/CFLCUStartPlayBack.h"

namespace {

const CFLUrlField kStartPlayBackFields[] = {
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "ssId", m_nSsId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "handle", m_nHandle),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "diskid", m_szDiskId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "nvrId", m_szNvrId),
    CFL_URL_FIELD(CFLCUStartPlayBackRequest, "playbackMode", m_nPlaybackMode),
};

const CFLXmlField kStartPlayBackAnswerFields[] = {
    CFL_XML_FIELD(CFLCUStartPlayBackResponse, "session", m_nSession),
    CFL_XML_FIELD(CFLCUStartPlayBackResponse, "prot", m_nProt),
    CFL_XML_FIELD(CFLCUStartPlayBackResponse, "url", m_szUrl),
    CFL_XML_FIELD(CFLCUStartPlayBackResponse, "token", m_nToken),
};

}  // namespace

const CFLUrlForm CFLCUStartPlayBackRequest::kForm = CFLMakeUrlForm(kStartPlayBackFields, 128, 128);
const CFLXmlForm CFLCUStartPlayBackResponse::kForm = CFLMakeXmlForm(kStartPlayBackAnswerFields);

const CFLPacketDescriptor CFLCUStartPlayBackDescriptor =
    CFLDescribe<CFLCUStartPlayBackRequest, CFLCUStartPlayBackResponse>();
