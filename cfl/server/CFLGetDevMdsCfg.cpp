#include "cfl/server/CFLGetDevMdsCfg.h"

#include "wbl/str/DStr.h"

CFLGetDevMdsCfgResponse::~CFLGetDevMdsCfgResponse()
{
    CFLWipeMdsRecords(m_mdsList);
    WipeText();
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLGetDevMdsCfgResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedResponse::Encode();
}

int32_t CFLGetDevMdsCfgResponse::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("MDS");
        document.SetAttrInt("count", m_nCount);
        CFLWriteRecordList(document, "MDSList", m_mdsList, CFLMdsRecord::kAttrs);
        document.LeaveNode();
    });
}

int32_t CFLGetDevMdsCfgResponse::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("MDS");
        m_nCount = document.GetAttrInt("count");
        CFLReadRecordList(document, "MDSList", m_mdsList, CFLMdsRecord::kAttrs);
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLGetDevMdsCfgDescriptor =
    CFLDescribe<CFLGetDevMdsCfgRequest, CFLGetDevMdsCfgResponse>();
