#include "cfl/further/CFLCUGetLeaderIds.h"

#include "cfl/XmlHelper.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCUGetLeaderIdsFields[] = {
    CFL_URL_FIELD_F(CFLCUGetLeaderIdsRequest, "userId", m_nUserId, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUGetLeaderIdsRequest::kForm =
    CFLMakeUrlForm(kCUGetLeaderIdsFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

int32_t CFLCUGetLeaderIdsResponse::Encode()
{
    XmlHelper xml;
    xml.SetInt("isLeader", m_nIsLeader);
    for (const std::string& leader : m_vecLeaders)
        xml.SetString("leader", leader.c_str());
    int32_t printed = xml.Output(m_body, sizeof(m_body));
    if (printed < 0)
        return -1;
    m_nBodyLength = printed;
    m_nContentLength = printed;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUGetLeaderIdsResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    m_vecLeaders.clear();
    m_nIsLeader = 0;
    std::string body(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    XmlHelper xml;
    if (xml.Parse(body.c_str()) == 0) {
        m_nIsLeader = xml.GetInt("isLeader");
        xml.GetTextList("leader", m_vecLeaders);
    }
    return result;
}

void CFLSplitLeader(const std::string& text, uint32_t& id, std::string& name)
{
    size_t colon = text.find(':');
    if (colon == std::string::npos) {
        id = 0;
        name.clear();
        return;
    }
    id = wbl::DStr::atoul(text.substr(0, colon).c_str());
    name = text.substr(colon + 1);
}

const CFLPacketDescriptor CFLCUGetLeaderIdsDescriptor =
    CFLDescribe<CFLCUGetLeaderIdsRequest, CFLCUGetLeaderIdsResponse>();
