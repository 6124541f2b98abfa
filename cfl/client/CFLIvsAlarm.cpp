/*
 * Builds and reads the body of an IVS alarm: ten text pairs, then the picture as Base64 in the
 * last one. SetData holds the Base64 text for BuildBody, while ParseBody leaves decoded picture
 * bytes in the same member. After a parse, SetData therefore has to run again before the next
 * BuildBody. Build and parse also share m_built, which keeps the body last written or received.
 */
#include "cfl/client/CFLIvsAlarm.h"

#include <cstring>
#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// Numbers of the alarm body are read from at most 32 characters.
constexpr size_t kNumberLimit = 32;

// The search for the zero ends at the field's capacity, so a completely filled field is not read
// past its end here.
bool IsSafe(const char* text, size_t capacity)
{
    return CFLIsSafeUrlValue(text, strnlen(text, capacity));
}

}  // namespace

void CFLIvsAlarmRequest::SetData(const void* bytes, int32_t n)
{
    CFLHoldBase64(bytes, n, m_data, m_nDataLength);
}

int32_t CFLIvsAlarmRequest::BuildBody()
{
    if (m_nDataLength != 0 && m_data.empty())
        return -1;
    // Both are read up to the next "&".
    if (!IsSafe(m_szId, sizeof(m_szId)) || !IsSafe(m_szUrl, sizeof(m_szUrl)))
        return -1;
    std::string text;
    // The longest pair is the url: "url=", up to 1023 characters, "&" and the zero make 1029
    // bytes.
    char pair[1088];
    auto number = [&](const char* key, uint32_t value) {
        wbl::DStr::sprintf_x(pair, sizeof(pair), "%s=%u&", key, value);
        text += pair;
    };
    auto string = [&](const char* key, const char* value) {
        wbl::DStr::sprintf_x(pair, sizeof(pair), "%s=%s&", key, value);
        text += pair;
    };
    number("type", m_nType);
    number("status", m_nStatus);
    number("channelno", m_nChannelNo);
    number("alarmLevel", m_nAlarmLevel);
    number("alarmTime", m_nAlarmTime);
    number("devtype", m_nDevType);
    string("id", m_szId);
    number("alarmSeq", m_nAlarmSeq);
    string("url", m_szUrl);
    // This is the number of Base64 characters, not of picture bytes: a 6-byte picture gives 8.
    number("count", static_cast<uint32_t>(m_nDataLength));
    text += "data=";
    // Sized for every pair, so a long url never cuts the picture.
    if (m_nDataLength > 0)
        text.append(m_data.data(), static_cast<size_t>(m_nDataLength));
    m_built.assign(text.begin(), text.end());
    return 0;
}

int32_t CFLIvsAlarmRequest::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    // Pairs are read only up to the first zero byte, while m_built keeps the full length.
    size_t n = strnlen(body, static_cast<size_t>(length));
    m_built.assign(body, body + length);
    // The old picture goes first, so a body without a usable one leaves none behind. The other
    // fields keep their values when their pair is absent.
    m_data.clear();
    m_nDataLength = 0;
    uint32_t count = 0;
    const char* data = nullptr;
    size_t dataLength = 0;
    // The Base64 data is the eleventh piece and runs to the end.
    auto read = [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "id")) {
            CFLCopyText(m_szId, value, valueLength);
        } else if (CFLKeyIs(key, keyLength, "url")) {
            CFLCopyText(m_szUrl, value, valueLength);
        } else if (CFLKeyIs(key, keyLength, "count")) {
            count = CFLPairNumber(value, valueLength, kNumberLimit);
        } else if (CFLKeyIs(key, keyLength, "data")) {
            data = value;
            dataLength = valueLength;
        } else {
            struct {
                const char* key;
                uint32_t* field;
            } numbers[] = {{"type", &m_nType},           {"status", &m_nStatus},
                           {"channelno", &m_nChannelNo}, {"alarmLevel", &m_nAlarmLevel},
                           {"devtype", &m_nDevType},     {"alarmTime", &m_nAlarmTime},
                           {"alarmSeq", &m_nAlarmSeq}};
            // A key that matches no entry is ignored, so unknown pairs do no harm to the rest.
            for (auto& number : numbers) {
                if (CFLKeyIs(key, keyLength, number.key))
                    *number.field = CFLPairNumber(value, valueLength, kNumberLimit);
            }
        }
    };
    // Ten pairs stand before "data"; the limit of eleven keeps whatever follows "data=" in one
    // piece. Keys are matched by name, so the order of the first ten is free.
    CFLForEachLeadingPair(body, n, 11, read);
    // "count" only has to be above zero; its size is not compared with the text received.
    if (count > 0 && data && dataLength > 0) {
        // Four characters decode to at most three bytes: 8 characters give room for 6, plus one
        // spare.
        std::vector<char> decoded(dataLength / 4 * 3 + 1, '\0');
        int32_t bytes = CFLBase64Decode(data, dataLength, reinterpret_cast<unsigned char*>(decoded.data()),
                                        decoded.size());
        // When decoding yields nothing the picture stays empty, yet the call still returns 0, so
        // callers look at GetDataLen.
        if (bytes > 0) {
            decoded.resize(static_cast<size_t>(bytes));
            // The closing zero lies beyond m_nDataLength and is not part of the picture.
            decoded.push_back('\0');
            m_data = std::move(decoded);
            m_nDataLength = bytes;
        }
    }
    return 0;
}

const CFLPacketDescriptor CFLIvsAlarmDescriptor = CFLDescribe<CFLIvsAlarmRequest, CFLIvsAlarmResponse>();
