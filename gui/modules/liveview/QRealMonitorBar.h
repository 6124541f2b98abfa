#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace GXM {

// The bar under the live grid: the split chooser and the full-screen button.
class QRealMonitorBar : public QWidget {
    Q_OBJECT
public:
    explicit QRealMonitorBar(QWidget* pParent = nullptr);

    // Shows the count without reporting it.
    void SetSplitNum(int nCount);
    int SplitNum() const;
    void SetControlsEnabled(bool bEnabled);
    QComboBox* SplitCombo() const { return m_pSplit; }

signals:
    void sgnOnSplitValueChanged(int);
    void sgnDoFullScreen();

private:
    QComboBox* m_pSplit = nullptr;
    QPushButton* m_pFullScreen = nullptr;
};

}  // namespace GXM
