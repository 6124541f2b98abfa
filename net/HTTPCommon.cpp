#include "net/HTTPCommon.h"

#include <atomic>
#include <climits>
#include <cstring>

#include "AX_API/AX_Log.h"
#include "AX_API/AX_Str.h"
#include "net/HTTPCommonTables.h"

namespace http_tables {

#define KVA_METHOD(word, code, version, text, anywhere, request)       \
    {                                                                  \
        word, sizeof(word) - 1, code, version, text, anywhere, request \
    }

const MethodEntry kMethods[] = {
    KVA_METHOD("POST", HTTP_METHOD_POST, 0, "HTTP/1.1", false, true),
    KVA_METHOD("GET_PARAMETER", HTTP_METHOD_GET_PARAMETER, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("GET", HTTP_METHOD_GET, 0, "HTTP/1.1", false, true),
    KVA_METHOD("PUT", HTTP_METHOD_PUT, 0, "HTTP/1.1", false, true),
    KVA_METHOD("DELETE", HTTP_METHOD_UNSUPPORTED, 0, nullptr, false, false),
    KVA_METHOD("CONNECT", HTTP_METHOD_UNSUPPORTED, 0, nullptr, false, false),
    KVA_METHOD("TRACE", HTTP_METHOD_UNSUPPORTED, 0, nullptr, false, false),
    KVA_METHOD("INVITE", HTTP_METHOD_INVITE, HTTP_VERSION_SIP, "SIP/2.0", false, true),
    KVA_METHOD("ACK", HTTP_METHOD_ACK, HTTP_VERSION_SIP, "SIP/2.0", false, true),
    KVA_METHOD("BYE", HTTP_METHOD_BYE, HTTP_VERSION_SIP, "SIP/2.0", false, true),
    KVA_METHOD("INFO", HTTP_METHOD_INFO, HTTP_VERSION_SIP, "SIP/2.0", false, true),
    // Unlike the other words, REGISTER is found anywhere in the line, so it
    // wins over every word below it.
    KVA_METHOD("REGISTER", HTTP_METHOD_REGISTER, HTTP_VERSION_SIP, "SIP/2.0", true, true),
    KVA_METHOD("OPTIONS", HTTP_METHOD_OPTIONS, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("DESCRIBE", HTTP_METHOD_DESCRIBE, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("ANNOUNCE", HTTP_METHOD_ANNOUNCE, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("SETUP", HTTP_METHOD_SETUP, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("PLAY", HTTP_METHOD_PLAY, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("PAUSE", HTTP_METHOD_PAUSE, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("TEARDOWN", HTTP_METHOD_TEARDOWN, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("SET_PARAMETER", HTTP_METHOD_SET_PARAMETER, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("REDIRECT", HTTP_METHOD_REDIRECT, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
    KVA_METHOD("RECORD", HTTP_METHOD_RECORD, HTTP_VERSION_RTSP, "RTSP/1.0", false, true),
};
#undef KVA_METHOD

const size_t kMethodCount = sizeof(kMethods) / sizeof(kMethods[0]);

namespace {

// strncmp(line, word, length) == 0 for a word without a zero byte, inline:
// the words are short and mostly differ in their first character.
inline bool StartsWithWord(const char* line, const char* word, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (line[i] != word[i])
            return false;
    }
    return true;
}

}  // namespace

const MethodEntry* FindMethodByLine(const char* line)
{
    for (const MethodEntry& m : kMethods) {
        if (m.anywhere ? strstr(line, m.word) != nullptr : StartsWithWord(line, m.word, m.wordLength))
            return &m;
    }
    return nullptr;
}

const MethodEntry* FindMethodByCode(int32_t code)
{
    for (const MethodEntry& m : kMethods) {
        if (m.code == code && m.versionText)
            return &m;
    }
    return nullptr;
}

bool StartsRequest(const char* line)
{
    for (const MethodEntry& m : kMethods) {
        if (m.startsRequest && StartsWithWord(line, m.word, m.wordLength))
            return true;
    }
    return false;
}

namespace {
const char* const kContentTypes[] = {
    "text/xml",   "application/sdp",  "application/http", "text/html", "application/octet-stream",
    "image/jpeg", "application/json",
};
constexpr int32_t kContentTypeCount = sizeof(kContentTypes) / sizeof(kContentTypes[0]);
}  // namespace

const char* ContentTypeText(int32_t code)
{
    return code >= 1 && code <= kContentTypeCount ? kContentTypes[code - 1] : nullptr;
}

int32_t ContentTypeCode(const char* text, size_t length)
{
    for (int32_t i = 0; i < kContentTypeCount; ++i) {
        if (strlen(kContentTypes[i]) == length && memcmp(text, kContentTypes[i], length) == 0)
            return i + 1;
    }
    return HTTP_CONTENT_NONE;
}

}  // namespace http_tables

namespace {

using http_tables::ContentTypeCode;
using http_tables::ContentTypeText;

enum class HeaderKind : uint8_t { kText, kWhole, kNumber, kContentLength, kContentType };
// When a header line is written.
enum class WriteRule : uint8_t { kAlways, kNotEmpty, kAboveZero, kContentType };

struct HeaderField {
    const char* name;
    uint8_t nameLength;
    HeaderKind kind;
    WriteRule rule;
    char* (*text)(HTTPCommon&);
    int32_t* (*number)(HTTPCommon&);
    int32_t capacity;
};

#define KVA_TEXT_HEADER(name, member)                                                            \
    {                                                                                            \
        name, sizeof(name) - 1, HeaderKind::kText, WriteRule::kNotEmpty,                         \
            [](HTTPCommon& m) -> char* { return m.member; }, nullptr, sizeof(HTTPCommon::member) \
    }
#define KVA_WHOLE_HEADER(name, member)                                                           \
    {                                                                                            \
        name, sizeof(name) - 1, HeaderKind::kWhole, WriteRule::kNotEmpty,                        \
            [](HTTPCommon& m) -> char* { return m.member; }, nullptr, sizeof(HTTPCommon::member) \
    }
#define KVA_NUMBER_HEADER(name, member)                                              \
    {                                                                                \
        name, sizeof(name) - 1, HeaderKind::kNumber, WriteRule::kAboveZero, nullptr, \
            [](HTTPCommon& m) -> int32_t* { return &m.member; }, 0                   \
    }

// Known headers in the order they are written.
constexpr HeaderField kHeaders[] = {
    {"Content-Length", 14, HeaderKind::kContentLength, WriteRule::kAlways, nullptr,
     [](HTTPCommon& m) -> int32_t* { return &m.m_nContentLength; }, 0},
    {"Content-Type", 12, HeaderKind::kContentType, WriteRule::kContentType,
     [](HTTPCommon& m) -> char* { return m.m_szContentType; },
     [](HTTPCommon& m) -> int32_t* { return &m.m_nContentType; }, sizeof(HTTPCommon::m_szContentType)},
    KVA_NUMBER_HEADER("Content-Compress-TYPE", m_nCompressType),
    KVA_NUMBER_HEADER("Content-BeforeCompress-Length", m_nBeforeCompressLength),
    KVA_NUMBER_HEADER("Content-BeforeBase64-Length", m_nBeforeBase64Length),
    KVA_TEXT_HEADER("From", m_szFrom),
    KVA_TEXT_HEADER("To", m_szTo),
    KVA_TEXT_HEADER("Call-ID", m_szCallID),
    KVA_TEXT_HEADER("Contact", m_szContact),
    KVA_TEXT_HEADER("CSeq", m_szCSeq),
    KVA_NUMBER_HEADER("Max-Forwards", m_nMaxForwards),
    KVA_TEXT_HEADER("Date", m_szDate),
    KVA_TEXT_HEADER("X-Client-Address", m_szClientAddress),
    KVA_TEXT_HEADER("X-Transaction-ID", m_szTransactionID),
    KVA_TEXT_HEADER("Via", m_szVia),
    KVA_TEXT_HEADER("Server", m_szServer),
    KVA_TEXT_HEADER("Set-Cookie", m_szSetCookie),
    KVA_TEXT_HEADER("Cookie", m_szCookie),
    KVA_TEXT_HEADER("Host", m_szHost),
    KVA_TEXT_HEADER("Accept", m_szAccept),
    KVA_TEXT_HEADER("User-Agent", m_szUserAgent),
    KVA_TEXT_HEADER("Accept-Encoding", m_szAcceptEncoding),
    KVA_TEXT_HEADER("Accept-Language", m_szAcceptLanguage),
    KVA_TEXT_HEADER("Allow", m_szAllow),
    KVA_TEXT_HEADER("Conference", m_szConference),
    KVA_TEXT_HEADER("Connection", m_szConnection),
    KVA_WHOLE_HEADER("Content-Base", m_szContentBase),
    KVA_TEXT_HEADER("Content-Encoding", m_szContentEncoding),
    KVA_TEXT_HEADER("Content-Language", m_szContentLanguage),
    KVA_TEXT_HEADER("Range", m_szRange),
    KVA_WHOLE_HEADER("RTP-Info", m_szRTPInfo),
    KVA_WHOLE_HEADER("Session", m_szSession),
    KVA_TEXT_HEADER("Timestamp", m_szTimestamp),
    KVA_WHOLE_HEADER("Transport", m_szTransport),
    KVA_TEXT_HEADER("WWW-Authenticate", m_szAuthenticate),
    KVA_TEXT_HEADER("Scale", m_szScale),
    KVA_TEXT_HEADER("Speed", m_szSpeed),
    KVA_TEXT_HEADER("Unsupported", m_szUnsupported),
    KVA_TEXT_HEADER("Last-Modified", m_szLastModified),
    KVA_TEXT_HEADER("Vary", m_szVary),
    KVA_TEXT_HEADER("Expires", m_szExpires),
    KVA_NUMBER_HEADER("Bandwidth", m_nBandwidth),
    KVA_NUMBER_HEADER("Blocksize", m_nBlockSize),
    KVA_TEXT_HEADER("Cache-Control", m_szCacheControl),
    KVA_TEXT_HEADER("x-Accept-Retransmit", m_szAcceptRetransmit),
    KVA_TEXT_HEADER("x-Accept-Dynamic-Rate", m_szAcceptDynamicRate),
    KVA_TEXT_HEADER("x-Dynamic-Rate", m_szDynamicRate),
    KVA_TEXT_HEADER("Public", m_szPublic),
    KVA_NUMBER_HEADER("Token", m_nToken),
    KVA_WHOLE_HEADER("Location", m_szLocation),
};
#undef KVA_TEXT_HEADER
#undef KVA_WHOLE_HEADER
#undef KVA_NUMBER_HEADER

constexpr size_t kHeaderCount = sizeof(kHeaders) / sizeof(kHeaders[0]);

constexpr size_t LongestName()
{
    size_t longest = 0;
    for (const HeaderField& h : kHeaders)
        longest = h.nameLength > longest ? h.nameLength : longest;
    return longest;
}
constexpr size_t kLongestName = LongestName();

// Header names match without regard to ASCII case, the same in every locale.
inline unsigned char FoldCase(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c | 0x20) : c;
}

bool SameNameFolded(const char* known, const char* name, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (FoldCase(static_cast<unsigned char>(known[i])) != FoldCase(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

// The first, last but one and last characters of a name with the 0x20 bit
// set, and its length: the same for every letter case of a name, and no two
// known names share it, so a line's name is mostly compared with one name at
// most, not with all fifty. Inline: two lines of every message come here.
inline uint32_t NameKey(const char* name, size_t length)
{
    const uint32_t first = static_cast<unsigned char>(name[0]) | 0x20u;
    const uint32_t beforeLast = static_cast<unsigned char>(name[length > 1 ? length - 2 : 0]) | 0x20u;
    const uint32_t last = static_cast<unsigned char>(name[length - 1]) | 0x20u;
    return static_cast<uint32_t>(length) | first << 8 | beforeLast << 16 | last << 24;
}

// The known headers by name length, in table order within a length.
struct HeaderIndex {
    uint8_t begin[kLongestName + 2];
    uint8_t order[kHeaderCount];
    uint32_t key[kHeaderCount];
    HeaderIndex()
    {
        size_t at = 0;
        for (size_t length = 0; length <= kLongestName; ++length) {
            begin[length] = static_cast<uint8_t>(at);
            for (size_t i = 0; i < kHeaderCount; ++i) {
                if (kHeaders[i].nameLength == length) {
                    order[at] = static_cast<uint8_t>(i);
                    key[at++] = NameKey(kHeaders[i].name, length);
                }
            }
        }
        begin[kLongestName + 1] = static_cast<uint8_t>(at);
    }
};

const HeaderField* FindHeader(const char* name, size_t length)
{
    static const HeaderIndex index;
    if (length == 0 || length > kLongestName)
        return nullptr;
    const uint32_t key = NameKey(name, length);
    for (size_t at = index.begin[length]; at < index.begin[length + 1]; ++at) {
        if (index.key[at] != key)
            continue;
        const HeaderField& h = kHeaders[index.order[at]];
        // Peers mostly spell names as the table does.
        if (memcmp(h.name, name, length) == 0 || SameNameFolded(h.name, name, length))
            return &h;
    }
    return nullptr;
}

// Name and value fields of a header line, as the wire allows them.
constexpr size_t kNameSize = 128;
constexpr size_t kValueSize = 128;
// A long header line: its name, ": " and a value of the longest kept whole.
constexpr size_t kLongLineSize = kNameSize + HTTPCommon::kRtpInfoSize + 8;
// Ten digits reach past any cap an int32 can hold.
constexpr size_t kMaxLengthDigits = 10;

std::atomic<int32_t> g_nMaxContentLength{HTTPCommon::kDefaultMaxContentLength};

// Content-Length is a plain decimal number: no sign, no blanks, no other
// characters. Returns -1 for anything else or a value above the cap.
int32_t ParseContentLength(const char* value, size_t n)
{
    if (n == 0 || n > kMaxLengthDigits)
        return -1;
    int64_t result = 0;
    for (size_t i = 0; i < n; ++i) {
        if (value[i] < '0' || value[i] > '9')
            return -1;
        result = result * 10 + (value[i] - '0');
    }
    if (result > g_nMaxContentLength.load(std::memory_order_relaxed))
        return -1;
    return static_cast<int32_t>(result);
}

// Decimal text of a number; returns its length. out holds at least 12 bytes.
size_t FormatInt(int32_t value, char* out)
{
    char digits[12];
    size_t n = 0;
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    size_t length = 0;
    if (value < 0)
        out[length++] = '-';
    while (n)
        out[length++] = digits[--n];
    out[length] = '\0';
    return length;
}

inline bool IsBlank(char c)
{
    // The characters AX_StrTrim removes, all at or below the blank: one range
    // test and one bit test.
    constexpr uint64_t kSet =
        (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n') | (1ull << '\f') | (1ull << '\b');
    const unsigned char u = static_cast<unsigned char>(c);
    return u <= ' ' && ((kSet >> u) & 1u) != 0;
}

// Trims [*begin, *end) as AX_StrTrim trims a text.
inline void TrimSpan(const char** begin, const char** end)
{
    while (*begin < *end && IsBlank(**begin))
        ++*begin;
    while (*end > *begin && IsBlank((*end)[-1]))
        --*end;
}

// Copies [begin, end) into out (capacity bytes), cut to capacity - 1, and
// terminates it.
size_t CopySpan(const char* begin, const char* end, char* out, size_t capacity)
{
    size_t n = static_cast<size_t>(end - begin);
    if (n > capacity - 1)
        n = capacity - 1;
    memcpy(out, begin, n);
    out[n] = '\0';
    return n;
}

}  // namespace

int32_t HTTPCommon::SetMaxContentLength(int32_t limit)
{
    return g_nMaxContentLength.exchange(limit < 0 ? 0 : limit);
}

int32_t HTTPCommon::MaxContentLength()
{
    return g_nMaxContentLength.load();
}

int32_t HTTPCommon::ParseExtraHeader(const char* /*line*/)
{
    return 0;
}

int32_t HTTPCommon::WriteExtraHeaders()
{
    return 0;
}

namespace {

// The line in the first n bytes of text, up to "\r", trimmed into line.
// *searched gets where the search for its CR stopped: the CR, or text + n.
size_t CopyLine(const char* text, size_t n, char* line, const char** searched = nullptr)
{
    if (const void* cr = memchr(text, '\r', n))
        n = static_cast<size_t>(static_cast<const char*>(cr) - text);
    if (searched)
        *searched = text + n;
    const char* begin = text;
    const char* end = text + n;
    TrimSpan(&begin, &end);
    n = static_cast<size_t>(end - begin);
    memmove(line, begin, n);
    line[n] = '\0';
    return n;
}

}  // namespace

size_t HTTPCommon::CopyFirstLine(const char* text, char* line)
{
    // AX_StrCopyUntil up to "\r", then AX_StrTrim, with one copy.
    if (!text) {
        line[0] = '\0';
        return 0;
    }
    return CopyLine(text, strnlen(text, kLineSize - 1), line);
}

size_t HTTPCommon::ReadStartLine(const char* head, char* line)
{
    // The head's lines hold no zero byte and end where ParseMessage found.
    if (head && head == m_pHead) {
        const size_t size = static_cast<size_t>(m_pHeadEnd - head);
        return CopyLine(head, size < kLineSize - 1 ? size : kLineSize - 1, line, &m_pStartSearched);
    }
    return CopyFirstLine(head, line);
}

namespace {

// Empty, and zero-ended even for a writer that fills all but the last byte.
template <size_t N>
inline void StartEmpty(char (&text)[N])
{
    text[0] = '\0';
    text[N - 1] = '\0';
}

}  // namespace

HTTPCommon::HTTPCommon(int32_t messageKind) : m_nMessageKind(messageKind)
{
    // In member order, so neighbouring stores merge.
    StartEmpty(m_szFrom);
    StartEmpty(m_szTo);
    StartEmpty(m_szCSeq);
    StartEmpty(m_szCallID);
    StartEmpty(m_szContact);
    StartEmpty(m_szRequestURI);
    StartEmpty(m_szVia);
    StartEmpty(m_szContentType);
    StartEmpty(m_szAccept);
    StartEmpty(m_szUserAgent);
    StartEmpty(m_szHost);
    StartEmpty(m_szClientAddress);
    StartEmpty(m_szTransactionID);
    StartEmpty(m_szSetCookie);
    StartEmpty(m_szDate);
    StartEmpty(m_szServer);
    StartEmpty(m_szCookie);
    StartEmpty(m_szAcceptEncoding);
    StartEmpty(m_szAcceptLanguage);
    StartEmpty(m_szAllow);
    StartEmpty(m_szScale);
    StartEmpty(m_szSpeed);
    StartEmpty(m_szConference);
    StartEmpty(m_szConnection);
    StartEmpty(m_szContentBase);
    StartEmpty(m_szContentEncoding);
    StartEmpty(m_szContentLanguage);
    StartEmpty(m_szRange);
    StartEmpty(m_szRTPInfo);
    StartEmpty(m_szSession);
    StartEmpty(m_szTimestamp);
    StartEmpty(m_szTransport);
    StartEmpty(m_szAuthenticate);
    StartEmpty(m_szUnsupported);
    StartEmpty(m_szVary);
    StartEmpty(m_szExpires);
    StartEmpty(m_szLastModified);
    StartEmpty(m_szCacheControl);
    StartEmpty(m_szAcceptRetransmit);
    StartEmpty(m_szAcceptDynamicRate);
    StartEmpty(m_szDynamicRate);
    StartEmpty(m_szPublic);
    StartEmpty(m_szLocation);
    m_body[0] = '\0';
    m_szOutput[0] = '\0';
}

int32_t HTTPCommon::ParseMessage(const char* text, int32_t length)
{
    if (!text || length < 0)
        return AX_PARSE_ERROR;
    // The receive factory may have found the head's end already.
    const bool known = text == m_pKnownHead && m_nKnownHeadLength >= 4 && m_nKnownHeadLength <= length;
    const char* blank =
        known ? text + m_nKnownHeadLength - 4 : AX_FindBlankLine(text, static_cast<size_t>(length));
    m_pKnownHead = nullptr;
    if (!blank || blank == text)
        return AX_PARSE_HEAD_INCOMPLETE;
    int32_t headLength = static_cast<int32_t>(blank - text) + 4;

    // The whole head is read in place, however long, where a head copied
    // into a buffer of kHeadCopySize would lose the headers past its 2047th
    // character (a Content-Length or Session there would be misread); every
    // value is still bounded by its own field. Its lines end at the blank
    // line, or at a zero byte before it: the start line's reader and
    // ParseHeaders read nothing past there.
    m_pHead = text;
    m_pHeadEnd = text + strnlen(text, static_cast<size_t>(headLength) - 4);
    m_pStartSearched = text;
    int32_t started = ParseStartLine(text);
    m_pHead = m_pHeadEnd = m_pStartSearched = nullptr;
    if (started != 0)
        return AX_PARSE_ERROR;
    if (m_nContentLength <= 0)
        return headLength;

    int32_t available = length - headLength;
    int32_t take = m_nContentLength < available ? m_nContentLength : available;
    if (take > kBodySize)
        take = kBodySize;
    if (take < 0)
        take = 0;
    memcpy(m_body, text + headLength, static_cast<size_t>(take));
    // Past what arrived the body reads as zeros up to its announced length,
    // and is terminated: a message written back sends what it always sent.
    int32_t clear = m_nContentLength < kBodySize ? m_nContentLength + 1 : kBodySize;
    if (take < clear)
        memset(m_body + take, 0, static_cast<size_t>(clear - take));
    m_nBodyLength = take;
    return headLength + take;
}

int32_t HTTPCommon::ParseHeaders(const char* head)
{
    // No line between here and end holds a zero byte: the lines end at the
    // first blank line or zero byte, whichever comes first.
    const char* end;
    // No CR lies before where the start line's reader stopped searching.
    const char* from = head;
    if (head && head == m_pHead) {
        end = m_pHeadEnd;
        from = m_pStartSearched;
    } else {
        end = strstr(head, "\r\n\r\n");
        if (!end)
            end = head + strlen(head);
    }
    const char* p = AX_FindLineEnd(from, static_cast<size_t>(end - from));
    if (!p)
        return 0;
    p += 2;

    int32_t result = 0;
    char line[kLineSize];
    while (p < end) {
        const char* eol = static_cast<const char*>(memchr(p, '\r', static_cast<size_t>(end - p)));
        if (!eol)
            eol = end;
        const char* start = p;
        size_t full = static_cast<size_t>(eol - p);

        p = eol;
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;

        // Values kept whole are read from the whole line (up to kLongLineSize - 1
        // characters); every other header from the line cut to kLineSize - 1.
        // Both views are trimmed from the same start; they differ only for a
        // line longer than the short one.
        const char* longBegin = start;
        const char* longEnd = start + (full < kLongLineSize - 1 ? full : kLongLineSize - 1);
        TrimSpan(&longBegin, &longEnd);
        const char* lineBegin = longBegin;
        const char* lineEnd = longEnd;
        if (full > kLineSize - 1) {
            lineEnd = start + (kLineSize - 1);
            if (lineBegin > lineEnd)
                lineBegin = lineEnd;
            TrimSpan(&lineBegin, &lineEnd);
        }
        const char* longColon =
            static_cast<const char*>(memchr(longBegin, ':', static_cast<size_t>(longEnd - longBegin)));
        // The first colon of the short view is the long view's first, or none.
        const char* colon = longColon && longColon < lineEnd ? longColon : nullptr;
        const HeaderField* named = nullptr;
        bool haveNamed = false;
        if (longColon && static_cast<size_t>(longColon - longBegin) < kNameSize) {
            const char* nameBegin = longBegin;
            const char* nameEnd = longColon;
            TrimSpan(&nameBegin, &nameEnd);
            named = FindHeader(nameBegin, static_cast<size_t>(nameEnd - nameBegin));
            haveNamed = true;
            if (named && named->kind == HeaderKind::kWhole) {
                const char* v = longColon + 1;
                while (v < longEnd && (*v == ' ' || *v == '\t'))
                    ++v;
                size_t valueLength = static_cast<size_t>(longEnd - v);
                if (full > kLongLineSize - 1 || valueLength > static_cast<size_t>(named->capacity - 1)) {
                    AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                                "http: %s value longer than %d characters, message refused", named->name,
                                named->capacity - 1);
                    result = -1;
                    continue;
                }
                char* field = named->text(*this);
                memcpy(field, v, valueLength);
                field[valueLength] = '\0';
                continue;
            }
        }

        const HeaderField* field = nullptr;
        if (colon) {
            if (haveNamed) {
                field = named;  // the same name, looked up above
            } else {
                const char* nameBegin = lineBegin;
                const char* nameEnd = colon;
                if (static_cast<size_t>(nameEnd - nameBegin) > kNameSize - 1)
                    nameEnd = nameBegin + (kNameSize - 1);
                TrimSpan(&nameBegin, &nameEnd);
                field = FindHeader(nameBegin, static_cast<size_t>(nameEnd - nameBegin));
            }
        }
        if (!field) {
            CopySpan(lineBegin, lineEnd, line, sizeof(line));
            ParseExtraHeader(line);
            continue;
        }
        const char* valueBegin = colon + 1;
        const char* valueEnd = lineEnd;
        if (static_cast<size_t>(valueEnd - valueBegin) > kValueSize - 1)
            valueEnd = valueBegin + (kValueSize - 1);
        TrimSpan(&valueBegin, &valueEnd);
        const size_t valueLength = static_cast<size_t>(valueEnd - valueBegin);
        switch (field->kind) {
            case HeaderKind::kText:
            case HeaderKind::kWhole:
                CopySpan(valueBegin, valueEnd, field->text(*this), static_cast<size_t>(field->capacity));
                break;
            case HeaderKind::kNumber:
                *field->number(*this) = AX_StrToIntN(valueBegin, valueLength);
                break;
            case HeaderKind::kContentLength: {
                int32_t parsed = ParseContentLength(valueBegin, valueLength);
                if (parsed < 0)
                    result = -1;
                else
                    m_nContentLength = parsed;
                break;
            }
            case HeaderKind::kContentType:
                m_nContentType = ContentTypeCode(valueBegin, valueLength);
                CopySpan(valueBegin, valueEnd, m_szContentType, sizeof(m_szContentType));
                break;
        }
    }
    return result;
}

int32_t HTTPCommon::AppendOutput(const char* text)
{
    if (!text)
        return 0;
    // A derived writer may have appended without the cursor: find the end.
    int32_t at = m_nOutputLength;
    if (at < 0 || at > kOutputSize - 1)
        at = static_cast<int32_t>(strnlen(m_szOutput, kOutputSize - 1));
    else if (m_szOutput[at] != '\0')
        at += static_cast<int32_t>(strnlen(m_szOutput + at, static_cast<size_t>(kOutputSize - 1 - at)));
    size_t room = static_cast<size_t>(kOutputSize - 1 - at);
    size_t n = strlen(text);
    bool cut = n > room;
    if (cut)
        n = room;
    memcpy(m_szOutput + at, text, n);
    at += static_cast<int32_t>(n);
    m_szOutput[at] = '\0';
    m_nOutputLength = at;
    if (cut) {
        m_bOutputCut = true;
        return -1;
    }
    return static_cast<int32_t>(n);
}

int32_t HTTPCommon::AppendOutputLine(const char* name, const char* value)
{
    return AppendHeaderLine(name, strnlen(name, kMaxNameLength), value, strnlen(value, kMaxValueLength));
}

int32_t HTTPCommon::AppendHeaderLine(const char* name, size_t nameLength, const char* value,
                                     size_t valueLength)
{
    char line[kMaxNameLength + kMaxValueLength + 8];
    if (nameLength > kMaxNameLength)
        nameLength = kMaxNameLength;
    if (valueLength > kMaxValueLength)
        valueLength = kMaxValueLength;
    memcpy(line, name, nameLength);
    line[nameLength] = ':';
    line[nameLength + 1] = ' ';
    memcpy(line + nameLength + 2, value, valueLength);
    size_t n = nameLength + 2 + valueLength;
    line[n] = '\r';
    line[n + 1] = '\n';
    line[n + 2] = '\0';
    return AppendOutput(line);
}

int32_t HTTPCommon::WriteHeaders()
{
    char number[12];
    for (const HeaderField& h : kHeaders) {
        switch (h.rule) {
            case WriteRule::kAlways:
                AppendHeaderLine(h.name, h.nameLength, number, FormatInt(*h.number(*this), number));
                break;
            case WriteRule::kAboveZero:
                if (*h.number(*this) > 0)
                    AppendHeaderLine(h.name, h.nameLength, number, FormatInt(*h.number(*this), number));
                break;
            case WriteRule::kNotEmpty: {
                const char* field = h.text(*this);
                if (field[0] != '\0')
                    AppendHeaderLine(h.name, h.nameLength, field,
                                     strnlen(field, static_cast<size_t>(h.capacity - 1)));
                break;
            }
            case WriteRule::kContentType: {
                const char* known = ContentTypeText(m_nContentType);
                if (known)
                    AppendHeaderLine(h.name, h.nameLength, known, strlen(known));
                else if (m_nContentType >= 0 || m_szContentType[0] != '\0')
                    AppendHeaderLine(h.name, h.nameLength, m_szContentType,
                                     strnlen(m_szContentType, sizeof(m_szContentType) - 1));
                break;
            }
        }
    }
    WriteExtraHeaders();
    return 0;
}

char* HTTPCommon::Serialize()
{
    m_szOutput[0] = '\0';
    m_nOutputLength = 0;
    m_bOutputCut = false;
    if (m_nContentLength == 0)
        m_nContentLength = static_cast<int32_t>(strnlen(m_body, kBodySize));

    bool fits = m_nContentLength >= 0;
    if (fits) {
        WriteStartLine();
        AppendOutput("\r\n");
        int32_t head = m_nOutputLength;
        if (m_bOutputCut || m_nContentLength > INT32_MAX - head) {
            fits = false;
        } else if (m_nContentLength > 0) {
            if (m_nContentLength < kBodySize) {
                if (head + m_nContentLength > kOutputSize - 1)
                    fits = false;
                else {
                    memcpy(m_szOutput + head, m_body, static_cast<size_t>(m_nContentLength));
                    m_szOutput[head + m_nContentLength] = '\0';
                }
            }
            m_nOutputLength = head + m_nContentLength;
        }
    }
    if (!fits) {
        memset(m_szOutput, 0, sizeof(m_szOutput));
        m_nOutputLength = -1;
        return nullptr;
    }
    return m_szOutput;
}

int32_t HTTPCommon::SetBody(const void* data, int32_t length)
{
    if (!data)
        return -2;
    if (length < 0 || length > kBodySize)
        return -1;
    memcpy(m_body, data, static_cast<size_t>(length));
    if (length < kBodySize)
        m_body[length] = '\0';
    m_nBodyLength = length;
    return 0;
}

HTTPCommon* HTTPCommon::CreateFromText(const char* text, int32_t length, int32_t* consumed)
{
    return Create(text, length, consumed, false);
}

HTTPCommon* HTTPCommon::CreateFromWholeText(const char* text, int32_t length, int32_t* consumed)
{
    return Create(text, length, consumed, true);
}

HTTPCommon* HTTPCommon::Create(const char* text, int32_t length, int32_t* consumed, bool whole)
{
    if (!text || length <= 0)
        return nullptr;
    // The first line is read from a bounded, terminated copy.
    char start[kLineSize];
    size_t n =
        static_cast<size_t>(length) < sizeof(start) - 1 ? static_cast<size_t>(length) : sizeof(start) - 1;
    memcpy(start, text, n);
    start[n] = '\0';
    char line[kLineSize];
    CopyFirstLine(start, line);

    HTTPCommon* message = nullptr;
    if (http_tables::StartsRequest(line))
        message = new HTTPRequest();
    else if (strncmp(line, "HTTP", 4) == 0 || strncmp(line, "SIP", 3) == 0 || strncmp(line, "RTSP", 4) == 0)
        message = new HTTPResponse();
    else
        return nullptr;

    int32_t result = message->ParseMessage(text, length);
    if (consumed)
        *consumed = result;
    const int32_t arrived = result < 0 ? 0 : length - (result - message->m_nBodyLength);
    const int32_t held = whole ? arrived : message->m_nBodyLength;
    if (result < 0 || held < message->m_nContentLength) {
        delete message;
        return nullptr;
    }
    return message;
}

int32_t HTTPCommon::FrameMessage(const char* text, int32_t length, int32_t* headLength, int64_t* bodyLength)
{
    *headLength = 0;
    *bodyLength = 0;
    const char* blank = text && length > 0 ? AX_FindBlankLine(text, static_cast<size_t>(length)) : nullptr;
    if (!blank)
        return AX_PARSE_HEAD_INCOMPLETE;
    *headLength = static_cast<int32_t>(blank - text) + 4;
    int32_t result = 0;
    // As the parser reads them: the start line runs to the first CR LF, each
    // header line after it to its CR.
    const char* p = AX_FindLineEnd(text, static_cast<size_t>(blank - text) + 1) + 2;
    while (p < blank) {
        const char* eol = static_cast<const char*>(memchr(p, '\r', static_cast<size_t>(blank - p)));
        if (!eol)
            eol = blank;
        const char* colon = static_cast<const char*>(memchr(p, ':', static_cast<size_t>(eol - p)));
        if (colon) {
            const char* nameBegin = p;
            const char* nameEnd = colon;
            TrimSpan(&nameBegin, &nameEnd);
            const HeaderField* field = FindHeader(nameBegin, static_cast<size_t>(nameEnd - nameBegin));
            if (field && field->kind == HeaderKind::kContentLength) {
                const char* valueBegin = colon + 1;
                const char* valueEnd = eol;
                TrimSpan(&valueBegin, &valueEnd);
                // Far past any cap, yet a number: the reader can step over it.
                constexpr size_t kDigits = 18;
                const size_t n = static_cast<size_t>(valueEnd - valueBegin);
                int64_t value = n > 0 && n <= kDigits ? 0 : -1;
                for (size_t i = 0; value >= 0 && i < n; ++i) {
                    if (valueBegin[i] < '0' || valueBegin[i] > '9')
                        value = -1;
                    else
                        value = value * 10 + (valueBegin[i] - '0');
                }
                *bodyLength = value < 0 ? 0 : value;
                result = value < 0 ? AX_PARSE_ERROR : 0;
            }
        }
        p = eol + 1;
    }
    return result;
}
