#include "cfl/server/CFLGetIscsiStorePlan.h"

int32_t CFLGetIscsiStorePlanResponse::Encode()
{
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return CFLFramedResponse::Encode();
}

int32_t CFLGetIscsiStorePlanResponse::BuildBody()
{
    return Build([this](CXmlDocument& document) {
        document.AddNode("STORE");
        document.SetAttrInt("count", m_nCount);
        CFLWriteRecordList(document, "StoreList", m_storeList, IscsiStorePlanEntry::kAttrs);
        document.LeaveNode();
    });
}

int32_t CFLGetIscsiStorePlanResponse::ParseBody(const char* text, int32_t length)
{
    return Parse(text, length, [this](CXmlDocument& document) {
        document.EnterNode("STORE");
        m_nCount = document.GetAttrInt("count");
        CFLReadRecordList(document, "StoreList", m_storeList, IscsiStorePlanEntry::kAttrs);
        document.LeaveNode();
    });
}

const CFLPacketDescriptor CFLGetIscsiStorePlanDescriptor =
    CFLDescribe<CFLGetIscsiStorePlanRequest, CFLGetIscsiStorePlanResponse>();
