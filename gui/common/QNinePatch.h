#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>

namespace GXM {

// Fits skin pictures to a window: corners kept, edges repeated from one line
// of pixels at the split point, the inside filled with the split point's pixel.
class QNinePatch {
public:
    static QPixmap Stretch(const QPixmap& source, const QSize& target, const QPoint& split);
    // The skins' rule: stretch when the picture is smaller in either direction,
    // keep it when it has the size, else take its top-left part.
    static QPixmap Fit(const QPixmap& source, const QSize& target, const QPoint& split);
};

}  // namespace GXM
