#include "cfl/server/CFLDevDMSCFGNotify.h"

#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

CFLDevDMSCFGNotifyRequest::~CFLDevDMSCFGNotifyRequest()
{
    CFLWipeMdsRecords(m_mdsList);
    WipeText();
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLDevDMSCFGNotifyRequest::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedRequest::Encode();
}

int32_t CFLDevDMSCFGNotifyRequest::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("xml");
        document.AddNode("other");
        document.SetAttr("ip", std::string(m_szIp, strnlen(m_szIp, sizeof(m_szIp))).c_str());
        document.SetAttrUInt("port", m_nPort);
        document.LeaveNode();
        document.AddNode("MDS");
        document.SetAttrInt("count", m_nCount);
        CFLWriteRecordList(document, "MDSList", m_mdsList, CFLMdsRecord::kAttrs);
        document.LeaveNode();
        document.LeaveNode();
    });
}

int32_t CFLDevDMSCFGNotifyRequest::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("xml");
        if (document.HasNode("other")) {
            document.EnterNode("other");
            wbl::DStr::strcpy_x(m_szIp, sizeof(m_szIp), document.GetAttr("ip").c_str());
            m_nPort = document.GetAttrUInt("port");
            document.LeaveNode();
        }
        if (document.HasNode("MDS")) {
            document.EnterNode("MDS");
            m_nCount = document.GetAttrInt("count");
            CFLReadRecordList(document, "MDSList", m_mdsList, CFLMdsRecord::kAttrs);
            document.LeaveNode();
        }
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLDevDMSCFGNotifyDescriptor =
    CFLDescribe<CFLDevDMSCFGNotifyRequest, CFLDevDMSCFGNotifyResponse>();
