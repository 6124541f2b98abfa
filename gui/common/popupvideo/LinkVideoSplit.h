#pragma once

namespace GXM {

// The splits of the linked-video grid and where each of their cells sits.
namespace link_split {

// The largest grid.
constexpr int kMaxCells = 64;

// The smallest split that holds nCount cells: 1, 4, 6, 8, 9, 13, 16, 20, 25,
// 36 or 64; counts above 64 get 64, counts of 1 or less get 1.
int SplitFor(int nCount);

// The grid a split is laid on, in unit squares.
struct Grid {
    int nColumns = 1;
    int nRows = 1;
};
Grid GridOf(int nSplit);

// A cell's place: its top-left unit square and how many squares it spans each way.
struct Place {
    int nColumn = 0;
    int nRow = 0;
    int nSpan = 1;
};
Place PlaceOf(int nSplit, int nCell);

}  // namespace link_split

}  // namespace GXM
