#include "cfl/server/CFLIscsiStorePlanNotify.h"

#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

int32_t CFLIscsiStorePlanNotifyRequest::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedRequest::Encode();
}

int32_t CFLIscsiStorePlanNotifyRequest::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("xml");
        document.AddNode("other");
        document.SetAttr("devid", std::string(m_szDevId, strnlen(m_szDevId, sizeof(m_szDevId))).c_str());
        document.SetAttr("channelid",
                         std::string(m_szChannelId, strnlen(m_szChannelId, sizeof(m_szChannelId))).c_str());
        document.LeaveNode();
        document.AddNode("STORE");
        document.SetAttrInt("count", m_nCount);
        CFLWriteRecordList(document, "StoreList", m_storeList, IscsiStorePlanEntry::kAttrs);
        document.LeaveNode();
        document.LeaveNode();
    });
}

int32_t CFLIscsiStorePlanNotifyRequest::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("xml");
        if (document.HasNode("other")) {
            document.EnterNode("other");
            wbl::DStr::strcpy_x(m_szDevId, sizeof(m_szDevId), document.GetAttr("devid").c_str());
            wbl::DStr::strcpy_x(m_szChannelId, sizeof(m_szChannelId), document.GetAttr("channelid").c_str());
            document.LeaveNode();
        }
        if (document.HasNode("STORE")) {
            document.EnterNode("STORE");
            m_nCount = document.GetAttrInt("count");
            CFLReadRecordList(document, "StoreList", m_storeList, IscsiStorePlanEntry::kAttrs);
            document.LeaveNode();
        }
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLIscsiStorePlanNotifyDescriptor =
    CFLDescribe<CFLIscsiStorePlanNotifyRequest, CFLIscsiStorePlanNotifyResponse>();
