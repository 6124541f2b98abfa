#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QSlider;

namespace GXM {

class IPtzComponent;
class QPtzListener;

// The buttons of the fish-eye pad; the live view interprets the codes.
enum Fisheye_FuncBtnType : int {
    Fisheye_Up = 0,
    Fisheye_Down = 1,
    Fisheye_Left = 2,
    Fisheye_Right = 3,
    Fisheye_ZoomIn = 4,
    Fisheye_ZoomOut = 5,
    Fisheye_RotateS = 6,
    Fisheye_RotateN = 7,
    Fisheye_Release = 8,
};

// The fish-eye pad shown for a cell in fish-eye mode: every press and release
// of its buttons becomes one FisheyeControlCmd with the slider's step; the
// page applies it to the cell's view.
class QFishEyeCtrl : public QWidget {
    Q_OBJECT
public:
    static const int kPanelHeight = 230;

    explicit QFishEyeCtrl(QWidget* pParent = nullptr);
    ~QFishEyeCtrl() override;

    int SetPtzComponent(IPtzComponent* pPtz);
    int ReleasePtzComponent();
    // The cell's mount and display modes and the sub-view last clicked: the pad
    // acts only in the display modes that can move.
    void SetFishEyeMode(int nMount, int nDisplay, int nSubView);
    int GetPanelHeight() const { return kPanelHeight; }
    QSlider* StepSlider() const { return m_pSlider; }

signals:
    void FisheyeControlCmd(GXM::Fisheye_FuncBtnType nButton, int nStep);

public slots:
    void OnBtnUpClicked();
    void OnBtnLeftClicked();
    void OnBtnDownClicked();
    void OnBtnRightClicked();
    void OnBtnSClicked();
    void OnBtnNClicked();
    void OnBtnAddClicked();
    void OnBtnDecClicked();
    void OnBtnRelease();
    void OnFishEyeSetInfoResult(bool bOk, QString strError);
    void OnFishEyeControlResult(bool bOk, QString strError);

private:
    void Send(Fisheye_FuncBtnType nButton);
    void OnResult(bool bOk, const char* pszFailure);
    void SetControlsEnabled(bool bOn);

    IPtzComponent* m_pPtz = nullptr;
    QPtzListener* m_pListener = nullptr;
    int m_nListenerId = -1;
    QPushButton* m_buttons[8] = {nullptr};
    QSlider* m_pSlider = nullptr;
};

}  // namespace GXM
