#include "gui/common/smartwnd/TaskWndScheme.h"

namespace GXM {

bool TaskWndScheme::IsValid() const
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

TaskWndScheme TaskWndScheme::Uniform(int nRows, int nCols)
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

int TaskWndScheme::CountWindows() const
{
    int nCount = 0;
    const int nUsed = rows * cols;
    for (int i = 0; i < nUsed && i < kMaxEntries; ++i)
        nCount += entries[i].enable ? 1 : 0;
    return nCount;
}

}  // namespace GXM
