#pragma once

#include <QWidget>

class QPushButton;

namespace GXM {

// The pop-up column of split buttons above the control bar's split button:
// it only reports the operator's choice and knows nothing of the grid.
class QPopupSplitDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 50;
    static constexpr int kHeight = 316;

    explicit QPopupSplitDlg(QWidget* pParent = nullptr);

    // The button that picks nCells cells; null for a count without a button.
    QPushButton* SplitButton(int nCells) const;
    QPushButton* EditButton() const { return m_pEdit; }

signals:
    void sgnOnNormalSplit(int nIndex);
    // Kept for owners that connect it; the pop-up itself never sends it.
    void sgnOnCustomSplit(int nIndex);
    void sgnCustomSplitClicked();

private slots:
    void OnSplit_1() { emit sgnOnNormalSplit(1); }
    void OnSplit_4() { emit sgnOnNormalSplit(4); }
    void OnSplit_6() { emit sgnOnNormalSplit(6); }
    void OnSplit_8() { emit sgnOnNormalSplit(8); }
    void OnSplit_9() { emit sgnOnNormalSplit(9); }
    void OnSplit_13() { emit sgnOnNormalSplit(13); }
    void OnSplit_16() { emit sgnOnNormalSplit(16); }
    void OnSplit_20() { emit sgnOnNormalSplit(20); }
    void OnSplit_25() { emit sgnOnNormalSplit(25); }
    void OnSplit_36() { emit sgnOnNormalSplit(36); }
    void OnSplit_64() { emit sgnOnNormalSplit(64); }
    void OnEdit() { emit sgnCustomSplitClicked(); }

private:
    QList<QPair<int, QPushButton*>> m_buttons;
    QPushButton* m_pEdit = nullptr;
};

}  // namespace GXM
