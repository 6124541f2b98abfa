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
    info.nAlarmType = 7;
    info.nStatus = 2;
    info.nAlarmTime = static_cast<int32_t>(0x80000001u);
    info.bFlag = 0xab;
    info.nAlarmLevel = 1 << 5;
    strcpy(info.szMessage, "door forced");
    strcpy(info.szChannelId, "D1$1$0$3");
    std::vector<uint8_t> image(RWSdk::AlarmInfo::kSize);
    info.Write(image.data());
    EXPECT_EQ(Le32(image, 80), 0x80000001u);
    EXPECT_EQ(image[88], 0xab);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&image[96])), "door forced");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&image[4456])), "D1$1$0$3");

    RWSdk::AlarmInfo back;
    back.Read(image.data());
    EXPECT_EQ(back.nAlarmType, 7);
    EXPECT_EQ(back.nStatus, 2);
    EXPECT_EQ(static_cast<uint32_t>(back.nAlarmTime), 0x80000001u);
    EXPECT_EQ(back.nAlarmLevel, 32);
    EXPECT_STREQ(back.szMessage, "door forced");

    RWSdk::AlarmInfoEx ex;
    ex.nAlarmType = 250;
    ex.nStatus = 1;
    ex.nAlarmLevel = 4;
    ex.nBlock1[3] = 9 << 24;
    strcpy(ex.szChannelId, "C");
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
    EXPECT_EQ(strlen(info.szText1), 63u);
    EXPECT_EQ(strlen(info.szMessage), 4095u);
    EXPECT_EQ(strlen(info.szText2), 255u);
    EXPECT_EQ(strlen(info.szChannelId), 63u);
    EXPECT_EQ(strlen(info.szText3), 255u);

    std::vector<uint8_t> exImage(RWSdk::AlarmInfoEx::kSize, 'B');
    RWSdk::AlarmInfoEx ex;
    ex.Read(exImage.data());
    for (const char* text : {ex.szText1, ex.szText2, ex.szText3, ex.szDeviceName, ex.szChannelId, ex.szText4})
        EXPECT_EQ(strlen(text), 63u);
    EXPECT_EQ(strlen(ex.szMessage), 4095u);

    std::vector<uint8_t> picImage(RWSdk::AlarmPicInfo::kSize, 'C');
    RWSdk::AlarmPicInfo pic = RWSdk::AlarmPicInfo::FromRecord(picImage.data(), picImage.size() + 100);
    EXPECT_EQ(strlen(pic.szText1), 255u);
    EXPECT_EQ(strlen(pic.szText2), 49u);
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
    two[1].nAlarmType = 5;
    std::vector<uint8_t> written = RWSdk::WriteAlarmInfoList(two);
    ASSERT_EQ(written.size(), 2 * RWSdk::AlarmInfo::kSize);
    std::vector<RWSdk::AlarmInfo> back;
    ASSERT_EQ(RWSdk::ReadAlarmInfoList(written.data(), written.size(), back), 2);
    EXPECT_EQ(back[1].nAlarmType, 5);
}

TEST(AlarmRecords, ShortPictureRecordsKeepTheDefaults)
{
    RWSdk::AlarmPicInfo source;
    source.alarm.nAlarmType = 3;
    source.alarm.nStatus = 2;
    strcpy(source.szText1, "/pic/a.jpg");
    std::vector<uint8_t> image(RWSdk::AlarmPicInfo::kSize);
    source.Write(image.data());

    RWSdk::AlarmPicInfo whole = RWSdk::AlarmPicInfo::FromRecord(image.data(), image.size());
    EXPECT_EQ(whole.alarm.nAlarmType, 3);
    EXPECT_STREQ(whole.szText1, "/pic/a.jpg");

    // Four bytes: only the type arrives; the state keeps its default 1.
    RWSdk::AlarmPicInfo shortRecord = RWSdk::AlarmPicInfo::FromRecord(image.data(), 4);
    EXPECT_EQ(shortRecord.alarm.nAlarmType, 3);
    EXPECT_EQ(shortRecord.alarm.nStatus, 1);
    EXPECT_EQ(shortRecord.alarm.nAlarmLevel, 16);
    EXPECT_STREQ(shortRecord.szText1, "");

    RWSdk::AlarmPicInfo none = RWSdk::AlarmPicInfo::FromRecord(nullptr, 10);
    EXPECT_EQ(none.alarm.nStatus, 1);
}

}  // namespace
