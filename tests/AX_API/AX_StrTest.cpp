#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AX_API/AX_Str.h"

TEST(AX_Str, TrimRemovesEveryBlankKindAtBothEnds)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t\r\n\f\b", ""},
        {"  abc  ", "abc"},
        {"\tPOST / HTTP/1.1\r\n", "POST / HTTP/1.1"},
        {"a b", "a b"},
        {"x", "x"},
    };
    for (const Case& c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        EXPECT_STREQ(c.out, AX_StrTrim(buf)) << '"' << c.in << '"';
    }
}

TEST(AX_Str, StrToIntCountsEveryCharacterAsADigit)
{
    struct Case {
        const char* in;
        int32_t out;
    } cases[] = {
        {"", 0},      {"0", 0},
        {"123", 123}, {"12a", 169},  // 'a' - '0' = 49
        {"007", 7},   {"2147483647", 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, AX_StrToInt(c.in)) << c.in;
    // Long inputs wrap like 32-bit arithmetic instead of overflowing.
    (void)AX_StrToInt("99999999999999999999999999");
    EXPECT_EQ(0, AX_StrToInt(nullptr));
}

TEST(AX_Str, StatusCodeIsDigitsOnly)
{
    struct Case {
        const char* in;
        int32_t out;
    } cases[] = {
        {"200", 200},
        {"454", 454},
        {"100", 100},
        {"999", 999},
        {"2OO", -1},
        {"20", 20},
        {"2000", 2000},
        {"1002100", 1002100},
        {"999999999", 999999999},
        {"1000000000", -1},
        {"-20", -1},
        {"+20", -1},
        {"099", -1},
        {"", -1},
        {" 200", -1},
        {"200 ", -1},
        {"20x", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, AX_StrToStatusCode(c.in)) << c.in;
    EXPECT_EQ(-1, AX_StrToStatusCode(nullptr));
}

TEST(AX_Str, CopyUntilStopsAtDelimiterOrCrLf)
{
    struct Case {
        char delimiter;
        size_t capacity;
        const char* in;
        const char* out;
    } cases[] = {
        {' ', 64, "GET /index HTTP/1.1\r\n", "GET"},
        {' ', 64, "word rest", "word"},
        {':', 64, "no-colon\r\nnext: x", "no-colon"},
        {':', 64, "lone\rcr", "lone\rcr"},
        {' ', 64, "whole", "whole"},
        {' ', 4, "abcdefg", "abc"},
        {' ', 1, "abc", ""},
        {'\r', 64, "line\rrest", "line"},
        {':', 64, "a\r\r\nb", "a\r"},
        {'\0', 64, "all\rof it", "all\rof it"},
        // A stop at the cut or past it gives the same copy.
        {' ', 4, "ab\r\ncd", "ab"},
        {' ', 4, "abc\r\n", "abc"},
        {' ', 3, "abc\r\n", "ab"},
        {' ', 4, "abc def", "abc"},
    };
    for (const Case& c : cases) {
        char buf[64];
        memset(buf, 'Z', sizeof buf);
        EXPECT_EQ(0, AX_StrCopyUntil(c.delimiter, c.capacity, c.in, buf));
        EXPECT_STREQ(c.out, buf) << c.in;
    }
}

TEST(AX_Str, CopyFieldTakesTheNthWordOrFallsBackToTheFirst)
{
    struct Case {
        const char* in;
        int32_t n;
        const char* out;
    } cases[] = {
        {"RTSP/1.0 200 OK\r\n", 1, "RTSP/1.0"},
        {"RTSP/1.0 200 OK\r\n", 2, "200"},
        {"RTSP/1.0 200 OK\r\n", 3, "OK"},
        {"one two", 3, "one"},  // fewer than n-1 delimiters
        {"single", 2, "single"},
    };
    for (const Case& c : cases) {
        char buf[32];
        AX_StrCopyField(' ', c.in, c.n, buf, sizeof buf);
        EXPECT_STREQ(c.out, buf) << c.in << " #" << c.n;
    }
}

TEST(AX_Str, CopyAfterLeavesDestinationWhenCharacterIsMissing)
{
    char buf[16] = "keep";
    AX_StrCopyAfter('=', "no-equals", buf, sizeof buf);
    EXPECT_STREQ("keep", buf);
    AX_StrCopyAfter('=', "key=value=more", buf, sizeof buf);
    EXPECT_STREQ("value=more", buf);
    AX_StrCopyAfter('=', "k=0123456789abcdefghij", buf, 8);
    EXPECT_STREQ("0123456", buf);
}

TEST(AX_Str, CatAndCopyAreBounded)
{
    char buf[8] = "abc";
    EXPECT_EQ(4, AX_StrCat(buf, sizeof buf, "defghij"));
    EXPECT_STREQ("abcdefg", buf);
    EXPECT_EQ(0, AX_StrCat(buf, sizeof buf, "x"));  // full: nothing appended
    EXPECT_STREQ("abcdefg", buf);

    char unterminated[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(0, AX_StrCat(unterminated, sizeof unterminated, "q"));
    EXPECT_EQ('\0', unterminated[3]);
    EXPECT_EQ(0, AX_StrCat(nullptr, 4, "q"));
    EXPECT_EQ(0, AX_StrCat(buf, sizeof buf, nullptr));

    char dst[6];
    EXPECT_EQ(3, AX_StrCopyN(dst, sizeof dst, "abcdef", 3));
    EXPECT_STREQ("abc", dst);
    EXPECT_EQ(5, AX_StrCopyN(dst, sizeof dst, "abcdefgh", 100));
    EXPECT_STREQ("abcde", dst);
    EXPECT_EQ(0, AX_StrCopyN(dst, sizeof dst, nullptr, 3));
    EXPECT_STREQ("", dst);
    EXPECT_EQ(2, AX_StrCopy(dst, sizeof dst, "hi"));
    EXPECT_STREQ("hi", dst);
}

TEST(AX_Str, FindBlankLineReadsOnlyTheGivenBytes)
{
    struct Case {
        std::string text;
        size_t length;  // bytes the search may read
        long at;        // offset of the blank line, -1 for none
    } cases[] = {
        {"GET / HTTP/1.1\r\nA: b\r\n\r\nbody", 100, 20},
        {"\r\n\r\n", 4, 0},
        {"\r\n\r", 4, -1},
        {"a\r\r\n\r\n", 7, 2},
        {"a\r\n\r\n", 4, -1},  // the blank line ends past the given bytes
        {"\r\n\r\n", 3, -1},
        {"", 0, -1},
        {"no blank line\r\nat all\r\n", 100, -1},
        {"a\rb\r\nc\r\r\n\r\n", 100, 7},
        {"\r\r\r\r\n\r\n", 100, 3},
        {"A: b\r\nC\r\n\r", 100, -1},
        {std::string("POST / HTTP/1.1\r\nA\0b\r\n\r\n", 24), 100, 20},
        {std::string("\0\r\n\r\n", 5), 100, 1},
        {std::string("0123456789abcd\r\n\r\n\0", 19), 100, 14},
        {std::string("0123456789abcde\r\n\r\n", 19), 100, 15},
        {std::string("0123456789abcdefghijklmnopqrstuv\r\n\r\n", 36), 100, 32},
        {std::string("0123456789abcdefghijklmno\0\r\n\r\n\0", 31), 100, 26},
        {std::string("0123456789abcdefghijklmnopq\r\n\r\n", 31), 30, -1},
        {std::string(40, 'x') + "\r\r\n\r\n\r\n", 100, 41},
    };
    for (const Case& c : cases) {
        size_t n = c.length < c.text.size() ? c.length : c.text.size();
        std::vector<char> exact(c.text.begin(), c.text.begin() + static_cast<long>(n));
        const char* found = AX_FindBlankLine(exact.data(), exact.size());
        long at = found ? static_cast<long>(found - exact.data()) : -1;
        EXPECT_EQ(c.at, at) << c.text;
    }
    EXPECT_EQ(nullptr, AX_FindBlankLine(nullptr, 10));
}
