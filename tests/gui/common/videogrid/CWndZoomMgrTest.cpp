// Wheel zoom: the level table and the region kept under the cursor.
#include <gtest/gtest.h>

#include "gui/common/videogrid/CWndZoomMgr.h"

namespace {

using GXM::CWndZoomMgr;
using GXM::WndZoomInfo;

// Level n is the size less n tenths, cut to whole numbers: 1920 gives 1728, then 1536, and 192 at
// the tenth entry. Width 5 gives 5, 4 (from 4.5) and 4 again, where the table ends with three
// entries. Width 9 loses one whole number at each step and so runs through all ten, down to 0.
TEST(CWndZoomMgr, LevelTableShrinksByTenthsAndStopsWhenWidthsRepeat)
{
    struct Row {
        int w, h;
        size_t nLevels;
        int lastW, lastH;
    };
    const Row rows[] = {
        {1920, 1080, 10, 192, 108}, {704, 576, 10, 70, 57}, {5, 5, 3, 4, 4}, {9, 9, 10, 0, 0}};
    for (const Row& row : rows) {
        WndZoomInfo info;
        CWndZoomMgr::BuildLevels(info, row.w, row.h);
        EXPECT_EQ(info.mapLevel.size(), row.nLevels) << row.w;
        EXPECT_EQ(info.mapLevel.rbegin()->second.right(), row.lastW) << row.w;
        EXPECT_EQ(info.mapLevel.rbegin()->second.bottom(), row.lastH) << row.w;
    }
    WndZoomInfo info;
    CWndZoomMgr::BuildLevels(info, 1920, 1080);
    EXPECT_EQ(info.mapLevel[1].right(), 1728);
    EXPECT_EQ(info.mapLevel[1].bottom(), 972);
    EXPECT_EQ(info.mapLevel[2].right(), 1536);
}

TEST(CWndZoomMgr, UnknownWindowsAndAMissingRenderAreRefused)
{
    CWndZoomMgr zoom;
    // The address is made up, so the manager may use it as a key only; reading through it would
    // crash the test.
    QWidget* pWnd = reinterpret_cast<QWidget*>(uintptr_t(0x10));
    EXPECT_EQ(zoom.SetRender(nullptr), -1);
    EXPECT_EQ(zoom.AddWnd(pWnd, 3), 0);
    EXPECT_EQ(zoom.AddWnd(pWnd, 4), -1) << "an entry is never replaced";
    EXPECT_EQ(zoom.Zoom(pWnd, true), -1) << "no render component";
    EXPECT_EQ(zoom.ResetZoom(pWnd), -1);
    EXPECT_EQ(zoom.RemoveWnd(pWnd), 0);
    EXPECT_EQ(zoom.RemoveWnd(pWnd), -1);
}

}  // namespace
