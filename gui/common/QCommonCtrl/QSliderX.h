#pragma once

#include <QSlider>

namespace GXM {

// A slider with helpers for jumping to a clicked value and showing the value under the pointer.
class QSliderX : public QSlider {
    Q_OBJECT
public:
    explicit QSliderX(QWidget* pParent = nullptr);

    int PixelToValue(int x, int y) const;
    bool IsOnHandle(const QPoint& point) const;
    int ValueFromHandlePos(int nPosition) const;

protected:
    QRect HandleRect() const;
    QRect GrooveRect() const;
};

}  // namespace GXM
