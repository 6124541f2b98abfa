#include "DGP/DGPUtil.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "wbl/str/DStr.h"

namespace DGP {

namespace {

// The text before the third "$" from the right, or null when there is none.
const char* DevPartEnd(const char* channelId)
{
    const char* end = channelId + strlen(channelId);
    for (int cut = 0; cut < 3; ++cut) {
        const char* p = end;
        while (p > channelId && p[-1] != '$')
            --p;
        if (p == channelId)
            return cut == 2 ? end : nullptr;  // a$b$c: the first field is the device
        end = p - 1;
    }
    return end;
}

}  // namespace

bool GetDevIdFromChnlId(char* buffer, const char* channelId, int& length)
{
    if (!channelId)
        return false;
    const char* end = DevPartEnd(channelId);
    if (!end)
        return false;
    size_t need = static_cast<size_t>(end - channelId) + 1;
    if (!buffer || length < 0 || need > static_cast<size_t>(length)) {
        length = static_cast<int>(need);
        return false;
    }
    memcpy(buffer, channelId, need - 1);
    buffer[need - 1] = '\0';
    return true;
}

bool GetDevIdFromChnlId(std::string& devCode, const char* channelId)
{
    if (!channelId)
        return false;
    const char* end = DevPartEnd(channelId);
    if (!end)
        return false;
    devCode.assign(channelId, end);
    return true;
}

bool GetChnlIdField(int& value, const char* channelId, int n)
{
    if (!channelId || n < 1)
        return false;
    const char* end = channelId + strlen(channelId);
    const char* p = end;
    for (int field = 1;; ++field) {
        while (p > channelId && p[-1] != '$')
            --p;
        if (field == n) {
            value = wbl::DStr::atoi(p);
            return true;
        }
        if (p == channelId)
            return false;
        --p;  // onto the "$"
    }
}

int GetChnlIdField(const char* channelId, int n)
{
    if (!channelId || n < 1)
        return -1;
    int dollars = 0;
    for (const char* p = channelId; *p; ++p)
        dollars += *p == '$';
    int value = -1;
    if (dollars < n || !GetChnlIdField(value, channelId, n))
        return -1;
    return value;
}

namespace {

struct TypeRange {
    int32_t group;
    int32_t base;
    uint32_t count;  // numbers DevTypeToCode encodes; 0 for decode-only groups
};

const TypeRange kTypeRanges[] = {
    {1, 0, 20},    {2, 200, 7},   {3, 600, 3},   {4, 100, 3},   {5, 500, 15},  {6, 300, 4},
    {7, 400, 0},   {8, 700, 3},   {9, 800, 5},   {10, 900, 4},  {12, 1000, 0}, {13, 1100, 3},
    {14, 1200, 5}, {15, 1300, 3}, {16, 1400, 3}, {17, 1600, 4}, {18, 1500, 3}, {19, 1700, 3},
    {20, 1800, 3}, {21, 1900, 5}, {22, 2000, 3}, {23, 2100, 4},
};

}  // namespace

int32_t DevTypeToCode(int32_t devType)
{
    for (const TypeRange& r : kTypeRanges) {
        uint32_t offset = static_cast<uint32_t>(devType) - static_cast<uint32_t>(r.base);
        if (offset < r.count)
            return r.group * 65536 + static_cast<int32_t>(offset);
    }
    return 0;
}

int32_t CodeToDevType(const char* code)
{
    uint32_t value = static_cast<uint32_t>(wbl::DStr::atoi(code));
    int32_t group = static_cast<int32_t>(value >> 16);
    int32_t index = static_cast<int32_t>(value & 0xFFFF);
    for (const TypeRange& r : kTypeRanges) {
        if (r.group == group)
            return r.base + index;
    }
    return 1;
}

int EncSubTypeFromText(const char* text)
{
    if (text && !strcasecmp(text, "1"))
        return 2;
    if (text && !strcasecmp(text, "2"))
        return 3;
    return 1;
}

int DecSubTypeFromText(const char* text)
{
    if (text) {
        for (int v = 1; v <= 3; ++v) {
            char digit[2] = {static_cast<char>('0' + v), 0};
            if (!strcasecmp(text, digit))
                return v;
        }
    }
    return 0;
}

int CameraTypeFromText(const char* text)
{
    if (!text)
        return 0;
    if (!strcmp(text, "2"))
        return 1;
    if (!strcmp(text, "3"))
        return 2;
    if (!strcmp(text, "4"))
        return 3;
    return 0;
}

void CameraTypeToText(int cameraType, char* buffer, size_t size)
{
    wbl::DStr::strcpy_x(buffer, size, CameraTypeToText(cameraType).c_str());
}

std::string CameraTypeToText(int cameraType)
{
    switch (cameraType) {
        case 1:
            return "2";
        case 2:
            return "3";
        case 3:
            return "4";
        default:
            return "1";
    }
}

int ManufacturerCode(const char* text)
{
    if (!text)
        return 0;
    switch (strtol(text, nullptr, 10)) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 0;
        default:
            break;
    }
    if (!strcasecmp(text, "tarsel"))
        return 1;
    if (!strcasecmp(text, "hik"))
        return 2;
    return 0;
}

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

// Indexed by the unsigned byte, so no symbol reads outside the table.
struct DecodeTable {
    int8_t value[256];
    DecodeTable()
    {
        memset(value, -1, sizeof value);
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
        value[static_cast<unsigned char>('=')] = 0;
    }
};

}  // namespace

std::string Base64Encode(const std::string& bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (n - i == 1) {
        uint32_t v = p[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (n - i == 2) {
        uint32_t v = (p[i] << 16) | (p[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64Decode(const std::string& text)
{
    static const DecodeTable table;
    size_t n = text.size();
    if (n == 0 || n % 4 != 0)
        return std::string();
    std::string out;
    out.reserve(n / 4 * 3);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t i = 0; i < n; i += 4) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            int8_t d = table.value[p[i + k]];
            if (d < 0)
                return std::string();
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
        out += static_cast<char>(v & 0xFF);
    }
    if (text[n - 1] == '=')
        out.pop_back();
    if (text[n - 2] == '=')
        out.pop_back();
    return out;
}

int CountNonDigits(const char* text)
{
    int count = 0;
    for (const char* p = text; p && *p; ++p)
        count += *p < '0' || *p > '9';
    return count;
}

uint64_t ReadBase2(const char* text)
{
    uint64_t value = 0;
    for (const char* p = text; p && (*p == '0' || *p == '1'); ++p)
        value = (value << 1) | static_cast<uint64_t>(*p - '0');
    return value;
}

std::string WriteBase2(uint64_t value)
{
    if (value == 0)
        return "0";
    char digits[65];
    int n = 0;
    for (; value; value >>= 1)
        digits[n++] = static_cast<char>('0' + (value & 1));
    std::string out(n, '0');
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return out;
}

namespace {

struct RunTable {
    bool code[256];
    constexpr RunTable() : code{}
    {
        for (const char* c = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-"; *c; ++c)
            code[static_cast<unsigned char>(*c)] = true;
    }
};

constexpr RunTable kRunTable;

inline size_t LeadingRun(const char* p, size_t size)
{
    size_t n = 0;
    while (n < size && kRunTable.code[static_cast<unsigned char>(p[n])])
        ++n;
    return n;
}

bool IsBlank(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A 32-bit number as the base library's atoi reads it: blanks, a sign, then
// digits, saturating at the 32-bit range. end: where the reading stopped.
inline int32_t ReadInt32(const char* p, const char** end = nullptr)
{
    while (IsBlank(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    uint64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (v < (1ull << 32))
            v = v * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (end)
        *end = p;
    if (negative)
        return v >= 2147483648ull ? INT32_MIN : -static_cast<int32_t>(v);
    return v > 2147483647ull ? INT32_MAX : static_cast<int32_t>(v);
}

// strchr for the short codes compared here, without a call per field.
inline const char* FindChar(const char* p, char c)
{
    for (; *p; ++p) {
        if (*p == c)
            return p;
    }
    return nullptr;
}

}  // namespace

bool CodeLess::Less(const char* sa, size_t na, const char* sb, size_t nb)
{
    size_t ra = LeadingRun(sa, na);
    size_t rb = LeadingRun(sb, nb);
    if (ra != rb)
        return ra < rb;
    int c = memcmp(sa, sb, ra);
    if (c != 0)
        return c < 0;

    // "@" passes: a code that runs out of "@" reads 0 and starts over, so the
    // passes end when both run out in the same pass.
    const char* pa = sa + ra;
    const char* pb = sb + rb;
    for (;;) {
        const char* fa = FindChar(pa, '@');
        const char* fb = FindChar(pb, '@');
        if (!fa && !fb)
            break;
        int32_t na = 0, nb = 0;
        if (fa) {
            pa = fa + 1;
            na = ReadInt32(pa);
        } else {
            pa = sa;
        }
        if (fb) {
            pb = fb + 1;
            nb = ReadInt32(pb);
        } else {
            pb = sb;
        }
        if (na != nb)
            return na < nb;
    }

    // "$" passes; the leading runs hold no "$", so the search starts after them.
    pa = sa + ra;
    pb = sb + rb;
    for (;;) {
        pa = FindChar(pa, '$');
        pb = FindChar(pb, '$');
        if (!pa || !pb)
            return false;
        ++pa;
        ++pb;
        int32_t na = ReadInt32(pa);
        int32_t nb = ReadInt32(pb);
        if (na != nb)
            return na < nb;
    }
}

void CodeParts::Parse(const char* s, size_t n)
{
    // The zero after the n bytes ends the run, since it is not a code character.
    (void)n;
    const char* p = s;
    while (kRunTable.code[static_cast<unsigned char>(*p)])
        ++p;
    run = static_cast<uint32_t>(p - s);
    count = 0;
    simple = true;
    // From one "$" to the next, the common case tested first.
    for (;;) {
        const char c = *p;
        if (c == '$') {
            if (count == kMaxNumbers) {
                simple = false;
                return;
            }
            // Most fields are a few plain digits: read here, with nothing to clamp.
            const char* d = p + 1;
            uint32_t v = 0;
            int digits = 0;
            for (unsigned x; digits < 9 && (x = static_cast<unsigned>(*d - '0')) <= 9; ++d, ++digits)
                v = v * 10 + x;
            if (digits > 0 && static_cast<unsigned>(*d - '0') > 9) {
                numbers[count++] = static_cast<int32_t>(v);
                p = d;
            } else {
                // What a number takes holds no '$' or '@': the walk goes on after it.
                numbers[count++] = ReadInt32(p + 1, &p);
            }
        } else if (c == 0) {
            return;
        } else if (c == '@') {
            simple = false;
            return;
        } else {
            ++p;
        }
    }
}

bool CodeParts::Less(const char* a, size_t na, const CodeParts& pa, const char* b, size_t nb,
                     const CodeParts& pb)
{
    if (!pa.simple || !pb.simple)
        return CodeLess::Less(a, na, b, nb);
    // What CodeLess finds: the runs, no "@" pass, then the "$" passes.
    if (pa.run != pb.run)
        return pa.run < pb.run;
    if (memcmp(a, b, pa.run) != 0)
        return memcmp(a, b, pa.run) < 0;
    const int passes = pa.count < pb.count ? pa.count : pb.count;
    for (int i = 0; i < passes; ++i) {
        if (pa.numbers[i] != pb.numbers[i])
            return pa.numbers[i] < pb.numbers[i];
    }
    return false;
}

}  // namespace DGP
