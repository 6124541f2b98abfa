#include "cfl/client/CFLCUQueryPoint.h"

#include <cstring>

namespace {

constexpr size_t kPointTextOffset = 1;
constexpr size_t kPointTextSize = 3;
constexpr size_t kPointNameOffset = 4;
constexpr size_t kPointNameSize = 32;
static_assert(kPointNameOffset + kPointNameSize == CFLCUQueryPointResponse::kRecordSize,
              "a point record is 36 bytes");

const CFLUrlField kQueryPointFields[] = {
    CFL_URL_FIELD(CFLCUQueryPointRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUQueryPointRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryPointRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryPointRequest, "devid", m_szDevId),
};

// A text of a record: at most size - 1 bytes, whatever the record holds.
template <size_t N>
void ReadPointText(char (&text)[N], const uint8_t* from)
{
    static_assert(N > 0, "room for the zero");
    memcpy(text, from, N - 1);
    text[N - 1] = '\0';
}

}  // namespace

const CFLUrlForm CFLCUQueryPointRequest::kForm = CFLMakeUrlForm(kQueryPointFields);

int32_t CFLCUQueryPointResponse::Encode()
{
    if (m_nCount > kMaxPoints)
        return -1;
    size_t length = m_nCount * kRecordSize;
    memcpy(m_body, m_records, length);
    m_nBodyLength = static_cast<int32_t>(length);
    m_nContentLength = static_cast<int32_t>(length);
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLCUQueryPointResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    // Only the records actually received count.
    int32_t held = m_nBodyLength < m_nContentLength ? m_nBodyLength : m_nContentLength;
    size_t records = held > 0 ? static_cast<size_t>(held) / kRecordSize : 0;
    if (records > kMaxPoints)
        records = kMaxPoints;
    memset(m_records, 0, sizeof(m_records));
    memcpy(m_records, m_body, records * kRecordSize);
    m_nCount = static_cast<uint8_t>(records);
    return result;
}

CFLPresetPoint CFLCUQueryPointResponse::GetPoint(uint32_t index) const
{
    CFLPresetPoint point;
    if (index >= kMaxPoints)
        return point;
    const uint8_t* record = m_records + index * kRecordSize;
    point.m_nPoint = record[0];
    ReadPointText(point.m_szText, record + kPointTextOffset);
    ReadPointText(point.m_szName, record + kPointNameOffset);
    return point;
}

int32_t CFLCUQueryPointResponse::SetPoint(uint32_t index, const CFLPresetPoint& point)
{
    if (index >= kMaxPoints)
        return -1;
    uint8_t* record = m_records + index * kRecordSize;
    memset(record, 0, kRecordSize);
    record[0] = point.m_nPoint;
    memcpy(record + kPointTextOffset, point.m_szText, strnlen(point.m_szText, kPointTextSize - 1));
    memcpy(record + kPointNameOffset, point.m_szName, strnlen(point.m_szName, kPointNameSize - 1));
    return 0;
}

const CFLPacketDescriptor CFLCUQueryPointDescriptor =
    CFLDescribe<CFLCUQueryPointRequest, CFLCUQueryPointResponse>();
