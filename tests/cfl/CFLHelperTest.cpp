#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "cfl/XmlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// Numbers read in place must read as the terminated copies they replace.
TEST(CFLBodyText, SpanNumbersReadAsTerminatedCopies)
{
    const std::string texts[] = {
        "",
        "0",
        "7",
        "9",
        "/",
        ":",
        "\xb0",
        "  42",
        "\t\n\v\f\r9",
        "+5",
        "-5",
        "-",
        "+",
        "--1",
        "12abc",
        "abc",
        " - 3",
        "4294967295",
        "4294967296",
        "-4294967295",
        "-4294967296",
        "2147483647",
        "2147483648",
        "-2147483649",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "99999999999999999999999999",
        std::string(40, '0') + "12",
        std::string("3\0"
                    "4",
                    3),
        std::string("\0"
                    "5",
                    2),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        for (size_t n = 0; n <= text.size(); ++n) {
            const std::string copy = text.substr(0, n);
            EXPECT_EQ(CFLSpanToU32(text.data(), n), wbl::DStr::atoul(copy.c_str())) << n;
            EXPECT_EQ(CFLSpanToI64(text.data(), n), wbl::DStr::asInt64(copy.c_str())) << n;
            EXPECT_EQ(CFLSpanToI32(text.data(), n), wbl::DStr::atoi(copy.c_str())) << n;
        }
    }
    // Nothing past the span is read, whatever follows it.
    EXPECT_EQ(CFLSpanToU32("123456", 3), 123u);
    EXPECT_EQ(CFLPairNumber("123456", 6, 2), 12u);
}

TEST(UrlHelper, ParseTable)
{
    struct Case {
        const char* body;
        const char* key;
        const char* value;  // nullptr: absent
    } cases[] = {
        {"a=1&b=2&a=3", "a", "3"}, {"a=1&b=2&a=3", "b", "2"},
        {"a=b=c", "a", "b=c"},  // the first "=" splits
        {"a=b=c", "a=b", nullptr}, {"url=rtsp://h/p?token=1", "url", "rtsp://h/p?token=1"},
        {"a=1&", "a", "1"},        {"a=1&xyz&b=2", "xyz", nullptr},  // no "=": skipped
        {"a=1&xyz&b=2", "b", "2"}, {"a =1", "a", nullptr},           // blanks are kept
        {"a =1", "a ", "1"},       {"a= 1 ", "a", " 1 "},
        {"k=", "k", ""},           {"=v", "", "v"},
        {"", "a", nullptr},        {"a=1&&b=2", "b", "2"},  // unlike the packet reader, "&&" does not stop it
    };
    for (const Case& c : cases) {
        UrlHelper helper;
        EXPECT_EQ(helper.Parse(c.body), 0);
        std::string got = helper.GetStdString(c.key);
        if (c.value)
            EXPECT_EQ(got, c.value) << c.body << " / " << c.key;
        else
            EXPECT_EQ(got, "") << c.body << " / " << c.key;
    }
}

TEST(UrlHelper, NumbersAndBoundedCopies)
{
    UrlHelper helper;
    helper.Parse("n=-12&u=4294967295&big=9223372036854775807&f=1.5&t=0123456789&x=12abc");
    EXPECT_EQ(helper.GetInt("n"), -12);
    EXPECT_EQ(helper.GetUInt("u"), 4294967295u);
    EXPECT_EQ(helper.GetInt64("big"), INT64_MAX);
    EXPECT_EQ(helper.GetUInt64("big"), 9223372036854775807ull);
    EXPECT_FLOAT_EQ(helper.GetFloat("f"), 1.5f);
    EXPECT_EQ(helper.GetInt("x"), 12);
    EXPECT_EQ(helper.GetInt("missing"), 0);
    char small[4];
    EXPECT_EQ(helper.GetString("t", small, sizeof(small)), 0);
    EXPECT_STREQ(small, "012");
    EXPECT_EQ(helper.GetDStr("t").str(), "0123456789");
}

TEST(UrlHelper, OutputJoinsPairsWithoutTrailingAmpersand)
{
    UrlHelper helper;
    helper.SetString("a", "x");
    helper.SetInt("b", -2);
    helper.SetUInt("c", 4294967295u);
    helper.SetInt64("d", -5000000000ll);
    helper.SetUInt64("e", 18446744073709551615ull);
    helper.SetFloat("f", 0.5f);
    helper.AppendRaw("g=1");
    char body[256];
    int32_t n = helper.Output(body, sizeof(body));
    EXPECT_STREQ(body, "a=x&b=-2&c=4294967295&d=-5000000000&e=18446744073709551615&f=0.500000&g=1");
    EXPECT_EQ(n, static_cast<int32_t>(strlen(body)));

    UrlHelper empty;
    EXPECT_EQ(empty.Output(body, sizeof(body)), 0);
    EXPECT_STREQ(body, "");
}

TEST(UrlHelper, RefusesValuesThatWouldAddPairsAndBodiesThatDoNotFit)
{
    for (const char* bad : {"a&b=1", "line\r", "line\nnext"}) {
        UrlHelper helper;
        helper.SetString("ok", "1");
        EXPECT_EQ(helper.SetString("v", bad), -1) << bad;
        char body[64] = "junk";
        EXPECT_EQ(helper.Output(body, sizeof(body)), -1);
        EXPECT_STREQ(body, "");
    }
    UrlHelper raw;
    EXPECT_EQ(raw.AppendRaw("a=1&b=2"), -1);

    UrlHelper fits;
    fits.SetString("a", "1234");  // "a=1234" is 6 characters
    char body[7];
    EXPECT_EQ(fits.Output(body, 7), 6);
    EXPECT_EQ(fits.Output(body, 6), -1);
}

TEST(XmlHelper, OutputsDeclarationThenBodyWithTabs)
{
    XmlHelper helper;
    helper.SetInt("sessionkey", 12);
    helper.SetString("realm", "r&<>\"");
    char body[512];
    int32_t n = helper.Output(body, sizeof(body));
    EXPECT_STREQ(body,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<sessionkey>12</sessionkey>\n"
                 "\t<realm>r&amp;&lt;&gt;\"</realm>\n</body>\n");
    EXPECT_EQ(n, static_cast<int32_t>(strlen(body)));
}

TEST(XmlHelper, OutputThatDoesNotFitFails)
{
    XmlHelper helper;
    helper.SetString("text", std::string(100, 'x').c_str());
    char body[64] = "junk";
    EXPECT_EQ(helper.Output(body, sizeof(body)), -1);
    EXPECT_STREQ(body, "");
    EXPECT_EQ(helper.Output(body, 0), 0);
}

TEST(XmlHelper, ParseAndGetters)
{
    XmlHelper helper;
    ASSERT_EQ(helper.Parse("<other><n>-3</n><big>5000000000</big><b>true</b><s>a&amp;b</s>"
                           "<type>1</type><type>7</type><item>x</item><item>y</item></other>"),
              0);
    EXPECT_STREQ(helper.CurrentNode().name(), "other");  // any root becomes current
    EXPECT_EQ(helper.GetInt("n"), -3);
    EXPECT_EQ(helper.GetInt64("big"), 5000000000ll);
    EXPECT_TRUE(helper.GetBool("b"));
    EXPECT_FALSE(helper.GetBool("missing"));
    EXPECT_EQ(helper.GetStdString("s"), "a&b");
    EXPECT_EQ(helper.GetInt("missing"), 0);
    char small[4];
    helper.GetString("s", small, sizeof(small));
    EXPECT_STREQ(small, "a&b");
    std::vector<int32_t> types;
    helper.GetTypeList(types);
    EXPECT_EQ(types, (std::vector<int32_t>{1, 7}));
    std::vector<std::string> items;
    helper.GetTextList("item", items);
    EXPECT_EQ(items, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(helper.GetChildText(helper.CurrentNode(), "item"), "x");
}

TEST(XmlHelper, FailedParseKeepsTheOldDocument)
{
    XmlHelper helper;
    helper.SetInt("a", 1);
    EXPECT_EQ(helper.Parse("<broken"), -1);
    EXPECT_EQ(helper.GetInt("a"), 1);
    EXPECT_EQ(helper.Parse(nullptr), -1);
}

}  // namespace
