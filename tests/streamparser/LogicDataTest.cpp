/*
 * Pins down how a block buffer carries unread bytes into the next block, and how a stream parser
 * handle reports blocks in which it finds nothing. The buffer tests call Init first, then Append
 * and KeepFrom. After KeepFrom, positions count from the first kept byte, so old and new bytes
 * read as one range. The parser tests go through an integer handle that ends with SP_Close.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "streamparser/CLogicData.h"
#include "streamparser/SPInterface.h"

TEST(SPLogicDataTest, RangeAcrossTheBorderMovesIntoTheHead)
{
    CLogicData data;
    ASSERT_EQ(data.Init(), 0);
    const uint8_t first[6] = {1, 2, 3, 4, 5, 6};
    const uint8_t second[6] = {7, 8, 9, 10, 11, 12};
    ASSERT_EQ(data.Append(first, 6), 0);
    ASSERT_EQ(data.KeepFrom(3), 0);
    ASSERT_EQ(data.Append(second, 6), 0);
    // Three bytes (4, 5, 6) were kept and six appended, so position 0 is 4 and position 8 is 12.
    // Positions outside 0 to 8 read as 0.
    EXPECT_EQ(data.GetSize(), 9);
    EXPECT_EQ(data.GetByte(0), 4);
    EXPECT_EQ(data.GetByte(8), 12);
    EXPECT_EQ(data.GetByte(9), 0);
    EXPECT_EQ(data.GetByte(-1), 0);
    const uint8_t* inHead = data.GetPtr(0, 2);
    const uint8_t* across = data.GetPtr(1, 5);
    ASSERT_NE(across, nullptr);
    const uint8_t expected[5] = {5, 6, 7, 8, 9};
    EXPECT_EQ(std::memcmp(across, expected, 5), 0);
    // Earlier pointers into the head stay valid while bytes move in.
    EXPECT_EQ(inHead[0], 4);
    EXPECT_EQ(data.GetSize(), 9);
    EXPECT_EQ(data.GetByte(6), 10);
    EXPECT_EQ(data.GetPtr(9, 1), nullptr);
    // 5 + 5 passes the size of 9, so no pointer comes back.
    EXPECT_EQ(data.GetPtr(5, 5), nullptr);
    int64_t payload = 0;
    int64_t frame = 0;
    data.SetFramePos(4, 2);
    data.GetFramePos(&payload, &frame);
    EXPECT_EQ(payload, 7);
    EXPECT_EQ(frame, 5);
}

TEST(SPLogicDataTest, KeepOutsideTheDataIsRefused)
{
    CLogicData data;
    ASSERT_EQ(data.Init(), 0);
    const uint8_t bytes[3] = {1, 2, 3};
    ASSERT_EQ(data.Append(bytes, 3), 0);
    EXPECT_EQ(data.KeepFrom(-1), 6);
    // Position 3 equals the size and is refused too: valid positions here are 0 to 2.
    EXPECT_EQ(data.KeepFrom(3), 6);
    uint8_t* kept = nullptr;
    int length = -1;
    EXPECT_EQ(data.GetKept(&kept, &length), 0);
    EXPECT_EQ(length, 0);
}

TEST(SPStreamAnalyzerTest, UnrecognisedBlocksKeepTheirLastFourBytes)
{
    int h = SP_CreateStreamParser(1048576);
    const uint8_t three[3] = {'Z', 'R', 'A'};
    EXPECT_EQ(SP_ParseData(h, three, 3), 12);
    uint8_t* kept = nullptr;
    int length = -1;
    EXPECT_EQ(SP_GetRemainData(h, &kept, &length), 0);
    EXPECT_EQ(length, 0);
    const uint8_t noise[10] = {0, 1, 2, 3, 4, 5, 'Z', 'R', 'A', 'V'};
    EXPECT_EQ(SP_ParseData(h, noise, 6), 15);
    // The signature split across blocks is found in the kept bytes.
    EXPECT_EQ(SP_ParseData(h, noise + 6, 4), 0);
    EXPECT_EQ(SP_Close(h), 0);
}

TEST(SPStreamAnalyzerTest, UnknownStreamTypeRecognisesFromBytes)
{
    int h = SP_CreateStreamParserEx(99, 1048576);
    ASSERT_GT(h, 0);
    const uint8_t noise[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(SP_ParseData(h, noise, 8), 15);
    // A null block with a nonzero length gives 6.
    EXPECT_EQ(SP_ParseData(h, nullptr, 5), 6);
    EXPECT_EQ(SP_Close(h), 0);
}
