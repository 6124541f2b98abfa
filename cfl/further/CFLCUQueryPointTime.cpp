#include "cfl/further/CFLCUQueryPointTime.h"

#include <cstring>

namespace {

const CFLUrlField kCUQueryPointTimeFields[] = {
    CFL_URL_FIELD(CFLCUQueryPointTimeRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUQueryPointTimeRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUQueryPointTimeRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUQueryPointTimeRequest, "devid", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLCUQueryPointTimeRequest::kForm = CFLMakeUrlForm(kCUQueryPointTimeFields, 256, 512);

int32_t CFLCUQueryPointTimeResponse::Encode()
{
    if (m_nCount > kMaxSent)
        return -1;
    size_t bytes = static_cast<size_t>(m_nCount) * kRecordSize;
    memcpy(m_body, m_records, bytes);
    m_nBodyLength = static_cast<int32_t>(bytes);
    m_nContentLength = m_nBodyLength;
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLCUQueryPointTimeResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    ReadRecords(m_body, static_cast<size_t>(m_nBodyLength > 0 ? m_nBodyLength : 0));
    return result;
}

void CFLCUQueryPointTimeResponse::ReadRecords(const char* bytes, size_t length)
{
    if (!bytes)
        length = 0;
    if (length > sizeof(m_records))
        length = sizeof(m_records);
    memcpy(m_records, bytes, length);
    m_nCount = static_cast<uint8_t>(length / kRecordSize);
}

const CFLPacketDescriptor CFLCUQueryPointTimeDescriptor =
    CFLDescribe<CFLCUQueryPointTimeRequest, CFLCUQueryPointTimeResponse>();
