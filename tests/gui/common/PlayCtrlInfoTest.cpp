/*
 * Checks the starting values of a WndInfo and that Reset() returns a used record to them, except
 * for the cell index, nPlayPort, nValue2 and nRecordSource, which survive.
 */
#include "GuiTestSupport.h"

#include "gui/common/PlayCtrlInfo.h"

TEST(PlayCtrlInfoTest, NewRecordShowsBothOverlaysAndIsIdle)
{
    GXM::WndInfo info(5);
    EXPECT_EQ(info.nWndIndex, 5u);
    EXPECT_EQ(info.nShowRule, 1);
    EXPECT_EQ(info.nShowObject, 1);
    EXPECT_EQ(info.nSpeed, 1024);
    // -1 wraps to 4294967295, the largest uint32_t.
    EXPECT_EQ(info.nSessionId, uint32_t(-1));
    EXPECT_EQ(info.nValue1, 1u);
    EXPECT_EQ(info.nW17, 6u);
}

TEST(PlayCtrlInfoTest, ResetKeepsTheCellAndItsPort)
{
    GXM::WndInfo info(3);
    // The record is filled first, so that the checks after Reset() can tell kept values from
    // cleared ones.
    info.nPlayPort = 17;
    info.nValue2 = 9;
    info.nRecordSource = 3;
    info.byPlaying = 1;
    info.nPlayStatus = 2;
    info.strCameraId = "c1";
    info.nShowRule = 0;
    info.mapA[1] = 2;
    info.vecRecordA.push_back(std::vector<uint8_t>(1504));
    info.Reset();
    EXPECT_EQ(info.nWndIndex, 3u);
    EXPECT_EQ(info.nPlayPort, 17);
    EXPECT_EQ(info.nValue2, 9u);
    EXPECT_EQ(info.nRecordSource, 3u);
    EXPECT_EQ(info.byPlaying, 0);
    EXPECT_EQ(info.nPlayStatus, 0);
    EXPECT_TRUE(info.strCameraId.isEmpty());
    EXPECT_EQ(info.nShowRule, 1);
    EXPECT_TRUE(info.mapA.empty());
    EXPECT_TRUE(info.vecRecordA.empty());
}
