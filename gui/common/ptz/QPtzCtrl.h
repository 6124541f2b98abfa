#pragma once

#include "client/components/PtzRecords.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <string>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;

namespace GXM {

class IOprLogHandleComponent;
class IPtzCellSource;
class IPtzComponent;
class QAssistantCmdDlg;
class QCruiseSetDlg;
class QCruiseTabwndDlg;
class QLineScanTrackDlg;
class QPresetposTabwndDlg;
class QPreSetPosDlg;
class QPtzAssisFuncDlg;
class QPtzListener;
class QPtzMenuDlg;

// The PTZ panel of the live view: it follows the selected cell and, while that
// cell plays a camera the user may steer, turns the pad, zoom, focus and iris
// buttons, the step slider, the function pages and the network keyboard's
// commands into commands of the PTZ component. It also relays the device
// maintenance requests of the page and their answers.
class QPtzCtrl : public QWidget {
    Q_OBJECT
public:
    static const int kHoldRepeatMs = 200;
    static const int kHeightShort = 235;
    static const int kHeightExpanded = 340;
    // Pad gestures, the kinds the hold timer repeats.
    enum HoldKind { Hold_None = 0, Hold_Direction = 1, Hold_Zoom = 2, Hold_Focus = 3, Hold_Iris = 4 };

    explicit QPtzCtrl(QWidget* pParent = nullptr);
    ~QPtzCtrl() override;

    int SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog);
    // Takes the cell as the current camera; 0 when the panel may steer it, else -1.
    // x and y are -1 when the selection changed without a click.
    int OnClick(int nWnd, int x, int y, IPtzCellSource* pGrid);
    // A cell of the channel came in: its remembered step goes to the camera.
    int ApplyCameraStep(const QString& strChannelId);
    // 3D positioning on a point clicked in the cell: it comes to the centre (while the
    // camera's 3D switch is on in that cell). Always 0.
    int PtzSiteByPoint(int nWnd, int x, int y, IPtzCellSource* pGrid);
    // 3D positioning on a rectangle dragged in the cell (while the 3D switch is on).
    int PtzSiteByRect(int nWnd, int x1, int y1, int x2, int y2, IPtzCellSource* pGrid);
    // The grid stopped the camera's auto rotation.
    void ClearAutoRotate();
    void DisablePtzCtrl(bool bDisable);
    // The central server was lost (true) or is back (false): the controls stay
    // locked while it is lost, whatever cell is selected.
    void OnCmsStateChanged(bool bLost);
    int GetPanelHeight() const;
    bool IsMoreFunVisible() const;
    int ReleasePtz();
    // Keyboard and outside commands (codes of the network keyboard); -1 when the
    // panel has no camera or may not steer it.
    int DoPtzCmd(int nCmd, int nSpeed, int nFlag);

    // Device maintenance, each with the two texts of the device menu; -1 on failure.
    int DeviceReboot(const char* pszDeviceId, const char* pszSecond);
    int StartManualRecording(const char* pszDeviceId, const char* pszSecond);
    int StopManualRecording(const char* pszDeviceId, const char* pszSecond);
    int DeviceRecovery(const char* pszDeviceId, const char* pszSecond);
    int StopRecovery(const char* pszDeviceId, const char* pszSecond);
    int DeviceAlarmReset(const char* pszDeviceId, const char* pszSecond);
    int GetDeviceInfo(const char* pszDeviceId, const char* pszSecond);
    int GetDeviceStatusInfo(const char* pszDeviceId, const char* pszSecond);

    // What the function pages use of the panel.
    IPtzComponent* Ptz() const { return m_pPtz; }
    // A copy of the current camera id; empty when none.
    std::string GetCameraId() const { return m_strCameraId; }
    // The current camera's entry, or the named camera's.
    int UploadPtzOprLog(const char* pszText);
    int UploadPtzOprLog(const char* pszCameraId, const char* pszText);
    // Whether a function of the kind (1 cruise, 3 line scan, 5 track) may start on
    // the current camera; false after a notice when another one runs.
    bool CanStartPtzFunc(int nKind);
    // Records on the current camera: 0/1 cruise stopped/started (value its number),
    // 2/3 line scan stopped/started, 4/5 track stopped/started (value its number),
    // 6/7 auto rotation started/stopped.
    void SetPtzFuncState(int nType, int nValue);
    void ShowNotifyMsg(const QString& strText);
    QPresetposTabwndDlg* PresetPage() const { return m_pPrepointTabwndDlg; }
    // The preset edit dialog, made hidden the first time it is asked for.
    QPreSetPosDlg* GetPreSetPosDlg();
    // A fresh cruise edit dialog; the one made before goes.
    QCruiseSetDlg* CreateCruiseSetDlg();
    QCruiseTabwndDlg* CruisePage() const { return m_pCruiseTabwndDlg; }
    QLineScanTrackDlg* LineScanTrack() const { return m_pLineScan; }
    QLineScanTrackDlg* GetLineScanTrackDlg() const { return m_pLineScan; }
    // The PTZ menu and assistant point dialogs, made hidden the first time they are asked for.
    QPtzMenuDlg* GetPtzMenuDlg();
    QAssistantCmdDlg* GetAssistantCmdDlg();
    QPtzAssisFuncDlg* Assistant() const { return m_pAssis; }

    QString CameraId() const { return QString::fromStdString(m_strCameraId); }
    int SelectedWnd() const { return m_nSelectedWnd; }
    bool HoldTimerActive() const;
    QSlider* StepSlider() const { return m_pSlider; }
    QComboBox* FunctionCombo() const { return m_pCmbOptions; }
    QStackedWidget* FunctionPages() const { return m_pStkOptions; }
    bool Is3DOn() const { return m_b3D; }
    bool IsMouseSimulationOn() const { return m_bMouse; }
    QLabel* StepTip() const { return m_pStepTip; }
    QCheckBox* LockBox() const { return m_pBtnLock; }

public slots:
    void OnSetPtzSliderStep(int nWnd, int nStep);
    void OnRealStreamResult(QString strChannelId, int nWnd, int nKind);
    void OnBtnMoreFunClicked();
    void OnPtzOpChanged(int nIndex);
    // Ask the camera for all its presets, or all its cruises; nothing without a camera.
    void OnQryPrepointRequest();
    void OnQryCruiseRequest();
    // Locks the selected camera's PTZ for this client, or unlocks it.
    void OnBnClkPtzLock();
    // nOper 1 lock, 2 unlock; strUser holds the camera when it was refused.
    int OnPtzLockResult(int nOper, const QString& strCameraId, const QString& strUser, int nResult);
    int OnRightGrabed(const QString& strCameraId, const QString& strChannelName, const QString& strUser);
    void OnPtzAutoUnlock(const QString& strCameraId);
    int OnLockedByUser(const QString& strUser);
    // A cruise command's answer: only the platform's database failure is told.
    int OnCruiseOperResult(const QString& strCameraId, int nOper, int nResult);
    // Device answers: each one the page asked for is handed on once, as a copy.
    void OnDealDeviceOperationResult(int nKind, int nResult);
    void OnShowDeviceInfo(const GXM::DeviceInfoMsg_s& info, int nResult);
    void OnShowDeviceStatusInfo(const GXM::DeviceStatusInfoMsg_s& info, int nResult);

signals:
    // Pointer-mode changes for the grid: 1 3D on, 2 3D off, 3 and 4 the same
    // for mouse simulation; the cell (-1 the selected one) and the camera.
    void sgnPtzStatusEx(int nCode, int nWnd, QString strChannelId);
    void sgnMoreFunPanelExpand(bool bExpanded);
    // Answers to the page's device requests, as copies of the component's records.
    void sgnDeviceInfo(const GXM::DeviceInfoMsg_s& info, int nResult);
    void sgnDeviceStatusInfo(const GXM::DeviceStatusInfoMsg_s& info, int nResult);
    // nKind 1 to 7: the operation whose result this is (the listener's numbering).
    void sgnDealDeviceOperationResult(int nKind, int nResult);

protected:
    // A panel that becomes disabled closes the modal dialogs it opened.
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct PtzCameraState {
        bool bAutoRotate = false;
        bool bLineScan = false;
        bool bTrack = false;
        bool bCruise = false;
        bool b3D = false;
        bool bMouse = false;
        int nTrack = -1;
        int nCruise = -1;
        int nStep = 4;
        QMap<int, int> windows;
    };
    struct PadButton {
        QPushButton* pButton;
        int nKind;
        int nCode;
        const char* pszWord;
    };

    void BuildPad();
    void BuildMoreFun();
    void BuildLock(QWidget* pParent, QHBoxLayout* pLayout);
    // The box shows what the component's lock list says of the selected camera.
    void RefreshLockBox();
    // The lock button's check (Qt::Checked or Qt::Unchecked) and its tool-tip.
    void SetLockCheckState(int nState);
    QPushButton* MakeButton(const char* pszName, const char* pszToolTip);
    const PadButton* FindPad(QObject* pObject) const;
    bool ptzCtrl(const PadButton& pad, int nAction);
    void OnTimeout();
    // A hold ended other than by its release (panel locked, another camera
    // selected): the held camera gets its stop, as the release would send.
    void EndHold();
    // The log entry of a pad button's press or release.
    static QString HoldLogText(int nKind, const char* pszWord, bool bStop);
    void OnNMReleasedcapturePtzSld(int nValue);
    void OnStepSliderAction(int nAction);
    void OnBnClkPtzCenter();
    void OnBnClkMouseSimu();
    // The step above the slider, where the pointer is; hidden for a value outside its range.
    void ShowStepTip(int nValue);
    void ShowMoreFun(bool bShow);
    int DoPtzDirectCmd(int nCmd, int nSpeed, int nFlag);
    int DoPtzFuncCmd(int nCmd, int nA, int nB);
    // The assistant's copy of the current camera's state.
    void RefreshAssistant();
    // The pages follow the camera the panel took (null: none it may steer).
    void RestorePages(const PtzCameraState* pState);
    void OnQueryPresetsFor(const QString& strCameraId);
    void OnQueryCruises();
    void OnPrepointOperResult(const QString& strCameraId, const QString& strName, int nNumber, int nOper,
                              int nResult, const QString& strUser);
    int RunDeviceRequest(int nKind, const char* pszDeviceId, const char* pszSecond);

    IPtzComponent* m_pPtz = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QPtzListener* m_pListener = nullptr;
    int m_nListenerId = -1;
    QTimer* m_pHoldTimer = nullptr;
    std::string m_strCameraId;
    // The camera whose presets and cruises the pages list.
    std::string m_strPagesCamera;
    int m_nRecordKind = 0;
    int m_nSelectedWnd = -1;
    IPtzCellSource* m_pLastGrid = nullptr;
    bool m_bCmsLost = false;
    bool m_b3D = false;
    bool m_bMouse = false;
    int m_nHoldKind = Hold_None;
    // The camera a held button steers: repeats and the stop go to it.
    std::string m_strHoldCamera;
    int m_nHoldCode = 0;
    const char* m_pszHoldWord = nullptr;
    int m_nIrisPulse = 2;
    QMap<std::string, PtzCameraState> m_cameras;
    // Device answers the page asked for and has not had yet, by kind.
    int m_nPendingInfo = 0;
    int m_nPendingStatus = 0;
    int m_nPendingOperations = 0;

    QVector<PadButton> m_pads;
    QCheckBox* m_pBtnCenter = nullptr;
    QCheckBox* m_pBtnMouse = nullptr;
    QLabel* m_pStepTip = nullptr;
    QCheckBox* m_pBtnLock = nullptr;
    QSlider* m_pSlider = nullptr;
    QPushButton* m_pBtnMoreFunEx = nullptr;
    QPushButton* m_pBtnMoreFun = nullptr;
    QWidget* m_pMoreFun = nullptr;
    QComboBox* m_pCmbOptions = nullptr;
    QStackedWidget* m_pStkOptions = nullptr;
    QPresetposTabwndDlg* m_pPrepointTabwndDlg = nullptr;
    QCruiseTabwndDlg* m_pCruiseTabwndDlg = nullptr;
    QLineScanTrackDlg* m_pLineScan = nullptr;
    QPreSetPosDlg* m_pPresetDlg = nullptr;
    QCruiseSetDlg* m_pCruiseDlg = nullptr;
    QPtzAssisFuncDlg* m_pAssis = nullptr;
    QPtzMenuDlg* m_pMenuDlg = nullptr;
    QAssistantCmdDlg* m_pAssistantDlg = nullptr;
};

}  // namespace GXM
