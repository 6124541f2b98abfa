#include "cfl/server/CFLQueryIscsiRunningRecord.h"

#include <cstring>
#include <new>
#include <string>

#include "cfl/CXmlDocument.h"
#include "cfl/server/CFLXmlRecords.h"

namespace {

const CFLUrlField kQueryIscsiRunningFields[] = {
    CFL_URL_FIELD(CFLQueryIscsiRunningRecordRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLQueryIscsiRunningRecordRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLQueryIscsiRunningRecordRequest, "streamtype", m_nStreamType),
};

}  // namespace

const CFLUrlForm CFLQueryIscsiRunningRecordRequest::kForm = CFLServerForm(kQueryIscsiRunningFields, 256, 256);

int32_t CFLQueryIscsiRunningRecordResponse::Encode()
{
    std::string text;
    try {
        CXmlDocument document;
        document.NewDoc("1.0", "UTF-8", "");
        document.AddNode("ISCSI");
        document.SetAttrInt("count", m_nCount);
        CFLWriteRecordList(document, "ISCSIList", m_iscsiList, IscsiRunningRecordEntry::kAttrs);
        document.LeaveNode();
        document.SaveString(text);
    } catch (const std::string&) {
        return -1;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    if (text.size() >= sizeof(m_body))
        return -1;
    memset(m_body, 0, sizeof(m_body));
    memcpy(m_body, text.data(), text.size());
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentLength = static_cast<int32_t>(text.size());
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLQueryIscsiRunningRecordResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    try {
        CXmlDocument document;
        document.LoadString(std::string(m_body, strnlen(m_body, sizeof(m_body))).c_str());
        document.EnterNode("ISCSI");
        m_nCount = document.GetAttrInt("count");
        CFLReadRecordList(document, "ISCSIList", m_iscsiList, IscsiRunningRecordEntry::kAttrs);
        document.LeaveNode();
    } catch (const std::string&) {
        return -1;
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return result;
}

const CFLPacketDescriptor CFLQueryIscsiRunningRecordDescriptor =
    CFLDescribe<CFLQueryIscsiRunningRecordRequest, CFLQueryIscsiRunningRecordResponse>();
