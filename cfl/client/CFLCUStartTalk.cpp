#include "cfl/client/CFLCUStartTalk.h"

namespace {

const CFLUrlField kStartTalkFields[] = {
    CFL_URL_FIELD(CFLCUStartTalkRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUStartTalkRequest, "autiotype", m_nAudioType),
    CFL_URL_FIELD(CFLCUStartTalkRequest, "talkMode", m_nTalkMode),
    CFL_URL_FIELD(CFLCUStartTalkRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUStartTalkRequest, "audiobit", m_nAudioBits),
    CFL_URL_FIELD(CFLCUStartTalkRequest, "auSampleRate", m_nSampleRate),
    CFL_URL_FIELD(CFLCUStartTalkRequest, "channelno", m_nChannelNo),
};

const CFLXmlField kStartTalkAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUStartTalkResponse, "token", m_nToken, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUStartTalkResponse, "autiotype", m_nAudioType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUStartTalkResponse, "session", m_nSession, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUStartTalkResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLCUStartTalkResponse, "audiobit", m_nAudioBits),
    CFL_XML_FIELD(CFLCUStartTalkResponse, "auSampleRate", m_nSampleRate),
};

}  // namespace

const CFLUrlForm CFLCUStartTalkRequest::kForm = CFLMakeUrlForm(kStartTalkFields, 192, 128);
const CFLXmlForm CFLCUStartTalkResponse::kForm = CFLMakeXmlForm(kStartTalkAnswerFields);

const CFLPacketDescriptor CFLCUStartTalkDescriptor =
    CFLDescribe<CFLCUStartTalkRequest, CFLCUStartTalkResponse>();
