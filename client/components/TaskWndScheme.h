#pragma once

#include <cstdint>
#include <cstring>

namespace GXM {

// The split layout a tour task hands to a video grid, and the layouts the
// grid and its editors work with.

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

inline bool TaskWndScheme::IsValid() const
{
    if (rows < 1 || cols < 1 || rows > kMaxSide || cols > kMaxSide)
        return false;
    for (int i = 0; i < rows * cols; ++i) {
        const WndSplitEntry& e = entries[i];
        if (e.combine < 0 || e.combine >= rows * cols)
            return false;
        if (e.x1 < 0 || e.y1 < 0 || e.x2 <= e.x1 || e.y2 <= e.y1 || e.x2 > cols || e.y2 > rows)
            return false;
    }
    return true;
}

inline TaskWndScheme TaskWndScheme::Uniform(int nRows, int nCols)
{
    TaskWndScheme scheme;
    if (nRows < 1 || nCols < 1 || nRows * nCols > kMaxEntries)
        return scheme;
    scheme.rows = nRows;
    scheme.cols = nCols;
    scheme.count = nRows * nCols;
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            WndSplitEntry& e = scheme.entries[r * nCols + c];
            e.enable = true;
            e.combine = r * nCols + c;
            e.x1 = c;
            e.y1 = r;
            e.x2 = c + 1;
            e.y2 = r + 1;
        }
    }
    return scheme;
}

inline void TaskWndScheme::Merge(int x1, int y1, int x2, int y2)
{
    if (x1 < 0 || y1 < 0 || x2 > cols || y2 > rows || x1 >= x2 || y1 >= y2)
        return;
    const int nTopLeft = y1 * cols + x1;
    for (int r = y1; r < y2; ++r) {
        for (int c = x1; c < x2; ++c) {
            WndSplitEntry& e = entries[r * cols + c];
            e.enable = r * cols + c == nTopLeft;
            e.combine = nTopLeft;
            e.x1 = x1;
            e.y1 = y1;
            e.x2 = x2;
            e.y2 = y2;
        }
    }
    count = CountWindows();
}

inline TaskWndScheme TaskWndScheme::Preset(int nCount)
{
    TaskWndScheme scheme;
    switch (nCount) {
        case 6:
            scheme = Uniform(3, 3);
            scheme.Merge(0, 0, 2, 2);
            break;
        case 8:
            scheme = Uniform(4, 4);
            scheme.Merge(0, 0, 3, 3);
            break;
        case 13:
            scheme = Uniform(4, 4);
            scheme.Merge(1, 1, 3, 3);
            break;
        case 20:
            scheme = Uniform(6, 6);
            scheme.Merge(0, 0, 3, 3);
            scheme.Merge(3, 0, 6, 3);
            break;
        case 1:
        case 4:
        case 9:
        case 16:
        case 25:
        case 36:
        case 49:
        case 64: {
            int nSide = 1;
            while (nSide * nSide < nCount)
                ++nSide;
            scheme = Uniform(nSide, nSide);
            break;
        }
        default:
            break;
    }
    return scheme;
}

inline int TaskWndScheme::CountWindows() const
{
    int nCount = 0;
    const int nUsed = rows * cols;
    for (int i = 0; i < nUsed && i < kMaxEntries; ++i)
        nCount += entries[i].enable ? 1 : 0;
    return nCount;
}

// The layout record the video grid applies.
typedef TaskWndScheme SmartWnd_SplitInfo_t;

}  // namespace GXM
