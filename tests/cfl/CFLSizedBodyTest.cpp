// The shared custom bodies: size-xml and count-data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLSizeXmlBody.h"

namespace {

std::string Encoded(const CFLSizedBody& body)
{
    return std::string(body.GetEncodedBody(), static_cast<size_t>(body.GetEncodedLength()));
}

TEST(SizeXmlBody, BuildsTheTwoPairs)
{
    CFLSizeXmlBody empty;
    ASSERT_EQ(empty.BuildBody(), 0);
    EXPECT_EQ(Encoded(empty), "size=0&xml=");
    EXPECT_EQ(empty.GetEncodedLength(), 11);

    CFLSizeXmlBody five;
    five.SetData(5, "<a/>x");
    ASSERT_EQ(five.BuildBody(), 0);
    EXPECT_EQ(Encoded(five), "size=5&xml=<a/>x");
    EXPECT_EQ(five.GetEncodedLength(), 16);

    five.SetData(0, "ignored");
    EXPECT_EQ(five.GetSize(), 0u);
    EXPECT_EQ(five.GetXml(), nullptr);
}

TEST(SizeXmlBody, ParsesByTheStatedSizeWhenItFits)
{
    struct Case {
        const char* body;
        uint32_t oldSize;
        const char* xml;
        uint32_t size;
        uint32_t stated;
    } cases[] = {
        {"size=5&xml=<a/>x", 0, "<a/>x", 5, 5},
        // An entity survives because the length is known.
        {"size=13&xml=<a>&amp;</a>x", 0, "<a>&amp;</a>x", 13, 13},
        // Without a size before it the text ends at the next "&".
        {"xml=<a>&amp;</a>&size=13", 0, "<a>", 3, 13},
        {"xml=<a>&amp;</a>", 7, "<a>", 3, 7},
        // A size larger than what follows never passes the bytes held.
        {"size=12&xml=abcde", 0, "abcde", 5, 12},
        {"size=3&xml=abcde&size=9", 0, "abc", 3, 9},
        // Neither pair: size keeps its old value, the text is empty.
        {"other=1", 0, "", 0, 0},
        {"size= 4 & xml=abcd", 0, "abcd", 4, 4},
        {"", 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        CFLSizeXmlBody body;
        if (c.oldSize)
            body.SetData(c.oldSize, "1234567");
        ASSERT_EQ(body.ParseBody(c.body, static_cast<int32_t>(strlen(c.body))), 0) << c.body;
        ASSERT_NE(body.GetXml(), nullptr) << c.body;
        EXPECT_STREQ(body.GetXml(), c.xml) << c.body;
        EXPECT_EQ(body.GetSize(), c.size) << c.body;
        EXPECT_EQ(body.GetStatedSize(), c.stated) << c.body;
    }
}

TEST(SizeXmlBody, RefusesMissingInput)
{
    CFLSizeXmlBody body;
    body.SetData(3, "abc");
    EXPECT_EQ(body.ParseBody(nullptr, 5), -1);
    EXPECT_EQ(body.ParseBody("size=1", -1), -1);
    EXPECT_STREQ(body.GetXml(), "abc");
    // A length with a zero byte inside stops at it, never reads past length.
    const char bytes[] = {'s', 'i', 'z', 'e', '=', '2', '&', 'x', 'm', 'l', '=', 'a', 'b', 'c'};
    ASSERT_EQ(body.ParseBody(bytes, 13), 0);
    EXPECT_STREQ(body.GetXml(), "ab");
}

TEST(CountDataBody, BuildsAndReadsBinaryData)
{
    const char picture[] = {'\xff', '\xd8', '\0', '&', '=', '\0', 'z'};
    CFLCountDataBody body;
    body.SetData(sizeof(picture), picture);
    ASSERT_EQ(body.BuildBody(), 0);
    std::string built = Encoded(body);
    EXPECT_EQ(built, std::string("count=7&data=") + std::string(picture, sizeof(picture)));

    CFLCountDataBody read;
    ASSERT_EQ(read.ParseBody(built.data(), static_cast<int32_t>(built.size())), 0);
    EXPECT_EQ(read.GetCount(), 7u);
    EXPECT_EQ(std::string(read.GetData(), read.GetCount()), std::string(picture, sizeof(picture)));
    EXPECT_EQ(read.GetEncodedLength(), static_cast<int32_t>(built.size()) + 1);

    CFLCountDataBody none;
    ASSERT_EQ(none.BuildBody(), 0);
    EXPECT_EQ(Encoded(none), "count=0&data=");
}

TEST(CountDataBody, ParsesOnlyTheFirstAmpersand)
{
    struct Case {
        const char* body;
        uint32_t oldCount;
        const char* data;
        uint32_t count;
        uint32_t stated;
    } cases[] = {
        {"count=5&data=ab&cd", 0, "ab&cd", 5, 5},
        // The stated count cuts the data; a larger one is capped to the bytes.
        {"count=2&data=ab&cd", 0, "ab", 2, 2},
        {"count=10&data=ab&c", 0, "ab&c", 4, 10},
        // Only the data pair: count keeps its old value.
        {"data=xyz", 0, "xyz", 0, 0},
        {"data=xyz", 2, "xyz", 2, 2},
        {"data=ab&count=2", 0, "ab", 2, 2},
        {" count =3&data= ab", 0, " ab", 3, 3},
        {"nothing", 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        CFLCountDataBody body;
        if (c.oldCount)
            body.SetData(c.oldCount, "qq");
        ASSERT_EQ(body.ParseBody(c.body, static_cast<int32_t>(strlen(c.body))), 0) << c.body;
        EXPECT_STREQ(body.GetData(), c.data) << c.body;
        EXPECT_EQ(body.GetCount(), c.count) << c.body;
        EXPECT_EQ(body.GetStatedCount(), c.stated) << c.body;
    }
    CFLCountDataBody body;
    EXPECT_EQ(body.ParseBody(nullptr, 3), -1);
    EXPECT_EQ(body.ParseBody("count=1", -2), -1);
}

}  // namespace
