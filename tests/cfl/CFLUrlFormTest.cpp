#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/CFLUrlForm.h"

namespace {

struct Sample {
    uint8_t m_nSmall = 0;
    int16_t m_nCode = 0;
    int32_t m_nHandle = 0;
    uint32_t m_nCount = 0;
    int64_t m_nTime = 0;
    uint64_t m_nDate = 0;
    float m_fX = 0;
    char m_szId[8] = {};
    std::string m_strText;
};

const CFLUrlField kSampleFields[] = {
    CFL_URL_FIELD(Sample, "small", m_nSmall),
    CFL_URL_FIELD(Sample, "code", m_nCode),
    CFL_URL_FIELD_F(Sample, "handle", m_nHandle, CFL_URL_SIGNED),
    CFL_URL_FIELD_F(Sample, "count", m_nCount, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(Sample, "time", m_nTime),
    CFL_URL_FIELD(Sample, "date", m_nDate),
    CFL_URL_FIELD(Sample, "x", m_fX),
    CFL_URL_FIELD(Sample, "id", m_szId),
    CFL_URL_FIELD(Sample, "text", m_strText),
};
const CFLUrlForm kSample = CFLMakeUrlForm(kSampleFields);

std::string Write(const CFLUrlForm& form, const void* object, size_t capacity = 8192,
                  int32_t* result = nullptr)
{
    std::string body(capacity, '\0');
    int32_t n = CFLUrlFormWrite(form, object, &body[0], capacity);
    if (result)
        *result = n;
    return n < 0 ? "<failed>" : body.substr(0, static_cast<size_t>(n));
}

TEST(CFLUrlForm, WritesPairsInTableOrderWithTheirFormats)
{
    Sample s;
    s.m_nSmall = 255;
    s.m_nCode = -1;
    s.m_nHandle = -1;
    s.m_nCount = 4294967295u;
    s.m_nTime = -5000000000ll;
    s.m_nDate = 18446744073709551615ull;
    s.m_fX = 1.25f;
    strcpy(s.m_szId, "D1");
    s.m_strText = "hello world";
    EXPECT_EQ(Write(kSample, &s),
              "small=255&code=4294967295&handle=-1&count=4294967295&time=-5000000000"
              "&date=18446744073709551615&x=1.250000&id=D1&text=hello world");

    const CFLUrlForm trailing = CFLMakeUrlForm(kSampleFields, 4224, 4224, CFL_FORM_AMP_AFTER_LAST);
    Sample zero;
    std::string body = Write(trailing, &zero);
    EXPECT_EQ(body.back(), '&');
    EXPECT_EQ(body.substr(0, 18), "small=0&code=0&han");
}

TEST(CFLUrlForm, AppendsToWhatTheBodyHolds)
{
    Sample s;
    char body[64] = "pre=1&";
    const CFLUrlForm idOnly{kSampleFields + 7, 1, 4224, 4224, 0};
    EXPECT_EQ(CFLUrlFormWrite(idOnly, &s, body, sizeof(body)), 9);
    EXPECT_STREQ(body, "pre=1&id=");
}

struct One {
    std::string m_strUrl;
    char m_szId[128] = {};
    char m_szA[64] = {};
};
const CFLUrlField kUrlField[] = {CFL_URL_FIELD(One, "ResURL", m_strUrl)};
const CFLUrlField kIdField[] = {CFL_URL_FIELD(One, "id", m_szId)};
const CFLUrlField kTwoFields[] = {CFL_URL_FIELD(One, "a", m_szA), CFL_URL_FIELD(One, "ResURL", m_strUrl)};
const CFLUrlField kTwoWhole[] = {CFL_URL_FIELD(One, "a", m_szA),
                                 CFL_URL_FIELD_F(One, "ResURL", m_strUrl, CFL_URL_WHOLE)};
const CFLUrlField kUrlFirst[] = {CFL_URL_FIELD(One, "ResURL", m_strUrl), CFL_URL_FIELD(One, "a", m_szA)};

TEST(CFLUrlForm, PairScratchCutsOnlyTheLastPair)
{
    One one;
    one.m_strUrl = std::string(500, 'u');
    // The only pair is cut to the scratch less one, as the peers expect.
    EXPECT_EQ(Write(CFLMakeUrlForm(kUrlField, 384), &one).size(), 383u);
    memset(one.m_szId, 'i', 127);
    EXPECT_EQ(Write(CFLMakeUrlForm(kIdField, 128), &one), "id=" + std::string(124, 'i'));
    // A pair followed by another would lose its "&": the write fails.
    int32_t result = 0;
    EXPECT_EQ(Write(CFLMakeUrlForm(kUrlFirst, 384), &one, 8192, &result), "<failed>");
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Write(CFLMakeUrlForm(kUrlFirst, 384, 4224, CFL_FORM_AMP_AFTER_LAST), &one), "<failed>");
    // Last pair of two, and a pair written whole.
    EXPECT_EQ(Write(CFLMakeUrlForm(kTwoFields, 384), &one).size(), 3 + 383u);
    EXPECT_EQ(Write(CFLMakeUrlForm(kTwoWhole, 384), &one).size(), 3 + 7 + 500u);
}

TEST(CFLUrlForm, RefusesUnsafeValuesAndFullBodies)
{
    for (const char* bad : {"a&b=2", "x\r", "x\ny"}) {
        One one;
        one.m_strUrl = bad;
        char body[64] = "keep";
        EXPECT_EQ(CFLUrlFormWrite(CFLMakeUrlForm(kTwoFields), &one, body, sizeof(body)), -1) << bad;
        EXPECT_STREQ(body, "keep");
    }
    One one;
    one.m_strUrl = std::string(50, 'u');
    char body[64] = "keep";
    EXPECT_EQ(CFLUrlFormWrite(CFLMakeUrlForm(kUrlField), &one, body, 62), 4 + 57);  // 61 and the zero
    char small[64] = "keep";
    EXPECT_EQ(CFLUrlFormWrite(CFLMakeUrlForm(kUrlField), &one, small, 61), -1);
    EXPECT_STREQ(small, "keep");
}

TEST(CFLUrlForm, ReadTable)
{
    struct Case {
        const char* body;
        uint32_t decodeBuffer;
        uint8_t small;
        uint32_t count;
        const char* id;
        int64_t time;
    } cases[] = {
        {"small=300&count=7&id=D1", 4224, 44, 7, "D1", 0},                          // low 8 bits
        {"id=D1&&count=3", 4224, 0, 0, "D1", 0},                                    // "&&" ends the reading
        {" id = D2 &count=1&count=2", 4224, 0, 2, "D2", 0},                         // trimmed; later wins
        {"id=12345678901&time=-5000000000", 4224, 0, 0, "1234567", -5000000000ll},  // text[8]
        {"Id=X&count&small=1", 4224, 1, 0, "", 0},                                  // case, no "="
        {"count=4294967296", 4224, 0, 4294967295u, "", 0},  // saturates like the peers
        {"count=-1", 4224, 0, 4294967295u, "", 0},
        {"count=12abc&id=a=b", 4224, 0, 12, "a=b", 0},  // first "=" splits
        {"id=ABCDEFGH", 8, 0, 0, "ABCD", 0},            // piece cut to 7 first
        {"", 4224, 0, 0, "", 0},
        {"&count=5", 4224, 0, 0, "", 0},  // "&" first: one last piece "&count"
    };
    for (const Case& c : cases) {
        Sample s;
        CFLUrlForm form = CFLMakeUrlForm(kSampleFields, 4224, c.decodeBuffer);
        EXPECT_EQ(CFLUrlFormRead(form, &s, c.body, strlen(c.body)), 0);
        EXPECT_EQ(s.m_nSmall, c.small) << c.body;
        EXPECT_EQ(s.m_nCount, c.count) << c.body;
        EXPECT_STREQ(s.m_szId, c.id) << c.body;
        EXPECT_EQ(s.m_nTime, c.time) << c.body;
    }
}

TEST(CFLUrlForm, ReadSignedNarrowAndFloatFields)
{
    Sample s;
    s.m_nCount = 99;  // reset first: ZERO_IF_ABSENT
    const char body[] = "code=4294967295&handle=-7&x=2.5&date=18446744073709551615&text= a b ";
    CFLUrlFormRead(kSample, &s, body, strlen(body));
    EXPECT_EQ(s.m_nCode, -1);
    EXPECT_EQ(s.m_nHandle, -7);
    EXPECT_FLOAT_EQ(s.m_fX, 2.5f);
    EXPECT_EQ(s.m_nDate, 18446744073709551615ull);
    EXPECT_EQ(s.m_nCount, 0u);
    EXPECT_EQ(s.m_strText, "a b");
}

TEST(CFLUrlForm, RoundTrip)
{
    Sample in;
    in.m_nSmall = 7;
    in.m_nCode = -300;
    in.m_nHandle = -2;
    in.m_nCount = 123456;
    in.m_nTime = INT64_MIN;
    in.m_nDate = UINT64_MAX;
    in.m_fX = -0.5f;
    strcpy(in.m_szId, "abc=def");
    in.m_strText = "x=y";
    std::string body = Write(kSample, &in);
    Sample out;
    CFLUrlFormRead(kSample, &out, body.data(), body.size());
    EXPECT_EQ(out.m_nSmall, in.m_nSmall);
    EXPECT_EQ(out.m_nCode, in.m_nCode);
    EXPECT_EQ(out.m_nHandle, in.m_nHandle);
    EXPECT_EQ(out.m_nCount, in.m_nCount);
    EXPECT_EQ(out.m_nTime, in.m_nTime);
    EXPECT_EQ(out.m_nDate, in.m_nDate);
    EXPECT_EQ(out.m_fX, in.m_fX);
    EXPECT_STREQ(out.m_szId, in.m_szId);
    EXPECT_EQ(out.m_strText, in.m_strText);
}

// A channel string: one character per flag up to the highest set one.
struct Grant {
    uint8_t m_flags[16] = {};
};

int32_t WriteFlags(const void* object, std::string& value)
{
    const Grant* g = static_cast<const Grant*>(object);
    int last = 0;
    for (int i = 0; i < 16; ++i)
        last = g->m_flags[i] ? i : last;
    for (int i = 0; i <= last; ++i)
        value += g->m_flags[i] ? '1' : '0';
    return 0;
}

void ReadFlags(void* object, const char* value, size_t length)
{
    Grant* g = static_cast<Grant*>(object);
    for (size_t i = 0; i < length && i < 16; ++i)
        g->m_flags[i] = value[i] != '0';
}

int32_t RefuseFlags(const void*, std::string&)
{
    return -3;
}

TEST(CFLUrlForm, CustomFields)
{
    const CFLUrlField fields[] = {CFL_URL_CUSTOM("ptz", WriteFlags, ReadFlags, 0u)};
    const CFLUrlForm form = CFLMakeUrlForm(fields, 128, 128);
    Grant g;
    g.m_flags[5] = 1;
    EXPECT_EQ(Write(form, &g), "ptz=000001");
    Grant back;
    back.m_flags[9] = 1;
    CFLUrlFormRead(form, &back, "ptz=0x01", 8);
    EXPECT_EQ(back.m_flags[0], 0);
    EXPECT_EQ(back.m_flags[1], 1);  // anything but "0" is set
    EXPECT_EQ(back.m_flags[3], 1);
    EXPECT_EQ(back.m_flags[9], 1);  // beyond the string: kept

    const CFLUrlField refused[] = {CFL_URL_CUSTOM("ptz", RefuseFlags, ReadFlags, 0u)};
    EXPECT_EQ(Write(CFLMakeUrlForm(refused), &g), "<failed>");
}

TEST(CFLUrlForm, SizedValueLength)
{
    const char text[] = "<a>&amp;</a>&size=3";
    EXPECT_EQ(CFLSizedValueLength(text, 12, 12), 12u);  // by the stated length
    EXPECT_EQ(CFLSizedValueLength(text, 12, 13), 3u);   // too long: up to "&"
    EXPECT_EQ(CFLSizedValueLength(text, 12, -1), 3u);
    EXPECT_EQ(CFLSizedValueLength("abc", 3, 99), 3u);
}

}  // namespace
