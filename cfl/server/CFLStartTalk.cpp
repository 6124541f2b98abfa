#include "cfl/server/CFLStartTalk.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kStartTalkFields[] = {
    CFL_URL_FIELD(CFLStartTalkRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLStartTalkRequest, "devport", m_nDevPort),
    CFL_URL_FIELD(CFLStartTalkRequest, "devip", m_szDevIp),
    CFL_URL_FIELD(CFLStartTalkRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLStartTalkRequest, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLStartTalkRequest, "autiotype", m_nAudioType),
    CFL_URL_FIELD(CFLStartTalkRequest, "provider", m_szProvider),
    CFL_URL_FIELD(CFLStartTalkRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLStartTalkRequest, "talkMode", m_nTalkMode),
    CFL_URL_FIELD(CFLStartTalkRequest, "type", m_nType),
    CFL_URL_FIELD(CFLStartTalkRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLStartTalkRequest, "url", m_szUrl),
    CFL_URL_FIELD(CFLStartTalkRequest, "audiobit", m_nAudioBit),
    CFL_URL_FIELD(CFLStartTalkRequest, "auSampleRate", m_nAuSampleRate),
    CFL_URL_FIELD(CFLStartTalkRequest, "token", m_nToken),
};

const CFLXmlField kStartTalkAnswer[] = {
    CFL_XML_FIELD_F(CFLStartTalkResponse, "token", m_nToken, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartTalkResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartTalkResponse, "autiotype", m_nAudioType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartTalkResponse, "cameraid", m_szCameraId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStartTalkResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLStartTalkResponse, "audiobit", m_nAudioBit),
    CFL_XML_FIELD(CFLStartTalkResponse, "auSampleRate", m_nAuSampleRate),
    CFL_XML_FIELD(CFLStartTalkResponse, "type", m_nType),
    CFL_XML_FIELD(CFLStartTalkResponse, "channelno", m_nChannelNo),
    CFL_XML_FIELD(CFLStartTalkResponse, "_registerAddr", m_szRegisterAddr),
    CFL_XML_FIELD(CFLStartTalkResponse, "_md5Token", m_szMd5Token),
};

}  // namespace

const CFLUrlForm CFLStartTalkRequest::kForm = CFLServerForm(kStartTalkFields, 2112, 2048);
const CFLXmlForm CFLStartTalkResponse::kForm = CFLMakeXmlForm(kStartTalkAnswer);

CFLStartTalkRequest::~CFLStartTalkRequest()
{
    wbl::DStr::wipe(m_szUserPsw, sizeof(m_szUserPsw));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLStartTalkDescriptor = CFLDescribe<CFLStartTalkRequest, CFLStartTalkResponse>();
