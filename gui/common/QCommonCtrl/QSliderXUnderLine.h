#pragma once

#include "gui/common/QCommonCtrl/QSliderX.h"

#include <QPixmap>

namespace GXM {

// A slider with a tick picture under every whole value of its range.
class QSliderXUnderLine : public QSliderX {
    Q_OBJECT
public:
    explicit QSliderXUnderLine(QWidget* pParent = nullptr);
    // Where the tick of a value goes.
    QRect TickRect(int nValue) const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QPixmap m_tick;
    int m_nHandleWidth = 0;
};

}  // namespace GXM
