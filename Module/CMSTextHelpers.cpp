/*
 * Pulls addresses, ports, ids and versions out of C strings by finding a separator, measuring the
 * piece before it and copying that piece, and adds helpers for folders, character sets, zlib and
 * the SDK clock. The functions in the unnamed namespace do the searching, trimming and copying
 * that the URL, field and Transport parsers share. Numbers are read with atoi, so text that is no
 * number gives 0 instead of a failure. Output buffers passed without a size must have the room the
 * declarations ask for.
 */
#include "Module/CMSTextHelpers.h"

#include <strings.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Src/RWSDKTime.h"
#include "wbl/charset/DCharsetConv.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// Size that each output of SplitFields and SplitTwoFields must have, since CopyField cannot check
// it.
const size_t kFieldSize = 1024;

// The text between begin and end, at most limit characters, blanks trimmed.
std::string Trimmed(const char* begin, const char* end, size_t limit)
{
    // The cut comes before the trimming, so leading blanks use up part of the limit.
    if (static_cast<size_t>(end - begin) > limit)
        end = begin + limit;
    while (begin < end && strchr(" \t\r\n\f\v", *begin))
        ++begin;
    while (end > begin && strchr(" \t\r\n\f\v", end[-1]))
        --end;
    return std::string(begin, end);
}

// The value after "key ... =" up to ";" or the end: 0, -1 (no key), -2 (no "=").
int ValueOf(const char* text, const char* key, const char* from, std::string* value)
{
    // A plain substring search: the first occurrence of the key counts. For "server_port =
    // 9000-9001;x" the value is "9000-9001", without the blank.
    const char* k = strstr(from ? from : text, key);
    if (!k)
        return -1;
    const char* eq = strchr(k + strlen(key), '=');
    if (!eq)
        return -2;
    const char* start = eq + 1;
    const char* end = strchr(start, ';');
    if (!end)
        end = start + strlen(start);
    *value = Trimmed(start, end, 127);
    return 0;
}

int Number(const std::string& text, size_t limit)
{
    return atoi(text.substr(0, limit).c_str());
}

// Writes at most 1023 characters and then a terminator, so a longer field is cut silently.
void CopyField(char* out, const char* begin, const char* end)
{
    size_t n = static_cast<size_t>(end - begin);
    if (n > kFieldSize - 1)
        n = kFieldSize - 1;
    memcpy(out, begin, n);
    out[n] = '\0';
}

// Looks for "::" in the whole URL but counts single colons only after the slashes, which leaves
// out the one in "rtsp:". "cam:554/live" has one colon and is not IPv6.
bool IsIpv6Form(const char* url, const char* afterSlashes)
{
    if (strstr(url, "::"))
        return true;
    int colons = 0;
    for (const char* p = afterSlashes; *p; ++p)
        colons += *p == ':' ? 1 : 0;
    return colons > 2;
}

// The port text after the ':' at colon, up to the next "/".
int ReadPort(const char* colon, int* port)
{
    // The slash is required because it ends the port text. An empty port, as in "cam:/live",
    // passes and reads as 0.
    const char* slash = strchr(colon + 1, '/');
    if (!slash || slash - (colon + 1) > 10)
        return -3;
    *port = atoi(std::string(colon + 1, slash).c_str());
    return 0;
}
}  // namespace

int ParseUrl(const char* url, char* host, int* port)
{
    if (!url || !host || !port)
        return -1;
    const char* slashes = strstr(url, "//");
    if (!slashes)
        return -1;
    const char* start = slashes + 2;
    const bool v6 = IsIpv6Form(url, start);
    // An IPv6 host contains colons itself, so the port is taken after the last one; otherwise
    // after the first. Brackets are not removed: "[::1]:554" gives the host "[::1]".
    const char* colon = v6 ? strrchr(start, ':') : strchr(start, ':');
    if (!colon)
        return v6 ? -1 : -2;
    // 46 characters and the terminator fill the 47 bytes that host must hold.
    if (colon - start > 46)
        return -2;
    memcpy(host, start, static_cast<size_t>(colon - start));
    host[colon - start] = '\0';
    int r = ReadPort(colon, port);
    if (r != 0)
        return r;
    return v6 ? 1 : 0;
}

int ParseHostPort(const char* text, char* host, int* port)
{
    if (!text || !host || !port)
        return -1;
    int colons = 0;
    for (const char* p = text; *p; ++p)
        colons += *p == ':' ? 1 : 0;
    // Three or more colons is the same limit as in IsIpv6Form, but the form shows only in how the
    // text is split: success returns 0 for both, unlike ParseUrl.
    const bool v6 = strstr(text, "::") || colons >= 3;
    const char* colon = v6 ? strrchr(text, ':') : strchr(text, ':');
    if (!colon)
        return v6 ? -1 : -2;
    if (colon - text > 46)
        return -2;
    memcpy(host, text, static_cast<size_t>(colon - text));
    host[colon - text] = '\0';
    *port = Number(colon + 1, 15);
    return 0;
}

int SplitFields(const char* text, char* first, char* second, char* third, char* fourth)
{
    if (!text)
        return 0;
    char* outs[4] = {first, second, third, fourth};
    const char* start = text;
    for (int i = 0; i < 4; ++i) {
        const char* bar = strchr(start, '|');
        const char* end = bar ? bar : start + strlen(start);
        // A null output drops its field but still uses up its place. "a||c" gives "a", an empty
        // second field and "c", and leaves the fourth output untouched.
        if (outs[i])
            CopyField(outs[i], start, end);
        if (!bar)
            break;
        start = bar + 1;
    }
    return 0;
}

int SplitTwoFields(const char* text, char* first, char* second)
{
    if (!text)
        return 0;
    const char* bar = strchr(text, '|');
    // Without a bar the whole text is the first field and second is left as it was. With "a|b|c"
    // the second output gets "b|c", since only the first bar splits.
    if (!bar) {
        if (first)
            CopyField(first, text, text + strlen(text));
        return 0;
    }
    if (first)
        CopyField(first, text, bar);
    if (second)
        CopyField(second, bar + 1, bar + 1 + strlen(bar + 1));
    return 0;
}

int ParseServerPort(const char* transport, int* rtpPort, int* rtcpPort)
{
    if (!transport || !rtpPort || !rtcpPort)
        return -1;
    std::string value;
    int r = ValueOf(transport, "server_port", nullptr, &value);
    if (r != 0)
        return r;
    // "8000-8001" gives 8000 and 8001; a single "8000" gives 8000 and an RTCP port of 0.
    size_t dash = value.find('-');
    if (dash == std::string::npos) {
        *rtpPort = Number(value, value.size());
        *rtcpPort = 0;
    } else {
        *rtpPort = Number(value.substr(0, dash), 31);
        *rtcpPort = Number(value.substr(dash + 1), value.size());
    }
    return 0;
}

int ParseServerPortSsrc(const char* transport, int* rtpPort, int* rtcpPort, std::string* ssrc,
                        std::string* source)
{
    int r = ParseServerPort(transport, rtpPort, rtcpPort);
    if (r != 0)
        return r;
    std::string value;
    // The ssrc is optional, so its absence still counts as success, but the search ends there:
    // ssrc and source keep their old contents even if a source value is present.
    if (ValueOf(transport, "ssrc", nullptr, &value) != 0)
        return 0;
    if (ssrc)
        *ssrc = value;
    if (ValueOf(transport, "source", nullptr, &value) != 0)
        return 0;
    if (source)
        *source = value;
    return 0;
}

int ParseMulticastTransport(const char* transport, int* firstPort, int* secondPort, std::string* destination)
{
    if (!transport || !firstPort || !secondPort || !destination)
        return -1;
    std::string value;
    int r = ValueOf(transport, "destination", nullptr, &value);
    if (r != 0)
        return r;
    *destination = value;
    // The search starts again from the beginning, so the port may stand before or after the
    // destination. The destination is already written when a missing port returns -1.
    const char* key = strstr(transport, "port");
    if (!key)
        return -1;
    const char* eq = strchr(key + 4, '=');
    if (!eq)
        return -2;
    *firstPort = Number(std::string(eq + 1), 31);
    const char* dash = strchr(eq + 1, '-');
    *secondPort = dash ? atoi(dash + 1) : 0;
    return 0;
}

int CompareVersion(const char* a, const char* b)
{
    if (!a || !b)
        return -1;
    int fields[2][4];
    const char* texts[2] = {a, b};
    for (int t = 0; t < 2; ++t) {
        char copy[64];
        wbl::DStr::strcpy_x(copy, sizeof copy, texts[t]);
        const char* p = copy;
        fields[t][3] = 0;
        for (int f = 0; f < 3; ++f) {
            const char* dot = strchr(p, '.');
            if (!dot && f < 2)
                return -1;
            if (!*p)
                return -1;  // an empty third field
            fields[t][f] = atoi(dot ? std::string(p, dot).c_str() : p);
            if (!dot)
                break;
            p = dot + 1;
            if (f == 2)
                fields[t][3] = atoi(p);
        }
    }
    int mask = 0;
    for (int f = 0; f < 4; ++f)
        if (fields[0][f] != fields[1][f])
            mask |= 8 >> f;
    return mask;
}

int ChnlIdToDevId(const std::string& channelId, std::string& deviceId)
{
    // Works on a copy, so channelId stays whole for the failure paths that hand it back.
    std::string text = channelId;
    for (int cut = 0; cut < 3; ++cut) {
        size_t dollar = text.rfind('$');
        if (dollar == std::string::npos) {
            // Two cuts are required and the third is optional: "code$1$0$5" and "code$1$0" both
            // give "code", while "code$1" fails and returns the whole id.
            if (cut < 2) {
                deviceId = channelId;
                return -1;
            }
            break;
        }
        text.resize(dollar);
    }
    if (text.size() > 47) {
        deviceId = channelId;
        return -1;
    }
    deviceId = text;
    return 0;
}

// Reads one character only, so "code$12" gives 1. An id that ends in "$" gives 0.
int GetLastFieldDigit(const std::string& id)
{
    size_t dollar = id.rfind('$');
    if (dollar == std::string::npos)
        return -1;
    char c = dollar + 1 < id.size() ? id[dollar + 1] : '\0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int LevelOfValue(uint64_t value)
{
    // The level is the index of the first top not below the value, so the tops must stay
    // ascending: 100 gives 2, 101 gives 3, 1601 gives 9. The loop bound must match the number of
    // entries.
    static const uint64_t kTops[] = {0, 20, 100, 200, 300, 500, 800, 1200, 1600};
    for (int level = 0; level < 9; ++level)
        if (value <= kTops[level])
            return level;
    return 9;
}

int ParseIndexedName(const char* text, std::string* name, int* index)
{
    // The first capital O splits the text, so a name survives MakeIndexedName and this function
    // only if it holds no capital O itself.
    const char* o = text ? strchr(text, 'O') : nullptr;
    if (!o)
        return -1;
    if (name)
        name->assign(text, o);
    if (index)
        *index = atoi(o + 1);
    return 0;
}

// Returns 0 even when nothing was written or the text was cut to size; a null name is written as
// an empty one.
int MakeIndexedName(char* out, size_t size, const char* name, int index)
{
    if (out && size > 0)
        snprintf(out, size, "%sO%d", name ? name : "", index);
    return 0;
}

bool IsServerType(const char* text)
{
    return text && strcasecmp(text, "SVR") == 0;
}

bool GetFourthField(const char* text, int* number)
{
    if (!text)
        return false;
    const char* p = text;
    // Steps over three "$" signs, so "code$1$0$5" gives 5. The output changes only when all three
    // are found, and a null number turns the call into a plain test.
    for (int i = 0; i < 3; ++i) {
        p = strchr(p, '$');
        if (!p)
            return false;
        ++p;
    }
    if (number)
        *number = atoi(p);
    return true;
}

int SplitChannelId(const char* channelId, char* deviceId, char separator)
{
    if (!channelId || !deviceId)
        return -2;
    const char* sep = strchr(channelId, separator);
    if (!sep) {
        wbl::DStr::strcpy_x(deviceId, 64, channelId);
        return -1;
    }
    // 63 characters is the longest device part that leaves room for the terminator in 64 bytes.
    if (sep - channelId >= 64)
        return -2;
    memcpy(deviceId, channelId, static_cast<size_t>(sep - channelId));
    deviceId[sep - channelId] = '\0';
    int fourth = 0;
    // Counts fields by "$" whatever separator was passed. With fewer than four fields the result
    // stays 0, the same as for a fourth field of 0.
    GetFourthField(channelId, &fourth);
    return fourth;
}

int MakeDirPath(const char* path)
{
    if (!path)
        return -1;
    struct stat st;
    if (stat(path, &st) == 0)
        return 0;
    const std::string text(path, strnlen(path, 255));
    // Starting at 1 skips a leading slash, so no empty folder name is tried. "/a/b/c.txt" makes
    // "/a" and then "/a/b", parents first as mkdir needs.
    for (size_t slash = text.find('/', 1); slash != std::string::npos; slash = text.find('/', slash + 1)) {
        const std::string folder = text.substr(0, slash);
        if (stat(folder.c_str(), &st) == 0)
            continue;
        // EEXIST is accepted because another thread or process may make the folder between the
        // stat and this call. Folders made before a failure stay.
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return -1;
    }
    return 0;
}

// Works inside text, which must be writable and outlive the tokens; pass null on later calls to go
// on from *context. "a,,b" with "," gives "a", an empty token and "b". A delimiter at the very
// end, as in "a,", gives no empty token after it.
char* TokenizeKeepEmpty(char* text, const char* delimiters, char** context)
{
    if (!delimiters || !context)
        return nullptr;
    if (text) {
        *context = text;
        if (text[0] && !text[1] && strchr(delimiters, text[0]))
            return strtok_r(text, delimiters, context);
    }
    char* next = *context;
    if (!next || !*next)
        return nullptr;
    if (strchr(delimiters, *next)) {
        *next = '\0';
        *context = next + 1;
        return next;
    }
    return strtok_r(next, delimiters, context);
}

int ConvertCodePage(char* out, size_t size, const char* text, int direction)
{
    // Cleared before the other checks, so a refused call leaves an empty string instead of old
    // contents.
    if (out && size > 0)
        out[0] = '\0';
    if (!text || !out || size == 0 || (direction != 0 && direction != 1))
        return -1;
    std::string converted;
    const int result = direction == 0 ? wbl::DCharsetConv::LocalToUtf8(text, converted)
                                      : wbl::DCharsetConv::Utf8ToLocal(text, converted);
    // A text the code page cannot hold is refused, not handed on empty as a success.
    if (result != 0)
        return -1;
    wbl::DStr::strcpy_x(out, size, converted.c_str());
    return 0;
}

int Uncompress(unsigned char* dest, unsigned long* destLength, const unsigned char* source,
               unsigned long sourceLength)
{
    if (!dest || !destLength || !source)
        return Z_STREAM_ERROR;
    // On entry *destLength is the room in dest; zlib replaces it with the size produced. The local
    // copy has zlib's own type and is written back whatever the result.
    uLongf length = *destLength;
    int r = uncompress(dest, &length, source, sourceLength);
    *destLength = length;
    return r;
}

int SetLocalClock(int64_t offsetSeconds)
{
    // The target time serves only the year check below; what is stored is the offset.
    const int64_t target = static_cast<int64_t>(time(nullptr)) + offsetSeconds;
    struct tm parts {};
    if (RWSDKTime::LocalTime(&target, &parts) != 0)
        return -1;
    const int year = parts.tm_year + 1900;
    // Checked before the offset is stored, so a refused value leaves the earlier one in force. The
    // year is that of the local time.
    if (year < 1970 || year > 2035)
        return -1;
    // SetClockOffset is given milliseconds: an offset of 90 seconds is passed as 90000.
    RWSDKTime::SetClockOffset(offsetSeconds * 1000);
    return 1;
}

}  // namespace RWSdk
