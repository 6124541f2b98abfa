/*
 * Checks the string helpers at their edges: output that does not fit, null input, numbers outside
 * the range of the result type, and bytes above 0x7F. The bounded functions are run one after
 * another on a single 8-byte buffer, so the appends depend on the empty string left by the null
 * copy before them. The last test only shows that the XML and JSON types can be used through the
 * wbl namespace.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>

#include "wbl/doc/Json.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

using wbl::DStr;

TEST(DStr, BoundedFormatAndCopyNeverPassTheCapacity)
{
    char buf[8];
    // Filling the buffer leaves no zero byte in it, so a missing terminator would show in the
    // comparison.
    memset(buf, 'Z', sizeof buf);
    // The full text "key=12345&" has 10 characters, but 7 fit beside the terminator. The result is
    // the number stored, not the number wanted as with snprintf.
    EXPECT_EQ(7, DStr::sprintf_x(buf, sizeof buf, "%s=%u&", "key", 12345u));
    EXPECT_STREQ("key=123", buf);
    EXPECT_EQ(3, DStr::sprintf_x(buf, sizeof buf, "%d", 42) + 1);
    EXPECT_EQ(-1, DStr::sprintf_x(buf, 0, "x"));

    EXPECT_EQ(7, DStr::strcpy_x(buf, sizeof buf, "abcdefghij"));
    EXPECT_STREQ("abcdefg", buf);
    EXPECT_EQ(0, DStr::strcpy_x(buf, sizeof buf, nullptr));
    EXPECT_STREQ("", buf);

    EXPECT_EQ(3, DStr::strcat_x(buf, sizeof buf, "abc"));
    // Three characters are in place, so 4 of these 5 fit; the next append finds no room and
    // returns 0.
    EXPECT_EQ(4, DStr::strcat_x(buf, sizeof buf, "defgh"));
    EXPECT_STREQ("abcdefg", buf);
    EXPECT_EQ(0, DStr::strcat_x(buf, sizeof buf, "x"));
}

TEST(DStr, NumberReadersGiveThe32BitRuntimeResults)
{
    // In the unsigned column a negative number wraps within 32 bits: -2147483649 becomes
    // 4294967296 - 2147483649 = 2147483647. A magnitude too large for the type gives the maximum,
    // whatever its sign.
    struct Case {
        const char* in;
        int64_t i64;
        int32_t i32;
        uint32_t u32;
    } cases[] = {
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"  42xyz", 42, 42, 42},
        {"+7", 7, 7, 7},
        {"-1", -1, -1, 4294967295u},
        {"4294967295", 4294967295LL, INT32_MAX, 4294967295u},
        {"4294967296", 4294967296LL, INT32_MAX, 4294967295u},
        {"-2147483649", -2147483649LL, INT32_MIN, 2147483647u},
        {"9223372036854775807", INT64_MAX, INT32_MAX, 4294967295u},
        {"99999999999999999999", INT64_MAX, INT32_MAX, 4294967295u},
        {"-99999999999999999999", INT64_MIN, INT32_MIN, 4294967295u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.i64, DStr::asInt64(c.in)) << c.in;
        EXPECT_EQ(c.i32, DStr::atoi(c.in)) << c.in;
        EXPECT_EQ(c.u32, DStr::atoul(c.in)) << c.in;
    }
    EXPECT_EQ(0, DStr::asInt64(nullptr));
}

TEST(DStr, OrdersByBytes)
{
    std::map<DStr, int> m{{"b", 2}, {"B", 1}, {"\xe4\xb8\xad", 3}, {"a", 0}};
    std::string order;
    for (const auto& kv : m)
        order += std::to_string(kv.second);
    EXPECT_EQ("1023", order);  // "B" < "a" < "b" < UTF-8 lead bytes

    DStr s;
    s.format("%s-%d", "x", 5);
    // The 300 characters go after the 4 of "x-5/", giving 304, so appending must not be cut at a
    // small fixed buffer.
    s.appendFormat("/%s", std::string(300, 'y').c_str());
    EXPECT_EQ(304u, s.length());
    EXPECT_EQ(DStr("x-5/"), DStr(s.c_str(), 4));
}

TEST(DStr, DocumentModelsAreReachedThroughTheBaseNamespace)
{
    wbl::pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<body><a>1</a></body>"));
    EXPECT_STREQ("1", doc.child("body").child("a").text().get());
    wbl::Json::Value v;
    v["k"] = 3;
    EXPECT_EQ(3, v["k"].asInt());
}
