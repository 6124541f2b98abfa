#pragma once

#include <QObject>

class QPushButton;

namespace GXM {

class IPtzComponent;
class QPtzCtrl;

// What the panel keeps of a camera that the assistant functions read.
struct PtzFuncState {
    bool bAutoRotate = false;
    bool bLineScan = false;
    bool bTrack = false;
    int nTrack = -1;
};

// The assistant-function buttons of the panel's pages: light, rain brush,
// infrared and auto rotation switched on and off, and the PTZ menu, the
// assistant point dialog and the line-scan and track controls opened. The
// buttons' checked states are this object's picture of the camera; replies
// from the camera never change them.
class QPtzAssisFuncDlg : public QObject {
    Q_OBJECT
public:
    struct Buttons {
        QPushButton* pLight;
        QPushButton* pRainBrush;
        QPushButton* pPtzMenu;
        QPushButton* pAutoRotate;
        QPushButton* pAssistOne;
        QPushButton* pAssistTwo;
        QPushButton* pInfrared;
    };
    QPtzAssisFuncDlg(QPtzCtrl* pCtrl, const Buttons& buttons);

    // Auto rotation keeps its button usable: it stops with a direction as well.
    void EnableAssisButtons(bool bEnable);
    // Only the auto rotation is read back; light, rain brush and infrared keep
    // what was last set on this panel.
    void RestoreAssisFuncState(const PtzFuncState& state);
    // Keyboard codes 34 to 37; the value sets light and rain brush when 0 or 1.
    int DoAssisFuncCmd(int nCode, int nA, int nValue);
    bool IsInfraredOn() const { return m_bInfrared; }

public slots:
    void OnBnClickedAssisDlgBtnLight();
    void OnBnClickedAssisDlgBtnRainbrush();
    void OnBnClickedAssisDlgBtnPtzmenu();
    void OnBnClickedAssisDlgBtnAutoRotate();
    void OnBnClickedAssisDlgBtnAssistantOne();
    void OnBnClickedAssisDlgBtnInfrared();
    void OnBnClickedAssisDlgBtnAssistantTwo();

private:
    bool Ready() const;
    // A lamp or the wiper on the button's checked state, told to the log.
    void Switch(QPushButton* pButton, int (IPtzComponent::*pSwitch)(const char*, bool), const char* pszOnLog,
                const char* pszOffLog);

    bool m_bInfrared = false;
    PtzFuncState m_state;
    QPtzCtrl* m_pCtrl;
    Buttons m_buttons;
};

}  // namespace GXM
