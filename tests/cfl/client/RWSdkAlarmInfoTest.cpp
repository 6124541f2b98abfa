// The binary alarm records of the alarm queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/client/RWSdkAlarmInfo.h"

namespace {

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
