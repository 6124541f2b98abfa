/*
 * Turns clicks on the assistant buttons into camera commands, using each switch button's checked
 * state as the wanted state. Qt flips a checkable button before it reports the click, so a handler
 * reads the new state, renames the tooltip, calls the PTZ component for the selected camera and
 * writes an operation log entry. Infrared differs: it follows a flag kept here. Keyboard codes
 * take the same path, setting the button first and then calling its click handler. The panel hands
 * over its recorded state through RestoreAssisFuncState, which the line-scan controls read later.
 */
#include "gui/common/ptz/QPtzAssisFuncDlg.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/ptz/QAssistantCmdDlg.h"
#include "gui/common/ptz/QLineScanTrackDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/ptz/QPtzMenuDlg.h"

#include <QPushButton>

namespace GXM {

namespace {

// What the panel records of auto rotation.
enum { kAutoRotateOn = 6, kAutoRotateOff = 7 };

// The tooltip names what the next click will do, not the present state: a function that is on
// shows "Stop".
QString StartStop(bool bOn)
{
    return bOn ? QObject::tr("Stop") : QObject::tr("Start");
}

}  // namespace

// Being a QObject child of pCtrl, this object is deleted together with the panel. The buttons stay
// owned by their pages, and each pointer in the struct must be set, since they are connected and
// used without a test.
QPtzAssisFuncDlg::QPtzAssisFuncDlg(QPtzCtrl* pCtrl, const Buttons& buttons)
    : QObject(pCtrl), m_pCtrl(pCtrl), m_buttons(buttons)
{
    connect(m_buttons.pLight, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnLight);
    connect(m_buttons.pRainBrush, &QPushButton::clicked, this,
            &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnRainbrush);
    connect(m_buttons.pPtzMenu, &QPushButton::clicked, this,
            &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnPtzmenu);
    connect(m_buttons.pAutoRotate, &QPushButton::clicked, this,
            &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAutoRotate);
    connect(m_buttons.pAssistOne, &QPushButton::clicked, this,
            &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantOne);
    connect(m_buttons.pInfrared, &QPushButton::clicked, this,
            &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnInfrared);
    connect(m_buttons.pAssistTwo, &QPushButton::clicked, this,
            &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantTwo);
    for (QPushButton* pButton :
         {m_buttons.pLight, m_buttons.pRainBrush, m_buttons.pAutoRotate, m_buttons.pInfrared}) {
        // These four hold an on or off state; the other three just open something and stay plain
        // push buttons.
        pButton->setCheckable(true);
        pButton->setChecked(false);
        pButton->setToolTip(StartStop(false));
    }
}

bool QPtzAssisFuncDlg::Ready() const
{
    return m_pCtrl != nullptr && m_pCtrl->Ptz() != nullptr;
}

void QPtzAssisFuncDlg::EnableAssisButtons(bool bEnable)
{
    for (QPushButton* pButton : {m_buttons.pLight, m_buttons.pRainBrush, m_buttons.pPtzMenu,
                                 m_buttons.pAssistOne, m_buttons.pAssistTwo, m_buttons.pInfrared})
        pButton->setEnabled(bEnable);
}

// The whole state is copied although auto rotation alone is shown here, because the second
// assistant button later passes on the line-scan and track part. setChecked does not emit clicked,
// so restoring sends no command to the camera.
void QPtzAssisFuncDlg::RestoreAssisFuncState(const PtzFuncState& state)
{
    m_state = state;
    m_buttons.pAutoRotate->setToolTip(StartStop(state.bAutoRotate));
    m_buttons.pAutoRotate->setChecked(state.bAutoRotate);
}

// pSwitch picks the component method, so light and rain brush share one path. The two log texts
// are translation keys, looked up at the moment of use.
void QPtzAssisFuncDlg::Switch(QPushButton* pButton, int (IPtzComponent::*pSwitch)(const char*, bool),
                              const char* pszOnLog, const char* pszOffLog)
{
    if (!Ready())
        return;
    const bool bOn = pButton->isChecked();
    pButton->setToolTip(StartStop(bOn));
    (m_pCtrl->Ptz()->*pSwitch)(m_pCtrl->GetCameraId().c_str(), bOn);
    m_pCtrl->UploadPtzOprLog(QObject::tr(bOn ? pszOnLog : pszOffLog).toUtf8().constData());
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnLight()
{
    Switch(m_buttons.pLight, &IPtzComponent::EnableLight, "Ptz Enable Light", "Ptz Disable Light");
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnRainbrush()
{
    Switch(m_buttons.pRainBrush, &IPtzComponent::EnableRainBrush, "Ptz Enable Rain Brush",
           "Ptz Disable Rain Brush");
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAutoRotate()
{
    if (!Ready())
        return;
    const bool bOn = m_buttons.pAutoRotate->isChecked();
    m_buttons.pAutoRotate->setToolTip(StartStop(bOn));
    m_buttons.pAutoRotate->setText(bOn ? QObject::tr("Close") : QObject::tr("AutoRotate"));
    m_pCtrl->SetPtzFuncState(bOn ? kAutoRotateOn : kAutoRotateOff, -1);
    m_pCtrl->Ptz()->AutoRotate(m_pCtrl->GetCameraId().c_str(), bOn);
    m_pCtrl->UploadPtzOprLog(
        QObject::tr(bOn ? "Ptz Enable Enable Auto Rotate" : "Ptz Enable Disable Auto Rotate")
            .toUtf8()
            .constData());
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnInfrared()
{
    // The lamp's state is this object's own record, not the button's.
    m_bInfrared = !m_bInfrared;
    // Overrides the flip Qt made on the click, so that the button and the record agree.
    m_buttons.pInfrared->setChecked(m_bInfrared);
    if (!Ready())
        return;
    m_buttons.pInfrared->setToolTip(StartStop(m_bInfrared));
    m_pCtrl->Ptz()->EnableInfrared(m_pCtrl->GetCameraId().c_str(), m_bInfrared);
    m_pCtrl->UploadPtzOprLog(
        QObject::tr(m_bInfrared ? "Ptz Enable Enable Infrared" : "Ptz Enable Disable Infrared")
            .toUtf8()
            .constData());
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnPtzmenu()
{
    if (QPtzMenuDlg* pDlg = m_pCtrl->GetPtzMenuDlg())
        pDlg->exec();
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantOne()
{
    if (QAssistantCmdDlg* pDlg = m_pCtrl->GetAssistantCmdDlg())
        pDlg->exec();
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantTwo()
{
    if (QLineScanTrackDlg* pLineScan = m_pCtrl->GetLineScanTrackDlg())
        pLineScan->RestoreLineScanState(m_state.bLineScan, m_state.bTrack, m_state.nTrack);
}

// Codes 34 and 35 with a value of 0 or 1 set the button first; with another value the button keeps
// its state and that state is sent again. For example, 34 with value 1 switches the light on, and
// 34 with value 5 repeats what the light button shows. Codes 36 and 37 ignore the value: 36 is on,
// 37 off. Unknown codes do nothing, and the result is 0 in each case.
int QPtzAssisFuncDlg::DoAssisFuncCmd(int nCode, int, int nValue)
{
    switch (nCode) {
        case 34:
            if (nValue == 0 || nValue == 1)
                m_buttons.pLight->setChecked(nValue == 1);
            // Called directly because setChecked on its own does not trigger the click handler.
            OnBnClickedAssisDlgBtnLight();
            break;
        case 35:
            if (nValue == 0 || nValue == 1)
                m_buttons.pRainBrush->setChecked(nValue == 1);
            OnBnClickedAssisDlgBtnRainbrush();
            break;
        case 36:
        case 37:
            m_buttons.pAutoRotate->setChecked(nCode == 36);
            OnBnClickedAssisDlgBtnAutoRotate();
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace GXM
