#pragma once

#include <QRect>
#include <QString>

namespace GXM {

// What the camera-function panels read of a live grid's cells; the grid's
// page gives the panels one of these.
class IPtzCellSource {
public:
    virtual ~IPtzCellSource() = default;
    // The cell's channel, video state (3 once the first picture arrived) and
    // record kind; false when the cell has no record.
    virtual bool PtzCellInfo(int nCell, QString* pChannelId, int* pVideoState, int* pRecordKind) const = 0;
    // The cell's rectangle (inclusive) in the coordinates of the grid's
    // click and range positions; false when the cell has none.
    virtual bool PtzCellRect(int nCell, QRect* pRect) const = 0;
};

}  // namespace GXM
