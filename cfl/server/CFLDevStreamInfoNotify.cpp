#include "cfl/server/CFLDevStreamInfoNotify.h"

#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

int32_t CFLDevStreamInfoNotifyRequest::Encode()
{
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return CFLFramedRequest::Encode();
}

int32_t CFLDevStreamInfoNotifyRequest::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("xml");
        document.AddNode("other");
        document.SetAttr("devid", std::string(m_szDevId, strnlen(m_szDevId, sizeof(m_szDevId))).c_str());
        document.LeaveNode();
        document.AddNode("STREAM");
        CFLWriteRecordList(document, "List", m_streamList, CFLStreamRecord::kAttrs);
        document.LeaveNode();
        document.LeaveNode();
    });
}

int32_t CFLDevStreamInfoNotifyRequest::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("xml");
        if (document.HasNode("other")) {
            document.EnterNode("other");
            wbl::DStr::strcpy_x(m_szDevId, sizeof(m_szDevId), document.GetAttr("devid").c_str());
            document.LeaveNode();
        }
        if (document.HasNode("STREAM")) {
            document.EnterNode("STREAM");
            CFLReadRecordList(document, "List", m_streamList, CFLStreamRecord::kAttrs);
            document.LeaveNode();
        }
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLDevStreamInfoNotifyDescriptor =
    CFLDescribe<CFLDevStreamInfoNotifyRequest, CFLDevStreamInfoNotifyResponse>();
