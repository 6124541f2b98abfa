/*
 * Holds the body code for the IVS messages: rule and picture queries, the alarm itself, and the
 * alarm's pictures. The queries are described by tables of URL fields alone. The alarm is written
 * and read by hand because its last pair carries a Base64 picture, and the two picture bodies are
 * cut up by position, as they hold raw bytes. In the alarm, SetData supplies the text that
 * BuildBody sends, whereas ParseBody leaves decoded bytes in that same member.
 */
#include "cfl/client/CFLIvsAlarmRequest.h"

#include <cstring>
#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// Each row links a key of the body to a member, so a changed key here changes what is sent and
// understood.
const CFLUrlField kRuleFields[] = {
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "ruleName", m_szRuleName),
};

const CFLUrlField kAlarmPicFields[] = {
    CFL_URL_FIELD(CFLGetIvsAlarmPicRequest, "DeviceID", m_szDeviceId),
    CFL_URL_FIELD(CFLGetIvsAlarmPicRequest, "url", m_szUrl),
};

const CFLUrlField kPicInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "begintime", m_nBeginTime),
    CFL_URL_FIELD(CFLCUGetPicInfoRequest, "endtime", m_nEndTime),
};

// Numbers of the alarm body are read from at most 32 characters.
constexpr size_t kNumberLimit = 32;

// Checks the text up to its zero, or up to the capacity when the field has none.
bool IsSafe(const char* text, size_t capacity)
{
    return CFLIsSafeUrlValue(text, strnlen(text, capacity));
}

}  // namespace

// Each form is built from the table above it, which has to be defined first.
const CFLUrlForm CFLCUGetIVSRuleRequest::kForm = CFLMakeUrlForm(kRuleFields, 128, 128);
const CFLUrlForm CFLGetIvsAlarmPicRequest::kForm = CFLMakeUrlForm(kAlarmPicFields, 128, 128);
const CFLUrlForm CFLCUGetPicInfoRequest::kForm = CFLMakeUrlForm(kPicInfoFields, 128, 128);

// The length of the first block is known only from the end of the body, so the whole body must be
// there before this is called.
int32_t CFLGetIvsAlarmPicResponse::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    // Without this check the trailer would start before the body.
    if (length < 8)
        return -2;
    size_t size = static_cast<size_t>(length);
    const char* trailer = body + size - 8;
    uint32_t first = 0;
    // Digits are taken up to the first other character, so "12" followed by six spaces reads as
    // 12. No digit at all leaves 0, which is refused below.
    for (size_t i = 0; i < 8 && trailer[i] >= '0' && trailer[i] <= '9'; ++i)
        first = first * 10 + static_cast<uint32_t>(trailer[i] - '0');
    // A first block longer than the bytes before the trailer cannot be there.
    if (first < 1 || first > size - 8)
        return -2;
    m_first.assign(body, body + first);
    // The second block is what remains between the first and the trailer: 100 bytes with the
    // number 60 leave 32. It is empty when the first block reaches the trailer.
    m_second.assign(body + first, trailer);
    return 0;
}

void CFLIvsAlarmRequest::SetData(const void* bytes, int32_t n)
{
    // Text and length are set together, and BuildBody relies on the two agreeing.
    CFLHoldBase64(bytes, n, m_data, m_nDataLength);
}

int32_t CFLIvsAlarmRequest::BuildBody()
{
    // Refused before anything is written, so m_built still holds the earlier body after a failure.
    if (m_nDataLength != 0 && m_data.empty())
        return -1;
    // Both are read up to the next "&".
    if (!IsSafe(m_szId, sizeof(m_szId)) || !IsSafe(m_szUrl, sizeof(m_szUrl)))
        return -1;
    std::string text;
    // Reused for one pair at a time; the largest, a url of 1023 characters, needs 1029 bytes with
    // key, "&" and zero.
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
    number("count", static_cast<uint32_t>(m_nDataLength));
    // The picture goes last and without "&", since the reader takes everything after this key as
    // data.
    text += "data=";
    // Sized for every pair, so a long url never cuts the picture.
    if (m_nDataLength > 0)
        text.append(m_data.data(), static_cast<size_t>(m_nDataLength));
    // No zero is added, so GetBody has to be used together with GetBodyLen.
    m_built.assign(text.begin(), text.end());
    return 0;
}

int32_t CFLIvsAlarmRequest::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    // A zero byte ends the readable text, though the copy in m_built covers all length bytes.
    size_t n = strnlen(body, static_cast<size_t>(length));
    m_built.assign(body, body + length);
    // Cleared up front so that a body with a missing or undecodable picture does not show the one
    // from an earlier call.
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
            // Only a pointer into the caller's body is noted; decoding happens below, once "count"
            // has been read as well.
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
            // The remaining keys are numbers and share one lookup; a key found in no row changes
            // nothing.
            for (auto& number : numbers) {
                if (CFLKeyIs(key, keyLength, number.key))
                    *number.field = CFLPairNumber(value, valueLength, kNumberLimit);
            }
        }
    };
    // Eleven pieces are the ten pairs BuildBody writes first and the data.
    CFLForEachLeadingPair(body, n, 11, read);
    // A "count" of 0 or a missing one means no picture, even if text follows "data=".
    if (count > 0 && data && dataLength > 0) {
        // Room for three bytes per four characters and one more: 400 characters give 301.
        std::vector<char> decoded(dataLength / 4 * 3 + 1, '\0');
        int32_t bytes = CFLBase64Decode(data, dataLength, reinterpret_cast<unsigned char*>(decoded.data()),
                                        decoded.size());
        if (bytes > 0) {
            // Cut to the bytes really decoded, as Base64 padding makes them fewer than the room;
            // the zero added next is outside the length.
            decoded.resize(static_cast<size_t>(bytes));
            decoded.push_back('\0');
            m_data = std::move(decoded);
            m_nDataLength = bytes;
        }
    }
    return 0;
}

// Sets members step by step, so a head that breaks off keeps what was read and leaves later
// members at their former values.
int32_t CFLIvsAlarmPicRequest::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t size = static_cast<size_t>(length);
    // Without "#" the call ends here with 0, and a picture from an earlier call remains.
    const char* hash = static_cast<const char*>(memchr(body, '#', size));
    if (!hash)
        return 0;
    // A zero byte before the "#" ends the head early; the picture still starts after the "#".
    std::string head(body, strnlen(body, static_cast<size_t>(hash - body)));
    // At most 127 characters of the head are looked at, so colons beyond them are not found.
    if (head.size() > 127)
        head.resize(127);
    // Everything after the "#" is picture, possibly nothing, in which case GetPicture gives null.
    m_picture.assign(hash + 1, body + size);
    if (head.empty())
        return 0;
    // "skipped:id:number:number"; a missing ":" ends the reading there.
    size_t first = head.find(':');
    if (first == std::string::npos)
        return 0;
    size_t second = head.find(':', first + 1);
    if (second == std::string::npos)
        return 0;
    // The part before the first colon is passed over: in "a:dev1:5:9" the id is "dev1".
    std::string id = head.substr(first + 1, second - first - 1);
    CFLCopyText(m_szId, id.data(), id.size());
    size_t third = head.find(':', second + 1);
    if (third == std::string::npos)
        return 0;
    // The first number ends at the third colon and the second takes the rest of the head, here 5
    // and 9.
    m_nHeadNumber1 = wbl::DStr::atoi(head.substr(second + 1, third - second - 1).c_str());
    m_nHeadNumber2 = wbl::DStr::atoi(head.substr(third + 1).c_str());
    return 0;
}
