#include "cfl/client/CFLQueryAlarm.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kQueryAlarmFields[] = {
    CFL_URL_FIELD(CFLQueryAlarmRequest, "Action", m_nAction),
    CFL_URL_FIELD(CFLQueryAlarmRequest, "DeviceID", m_strDeviceID),
    CFL_URL_FIELD(CFLQueryAlarmRequest, "Channel", m_nChannel),
    CFL_URL_FIELD(CFLQueryAlarmRequest, "Type", m_nType),
    CFL_URL_FIELD(CFLQueryAlarmRequest, "StartTime", m_nStartTime),
    CFL_URL_FIELD(CFLQueryAlarmRequest, "EndTime", m_nEndTime),
    CFL_URL_FIELD(CFLQueryAlarmRequest, "MaxCount", m_nMaxCount),
};

// Splits a piece (cut to 1023 characters) at its first "=" and trims key
// and value; false without "=".
bool Split(const char* piece, size_t length, const char** key, size_t* keyLength, const char** value,
           size_t* valueLength)
{
    if (length > 1023)
        length = 1023;
    const char* eq = static_cast<const char*>(memchr(piece, '=', length));
    if (!eq)
        return false;
    *key = piece;
    *keyLength = static_cast<size_t>(eq - piece);
    *value = eq + 1;
    *valueLength = length - *keyLength - 1;
    CFLTrimSpan(key, keyLength);
    CFLTrimSpan(value, valueLength);
    return true;
}

}  // namespace

const CFLUrlForm CFLQueryAlarmRequest::kForm = CFLMakeUrlForm(kQueryAlarmFields);

int32_t CFLQueryAlarmResponse::SetData(const char* data, uint32_t size)
{
    if (!data && size != 0)
        return -1;
    m_pData = data;
    m_nSize = size;
    memset(m_szHead, 0, sizeof(m_szHead));
    m_nHeadLength = wbl::DStr::sprintf_x(m_szHead, sizeof(m_szHead), "Count=%u&size=%u&xml=", m_nCount, size);
    return 0;
}

int32_t CFLQueryAlarmResponse::ParseBody(const char* body, int32_t length)
{
    if (!body)
        return -1;
    size_t n = length > 0 ? static_cast<size_t>(length) : 0;
    bool sizeSeen = false;
    size_t pos = 0;
    for (;;) {
        const char* start = body + pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', n - pos));
        bool last = !amp || amp == start;
        size_t pieceLength = last ? n - pos : static_cast<size_t>(amp - start);
        const char* key = nullptr;
        const char* value = nullptr;
        size_t keyLength = 0;
        size_t valueLength = 0;
        if (Split(start, pieceLength, &key, &keyLength, &value, &valueLength)) {
            if (CFLKeyIs(key, keyLength, "xml")) {
                // The data follows the "=" directly; the stated size wins
                // when that many bytes are there.
                const char* data = static_cast<const char*>(memchr(start, '=', pieceLength)) + 1;
                size_t remaining = n - static_cast<size_t>(data - body);
                if (sizeSeen && m_nSize <= remaining) {
                    m_pData = data;
                    return 0;
                }
                if (last) {
                    m_pData = data;
                    m_nSize = static_cast<uint32_t>(remaining);
                    return 0;
                }
            } else if (!last && CFLKeyIs(key, keyLength, "Count")) {
                m_nCount = CFLPairNumber(value, valueLength);
            } else if (!last && CFLKeyIs(key, keyLength, "size")) {
                m_nSize = CFLPairNumber(value, valueLength);
                sizeSeen = true;
            }
        }
        if (last)
            return 0;
        pos = static_cast<size_t>(amp - body) + 1;
    }
}

const CFLPacketDescriptor CFLQueryAlarmDescriptor =
    CFLDescribe<CFLQueryAlarmRequest, CFLQueryAlarmResponse>();
