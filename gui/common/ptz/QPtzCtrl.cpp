/*
 * Steers the camera of the selected grid cell: OnClick takes the cell's camera, checks the right
 * to steer it, restores what the panel remembers of it and enables the controls. Pad buttons work
 * by press and release through eventFilter and ptzCtrl, with a timer repeating the command until
 * the release or EndHold. The remembered step, pointer mode and running functions live per camera
 * in m_cameras, so they survive a change of cell and can be stopped when the video ends or the
 * panel is released. Component answers arrive through the listener on other threads and are queued
 * to the GUI thread before they touch the panel. SetPtzComponent has to come before any steering,
 * and ReleasePtz before the panel is destroyed.
 */
#include "gui/common/ptz/QPtzCtrl.h"

#include "client/components/IOprLogHandleComponent.h"
#include "client/components/IPtzComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/ptz/IPtzCellSource.h"
#include "gui/common/ptz/PtzListenerMove.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QPresetposTabwndDlg.h"
#include "gui/common/ptz/QPtzAssisFuncDlg.h"
#include "wbl/log/DPrintLog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// The pad's icons live in the library's resources, which a static library registers itself.
static void InitPtzResources()
{
    // Q_INIT_RESOURCE declares an external function and therefore cannot be used inside a
    // namespace, which is why this helper stands outside GXM.
    Q_INIT_RESOURCE(ptz);
}

namespace GXM {

namespace {

const char kPtzMod[] = "QPtzCtrl";
const int kKeyReleased = 59;

// One pad control: its widget names, the command it sends and its place on the panel.
struct PadRow {
    const char* pszName;
    const char* pszToolTip;
    // Selects the component call in ptzCtrl, OnTimeout and EndHold: direction, zoom, focus or
    // iris.
    int nKind;
    // For directions, 1 to 8 as passed to ControlDirection. For the lens kinds 0 or 1, which also
    // serves as the button's row in the lens grid.
    int nCode;
    // The words for the operation log, also used as a translation key. They are string literals,
    // so the held button can keep the bare pointer.
    const char* pszWord;
    int nRow;  // place in the 3 x 3 pad, or -1 for the lens rows
    // Column in the pad, or in the lens grid for the lens rows: zoom 0, focus 1, iris 2.
    int nColumn;
    const char* pszIcon;
};

// The pad's controls and what they send; keyboard codes 0 to 13 index this table.
const PadRow kPadRows[] = {
    {"m_btnUp", "tooltip_up", QPtzCtrl::Hold_Direction, 1, "up", 0, 1, "ptz-up"},
    {"m_btnDown", "tooltip_down", QPtzCtrl::Hold_Direction, 2, "down", 2, 1, "ptz-down"},
    {"m_btnLeft", "tooltip_left", QPtzCtrl::Hold_Direction, 3, "left", 1, 0, "ptz-left"},
    {"m_btnRight", "tooltip_right", QPtzCtrl::Hold_Direction, 4, "right", 1, 2, "ptz-right"},
    {"m_btnNorthWest", "tooltip_topleft", QPtzCtrl::Hold_Direction, 5, "leftup", 0, 0, "ptz-up-left"},
    {"m_btnNorthEast", "tooltip_topright", QPtzCtrl::Hold_Direction, 7, "rightup", 0, 2, "ptz-up-right"},
    {"m_btnSouthWest", "tooltip_bottomleft", QPtzCtrl::Hold_Direction, 6, "leftdown", 2, 0, "ptz-down-left"},
    {"m_btnSouthEast", "tooltip_bottomright", QPtzCtrl::Hold_Direction, 8, "rightdown", 2, 2,
     "ptz-down-right"},
    {"m_btnScale1", "tooltip_scaleup", QPtzCtrl::Hold_Zoom, 0, "add zoom", -1, 0, "zoom-in"},
    {"m_btnScale2", "tooltip_scaledown", QPtzCtrl::Hold_Zoom, 1, "delete zoom", -1, 0, "zoom-out"},
    {"m_btnFocusUp", "tooltip_focusup", QPtzCtrl::Hold_Focus, 0, "add focus", -1, 1, "focus-in"},
    {"m_btnFocusDown", "tooltip_focusdown", QPtzCtrl::Hold_Focus, 1, "delete focus", -1, 1, "focus-out"},
    {"m_btnApertureUp", "tooltip_apertureup", QPtzCtrl::Hold_Iris, 0, "add aperture", -1, 2, "iris-open"},
    {"m_btnApertureDown", "tooltip_aperturedown", QPtzCtrl::Hold_Iris, 1, "delete aperture", -1, 2,
     "iris-close"},
};
// BuildPad fills m_pads in table order, so m_pads[n] belongs to row n and this count bounds the
// keyboard codes. The eight directions must stay first, because DoPtzDirectCmd treats codes up to
// 7 as directions and sets the speed for them.
const int kPadCount = int(sizeof(kPadRows) / sizeof(kPadRows[0]));

// Off is the picture of the unchecked button, On of the checked one.
void SetPadIcon(QAbstractButton* pButton, const char* pszOff, const char* pszOn = nullptr,
                const QSize& size = QSize(18, 18), QTintedIcon::CheckedLook look = QTintedIcon::CheckedAccent)
{
    // "ptz-up" becomes ":/ptz/icons/ptz-up.svg". Without a second picture the checked path stays
    // empty.
    const QString strDir = QStringLiteral(":/ptz/icons/%1.svg");
    QTintedIcon::Apply(pButton, strDir.arg(pszOff), size, pszOn != nullptr ? strDir.arg(pszOn) : QString(),
                       look);
}

}  // namespace

// The resources are registered before BuildPad asks for icons, and the timer exists before the
// closing DisablePtzCtrl tests it. The panel starts disabled and stays so until OnClick finds a
// camera it may steer.
QPtzCtrl::QPtzCtrl(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName("QPtzCtrl");
    resize(215, 369);
    InitPtzResources();
    m_pListener = new QPtzListener(this);
    m_pHoldTimer = new QTimer(this);
    m_pHoldTimer->setInterval(kHoldRepeatMs);
    connect(m_pHoldTimer, &QTimer::timeout, this, &QPtzCtrl::OnTimeout);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->setSpacing(4);
    BuildPad();
    BuildMoreFun();
    // The component keeps its records: copies cross to the GUI thread, where
    // the relay slots hand each answer the page asked for on once.
    connect(
        m_pListener, &QPtzListener::sgnDeviceInfoResult, this,
        [this](DeviceInfoMsg_s* pInfo, int nResult) {
            // The direct connection runs this on the emitting thread while pInfo can still be
            // read; a queued one would carry the bare pointer past the end of the call. A null
            // pInfo arrives as a zeroed record along with nResult.
            DeviceInfoMsg_s copy{};
            if (pInfo != nullptr)
                copy = *pInfo;
            // With this as the context object, a call still queued when the panel is destroyed is
            // dropped instead of run.
            QMetaObject::invokeMethod(
                this, [this, copy, nResult] { OnShowDeviceInfo(copy, nResult); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        m_pListener, &QPtzListener::sgnDeviceStatusInfoResult, this,
        [this](DeviceStatusInfoMsg_s* pInfo, int nResult) {
            DeviceStatusInfoMsg_s copy{};
            if (pInfo != nullptr)
                copy = *pInfo;
            QMetaObject::invokeMethod(
                this, [this, copy, nResult] { OnShowDeviceStatusInfo(copy, nResult); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(m_pListener, &QPtzListener::sgnDiviceOperationResult, this,
            &QPtzCtrl::OnDealDeviceOperationResult, Qt::QueuedConnection);
    // Preset and cruise lists arrive on the component's thread; the pages read
    // the component's copy for the current camera on the GUI thread.
    connect(
        m_pListener, &QPtzListener::sgnQueryPrePointEx, this,
        [this](IPtzComponent*, QString strCameraId) {
            // Only the camera id crosses the threads, by value, so the answer can be matched with
            // the camera selected by the time it is handled.
            QMetaObject::invokeMethod(
                this, [this, strCameraId] { OnQueryPresetsFor(strCameraId); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        m_pListener, &QPtzListener::sgnQueryCruise, this,
        [this](IPtzComponent*) {
            QMetaObject::invokeMethod(
                this, [this] { OnQueryCruises(); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(m_pListener, &QPtzListener::sgnPrepointOperResult, this, &QPtzCtrl::OnPrepointOperResult,
            Qt::QueuedConnection);
    connect(m_pListener, &QPtzListener::sgnCruiseOperResult, this, &QPtzCtrl::OnCruiseOperResult,
            Qt::QueuedConnection);
    LoadModuleStyleSheet(this, "QPtzCtrl", objectName());
    DisablePtzCtrl(true);
}

// The component may outlive the panel only after ReleasePtz, which the page calls first.
QPtzCtrl::~QPtzCtrl() = default;

// pszToolTip is a translation key. NoFocus keeps a click on the pad from taking the keyboard focus
// away from the widget that had it.
QPushButton* QPtzCtrl::MakeButton(const char* pszName, const char* pszToolTip)
{
    auto* pButton = new QPushButton(this);
    pButton->setObjectName(pszName);
    pButton->setToolTip(QObject::tr(pszToolTip));
    pButton->setFixedSize(24, 24);
    pButton->setFocusPolicy(Qt::NoFocus);
    return pButton;
}

void QPtzCtrl::BuildPad()
{
    // The cast relies on the constructor having installed a QVBoxLayout first.
    auto* pLayout = static_cast<QVBoxLayout*>(layout());
    auto* pCircle = new QWidget(this);
    pCircle->setObjectName("wgtCircleBg");
    pCircle->setFixedSize(126, 126);
    auto* pGrid = new QGridLayout(pCircle);
    pGrid->setContentsMargins(9, 9, 9, 9);
    auto* pLens = new QWidget(this);
    pLens->setObjectName("widget_5");
    pLens->setMinimumHeight(63);
    auto* pLensGrid = new QGridLayout(pLens);
    pLensGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kPadCount; ++i) {
        const PadRow& row = kPadRows[i];
        QPushButton* pButton = MakeButton(row.pszName, row.pszToolTip);
        SetPadIcon(pButton, row.pszIcon);
        if (row.nRow >= 0) {
            // Replaces the 24 x 24 of MakeButton, so that three columns fit into the circle beside
            // the centre box of 42.
            pButton->setFixedSize(20, 18);
            pButton->setIconSize(QSize(16, 16));
            pButton->setParent(pCircle);
            pGrid->addWidget(pButton, row.nRow, row.nColumn, Qt::AlignCenter);
        } else {
            pButton->setParent(pLens);
            pLensGrid->addWidget(pButton, row.nCode, row.nColumn, Qt::AlignCenter);
        }
        // The pads have no clicked connection: steering needs the press and the release as
        // separate events, which the filter sees.
        pButton->installEventFilter(this);
        m_pads.push_back({pButton, row.nKind, row.nCode, row.pszWord});
    }
    m_pBtnCenter = new QCheckBox(pCircle);
    m_pBtnCenter->setObjectName("m_btnCenter");
    m_pBtnCenter->setFixedSize(42, 42);
    m_pBtnCenter->setToolTip(QObject::tr("Center"));
    // Checked while 3D positioning is on: its picture in the accent.
    SetPadIcon(m_pBtnCenter, "position-3d");
    // The icon alone: no check mark beside it.
    m_pBtnCenter->setStyleSheet(
        "QCheckBox::indicator { width: 0px; height: 0px; } QCheckBox { spacing: 0px; }");
    pGrid->addWidget(m_pBtnCenter, 1, 1, Qt::AlignCenter);
    connect(m_pBtnCenter, &QCheckBox::clicked, this, &QPtzCtrl::OnBnClkPtzCenter);
    auto* pPadRow = new QHBoxLayout;
    pPadRow->addStretch(1);
    pPadRow->addWidget(pCircle);
    // Mouse simulation, named in words as the lock is: no skin picture of ours shows it.
    m_pBtnMouse = new QCheckBox(QObject::tr("mouse"), this);
    m_pBtnMouse->setObjectName("m_btnMouse");
    // At least the form's 14 x 27; the word needs more width.
    m_pBtnMouse->setMinimumSize(14, 27);
    m_pBtnMouse->setFocusPolicy(Qt::NoFocus);
    m_pBtnMouse->setToolTip(QObject::tr("tooltip_mousesimu"));
    connect(m_pBtnMouse, &QCheckBox::clicked, this, &QPtzCtrl::OnBnClkMouseSimu);
    pPadRow->addWidget(m_pBtnMouse, 0, Qt::AlignBottom);
    pPadRow->addStretch(1);
    pLayout->addLayout(pPadRow);
    pLayout->addWidget(pLens);

    auto* pStep = new QWidget(this);
    auto* pStepLayout = new QHBoxLayout(pStep);
    pStepLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLabel = new QLabel(QObject::tr("step"), pStep);
    pLabel->setObjectName("label_5");
    m_pSlider = new QSlider(Qt::Horizontal, pStep);
    m_pSlider->setObjectName("m_btnPTZSlider");
    m_pSlider->setRange(1, 8);
    m_pSlider->setPageStep(1);
    m_pSlider->setValue(4);
    m_pSlider->setFixedSize(110, 21);
    // Connected after the range and the start value are set, so building the slider does not run
    // the slot.
    connect(m_pSlider, &QSlider::valueChanged, this, &QPtzCtrl::OnNMReleasedcapturePtzSld);
    // A move by the operator is logged; the value shows above the slider while it changes.
    connect(m_pSlider, &QSlider::actionTriggered, this, &QPtzCtrl::OnStepSliderAction);
    m_pSlider->installEventFilter(this);
    // A child of the panel rather than of the step row, because a widget is clipped to its parent
    // and the tip appears above that row.
    m_pStepTip = new QLabel(this);
    m_pStepTip->setObjectName("labStepTip");
    m_pStepTip->setAlignment(Qt::AlignCenter);
    m_pStepTip->setAutoFillBackground(true);
    QPalette tipColours = m_pStepTip->palette();
    tipColours.setColor(QPalette::Window, Qt::white);
    tipColours.setColor(QPalette::WindowText, Qt::black);
    m_pStepTip->setPalette(tipColours);
    m_pStepTip->resize(0, 0);
    m_pStepTip->hide();
    pStepLayout->addWidget(pLabel);
    pStepLayout->addWidget(m_pSlider);
    BuildLock(pStep, pStepLayout);
    pLayout->addWidget(pStep);

    auto* pMore = new QWidget(this);
    auto* pMoreLayout = new QHBoxLayout(pMore);
    pMoreLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnMoreFunEx = new QPushButton(QObject::tr("more fun"), pMore);
    m_pBtnMoreFunEx->setObjectName("btnMoreFunEx");
    m_pBtnMoreFun = new QPushButton(pMore);
    m_pBtnMoreFun->setObjectName("btnMoreFun");
    m_pBtnMoreFun->setFixedSize(16, 16);
    m_pBtnMoreFun->setCheckable(true);
    // Checked while the area is hidden: the picture that opens it; unchecked the one that closes it.
    m_pBtnMoreFun->setChecked(true);
    SetPadIcon(m_pBtnMoreFun, "more-hide", "more-show", QSize(14, 14), QTintedIcon::CheckedPlain);
    connect(m_pBtnMoreFunEx, &QPushButton::clicked, this, &QPtzCtrl::OnBtnMoreFunClicked);
    connect(m_pBtnMoreFun, &QPushButton::clicked, this, &QPtzCtrl::OnBtnMoreFunClicked);
    pMoreLayout->addWidget(m_pBtnMoreFunEx, 1);
    pMoreLayout->addWidget(m_pBtnMoreFun);
    pLayout->addWidget(pMore);
}

// A null pPtz is refused with -1 and leaves the former component in place. pOprLog may be null:
// the log calls then return kMissing and steering works without them.
int QPtzCtrl::SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog)
{
    if (pPtz == nullptr)
        return -1;
    MovePtzListener(m_pPtz, pPtz, m_pListener, m_nListenerId);
    m_pOprLog = pOprLog;
    return 0;
}

// Selects a cell and its camera. x and y are the click's place, or negative when the cell was
// chosen without one; then nothing is moved. Returns 0 when the camera can be steered, otherwise
// -1 with the panel disabled. pGrid is kept for OnCmsStateChanged, so it must live until another
// grid replaces it or ReleasePtz forgets it.
int QPtzCtrl::OnClick(int nWnd, int x, int y, IPtzCellSource* pGrid)
{
    if (pGrid == nullptr)
        return -1;
    m_nSelectedWnd = nWnd;
    m_pLastGrid = pGrid;
    QString strChannel;
    int nState = 0;
    int nKind = 0;
    if (!pGrid->PtzCellInfo(nWnd, &strChannel, &nState, &nKind))
        strChannel.clear();
    // A button still held would go on moving the former camera, so its stop is sent first. Another
    // cell showing the same camera leaves the hold running.
    if (m_pHoldTimer->isActive() && strChannel.toStdString() != m_strHoldCamera)
        EndHold();
    m_strCameraId = strChannel.toStdString();
    m_nRecordKind = nKind;
    auto notSteerable = [this, nState] {
        WBL_LOG(kPtzMod, wbl::DPrintLog::LEVEL_DEBUG, "QPtzCtrl::OnClick CameraId is %s, Video Result is %d",
                m_strCameraId.c_str(), nState);
        // Without the blocker the neutral 4 would run through the slider's slot, be sent to this
        // camera and overwrite the step remembered for it.
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(4);
        DisablePtzCtrl(true);
        RestorePages(nullptr);
        return -1;
    };
    if (m_strCameraId.empty() || nState != 3)
        return notSteerable();
    // A result of zero or below means no right to steer, which leads to the same disabled panel as
    // an empty cell or a cell state other than 3.
    if (m_pPtz == nullptr || m_pPtz->HasPtzRight(m_strCameraId.c_str()) <= 0)
        return notSteerable();
    // The answers come back through the listener and are queued, so the pages receive them after
    // this selection is finished.
    OnQryPrepointRequest();
    OnQryCruiseRequest();
    DisablePtzCtrl(false);
    // Creates the record on the first selection; later selections find the step, pointer mode and
    // running functions as they were left.
    PtzCameraState& state = m_cameras[m_strCameraId];
    // windows is used as a set of window numbers: PtzSiteByPoint tests the key and
    // OnCmsStateChanged announces it, while the value is not read there.
    state.windows[nWnd] = 0;
    RestorePages(&state);
    // Taken on every selection, with a click's place or without: a cell chosen
    // from the keyboard must not carry the previous camera's 3D mode into a box.
    m_b3D = state.b3D;
    // setChecked does not emit clicked, so showing the remembered mode neither announces nor logs
    // it as an operator's choice.
    m_pBtnCenter->setChecked(m_b3D);
    m_bMouse = state.bMouse;
    m_pBtnMouse->setChecked(m_bMouse);
    RefreshLockBox();
    if (x >= 0 && y >= 0)
        PtzSiteByPoint(nWnd, x, y, pGrid);
    {
        // Blocked so that showing the step does not pop up the step tip; the step goes to the
        // component explicitly below.
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(state.nStep);
    }
    m_pPtz->SetStep(m_strCameraId.c_str(), state.nStep);
    return 0;
}

// Sends the remembered step for a camera that need not be the selected one. A camera without a
// record gets 4, the slider's start value; find is used so that asking creates no record. Returns
// 0 in each case, also when nothing was sent.
int QPtzCtrl::ApplyCameraStep(const QString& strChannelId)
{
    if (m_pPtz == nullptr || strChannelId.isEmpty())
        return 0;
    const std::string strId = strChannelId.toStdString();
    if (m_pPtz->HasPtzRight(strId.c_str()) > 0) {
        auto it = m_cameras.find(strId);
        m_pPtz->SetStep(strId.c_str(), it != m_cameras.end() ? it->nStep : 4);
    }
    return 0;
}

// Centres the camera on the clicked point if 3D positioning is on for this camera and window. The
// mode is read again from the record, since a camera may be shown in a window where it was never
// selected. Without 3D, a component or a usable cell rectangle nothing is sent; the result is 0
// either way.
int QPtzCtrl::PtzSiteByPoint(int nWnd, int x, int y, IPtzCellSource* pGrid)
{
    auto it = m_cameras.find(m_strCameraId);
    m_b3D = !m_strCameraId.empty() && it != m_cameras.end() && it->windows.contains(nWnd) && it->b3D;
    m_pBtnCenter->setChecked(m_b3D);
    QRect rect;
    if (!m_b3D || m_pPtz == nullptr || pGrid == nullptr || !pGrid->PtzCellRect(nWnd, &rect) ||
        rect.width() < 1 || rect.height() < 1)
        return 0;
    // Offsets from the centre, 16384 to the cell's width or height; zoom 0 only centres.
    const int nX = ((x - (rect.left() + rect.right()) / 2) * 16384) / rect.width();
    const int nY = ((y - (rect.top() + rect.bottom()) / 2) * 16384) / rect.height();
    m_pPtz->PtzSite(m_strCameraId.c_str(), nX, nY, 0, 1);
    return 0;
}

// Moves to the centre of a drawn box and zooms by the ratio of the cell's area to the box's. Boxes
// without width or height are refused because that area is the divisor. Returns -1 when 3D is off
// or the geometry is unusable, and 0 without sending when there is no component or camera.
int QPtzCtrl::PtzSiteByRect(int nWnd, int x1, int y1, int x2, int y2, IPtzCellSource* pGrid)
{
    if (!m_b3D || pGrid == nullptr || x1 == x2 || y1 == y2)
        return -1;
    QRect rect;
    if (!pGrid->PtzCellRect(nWnd, &rect) || rect.width() < 1 || rect.height() < 1)
        return -1;
    if (m_pPtz == nullptr || m_strCameraId.empty())
        return 0;
    const int w = rect.width();
    const int h = rect.height();
    const int nX = (((x1 + x2) / 2 - (rect.left() + rect.right()) / 2) * 16384) / w;
    const int nY = (((y1 + y2) / 2 - (rect.top() + rect.bottom()) / 2) * 16384) / h;
    // A box from (100, 50) to (200, 100) in a 400 x 200 cell gives 80000 / 5000 = 16; a box as
    // large as the cell gives 1.
    int nZ = (w * h) / ((x2 - x1) * (y2 - y1));
    if (x2 < x1)
        nZ = -nZ;
    m_pPtz->PtzSite(m_strCameraId.c_str(), nX, nY, nZ, 1);
    return 0;
}

// Handles the operator's click on the centre box, after Qt has flipped it. Status 1 announces 3D
// on and 2 off; the -1 takes the place of the window number that OnCmsStateChanged passes.
void QPtzCtrl::OnBnClkPtzCenter()
{
    m_b3D = m_pBtnCenter->isChecked();
    if (m_b3D) {
        m_pBtnMouse->setChecked(false);
        m_bMouse = false;
    }
    emit sgnPtzStatusEx(m_b3D ? 1 : 2, -1, CameraId());
    UploadPtzOprLog(QObject::tr("Ptz 3DSite").toUtf8().constData());
    if (m_strCameraId.empty())
        return;
    // Switching on may create the camera's record and adds the selected window to it. Switching
    // off changes an existing record and creates none.
    if (m_b3D) {
        PtzCameraState& state = m_cameras[m_strCameraId];
        state.windows[m_nSelectedWnd] = 0;
        state.b3D = true;
        state.bMouse = false;
    } else if (m_cameras.contains(m_strCameraId)) {
        m_cameras[m_strCameraId].b3D = false;
    }
}

// Updates the panel's record and the assistant button; no AutoRotate call is needed, as the
// direction command has already ended the rotation.
void QPtzCtrl::ClearAutoRotate()
{
    auto it = m_cameras.find(m_strCameraId);
    if (it == m_cameras.end() || !it->bAutoRotate)
        return;
    it->bAutoRotate = false;
    RefreshAssistant();
}

// The panel is usable only when the caller allows it and the CMS connection is up, so passing
// false during a loss leaves it disabled. Disabling also closes the panel's open dialogs, through
// event().
void QPtzCtrl::DisablePtzCtrl(bool bDisable)
{
    setEnabled(!bDisable && !m_bCmsLost);
    RefreshLockBox();
    // A disabled pad button is skipped by eventFilter, so its release would not stop the camera;
    // the hold is ended here instead.
    if (!isEnabled() && m_pHoldTimer->isActive()) {
        WBL_LOG(kPtzMod, wbl::DPrintLog::LEVEL_INFO, "DisablePtzCtrl--stop timer:%d",
                m_pHoldTimer->timerId());
        EndHold();
    }
}

// The flag is set first because DisablePtzCtrl reads it. After a loss the last selection is
// repeated with -1, -1, which restores the panel without moving the camera. The cameras' 3D flags
// are left as they are, so the same windows announced with 2 on the loss are announced with 1 on
// the return.
void QPtzCtrl::OnCmsStateChanged(bool bLost)
{
    m_bCmsLost = bLost;
    if (bLost)
        DisablePtzCtrl(true);
    else if (m_pLastGrid != nullptr && m_nSelectedWnd >= 0)
        OnClick(m_nSelectedWnd, -1, -1, m_pLastGrid);
    // The grid leaves 3D pointing while the PTZ cannot be used and returns to it after.
    for (auto it = m_cameras.cbegin(); it != m_cameras.cend(); ++it) {
        if (!it->b3D)
            continue;
        const QString strId = QString::fromStdString(it.key());
        for (auto wnd = it->windows.cbegin(); wnd != it->windows.cend(); ++wnd)
            emit sgnPtzStatusEx(bLost ? 2 : 1, wnd.key(), strId);
    }
}

int QPtzCtrl::GetPanelHeight() const
{
    return IsMoreFunVisible() ? kHeightExpanded : kHeightShort;
}

bool QPtzCtrl::IsMoreFunVisible() const
{
    // isHidden asks for the area's own flag; isVisible would also be false while the panel itself
    // is not shown, and would give the wrong height.
    return !m_pMoreFun->isHidden();
}

bool QPtzCtrl::HoldTimerActive() const
{
    return m_pHoldTimer->isActive();
}

// Stops what the panel started on its cameras, then lets go of the component, the log and the
// grid. The loop must run before the listener is dropped and the records cleared, as it needs the
// component and the flags.
int QPtzCtrl::ReleasePtz()
{
    m_pHoldTimer->stop();
    if (m_pPtz != nullptr) {
        for (auto it = m_cameras.begin(); it != m_cameras.end(); ++it) {
            const char* pszId = it.key().c_str();
            if (it->bLineScan)
                m_pPtz->ControlLineScan(pszId, false);
            if (it->bAutoRotate)
                m_pPtz->AutoRotate(pszId, false);
            if (it->bTrack)
                m_pPtz->EnableTrack(pszId, false, it->nTrack);
        }
    }
    DropPtzListener(m_pPtz, m_nListenerId);
    m_cameras.clear();
    m_pOprLog = nullptr;
    m_pLastGrid = nullptr;
    m_strCameraId.clear();
    DisablePtzCtrl(true);
    return 0;
}

// Goes through the slider, so the value is held within 1 to 8 and a change is sent and remembered
// by the slider's slot. An equal value causes nothing.
void QPtzCtrl::OnSetPtzSliderStep(int, int nStep)
{
    m_pSlider->setValue(nStep);
}

// Acts on nKind 1, when a camera's video has ended. The panel is disabled if the window was the
// selected one, even when the camera has no record.
void QPtzCtrl::OnRealStreamResult(QString strChannelId, int nWnd, int nKind)
{
    if (nKind != 1 || m_pPtz == nullptr)
        return;
    if (nWnd == m_nSelectedWnd)
        DisablePtzCtrl(true);
    const std::string strId = strChannelId.toStdString();
    auto it = m_cameras.find(strId);
    if (it == m_cameras.end())
        return;
    // Status 2 and 4 switch both pointer modes off for the camera, whichever was on.
    emit sgnPtzStatusEx(2, -1, strChannelId);
    emit sgnPtzStatusEx(4, -1, strChannelId);
    if (strId == m_strCameraId) {
        m_b3D = false;
        m_pBtnCenter->setChecked(false);
        m_bMouse = false;
        m_pBtnMouse->setChecked(false);
    }
    // A running cruise goes on; what the panel started on the camera stops with its video.
    if (it->bLineScan)
        m_pPtz->ControlLineScan(strId.c_str(), false);
    if (it->bAutoRotate)
        m_pPtz->AutoRotate(strId.c_str(), false);
    if (it->bTrack)
        m_pPtz->EnableTrack(strId.c_str(), false, it->nTrack);
    // Erased after the stops because they still read the flags and the track number. The next
    // selection of this camera starts with a fresh record.
    m_cameras.erase(it);
    // The pages are filled again at the next selection of a cell the panel may steer.
    m_pPrepointTabwndDlg->ClearPresetPos();
    m_pCruiseTabwndDlg->ClearCruise();
    RefreshAssistant();
}

// Null for a watched object that is not a pad, such as the slider. The result points into m_pads
// and holds as long as that list is not changed.
const QPtzCtrl::PadButton* QPtzCtrl::FindPad(QObject* pObject) const
{
    for (const PadButton& pad : m_pads)
        if (pad.pButton == pObject)
            return &pad;
    return nullptr;
}

// A dialog is a window of its own and is not disabled with its parent, so one opened from this
// panel could still command the camera. When the panel becomes disabled, such a dialog is closed.
bool QPtzCtrl::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::EnabledChange && !isEnabled()) {
        QWidget* pModal = QApplication::activeModalWidget();
        bool bOurs = false;
        // Follows the parents of the active modal dialog up to the panel; a dialog belonging to
        // another part of the program never reaches it and stays open.
        for (QWidget* p = pModal != nullptr ? pModal->parentWidget() : nullptr; p != nullptr && !bOurs;
             p = p->parentWidget())
            bOurs = p == this;
        if (bOurs) {
            // The dialog, then each modal one below the panel that opened it.
            QWidget* pParent = pModal->parentWidget();
            pModal->close();
            for (; pParent != nullptr && pParent != this && pParent->isModal();
                 pParent = pParent->parentWidget())
                pParent->close();
        }
    }
    return QWidget::event(pEvent);
}

// Turns mouse events on the pad into start and stop commands and hides the step tip when the mouse
// leaves the slider. When ptzCtrl accepts the event it returns true, and the event does not reach
// the button.
bool QPtzCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pSlider && (pEvent->type() == QEvent::HoverLeave || pEvent->type() == QEvent::Leave)) {
        m_pStepTip->resize(0, 0);
        m_pStepTip->hide();
        return pEvent->type() == QEvent::HoverLeave;
    }
    const PadButton* pPad = FindPad(pWatched);
    if (pPad != nullptr && pPad->pButton->isEnabled()) {
        switch (pEvent->type()) {
            case QEvent::MouseButtonPress:
            // Qt reports the second of two quick presses as a double click in place of a press;
            // without this case it would not start a movement.
            case QEvent::MouseButtonDblClick:
                return ptzCtrl(*pPad, 1);
            case QEvent::MouseButtonRelease:
                return ptzCtrl(*pPad, 2);
            default:
                break;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// Starts (nAction 1) or stops (2) the pad's command. Mouse and keyboard both come through here.
// Returns false when there is no component or camera, so the filter lets the event pass on.
bool QPtzCtrl::ptzCtrl(const PadButton& pad, int nAction)
{
    if (m_pPtz == nullptr || m_strCameraId.empty())
        return false;
    const bool bStop = nAction == 2;
    // The camera is fixed at the press, so that the repeats and the stop reach the same one. A
    // release with no hold on record goes to the selected camera.
    if (!bStop)
        m_strHoldCamera = m_strCameraId;
    const std::string strId = bStop && !m_strHoldCamera.empty() ? m_strHoldCamera : m_strCameraId;
    const char* pszId = strId.c_str();
    // Kept for OnTimeout and EndHold, which have no button at hand.
    m_nHoldKind = pad.nKind;
    m_nHoldCode = pad.nCode;
    m_pszHoldWord = pad.pszWord;
    // A release is logged for the camera it stops.
    UploadPtzOprLog(pszId, HoldLogText(pad.nKind, pad.pszWord, bStop).toUtf8().constData());
    switch (pad.nKind) {
        case Hold_Direction: {
            // The step goes out before the direction, so that the movement starts with the speed
            // the slider shows.
            m_pPtz->SetStep(pszId, m_pSlider->value());
            m_pPtz->ControlDirection(pszId, pad.nCode, bStop);
            // A direction ends the camera's auto rotation.
            ClearAutoRotate();
            break;
        }
        case Hold_Zoom:
        case Hold_Focus:
        case Hold_Iris:
            if (pad.nKind == Hold_Zoom)
                m_pPtz->ChangeZoom(pszId, pad.nCode, bStop);
            else if (pad.nKind == Hold_Focus)
                m_pPtz->ChangeFocus(pszId, pad.nCode, bStop);
            else {
                m_pPtz->ChangeAperture(pszId, pad.nCode, bStop);
                m_nIrisPulse = nAction;
            }
            break;
        default:
            return false;
    }
    if (!bStop) {
        // A second press during a hold changes the command being repeated but leaves the running
        // interval alone.
        if (!m_pHoldTimer->isActive()) {
            m_pHoldTimer->start();
            WBL_LOG(kPtzMod, wbl::DPrintLog::LEVEL_INFO, "eventFilter::m_nTimeID=%d",
                    m_pHoldTimer->timerId());
        }
    } else {
        m_pHoldTimer->stop();
        m_strHoldCamera.clear();
    }
    return true;
}

// Stops the held command without a release event: when another camera is selected, the panel is
// disabled or the keyboard reports a key let go. Clearing the hold camera at the end makes a
// second call do nothing.
void QPtzCtrl::EndHold()
{
    m_pHoldTimer->stop();
    if (m_pPtz == nullptr || m_strHoldCamera.empty())
        return;
    const char* pszId = m_strHoldCamera.c_str();
    UploadPtzOprLog(pszId, HoldLogText(m_nHoldKind, m_pszHoldWord, true).toUtf8().constData());
    switch (m_nHoldKind) {
        case Hold_Direction:
            m_pPtz->ControlDirection(pszId, m_nHoldCode, true);
            break;
        case Hold_Zoom:
            m_pPtz->ChangeZoom(pszId, m_nHoldCode, true);
            break;
        case Hold_Focus:
            m_pPtz->ChangeFocus(pszId, m_nHoldCode, true);
            break;
        case Hold_Iris:
            m_pPtz->ChangeAperture(pszId, m_nHoldCode, true);
            break;
        default:
            break;
    }
    m_strHoldCamera.clear();
}

// A direction is put together from separately translated parts, while a lens text is translated as
// one sentence: stopping "add zoom" looks up "stop add zoom". A null word gives an empty text.
QString QPtzCtrl::HoldLogText(int nKind, const char* pszWord, bool bStop)
{
    if (pszWord == nullptr)
        return QString();
    if (nKind == Hold_Direction)
        return QObject::tr("Ptz Direction Operation:") +
               (bStop ? QObject::tr("stop ") : QObject::tr("start ")) + QObject::tr(pszWord);
    const QString strText = (bStop ? QStringLiteral("stop ") : QStringLiteral("start ")) + QString(pszWord);
    return QObject::tr(strText.toUtf8().constData());
}

// Repeats the start of the held command at each interval. It uses the camera, kind and code stored
// by ptzCtrl, not the present selection.
void QPtzCtrl::OnTimeout()
{
    WBL_LOG(kPtzMod, wbl::DPrintLog::LEVEL_INFO, "OnTimeout");
    if (m_pPtz == nullptr || m_strHoldCamera.empty())
        return;
    const char* pszId = m_strHoldCamera.c_str();
    switch (m_nHoldKind) {
        case Hold_Direction:
            m_pPtz->ControlDirection(pszId, m_nHoldCode, false);
            break;
        case Hold_Zoom:
            m_pPtz->ChangeZoom(pszId, m_nHoldCode, false);
            break;
        case Hold_Focus:
            m_pPtz->ChangeFocus(pszId, m_nHoldCode, false);
            break;
        case Hold_Iris:
            // A held iris opens or closes in steps: start, stop, start ...
            m_nIrisPulse = m_nIrisPulse == 0 ? 1 : 0;
            // The third argument means stop. A press leaves the pulse at 1, so the first tick
            // turns it to 0 and sends a start, the second turns it to 1 and sends a stop, and so
            // on.
            m_pPtz->ChangeAperture(pszId, m_nHoldCode, m_nIrisPulse != 0);
            break;
        default:
            break;
    }
}

// Runs for each change of the slider's value, by the operator or by setValue, unless signals are
// blocked. The step is sent and remembered for the selected camera; without a camera or component
// the tip stays away as well.
void QPtzCtrl::OnNMReleasedcapturePtzSld(int nValue)
{
    if (m_pPtz == nullptr || m_strCameraId.empty())
        return;
    m_pPtz->SetStep(m_strCameraId.c_str(), nValue);
    auto it = m_cameras.find(m_strCameraId);
    if (it != m_cameras.end())
        it->nStep = nValue;
    ShowStepTip(nValue);
}

// actionTriggered comes from the operator's handling of the slider and not from setValue, so steps
// set by the program are not logged here.
void QPtzCtrl::OnStepSliderAction(int)
{
    UploadPtzOprLog(QObject::tr("Ptz Set Step").toUtf8().constData());
}

void QPtzCtrl::OnQryPrepointRequest()
{
    if (m_pPtz != nullptr && !m_strCameraId.empty())
        m_pPtz->QueryAllPrePoint(m_strCameraId.c_str());
}

void QPtzCtrl::OnQryCruiseRequest()
{
    if (m_pPtz != nullptr && !m_strCameraId.empty())
        m_pPtz->QueryAllCruise(m_strCameraId.c_str(), true);
}

// Shows the value at the cursor's column, just above the slider. With the cursor at x 100 and the
// slider's top at y 240 in the panel, the tip covers 16 x 16 from (85, 224).
void QPtzCtrl::ShowStepTip(int nValue)
{
    if (nValue < m_pSlider->minimum() || nValue > m_pSlider->maximum()) {
        m_pStepTip->resize(0, 0);
        m_pStepTip->hide();
        return;
    }
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const QPoint sliderTop = m_pSlider->mapTo(this, QPoint(0, 0));
    m_pStepTip->setGeometry(cursor.x() - 15, sliderTop.y() - 16, 16, 16);
    m_pStepTip->setText(QString("%1").arg(nValue));
    m_pStepTip->show();
    m_pStepTip->raise();
}

// The counterpart of OnBnClkPtzCenter for mouse simulation: status 3 announces it on, 4 off, and
// the record is written in the same way.
void QPtzCtrl::OnBnClkMouseSimu()
{
    m_bMouse = m_pBtnMouse->isChecked();
    // The two pointer modes exclude each other; the one switched off is not announced.
    if (m_bMouse) {
        m_pBtnCenter->setChecked(false);
        m_b3D = false;
    }
    emit sgnPtzStatusEx(m_bMouse ? 3 : 4, -1, CameraId());
    UploadPtzOprLog(QObject::tr("Ptz MouseSimulate").toUtf8().constData());
    if (m_strCameraId.empty())
        return;
    if (m_bMouse) {
        PtzCameraState& state = m_cameras[m_strCameraId];
        state.windows[m_nSelectedWnd] = 0;
        state.bMouse = true;
        state.b3D = false;
    } else if (m_cameras.contains(m_strCameraId)) {
        m_cameras[m_strCameraId].bMouse = false;
    }
}

void QPtzCtrl::OnBtnMoreFunClicked()
{
    ShowMoreFun(m_pMoreFun->isHidden());
}

// Sets the small button from bShow instead of relying on its own flip, because the wide button
// beside it calls this too and is not checkable.
void QPtzCtrl::ShowMoreFun(bool bShow)
{
    m_pMoreFun->setVisible(bShow);
    m_pBtnMoreFun->setChecked(!bShow);
    emit sgnMoreFunPanelExpand(bShow);
}

// Entry for keyboard commands. Codes 0 to 13 press or release a pad button, 59 ends whatever is
// held, and the rest goes to DoPtzFuncCmd. Returns -1 for each code when no camera is selected or
// the right to steer it is missing.
int QPtzCtrl::DoPtzCmd(int nCmd, int nSpeed, int nFlag)
{
    if (m_pPtz == nullptr || m_strCameraId.empty() || m_pPtz->HasPtzRight(m_strCameraId.c_str()) <= 0)
        return -1;
    if (nCmd >= 0 && nCmd < kPadCount)
        return DoPtzDirectCmd(nCmd, nSpeed, nFlag);
    // The keyboard's release of a key that only presses: the held button lets go.
    if (nCmd == kKeyReleased) {
        if (m_pHoldTimer->isActive())
            EndHold();
        return 0;
    }
    return DoPtzFuncCmd(nCmd, nSpeed, nFlag);
}

// A pad button pressed (or let go, nFlag -1) as if by the operator.
int QPtzCtrl::DoPtzDirectCmd(int nCmd, int nSpeed, int nFlag)
{
    // Only a direction carries a speed, and a release must not change it. The slider limits the
    // value: 12 becomes 8. ptzCtrl then reads the speed back from the slider.
    if (nCmd <= 7 && nFlag != -1 && m_pSlider->isEnabled())
        m_pSlider->setValue(nSpeed);
    const PadButton& pad = m_pads[nCmd];
    if (pad.pButton->isEnabled())
        ptzCtrl(pad, nFlag == -1 ? 2 : 1);
    return 0;
}

int QPtzCtrl::UploadPtzOprLog(const char* pszText)
{
    return UploadPtzOprLog(m_strCameraId.c_str(), pszText);
}

// Takes the camera explicitly because a hold may belong to another camera than the selected one. A
// null id is logged as an empty text; without a log component the result is kMissing.
int QPtzCtrl::UploadPtzOprLog(const char* pszCameraId, const char* pszText)
{
    if (m_pOprLog == nullptr)
        return OprLogResult::kMissing;
    const int64_t nTime = QNoDstDateTime::currentDateTime().toMSecsSinceEpoch();
    return m_pOprLog->UploadOprLog(4, nTime, pszCameraId != nullptr ? pszCameraId : "", pszText, -1);
}

// Common path of the device requests, nKind being 0 to 7 in the order of the public methods below.
// A request the component accepts is counted, so that its answer can be told from answers this
// panel did not ask for. Null arguments and refusals give -1 and are not counted.
int QPtzCtrl::RunDeviceRequest(int nKind, const char* pszDeviceId, const char* pszSecond)
{
    if (m_pPtz == nullptr || pszDeviceId == nullptr || pszSecond == nullptr)
        return -1;
    int nResult = -1;
    switch (nKind) {
        case 0:
            nResult = m_pPtz->DeviceReboot(pszDeviceId, pszSecond);
            break;
        case 1:
            nResult = m_pPtz->StartManualRecording(pszDeviceId, pszSecond);
            break;
        case 2:
            nResult = m_pPtz->StopManualRecording(pszDeviceId, pszSecond);
            break;
        case 3:
            nResult = m_pPtz->DeviceRecovery(pszDeviceId, pszSecond);
            break;
        case 4:
            nResult = m_pPtz->StopRecovery(pszDeviceId, pszSecond);
            break;
        case 5:
            nResult = m_pPtz->DeviceAlarmReset(pszDeviceId, pszSecond);
            break;
        case 6:
            nResult = m_pPtz->GetDeviceInfo(pszDeviceId, pszSecond);
            break;
        default:
            nResult = m_pPtz->GetDeviceStatusInfo(pszDeviceId, pszSecond);
            break;
    }
    // Any refusal of the component is a failure the page reports.
    if (nResult < 0)
        return -1;
    // Info, status and the remaining operations are counted apart because each kind is answered by
    // its own signal. Counting after the call is early enough on the GUI thread, since the answers
    // are queued to that thread.
    if (nKind == 6)
        ++m_nPendingInfo;
    else if (nKind == 7)
        ++m_nPendingStatus;
    else
        ++m_nPendingOperations;
    return nResult;
}

// Passes on one answer per counted request; with nothing pending the answer was not requested here
// and is dropped. Matching is by number, not by device, and the two slots below work alike.
void QPtzCtrl::OnDealDeviceOperationResult(int nKind, int nResult)
{
    if (m_nPendingOperations <= 0)
        return;
    --m_nPendingOperations;
    emit sgnDealDeviceOperationResult(nKind, nResult);
}

void QPtzCtrl::OnShowDeviceInfo(const DeviceInfoMsg_s& info, int nResult)
{
    if (m_nPendingInfo <= 0)
        return;
    --m_nPendingInfo;
    emit sgnDeviceInfo(info, nResult);
}

void QPtzCtrl::OnShowDeviceStatusInfo(const DeviceStatusInfoMsg_s& info, int nResult)
{
    if (m_nPendingStatus <= 0)
        return;
    --m_nPendingStatus;
    emit sgnDeviceStatusInfo(info, nResult);
}

// This and the following methods differ only in the kind they pass. A result of 0 or more means
// that the request was accepted; the outcome itself comes later as a signal.
int QPtzCtrl::DeviceReboot(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(0, pszDeviceId, pszSecond);
}

int QPtzCtrl::StartManualRecording(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(1, pszDeviceId, pszSecond);
}

int QPtzCtrl::StopManualRecording(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(2, pszDeviceId, pszSecond);
}

int QPtzCtrl::DeviceRecovery(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(3, pszDeviceId, pszSecond);
}

int QPtzCtrl::StopRecovery(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(4, pszDeviceId, pszSecond);
}

int QPtzCtrl::DeviceAlarmReset(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(5, pszDeviceId, pszSecond);
}

int QPtzCtrl::GetDeviceInfo(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(6, pszDeviceId, pszSecond);
}

int QPtzCtrl::GetDeviceStatusInfo(const char* pszDeviceId, const char* pszSecond)
{
    return RunDeviceRequest(7, pszDeviceId, pszSecond);
}

}  // namespace GXM
