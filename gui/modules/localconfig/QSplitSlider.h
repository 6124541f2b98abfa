#pragma once

#include <QSlider>

namespace GXM {

// The split-count slider of the settings: a plain horizontal slider that can
// tell the value under a point and whether a point lies on its handle, so a
// press on the groove jumps straight to the value there.
class QSplitSlider : public QSlider {
    Q_OBJECT
public:
    explicit QSplitSlider(QWidget* pParent = nullptr);
    // The value at x, clamped to the range.
    int PixelToValue(int nX) const;
    bool IsOnHandle(const QPoint& pos) const;
    QRect HandleRect() const;
};

}  // namespace GXM
