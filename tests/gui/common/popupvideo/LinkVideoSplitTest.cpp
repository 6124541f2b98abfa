// The linked-video grid's splits: the split a number of cameras takes, and
// the places of its cells, which tile the grid without overlapping.
#include <gtest/gtest.h>

#include <vector>

#include "gui/common/popupvideo/LinkVideoSplit.h"

using namespace GXM::link_split;

// A count between two splits takes the next one up: 10 cameras no longer fit 9 cells, so they get
// 13. Zero and negative counts still give one cell, and a count above 64 stays at 64.
TEST(LinkVideoSplit, TheSmallestSplitThatHoldsTheCamerasUpToSixtyFour)
{
    const struct {
        int nCount;
        int nSplit;
    } cases[] = {{-3, 1},  {0, 1},   {1, 1},   {2, 4},   {4, 4},   {5, 6},   {7, 8},   {9, 9},   {10, 13},
                 {14, 16}, {17, 20}, {21, 25}, {26, 36}, {36, 36}, {37, 64}, {40, 64}, {64, 64}, {200, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(c.nSplit, SplitFor(c.nCount)) << c.nCount << " cameras";
}

// Each cell adds one to every square it covers; a final count of 0 would be a gap and 2 an
// overlap. The cell areas must add up to the grid: 20 cells on 6x6 are two of 3x3 and 18 single
// squares, 18 + 18 = 36.
TEST(LinkVideoSplit, EverySplitsCellsTileItsGridOnce)
{
    const struct {
        int nSplit;
        int nColumns;
        int nRows;
        std::vector<int> bigCells;  // cells wider than one square
    } cases[] = {{1, 1, 1, {}},  {4, 2, 2, {}},   {6, 3, 3, {0}}, {8, 4, 4, {0}},
                 {9, 3, 3, {}},  {13, 4, 4, {5}}, {16, 4, 4, {}}, {20, 6, 6, {0, 1}},
                 {25, 5, 5, {}}, {36, 6, 6, {}},  {64, 8, 8, {}}};
    for (const auto& c : cases) {
        const Grid grid = GridOf(c.nSplit);
        ASSERT_EQ(c.nColumns, grid.nColumns) << c.nSplit;
        ASSERT_EQ(c.nRows, grid.nRows) << c.nSplit;
        std::vector<int> covered(size_t(grid.nColumns * grid.nRows), 0);
        std::vector<int> big;
        for (int n = 0; n < c.nSplit; ++n) {
            const Place place = PlaceOf(c.nSplit, n);
            // These bounds are ASSERTs because the place is used below as an index into covered: a
            // cell outside the grid has to end the test before it writes past the vector.
            ASSERT_GE(place.nColumn, 0);
            ASSERT_GE(place.nRow, 0);
            ASSERT_LE(place.nColumn + place.nSpan, grid.nColumns) << c.nSplit << " cell " << n;
            ASSERT_LE(place.nRow + place.nSpan, grid.nRows) << c.nSplit << " cell " << n;
            // Cells are visited in ascending order, so bigCells must list its indices ascending
            // too.
            if (place.nSpan > 1)
                big.push_back(n);
            // Squares are numbered row by row. Cell 5 of 13, two wide from row 1, column 1 of a
            // 4x4 grid, marks squares 5, 6, 9 and 10.
            for (int r = place.nRow; r < place.nRow + place.nSpan; ++r)
                for (int col = place.nColumn; col < place.nColumn + place.nSpan; ++col)
                    ++covered[size_t(r * grid.nColumns + col)];
        }
        EXPECT_EQ(c.bigCells, big) << c.nSplit;
        for (size_t i = 0; i < covered.size(); ++i)
            EXPECT_EQ(1, covered[i]) << c.nSplit << "-cell split, square " << i;
    }
}

TEST(LinkVideoSplit, CellsInReadingOrderAroundTheLargeOnes)
{
    // The large cell of 13 sits in the middle; 20's two large cells lead, the small ones follow below.
    EXPECT_EQ(1, PlaceOf(13, 4).nRow);
    EXPECT_EQ(0, PlaceOf(13, 4).nColumn);
    // Cell 5 takes columns 1 and 2 of this row, so cell 6 lands in column 3.
    EXPECT_EQ(3, PlaceOf(13, 6).nColumn);
    EXPECT_EQ(3, PlaceOf(20, 1).nColumn);
    // The large cells fill rows 0 to 2, three columns each, which leaves row 3 for the first small
    // one.
    EXPECT_EQ(3, PlaceOf(20, 2).nRow);
    EXPECT_EQ(0, PlaceOf(20, 2).nColumn);
    EXPECT_EQ(7, PlaceOf(64, 63).nColumn);
    EXPECT_EQ(7, PlaceOf(64, 63).nRow);
    EXPECT_EQ(7, PlaceOf(64, 7).nColumn);
    EXPECT_EQ(0, PlaceOf(64, 7).nRow);
}
