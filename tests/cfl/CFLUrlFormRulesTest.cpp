// The URL-form rules of bodies whose last pair carries raw data: booleans,
// 64-bit fields carried as their low 32 bits, the leading reader with its
// piece count, and values whose byte count an earlier pair states.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/CFLUrlForm.h"

namespace {

struct Flags {
    bool m_bOn = false;
    uint64_t m_nTime = 0;
    int64_t m_nSigned = 0;
};
const CFLUrlField kFlagFields[] = {
    CFL_URL_FIELD(Flags, "on", m_bOn),
    CFL_URL_FIELD_F(Flags, "time", m_nTime, CFL_URL_LOW32),
    CFL_URL_FIELD_F(Flags, "signed", m_nSigned, CFL_URL_LOW32),
};
const CFLUrlForm kFlags = CFLMakeUrlForm(kFlagFields);

std::string Append(const CFLUrlForm& form, const void* object)
{
    std::string text;
    return CFLUrlFormAppend(form, object, text) < 0 ? "<failed>" : text;
}

TEST(CFLUrlFormRules, BooleansAndLowHalves)
{
    Flags f;
    f.m_bOn = true;
    f.m_nTime = (1ull << 32) + 1;
    f.m_nSigned = -1;
    EXPECT_EQ(Append(kFlags, &f), "on=1&time=1&signed=4294967295");

    struct Case {
        const char* body;
        bool on;
        uint64_t time;
    } cases[] = {
        {"on=7&time=5", true, 5},
        {"on=0&time=4294967295", false, 4294967295u},
        {"on=abc&time=4294967297", false, 4294967295u},  // the 32-bit reader saturates
        {"on=256", true, 0},                             // not cut to a byte
    };
    for (const Case& c : cases) {
        Flags read;
        read.m_nTime = ~0ull;  // the high half is cleared by a read
        if (!strstr(c.body, "time="))
            read.m_nTime = 0;
        CFLUrlFormRead(kFlags, &read, c.body, strlen(c.body));
        EXPECT_EQ(read.m_bOn, c.on) << c.body;
        EXPECT_EQ(read.m_nTime, c.time) << c.body;
    }
}

// A count, then a data block, then a trailer: the shape of the save bodies.
struct Saved {
    char m_szName[16] = {};
    uint32_t m_nCount = 0;
    std::string m_strData;
    uint32_t m_nTail = 0;
};
int32_t WriteSaved(const void* object, std::string& value)
{
    value = static_cast<const Saved*>(object)->m_strData;
    return 0;
}
void ReadSaved(void* object, const char* value, size_t length)
{
    static_cast<Saved*>(object)->m_strData.assign(value, length);
}
const CFLUrlField kSizedFields[] = {
    CFL_URL_FIELD(Saved, "name", m_szName),
    CFL_URL_FIELD_F(Saved, "count", m_nCount, CFL_URL_SIZE),
    CFL_URL_CUSTOM("data", WriteSaved, ReadSaved, CFL_URL_WHOLE | CFL_URL_SIZED),
    CFL_URL_FIELD(Saved, "tail", m_nTail),
};
const CFLUrlForm kSized = CFLMakeUrlForm(kSizedFields, 64, 64);
const CFLUrlField kRawFields[] = {
    CFL_URL_FIELD(Saved, "name", m_szName),
    CFL_URL_CUSTOM("data", WriteSaved, ReadSaved, CFL_URL_WHOLE | CFL_URL_RAW),
};
const CFLUrlForm kRaw = CFLMakeUrlForm(kRawFields, 64, 64);
const CFLUrlField kRawFirstFields[] = {
    CFL_URL_CUSTOM("data", WriteSaved, ReadSaved, CFL_URL_WHOLE | CFL_URL_RAW),
    CFL_URL_FIELD(Saved, "name", m_szName),
};

TEST(CFLUrlFormRules, RawAndSizedValuesTravelAsTheyAre)
{
    struct Case {
        const char* what;
        const CFLUrlForm& form;
        uint32_t count;
        const char* data;
        const char* body;  // null: refused
    } cases[] = {
        {"sized, count matches", kSized, 8, "a&b\r\nc=d", "name=n&count=8&data=a&b\r\nc=d&tail=0"},
        {"sized, count short", kSized, 3, "a&bc", nullptr},
        {"sized, count long", kSized, 4, "a\nb", nullptr},
        {"sized, plain text", kSized, 1, "xyz", "name=n&count=1&data=xyz&tail=0"},
        {"raw last pair", kRaw, 0, "<a x=\"&amp;\"/>\n", "name=n&data=<a x=\"&amp;\"/>\n"},
        {"raw but not last", CFLMakeUrlForm(kRawFirstFields), 0, "a&b", nullptr},
        {"raw pair followed by '&'", CFLMakeUrlForm(kRawFields, 64, 64, CFL_FORM_AMP_AFTER_LAST), 0, "a&b",
         nullptr},
    };
    for (const Case& c : cases) {
        Saved s;
        strcpy(s.m_szName, "n");
        s.m_nCount = c.count;
        s.m_strData = c.data;
        EXPECT_EQ(Append(c.form, &s), c.body ? c.body : "<failed>") << c.what;
    }
    // The name is read up to the next "&" whatever the form: still refused.
    Saved s;
    strcpy(s.m_szName, "a&b");
    EXPECT_EQ(Append(kRaw, &s), "<failed>");
}

TEST(CFLUrlFormRules, LeadingReaderPieces)
{
    struct Case {
        const char* body;
        uint32_t pieces;
        const char* name;
        const char* data;
        uint32_t tail;
    } cases[] = {
        // The last piece runs to the end, whatever it holds.
        {"name=n&data=a=1&b=2", 2, "n", "a=1&b=2", 0},
        // Without a stated count the value ends at the next "&".
        {"name=n&data=a=1&b=2", 3, "n", "a=1", 0},
        // Keys are trimmed, values are not.
        {" name =  n &data= x ", 2, "  n ", " x ", 0},
        // An empty piece makes the rest the last piece, which matches no key.
        {"name=n&&data=x&tail=5", 9, "n", "", 0},
        // A body without "&" is one pair.
        {"data=x=y", 4, "", "x=y", 0},
        // A piece without "=" reads nothing, not even from the next piece.
        {"name&data=v&tail=3", 9, "", "v", 3},
        // No piece limit.
        {"name=n&data=d&tail=4", 0, "n", "d", 4},
    };
    for (const Case& c : cases) {
        Saved s;
        CFLUrlFormReadLeading(kRaw, &s, c.body, strlen(c.body), c.pieces);
        EXPECT_STREQ(s.m_szName, c.name) << c.body;
        EXPECT_EQ(s.m_strData, c.data) << c.body;
        Saved t;
        CFLUrlFormReadLeading(kSized, &t, c.body, strlen(c.body), c.pieces);
        EXPECT_EQ(t.m_nTail, c.tail) << c.body;
    }
}

TEST(CFLUrlFormRules, LeadingReaderTakesStatedCounts)
{
    struct Case {
        const char* body;
        uint32_t pieces;
        const char* data;
        uint32_t tail;
    } cases[] = {
        // The stated bytes, "&" and line breaks included, then the pairs after them.
        {"count=7&data=a&b\nc=d&tail=9", 9, "a&b\nc=d", 9},
        {"count=3&data=a&b", 9, "a&b", 0},  // to the very end
        // A count whose bytes are not followed by "&": the value ends at the next "&".
        {"count=5&data=ab&tail=8", 9, "ab", 8},
        // More than the text holds: the same.
        {"count=90&data=a&tail=2", 9, "a", 2},
        // A count of 0 with an empty value.
        {"count=0&data=&tail=1", 9, "", 1},
        // The value comes first: no count yet.
        {"data=a&b&count=3&tail=6", 9, "a", 6},
        // The last piece takes the stated bytes when they are there.
        {"count=2&data=abcd", 2, "ab", 0},
        {"count=9&data=abcd", 2, "abcd", 0},
        // The piece limit counts the pieces actually cut.
        {"count=3&data=a&b&tail=7&name=x", 3, "a&b", 7},
    };
    for (const Case& c : cases) {
        Saved s;
        CFLUrlFormReadLeading(kSized, &s, c.body, strlen(c.body), c.pieces);
        EXPECT_EQ(s.m_strData, c.data) << c.body;
        EXPECT_EQ(s.m_nTail, c.tail) << c.body;
    }
    // The plain reader cuts at every "&", counts or not.
    Saved plain;
    const char* body = "count=3&data=a&b&tail=7";
    CFLUrlFormRead(kSized, &plain, body, strlen(body));
    EXPECT_EQ(plain.m_strData, "a");
    EXPECT_EQ(plain.m_nTail, 7u);
}

TEST(CFLUrlFormRules, LeadingReaderStaysWithinTheText)
{
    // Only the first length bytes, and nothing after a zero byte.
    const char text[] = "count=4&data=ab\0cd&tail=3";
    Saved s;
    CFLUrlFormReadLeading(kSized, &s, text, sizeof(text) - 1, 9);
    EXPECT_EQ(s.m_strData, "ab");
    EXPECT_EQ(s.m_nTail, 0u);
    Saved t;
    CFLUrlFormReadLeading(kSized, &t, "count=2&data=abcdef", 15, 9);
    EXPECT_EQ(t.m_strData, "ab");
    Saved u;
    CFLUrlFormReadLeading(kSized, &u, nullptr, 5, 9);
    EXPECT_EQ(u.m_nCount, 0u);
}

// Keys and values lose blanks, tabs, CR, LF, FF and BS at both ends, and
// nothing else: not VT, other control characters or bytes above 127.
TEST(CFLUrlFormRules, TrimmingTakesSixCharactersOnly)
{
    struct Case {
        std::string text;
        std::string trimmed;
    } cases[] = {
        {"\b\f\n\r\t \vkey\xa0 \t\r\n\f\b", "\vkey\xa0"},
        {"\x1f k \x7f", "\x1f k \x7f"},
        {std::string("\0 k\0", 4), std::string("\0 k\0", 4)},
        {" \t ", ""},
        {"", ""},
        {" k", "k"},
        {"k\t", "k"},
        {"k", "k"},
        {"!k~", "!k~"},
        {"\xa0k\xff", "\xa0k\xff"},
        {"\x01", "\x01"},
    };
    for (const Case& c : cases) {
        const char* text = c.text.data();
        size_t length = c.text.size();
        CFLTrimSpan(&text, &length);
        EXPECT_EQ(std::string(text, length), c.trimmed);
    }
}

}  // namespace
