/*
 * Plays recordings from local files in a dialog with one window, a seek slider, a control bar and
 * a list of played files. Init has to run before anything plays; PlayFile then opens the file and
 * starts a one-second timer, whose ticks move the slider and look for the end. The window's record
 * holds the play state and is what the handlers consult, and after a change they call UpdateState
 * to bring the bar and the status text in line with it. A second timer follows the volume. UnInit
 * stops playback before it lets go of the render component.
 */
#include "gui/modules/playback/QLocalPlayBackCtrl.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "wbl/log/DPrintLog.h"

#include "gui/common/QNoDstDateTime.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace GXM {

namespace {

const char* const kLocalPlaybackLogModule = "qlocalplaybackctrl";
// Our own player decodes the files; type 1 is its plain stream player.
const int kPlayerType = 1;
// Upper limit for the volume handed to the bar; see ShowVolume.
const int kFullVolume = 65535;

}  // namespace

QLocalPlayBackCtrl::QLocalPlayBackCtrl(QWidget* pParent) : QPlayBackBaseDlg(pParent)
{
    setObjectName("QLocalPlayBackCtrl");
    // A dialog of its own, on the skinned background the playback base hides.
    setWindowFlags(windowFlags() | Qt::Dialog);
    if (m_pBackground != nullptr)
        m_pBackground->show();
    m_pPlayTimer = new QTimer(this);
    m_pPlayTimer->setInterval(1000);
    connect(m_pPlayTimer, &QTimer::timeout, this, &QLocalPlayBackCtrl::OnTimeout);
    // The player's volume can change outside the page; the slider follows it while the sound is on.
    m_pVoiceTimer = new QTimer(this);
    connect(m_pVoiceTimer, &QTimer::timeout, this, &QLocalPlayBackCtrl::OnTimeCheckVoice);
    m_pVoiceTimer->start(1000);
    // Made here: nothing else builds the page before it is shown.
    InitWindowSize();
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
    UpdateState();
}

// Creates and connects the parts without placing them. InitLayout puts these same widgets into the
// layouts, so it has to come after this.
void QLocalPlayBackCtrl::InitWidgets(int nBarHeight, int)
{
    // A strip above the window for opening and closing.
    m_pOpen = new QPushButton(tr("Open"), this);
    m_pOpen->setObjectName("BTN_OPEN");
    m_pOpen->setToolTip(tr("Open a recording"));
    connect(m_pOpen, &QPushButton::clicked, this, &QLocalPlayBackCtrl::OnOpenClicked);
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pClose = new QPushButton(QStringLiteral("\u2715"), this);
    m_pClose->setObjectName("m_btnClose");
    m_pClose->setToolTip(tr("Close"));
    m_pClose->setFixedSize(36, 23);
    connect(m_pClose, &QPushButton::clicked, this, &QLocalPlayBackCtrl::OnBnClickedClose);

    m_pWnd = new QLocalPlayBackWnd(this);
    m_pPlayWnd = m_pWnd;
    connect(m_pWnd, &QLocalPlayBackWnd::sgnPlayFinish, this, &QLocalPlayBackCtrl::OnPlayFinish);
    connect(m_pWnd, &QLocalPlayBackWnd::sgnRefFinishNotify, this, &QLocalPlayBackCtrl::OnRefFinishNotify);
    connect(m_pWnd, &QBasePlayWnd::sgnWndClick, this, &QLocalPlayBackCtrl::OnClickWnd);

    m_pBar = new QPlayBackCtrlBar(this);
    m_pCtrlBar = m_pBar;
    m_pBar->setObjectName("m_pPlayBackCtrlBar");
    m_pBar->setFixedHeight(nBarHeight - 1);
    m_pBar->SetLocalMode(true);

    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pProgress = m_pSlider;
    m_pSlider->setObjectName("playSlider");
    m_pSlider->setRange(1, 100);
    m_pSlider->setPageStep(1);
    // The range and first value are set before the signals are connected, so they do not cause a
    // seek.
    m_pSlider->setValue(1);
    m_pSlider->setFixedHeight(12);
    m_pSlider->setCursor(Qt::PointingHandCursor);
    m_pSlider->installEventFilter(this);
    // Press, release and every change of value end in the same handler, which seeks. Code that
    // only wants to show a position must therefore use SetSliderQuietly; a plain setValue that
    // changes the value moves the playback.
    connect(m_pSlider, &QSlider::sliderReleased, this, &QLocalPlayBackCtrl::OnPlaySliderRelease);
    connect(m_pSlider, &QSlider::sliderPressed, this, &QLocalPlayBackCtrl::OnPlaySliderRelease);
    connect(m_pSlider, &QSlider::valueChanged, this, &QLocalPlayBackCtrl::OnPlaySliderRelease);

    connect(m_pBar, &QPlayBackCtrlBar::sgnPlayBtnClicked, this, [this] { PlayOrPause(); });
    connect(m_pBar, &QPlayBackCtrlBar::sgnStopBtnClicked, this, [this] { Stop(); });
    connect(m_pBar, &QPlayBackCtrlBar::sgnOneFrameAheadBtnClicked, this, [this] { StepForward(); });
    connect(m_pBar, &QPlayBackCtrlBar::sgnOneFrameBackBtnClicked, this, [this] { StepBackward(); });
    connect(m_pBar, &QPlayBackCtrlBar::sgnSpeedChanged, this, &QLocalPlayBackCtrl::OnSpeedChanged);
    connect(m_pBar, &QPlayBackCtrlBar::sgnSilenceBtnClicked, this, [this](bool) { SwitchSound(); });
    connect(m_pBar, &QPlayBackCtrlBar::sgnVolumeChanged, this, &QLocalPlayBackCtrl::OnVolumeChanged);
    connect(m_pBar, &QPlayBackCtrlBar::sgnBackBtnClicked, this, [this] { SwitchDirection(); });
}

int QLocalPlayBackCtrl::InitLayout()
{
    if (m_pHLayout == nullptr || m_pVLayout == nullptr || m_pMainLayout == nullptr)
        return -1;
    // The window and the information panel beside it; under them the play slider and the control bar.
    auto* pTop = new QHBoxLayout;
    pTop->setContentsMargins(0, 0, 0, 2);
    pTop->addWidget(m_pOpen);
    pTop->addStretch(1);
    pTop->addWidget(m_pStatus);
    pTop->addWidget(m_pClose);
    m_pWnd->setMinimumWidth(590);
    m_pHLayout->setSpacing(0);
    m_pHLayout->addWidget(m_pWnd, 1);
    m_pHLayout->addWidget(BuildSidePanel());
    m_pVLayout->addWidget(m_pSlider);
    m_pVLayout->addWidget(m_pBar);
    m_pMainLayout->addLayout(pTop);
    m_pMainLayout->addLayout(m_pHLayout, 1);
    m_pMainLayout->addLayout(m_pVLayout);
    m_pMainLayout->setContentsMargins(2, 2, 2, 2);
    // The skinned base sets a least size of its own; the page's parts need more.
    m_pMainLayout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(m_pMainLayout);
    return 0;
}

int QLocalPlayBackCtrl::GetWndInfo(int nIndex, BaseWndInfo* pInfo)
{
    // Indexes 0 to 64 pass, both ends included; the base class answers for them.
    if (nIndex < 0 || nIndex > 64)
        return -1;
    return QPlayBackBaseDlg::GetWndInfo(nIndex, pInfo);
}

void QLocalPlayBackCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    QBmpDialog::mousePressEvent(pEvent);
}

void QLocalPlayBackCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    QBmpDialog::mouseMoveEvent(pEvent);
}

void QLocalPlayBackCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
}

// Escape closes a dialog through reject(). Sending it to the close handler makes sure playback and
// its timer stop too, instead of running on behind a hidden page.
void QLocalPlayBackCtrl::reject()
{
    OnBnClickedClose();
}

QLocalPlayBackCtrl::~QLocalPlayBackCtrl()
{
    // Does nothing when UnInit or Release has already run, since the rendering flag is then false.
    UnInit();
}

QWidget* QLocalPlayBackCtrl::BuildSidePanel()
{
    auto* pSide = new QGroupBox(this);
    pSide->setObjectName("groupRightBar");
    pSide->setFixedWidth(253);
    auto* pSideLayout = new QVBoxLayout(pSide);
    pSideLayout->setContentsMargins(4, 4, 4, 4);

    auto* pInfo = new QGroupBox(pSide);
    pInfo->setObjectName("groupRecInfo");
    auto* pInfoLayout = new QFormLayout(pInfo);
    auto* pInfoTitle = new QLabel(tr("RecInfo"), pInfo);
    pInfoTitle->setObjectName("labelRecInfo");
    pInfoLayout->addRow(pInfoTitle);
    // The loop fills the three members through their addresses. Plain text keeps a channel or
    // device name that contains markup from being rendered as rich text.
    for (QLabel** ppLabel : {&m_pChnlName, &m_pDevName, &m_pRecTime}) {
        *ppLabel = new QLabel(pInfo);
        (*ppLabel)->setTextFormat(Qt::PlainText);
    }
    m_pChnlName->setObjectName("labelChnlName");
    m_pDevName->setObjectName("labeDevName");
    m_pRecTime->setObjectName("labelRecTime");
    pInfoLayout->addRow(tr("Channel:"), m_pChnlName);
    pInfoLayout->addRow(tr("Device:"), m_pDevName);
    pInfoLayout->addRow(tr("Time:"), m_pRecTime);
    pSideLayout->addWidget(pInfo);

    auto* pPlayed = new QGroupBox(pSide);
    pPlayed->setObjectName("groupPlayRec");
    auto* pPlayedLayout = new QVBoxLayout(pPlayed);
    auto* pPlayedTitle = new QLabel(tr("PlayRec"), pPlayed);
    pPlayedTitle->setObjectName("labelPlayRec");
    pPlayedLayout->addWidget(pPlayedTitle);
    m_pList = new QListView(pPlayed);
    m_pList->setObjectName("listPlayRec");
    m_pListModel = new QStringListModel(this);
    m_pList->setModel(m_pListModel);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_pList, &QListView::doubleClicked, this, &QLocalPlayBackCtrl::OnListDbClicked);
    pPlayedLayout->addWidget(m_pList, 1);
    pSideLayout->addWidget(pPlayed, 1);
    return pSide;
}

// Looks a button up by a fixed key, which need not be its Qt object name: the close button is
// "BTN_CLOSE" here but "m_btnClose" as an object. An unknown key gives nullptr.
QAbstractButton* QLocalPlayBackCtrl::Button(const char* pszObjectName) const
{
    const std::pair<const char*, QAbstractButton*> buttons[] = {{"BTN_OPEN", m_pOpen},
                                                                {"BTN_CLOSE", m_pClose},
                                                                {"BTN_PLAY", m_pBar->PlayButton()},
                                                                {"BTN_STOP", m_pBar->StopButton()},
                                                                {"BTN_STEP", m_pBar->OneAheadButton()},
                                                                {"BTN_STEP_BACK", m_pBar->OneBackButton()},
                                                                {"BTN_SOUND", m_pBar->SilenceButton()},
                                                                {"BTN_BACK", m_pBar->BackButton()},
                                                                {"BTN_LOOP", m_pBar->LoopButton()}};
    for (const auto& button : buttons)
        if (qstrcmp(button.first, pszObjectName) == 0)
            return button.second;
    return nullptr;
}

QSlider* QLocalPlayBackCtrl::VolumeSlider() const
{
    return m_pBar->VolumeSlider();
}

QSlider* QLocalPlayBackCtrl::SpeedSlider() const
{
    return m_pBar->SpeedSlider();
}

int QLocalPlayBackCtrl::SetComponents(IRenderComponent* pRender, IIvsDrawComponent* pIvsDraw)
{
    // While rendering, the window works with the current component, so a new one is ignored until
    // UnInit. The drawing component is handed on either way.
    if (!m_bRendering)
        m_pRender = pRender;
    SetIvsDrawComponent(pIvsDraw);
    return 0;
}

// Uses the component given through SetComponents, or starts the page's own when there is none. A
// second call returns 0 without doing anything; after a failure nothing has changed, so the call
// can be repeated.
int QLocalPlayBackCtrl::Init()
{
    if (m_bRendering)
        return 0;
    if (m_pRender == nullptr) {
        if (!m_ownRender.Init()) {
            WBL_LOG(kLocalPlaybackLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "Init: the render component did not start");
            return LocalPlayBackCtrlResult::kNoRender;
        }
        // Tells UnInit that this component was started here and has to be shut down here; one that
        // came from outside is only forgotten.
        m_bOwnRender = true;
        m_pRender = &m_ownRender;
    }
    m_bRendering = true;
    m_pWnd->SetRenderComponent(m_pRender);
    UpdateState();
    return 0;
}

void QLocalPlayBackCtrl::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    m_pIvsDraw = pIvsDraw;
    // A null pointer is remembered but not passed to the window.
    if (pIvsDraw != nullptr)
        m_pWnd->SetIvsDrawComponent(pIvsDraw);
}

// The order matters: the file is stopped while the component still works, then the window releases
// the component, and only then is the page's own one shut down. The pointers are cleared, so a
// later Init without SetComponents falls back to the page's own component.
int QLocalPlayBackCtrl::UnInit()
{
    if (!m_bRendering)
        return 0;
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo != nullptr && pInfo->nPlayStatus != 0)
        m_pWnd->Stop();
    m_pWnd->ReleaseRenderComponent();
    if (m_bOwnRender)
        m_ownRender.UnInit();
    m_bOwnRender = false;
    m_pRender = nullptr;
    m_pIvsDraw = nullptr;
    m_bRendering = false;
    return 0;
}

// Returns -1 before Init or for an empty path, otherwise the window's result, where 0 means it
// plays. A file still open is stopped first. On a refusal the user is told, and title, record
// details and list stay as they were.
int QLocalPlayBackCtrl::PlayFile(const QString& strPath)
{
    if (!m_bRendering || strPath.isEmpty())
        return -1;
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo != nullptr && pInfo->nPlayStatus != 0)
        m_pWnd->Stop();
    const int nResult = m_pWnd->PlayFile(strPath, kPlayerType);
    if (nResult != 0) {
        WBL_LOG(kLocalPlaybackLogModule, wbl::DPrintLog::LEVEL_INFO, "PlayFile: the player refused %s",
                strPath.toUtf8().constData());
        PageServicesOf(this).Tell(this,
                                  tr("The file cannot be played: %1").arg(QFileInfo(strPath).fileName()));
    } else {
        m_pWnd->SmartWnd()->SetWndTitle(0, QFileInfo(strPath).fileName());
        ShowRecordInfo(strPath);
        SelectListRow(strPath);
        m_bEndReached = false;
        m_bPausedByUser = false;
        // Positions run from 0 to 1, so 2 equals none of them. The first tick thus always sees a
        // changed position and cannot take a file that has just started for one that stands still
        // at its end.
        m_fLastPos = 2.0f;
        m_pPlayTimer->start();
    }
    // The new file has no index yet: reverse waits for the player's notice.
    m_bRefFinished = false;
    m_bLoopFromEnd = false;
    UpdateState();
    return nResult;
}

// Prepares a record without playing it: the path goes into the window's record, from where
// PlayOrPause or the slider can start it. Folder and name are joined as they are, so the folder
// must end with a slash. A path beyond 1023 characters is cut, and a second record for the same
// path replaces the first.
int QLocalPlayBackCtrl::SetPlayRecord(const RecordInfo& record)
{
    const QString strPath = QString::fromStdString(record.szFilePath + record.szFileName).left(1023);
    if (strPath.isEmpty())
        return -1;
    LocalWndInfo* pInfo = m_pWnd->Record();
    // Stopped before the path changes, so the running file is closed under its own path.
    if (pInfo != nullptr && pInfo->nPlayStatus != 0)
        Stop();
    if (pInfo != nullptr)
        pInfo->strFilePath = strPath;
    m_records[strPath] = record;
    ShowRecordInfo(strPath);
    UpdateState();
    return 0;
}

RecordInfo QLocalPlayBackCtrl::RecordOfFile(const QString& strPath, IDBHandler* pDB)
{
    const QFileInfo file(strPath);
    const std::string strFolder = QFile::encodeName(QDir::cleanPath(file.absolutePath()) + "/").toStdString();
    const std::string strName = QFile::encodeName(file.fileName()).toStdString();
    RecordInfo record;
    // A row counts only when its file name is exactly the one asked for. Otherwise whatever the
    // query filled in is thrown away, and the provider is taken from the extension in any letter
    // case: "a.HAV" gives 2, "a.zav" 1, "a.mp4" 0.
    if (pDB == nullptr || pDB->GetLocalRecordByFile(strFolder.c_str(), strName.c_str(), record) != 0 ||
        record.szFileName != strName) {
        record = RecordInfo();
        const QString strExt = file.suffix().toLower();
        record.nProvider = strExt == "hav" ? 2 : strExt == "zav" ? 1 : 0;
    }
    // The path as the page plays it, whatever form the row keeps it in.
    record.szFilePath = strFolder;
    record.szFileName = strName;
    return record;
}

int QLocalPlayBackCtrl::PlayRecordFile(const QString& strPath, IDBHandler* pDB)
{
    if (strPath.isEmpty())
        return -1;
    const RecordInfo record = RecordOfFile(strPath, pDB);
    // Comes before PlayFile, which shows the channel, device and time it finds stored under the
    // path.
    SetPlayRecord(record);
    return PlayFile(QFile::decodeName(QByteArray::fromStdString(record.szFilePath + record.szFileName)));
}

// A path without a stored record clears the three labels, so details of the previous file do not
// linger.
void QLocalPlayBackCtrl::ShowRecordInfo(const QString& strPath)
{
    auto it = m_records.find(strPath);
    const QString strChannel =
        it != m_records.end() ? QString::fromStdString(it->second.szChnlTitle) : QString();
    const QString strDevice =
        it != m_records.end() ? QString::fromStdString(it->second.szDevTitle) : QString();
    const int64_t nStart = it != m_records.end() ? it->second.nStartTime : 0;
    for (auto pair : {std::make_pair(m_pChnlName, strChannel), std::make_pair(m_pDevName, strDevice)}) {
        QString strShown;
        // The label gets the shortened text and the tooltip the full one.
        ElideText(pair.first->fontMetrics(), 141, pair.second, strShown);
        pair.first->setText(strShown);
        pair.first->setToolTip(pair.second);
    }
    const QString strTime =
        nStart > 0 ? QNoDstDateTime::fromTime_t(uint32_t(nStart)).toString("yyyy-MM-dd hh:mm:ss") : QString();
    m_pRecTime->setText(strTime);
    m_pRecTime->setToolTip(strTime);
    // The slider's range starts at 1, so Qt turns this 0 into 1.
    SetSliderQuietly(0);
}

// Rows hold paths with the platform's separators, and OnListDbClicked converts them back. A path
// already listed keeps its place and is only selected; a new one goes in at the top, so no path is
// listed twice.
void QLocalPlayBackCtrl::SelectListRow(const QString& strPath)
{
    const QString strNative = QDir::toNativeSeparators(strPath);
    const QStringList rows = m_pListModel->stringList();
    int nRow = rows.indexOf(strNative);
    if (nRow < 0) {
        m_pListModel->insertRows(0, 1);
        m_pListModel->setData(m_pListModel->index(0), strNative);
        nRow = 0;
    }
    m_pList->setCurrentIndex(m_pListModel->index(nRow));
}

// Blocks the slider's signals while the value changes. Without this each timer tick would arrive
// in OnPlaySliderRelease and seek to the position just read.
void QLocalPlayBackCtrl::SetSliderQuietly(int nValue)
{
    const QSignalBlocker quiet(m_pSlider);
    m_pSlider->setValue(nValue);
}

// Resets timer and slider whatever the window answers, whereas Stop does so only when the window
// reports 0.
void QLocalPlayBackCtrl::StopPlay()
{
    m_bEndReached = false;
    m_pPlayTimer->stop();
    SetSliderQuietly(1);
    Stop();
}

// Each level away from 5 doubles or halves the speed, with 1024 as normal: level 7 gives 1024 << 2
// = 4096, four times as fast, and level 1 gives 1024 >> 4 = 64, a sixteenth. Levels outside 1 to 9
// play at normal speed.
int QLocalPlayBackCtrl::SpeedFromLevel(int nLevel)
{
    if (nLevel < 1 || nLevel > 9 || nLevel == 5)
        return 1024;
    return nLevel < 5 ? 1024 >> (5 - nLevel) : 1024 << (nLevel - 5);
}

// Has a side effect: it remembers the position for the next call, so it is meant to be asked once
// per tick. A pause by the user is never an end, even when the picture stands on the last frame.
bool QLocalPlayBackCtrl::IsPlayEnd(float fPos)
{
    if (m_bPausedByUser)
        return false;
    if (fPos == 1.0f)
        return true;
    const LocalWndInfo* pInfo = m_pWnd->Record();
    // Playing backwards ends at the start of the file, with a small margin because the position
    // may not reach exactly 0.
    if (pInfo != nullptr && pInfo->bBackward && fPos <= 0.001f)
        return true;
    // With 0.985 on two ticks running, the first call stores it and returns false, and the second
    // finds it unchanged and returns true. A file that stalls at 0.5 is not at its end.
    if (fPos != m_fLastPos) {
        m_fLastPos = fPos;
        return false;
    }
    // A position that stands still near the end is the end of a file that stops short of 1.
    return fPos >= 0.98f;
}

// The end takes two ticks: the first sets m_bEndReached and moves the slider to its end, and the
// next one stops. Starting, pausing or resuming in between clears the flag and so cancels the
// stop.
void QLocalPlayBackCtrl::OnTimeout()
{
    if (m_bEndReached) {
        StopPlay();
        return;
    }
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (!m_bRendering || pInfo == nullptr || pInfo->strFilePath.isEmpty())
        return;
    const float fPos = m_pRender->GetPlayPos(pInfo->nPort);
    if (!IsPlayEnd(fPos)) {
        SetSliderQuietly(int(fPos * 100));
        return;
    }
    if (m_pBar->IsLoopChecked()) {
        // Deliberately not quiet: the change of value reaches OnPlaySliderRelease, which seeks and
        // so starts the next round. Forwards the 0 becomes 1, the slider's least value, which is
        // position 0.01.
        m_pSlider->setValue(pInfo->bBackward ? 100 : 0);
        return;
    }
    m_bEndReached = true;
    m_fLastPos = 2.0f;
    SetSliderQuietly(100);
    SetSliderQuietly(pInfo->bBackward ? 0 : 100);
}

// Seeks to the slider's value, where 50 means position 0.5. A stopped file is opened again first,
// and a paused or stepped one resumes, so moving the slider leaves the file playing.
void QLocalPlayBackCtrl::OnPlaySliderRelease()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    const int nValue = m_pSlider->value();
    if (!m_bRendering || pInfo == nullptr || nValue < 0 || nValue > 100)
        return;
    // Worked out before PlayFile below, which puts the slider back to its start.
    const float fPos = float(nValue) / 100.0f;
    switch (pInfo->nPlayStatus) {
        case 0:
            if (!pInfo->strFilePath.isEmpty() && PlayFile(pInfo->strFilePath) == 0)
                m_pRender->SetPlayPos(m_pWnd->Record()->nPort, fPos);
            return;
        case 2:
        case 3:
            m_pWnd->Resume();
            break;
        default:
            break;
    }
    m_pRender->SetPlayPos(pInfo->nPort, fPos);
    m_bPausedByUser = false;
    if (!m_pPlayTimer->isActive())
        m_pPlayTimer->start();
    UpdateState();
}

bool QLocalPlayBackCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pSlider || pEvent->type() != QEvent::MouseButtonPress)
        return QPlayBackBaseDlg::eventFilter(pWatched, pEvent);
    const int nX = static_cast<QMouseEvent*>(pEvent)->pos().x();
    // A press beside the track is swallowed, so the slider does not see it.
    if (nX < 0 || nX > m_pSlider->width())
        return true;
    // A click on the track seeks there at once, not by page steps.
    // Up only past the half: a click on the half of a step stays on the lower one.
    const double fValue = double(nX) * m_pSlider->maximum() / std::max(1, m_pSlider->width());
    // On a slider 400 wide with maximum 100, a click at x = 150 gives 37.5 and stays at 37, while
    // x = 151 gives 37.75 and goes to 38.
    const int nValue = int(std::floor(fValue)) + (fValue - std::floor(fValue) > 0.5 ? 1 : 0);
    if (nValue != m_pSlider->value())
        m_pSlider->setValue(nValue);
    // The slider still gets the press, so dragging can go on from the new place.
    return false;
}

// Stops the current file before looking for the chosen one, so a missing file leaves the page
// stopped. When the end has been reached, PlayFile does the stopping if the window still holds a
// file.
void QLocalPlayBackCtrl::OnListDbClicked(const QModelIndex& index)
{
    const QString strPath = QDir::fromNativeSeparators(index.data(Qt::EditRole).toString());
    if (!m_bEndReached)
        Stop();
    if (!QFileInfo::exists(strPath)) {
        PageServicesOf(this).Tell(this, tr("the file is not existed!"));
        return;
    }
    PlayFile(strPath);
}

// Compares with the paths given through SetPlayRecord; a file opened in another way is not among
// them and is ignored.
void QLocalPlayBackCtrl::OnRecordFileDeleted(const QString& strPath)
{
    if (strPath.isEmpty())
        return;
    // The local resources may name the file another way than the record does.
    if (m_records.find(strPath) == m_records.end() &&
        m_records.find(QDir::cleanPath(QFileInfo(strPath).absoluteFilePath())) == m_records.end())
        return;
    StopPlay();
}

// Acts on the window's state: 0 opens the file it remembers, 1 pauses, and the others, paused or
// stepping, resume. Returns -1 when there is no file to open.
int QLocalPlayBackCtrl::PlayOrPause()
{
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr)
        return -1;
    int nResult = -1;
    switch (pInfo->nPlayStatus) {
        case 0:
            nResult = pInfo->strFilePath.isEmpty() ? -1 : PlayFile(pInfo->strFilePath);
            break;
        case 1:
            nResult = m_pWnd->Pause();
            // Keeps IsPlayEnd from reading the standing picture as the end of the file.
            m_bPausedByUser = true;
            m_pPlayTimer->stop();
            break;
        default:
            nResult = m_pWnd->Resume();
            m_bPausedByUser = false;
            m_pPlayTimer->start();
            break;
    }
    m_bEndReached = false;
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::Stop()
{
    const int nResult = m_pWnd->Stop();
    if (nResult == 0) {
        // If the window could not stop, the ticks go on and the slider keeps its place.
        m_pPlayTimer->stop();
        SetSliderQuietly(1);
    }
    m_fLastPos = 2.0f;
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::StepForward()
{
    const int nResult = m_pWnd->StepForward();
    UpdateState();
    SliderToStep(true);
    return nResult;
}

int QLocalPlayBackCtrl::StepBackward()
{
    const int nResult = m_pWnd->StepBackward();
    UpdateState();
    // After a refused step back the slider stays where it is, though the ticks stop all the same.
    // A step forward moves it whatever the result.
    SliderToStep(nResult == 0);
    return nResult;
}

void QLocalPlayBackCtrl::SliderToStep(bool bMove)
{
    // Stepping holds the picture, so the ticks stop and the slider shows the frame stepped to.
    m_pPlayTimer->stop();
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (bMove && m_bRendering && pInfo != nullptr && pInfo->nPlayStatus != 0)
        SetSliderQuietly(int(m_pRender->GetPlayPos(pInfo->nPort) * 100));
}

// Reverse needs the player's index, so it is refused with -1 until OnRefFinishNotify has come for
// this file, and while nothing is open. The bar is refreshed in that case too.
int QLocalPlayBackCtrl::SwitchDirection()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (!m_bRendering || !m_bRefFinished || pInfo == nullptr || pInfo->nPlayStatus == 0) {
        UpdateState();
        return -1;
    }
    m_pWnd->SwitchPlayDirection();
    UpdateState();
    return 0;
}

// Arrives when the player has indexed the file, and makes reverse available. It also completes a
// backward loop: OnPlayFinish can only reopen the file forwards and leaves m_bLoopFromEnd set for
// this moment.
void QLocalPlayBackCtrl::OnRefFinishNotify()
{
    m_bRefFinished = true;
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (m_bLoopFromEnd && m_bRendering && pInfo != nullptr && pInfo->nPlayStatus != 0) {
        // Backwards first, so the seek sets where the backward run starts.
        m_pWnd->SwitchPlayDirection();
        m_pRender->SetPlayPos(pInfo->nPort, 1.0f);
    }
    m_bLoopFromEnd = false;
    UpdateState();
}

void QLocalPlayBackCtrl::OnVolumeChanged(int nLevel)
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    // The level goes to the window only while it plays, not when paused or stepping.
    if (nLevel < 0 || pInfo == nullptr || pInfo->nPlayStatus != 1)
        return;
    m_pWnd->SetVolume(0, nLevel);
}

void QLocalPlayBackCtrl::OnClickWnd(int nWnd, int, int)
{
    // A click on the cell gives it the sound it is set to have: a sound
    // taken by another player comes back, one it should not have goes.
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (!m_bRendering || nWnd != 0 || pInfo == nullptr || pInfo->nPort <= 0)
        return;
    if (pInfo->bAudioOpen)
        m_pRender->OpenSound(pInfo->nPort);
    else
        m_pRender->CloseSound(pInfo->nPort, false);
}

void QLocalPlayBackCtrl::showEvent(QShowEvent* pEvent)
{
    // Inside another widget the page has nothing to close by itself, so the button appears only
    // when the page is a window of its own.
    m_pClose->setVisible(isWindow());
    QPlayBackBaseDlg::showEvent(pEvent);
}

void QLocalPlayBackCtrl::OnBnClickedClose()
{
    StopPlay();
    hide();
}

void QLocalPlayBackCtrl::OnTimeCheckVoice()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (!m_bRendering || pInfo == nullptr || !pInfo->bAudioOpen)
        return;
    const int nVolume = m_pRender->GetVolume(pInfo->nPort);
    // A negative volume is no reading and is skipped.
    if (nVolume >= 0 && nVolume != pInfo->nVolume)
        ShowVolume(nVolume);
}

void QLocalPlayBackCtrl::ShowVolume(int nVolume)
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr)
        return;
    // The bar is shown a copy with the new volume; the window's own record stays untouched.
    LocalWndInfo shown = *pInfo;
    shown.nVolume = std::min(nVolume, kFullVolume);
    m_pBar->UpdateCtrlState(&shown, false);
}

void QLocalPlayBackCtrl::StartPlayTimer()
{
    if (!m_pPlayTimer->isActive())
        m_pPlayTimer->start();
}

void QLocalPlayBackCtrl::OnSpeedChanged(int nLevel)
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (nLevel < 0 || pInfo == nullptr || pInfo->nPlayStatus == 0)
        return;
    m_pWnd->SetSpeed(SpeedFromLevel(nLevel));
    // Stepping stops the ticks, so a change of speed has to start them again for the slider to
    // follow.
    StartPlayTimer();
    UpdateState();
}

int QLocalPlayBackCtrl::SwitchSound()
{
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr || pInfo->nPlayStatus == 0)
        return -1;
    const int nResult = m_pWnd->SwitchSound();
    UpdateState();
    return nResult;
}

void QLocalPlayBackCtrl::OnOpenClicked()
{
    // Downloads land in the user's recordings folder, where the chooser starts.
    const QString strPath = PageServicesOf(this).ChooseOpenFile(
        this, tr("Open a recording"), FileKind::Recording,
        tr("Recordings (*.mp4 *.ts *.avi *.mkv *.flv *.asf *.dav *.h264 *.h265);;"
           "All files (*)"));
    // An empty path means that nothing was chosen, and what plays goes on.
    if (!strPath.isEmpty())
        PlayFile(strPath);
}

void QLocalPlayBackCtrl::OnPlayFinish()
{
    // The window saw the end itself (a file cut short ends there too) and has closed the file.
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (m_pBar->IsLoopChecked() && pInfo != nullptr && !pInfo->strFilePath.isEmpty()) {
        // Both flags are read before PlayFile, which clears m_bRefFinished and, through
        // UpdateState, works out m_bBackward anew for the reopened file.
        const bool bBackward = m_bBackward;
        const bool bRefFinished = m_bRefFinished;
        if (PlayFile(pInfo->strFilePath) == 0) {
            // Going on backwards starts again from the end, once the player knows the file's length.
            m_bRefFinished = bRefFinished;
            // Set after PlayFile, because that clears it.
            m_bLoopFromEnd = bBackward;
            UpdateState();
            return;
        }
    }
    m_pPlayTimer->stop();
    m_bEndReached = false;
    m_fLastPos = 2.0f;
    SetSliderQuietly(1);
    m_pWnd->SmartWnd()->SetWndTitle(0, tr("Playback finished"));
    UpdateState();
}

QString QLocalPlayBackCtrl::StatusText() const
{
    return m_pStatus->text();
}

// Brings the bar, the Open button and the status text in line with the window's record. It changes
// nothing in the playback, so it can be called after any action, whether that worked or not.
void QLocalPlayBackCtrl::UpdateState()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    const int nStatus = pInfo != nullptr ? pInfo->nPlayStatus : 0;
    // Kept for the loop: the window forgets the direction when it closes a file at its end.
    m_bBackward = pInfo != nullptr && nStatus != 0 && pInfo->bBackward;
    const bool bActive = m_bRendering && nStatus != 0;
    m_pOpen->setEnabled(m_bRendering);
    m_pBar->SetRefFinished(m_bRefFinished);
    // Before Init the bar gets no record, even if a path has already been set.
    m_pBar->UpdateCtrlState(m_bRendering ? pInfo : nullptr, false);
    if (!bActive) {
        m_pStatus->setText(pInfo != nullptr && !pInfo->strFilePath.isEmpty() ? tr("Stopped") : QString());
        return;
    }
    QString strState = nStatus == 1 ? tr("Playing") : nStatus == 2 ? tr("Paused") : tr("Step");
    if (nStatus == 1 && pInfo->bBackward)
        strState = tr("Reverse");
    QString strSpeed;
    // A speed of 2048 shows as "x2", 1024 as "x1" and 256 as "x1/4".
    if (pInfo->nSpeed >= 1024)
        strSpeed = QStringLiteral("x%1").arg(pInfo->nSpeed / 1024);
    else
        strSpeed = QStringLiteral("x1/%1").arg(1024 / pInfo->nSpeed);
    m_pStatus->setText(strState + "  " + strSpeed + (pInfo->bAudioOpen ? "  " + tr("Sound on") : QString()));
}

int QLocalPlayBackCtrl::Release()
{
    return UnInit();
}

}  // namespace GXM
