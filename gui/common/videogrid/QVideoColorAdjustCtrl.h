#pragma once

#include "gui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QSlider;

namespace GXM {

class IRenderComponent;
class QBasePlayWnd;

// The small dialog in which the user sets brightness, contrast, saturation
// and hue of one cell's video. It processes no pictures: every change goes to
// the play port of the cell, whose player applies it.
class QVideoColorAdjustCtrl : public QBmpDialog {
    Q_OBJECT
public:
    static const int kNeutral = 64;

    explicit QVideoColorAdjustCtrl(QWidget* pGrid = nullptr);

    int SetRender(IRenderComponent* pRender);
    int ClearRender();
    // kind 0: a live grid, 1: a playback grid.
    void AttachToWnd(QBasePlayWnd* pGrid, int nKind);
    void EnableSliders(bool bEnable);
    int ApplyColor();
    int Port() const { return m_nPort; }
    QSlider* Slider(int nIndex) const;
    // The tool tip a hover at x over a slider of this width shows.
    static int HoverValue(int nMaximum, int x, int nWidth);

public slots:
    void OnBnClickedDefault();
    void OnBnClickedQuit();
    void OnSliderValueChange(int nPos);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    IRenderComponent* m_pRender = nullptr;
    int m_nPort = -1;
    QSlider* m_pSliders[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* m_pBtnDefault = nullptr;
    QPushButton* m_pBtnQuit = nullptr;
    QPushButton* m_pBtnClose = nullptr;
};

}  // namespace GXM
