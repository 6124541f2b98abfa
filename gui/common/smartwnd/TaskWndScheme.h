#pragma once

#include <cstdint>
#include <cstring>

namespace GXM {

// One unit cell of a window layout.
struct WndSplitEntry {
    bool enable = false;  // set on the top-left unit cell of each window
    int32_t combine = 0;  // entry index of the window's top-left unit cell
    int32_t x1 = 0;       // column and row of the window's top-left unit cell
    int32_t y1 = 0;
    int32_t x2 = 0;  // column and row just past its bottom-right unit cell
    int32_t y2 = 0;
};

// A grid of rows x cols unit cells with merged windows; entries row-major.
struct TaskWndScheme {
    static const int kMaxEntries = 64;
    static const int kMaxSide = 8;

    int32_t rows = 0;
    int32_t cols = 0;
    int32_t count = 0;
    WndSplitEntry entries[kMaxEntries];

    void Clear() { *this = TaskWndScheme(); }
    // rows and cols within 1..8 and every used entry's window inside the grid.
    bool IsValid() const;
    // A layout of single cells.
    static TaskWndScheme Uniform(int nRows, int nCols);
    // The layout of a preset window count (1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64) in unit cells;
    // an empty layout for other counts.
    static TaskWndScheme Preset(int nCount);
    // Makes the rectangle (grid units, exclusive right and bottom) one window.
    void Merge(int x1, int y1, int x2, int y2);
    // Recomputes count from the enable flags.
    int CountWindows() const;
};

}  // namespace GXM
