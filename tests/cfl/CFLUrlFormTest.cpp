#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

// Pairs no field takes reach the caller's reader in body order, trimmed as
// the fields' own; with CFL_FORM_KEEP_VALUE_BLANKS values keep their blanks.
TEST(CFLUrlForm, ReadHandsOtherPairsOnAndMayKeepValueBlanks)
{
    struct Case {
        const char* body;
        uint32_t flags;
        const char* text;
        uint32_t count;
        const char* others;
    } cases[] = {
        {"a=1&text= x &count=2& b = y &&c=3", 0, "x", 2, "[a=1][b=y][&c=3]"},
        {"a=1&text= x &count=2& b = y &&c=3", CFL_FORM_KEEP_VALUE_BLANKS, " x ", 2, "[a=1][b= y ][&c=3]"},
        {"text&=v&count=1", 0, "", 1, "[=v]"},
    };
    for (const Case& c : cases) {
        Sample s;
        CFLUrlForm form = CFLMakeUrlForm(kSampleFields, 4224, 4224, c.flags);
        std::string others;
        auto collect = [](void* context, const char* key, size_t keyLength, const char* value,
                          size_t valueLength) {
            *static_cast<std::string*>(context) +=
                "[" + std::string(key, keyLength) + "=" + std::string(value, valueLength) + "]";
        };
        EXPECT_EQ(CFLUrlFormRead(form, &s, c.body, strlen(c.body), collect, &others), 0);
        EXPECT_EQ(s.m_strText, c.text) << c.body;
        EXPECT_EQ(s.m_nCount, c.count) << c.body;
        EXPECT_EQ(others, c.others) << c.body;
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

// A log-in of sorts: a plain name, then a password and a digest kept secret.
struct Credentials {
    char m_szUser[16] = {};
    char m_szPassword[16] = {};
    std::string m_strDigest;
    std::string m_strNote;
};
const CFLUrlField kCredentialFields[] = {
    CFL_URL_FIELD(Credentials, "user", m_szUser),
    CFL_URL_FIELD_F(Credentials, "password", m_szPassword, CFL_URL_SECRET),
    CFL_URL_FIELD_F(Credentials, "digest", m_strDigest, CFL_URL_SECRET),
    CFL_URL_FIELD(Credentials, "note", m_strNote),
};

bool Holds(const char* bytes, size_t size, const std::string& text)
{
    return std::search(bytes, bytes + size, text.begin(), text.end()) != bytes + size;
}

TEST(CFLUrlFormSecret, WritesTheValueAsAnyOtherPair)
{
    Credentials c;
    strcpy(c.m_szUser, "admin");
    strcpy(c.m_szPassword, "s3cr=t");
    c.m_strDigest = "0f1e2d";
    EXPECT_TRUE(CFLUrlFormHasSecret(CFLMakeUrlForm(kCredentialFields)));
    EXPECT_FALSE(CFLUrlFormHasSecret(kSample));
    EXPECT_EQ(Write(CFLMakeUrlForm(kCredentialFields, 0), &c),
              "user=admin&password=s3cr=t&digest=0f1e2d&note=");
    // A field of 16 bytes is read no further, terminated or not.
    memset(c.m_szPassword, 'p', sizeof(c.m_szPassword));
    EXPECT_EQ(Write(CFLMakeUrlForm(kCredentialFields, 0), &c),
              "user=admin&password=" + std::string(16, 'p') + "&digest=0f1e2d&note=");
    // The pair scratch treats a secret pair like any other: a last one is cut,
    // one with pairs after it fails the write.
    const CFLUrlField lastSecret[] = {CFL_URL_FIELD_F(Credentials, "digest", m_strDigest, CFL_URL_SECRET)};
    c.m_strDigest = std::string(40, 'd');
    EXPECT_EQ(Write(CFLMakeUrlForm(lastSecret, 16), &c), "digest=" + std::string(8, 'd'));
    EXPECT_EQ(Write(CFLMakeUrlForm(kCredentialFields, 32), &c), "<failed>");
}

TEST(CFLUrlFormSecret, RefusalsLeaveNoSecretInTheBody)
{
    struct Case {
        const char* what;
        const char* password;
        const char* digest;
        std::string note;
        size_t capacity;
    } cases[] = {
        {"password with &", "a&b=1", "d1g3st", "", 256},
        {"password with CR", "pass\r", "d1g3st", "", 256},
        {"digest with LF", "pass", "d1g\n3st", "", 256},
        {"a later pair refused", "pass", "d1g3st", "x&user=root", 256},
        {"a later pair past the body", "pass", "d1g3st", std::string(300, 'n'), 256},
        {"the secret itself past the body", "pass", "d1g3st", "", 30},
    };
    for (const Case& c : cases) {
        Credentials in;
        strcpy(in.m_szUser, "admin");
        strcpy(in.m_szPassword, c.password);
        in.m_strDigest = c.digest;
        in.m_strNote = c.note;
        std::vector<char> body(c.capacity, '\0');
        strcpy(body.data(), "keep=1&");
        EXPECT_EQ(CFLUrlFormWrite(CFLMakeUrlForm(kCredentialFields, 0), &in, body.data(), body.size()), -1)
            << c.what;
        EXPECT_STREQ(body.data(), "keep=1&") << c.what;
        // Every byte past the text is wiped, so neither secret is left behind.
        EXPECT_EQ(std::count(body.begin() + 7, body.end(), '\0'), static_cast<long>(body.size() - 7))
            << c.what;
        EXPECT_FALSE(Holds(body.data(), body.size(), "pass")) << c.what;
        EXPECT_FALSE(Holds(body.data(), body.size(), "d1g")) << c.what;
    }
}

TEST(CFLUrlFormSecret, GrowingTextsTakeNoSecrets)
{
    Credentials c;
    strcpy(c.m_szPassword, "pass");
    std::string text = "pre&";
    EXPECT_EQ(CFLUrlFormAppend(CFLMakeUrlForm(kCredentialFields), &c, text), -1);
    EXPECT_EQ(text, "pre&");
    // Without secrets it writes what the fixed writer writes, past any size.
    const CFLUrlForm whole = CFLMakeUrlForm(kSampleFields, 0);
    Sample s;
    s.m_strText = std::string(10000, 't');
    int32_t appended = CFLUrlFormAppend(whole, &s, text);
    EXPECT_EQ(appended, static_cast<int32_t>(text.size()));
    EXPECT_EQ(text, "pre&" + Write(whole, &s, 20000));
    EXPECT_GT(text.size(), 10000u);
    std::string bad = "keep";
    s.m_strText = "a\nb";
    EXPECT_EQ(CFLUrlFormAppend(kSample, &s, bad), -1);
    EXPECT_EQ(bad, "keep");
}

// Records of a list: a fixed array keyed by prefix, a vector keyed by index.
struct Point {
    int32_t m_nX = 0;
    char m_szName[8] = {};
};
const CFLUrlField kPointFields[] = {
    CFL_URL_FIELD_F(Point, "X", m_nX, CFL_URL_SIGNED),
    CFL_URL_FIELD(Point, "Name", m_szName),
};

struct Route {
    uint32_t m_nId = 0;
    Point m_stops[2];
    std::vector<Point> m_points;
    uint32_t m_nTail = 0;
};
const CFLUrlList kStops = CFLMakeRepeatedList<&Route::m_stops>(kPointFields, "stop");
const CFLUrlList kPoints = CFLMakeIndexedList<&Route::m_points>(kPointFields, "points");
const CFLUrlField kRouteFields[] = {
    CFL_URL_FIELD(Route, "id", m_nId),
    CFL_URL_LIST(kStops),
    CFL_URL_LIST(kPoints),
    CFL_URL_FIELD(Route, "tail", m_nTail),
};
const CFLUrlForm kRoute = CFLMakeUrlForm(kRouteFields);

TEST(CFLUrlFormList, WritesEveryRecordInItsKeyPattern)
{
    Route r;
    r.m_nId = 7;
    r.m_stops[0].m_nX = -1;
    strcpy(r.m_stops[1].m_szName, "end");
    r.m_points.resize(2);
    r.m_points[1].m_nX = 12;
    strcpy(r.m_points[1].m_szName, "p1");
    EXPECT_EQ(Write(kRoute, &r),
              "id=7&stopX=-1&stopName=&stopX=0&stopName=end&points=2&X_0=0&Name_0=&X_1=12&Name_1=p1&tail=0");

    // A list at the end ends the body; an empty one leaves its count last.
    const CFLUrlField listLast[] = {CFL_URL_FIELD(Route, "id", m_nId), CFL_URL_LIST(kPoints)};
    EXPECT_EQ(Write(CFLMakeUrlForm(listLast), &r), "id=7&points=2&X_0=0&Name_0=&X_1=12&Name_1=p1");
    r.m_points.clear();
    EXPECT_EQ(Write(CFLMakeUrlForm(listLast), &r), "id=7&points=0");
    EXPECT_EQ(Write(CFLMakeUrlForm(listLast, 4224, 4224, CFL_FORM_AMP_AFTER_LAST), &r), "id=7&points=0&");

    // Record pairs go through the pair scratch and the refusals of any pair.
    strcpy(r.m_stops[0].m_szName, "toolong");
    EXPECT_EQ(Write(CFLMakeUrlForm(kRouteFields, 12), &r), "<failed>");
    strcpy(r.m_stops[0].m_szName, "a&b");
    EXPECT_EQ(Write(kRoute, &r), "<failed>");
}

TEST(CFLUrlFormList, ReadsRecordsAsTheirKeysSay)
{
    struct Case {
        const char* what;
        const char* body;
        std::vector<int32_t> stops;   // X of each stop
        std::vector<int32_t> points;  // X of each point read
        uint32_t tail;
    } cases[] = {
        {"written form",
         "stopX=1&stopName=a&stopX=2&stopName=b&points=2&X_0=3&X_1=4&tail=9",
         {1, 2},
         {3, 4},
         9},
        {"a stop moves on at its last key only", "stopX=1&stopX=2&stopName=a&stopX=3", {2, 3}, {}, 0},
        {"stops beyond the array are skipped", "stopName=a&stopName=b&stopName=c&stopX=5", {0, 0}, {}, 0},
        {"points before their count are skipped", "X_0=1&points=1&X_0=2", {0, 0}, {2}, 0},
        {"indexes at or past the count are skipped", "points=1&X_1=5&X_0=6", {0, 0}, {6}, 0},
        {"points come in index order", "points=3&X_1=5&X_0=6&X_1=7", {0, 0}, {6, 7}, 0},
        {"leading zeros and other suffixes are no index",
         "points=9&X_00=1&X_01=1&X_=1&X_1x=1&X_-1=1",
         {0, 0},
         {},
         0},
        {"a huge count takes no room ahead", "points=4294967295&X_4000000000=1&X_0=2", {0, 0}, {2}, 0},
        {"keys of no record are ignored", "stopY=1&Y_0=1&points=1&Name_0=n&tail=1", {0, 0}, {0}, 1},
    };
    for (const Case& c : cases) {
        Route r;
        EXPECT_EQ(CFLUrlFormRead(kRoute, &r, c.body, strlen(c.body)), 0);
        EXPECT_EQ(r.m_stops[0].m_nX, c.stops[0]) << c.what;
        EXPECT_EQ(r.m_stops[1].m_nX, c.stops[1]) << c.what;
        std::vector<int32_t> points;
        for (const Point& p : r.m_points)
            points.push_back(p.m_nX);
        EXPECT_EQ(points, c.points) << c.what;
        EXPECT_EQ(r.m_nTail, c.tail) << c.what;
    }
    // What the writer writes reads back.
    Route in;
    in.m_stops[1].m_nX = -4;
    strcpy(in.m_stops[0].m_szName, "s0");
    in.m_points.resize(3);
    in.m_points[2].m_nX = 8;
    strcpy(in.m_points[1].m_szName, "p1");
    std::string body = Write(kRoute, &in);
    Route out;
    CFLUrlFormRead(kRoute, &out, body.data(), body.size());
    EXPECT_EQ(out.m_stops[1].m_nX, -4);
    EXPECT_STREQ(out.m_stops[0].m_szName, "s0");
    ASSERT_EQ(out.m_points.size(), 3u);
    EXPECT_EQ(out.m_points[2].m_nX, 8);
    EXPECT_STREQ(out.m_points[1].m_szName, "p1");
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
