/*
 * Implements the video and picture panes of the alarm detail window: recorded playback, live video
 * and the stored alarm picture. In the video panes a stream component delivers a session's data to
 * the render component, which draws it through a port onto the cell's surface. Init must come
 * before opening, and Release undoes it while the components still exist. Component results reach
 * the panes through queued signals and are compared with the current session or port, so late ones
 * are dropped. The picture pane keeps the file's bytes for saving and a decoded image for
 * painting.
 */
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"

#include "client/components/ivs/IIvsDrawComponent.h"
#include "gui/common/QCommonCtrl/QIvsPicRuleDrawer.h"
#include "gui/common/QListenerKeys.h"

#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

#include "client/components/IOprLogHandleComponent.h"
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "wbl/log/DPrintLog.h"

// Resources of a static library are registered outside any namespace.
static void InitAlarmDetailResources()
{
    // Must run before the first icon with an ":/alarmdetail" path is applied, which is why both
    // video panes call it early in their constructors.
    Q_INIT_RESOURCE(alarmdetail);
}

namespace GXM {

namespace {
const char kLog[] = "AlarmDetail";

// The player type of the channel's device: its manufacturer code, else 1.
int PlayerType(IDeviceInfoComponent* pInfo, const char* pszChannelId)
{
    DeviceInfo device;
    if (pInfo && pInfo->GetDeviceInfoByChnlId(pszChannelId, device) == 0) {
        bool bOk = false;
        // Text that is not a whole number clears bOk, and zero or a negative code is refused too:
        // "7" gives 7, while "abc" and "0" both end at the default of 1.
        const int nCode = QString::fromStdString(device.m_strManufacturer).toInt(&bOk);
        if (bOk && nCode > 0)
            return nCode;
    }
    return 1;
}
}  // namespace

QAlarmDetailCell::QAlarmDetailCell(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(2);
    m_pVideo = new QWidget(this);
    m_pVideo->setObjectName(QStringLiteral("AlarmDetailCell"));
    m_pVideo->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the border and background on this widget; a rule without it would also
    // apply to the widgets placed on top.
    m_pVideo->setStyleSheet(
        QStringLiteral("QWidget#AlarmDetailCell{background:#000000;border:1px solid #3a3d42;}"));
    m_pVideo->setMinimumSize(320, 240);
    m_pSurface = new QCellVideoSurface(m_pVideo);
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("CellText"));
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setAlignment(Qt::AlignCenter);
    // The stretch of 1 gives extra height to the video, while the caption keeps the height of its
    // text.
    pLayout->addWidget(m_pVideo, 1);
    pLayout->addWidget(m_pText);
}

void QAlarmDetailCell::SetText(const QString& strText)
{
    m_pText->setText(strText);
}

QString QAlarmDetailCell::Text() const
{
    return m_pText->text();
}

// ---- record playback ----

QFAlarmManagePlaybackDlg::QFAlarmManagePlaybackDlg(QWidget* pParent, bool bStopAtEnd,
                                                   const char* pszObjectName)
    : QWidget(pParent), m_bStopAtEnd(bStopAtEnd)
{
    // The name has to be set before the end of the constructor, where objectName() is passed on to
    // load the style sheet.
    setObjectName(QLatin1String(pszObjectName));
    // Both forms keep the alarm centre's title key.
    setWindowTitle(tr("QAlarmManagePlaybackDlg"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCell = new QAlarmDetailCell(this);
    pLayout->addWidget(m_pCell, 1);
    InitAlarmDetailResources();
    resize(540, 440);
    setMinimumSize(540, 440);
    setMaximumSize(700, 600);
    auto* pBar = new QHBoxLayout;
    pBar->setSpacing(6);
    pBar->addStretch(1);
    auto* pGroup = new QGroupBox(this);
    pGroup->setObjectName(QStringLiteral("m_pGroupBox"));
    pGroup->setFixedSize(160, 60);
    // Picture buttons: the state's line icon, named by the tool tip.
    m_pcbxPlayPause = new QCheckBox(pGroup);
    m_pcbxPlayPause->setObjectName(QStringLiteral("m_pcbxPlayPause"));
    m_pcbxPlayPause->setGeometry(23, 7, 50, 50);
    // The check box serves as a two-state picture button, so its tick indicator is shrunk to
    // nothing and the icon alone remains.
    m_pcbxPlayPause->setStyleSheet(
        QStringLiteral("QCheckBox#m_pcbxPlayPause::indicator{width:0px;height:0px;}"));
    QTintedIcon::Apply(m_pcbxPlayPause, QStringLiteral(":/alarmdetail/icons/play.svg"), QSize(32, 32),
                       QStringLiteral(":/alarmdetail/icons/pause.svg"));
    m_pcbxPlayPause->setToolTip(tr("Play"));
    m_pBtnStopPlay = new QPushButton(pGroup);
    m_pBtnStopPlay->setObjectName(QStringLiteral("m_pBtnStopPlay"));
    m_pBtnStopPlay->setGeometry(92, 18, 45, 30);
    m_pBtnStopPlay->setToolTip(tr("Stop"));
    QTintedIcon::Apply(m_pBtnStopPlay, QStringLiteral(":/alarmdetail/icons/stop.svg"), QSize(20, 20));
    pBar->addWidget(pGroup);
    pBar->addStretch(1);
    pLayout->addLayout(pBar);
    connect(m_pBtnStopPlay, &QPushButton::clicked, this, &QFAlarmManagePlaybackDlg::OnBtnStopPlayClicked);
    m_pCell->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only the alarm centre's pane, which draws overlays, has the menu.
    m_pRClick = new QAlarmManagePBRClickAction(this);
    // The drawer is tested when the menu is asked for, not here, so SetIvsDrawComponent may be
    // called after construction.
    connect(m_pCell, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_pIvsDraw)
            m_pRClick->Popup(m_pCell->mapToGlobal(at));
    });
    // This listens to clicked and not toggled, because UpdatePlayPauseBtn calls setChecked: with
    // toggled, each correction of the button would start or pause the playback again.
    connect(m_pcbxPlayPause, &QCheckBox::clicked, this, &QFAlarmManagePlaybackDlg::OnBtnPlayPauseClicked);
    // The pane is connected to its own signals. RenderNotify emits them on whatever thread the
    // renderer calls it, and the queued connection moves the work to the pane's thread, where
    // widgets may be touched.
    connect(this, &QFAlarmManagePlaybackDlg::sgnRenderDataNotify, this,
            &QFAlarmManagePlaybackDlg::OnRenderDataNotify, Qt::QueuedConnection);
    connect(this, &QFAlarmManagePlaybackDlg::sgnRenderControlNotify, this,
            &QFAlarmManagePlaybackDlg::OnRenderControlNotify, Qt::QueuedConnection);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QFAlarmManagePlaybackDlg::~QFAlarmManagePlaybackDlg()
{
    Release();
}

// A null playback or render component gives -2 and leaves the current set-up alone. A null
// pDeviceInfo is accepted: PlayerType then falls back to 1 and no overlay is attached. Calling it
// again releases the previous components first, so listeners are not registered twice.
int QFAlarmManagePlaybackDlg::Init(IPlaybackComponent* pPlayback, IRenderComponent* pRender,
                                   IDeviceInfoComponent* pDeviceInfo)
{
    if (!pPlayback || !pRender)
        return -2;
    Release();
    m_pPlayback = pPlayback;
    m_pRender = pRender;
    m_pDeviceInfo = pDeviceInfo;
    m_pListener = new QPlayBackListener(this);
    connect(m_pListener, &QPlayBackListener::SgnStreamRunState, this,
            &QFAlarmManagePlaybackDlg::OnStreamRunState, Qt::QueuedConnection);
    connect(m_pListener, &QPlayBackListener::SgnLastPlaybackOver, this,
            &QFAlarmManagePlaybackDlg::OnLastPlaybackOver, Qt::QueuedConnection);
    m_pPlayback->AddListen(m_pListener, false);
    // The render component now holds a bare pointer to this pane; Release must remove it with the
    // same function and pointer before the pane is gone.
    m_pRender->AddMsgListener(&QFAlarmManagePlaybackDlg::RenderNotify, this);
    return 0;
}

// The order matters: StopWnd needs both components to close the session and port, and the listener
// is unregistered before it is deleted. The pointers are cleared last, so a second call finds
// nothing left to undo and OpenRecordFile returns -1 until the next Init.
int QFAlarmManagePlaybackDlg::Release()
{
    StopWnd();
    if (m_pPlayback && m_pListener)
        m_pPlayback->DeleteListen(m_pListener);
    if (m_pRender)
        m_pRender->RemoveMsgListener(&QFAlarmManagePlaybackDlg::RenderNotify, this);
    delete m_pListener;
    m_pListener = nullptr;
    m_pPlayback = nullptr;
    m_pRender = nullptr;
    m_pDeviceInfo = nullptr;
    return 0;
}

void QFAlarmManagePlaybackDlg::StopAll()
{
    StopWnd();
}

// Changes the button's look alone; the stream and m_nPlayStatus stay as they are.
void QFAlarmManagePlaybackDlg::ResetPlayBtn()
{
    m_pcbxPlayPause->setChecked(false);
    m_pcbxPlayPause->setToolTip(tr("Play"));
    m_pcbxPlayPause->show();
}

// Closes what is playing, requests the file's stream, then opens a port bound to that session.
// Returns the session, -1 before Init, -3 when the stream is refused and -4 when no port could be
// opened. The earlier recording is closed even if the new one then fails.
int QFAlarmManagePlaybackDlg::OpenRecordFile(const std::string& strCameraId,
                                             const RWSdk::RecordQueryItem& file)
{
    if (!m_pPlayback || !m_pRender)
        return -1;
    StopWnd();
    RWSdk::PlaybackSourceInfo source;
    source.nSource = file.nSource;
    source.nPlayType = RWSdk::RWSDK_PLAY_PLAYBACK;
    std::memcpy(source.szFileName, file.szFileName, sizeof source.szFileName - 1);
    source.nSsId = file.nSsId;
    std::memcpy(source.szDiskId, file.szDiskId, sizeof source.szDiskId - 1);
    source.nHandle = file.nHandle;
    // The time is read as an unsigned 32-bit number before widening, so a value with the top bit
    // set does not turn negative: -1 becomes 4294967295.
    source.nBeginTime = int64_t(uint32_t(file.nBeginTime));
    source.nEndTime = int64_t(uint32_t(file.nEndTime));
    const int nSession = m_pPlayback->GetCenterStreamByFile(
        strCameraId.c_str(), &source, m_pRender->GetDataCallback(), m_pRender, m_pListener);
    // Zero counts as a valid session here. Whether something plays is therefore told by
    // m_nPlayStatus and not by m_nSession.
    if (nSession < 0) {
        // The refusal is told in the cell rather than leaving it blank, so the
        // operator sees why nothing plays.
        m_pCell->SetText(ErrorText(nSession, !m_bStopAtEnd));
        return -3;
    }
    m_pCell->Surface()->Accept();
    int nPort = 0;
    if (m_pRender->OpenPortAndBind(PlayerType(m_pDeviceInfo, strCameraId.c_str()),
                                   m_pCell->Surface()->Handle(), nSession, &nPort, false) != 0) {
        // A session without a port would never be closed.
        m_pPlayback->CloseStream(nSession);
        // Told in the cell, as a refused stream is.
        m_pCell->SetText(tr("The record file cannot be played here."));
        return -4;
    }
    // The state is recorded once both session and port exist. StopWnd does nothing while
    // m_nPlayStatus is 0, so the failures above have to clean up for themselves.
    m_nSession = nSession;
    m_nPort = nPort;
    // The status is 0 with nothing open, 1 while playing and 2 while paused by the operator.
    m_nPlayStatus = 1;
    DeviceInfo device;
    // Overlays need a drawer, a known device and a device type that IsSpecialPlaybackDevType
    // accepts. AttachPort comes first because the callbacks below use the port's user data;
    // m_bIvsAttached then tells StopWnd that there is something to detach. If a condition fails,
    // the recording plays without overlays.
    if (m_pIvsDraw && m_pDeviceInfo &&
        m_pDeviceInfo->GetDeviceInfoByChnlId(strCameraId.c_str(), device) == 0 &&
        IsSpecialPlaybackDevType(device.m_nDevType) &&
        m_pIvsDraw->AttachPort(nPort, m_pCell->Surface()->Handle(), m_pRender->GetPlayer(nPort),
                               device.m_nDevType) == 0) {
        m_pRender->AddDrawCallBack(nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
        m_pRender->SetIVSCallBack(nPort, m_pIvsDraw->GetIvsInfoCallback(),
                                  m_pIvsDraw->GetPortUserData(nPort));
        m_bIvsAttached = true;
    }
    // This text stays until OnStreamRunState reports that the stream runs or has failed.
    m_pCell->SetText(tr("Video requesting"));
    UpdatePlayPauseBtn();
    return nSession;
}

// Closes the session first so that no more data is requested for the port being shut. Returns -1
// if nothing is open. Resetting the session, port and status is what makes the queued slots ignore
// notices still on their way, and both overlay flags go back to shown for the next recording.
int QFAlarmManagePlaybackDlg::StopWnd()
{
    if (!m_pPlayback || !m_pRender || m_nPlayStatus == 0)
        return -1;
    m_pPlayback->CloseStream(m_nSession);
    if (m_nPort > 0) {
        m_pRender->Stop(m_nPort);
        m_pRender->ClosePort(m_nPort, false);
        if (m_bIvsAttached && m_pIvsDraw)
            m_pIvsDraw->DetachPort(m_nPort);
    }
    m_bIvsAttached = false;
    m_nShowRule = 1;
    m_nShowObj = 1;
    m_nSession = 0;
    m_nPort = 0;
    m_nPlayStatus = 0;
    m_pCell->Surface()->Clear();
    m_pCell->SetText(QString());
    UpdatePlayPauseBtn();
    return 0;
}

// A null drawer is refused, so one that has been set stays. A recording already playing gets no
// overlay from this call; OpenRecordFile attaches the drawer on the next open.
int QFAlarmManagePlaybackDlg::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (!pIvsDraw)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

namespace {
// The log source of the playback pane's overlay operations.
const char kPlaybackLog[] = "QAlarmManagePlaybackDlg";
// Indexes 0 to 63 are accepted although the pane has a single cell, number 0.
constexpr int kPlaybackCells = 64;
}  // namespace

// The result is reset to its defaults before it is filled, so an index such as 5 returns 0 with
// default values and no error. Cell 0 gets real values while a recording is open. A bad index or a
// null pInfo gives -1 and writes nothing.
int QFAlarmManagePlaybackDlg::GetWndInfo(int n, AlarmCtrlPlaybackWndInfo* pInfo) const
{
    if (n < 0 || n >= kPlaybackCells) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "GetWndInfo(%d):out of index", n);
        return -1;
    }
    if (!pInfo) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "pInfo == NULL");
        return -1;
    }
    *pInfo = AlarmCtrlPlaybackWndInfo();
    if (n == 0 && m_nPlayStatus != 0) {
        pInfo->nWndIndex = 0;
        pInfo->nSessionId = m_nSession;
        pInfo->nPort = m_nPort;
        pInfo->nPlayStatus = m_nPlayStatus;
        pInfo->bShowRule = m_nShowRule;
        pInfo->bShowObj = m_nShowObj;
    }
    return 0;
}

// Toggles the rule overlay; -1, which the menu command passes, stands for cell 0. Nothing is
// toggled unless GetWndInfo reports an open recording for that cell. The return value is 0 even
// when no drawer is there to act on the new flag.
int QFAlarmManagePlaybackDlg::SetIvsRule(int n)
{
    if (n == -1)
        n = 0;
    if (n < 0 || n >= kPlaybackCells) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "SetIvsRule:%d out of index", n);
        return -1;
    }
    AlarmCtrlPlaybackWndInfo info;
    GetWndInfo(n, &info);
    if (info.nPlayStatus == 0) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR,
                "SetIvsRule:nWndIndex(%d) nPlayStatus(%d) is not Complete ", info.nWndIndex,
                info.nPlayStatus);
        return -1;
    }
    m_nShowRule = m_nShowRule == 1 ? 0 : 1;
    SwitchIvsRuleShow(n, m_nShowRule);
    return 0;
}

// The counterpart of SetIvsRule for the object overlay, with its own flag, so rules and objects
// can be shown independently.
int QFAlarmManagePlaybackDlg::SetIvsObj(int n)
{
    if (n == -1)
        n = 0;
    if (n < 0 || n >= kPlaybackCells) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "SetIvsObj:%d out of index", n);
        return -1;
    }
    AlarmCtrlPlaybackWndInfo info;
    GetWndInfo(n, &info);
    if (info.nPlayStatus == 0) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR,
                "SetIvsObj:nWndIndex(%d) nPlayStatus(%d) is not Complete ", info.nWndIndex, info.nPlayStatus);
        return -1;
    }
    m_nShowObj = m_nShowObj == 1 ? 0 : 1;
    SwitchIvsObjShow(n, m_nShowObj);
    return 0;
}

int QFAlarmManagePlaybackDlg::SwitchIvsRuleShow(int n, int nShow)
{
    if (!m_pIvsDraw)
        return -1;
    if (n < 0 || n >= kPlaybackCells) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsRuleShow(%d==>%d):out of index", n,
                nShow);
        return -1;
    }
    // The choice is stored for cell 0 even if no overlay is attached; the drawer is told just when
    // this port was attached to it. SetIvsShowFlag takes kind 1 for rules and kind 2 for objects.
    if (n == 0) {
        m_nShowRule = nShow;
        if (m_bIvsAttached)
            m_pIvsDraw->SetIvsShowFlag(m_nPort, 1, nShow);
    }
    return 0;
}

int QFAlarmManagePlaybackDlg::SwitchIvsObjShow(int n, int nShow)
{
    if (!m_pIvsDraw) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):m_pIvsDraw is NULL", n,
                nShow);
        return -1;
    }
    if (n < 0 || n >= kPlaybackCells) {
        WBL_LOG(kPlaybackLog, wbl::DPrintLog::LEVEL_ERROR, "SwitchIvsObjShow(%d==>%d):out of index", n,
                nShow);
        return -1;
    }
    if (n == 0) {
        m_nShowObj = nShow;
        if (m_bIvsAttached)
            m_pIvsDraw->SetIvsShowFlag(m_nPort, 2, nShow);
    }
    return 0;
}

// Rebuilds the menu from the present state, so the check marks follow m_nShowRule and m_nShowObj.
// The numbers 21 and 22 stored in the actions are what ExecMenuAction later reads to find the
// command. With nothing playing, the submenu is disabled and its entries have no check marks.
void QFAlarmManagePlaybackDlg::FillCellMenu(QMenu* pMenu) const
{
    if (!pMenu)
        return;
    const bool bPlaying = m_nPlayStatus != 0;
    pMenu->clear();
    QMenu* pCover = pMenu->addMenu(QObject::tr("IVS Cover"));
    pCover->menuAction()->setEnabled(bPlaying);
    QAction* pRule = pCover->addAction(QObject::tr("IVS Rule"));
    pRule->setData(21);
    QAction* pObject = pCover->addAction(QObject::tr("IVS Object"));
    pObject->setData(22);
    if (bPlaying) {
        pRule->setCheckable(true);
        pRule->setChecked(m_nShowRule == 1);
        pObject->setCheckable(true);
        pObject->setChecked(m_nShowObj == 1);
    }
}

// The last step from the menu: Popup shows it, Run takes the chosen action's number, and the
// command object calls SetIvsRule or SetIvsObj with -1. Other numbers do nothing and return 0.
int QFAlarmManagePlaybackDlg::ExecMenuAction(int nCommand)
{
    QAlarmManagePBMenuCmd* pCmd = m_pRClick->Command();
    if (nCommand == 21)
        return pCmd->OnIvsRuleCmd();
    if (nCommand == 22)
        return pCmd->OnIvsObjCmd();
    return 0;
}

void QFAlarmManagePlaybackDlg::UpdatePlayPauseBtn()
{
    // A click has already flipped the check box by itself, so it is set back here to what
    // m_nPlayStatus says. Pause is shown for status 1 alone; idle and paused both show Play.
    m_pcbxPlayPause->setChecked(m_nPlayStatus == 1);
    m_pcbxPlayPause->setToolTip(m_nPlayStatus == 1 ? tr("Pause") : tr("Play"));
    m_pcbxPlayPause->show();
}

void QFAlarmManagePlaybackDlg::OnBtnPlayPauseClicked()
{
    if (m_nPlayStatus == 0 || !m_pPlayback || !m_pRender) {
        // The pane does not know which file to play, so it asks through the signal and whoever
        // handles it is expected to call OpenRecordFile. If nothing was opened by the time the
        // signal returns, the update below puts the button back to Play.
        emit sgnStartPlay();
        UpdatePlayPauseBtn();
        return;
    }
    // Pausing and resuming act on both the player and the stream, so that data does not pile up in
    // front of a paused player.
    if (m_nPlayStatus == 1) {
        m_pRender->Pause(m_nPort);
        m_pPlayback->PauseStream(m_nSession);
        m_nPlayStatus = 2;
    } else {
        m_pRender->Resume(m_nPort);
        m_pPlayback->ContinueStream(m_nSession, 1.0f);
        m_nPlayStatus = 1;
    }
    UpdatePlayPauseBtn();
}

void QFAlarmManagePlaybackDlg::OnBtnStopPlayClicked()
{
    StopWnd();
}

void QFAlarmManagePlaybackDlg::OnStreamRunState(int nResult, int nType, int nPlaybackId, int nStreamSession)
{
    // The slot runs queued, so a report may arrive after its recording was closed or replaced; the
    // session number filters those out.
    if (m_nPlayStatus == 0 || nPlaybackId != m_nSession)
        return;
    if (nResult == 0) {
        // Of the successful reports, only kinds 304 and 305 mean here that the video is running;
        // after others the requesting text stays.
        if (nType != 304 && nType != 305)
            return;
        // A stream set up under a session of its own feeds the cell's port from now on.
        if (nStreamSession != m_nSession &&
            (!m_pRender || m_pRender->BindSession(m_nPort, nStreamSession) != 0))
            return;
        m_pCell->SetText(QString());
        UpdatePlayPauseBtn();
        return;
    }
    WBL_LOG(kLog, wbl::DPrintLog::LEVEL_ERROR, "record playback %d failed (%d, kind %d)", nPlaybackId,
            nResult, nType);
    // The stream and the port are let go before the reason is shown.
    StopWnd();
    // This must follow StopWnd, which blanks the caption and would wipe the reason.
    m_pCell->SetText(ErrorText(nResult, !m_bStopAtEnd));
}

// A static callback that gets the pane back through pUser. It touches no widget and just emits
// signals, and the message is cast according to nType. Ports are not filtered here but in the two
// slots, on the pane's thread, where m_nPort can be compared without a race.
int QFAlarmManagePlaybackDlg::RenderNotify(int, const RenderMsg* pMsg, void* pUser)
{
    if (!pMsg || !pUser)
        return -1;
    if (pMsg->nKind != RenderMsg::kNotice)
        return 0;
    auto* pPane = static_cast<QFAlarmManagePlaybackDlg*>(pUser);
    if (pMsg->nType == RenderMsg::kDataNotify)
        emit pPane->sgnRenderDataNotify(static_cast<const DataNotifyMsg*>(pMsg)->nNotice, pMsg->nPort);
    else if (pMsg->nType == RenderMsg::kRtspCtrl)
        emit pPane->sgnRenderControlNotify(static_cast<const RTSPCtrlMsg*>(pMsg)->bPause != 0, pMsg->nPort);
    return 0;
}

// The stream has ended, but the player may still hold pictures it has not shown, so closing the
// port here would cut off the end. With m_bStopAtEnd set, the kDataEnd notice that follows makes
// OnRenderDataNotify close it.
void QFAlarmManagePlaybackDlg::OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t, int)
{
    // The player is told the stream is over; it reports when it has shown the rest.
    if (m_nPlayStatus != 0 && int(nPlaybackId) == m_nSession && m_nPort > 0 && m_pRender)
        m_pRender->SetFileEnd(m_nPort);
}

void QFAlarmManagePlaybackDlg::OnRenderDataNotify(int nNotice, int nPort)
{
    // Without m_bStopAtEnd the port stays open at the end of the file until the operator or the
    // next recording closes it.
    if (m_bStopAtEnd && nNotice == DataNotifyMsg::kDataEnd && m_nPlayStatus != 0 && nPort == m_nPort)
        StopWnd();
}

// Pauses or continues the stream but leaves m_nPlayStatus at 1, so the button does not flicker
// with the buffer level. In status 2 the request is ignored; otherwise the player could restart a
// stream the operator has paused.
void QFAlarmManagePlaybackDlg::OnRenderControlNotify(bool bPause, int nPort)
{
    // The player's flow control: the stream waits while its buffer is full.
    if (m_nPlayStatus != 1 || nPort != m_nPort || !m_pPlayback)
        return;  // an operator's pause stays
    if (bPause)
        m_pPlayback->PauseStream(m_nSession);
    else
        m_pPlayback->ContinueStream(m_nSession, 1.0f);
}

// Turns a result code into the cell's message. Listed codes have a text of their own, such as 10
// for an offline device. Other codes, including the negative ones OpenRecordFile passes, get the
// prefix followed by the code's name. bTwin picks the prefix of the form that does not stop at the
// end.
QString QFAlarmManagePlaybackDlg::ErrorText(int nCode, bool bTwin)
{
    switch (nCode) {
        case 1:
            return QObject::tr("Fail to parse protocol");
        case 2:
            return QObject::tr("Fail to send data");
        case 3:
            return QObject::tr("Net connect fails");
        case 4:
            return QObject::tr("Already login");
        case 5:
            return QObject::tr("Already logout");
        case 6:
            return QObject::tr("Fail to parse XML");
        case 7:
            return QObject::tr("No right to playback");
        case 8:
            return QObject::tr("Unknow Device");
        case 9:
            return QObject::tr("Unknow Channel");
        case 10:
            return QObject::tr("Device is offline");
        case 11:
            return QObject::tr("RTSP connect fails");
        case 12:
            return QObject::tr("RTP listening fails");
        case 13:
            return QObject::tr("RTP connect fails");
        case 14:
            return QObject::tr("RTSP transport fails");
        case 15:
            return QObject::tr("Command has been canceled");
        case 16:
            return QObject::tr("Unknow Session");
        case 316:
            return QObject::tr("SS service unavaliable");
        case 1000430:
            return QObject::tr("service no register");
        case 1000527:
            return QObject::tr("SS service reconnect");
        default:
            break;
    }
    // The twin's key has no blank at its end; its translations end in one, so the
    // code's name never runs into the text.
    return (bTwin ? tr("Playback Error Reason:") : QObject::tr("Playback Error Reason: ")) +
           QCommon::CovertErrorNameByType(nCode);
}

QAlarmManagePBMenuCmd::QAlarmManagePBMenuCmd(QFAlarmManagePlaybackDlg* pPane, QObject* pParent)
    : QObject(pParent), m_pPane(pPane)
{
}

int QAlarmManagePBMenuCmd::OnIvsRuleCmd()
{
    return m_pPane ? m_pPane->SetIvsRule(-1) : -1;
}

int QAlarmManagePBMenuCmd::OnIvsObjCmd()
{
    return m_pPane ? m_pPane->SetIvsObj(-1) : -1;
}

// The menu and this object are children of the pane, and the command object is a child of this
// one, so Qt deletes all three with the pane.
QAlarmManagePBRClickAction::QAlarmManagePBRClickAction(QFAlarmManagePlaybackDlg* pPane)
    : QObject(pPane),
      m_pPane(pPane),
      m_pMenu(new QMenu(pPane)),
      m_pCmd(new QAlarmManagePBMenuCmd(pPane, this))
{
    setObjectName(QStringLiteral("QAlarmManagePBRClickAction"));
}

int QAlarmManagePBRClickAction::Popup(const QPoint& at)
{
    m_pMenu->clear();
    m_pPane->FillCellMenu(m_pMenu);
    // exec blocks until the menu closes and returns null if it was dismissed, which Run answers
    // with 0.
    return Run(m_pMenu->exec(at));
}

int QAlarmManagePBRClickAction::Run(QAction* pChosen)
{
    if (!pChosen)
        return 0;
    return m_pPane->ExecMenuAction(pChosen->data().toInt());
}

// ---- live video ----

QFAlarmManageRealVideoBtn::QFAlarmManageRealVideoBtn(QWidget* pParent, const char* pszFolder,
                                                     const char* pszName)
    : QWidget(pParent)
{
    // The alarm-host and door bar is named too, so its sheet has a file name.
    setObjectName(QLatin1String(pszName));
    LoadModuleStyleSheet(this, QLatin1String(pszFolder), objectName());
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch goes in first, so buttons added later line up at the right edge.
    pLayout->addStretch(1);
}

// Takes the button over as a child and appends it on the right. A null button or one already in
// the bar is ignored, so it cannot appear twice.
void QFAlarmManageRealVideoBtn::AddButton(QWidget* pButton)
{
    if (!pButton || m_buttons.contains(pButton))
        return;
    pButton->setParent(this);
    m_buttons.append(pButton);
    layout()->addWidget(pButton);
}

// Builds one of two forms from bCentre: the alarm centre's has a sound button and the overlay
// menu, the other has a close button alone, a fuller cell menu and messages to the operator.
// m_nKey is this pane's own listener key, by which it recognises answers to its own requests.
QFAlarmManageRealVideoDlg::QFAlarmManageRealVideoDlg(QWidget* pParent, bool bCentre,
                                                     const char* pszObjectName)
    : QWidget(pParent), m_nKey(NextListenerKey()), m_bCentre(bCentre)
{
    InitAlarmDetailResources();
    setObjectName(QLatin1String(pszObjectName));
    // Both forms keep the alarm centre's title key.
    setWindowTitle(tr("QAlarmManageRealVideoDlg"));
    resize(515, 415);
    setMinimumSize(515, 415);
    setMaximumSize(700, 700);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("m_labelWndTitle"));
    m_pTitle->setTextFormat(Qt::PlainText);
    // A long caption wraps within the pane rather than widening the window past its edge.
    m_pTitle->setWordWrap(true);
    m_pTitle->hide();
    pLayout->addWidget(m_pTitle);
    m_pCell = new QAlarmDetailCell(this);
    pLayout->addWidget(m_pCell, 1);
    m_pBtnMgr = bCentre ? new QAlarmManageRealVideoBtn(this) : new QFAlarmManageRealVideoBtn(this);
    // Picture buttons of 20 by 18.
    m_pBtnClose = new QPushButton(m_pBtnMgr);
    m_pBtnClose->setObjectName(QStringLiteral("BTN_CLOSE"));
    m_pBtnClose->setFixedSize(20, 18);
    QTintedIcon::Apply(m_pBtnClose, QStringLiteral(":/alarmdetail/icons/close.svg"), QSize(14, 14));
    // Made in both forms so that UpdateSoundBox can use it without a test; the form without sound
    // hides it further down.
    m_pBtnVoice = new QCheckBox(this);
    m_pBtnVoice->setObjectName(QStringLiteral("BTN_VOICE"));
    m_pBtnVoice->setFixedSize(20, 18);
    m_pBtnVoice->setStyleSheet(QStringLiteral("QCheckBox#BTN_VOICE::indicator{width:0px;height:0px;}"));
    QTintedIcon::Apply(m_pBtnVoice, QStringLiteral(":/alarmdetail/icons/audio.svg"), QSize(14, 14));
    m_pBtnVoice->setToolTip(QAlarmManageRealVideoBtn::tr("Audio"));
    if (bCentre)
        m_pBtnMgr->AddButton(m_pBtnVoice);
    m_pBtnMgr->AddButton(m_pBtnClose);
    pLayout->addWidget(m_pBtnMgr);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QFAlarmManageRealVideoDlg::CloseVideo);
    connect(m_pBtnVoice, &QCheckBox::clicked, this, [this] { SwitchSound(); });
    if (bCentre) {
        m_pBtnClose->setToolTip(QAlarmManageRealVideoBtn::tr("Close"));
    } else {
        // The alarm-host and door form's bar only closes the video.
        m_pBtnVoice->hide();
        m_bNotices = true;
        connect(this, &QFAlarmManageRealVideoDlg::sgnshowNotify, this,
                &QFAlarmManageRealVideoDlg::OnShowRecordResult);
    }
    UpdateSoundBox();
    m_pCellMenu = new QMenu(this);
    m_pCellMenu->setObjectName(bCentre ? QStringLiteral("QAlarmLinkRMMenu") : QStringLiteral("m_cellMenu"));
    m_pCell->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pCell, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* pMenu = CellMenu(at);
        // The centre's linkage menu runs modally, as the linkage grid's does.
        if (m_bCentre)
            pMenu->exec(m_pCell->mapToGlobal(at));
        else if (!pMenu->isEmpty())
            pMenu->popup(m_pCell->mapToGlobal(at));
    });
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// Call it after Init: the recorder is made only when m_pStream is set, and Release deletes it, so
// a new Init needs a new SetTools. Each tool may be null, and the menu then leaves out what
// depends on it.
void QFAlarmManageRealVideoDlg::SetTools(ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord,
                                         IPtzComponent* pPtz, QSnapPic* pSnap,
                                         IOprLogHandleComponent* pOprLog)
{
    m_pTalk = pTalk;
    m_pRecord = pRecord;
    m_pPtz = pPtz;
    if (m_pRecord && m_pStream && !m_pRecorder) {
        // The recording has a main stream of its own: the cell's may close or switch meanwhile.
        m_pRecorder = new QLocalRecord(this);
        m_pRecorder->SetRealStreamComponent(m_pStream);
        m_pRecorder->SetRecordAccessComponent(m_pRecord);
        const LocalRecordTexts texts{{tr("Start Record Succeed"), tr("Start Record Failed"),
                                      tr("Stop Record Succeed"), tr("Stop Record Failed")},
                                     {}};
        // The texts are captured by value because the local variable is gone when the first result
        // arrives.
        connect(m_pRecorder, &QLocalRecord::sgnRecordResult, this,
                [this, texts](int, int nResult) { PageServicesOf(this).Notify(texts.ForResult(nResult)); });
        connect(m_pRecorder, &QLocalRecord::sgnStopRecord, this,
                [this](uint nSession, GXM::Enum_Record_info) {
                    if (m_pRecorder->StopEnded(m_nRecord, nSession))
                        PageServicesOf(this).Notify(tr("Record is Finished"));
                });
    }
    m_pOprLog = pOprLog;
    // The earlier snapshot object is disconnected first, so its results are no longer told here,
    // and the count of awaited pictures starts again from zero.
    if (m_pSnap)
        disconnect(m_pSnap, nullptr, this, nullptr);
    m_pSnap = pSnap;
    m_nSnapsPending = 0;
    if (!m_pSnap)
        return;
    // Only the pictures this pane asked for are told here.
    m_pSnap->TellResults(
        this, [this](bool, const QString& strText) { PageServicesOf(this).Notify(strText); },
        &m_nSnapsPending);
}

int QFAlarmManageRealVideoDlg::Snapshot()
{
    if (!m_pSnap || !m_bBound || m_nPort == 0)
        return -1;
    const SnapChannelInfo info = QSnapPic::ChannelInfoOf(m_strChannel, m_pDeviceInfo);
    return m_pSnap->SaveCounted(info, m_nPort, m_nSnapsPending) >= 0 ? 0 : -1;
}

// Steers the camera so that the clicked point becomes the centre. The point is relative to the
// cell and needs a bound picture and the right to steer. Returns 0 once the command was accepted,
// and only then is the operation logged.
int QFAlarmManageRealVideoDlg::CentreAt(const QPoint& at)
{
    if (!m_pPtz || !m_bBound || m_strChannel.isEmpty())
        return -1;
    const QByteArray id = m_strChannel.toUtf8();
    if (m_pPtz->HasPtzRight(id.constData()) != 1) {
        PageServicesOf(this).Notify(tr("You have no right to steer this camera."));
        return -1;
    }
    // The place as a share of the picture from its centre, in 16384ths of each side.
    const QSize size = m_pCell->Video()->size();
    if (size.width() <= 0 || size.height() <= 0)
        return -1;
    // The cell also holds the caption, so the point is first converted to the coordinates of the
    // video widget.
    const QPoint p = m_pCell->Video()->mapFrom(m_pCell, at);
    // The offset runs from about -8192 to 8192. With a width of 640 the centre is (640 - 1) / 2 =
    // 319: a click at 639 gives 320 * 16384 / 640 = 8192, and one at 0 gives -8166.
    const int x = int((int64_t(p.x() - (size.width() - 1) / 2) * 16384) / size.width());
    const int y = int((int64_t(p.y() - (size.height() - 1) / 2) * 16384) / size.height());
    if (m_pPtz->PtzSite(id.constData(), x, y, 0, 1) != 0)
        return -1;
    if (m_pOprLog)
        m_pOprLog->UploadOprLog(4, QDateTime::currentSecsSinceEpoch(), id.constData(),
                                tr("Centre the camera here").toUtf8().constData(), 0);
    return 0;
}

int QFAlarmManageRealVideoDlg::SetTalkEntity(RWSdk::IRWSDKEntity* pEntity)
{
    return m_talk.TakeSender(pEntity);
}

// Stops a running talk, or starts one with the shown camera's device. Starting needs the sender
// from SetTalkEntity, the components and a bound picture, else it returns -1 without a message.
// Other outcomes are told through TalkTexts.
int QFAlarmManageRealVideoDlg::ToggleTalk()
{
    if (m_talk.IsOn()) {
        StopTalk();
        return 0;
    }
    if (!m_pTalk || !m_pRender || !m_pDeviceInfo || !m_talk.HasSender() || !m_bBound ||
        m_strChannel.isEmpty())
        return -1;
    // A talk the device refused or lost ends here too.
    m_talk.Listen(this, m_pTalk, m_nKey, [this](bool bRefused) {
        StopTalk();
        if (bRefused)
            PageServicesOf(this).Notify(tr("Fail to open SoundTalk!"));
    });
    CellTalkAsk ask(m_pTalk, m_pRender, m_pDeviceInfo, m_strChannel, m_nKey, this);
    ask.keep = TalkFormatKeep::Component;
    const CellTalkStart result = m_talk.Start(ask);
    const QString strText = TalkTexts().For(result);
    if (!strText.isEmpty())
        PageServicesOf(this).Notify(strText);
    return result == CellTalkStart::Started ? 0 : -1;
}

CellTalkTexts QFAlarmManageRealVideoDlg::TalkTexts()
{
    return {tr("Other device is  talking!"), tr("Client is broadcasting !"),
            tr("Audio is open,can't open soundtalk!"), tr("Device have not talk right!"),
            tr("Fail to open SoundTalk!")};
}

void QFAlarmManageRealVideoDlg::StopTalk()
{
    m_talk.Stop(m_pTalk, m_pRender);
}

// m_nRecord holds the running recording's number, with 0 for none. A start needs a bound picture
// and a record path. Stopping is checked first, so a running recording can be ended even if those
// conditions no longer hold.
int QFAlarmManageRealVideoDlg::ToggleRecord()
{
    if (!m_pRecorder)
        return -1;
    if (m_nRecord != 0) {
        m_pRecorder->StopRecord(m_nRecord);
        // Cleared at once and not when the recorder reports back, so the menu offers a start again
        // straight away.
        m_nRecord = 0;
        if (m_pOprLog)
            m_pOprLog->UploadOprLog(7, QDateTime::currentSecsSinceEpoch(), m_strChannel.toUtf8().constData(),
                                    tr("Record stop!").toUtf8().constData(), 0);
        return 0;
    }
    if (!m_bBound || m_strChannel.isEmpty() || m_strRecordPath.isEmpty())
        return -1;
    m_nRecord = m_pRecorder->StartRecord(m_strChannel, 1, 1, m_strRecordPath, 0);
    if (m_nRecord == 0) {
        PageServicesOf(this).Notify(tr("Start Record Failed"));
        return -1;
    }
    if (m_pOprLog)
        m_pOprLog->UploadOprLog(7, QDateTime::currentSecsSinceEpoch(), m_strChannel.toUtf8().constData(),
                                tr("Record start!").toUtf8().constData(), 0);
    return 0;
}

QMenu* QFAlarmManageRealVideoDlg::CellMenu(const QPoint& at)
{
    m_pCellMenu->clear();
    // clear() leaves the submenus it made; the cover is built afresh.
    qDeleteAll(m_pCellMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    if (m_bCentre) {
        FillLinkageMenu();
        return m_pCellMenu;
    }
    // Without a bound picture the menu stays empty, and the constructor's handler then does not
    // show it.
    if (!m_bBound)
        return m_pCellMenu;
    if (m_pSnap)
        m_pCellMenu->addAction(tr("Snapshot"), this, [this] { Snapshot(); })
            ->setObjectName(QStringLiteral("actSnapshot"));
    if (m_pRecorder && !m_strRecordPath.isEmpty())
        m_pCellMenu
            ->addAction(m_nRecord != 0 ? tr("Stop Record") : tr("Start Record"), this,
                        [this] { ToggleRecord(); })
            ->setObjectName(QStringLiteral("actRecord"));
    if (m_pTalk && m_talk.HasSender())
        m_pCellMenu
            ->addAction(m_talk.IsOn() ? tr("Stop talk") : tr("Start talk"), this, [this] { ToggleTalk(); })
            ->setObjectName(QStringLiteral("actTalk"));
    if (m_pPtz) {
        // The click point is captured by value, since the action runs later, when the mouse has
        // moved to the menu entry.
        m_pCellMenu->addAction(tr("Centre the camera here"), this, [this, at] { CentreAt(at); })
            ->setObjectName(QStringLiteral("actCentre"));
    }
    if (m_pIvsDraw) {
        QMenu* pCover = m_pCellMenu->addMenu(tr("IVS Cover"));
        pCover->setObjectName(QStringLiteral("menuIvsCover"));
        pCover->menuAction()->setObjectName(QStringLiteral("actIvsCover"));
        pCover->menuAction()->setEnabled(m_bIvsAttached);
        const struct {
            int nKind;
            QString strText;
            const char* pszName;
        } kItems[] = {{1, tr("IVS Rule"), "actIvsRule"}, {2, tr("IVS Object"), "actIvsObject"}};
        for (const auto& item : kItems) {
            // The item is copied into the lambda because kItems is local and no longer exists when
            // the entry is chosen.
            QAction* pAction =
                pCover->addAction(item.strText, this, [this, item] { SwitchIvsShow(item.nKind); });
            pAction->setObjectName(QString::fromLatin1(item.pszName));
            pAction->setCheckable(true);
            pAction->setChecked(IvsShown(item.nKind));
        }
    }
    return m_pCellMenu;
}

// The centre's cell has the linkage grid's menu: the overlays only, offered on a
// free cell too, where they stay off.
void QFAlarmManageRealVideoDlg::FillLinkageMenu()
{
    // Stays false for an unknown device, an empty cell or a device type without overlays; the
    // submenu is then disabled and its entries are not checkable.
    bool bIvs = false;
    if (m_pDeviceInfo && !m_strChannel.isEmpty()) {
        DeviceInfo device;
        bIvs = m_pDeviceInfo->GetDeviceInfoByChnlId(m_strChannel.toUtf8().constData(), device) == 0 &&
               IsSpecialPlaybackDevType(device.m_nDevType);
    }
    QMenu* pCover = m_pCellMenu->addMenu(QObject::tr("IVS Cover"));
    pCover->setObjectName(QStringLiteral("menuIvsCover"));
    pCover->menuAction()->setObjectName(QStringLiteral("actIvsCover"));
    pCover->menuAction()->setEnabled(m_bBound && bIvs);
    const struct {
        int nKind;
        int nCommand;
        QString strText;
        const char* pszName;
    } kItems[] = {{1, 21, QObject::tr("IVS Rule"), "actIvsRule"},
                  {2, 22, QObject::tr("IVS Object"), "actIvsObject"}};
    for (const auto& item : kItems) {
        QAction* pAction = pCover->addAction(item.strText, this, [this, item] { SwitchIvsShow(item.nKind); });
        pAction->setObjectName(QString::fromLatin1(item.pszName));
        pAction->setData(item.nCommand);
        pAction->setCheckable(bIvs);
        pAction->setChecked(bIvs && IvsShown(item.nKind));
    }
    LoadModuleStyleSheet(m_pCellMenu, QStringLiteral("QAlarmCtrl"), m_pCellMenu->objectName());
}

int QFAlarmManageRealVideoDlg::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (!pIvsDraw)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

// An analysis camera's video gets the overlay drawer once it plays.
void QFAlarmManageRealVideoDlg::AttachIvs()
{
    // Runs after the session is bound and m_nPort is set. It leaves quietly if the drawer, the
    // device or its type does not fit, and the video then plays without overlays. The callbacks
    // are set after AttachPort because they use the port's user data, and m_bIvsAttached is set
    // last, so it stands for a completed attachment.
    DeviceInfo device;
    if (!m_pIvsDraw || !m_pRender || !m_pDeviceInfo || m_nPort <= 0 ||
        m_pDeviceInfo->GetDeviceInfoByChnlId(m_strChannel.toUtf8().constData(), device) != 0 ||
        !IsSpecialPlaybackDevType(device.m_nDevType))
        return;
    if (m_pIvsDraw->AttachPort(m_nPort, m_pCell->Surface()->Handle(), m_pRender->GetPlayer(m_nPort),
                               device.m_nDevType) != 0)
        return;
    m_pRender->AddDrawCallBack(m_nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
    m_pRender->SetIVSCallBack(m_nPort, m_pIvsDraw->GetIvsInfoCallback(),
                              m_pIvsDraw->GetPortUserData(m_nPort));
    m_bIvsAttached = true;
}

int QFAlarmManageRealVideoDlg::SwitchIvsShow(int nKind)
{
    if ((nKind != 1 && nKind != 2) || !m_bIvsAttached || !m_pIvsDraw)
        return -1;
    // The reference selects the flag to flip, so one piece of code serves rules (1) and objects
    // (2). Returning early while nothing is attached keeps the flags at their shown state.
    int& nShow = nKind == 1 ? m_nShowRule : m_nShowObj;
    nShow = nShow == 1 ? 0 : 1;
    m_pIvsDraw->SetIvsShowFlag(m_nPort, nKind, nShow);
    return 0;
}

QFAlarmManageRealVideoDlg::~QFAlarmManageRealVideoDlg()
{
    Release();
}

// Unlike the playback pane, this one also requires the device component. Release runs first, which
// closes the video and drops the recorder as well as the listener.
int QFAlarmManageRealVideoDlg::Init(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                    IDeviceInfoComponent* pDeviceInfo)
{
    if (!pStream || !pRender || !pDeviceInfo)
        return -1;
    Release();
    m_pStream = pStream;
    m_pRender = pRender;
    m_pDeviceInfo = pDeviceInfo;
    m_pListener = new QRealStreamListener(this);
    connect(m_pListener, &QRealStreamListener::SgnGetStreamResult, this,
            &QFAlarmManageRealVideoDlg::OnGetStreamResult, Qt::QueuedConnection);
    m_pStream->AddListen(m_pListener, m_nKey);
    return 0;
}

// CloseVideo comes first because it needs the components and the recorder to end the talk, the
// recording and the stream. The listeners are removed before their objects are deleted, and the
// pointers are cleared last.
void QFAlarmManageRealVideoDlg::Release()
{
    CloseVideo();
    m_talk.Unlisten(m_pTalk, m_nKey);
    if (m_pRecorder) {
        m_pRecorder->DetachComponents();
        delete m_pRecorder;
        m_pRecorder = nullptr;
    }
    if (m_pStream && m_pListener)
        m_pStream->DeleteListen(m_pListener, m_nKey);
    delete m_pListener;
    m_pListener = nullptr;
    m_pStream = nullptr;
    m_pRender = nullptr;
    m_pDeviceInfo = nullptr;
}

// Looks the device up before closing anything, because one form keeps its current picture when the
// device is unknown. Returns the session or -1; the picture itself appears later, when
// OnGetStreamResult binds it.
int QFAlarmManageRealVideoDlg::OpenRealVideo(const std::string& strChannelId, int)
{
    if (!m_pStream || !m_pRender || !m_pDeviceInfo)
        return -1;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.c_str(), device) != 0) {
        // The alarm-host and door form leaves its cell as it is; the centre's says the device is gone.
        if (m_bNotices)
            return -1;
        CloseVideo();
        // Has to come after CloseVideo, which blanks the caption.
        CellText(tr("device is delete!"));
        return -1;
    }
    CloseVideo();
    return OpenStream(strChannelId, ChooseStreamType(strChannelId));
}

int QFAlarmManageRealVideoDlg::OpenStream(const std::string& strChannelId, int nType)
{
    // Remembered before the right is checked, so that ChangeGrant can open the camera once the
    // right is given.
    m_strWanted = QString::fromStdString(strChannelId);
    if (!m_pDeviceInfo->IsRight(strChannelId.c_str(), 1, 1)) {
        CellText(tr("You have no right to view this camera."));
        return -1;
    }
    m_strChannel = QString::fromStdString(strChannelId);
    m_pCell->Surface()->Accept();
    m_nOpenedType = nType;
    // The session is requested first and the port opened next, but they are joined in
    // OnGetStreamResult when the stream is reported open. Zero counts as failure here, since
    // m_nSession uses 0 for no session.
    const int nSession = m_pStream->GetStream(strChannelId.c_str(), nType, m_pRender->GetDataCallback(),
                                              m_pRender, m_nKey, m_bStreamFlag);
    if (nSession <= 0) {
        CellText(tr("The live video cannot be requested."));
        // An empty m_strChannel next to a filled m_strWanted marks a camera that is wanted but not
        // open; OnStatusChange tries such a camera again.
        m_strChannel.clear();
        return -1;
    }
    int nPort = 0;
    if (m_pRender->OpenPort(PlayerType(m_pDeviceInfo, strChannelId.c_str()), m_pCell->Surface()->Handle(),
                            &nPort, m_bStreamFlag) != 0) {
        // m_nSession is not set yet, so CloseStreams could not close this session later.
        m_pStream->CloseStream(nSession);
        CellText(tr("The live video cannot be requested."));
        m_strChannel.clear();
        return -1;
    }
    m_nSession = nSession;
    m_nPort = nPort;
    std::string strName;
    std::string strDevice;
    m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.c_str(), strName, strDevice);
    CellText(tr("Video requesting"));
    m_pCell->setToolTip(QString::fromStdString(strName));
    return nSession;
}

void QFAlarmManageRealVideoDlg::SwitchStream(int nStreamType)
{
    // Stored even if nothing is playing, because ChooseStreamType reads it at the next open. The
    // rest switches a bound picture, and only if type 1 or 2 is asked for and differs from the one
    // already open.
    m_nStreamType = nStreamType;
    if (!m_bBound || m_strChannel.isEmpty() || (nStreamType != 1 && nStreamType != 2) ||
        nStreamType == m_nOpenedType)
        return;
    // A copy is needed: CloseStreams below empties m_strChannel before the camera is opened again.
    const std::string strChannel = m_strChannel.toStdString();
    DeviceInfo device;
    // A channel whose device is no longer known stays as it plays, without a word.
    if (nStreamType == 2 &&
        (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfoByChnlId(strChannel.c_str(), device) != 0))
        return;
    if (nStreamType == 2 && !SubStreamOffered(strChannel)) {
        if (m_bNotices)
            PageServicesOf(this).Notify(QObject::tr("No AssisStream Right"));
        return;
    }
    CloseStreams();
    OpenStream(strChannel, nStreamType);
}

int QFAlarmManageRealVideoDlg::SetStreamParam(int nValue)
{
    if (!m_pStream)
        return -1;
    // The live streams' own answer (a transport they do not know) is theirs to log.
    m_pStream->SetDefaultMediaTran(nValue, 3);
    return 0;
}

void QFAlarmManageRealVideoDlg::SetWndTitle(const QString& strTitle)
{
    if (strTitle.isEmpty())
        return;
    m_strTitle = strTitle;
    m_pTitle->setText(strTitle);
    m_pTitle->show();
}

int QFAlarmManageRealVideoDlg::SetLiveWndFlag(bool bFlag)
{
    // Takes effect at the next open, where both the stream request and the port receive it.
    m_bStreamFlag = bFlag;
    return 0;
}

void QFAlarmManageRealVideoDlg::SetWndFlagB(bool bFlag)
{
    // Turning the texts off also blanks the current one; turning them on does not bring it back,
    // so the caption fills with the next message.
    m_bShowTexts = bFlag;
    if (!bFlag)
        m_pCell->SetText(QString());
}

void QFAlarmManageRealVideoDlg::CellText(const QString& strText)
{
    m_pCell->SetText(m_bShowTexts ? strText : QString());
}

int QFAlarmManageRealVideoDlg::OnShowRecordResult(QString strText)
{
    if (strText.isEmpty() || !m_bNotices)
        return -1;
    PageServicesOf(this).Notify(strText);
    return 0;
}

int QFAlarmManageRealVideoDlg::ChooseStreamType(const std::string& strChannelId) const
{
    // One cell is a split of nine or fewer: the main stream unless the operator chose the sub-stream.
    if (m_bAutoStreamType || m_nStreamType != 2)
        return 1;
    // Falls back to the main stream when the sub-stream was chosen but the camera does not offer
    // it.
    return SubStreamOffered(strChannelId) ? 2 : 1;
}

// Finds the device and the channel's unit, then asks for the stream type of that unit; 2 means a
// sub-stream exists. A failed lookup counts as not offered.
bool QFAlarmManageRealVideoDlg::SubStreamOffered(const std::string& strChannelId) const
{
    DeviceInfo device;
    EncChannelInfo channel;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfoByChnlId(strChannelId.c_str(), device) != 0 ||
        m_pDeviceInfo->GetChannelInfo(strChannelId.c_str(), channel) != 0)
        return false;
    return m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex) == 2;
}

// Finishes what OpenStream began. The key, the session and m_bBound are checked because the report
// is queued: it may belong to a stream closed meanwhile or repeat an earlier one. Success binds
// the session to the port, then attaches overlays and enables sound.
void QFAlarmManageRealVideoDlg::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey || !m_pRender || nSession != m_nSession || m_bBound)
        return;
    if (nResult == 0 && m_pRender->BindSession(m_nPort, m_nSession) == 0) {
        m_bBound = true;
        m_pCell->SetText(QString());
        AttachIvs();
        UpdateSoundBox();
        if (m_pOprLog)
            m_pOprLog->UploadOprLog(3, QDateTime::currentSecsSinceEpoch(), m_strChannel.toUtf8().constData(),
                                    QObject::tr("Open Video").toUtf8().constData(), 0);
        return;
    }
    WBL_LOG(kLog, wbl::DPrintLog::LEVEL_ERROR, "alarm detail: live stream %ld did not open (%d)", nSession,
            nResult);
    // CloseVideo also forgets m_strWanted, so a stream that failed to open is not retried by
    // OnStatusChange or ChangeGrant.
    CloseVideo();
    CellText(tr("The live video did not open."));
}

// Goes one step beyond CloseStreams by dropping the wanted camera, so later status or right
// changes do not reopen it.
void QFAlarmManageRealVideoDlg::CloseVideo()
{
    CloseStreams();
    m_strWanted.clear();
}

int QFAlarmManageRealVideoDlg::SwitchSound()
{
    if (!m_bBound || !m_pRender || m_nPort == 0) {
        UpdateSoundBox();
        return -1;
    }
    if (m_bSound) {
        m_pRender->CloseSound(m_nPort, false);
    } else if (m_pRender->OpenSound(m_nPort) != 0) {
        // The click has already flipped the box, so it is set back to the real state, m_bSound,
        // before the failure is told.
        UpdateSoundBox();
        emit sgnshowNotify(tr("Open sound failed"));
        return -1;
    }
    m_bSound = !m_bSound;
    UpdateSoundBox();
    return 0;
}

void QFAlarmManageRealVideoDlg::UpdateSoundBox()
{
    m_pBtnVoice->setEnabled(m_bBound);
    m_pBtnVoice->setChecked(m_bSound);
}

// Ends whatever uses the picture before the picture itself: talk, recording, sound, overlay, then
// the port and the session. Each step has its own test, so it also works when nothing or just a
// part is open. m_strWanted is kept, which lets SwitchStream and OnStatusChange open the camera
// again.
void QFAlarmManageRealVideoDlg::CloseStreams()
{
    StopTalk();
    if (m_nRecord != 0 && m_pRecorder) {
        m_pRecorder->StopRecord(m_nRecord);
        m_nRecord = 0;
    }
    if (m_nPort != 0 && m_pRender && m_bSound)
        m_pRender->CloseSound(m_nPort, false);
    m_bSound = false;
    if (m_nPort != 0 && m_bIvsAttached && m_pIvsDraw)
        m_pIvsDraw->DetachPort(m_nPort);
    m_bIvsAttached = false;
    m_nShowRule = 1;
    m_nShowObj = 1;
    if (m_nPort != 0 && m_pRender)
        m_pRender->ClosePort(m_nPort, false);
    if (m_nSession > 0 && m_pStream)
        m_pStream->CloseStream(m_nSession);
    m_nPort = 0;
    m_nSession = 0;
    m_bBound = false;
    // Follows the reset of m_bBound and m_bSound, so the box ends up disabled and unchecked.
    UpdateSoundBox();
    m_strChannel.clear();
    m_pCell->Surface()->Clear();
    m_pCell->SetText(QString());
}

// A channel id begins with its device's id and a '$'. Including the '$' in the comparison stops
// device "12" from matching a channel of device "123".
void QFAlarmManageRealVideoDlg::OnStatusChange(const char* pszDeviceId)
{
    if (!pszDeviceId || !m_pDeviceInfo ||
        !m_strWanted.startsWith(QString::fromUtf8(pszDeviceId) + QLatin1Char('$')))
        return;
    int nState = 0;
    if (m_pDeviceInfo->GetDeviceState(pszDeviceId, nState) != 0)
        return;
    // State 2 is shown as offline: the streams close but the wanted camera is kept. Any other
    // state finds m_strChannel empty and opens it again, while a camera that is already open is
    // left alone.
    if (nState == 2) {
        const QString strWanted = m_strWanted;
        CloseStreams();
        m_strWanted = strWanted;
        CellText(tr("Device is offline"));
    } else if (m_strChannel.isEmpty()) {
        OpenRealVideo(m_strWanted.toStdString(), 1);
    }
}

// Opening again handles both directions: a lost right ends in the refusal text of OpenStream, a
// new one brings the picture. toStdString makes a separate copy, so CloseVideo can empty
// m_strWanted during the call.
void QFAlarmManageRealVideoDlg::ChangeGrant()
{
    if (!m_strWanted.isEmpty())
        OpenRealVideo(m_strWanted.toStdString(), 1);
}

void QFAlarmManageRealVideoDlg::OnChangeDevice(const char* pszDeviceId, int nKind)
{
    if (!pszDeviceId || nKind != 1)
        return;
    // Only a deletion of the shown camera's device clears the cell: another device's
    // would close a camera that still exists and say its device was deleted.
    if (m_strChannel.startsWith(QString::fromUtf8(pszDeviceId) + QLatin1Char('$'))) {
        CloseVideo();
        CellText(tr("device is delete!"));
    }
}

// ---- alarm picture ----

QFAlarmManagePicShowDlg::QFAlarmManagePicShowDlg(QWidget* pParent, const char* pszObjectName,
                                                 bool bLogFailure)
    : QWidget(pParent), m_bLogFailure(bLogFailure)
{
    setObjectName(QLatin1String(pszObjectName));
    // The title is the form's text key, its object name.
    setWindowTitle(tr(pszObjectName));
    resize(495, 395);
    setMinimumSize(495, 395);
    setMaximumSize(700, 700);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_labelPic = new QLabel(this);
    m_labelPic->setObjectName(QStringLiteral("m_labelPic"));
    m_labelPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_labelPic->setMinimumSize(320, 240);
    pLayout->addWidget(m_labelPic, 1);
    auto* pBar = new QHBoxLayout;
    m_cbxRule = new QCheckBox(tr("show Rule"), this);
    m_cbxRule->setObjectName(QStringLiteral("m_cbxRule"));
    m_cbxRule->setFixedSize(80, 23);
    pBar->addWidget(m_cbxRule);
    m_pDrawer = new QIvsPicRuleDrawer(this);
    m_labelDescription = new QLabel(this);
    m_labelDescription->setObjectName(QStringLiteral("m_labelDescription"));
    m_labelDescription->setTextFormat(Qt::PlainText);
    m_btnSave = new QPushButton(tr("Save"), this);
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));
    // 60 x 22, wider where the translation needs it.
    m_btnSave->setFixedSize(qMax(60, m_btnSave->fontMetrics().horizontalAdvance(m_btnSave->text()) + 16), 22);
    pBar->addWidget(m_labelDescription, 1);
    pBar->addWidget(m_btnSave);
    pLayout->addLayout(pBar);
    connect(m_btnSave, &QPushButton::clicked, this, &QFAlarmManagePicShowDlg::OnBtnSaveClick);
    connect(m_cbxRule, &QCheckBox::clicked, this, &QFAlarmManagePicShowDlg::OnBtnRuleClicked);
    ResetPicture();
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// Puts the pane back to having no picture and disables what needs one. The constructor calls it
// once the drawer and the controls exist, since it uses them all.
void QFAlarmManagePicShowDlg::ResetPicture()
{
    m_bytes.clear();
    m_image = QImage();
    m_scaled = QImage();
    m_pDrawer->Clear();
    m_bShowRule = false;
    m_cbxRule->setChecked(false);
    m_cbxRule->setEnabled(false);
    m_labelDescription->clear();
    m_btnSave->setEnabled(false);
    update();
}

void QFAlarmManagePicShowDlg::QueryPicDataResultNotify(int nResult, const QString& strLocalPath)
{
    // A failed download clears the pane and tells the operator.
    if (nResult != 0) {
        // Only the centre's form logs the failure.
        if (m_bLogFailure)
            WBL_LOG(kLog, wbl::DPrintLog::LEVEL_ERROR, "Download IVS ftp Error Code:%d", nResult);
        ResetPicture();
        PageServicesOf(this).Notify(tr("Download IVS alarm picture failed!"));
        return;
    }
    // A file the drawer cannot load leaves the pane as it was; one larger than any
    // picture is not read into memory.
    QFile file(strLocalPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes ||
        m_pDrawer->LoadPicture(strLocalPath.toLocal8Bit().constData()) != 0)
        return;
    // The bytes are kept as received, so saving writes the same file and does not encode the image
    // again.
    m_bytes = file.readAll();
    m_image = QImage();
    m_scaled = QImage();
    QBuffer buffer(&m_bytes);
    QImageReader reader(&buffer);
    // The size comes from the picture's header. If it is unknown or too large, m_image stays null
    // while m_bytes is filled, and paintEvent shows a message instead. The product is taken in 64
    // bits because 50000 by 50000 is 2500000000, more than an int holds.
    const QSize size = reader.size();
    // The declared size is checked before anything is decoded.
    if (size.isValid() && qint64(size.width()) * size.height() <= kMaxPixels)
        m_image = reader.read();
    m_labelDescription->clear();
    m_btnSave->setEnabled(true);
    // A stored alarm picture carries its rule: drawn from the start.
    m_bShowRule = true;
    m_cbxRule->setEnabled(true);
    m_cbxRule->setChecked(true);
    update();
}

void QFAlarmManagePicShowDlg::OnBtnRuleClicked()
{
    // The rules need both the tick and a picture loaded in the drawer.
    m_bShowRule = m_cbxRule->isChecked() && m_pDrawer->HasPicture();
    update();
}

void QFAlarmManagePicShowDlg::SetDescription(const QString& strText)
{
    m_labelDescription->setText(strText);
}

int QFAlarmManagePicShowDlg::SavePicture(const QString& strPath) const
{
    if (m_bytes.isEmpty() || strPath.isEmpty())
        return -1;
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    // A short write counts as a failure, so 0 means that all bytes were accepted.
    return file.write(m_bytes) == m_bytes.size() ? 0 : -1;
}

void QFAlarmManagePicShowDlg::OnBtnSaveClick()
{
    if (m_bytes.isEmpty())
        return;
    IPageServices& services = PageServicesOf(this);
    // An empty path means that no file was chosen, and nothing is saved or told.
    const QString strPath = services.ChooseSaveFile(this, tr("Save as..."), FileKind::Picture, QString(),
                                                    tr("JPG Files (*.jpg)"));
    // A file that cannot be written is told: the operator would otherwise take it as saved.
    if (!strPath.isEmpty() && SavePicture(strPath) != 0)
        services.Notify(tr("The picture could not be saved."));
}

void QFAlarmManagePicShowDlg::paintEvent(QPaintEvent* pEvent)
{
    QWidget::paintEvent(pEvent);
    QPainter painter(this);
    // The label only reserves the space: it is given no picture, and the pane paints in the
    // label's rectangle beneath it.
    const QRect rect = m_labelPic->geometry();
    if (!m_image.isNull()) {
        // The scaled copy is kept between repaints and made again when the area changes size. A
        // new picture resets m_scaled, so an old copy is not shown at an unchanged size. The
        // picture is stretched to fill the area without keeping its proportions.
        if (m_scaled.size() != rect.size())
            m_scaled = m_image.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage(rect.topLeft(), m_scaled);
        if (m_bShowRule && m_pDrawer->HasPicture())
            m_pDrawer->DrawRules(&painter, rect.left(), rect.top(), rect.right(), rect.bottom(), this);
        return;
    }
    painter.save();
    painter.fillRect(rect, QColor(0x5c, 0x65, 0x76));
    const QImage picture(QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/default_pic_252_189.bmp")));
    if (!picture.isNull())
        painter.drawImage(QRect(121, 88, 252, 189), picture);
    else if (m_bytes.isEmpty())
        // Without the skin's default picture the empty pane still says what it is.
        painter.drawText(rect, Qt::AlignCenter, tr("No picture"));
    painter.restore();
    // Bytes without an image mean that the file was loaded but its picture was not decoded, so the
    // message is drawn over the placeholder.
    if (!m_bytes.isEmpty()) {
        painter.setPen(QColor(0xe6, 0xe6, 0xe6));
        painter.drawText(QPoint(rect.left() + rect.width() / 2 - 20, rect.top() + rect.height() / 2),
                         tr("The picture is too large, load fail !"));
    }
}

}  // namespace GXM
