/*
 * Joins the video pane, the list pane and the button bar into the alarm linkage window and feeds
 * it with alarms. The panes do not know each other; the constructor connects their signals and
 * slots. An alarm is copied into a guarded queue by OnAlarmNotify and drained on the GUI thread by
 * OnAlarmsWaiting, then checked against its scheme, sounded, and shown in the window and its list.
 * Init has to register the window before alarms arrive, and Release ends that before the members
 * go.
 */
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

#include "client/components/IAlarmAnalyse.h"
#include "gui/common/AlarmWavePlayer.h"
#include "gui/common/QAlarmSound.h"
#include "gui/common/QCommon.h"
#include "gui/modules/alarmcentre/AlarmPopup.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkVideoWndDlg.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

// The three panes are created before the connections at the end, which use all of them. They are
// children of this window, so Qt frees them.
QAlarmLinkCtrl::QAlarmLinkCtrl(QWidget* pParent) : QBmpDialog(pParent), m_pWave(new CAlarmWavePlayer)
{
    setObjectName(QStringLiteral("QAlarmLinkCtrl"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    // A window of its own, never drawn inside the page that owns it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QAlarmLinkCtrl"));
    resize(908, 683);
    LoadModuleStyleSheet(this, QString(), QStringLiteral("style"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 2, 0);
    auto* pTitle = new QHBoxLayout;
    pTitle->setObjectName(QStringLiteral("horizontalLayout"));
    pTitle->setSpacing(6);
    pTitle->addSpacing(10);
    auto* pCaption = new QLabel(tr("Alarm link"), this);
    pCaption->setObjectName(QStringLiteral("label"));
    pTitle->addWidget(pCaption);
    pTitle->addStretch(1);
    // The skin draws the close button; it carries no text.
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(36, 23);
    m_btnClose->setToolTip(tr("Close"));
    pTitle->addWidget(m_btnClose);
    pLayout->addLayout(pTitle);
    auto* pPanes = new QHBoxLayout;
    pPanes->setObjectName(QStringLiteral("horizontalLayout_2"));
    pPanes->setSpacing(6);
    pPanes->setContentsMargins(0, 2, 0, 0);
    m_pAlarmLinkVideoWndDlg = new QAlarmLinkVideoWndDlg(this);
    m_pAlarmLinkVideoWndDlg->setObjectName(QStringLiteral("m_pAlarmLinkVideoWndDlg"));
    m_pAlarmLinkVideoWndDlg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pAlarmLinkListShowDlg = new QAlarmLinkListShowDlg(this);
    m_pAlarmLinkListShowDlg->setObjectName(QStringLiteral("m_pAlarmLinkListShowDlg"));
    pPanes->addWidget(m_pAlarmLinkVideoWndDlg, 1);
    pPanes->addWidget(m_pAlarmLinkListShowDlg);
    pLayout->addLayout(pPanes, 1);
    m_pAlarmLinkControlBtnDlg = new QAlarmLinkControlBtnDlg(this);
    m_pAlarmLinkControlBtnDlg->setObjectName(QStringLiteral("m_pAlarmLinkControlBtnDlg"));
    m_pAlarmLinkControlBtnDlg->setFixedHeight(70);
    pLayout->addWidget(m_pAlarmLinkControlBtnDlg);

    QAlarmLinkVideoWndDlg* video = m_pAlarmLinkVideoWndDlg;
    QAlarmLinkListShowDlg* list = m_pAlarmLinkListShowDlg;
    QAlarmLinkControlBtnDlg* bar = m_pAlarmLinkControlBtnDlg;
    connect(m_btnClose, &QPushButton::clicked, this, &QAlarmLinkCtrl::OnBtnClose);
    connect(bar, &QAlarmLinkControlBtnDlg::sgnTalkBtnClicked, video,
            &QAlarmLinkVideoWndDlg::OnTalkBtnClicked);
    connect(bar, &QAlarmLinkControlBtnDlg::sgnAlarmMgrBtnClicked, this,
            &QAlarmLinkCtrl::OnAlarmMgrBtnClicked);
    connect(bar, &QAlarmLinkControlBtnDlg::sgnLinkVideoBtnClicked, list,
            &QAlarmLinkListShowDlg::OnLinkVideoBtnClicked);
    // With sgnSplitChangeNotify below, this makes a loop between bar and video pane. It settles
    // because the slider emits only when its value changes.
    connect(bar, &QAlarmLinkControlBtnDlg::sgnSetSplitNum, video, &QAlarmLinkVideoWndDlg::OnSetSplitNum);
    connect(bar, &QAlarmLinkControlBtnDlg::sgnLockScreenDivision, video,
            &QAlarmLinkVideoWndDlg::OnLockScreenDivision);
    // OnDealALarmSound has an overload without arguments, so the cast picks the one that receives
    // bSelf.
    connect(bar, &QAlarmLinkControlBtnDlg::sgnSendVolumeClosed, this,
            static_cast<void (QAlarmLinkCtrl::*)(bool)>(&QAlarmLinkCtrl::OnDealALarmSound));
    connect(video, &QAlarmLinkVideoWndDlg::sgnCloseLinkVideo, list, &QAlarmLinkListShowDlg::OnCloseLinkVideo);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSplitChangeNotify, bar,
            &QAlarmLinkControlBtnDlg::OnSplitChangeNotify);
    connect(video, &QAlarmLinkVideoWndDlg::sgnOpenVideoResult, list,
            &QAlarmLinkListShowDlg::OnOpenVideoResult);
    connect(video, &QAlarmLinkVideoWndDlg::sgnUpdateTalkBtnText, bar,
            &QAlarmLinkControlBtnDlg::OnUpdateTalkBtnText);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSetLockScreenDivision, bar,
            &QAlarmLinkControlBtnDlg::OnSetLockScreenDivision);
    connect(video, &QAlarmLinkVideoWndDlg::sgnUpdateLinkVideoInfo, list,
            &QAlarmLinkListShowDlg::OnUpdateLinkVideoInfo);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSwitchAlarmSource, list,
            &QAlarmLinkListShowDlg::OnSwitchAlarmSource);
    connect(video, &QAlarmLinkVideoWndDlg::sgnUpdateSourceLock, list,
            &QAlarmLinkListShowDlg::OnUpdateSourceLock);
    connect(video, &QAlarmLinkVideoWndDlg::sgnRaiseToShowAlarmLink, this, &QAlarmLinkCtrl::OnShowAlarmLink);
    // The platform's callbacks become signals here. With Qt's automatic connection, one emitted on
    // another thread is queued to the pane's own thread, so widgets are not touched from outside
    // it.
    connect(this, &QAlarmLinkCtrl::sgnChangeStatus, video, &QAlarmLinkVideoWndDlg::OnChangeStatus);
    connect(this, &QAlarmLinkCtrl::sgnChangeDevice, video, &QAlarmLinkVideoWndDlg::OnChangeDevice);
    connect(this, &QAlarmLinkCtrl::sgnChangeGrant, video, &QAlarmLinkVideoWndDlg::OnChangeGrant);
    // sgnUpdateWndInfo and OnUpdateWndInfo both come in a one-int and a three-int form; each form
    // is connected by its own cast, and leaving one out would silently lose those updates.
    connect(list, static_cast<void (QAlarmLinkListShowDlg::*)(int)>(&QAlarmLinkListShowDlg::sgnUpdateWndInfo),
            video,
            static_cast<void (QAlarmLinkVideoWndDlg::*)(int)>(&QAlarmLinkVideoWndDlg::OnUpdateWndInfo));
    connect(list, &QAlarmLinkListShowDlg::sgnOpenVideo, video, &QAlarmLinkVideoWndDlg::OnOpenVideo);
    connect(list, &QAlarmLinkListShowDlg::sgnListDlgCloseVideo, video,
            &QAlarmLinkVideoWndDlg::OnListDlgCloseVideo);
    connect(
        list,
        static_cast<void (QAlarmLinkListShowDlg::*)(int, int, int)>(&QAlarmLinkListShowDlg::sgnUpdateWndInfo),
        video,
        static_cast<void (QAlarmLinkVideoWndDlg::*)(int, int, int)>(&QAlarmLinkVideoWndDlg::OnUpdateWndInfo));
    connect(list, &QAlarmLinkListShowDlg::sgnUpdateVideoBtnText, bar,
            &QAlarmLinkControlBtnDlg::OnUpdateVideoBtnText);
    connect(list, &QAlarmLinkListShowDlg::sgnLockAlarmSource, video,
            &QAlarmLinkVideoWndDlg::OnLockAlarmSource);
    connect(list, &QAlarmLinkListShowDlg::sgnSetSelectWnd, video, &QAlarmLinkVideoWndDlg::OnSetSelectWnd);
    connect(video, &QAlarmLinkVideoWndDlg::sgnSendAlarmChannelInfo, this,
            &QAlarmLinkCtrl::OnSendAlarmChannelID);
    connect(this, &QAlarmLinkCtrl::sgnSoundOpen, bar, &QAlarmLinkControlBtnDlg::OnOpenSound);
    // A linked video's row opens its channel in the live view.
    connect(list->VideoTable(), &QTableView::doubleClicked, this, [this, list](const QModelIndex& index) {
        const QString strChannel = list->VideoModel()->index(index.row(), 2).data().toString();
        if (!strChannel.isEmpty())
            emit sgnOpenLinkVideo(strChannel);
    });
}

// Release stops the wave player, so the player can be freed only afterwards. The panes are still
// alive here, as Qt deletes children after this body.
QAlarmLinkCtrl::~QAlarmLinkCtrl()
{
    Release();
    m_pWave.reset();
}

// Any missing required component gives -1 before anything is stored or registered. pInfo is not
// among those checked and is handed on as it is.
int QAlarmLinkCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream,
                         IRenderComponent* pRender, ITalkStreamComponent* pTalk, IPtzComponent* pPtz,
                         IAlarmAnalyse* pAlarm, IDeviceInfoComponent* pInfo, IOprLogHandleComponent* pOprLog,
                         IIvsDrawComponent* pIvsDraw)
{
    if (!pEntity || !pStream || !pRender || !pTalk || !pPtz || !pAlarm || !pOprLog || !pIvsDraw)
        return -1;
    // This already registers the listener, while the panes are set up below. Alarms arriving in
    // between only wait in the queue: draining them is a queued call, which needs the event loop
    // to run.
    if (Init(pAlarm) != 0)
        return -1;
    m_pAlarmLinkVideoWndDlg->Init(pStream, pRender, pInfo, pOprLog);
    m_pAlarmLinkVideoWndDlg->SetTalkComponent(pTalk, pEntity);
    m_pAlarmLinkVideoWndDlg->SetIvsDrawComponent(pIvsDraw);
    m_pAlarmLinkListShowDlg->Init(pEntity, pPtz, pInfo);
    return 0;
}

// The listening flag is set before AddListener, since OnAlarmNotify drops whatever comes while it
// is false. The speech player is created once and reused by later calls. The result is
// AddListener's own, and the longer Init takes anything but 0 as failure.
int QAlarmLinkCtrl::Init(IAlarmAnalyse* pAlarm)
{
    if (!pAlarm)
        return -1;
    m_pAlarm = pAlarm;
    m_bListening = true;
    if (!m_pAlarmSound) {
        m_pAlarmSound = new QAlarmSound(this);
        m_pAlarmSound->hide();
    }
    return m_pAlarm->AddListener(this);
}

// Sets up video apart from the alarm source. The list's Init takes three pointers at once, so the
// entity and PTZ it already has are read back and passed again; SetPlatform does the same for the
// device data.
int QAlarmLinkCtrl::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                       IDeviceInfoComponent* pInfo, IOprLogHandleComponent* pOprLog)
{
    if (!pStream || !pRender || !pInfo)
        return -1;
    m_pAlarmLinkVideoWndDlg->Init(pStream, pRender, pInfo, pOprLog);
    m_pAlarmLinkListShowDlg->Init(m_pAlarmLinkListShowDlg->Entity(), m_pAlarmLinkListShowDlg->Ptz(), pInfo);
    return 0;
}

void QAlarmLinkCtrl::SetPlatform(RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz)
{
    // The device data came with the video components; it stays.
    m_pAlarmLinkListShowDlg->Init(pEntity, pPtz, m_pAlarmLinkListShowDlg->DeviceInfo());
}

int QAlarmLinkCtrl::SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity)
{
    return m_pAlarmLinkVideoWndDlg->SetTalkComponent(pTalk, pEntity);
}

int QAlarmLinkCtrl::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    return m_pAlarmLinkVideoWndDlg->SetIvsDrawComponent(pIvsDraw);
}

int QAlarmLinkCtrl::SetVideoGridOption(bool bOption)
{
    if (!m_pAlarmLinkVideoWndDlg || !m_pAlarmLinkVideoWndDlg->Grid())
        return -1;
    m_pAlarmLinkVideoWndDlg->Grid()->SetGridOption(bOption);
    return 0;
}

// The flag goes first, so new alarms are refused and those still queued are discarded by
// OnHandleAlarmNotify. Clearing m_pAlarm lets a second call, such as the destructor's after an
// explicit Release, skip the removal.
int QAlarmLinkCtrl::Release()
{
    m_bListening = false;
    StopSounds();
    if (m_pAlarm) {
        m_pAlarm->RemoveListener(this);
        m_pAlarm = nullptr;
    }
    m_pAlarmLinkVideoWndDlg->Release();
    return 0;
}

// The signal and the hiding happen on every call, but speech, controls and videos are shut down
// only on the step from online to offline.
int QAlarmLinkCtrl::Disable()
{
    emit sgnDisconnectCms();
    if (!m_bOffline) {
        m_bOffline = true;
        if (m_pAlarmSound)
            m_pAlarmSound->StopTTS();
        m_pAlarmLinkControlBtnDlg->SetCtrlEnable(false);
        m_pAlarmLinkVideoWndDlg->CloseAllVideo();
    }
    hide();
    return 0;
}

// Gives the controls back once per Disable. The window stays hidden and the closed videos stay
// closed; a later alarm can bring the window up again.
int QAlarmLinkCtrl::Enable()
{
    emit sgnReConnectCms();
    if (m_bOffline) {
        m_bOffline = false;
        m_pAlarmLinkControlBtnDlg->SetCtrlEnable(true);
    }
    return 0;
}

int QAlarmLinkCtrl::OnGrantChange()
{
    emit sgnChangeGrant();
    return 0;
}

// The id is copied into a QString, so the caller's buffer is needed only during the call. A null
// id gives -1 here, whereas OnStatusChange ignores it and returns 0.
int QAlarmLinkCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    if (!pszId)
        return -1;
    emit sgnChangeDevice(QString::fromUtf8(pszId), nKind);
    return 0;
}

int QAlarmLinkCtrl::OnStatusChange(const char* pszId, int nKind, int)
{
    if (pszId)
        emit sgnChangeStatus(QString::fromUtf8(pszId), nKind);
    return 0;
}

// Does as little as possible on the caller's thread: filter, copy, queue. It returns 0 in every
// case, also for an alarm ignored or dropped, and Dropped() tells how many the full queue refused.
int QAlarmLinkCtrl::OnAlarmNotify(AlarmLinkInfo* info)
{
    if (!info || info->alarmState == 2 || !m_bListening)
        return 0;
    // The component frees its record once its listeners return: the GUI thread gets a copy.
    AlarmLinkInfoPtr copy(new AlarmLinkInfo(*info));
    // The record is copied before the lock is taken, so the GUI thread is not kept waiting for the
    // copy.
    std::lock_guard<std::mutex> lock(m_waitMutex);
    // A full queue refuses the newest alarm and keeps the older ones in their order, which bounds
    // memory when alarms come faster than they are handled.
    if (m_waiting.size() >= kWaitLimit) {
        ++m_nDropped;
        return 0;
    }
    m_waiting.push_back(copy);
    // One queued call drains what waits, however many arrive meanwhile.
    if (!m_bPosted) {
        // Set under the mutex that guards the queue; OnAlarmsWaiting clears it under the same one.
        // Posting one call per alarm instead would fill the event queue during a flood.
        m_bPosted = true;
        QMetaObject::invokeMethod(
            this, [this] { OnAlarmsWaiting(); }, Qt::QueuedConnection);
    }
    return 0;
}

// Handles alarms oldest first until none wait or about 20 ms have passed, then posts itself again.
// If each takes 6 ms, the clock reads 6, 12, 18 and 24, so four are handled in one slice. At least
// one is handled each time, however slow it is.
void QAlarmLinkCtrl::OnAlarmsWaiting()
{
    QElapsedTimer slice;
    slice.start();
    for (;;) {
        AlarmLinkInfoPtr next;
        {
            // The lock covers only taking the alarm out. Holding it during the handling would
            // block OnAlarmNotify while sounds start and windows open.
            std::lock_guard<std::mutex> lock(m_waitMutex);
            if (m_waiting.empty()) {
                // Cleared in the same locked step that finds the queue empty. Otherwise an alarm
                // could slip in between, see the flag still set, post nothing and wait until the
                // next one arrives.
                m_bPosted = false;
                return;
            }
            next = m_waiting.front();
            m_waiting.pop_front();
        }
        OnHandleAlarmNotify(next);
        // A flood is handled in slices, so the window keeps answering.
        if (slice.elapsed() >= 20)
            break;
    }
    // m_bPosted stays true across this call, so alarms arriving meanwhile do not post a second
    // one. If nothing is left by then, the next run only clears the flag.
    QMetaObject::invokeMethod(
        this, [this] { OnAlarmsWaiting(); }, Qt::QueuedConnection);
}

// Does not count the alarm being handled, which has already left the queue.
size_t QAlarmLinkCtrl::Waiting() const
{
    std::lock_guard<std::mutex> lock(m_waitMutex);
    return m_waiting.size();
}

qint64 QAlarmLinkCtrl::Dropped() const
{
    std::lock_guard<std::mutex> lock(m_waitMutex);
    return m_nDropped;
}

// Listening is checked again because Release may have run while the alarm waited. The steps are
// ordered: scheme check, sound, then window and list.
void QAlarmLinkCtrl::OnHandleAlarmNotify(AlarmLinkInfoPtr info)
{
    if (!info || !m_bListening)
        return;
    // As unsigned, a negative type becomes a huge number and falls in the range that is checked:
    // -1 turns into 4294967295.
    const unsigned nType = static_cast<unsigned>(info->alarmType);
    // Types 300 to 1000 inclusive skip the scheme check: 299 and 1001 need a scheme, 300 and 1000
    // do not. Without an alarm component nothing is checked.
    if ((nType < 300 || nType > 1000) && m_pAlarm) {
        std::map<std::string, RWSdk::AlarmSchemeInfo> schemes;
        m_pAlarm->GetAlarmSchemeList(schemes);
        // The schemes are fetched when the alarm is handled, not when it came, so one whose scheme
        // has been removed meanwhile ends here without sound or window.
        auto scheme = schemes.find(info->schemeName);
        if (scheme == schemes.end()) {
            WBL_LOG("AlarmLink", wbl::DPrintLog::LEVEL_INFO,
                    "QAlarmLinkCtrl::OnHandleAlarmNotify can't find alarm scheme");
            return;
        }
        std::map<int, RWSdk::AlarmSchemeItem> templates;
        m_pAlarm->GetTimeTemplates(templates);
        // Asks only whether the scheme's time template exists; the current time is not compared
        // with it here.
        if (templates.find(scheme->second.nTemplateId) == templates.end()) {
            WBL_LOG("AlarmLink", wbl::DPrintLog::LEVEL_INFO,
                    "QAlarmLinkCtrl::OnHandleAlarmNotify no time template");
            return;
        }
    }
    // Comes before the test for linked videos and actions, so an alarm with nothing linked is
    // still heard although no window opens.
    PlayAlarmSound(*info);
    if (info->videos.empty() && info->actions.empty()) {
        WBL_LOG("AlarmLink", wbl::DPrintLog::LEVEL_INFO, "QAlarmLinkCtrl::OnHandleAlarmNotify no link info");
        return;
    }
    // Placed once only, so a position the user moved the window to survives hiding and the next
    // alarm.
    if (!isVisible() && !m_bPlaced) {
        // First shown in the screen's bottom-right corner, clear of the main window's tiles and tabs.
        m_bPlaced = true;
        // With an available area of 1920 by 1040 at the origin, bottomRight is (1919, 1039), and a
        // window of 908 by 683 goes to (1011, 356).
        if (QScreen* pScreen = screen())
            move(pScreen->availableGeometry().bottomRight() - QPoint(width(), height()));
    }
    if (parentWidget() && parentWidget()->isMinimized() && !DialogInUse(this)) {
        parentWidget()->activateWindow();
        parentWidget()->showNormal();
    }
    PopUpAlarmWindow(this);
    // With the refresh paused the window still comes up, but its list keeps what it shows.
    if (!m_pAlarmLinkControlBtnDlg->IsLockAlarm())
        m_pAlarmLinkListShowDlg->AddAlarmLinkInfo(info.get());
}

// Stops both players, as either may hold the previous alarm's sound. m_strSpoken is left alone, so
// it still tells the last text after a stop.
void QAlarmLinkCtrl::StopSounds()
{
    if (m_pWave)
        m_pWave->Stop();
    if (m_pAlarmSound)
        m_pAlarmSound->StopTTS();
    m_strPlaying.clear();
}

// A loopCount of -1 selects the sound file, any other value speech. Both branches stop what is
// playing first, so the newest alarm replaces the one before it.
void QAlarmLinkCtrl::PlayAlarmSound(const AlarmLinkInfo& info)
{
    if (info.loopCount != -1) {
        // In this branch enableSoundFile holds the text to speak, not a path. If it is empty, the
        // text is joined without spaces: source "Gate 1" untranslated gives "ChannelGate 1happen"
        // followed by the alarm type's name.
        QString strText = QString::fromUtf8(info.enableSoundFile.c_str());
        if (strText.isEmpty())
            strText = QStringLiteral("%1%2%3%4")
                          .arg(tr("Channel"), QString::fromUtf8(info.sourceName.c_str()), tr("happen"),
                               QCommon::CovertAlarmNameByType(info.alarmType));
        StopSounds();
        m_strSpoken = strText;
        if (m_pAlarmSound) {
            const std::string strUtf8 = strText.toStdString();
            // Looped speech is one request with the loop flag, and loopCount then plays no part.
            // m_nSpoken counts requests, so it grows by one here.
            if (info.playSoundLoop) {
                m_pAlarmSound->hide();
                m_pAlarmSound->PlayTTS(strUtf8, true);
                ++m_nSpoken;
            } else {
                // One request per repetition: a loopCount of 3 asks three times, and 0 asks for
                // none, though the previous sound has been stopped already.
                for (int i = 0; i < info.loopCount; ++i) {
                    m_pAlarmSound->hide();
                    m_pAlarmSound->PlayTTS(strUtf8, false);
                    ++m_nSpoken;
                }
            }
        }
    } else {
        StopSounds();
        m_strSpoken.clear();
        // Only files below the sound folder play: the path comes from any client's scheme.
        const QString strPath = ResolveAlarmSoundPath(info.soundFile);
        // m_strPlaying was emptied by StopSounds and is set only if the file really starts. An
        // alarm that names no file is normal and is not logged.
        if (!strPath.isEmpty() && m_pWave->Play(QFile::encodeName(strPath).toStdString(), info.playSoundLoop))
            m_strPlaying = strPath;
        else if (!info.soundFile.empty())
            WBL_LOG("AlarmLink", wbl::DPrintLog::LEVEL_INFO, "alarm sound not played: %s",
                    info.soundFile.c_str());
    }
    // Both branches end here, and the bar's OnOpenSound then enables the sound button again.
    emit sgnSoundOpen();
}

// Tells about the sound file only; speech is not included.
bool QAlarmLinkCtrl::WavePlaying() const
{
    return m_pWave && m_pWave->IsPlaying();
}

// sgnSoundClosed goes out only if the user stopped the sound on the bar. A stop asked for from
// outside passes false and sends nothing back.
void QAlarmLinkCtrl::OnDealALarmSound(bool bSelf)
{
    StopSounds();
    m_pAlarmLinkControlBtnDlg->DisableSoundBtn();
    if (bSelf)
        emit sgnSoundClosed();
}

void QAlarmLinkCtrl::OnDealALarmSound()
{
    OnDealALarmSound(false);
}

void QAlarmLinkCtrl::OnAlarmMgrBtnClicked()
{
    emit sgnShowAlarmMgr();
}

// A result other than 0 from AskCloseAllWnd keeps the window open. Closing only hides it: it goes
// on listening, and the next alarm with linked videos or actions can show it again.
void QAlarmLinkCtrl::OnBtnClose()
{
    if (m_pAlarmLinkVideoWndDlg->AskCloseAllWnd() == 0)
        hide();
}

// The video pane asks for this; the window is not raised while DialogInUse reports it in use.
void QAlarmLinkCtrl::OnShowAlarmLink()
{
    if (!DialogInUse(this))
        raise();
}

void QAlarmLinkCtrl::OnSendAlarmChannelID(QString strChannelId, int nStreamType, int nVideoState)
{
    // The length that counts is in UTF-8 bytes, not characters: ten Chinese characters take thirty
    // bytes.
    const QByteArray id = strChannelId.toUtf8();
    RWSdk::ShareVideoInfo record;
    // Clears the fields that are not set below, and supplies the zero that ends the id.
    std::memset(&record, 0, sizeof record);
    // An id cut to fit would name another channel: one too long is not shared.
    if (id.isEmpty() || size_t(id.size()) >= sizeof record.szCameraId)
        return;
    // The id is shorter than the field here, so at least one zero byte remains after it: a 64-byte
    // field would take an id of up to 63 bytes.
    std::memcpy(record.szCameraId, id.constData(), size_t(id.size()));
    record.nType = nVideoState;
    record.nSubStream = nStreamType;
    // The last argument is the number of records and has to match the list, which holds one.
    emit sgnAlarmSendChannelID(this, {record}, 1);
}

}  // namespace GXM
