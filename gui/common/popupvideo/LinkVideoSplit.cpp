/*
 * Chooses a split for a number of cameras and computes where its cells sit. SplitFor picks the
 * split, GridOf gives its unit squares and PlaceOf puts a cell on them. The last two must agree: a
 * changed layout in one needs the same change in the other.
 */
#include "gui/common/popupvideo/LinkVideoSplit.h"

#include <cmath>

namespace GXM {
namespace link_split {

namespace {
// Must stay ascending, because SplitFor takes the first entry that is large enough: 10 cameras get
// 13.
const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
}  // namespace

int SplitFor(int nCount)
{
    for (int nSplit : kSplits)
        if (nSplit >= nCount)
            return nSplit;
    return kMaxCells;
}

Grid GridOf(int nSplit)
{
    switch (nSplit) {
        case 6:
            return {3, 3};
        case 8:
        case 13:
            return {4, 4};
        case 20:
            return {6, 6};
        default:
            break;
    }
    const double root = std::sqrt(double(nSplit < 1 ? 1 : nSplit));
    // A square split gets equal sides, such as 5 by 5 for 25.
    return {int(std::ceil(root)), int(root + 0.5)};
}

Place PlaceOf(int nSplit, int nCell)
{
    if (nCell < 0)
        return {};
    switch (nSplit) {
        case 6:
            // One large cell with five around its right and bottom edges.
            if (nCell == 0)
                return {0, 0, 2};
            // Cells 1 and 2 run down the right column; 3 to 5 fill the bottom row.
            if (nCell <= 2)
                return {2, nCell - 1, 1};
            return nCell <= 5 ? Place{nCell - 3, 2, 1} : Place{};
        case 8:
            if (nCell == 0)
                return {0, 0, 3};
            if (nCell <= 3)
                return {3, nCell - 1, 1};
            return nCell <= 7 ? Place{nCell - 4, 3, 1} : Place{};
        case 13: {
            // A large cell in the middle, twelve around it.
            static const Place kPlaces[13] = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {0, 1, 1},
                                              {1, 1, 2}, {3, 1, 1}, {0, 2, 1}, {3, 2, 1}, {0, 3, 1},
                                              {1, 3, 1}, {2, 3, 1}, {3, 3, 1}};
            return nCell < 13 ? kPlaces[nCell] : Place{};
        }
        case 20:
            // Two large cells side by side over three rows of six.
            if (nCell <= 1)
                return {nCell * 3, 0, 3};
            // The shift by 4 makes cell 2 start the fourth row: (2 + 4) % 6 = 0 and 6 / 6 + 2 = 3.
            // Cell 19 ends at column 5, row 5.
            return {(nCell + 4) % 6, (nCell + 4) / 6 + 2, 1};
        default: {
            const Grid grid = GridOf(nSplit);
            // Fills row by row; the modulo keeps the row inside the grid for any cell number.
            return {nCell % grid.nColumns, (nCell / grid.nColumns) % grid.nRows, 1};
        }
    }
}

}  // namespace link_split
}  // namespace GXM
