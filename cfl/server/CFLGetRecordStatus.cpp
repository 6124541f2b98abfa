#include "cfl/server/CFLGetRecordStatus.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kGetRecordStatusFields[] = {
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "type", m_nType),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "devip", m_szDevIp),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "devport", m_nDevPort),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "username", m_szUserName),
    CFL_URL_FIELD_F(CFLGetRecordStatusRequest, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "prot", m_nProt),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "keyframe", m_nKeyFrame),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "url", m_szUrl),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "token", m_nToken),
    CFL_URL_CUSTOM("useless", CFLWriteUselessOnly<CFLGetRecordStatusRequest>, CFLSkipUseless, 0u),
    CFL_URL_FIELD(CFLGetRecordStatusRequest, "_streamIds", m_szStreamIds),
};

const CFLXmlField kGetRecordStatusAnswer[] = {
    CFL_XML_FIELD(CFLGetRecordStatusResponse, "day", m_szDay),
};

}  // namespace

const CFLUrlForm CFLGetRecordStatusRequest::kForm = CFLServerForm(kGetRecordStatusFields, 2048, 2048);
const CFLXmlForm CFLGetRecordStatusResponse::kForm = CFLMakeXmlForm(kGetRecordStatusAnswer);

CFLGetRecordStatusRequest::~CFLGetRecordStatusRequest()
{
    wbl::DStr::wipe(m_szUserPsw, sizeof(m_szUserPsw));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLGetRecordStatusDescriptor =
    CFLDescribe<CFLGetRecordStatusRequest, CFLGetRecordStatusResponse>();
