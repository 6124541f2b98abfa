// The shared custom bodies (size-xml, count-data) and the binary alarm records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLSizeXmlBody.h"
#include "cfl/client/RWSdkAlarmInfo.h"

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

uint32_t Le32(const std::vector<uint8_t>& image, size_t offset)
{
    return image[offset] | image[offset + 1] << 8 | image[offset + 2] << 16 |
           static_cast<uint32_t>(image[offset + 3]) << 24;
}

TEST(AlarmRecords, DefaultsSitAtTheirOffsets)
{
    std::vector<uint8_t> info(RWSdk::AlarmInfo::kSize, 0xee);
    RWSdk::AlarmInfo().Write(info.data());
    EXPECT_EQ(Le32(info, 0), 0u);
    EXPECT_EQ(Le32(info, 4), 1u);
    EXPECT_EQ(Le32(info, 4448), 1u);
    EXPECT_EQ(Le32(info, 4452), 16u);
    for (size_t i = 8; i < 4448; ++i)
        ASSERT_EQ(info[i], 0) << i;

    std::vector<uint8_t> pic(RWSdk::AlarmPicInfo::kSize, 0xee);
    RWSdk::AlarmPicInfo().Write(pic.data());
    EXPECT_EQ(Le32(pic, 4), 1u);
    EXPECT_EQ(Le32(pic, 4452), 16u);
    for (size_t i = 4456; i < pic.size(); ++i)
        ASSERT_EQ(pic[i], 0) << i;

    std::vector<uint8_t> ex(RWSdk::AlarmInfoEx::kSize, 0xee);
    RWSdk::AlarmInfoEx().Write(ex.data());
    for (uint8_t b : ex)
        ASSERT_EQ(b, 0);
}

TEST(AlarmRecords, FieldsRoundTripAtTheirOffsets)
{
    RWSdk::AlarmInfo info;
    info.m_nType = 7;
    info.m_nState = 2;
    info.m_nTime = 0x80000001u;
    info.m_byValue88 = 0xab;
    info.m_nLevel = 1 << 5;
    strcpy(info.m_szMessage, "door forced");
    strcpy(info.m_szChannelId, "D1$1$0$3");
    std::vector<uint8_t> image(RWSdk::AlarmInfo::kSize);
    info.Write(image.data());
    EXPECT_EQ(Le32(image, 80), 0x80000001u);
    EXPECT_EQ(image[88], 0xab);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&image[96])), "door forced");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&image[4456])), "D1$1$0$3");

    RWSdk::AlarmInfo back;
    back.Read(image.data());
    EXPECT_EQ(back.m_nType, 7);
    EXPECT_EQ(back.m_nState, 2);
    EXPECT_EQ(back.m_nTime, 0x80000001u);
    EXPECT_EQ(back.m_nLevel, 32);
    EXPECT_STREQ(back.m_szMessage, "door forced");

    RWSdk::AlarmInfoEx ex;
    ex.m_nType = 250;
    ex.m_nState = 1;
    ex.m_nLevel = 4;
    ex.m_abyBlock0[15] = 9;
    strcpy(ex.m_szChannelId, "C");
    std::vector<uint8_t> exImage(RWSdk::AlarmInfoEx::kSize);
    ex.Write(exImage.data());
    EXPECT_EQ(Le32(exImage, 144), 250u);
    EXPECT_EQ(Le32(exImage, 4324), 1u);
    EXPECT_EQ(Le32(exImage, 4460), 4u);
    EXPECT_EQ(exImage[4396], 'C');
    EXPECT_EQ(exImage[15], 9);
}

TEST(AlarmRecords, UnterminatedTextsAreCutInsideTheirFields)
{
    std::vector<uint8_t> image(RWSdk::AlarmInfo::kSize, 'A');
    RWSdk::AlarmInfo info;
    info.Read(image.data());
    EXPECT_EQ(strlen(info.m_szText8), 63u);
    EXPECT_EQ(strlen(info.m_szMessage), 4095u);
    EXPECT_EQ(strlen(info.m_szText4192), 255u);
    EXPECT_EQ(strlen(info.m_szChannelId), 63u);
    EXPECT_EQ(strlen(info.m_szText4520), 255u);

    std::vector<uint8_t> exImage(RWSdk::AlarmInfoEx::kSize, 'B');
    RWSdk::AlarmInfoEx ex;
    ex.Read(exImage.data());
    for (const char* text :
         {ex.m_szText16, ex.m_szText80, ex.m_szText4260, ex.m_szText4332, ex.m_szChannelId, ex.m_szText4464})
        EXPECT_EQ(strlen(text), 63u);
    EXPECT_EQ(strlen(ex.m_szMessage), 4095u);

    std::vector<uint8_t> picImage(RWSdk::AlarmPicInfo::kSize, 'C');
    RWSdk::AlarmPicInfo pic = RWSdk::AlarmPicInfo::FromRecord(picImage.data(), picImage.size() + 100);
    EXPECT_EQ(strlen(pic.m_szText4776), 255u);
    EXPECT_EQ(strlen(pic.m_szText5032), 49u);
}

TEST(AlarmRecords, AnswerBodiesSplitIntoWholeRecords)
{
    std::vector<uint8_t> body(9552);
    std::vector<RWSdk::AlarmInfo> infos;
    EXPECT_EQ(RWSdk::ReadAlarmInfoList(body.data(), body.size(), infos), 2);
    EXPECT_EQ(infos.size(), 2u);
    std::vector<RWSdk::AlarmInfoEx> exs;
    EXPECT_EQ(RWSdk::ReadAlarmInfoExList(body.data(), body.size(), exs), 2);
    EXPECT_EQ(body.size() - 2 * RWSdk::AlarmInfoEx::kSize, 464u);

    EXPECT_EQ(RWSdk::ReadAlarmInfoList(nullptr, 0, infos), 0);
    EXPECT_EQ(RWSdk::ReadAlarmInfoList(nullptr, 10, infos), -1);
    EXPECT_EQ(RWSdk::ReadAlarmInfoList(body.data(), 4775, infos), 0);

    EXPECT_FALSE(RWSdk::IsAlarmInfoExType(200));
    EXPECT_TRUE(RWSdk::IsAlarmInfoExType(201));
    EXPECT_TRUE(RWSdk::IsAlarmInfoExType(299));
    EXPECT_FALSE(RWSdk::IsAlarmInfoExType(300));

    std::vector<RWSdk::AlarmInfo> two(2);
    two[1].m_nType = 5;
    std::vector<uint8_t> written = RWSdk::WriteAlarmInfoList(two);
    ASSERT_EQ(written.size(), 2 * RWSdk::AlarmInfo::kSize);
    std::vector<RWSdk::AlarmInfo> back;
    ASSERT_EQ(RWSdk::ReadAlarmInfoList(written.data(), written.size(), back), 2);
    EXPECT_EQ(back[1].m_nType, 5);
}

TEST(AlarmRecords, ShortPictureRecordsKeepTheDefaults)
{
    RWSdk::AlarmPicInfo source;
    source.m_nType = 3;
    source.m_nState = 2;
    strcpy(source.m_szText4776, "/pic/a.jpg");
    std::vector<uint8_t> image(RWSdk::AlarmPicInfo::kSize);
    source.Write(image.data());

    RWSdk::AlarmPicInfo whole = RWSdk::AlarmPicInfo::FromRecord(image.data(), image.size());
    EXPECT_EQ(whole.m_nType, 3);
    EXPECT_STREQ(whole.m_szText4776, "/pic/a.jpg");

    // Four bytes: only the type arrives; the state keeps its default 1.
    RWSdk::AlarmPicInfo shortRecord = RWSdk::AlarmPicInfo::FromRecord(image.data(), 4);
    EXPECT_EQ(shortRecord.m_nType, 3);
    EXPECT_EQ(shortRecord.m_nState, 1);
    EXPECT_EQ(shortRecord.m_nLevel, 16);
    EXPECT_STREQ(shortRecord.m_szText4776, "");

    RWSdk::AlarmPicInfo none = RWSdk::AlarmPicInfo::FromRecord(nullptr, 10);
    EXPECT_EQ(none.m_nState, 1);
}

}  // namespace
