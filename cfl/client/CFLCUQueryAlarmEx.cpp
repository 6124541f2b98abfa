#include "cfl/client/CFLCUQueryAlarmEx.h"

#include <cstring>

#include "AX_API/AX_ByteOrder.h"

namespace {

const CFLUrlField kQueryExFields[] = {
    CFL_ALARM_QUERY_FIELDS(CFLCUQueryAlarmExRequest, 0u),
    CFL_URL_FIELD(CFLCUQueryAlarmExRequest, "handle_user", m_szHandleUser),
    CFL_URL_FIELD(CFLCUQueryAlarmExRequest, "handle_date", m_nHandleDate),
    CFL_URL_FIELD(CFLCUQueryAlarmExRequest, "handle_message", m_szHandleMessage),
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

const CFLUrlForm CFLCUQueryAlarmExRequest::kForm = CFLMakeUrlForm(kQueryExFields, 1088, 1024);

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

const CFLPacketDescriptor CFLCUQueryAlarmExDescriptor =
    CFLDescribe<CFLCUQueryAlarmExRequest, CFLCUQueryAlarmExResponse>();
