#include "cfl/client/CFLReportAlarm.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"

namespace {

// Holds n bytes of text and a zero; the room for the zero is taken at once,
// so adding it moves nothing.
void HoldTerminated(std::vector<char>& held, const char* text, size_t n)
{
    held.reserve(n + 1);
    held.assign(text, text + n);
    held.push_back('\0');
}

// A text field's value; most of an alarm's free texts come empty, and
// emptying a text costs less than assigning nothing to it.
void AssignText(std::string& text, const char* value, size_t length)
{
    // Appending to the emptied text skips what assigning checks for a
    // source inside the text itself, which a body never is.
    text.clear();
    if (length != 0)
        text.append(value, length);
}

// One link-video record: "<key>_<index>" after "linkVideoCount".
const CFLUrlField kLinkVideoFields[] = {
    CFL_URL_FIELD(ReportAlarmLinkVideo, "cameraid", cameraid),
    CFL_URL_FIELD(ReportAlarmLinkVideo, "alarmTime", alarmTime),
    CFL_URL_FIELD(ReportAlarmLinkVideo, "lastTime", lastTime),
};

const CFLUrlList kLinkVideos =
    CFLMakeIndexedList<&CFLReportAlarmRequest::m_vecLinkVideos>(kLinkVideoFields, "linkVideoCount");

// True when key is word, "_" and an index below count written as "%d"
// writes it; the index goes to *index. One test per key, whatever the count.
bool LinkKey(const char* key, size_t length, const char* word, uint32_t count, uint32_t* index)
{
    size_t wordLength = strlen(word);
    if (length < wordLength + 2 || memcmp(key, word, wordLength) != 0 || key[wordLength] != '_')
        return false;
    const char* digits = key + wordLength + 1;
    size_t digitCount = length - wordLength - 1;
    if (digitCount > 10 || (digitCount > 1 && digits[0] == '0'))
        return false;
    uint64_t value = 0;
    for (size_t i = 0; i < digitCount; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(digits[i] - '0');
    }
    if (value >= count || value > INT32_MAX)
        return false;
    *index = static_cast<uint32_t>(value);
    return true;
}

// Decodes a Base64 text into held; a text whose length is not a multiple
// of 4 gives no bytes.
void DecodeBase64(const char* text, size_t size, std::vector<char>& held, int32_t& length)
{
    size_t capacity = size / 4 * 3;
    held.assign(capacity + 1, '\0');
    int32_t decoded = CFLBase64Decode(text, size, reinterpret_cast<unsigned char*>(held.data()), capacity);
    length = decoded > 0 ? decoded : 0;
    held.resize(static_cast<size_t>(length));
    held.push_back('\0');
}

// The keys of the pushed alarm, told apart by length first.
enum ReportKey {
    kKeyNone,
    kKeyAlarmID,
    kKeyDeviceID,
    kKeyDeviceName,
    kKeyChannel,
    kKeyChannelName,
    kKeyCoding,
    kKeyType,
    kKeyChannelAlarmType,
    kKeyStatus,
    kKeyTime,
    kKeyDeviceType,
    kKeyAlarmLevel,
    kKeyMessage,
    kKeyMsgExtra,
    kKeyCount,
    kKeyData,
    kKeyPicDataLen,
    kKeyIntervention,
    kKeyPicData,
    kKeyLinkVideoCount,
};

template <size_t N>
bool KeyEquals(const char* key, const char (&name)[N])
{
    return memcmp(key, name, N - 1) == 0;
}

// The key named exactly by key (case-sensitive), or kKeyNone. Inlined, so
// that the switch on its answer folds into its own.
__attribute__((always_inline)) inline ReportKey FindReportKey(const char* key, size_t length)
{
    switch (length) {
        case 4:
            return KeyEquals(key, "Type")   ? kKeyType
                   : KeyEquals(key, "Time") ? kKeyTime
                   : KeyEquals(key, "data") ? kKeyData
                                            : kKeyNone;
        case 5:
            return KeyEquals(key, "count") ? kKeyCount : kKeyNone;
        case 6:
            return KeyEquals(key, "Coding") ? kKeyCoding : KeyEquals(key, "Status") ? kKeyStatus : kKeyNone;
        case 7:
            return KeyEquals(key, "AlarmID")   ? kKeyAlarmID
                   : KeyEquals(key, "Channel") ? kKeyChannel
                   : KeyEquals(key, "Message") ? kKeyMessage
                   : KeyEquals(key, "picData") ? kKeyPicData
                                               : kKeyNone;
        case 8:
            return KeyEquals(key, "DeviceID")   ? kKeyDeviceID
                   : KeyEquals(key, "msgExtra") ? kKeyMsgExtra
                                                : kKeyNone;
        case 10:
            return KeyEquals(key, "DeviceName")   ? kKeyDeviceName
                   : KeyEquals(key, "DeviceType") ? kKeyDeviceType
                   : KeyEquals(key, "AlarmLevel") ? kKeyAlarmLevel
                   : KeyEquals(key, "picDataLen") ? kKeyPicDataLen
                                                  : kKeyNone;
        case 11:
            return KeyEquals(key, "ChannelName") ? kKeyChannelName : kKeyNone;
        case 12:
            return KeyEquals(key, "Intervention") ? kKeyIntervention : kKeyNone;
        case 14:
            return KeyEquals(key, "linkVideoCount") ? kKeyLinkVideoCount : kKeyNone;
        case 16:
            return KeyEquals(key, "channelAlarmType") ? kKeyChannelAlarmType : kKeyNone;
        default:
            return kKeyNone;
    }
}

#if defined(__SSE2__)
// The "&" bytes of the 16 bytes at text, one bit each.
__attribute__((always_inline)) inline uint64_t AmpMask16(const char* text)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('&'))));
}
#endif

// The first "&" from from on, or end; the bytes from body to end are the
// body's.
__attribute__((noinline)) const char* FindAmpFar(const char* body, const char* from, const char* end)
{
#if defined(__SSE2__)
    // A few windows more: the library's search pays off on long values only.
    for (int window = 0; window < 4 && end - from >= 16; ++window, from += 16) {
        if (const uint64_t mask = AmpMask16(from))
            return from + __builtin_ctzll(mask);
    }
    if (end - from < 16) {
        if (end - body >= 16) {
            // The window that ends with the body, without the bytes before from.
            const uint64_t mask = AmpMask16(end - 16) >> (16 - (end - from));
            return mask != 0 ? from + __builtin_ctzll(mask) : end;
        }
        for (; from < end; ++from) {
            if (*from == '&')
                return from;
        }
        return end;
    }
#endif
    const void* amp = memchr(from, '&', static_cast<size_t>(end - from));
    return amp ? static_cast<const char*>(amp) : end;
}

// FindAmpFar, with the window at from tried in place: most values of a
// body are short.
__attribute__((always_inline)) inline const char* FindAmp(const char* body, const char* from, const char* end)
{
#if defined(__SSE2__)
    if (__builtin_expect(end - from >= 16, 1)) {
        if (const uint64_t mask = AmpMask16(from))
            return from + __builtin_ctzll(mask);
        from += 16;
    }
#endif
    return FindAmpFar(body, from, end);
}

template <class T>
__attribute__((always_inline)) inline T LoadBytes(const char* text)
{
    T value;
    memcpy(&value, text, sizeof value);
    return value;
}

// True when text starts with name, which it holds room for. Two loads that
// may overlap, where a compare of the library would branch for the rest.
template <size_t N>
__attribute__((always_inline)) inline bool Starts(const char* text, const char (&name)[N])
{
    constexpr size_t n = N - 1;
    if constexpr (n >= 8 && n <= 16) {
        return ((LoadBytes<uint64_t>(text) ^ LoadBytes<uint64_t>(name)) |
                (LoadBytes<uint64_t>(text + n - 8) ^ LoadBytes<uint64_t>(name + n - 8))) == 0;
    } else if constexpr (n >= 4 && n < 8) {
        return ((LoadBytes<uint32_t>(text) ^ LoadBytes<uint32_t>(name)) |
                (LoadBytes<uint32_t>(text + n - 4) ^ LoadBytes<uint32_t>(name + n - 4))) == 0;
    } else {
        return memcmp(text, name, n) == 0;
    }
}

// A number of a body: most are one digit, told apart here at once.
__attribute__((always_inline)) inline uint32_t ValueU32(const char* text, size_t length)
{
    if (length == 1) {
        const unsigned digit = static_cast<unsigned char>(text[0]) - unsigned{'0'};
        if (digit <= 9)
            return digit;
    }
    return CFLSpanToU32(text, length);
}

}  // namespace

// Every pair is followed by "&". Texts and numbers go through a 1024-byte
// pair scratch; the free texts and the Base64 data are written whole.
const CFLUrlField CFLReportAlarmRequest::kFields[] = {
    CFL_URL_FIELD(CFLReportAlarmRequest, "AlarmID", m_strAlarmID),
    CFL_URL_FIELD(CFLReportAlarmRequest, "DeviceID", m_strDeviceID),
    CFL_URL_FIELD(CFLReportAlarmRequest, "DeviceName", m_strDeviceName),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Channel", m_nChannel),
    CFL_URL_FIELD(CFLReportAlarmRequest, "ChannelName", m_strChannelName),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Coding", m_strCoding),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Type", m_nType),
    CFL_URL_FIELD(CFLReportAlarmRequest, "channelAlarmType", m_nChannelAlarmType),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Status", m_nStatus),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Time", m_nTime),
    CFL_URL_FIELD(CFLReportAlarmRequest, "DeviceType", m_nDeviceType),
    CFL_URL_FIELD(CFLReportAlarmRequest, "AlarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD_F(CFLReportAlarmRequest, "Message", m_strMessage, CFL_URL_WHOLE),
    CFL_URL_FIELD_F(CFLReportAlarmRequest, "msgExtra", m_strMsgExtra, CFL_URL_WHOLE),
    CFL_URL_FIELD(CFLReportAlarmRequest, "count", m_nDataLength),
    CFL_URL_CUSTOM(
        "data",
        [](const void* object, std::string& value) -> int32_t {
            const auto* report = static_cast<const CFLReportAlarmRequest*>(object);
            if (!report->m_data.empty())
                value.assign(report->m_data.data(), static_cast<size_t>(report->m_nDataLength));
            return 0;
        },
        nullptr, CFL_URL_WHOLE),
    CFL_URL_FIELD(CFLReportAlarmRequest, "picDataLen", m_nPicDataLength),
    CFL_URL_FIELD(CFLReportAlarmRequest, "Intervention", m_nIntervention),
    CFL_URL_CUSTOM(
        "picData",
        [](const void* object, std::string& value) -> int32_t {
            const auto* report = static_cast<const CFLReportAlarmRequest*>(object);
            if (!report->m_picData.empty())
                value.assign(report->m_picData.data(), static_cast<size_t>(report->m_nPicDataLength));
            return 0;
        },
        nullptr, CFL_URL_WHOLE),
    CFL_URL_LIST(kLinkVideos),
};

const CFLUrlForm CFLReportAlarmRequest::kForm =
    CFLMakeUrlForm(CFLReportAlarmRequest::kFields, 1024, CFL_URL_DEFAULT_BUFFER, CFL_FORM_AMP_AFTER_LAST);

void CFLReportAlarmRequest::SetData(const void* bytes, int32_t count)
{
    CFLHoldBase64(bytes, count, m_data, m_nDataLength);
}

void CFLReportAlarmRequest::SetPicData(const void* bytes, int32_t count)
{
    CFLHoldBase64(bytes, count, m_picData, m_nPicDataLength);
}

int32_t CFLReportAlarmRequest::BuildBody()
{
    if ((m_data.empty() && m_nDataLength != 0) || (m_picData.empty() && m_nPicDataLength != 0))
        return -1;
    std::string text;
    if (CFLUrlFormAppend(kForm, this, text) < 0)
        return -1;
    m_bBodyInPlace = false;
    HoldTerminated(m_reportBody, text.data(), text.size());
    m_nReportBodyLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLReportAlarmRequest::ParseBody(const char* body, int32_t length)
{
    if (!body)
        return -1;
    const size_t limit = length > 0 ? static_cast<size_t>(length) : 0;
    m_data.clear();
    m_nDataLength = 0;
    m_picData.clear();
    m_nPicDataLength = 0;

    // Views into the body, decoded once all pairs are read.
    const char* dataText = nullptr;
    size_t dataTextLength = 0;
    const char* picText = nullptr;
    size_t picTextLength = 0;
    uint32_t linkCount = 0;
    uint32_t dataFlag = 0;
    uint32_t picFlag = 0;
    ReportAlarmLinkVideo current;

    auto apply = [&](ReportKey found, const char* key, size_t keyLength, const char* valueText,
                     size_t valueLength) __attribute__((always_inline))
    {
        // Numbers are read in place; texts go straight to their field.
        auto number = [&]() __attribute__((always_inline))
        {
            return ValueU32(valueText, valueLength);
        };
        auto number64 = [&]() __attribute__((always_inline))
        {
            return CFLSpanToI64(valueText, valueLength);
        };
        uint32_t index = 0;
        switch (found) {
            case kKeyAlarmID:
                AssignText(m_strAlarmID, valueText, valueLength);
                break;
            case kKeyDeviceID:
                AssignText(m_strDeviceID, valueText, valueLength);
                break;
            case kKeyDeviceName:
                AssignText(m_strDeviceName, valueText, valueLength);
                break;
            case kKeyChannel:
                m_nChannel = number();
                break;
            case kKeyChannelName:
                AssignText(m_strChannelName, valueText, valueLength);
                break;
            case kKeyCoding:
                AssignText(m_strCoding, valueText, valueLength);
                break;
            case kKeyType:
                m_nType = number();
                break;
            case kKeyChannelAlarmType:
                m_nChannelAlarmType = number();
                break;
            case kKeyStatus:
                m_nStatus = number();
                break;
            case kKeyTime:
                m_nTime = number64();
                break;
            case kKeyDeviceType:
                m_nDeviceType = number();
                break;
            case kKeyAlarmLevel:
                m_nAlarmLevel = number();
                break;
            case kKeyMessage:
                AssignText(m_strMessage, valueText, valueLength);
                break;
            case kKeyMsgExtra:
                AssignText(m_strMsgExtra, valueText, valueLength);
                break;
            case kKeyCount:
                dataFlag = number();
                break;
            case kKeyData:
                dataText = valueText;
                dataTextLength = valueLength;
                break;
            case kKeyPicDataLen:
                picFlag = number();
                break;
            case kKeyIntervention:
                m_nIntervention = number();
                break;
            case kKeyPicData:
                picText = valueText;
                picTextLength = valueLength;
                break;
            case kKeyLinkVideoCount:
                linkCount = number();
                break;
            default:
                if (LinkKey(key, keyLength, "cameraid", linkCount, &index)) {
                    current.cameraid.assign(valueText, valueLength);
                } else if (LinkKey(key, keyLength, "alarmTime", linkCount, &index)) {
                    current.alarmTime = number64();
                } else if (LinkKey(key, keyLength, "lastTime", linkCount, &index)) {
                    current.lastTime = static_cast<uint32_t>(CFLSpanToI32(valueText, valueLength));
                    m_vecLinkVideos.push_back(current);
                    current = ReportAlarmLinkVideo();
                }
                break;
        }
    };

    // A zero byte ends the body: up to it, a piece ends only at "&".
    const void* zero = memchr(body, '\0', limit);
    const char* const end = zero ? static_cast<const char*>(zero) : body + limit;
    const char* start = body;
    const char* at = body;
    size_t n = static_cast<size_t>(end - body);
    bool haveEnd = false;  // at already holds the end of the piece at hand
    // The place in kFields of the name expected next: the server writes them
    // in that order, so a piece that starts with it and its "=" needs neither
    // the search for "=" nor the name lookup. A piece that does not, or that
    // ends the body, takes the full reading below.
    size_t next = 0;
    auto take = [&](ReportKey key, const auto& name) __attribute__((always_inline))
    {
        constexpr size_t kLead = sizeof(name) - 1;
        const size_t rest = static_cast<size_t>(end - start);
#if defined(__SSE2__)
        if (__builtin_expect(rest >= kLead + 16, 1)) {
            // The name and the first window of the value in bounds at once.
            if (!Starts(start, name)) {
                next = static_cast<size_t>(key) - 1;
                return false;
            }
            const uint64_t mask = AmpMask16(start + kLead);
            if (__builtin_expect(mask != 0, 1)) {
                at = start + kLead + __builtin_ctzll(mask);
            } else {
                at = FindAmpFar(body, start + kLead + 16, end);
                if (at == end) {
                    haveEnd = true;
                    next = static_cast<size_t>(key) - 1;
                    return false;
                }
            }
        } else
#endif
        {
            if (rest < kLead || !Starts(start, name)) {
                next = static_cast<size_t>(key) - 1;
                return false;
            }
            at = FindAmpFar(body, start + kLead, end);
            if (at == end) {
                haveEnd = true;
                next = static_cast<size_t>(key) - 1;
                return false;
            }
        }
        apply(key, nullptr, 0, start + kLead, static_cast<size_t>(at - start) - kLead);
        start = at + 1;
        return true;
    };
    for (;;) {
        switch (next) {
            case 0:
                if (!take(kKeyAlarmID, "AlarmID="))
                    break;
                [[fallthrough]];
            case 1:
                if (!take(kKeyDeviceID, "DeviceID="))
                    break;
                [[fallthrough]];
            case 2:
                if (!take(kKeyDeviceName, "DeviceName="))
                    break;
                [[fallthrough]];
            case 3:
                if (!take(kKeyChannel, "Channel="))
                    break;
                [[fallthrough]];
            case 4:
                if (!take(kKeyChannelName, "ChannelName="))
                    break;
                [[fallthrough]];
            case 5:
                if (!take(kKeyCoding, "Coding="))
                    break;
                [[fallthrough]];
            case 6:
                if (!take(kKeyType, "Type="))
                    break;
                [[fallthrough]];
            case 7:
                if (!take(kKeyChannelAlarmType, "channelAlarmType="))
                    break;
                [[fallthrough]];
            case 8:
                if (!take(kKeyStatus, "Status="))
                    break;
                [[fallthrough]];
            case 9:
                if (!take(kKeyTime, "Time="))
                    break;
                [[fallthrough]];
            case 10:
                if (!take(kKeyDeviceType, "DeviceType="))
                    break;
                [[fallthrough]];
            case 11:
                if (!take(kKeyAlarmLevel, "AlarmLevel="))
                    break;
                [[fallthrough]];
            case 12:
                if (!take(kKeyMessage, "Message="))
                    break;
                [[fallthrough]];
            case 13:
                if (!take(kKeyMsgExtra, "msgExtra="))
                    break;
                [[fallthrough]];
            case 14:
                if (!take(kKeyCount, "count="))
                    break;
                [[fallthrough]];
            case 15:
                if (!take(kKeyData, "data="))
                    break;
                [[fallthrough]];
            case 16:
                if (!take(kKeyPicDataLen, "picDataLen="))
                    break;
                [[fallthrough]];
            case 17:
                if (!take(kKeyIntervention, "Intervention="))
                    break;
                [[fallthrough]];
            case 18:
                if (!take(kKeyPicData, "picData="))
                    break;
                [[fallthrough]];
            case 19:
                if (!take(kKeyLinkVideoCount, "linkVideoCount="))
                    break;
                next = 20;
                break;
            default:
                break;
        }
        if (!haveEnd)
            at = start == end ? end : FindAmp(body, start, end);
        haveEnd = false;
        const bool last = at == end;
        if (!last && at == start) {
            // An empty piece ends the reading; the body still runs on to its
            // zero or its length.
            n = static_cast<size_t>(end - body);
            break;
        }
        const char* pieceEnd = at;
        if (last) {
            n = static_cast<size_t>(at - body);
            // The last piece without its "&": the piece buffer holds the body's
            // length with its zero, so a body of one piece loses its last byte.
            if (start == body && n > 0)
                pieceEnd = at - 1;
        }
        const char* eq = at != start
                             ? static_cast<const char*>(memchr(start, '=', static_cast<size_t>(at - start)))
                             : nullptr;
        if (eq && eq < pieceEnd) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            ReportKey found = FindReportKey(key, keyLength);
            // No name holds a blank, so only a key that matched none may have
            // blanks to trim; they lie at or below ' '.
            if (found == kKeyNone && keyLength != 0 &&
                (static_cast<unsigned char>(key[0]) <= ' ' ||
                 static_cast<unsigned char>(key[keyLength - 1]) <= ' ')) {
                CFLTrimSpan(&key, &keyLength);
                found = FindReportKey(key, keyLength);
            }
            apply(found, key, keyLength, eq + 1, static_cast<size_t>(pieceEnd - eq) - 1);
            if (found != kKeyNone)
                next = static_cast<size_t>(found);
        }
        if (last)
            break;
        start = at + 1;
    }
    if (dataFlag != 0 && dataTextLength != 0)
        DecodeBase64(dataText, dataTextLength, m_data, m_nDataLength);
    if (picFlag != 0 && picTextLength != 0)
        DecodeBase64(picText, picTextLength, m_picData, m_nPicDataLength);
    // Held last: the body may be the one held before.
    if (body == m_body && n < static_cast<size_t>(HTTPCommon::kBodySize) && body[n] == '\0') {
        // The packet's own body lives as long as the packet: no copy.
        m_bBodyInPlace = true;
        m_reportBody.clear();
    } else {
        m_bBodyInPlace = false;
        HoldTerminated(m_reportBody, body, n);
    }
    m_nReportBodyLength = static_cast<int32_t>(n);
    return 0;
}

const CFLPacketDescriptor CFLReportAlarmDescriptor =
    CFLDescribe<CFLReportAlarmRequest, CFLReportAlarmResponse>();
