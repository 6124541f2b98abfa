#include "cfl/client/CFLCUQueryAlarmRequest.h"

#include <cstring>

#include "AX_API/AX_ByteOrder.h"
#include "AX_API/AX_Log.h"
#include "cfl/CXmlDocument.h"

namespace {

#define ALARM_QUERY_FIELDS(Class, handleFlags)                                                            \
    CFL_URL_FIELD(Class, "userId", m_nUserId), CFL_URL_FIELD(Class, "devid", m_szDevId),                  \
        CFL_URL_FIELD(Class, "channelno", m_nChannelNo), CFL_URL_FIELD(Class, "startTime", m_nStartTime), \
        CFL_URL_FIELD(Class, "endtime", m_nEndTime), CFL_URL_FIELD(Class, "alarmLevel", m_nAlarmLevel),   \
        CFL_URL_FIELD(Class, "source", m_nSource), CFL_URL_FIELD(Class, "devtype", m_nDevType),           \
        CFL_URL_FIELD(Class, "type", m_nType),                                                            \
        CFL_URL_FIELD(Class, "channelAlarmType", m_nChannelAlarmType),                                    \
        CFL_URL_FIELD(Class, "planname", m_szPlanName), CFL_URL_FIELD(Class, "firstNo", m_nFirstNo),      \
        CFL_URL_FIELD(Class, "count", m_nCount), CFL_URL_FIELD_F(Class, "handle", m_nHandle, handleFlags)

const CFLUrlField kQueryFields[] = {
    ALARM_QUERY_FIELDS(CFLCUQueryAlarmRequest, CFL_URL_SIGNED),
};

const CFLUrlField kQueryExFields[] = {
    ALARM_QUERY_FIELDS(CFLCUQueryAlarmExRequest, 0u),
    CFL_URL_FIELD(CFLCUQueryAlarmExRequest, "handle_user", m_szHandleUser),
    CFL_URL_FIELD(CFLCUQueryAlarmExRequest, "handle_date", m_nHandleDate),
    CFL_URL_FIELD(CFLCUQueryAlarmExRequest, "handle_message", m_szHandleMessage),
};

#undef ALARM_QUERY_FIELDS

const CFLUrlField kCountFields[] = {
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "endtime", m_nEndTime),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "source", m_nSource),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "alarmtype", m_nAlarmType),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUQueryAlarmCountRequest, "planname", m_szPlanName),
};

int32_t GetInt32(const char* bytes)
{
    return static_cast<int32_t>(AX_ReadLE32(reinterpret_cast<const uint8_t*>(bytes)));
}

void PutInt32(char* bytes, int32_t value)
{
    AX_WriteLE32(reinterpret_cast<uint8_t*>(bytes), static_cast<uint32_t>(value));
}

}  // namespace

const CFLUrlForm CFLCUQueryAlarmRequest::kForm = CFLMakeUrlForm(kQueryFields, 1088, 1024);
const CFLUrlForm CFLCUQueryAlarmExRequest::kForm = CFLMakeUrlForm(kQueryExFields, 1088, 1024);
const CFLUrlForm CFLCUQueryAlarmCountRequest::kForm =
    CFLMakeUrlForm(kCountFields, 1088, 1024, CFL_FORM_AMP_AFTER_LAST);

void CFLAlarmQueryFields::SetLevelFilter(uint64_t filter)
{
    if (filter == UINT64_MAX) {
        m_nAlarmLevel = 0;
        m_nHandle = -1;
        return;
    }
    uint32_t low = static_cast<uint32_t>(filter);
    m_nAlarmLevel = low;
    int32_t highest = 0;
    if (low != 0 && !(low & 0x80000000u)) {
        for (int32_t bit = 30; bit >= 0; --bit) {
            if (low & (1u << bit)) {
                highest = bit;
                break;
            }
        }
    }
    m_nHandle = highest + 1;
}

int32_t CFLCUQueryAlarmExResponse::EncodeRecords()
{
    if (m_records.empty())
        return -1;
    size_t size = 4;
    for (const std::vector<uint8_t>& record : m_records) {
        if (!record.empty())
            size += 4 + record.size();
    }
    if (size > static_cast<size_t>(INT32_MAX))
        return -1;
    m_encodedRecords.assign(size, '\0');
    size_t pos = 4;
    for (const std::vector<uint8_t>& record : m_records) {
        if (record.empty())
            continue;
        PutInt32(&m_encodedRecords[pos], static_cast<int32_t>(record.size()));
        memcpy(&m_encodedRecords[pos + 4], record.data(), record.size());
        pos += 4 + record.size();
    }
    PutInt32(&m_encodedRecords[0], static_cast<int32_t>(size - 4));
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    m_nContentLength = static_cast<int32_t>(size);
    // A small body goes with the head, so the message is whole by itself.
    if (size < static_cast<size_t>(HTTPCommon::kBodySize)) {
        memcpy(m_body, m_encodedRecords.data(), size);
        m_nBodyLength = static_cast<int32_t>(size);
    }
    return 0;
}

int32_t CFLCUQueryAlarmExResponse::DecodeRecords(const char* bytes, int32_t length)
{
    if (!bytes || length < 4)
        return -1;
    int32_t total = GetInt32(bytes);
    if (total < 1)
        return -1;
    if (total < 5)
        return 0;
    // Every offset stays within both the stated total and the bytes held.
    size_t end = static_cast<size_t>(total) + 4;
    if (end > static_cast<size_t>(length))
        end = static_cast<size_t>(length);
    size_t pos = 4;
    while (pos + 4 <= end) {
        int32_t recordLength = GetInt32(bytes + pos);
        if (recordLength < 0 || static_cast<size_t>(recordLength) > end - pos - 4)
            break;
        const uint8_t* record = reinterpret_cast<const uint8_t*>(bytes + pos + 4);
        m_records.emplace_back(record, record + recordLength);
        pos += 4 + static_cast<size_t>(recordLength);
    }
    return 0;
}

int32_t CFLCUQueryAlarmCountResponse::Encode()
{
    std::string text;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", "");
        doc.AddNode("result");
        doc.SetAttrInt("count", m_nCount);
        for (const std::string& plan : m_plans) {
            doc.AddNode("plan");
            doc.SetAttr("name", plan.c_str());
            doc.LeaveNode();
        }
        doc.LeaveNode();
        doc.SaveString(text);
    } catch (const std::string& error) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "CFLCUQueryAlarmCountResponse::Encode(): %s",
                    error.c_str());
        return -1;
    }
    if (text.size() >= static_cast<size_t>(HTTPCommon::kBodySize))
        return -1;
    memcpy(m_body, text.c_str(), text.size() + 1);
    m_nBodyLength = static_cast<int32_t>(text.size());
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    m_nContentLength = static_cast<int32_t>(text.size());
    return SerializeMessage();
}

int32_t CFLCUQueryAlarmCountResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    try {
        CXmlDocument doc;
        doc.LoadString(text.c_str());
        doc.EnterNode("result");
        m_nCount = doc.GetAttrInt("count");
        if (doc.HasNode("plan")) {
            doc.EnterNode("plan");
            do {
                m_plans.push_back(doc.GetAttr("name"));
            } while (doc.NextNode("plan"));
        }
    } catch (const std::string& error) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "CFLCUQueryAlarmCountResponse::Decode(): %s",
                    error.c_str());
        return -1;
    }
    return result;
}
