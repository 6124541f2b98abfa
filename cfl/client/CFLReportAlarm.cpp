#include "cfl/client/CFLReportAlarm.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"
#include "wbl/str/DBytes.h"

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
// emptying a text costs less than assigning nothing to it. Out of line: one
// copy serves every text of the reader.
__attribute__((noinline)) void AssignText(std::string& text, const char* value, size_t length)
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

// The keys of the pushed alarm, in the order the form writes them.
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

// True when text starts with name, which it holds room for: the compare of
// a constant length folds to two loads that may overlap.
template <size_t N>
__attribute__((always_inline)) inline bool Starts(const char* text, const char (&name)[N])
{
    return wbl::SameBytes(text, name, N - 1);
}

// A name the form writes and its "=", the "=" left out past 16 bytes.
struct ForetoldName {
    char bytes[16];
    uint32_t length;  // with the "="; more than any body for the end mark
    ReportKey key;
};

template <size_t N>
constexpr ForetoldName Foretold(const char (&name)[N], ReportKey key)
{
    static_assert(N >= 2 && N - 2 <= 16, "a name and its \"=\" in 17 bytes");
    ForetoldName foretold{};
    for (size_t i = 0; i < N - 1 && i < 16; ++i)
        foretold.bytes[i] = name[i];
    foretold.length = static_cast<uint32_t>(N - 1);
    foretold.key = key;
    return foretold;
}

// The names in the order the server writes them, each at its key less one,
// and a mark after them that matches no piece.
constexpr ForetoldName kForetold[] = {
    Foretold("AlarmID=", kKeyAlarmID),
    Foretold("DeviceID=", kKeyDeviceID),
    Foretold("DeviceName=", kKeyDeviceName),
    Foretold("Channel=", kKeyChannel),
    Foretold("ChannelName=", kKeyChannelName),
    Foretold("Coding=", kKeyCoding),
    Foretold("Type=", kKeyType),
    Foretold("channelAlarmType=", kKeyChannelAlarmType),
    Foretold("Status=", kKeyStatus),
    Foretold("Time=", kKeyTime),
    Foretold("DeviceType=", kKeyDeviceType),
    Foretold("AlarmLevel=", kKeyAlarmLevel),
    Foretold("Message=", kKeyMessage),
    Foretold("msgExtra=", kKeyMsgExtra),
    Foretold("count=", kKeyCount),
    Foretold("data=", kKeyData),
    Foretold("picDataLen=", kKeyPicDataLen),
    Foretold("Intervention=", kKeyIntervention),
    Foretold("picData=", kKeyPicData),
    Foretold("linkVideoCount=", kKeyLinkVideoCount),
    {{}, UINT32_MAX, kKeyNone},
};
constexpr size_t kForetoldCount = sizeof kForetold / sizeof kForetold[0] - 1;
static_assert(kForetoldCount == kKeyLinkVideoCount, "one name for each key");

// For each length of a name, the places in kForetold of the names that long.
struct NamesByLength {
    uint32_t places[17];
};

constexpr NamesByLength MakeNamesByLength()
{
    NamesByLength byLength{};
    for (size_t i = 0; i < kForetoldCount; ++i)
        byLength.places[kForetold[i].length - 1] |= 1u << i;
    return byLength;
}

constexpr NamesByLength kNamesByLength = MakeNamesByLength();

// The key named exactly by key (case-sensitive), or kKeyNone: only the
// names of its length are compared.
__attribute__((noinline)) ReportKey FindReportKey(const char* key, size_t length)
{
    if (length > 16)
        return kKeyNone;
    for (uint32_t places = kNamesByLength.places[length]; places != 0; places &= places - 1) {
        const ForetoldName& name = kForetold[__builtin_ctz(places)];
        if (memcmp(key, name.bytes, length) == 0)
            return name.key;
    }
    return kKeyNone;
}

// A number of a body past a lone digit, read out of line for all keys.
__attribute__((noinline)) wbl::DDecimal ReadDecimal(const char* text, size_t length)
{
    return wbl::DDecimal::Read(text, length);
}

__attribute__((noinline)) uint32_t ReadU32(const char* text, size_t length)
{
    return ReadDecimal(text, length).ToU32();
}

__attribute__((noinline)) int64_t ReadI64(const char* text, size_t length)
{
    return ReadDecimal(text, length).ToI64();
}

// Most numbers of a body are one digit, told apart here at once; -1 for any
// other value.
inline int OneDigit(const char* text, size_t length)
{
    if (length == 1) {
        const unsigned digit = static_cast<unsigned char>(text[0]) - unsigned{'0'};
        if (digit <= 9)
            return static_cast<int>(digit);
    }
    return -1;
}

inline uint32_t ValueU32(const char* text, size_t length)
{
    const int digit = OneDigit(text, length);
    return digit >= 0 ? static_cast<uint32_t>(digit) : ReadU32(text, length);
}

inline int64_t ValueI64(const char* text, size_t length)
{
    const int digit = OneDigit(text, length);
    return digit >= 0 ? digit : ReadI64(text, length);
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

    // A zero byte ends the body: up to it, a piece ends only at "&".
    const void* zero = memchr(body, '\0', limit);
    const char* const end = zero ? static_cast<const char*>(zero) : body + limit;
    const char* start = body;
    size_t n = static_cast<size_t>(end - body);
    // The pieces run in the form's order, each name taken in place; a piece
    // that is not the one expected, or that ends the body, takes the full
    // reading, which then joins the order after the name it found.
    const char* at = end;
    const char* valueText = nullptr;
    size_t valueLength = 0;
    size_t next = 0;    // the place in kForetold of the name expected next
    bool stop = false;  // the piece read was the last
    auto take = [&](const auto& name) __attribute__((always_inline))
    {
        constexpr size_t kLead = sizeof(name) - 1;
#if defined(__SSE2__)
        // The name and the first window of the value in bounds at once.
        if (static_cast<size_t>(end - start) < kLead + 16 || !Starts(start, name))
            return false;
        // A value past its first window goes the full way, which still
        // takes the name expected without a lookup.
        const uint64_t mask = AmpMask16(start + kLead);
        if (mask == 0)
            return false;
        valueText = start + kLead;
        valueLength = static_cast<size_t>(__builtin_ctzll(mask));
        at = valueText + valueLength;
        return true;
#else
        (void)name;
        return false;
#endif
    };
    constexpr unsigned kApply = 32;  // state of the value of a key found: kApply + key
    unsigned state = 0;
    for (;;) {
        switch (state) {
            case 0:
                if (!take("AlarmID=")) {
                    next = 0;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyAlarmID:
                AssignText(m_strAlarmID, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 1:
                if (!take("DeviceID=")) {
                    next = 1;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyDeviceID:
                AssignText(m_strDeviceID, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 2:
                if (!take("DeviceName=")) {
                    next = 2;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyDeviceName:
                AssignText(m_strDeviceName, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 3:
                if (!take("Channel=")) {
                    next = 3;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyChannel:
                m_nChannel = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 4:
                if (!take("ChannelName=")) {
                    next = 4;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyChannelName:
                AssignText(m_strChannelName, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 5:
                if (!take("Coding=")) {
                    next = 5;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyCoding:
                AssignText(m_strCoding, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 6:
                if (!take("Type=")) {
                    next = 6;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyType:
                m_nType = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 7:
                if (!take("channelAlarmType=")) {
                    next = 7;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyChannelAlarmType:
                m_nChannelAlarmType = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 8:
                if (!take("Status=")) {
                    next = 8;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyStatus:
                m_nStatus = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 9:
                if (!take("Time=")) {
                    next = 9;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyTime:
                m_nTime = ValueI64(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 10:
                if (!take("DeviceType=")) {
                    next = 10;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyDeviceType:
                m_nDeviceType = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 11:
                if (!take("AlarmLevel=")) {
                    next = 11;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyAlarmLevel:
                m_nAlarmLevel = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 12:
                if (!take("Message=")) {
                    next = 12;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyMessage:
                AssignText(m_strMessage, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 13:
                if (!take("msgExtra=")) {
                    next = 13;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyMsgExtra:
                AssignText(m_strMsgExtra, valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 14:
                if (!take("count=")) {
                    next = 14;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyCount:
                dataFlag = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 15:
                if (!take("data=")) {
                    next = 15;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyData:
                dataText = valueText;
                dataTextLength = valueLength;
                start = at + 1;
                [[fallthrough]];
            case 16:
                if (!take("picDataLen=")) {
                    next = 16;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyPicDataLen:
                picFlag = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 17:
                if (!take("Intervention=")) {
                    next = 17;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyIntervention:
                m_nIntervention = ValueU32(valueText, valueLength);
                start = at + 1;
                [[fallthrough]];
            case 18:
                if (!take("picData=")) {
                    next = 18;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyPicData:
                picText = valueText;
                picTextLength = valueLength;
                start = at + 1;
                [[fallthrough]];
            case 19:
                if (!take("linkVideoCount=")) {
                    next = 19;
                    break;
                }
                [[fallthrough]];
            case kApply + kKeyLinkVideoCount:
                linkCount = ValueU32(valueText, valueLength);
                start = at + 1;
                next = kForetoldCount;
                break;
            default:
                break;
        }
        // The piece at start, read in full.
        if (stop)
            break;
        const ForetoldName& expected = kForetold[next];
        const size_t rest = static_cast<size_t>(end - start);
        at = start == end ? end : FindAmp(body, start, end);
        const bool last = at == end;
        if (!last && at == start) {
            // An empty piece ends the reading; the body still runs on to
            // its zero or its length.
            n = static_cast<size_t>(end - body);
            break;
        }
        const char* pieceEnd = at;
        if (last) {
            n = static_cast<size_t>(at - body);
            // The last piece without its "&": the piece buffer holds the
            // body's length with its zero, so a body of one piece loses
            // its last byte.
            if (start == body && n > 0)
                pieceEnd = at - 1;
        }
        ReportKey found;
        const char* key = start;
        size_t keyLength;
        const char* eq;
        if (!last && rest >= expected.length && memcmp(start, expected.bytes, expected.length - 1) == 0 &&
            start[expected.length - 1] == '=') {
            // The name expected, too near the end or too long a value for
            // the window.
            found = expected.key;
            eq = start + expected.length - 1;
            keyLength = expected.length - 1;
        } else {
            eq = at != start ? static_cast<const char*>(memchr(start, '=', static_cast<size_t>(at - start)))
                             : nullptr;
            if (!eq || eq >= pieceEnd) {
                if (last)
                    break;
                start = at + 1;
                state = static_cast<unsigned>(next);
                continue;
            }
            keyLength = static_cast<size_t>(eq - start);
            found = FindReportKey(key, keyLength);
            // No name holds a blank, so only a key that matched none may
            // have blanks to trim; they lie at or below ' '.
            if (found == kKeyNone && keyLength != 0 &&
                (static_cast<unsigned char>(key[0]) <= ' ' ||
                 static_cast<unsigned char>(key[keyLength - 1]) <= ' ')) {
                CFLTrimSpan(&key, &keyLength);
                found = FindReportKey(key, keyLength);
            }
        }
        valueText = eq + 1;
        valueLength = static_cast<size_t>(pieceEnd - eq) - 1;
        if (found == kKeyNone) {
            uint32_t index = 0;
            if (LinkKey(key, keyLength, "cameraid", linkCount, &index)) {
                current.cameraid.assign(valueText, valueLength);
            } else if (LinkKey(key, keyLength, "alarmTime", linkCount, &index)) {
                current.alarmTime = ValueI64(valueText, valueLength);
            } else if (LinkKey(key, keyLength, "lastTime", linkCount, &index)) {
                current.lastTime = static_cast<uint32_t>(ReadDecimal(valueText, valueLength).ToI32());
                m_vecLinkVideos.push_back(current);
                current = ReportAlarmLinkVideo();
            }
            if (last)
                break;
            start = at + 1;
            state = static_cast<unsigned>(next);
            continue;
        }
        if (last) {
            // The value goes to its field; the reading stops at the next name.
            stop = true;
            at = end - 1;
        }
        state = kApply + static_cast<unsigned>(found);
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
