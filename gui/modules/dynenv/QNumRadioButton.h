#pragma once

// A page-number button of the list's page bar: a radio button with its number painted over it.
#include <QRadioButton>

namespace GXM {

class QNumRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit QNumRadioButton(QWidget* pParent = nullptr);
    void setNum(int n);
    int num() const { return m_nNum; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    // The number covers the whole button, so a click anywhere on it counts.
    bool hitButton(const QPoint& pos) const override;

private:
    int m_nNum = 0;
};

}  // namespace GXM
