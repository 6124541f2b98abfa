#pragma once

#include <QWidget>

namespace GXM {

// A red one-pixel outline: the rubber band and the quarter marker of the grid cells.
class QSelRegion : public QWidget {
    Q_OBJECT
public:
    explicit QSelRegion(QWidget* pParent = nullptr);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};

}  // namespace GXM
