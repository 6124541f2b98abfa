#pragma once

#include <QPushButton>

// A push button that reports its resizes, so that what is drawn around it can follow.
class QPushButtonEx : public QPushButton {
    Q_OBJECT

public:
    explicit QPushButtonEx(QWidget* pParent = nullptr);

signals:
    void sgnSizeChanged();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
};
