#include "gui/modules/playback/QLocalPlayBackCtrl.h"

#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "wbl/log/DPrintLog.h"

#include "gui/common/QNoDstDateTime.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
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
const int kSlowest = 64;
const int kFastest = 16384;
// Our own player decodes the files; type 1 is its plain stream player.
const int kPlayerType = 1;
// The window's volume levels: 0 to 5 for 0 to 65535.
const int kVolumeLevels = 5;
const int kFullVolume = 65535;

}  // namespace

QLocalPlayBackCtrl::QLocalPlayBackCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QLocalPlayBackCtrl");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pWnd = new QLocalPlayBackWnd(this);
    pLayout->addWidget(m_pWnd, 1);
    m_pBar = new QWidget(this);
    m_pBar->setObjectName("LocalPlaybackBar");
    auto* pBar = new QHBoxLayout(m_pBar);
    pBar->setContentsMargins(4, 2, 4, 2);
    pLayout->addWidget(m_pBar);

    connect(AddButton(tr("Open"), "BTN_OPEN"), &QPushButton::clicked, this,
            &QLocalPlayBackCtrl::OnOpenClicked);
    connect(AddButton(tr("Play"), "BTN_PLAY"), &QPushButton::clicked, this, [this] { PlayOrPause(); });
    connect(AddButton(tr("Stop"), "BTN_STOP"), &QPushButton::clicked, this, [this] { Stop(); });
    connect(AddButton(tr("Step Back"), "BTN_STEP_BACK"), &QPushButton::clicked, this,
            [this] { StepBackward(); });
    connect(AddButton(tr("Step"), "BTN_STEP"), &QPushButton::clicked, this, [this] { StepForward(); });
    connect(AddButton(tr("Slow"), "BTN_SLOW"), &QPushButton::clicked, this, [this] { Slower(); });
    connect(AddButton(tr("Fast"), "BTN_FAST"), &QPushButton::clicked, this, [this] { Faster(); });
    connect(AddButton(tr("Sound"), "BTN_SOUND"), &QPushButton::clicked, this, [this] { SwitchSound(); });
    m_pVolume = new QSlider(Qt::Horizontal, m_pBar);
    m_pVolume->setObjectName("volumeSlider");
    m_pVolume->setRange(0, kVolumeLevels);
    m_pVolume->setPageStep(1);
    m_pVolume->setFixedWidth(60);
    m_pVolume->setToolTip(tr("Volume"));
    m_pBar->layout()->addWidget(m_pVolume);
    connect(m_pVolume, &QSlider::valueChanged, this, &QLocalPlayBackCtrl::OnVolumeChanged);
    QPushButton* pBack = AddButton(tr("Reverse"), "BTN_BACK");
    pBack->setCheckable(true);
    connect(pBack, &QPushButton::clicked, this, [this] { SwitchDirection(); });
    pBar->addStretch(1);
    m_pStatus = new QLabel(m_pBar);
    m_pStatus->setTextFormat(Qt::PlainText);
    pBar->addWidget(m_pStatus);

    auto* pLoop = AddButton(tr("Loop"), "BTN_LOOP");
    pLoop->setCheckable(true);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName("playSlider");
    m_pSlider->setRange(1, 100);
    m_pSlider->setPageStep(1);
    m_pSlider->setFixedHeight(12);
    m_pSlider->setCursor(Qt::PointingHandCursor);
    m_pSlider->installEventFilter(this);
    pLayout->insertWidget(1, m_pSlider);
    connect(m_pSlider, &QSlider::sliderReleased, this, &QLocalPlayBackCtrl::OnPlaySliderRelease);
    connect(m_pSlider, &QSlider::valueChanged, this, &QLocalPlayBackCtrl::OnPlaySliderRelease);

    // The information panel and the files played since the page was made, beside the window.
    auto* pSide = new QWidget(this);
    pSide->setObjectName("groupRightBar");
    pSide->setFixedWidth(253);
    auto* pSideLayout = new QFormLayout(pSide);
    for (QLabel** ppLabel : {&m_pChnlName, &m_pDevName, &m_pRecTime}) {
        *ppLabel = new QLabel(pSide);
        (*ppLabel)->setTextFormat(Qt::PlainText);
    }
    m_pChnlName->setObjectName("labelChnlName");
    m_pDevName->setObjectName("labeDevName");
    m_pRecTime->setObjectName("labelRecTime");
    pSideLayout->addRow(tr("Channel:"), m_pChnlName);
    pSideLayout->addRow(tr("Device:"), m_pDevName);
    pSideLayout->addRow(tr("Time:"), m_pRecTime);
    pSideLayout->addRow(new QLabel(tr("PlayRec"), pSide));
    m_pList = new QListView(pSide);
    m_pList->setObjectName("listPlayRec");
    m_pListModel = new QStringListModel(this);
    m_pList->setModel(m_pListModel);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pSideLayout->addRow(m_pList);
    auto* pRow = new QHBoxLayout;
    pLayout->removeWidget(m_pWnd);
    pRow->addWidget(m_pWnd, 1);
    pRow->addWidget(pSide);
    pLayout->insertLayout(0, pRow, 1);
    connect(m_pList, &QListView::doubleClicked, this, &QLocalPlayBackCtrl::OnListDbClicked);
    m_pPlayTimer = new QTimer(this);
    m_pPlayTimer->setInterval(1000);
    connect(m_pPlayTimer, &QTimer::timeout, this, &QLocalPlayBackCtrl::OnTimeout);
    // The player's volume can change outside the page; the slider follows it while the sound is on.
    m_pVoiceTimer = new QTimer(this);
    connect(m_pVoiceTimer, &QTimer::timeout, this, &QLocalPlayBackCtrl::OnTimeCheckVoice);
    m_pVoiceTimer->start(1000);

    connect(m_pWnd, &QLocalPlayBackWnd::sgnPlayFinish, this, &QLocalPlayBackCtrl::OnPlayFinish);
    connect(m_pWnd, &QLocalPlayBackWnd::sgnRefFinishNotify, this, &QLocalPlayBackCtrl::OnRefFinishNotify);
    LoadModuleStyleSheet(this, "QLocalPlayBackCtrl", objectName());
    UpdateState();
}

QLocalPlayBackCtrl::~QLocalPlayBackCtrl()
{
    UnInit();
}

QPushButton* QLocalPlayBackCtrl::AddButton(const QString& strText, const char* pszObjectName)
{
    auto* pButton = new QPushButton(strText, m_pBar);
    pButton->setObjectName(pszObjectName);
    m_pBar->layout()->addWidget(pButton);
    return pButton;
}

QPushButton* QLocalPlayBackCtrl::Button(const char* pszObjectName) const
{
    return m_pBar->findChild<QPushButton*>(pszObjectName);
}

int QLocalPlayBackCtrl::Init()
{
    if (m_bRendering)
        return 0;
    m_bRendering = m_render.Init();
    if (!m_bRendering) {
        WBL_LOG(kLocalPlaybackLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Init: the render component did not start");
        return LocalPlayBackCtrlResult::kNoRender;
    }
    m_pWnd->SetRenderComponent(&m_render);
    UpdateState();
    return 0;
}

void QLocalPlayBackCtrl::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    m_pWnd->SetIvsDrawComponent(pIvsDraw);
}

int QLocalPlayBackCtrl::UnInit()
{
    if (!m_bRendering)
        return 0;
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo != nullptr && pInfo->nPlayStatus != 0)
        m_pWnd->Stop();
    m_pWnd->ReleaseRenderComponent();
    m_render.UnInit();
    m_bRendering = false;
    return 0;
}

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
        ShowMessageBoxEx(this, tr("The file cannot be played: %1").arg(QFileInfo(strPath).fileName()), 1);
    } else {
        m_strLastFolder = QFileInfo(strPath).absolutePath();
        m_pWnd->SmartWnd()->SetWndTitle(0, QFileInfo(strPath).fileName());
        ShowRecordInfo(strPath);
        SelectListRow(strPath);
        m_bEndReached = false;
        m_bPausedByUser = false;
        m_fLastPos = 2.0f;
        m_pPlayTimer->start();
    }
    // The new file has no index yet: reverse waits for the player's notice.
    m_bRefFinished = false;
    m_bLoopFromEnd = false;
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::SetPlayRecord(const RecordInfo& record)
{
    const QString strPath = QString::fromStdString(record.szFilePath + record.szFileName).left(1023);
    if (strPath.isEmpty())
        return -1;
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo != nullptr && pInfo->nPlayStatus != 0)
        Stop();
    if (pInfo != nullptr)
        pInfo->strFilePath = strPath;
    m_records[strPath] = record;
    ShowRecordInfo(strPath);
    UpdateState();
    return 0;
}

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
        ElideText(pair.first->fontMetrics(), 141, pair.second, strShown);
        pair.first->setText(strShown);
        pair.first->setToolTip(pair.second);
    }
    const QString strTime =
        nStart > 0 ? QNoDstDateTime::fromTime_t(uint32_t(nStart)).toString("yyyy-MM-dd hh:mm:ss") : QString();
    m_pRecTime->setText(strTime);
    m_pRecTime->setToolTip(strTime);
    SetSliderQuietly(0);
}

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

void QLocalPlayBackCtrl::SetSliderQuietly(int nValue)
{
    const QSignalBlocker quiet(m_pSlider);
    m_pSlider->setValue(nValue);
}

void QLocalPlayBackCtrl::StopPlay()
{
    m_bEndReached = false;
    m_pPlayTimer->stop();
    SetSliderQuietly(1);
    Stop();
}

int QLocalPlayBackCtrl::SpeedFromLevel(int nLevel)
{
    if (nLevel < 1 || nLevel > 9 || nLevel == 5)
        return 1024;
    return nLevel < 5 ? 1024 >> (5 - nLevel) : 1024 << (nLevel - 5);
}

bool QLocalPlayBackCtrl::IsPlayEnd(float fPos)
{
    if (m_bPausedByUser)
        return false;
    if (fPos == 1.0f)
        return true;
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo != nullptr && pInfo->bBackward && fPos <= 0.001f)
        return true;
    if (fPos != m_fLastPos) {
        m_fLastPos = fPos;
        return false;
    }
    // A position that stands still near the end is the end of a file that stops short of 1.
    return fPos >= 0.98f;
}

void QLocalPlayBackCtrl::OnTimeout()
{
    if (m_bEndReached) {
        StopPlay();
        return;
    }
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (!m_bRendering || pInfo == nullptr || pInfo->strFilePath.isEmpty())
        return;
    const float fPos = m_render.GetPlayPos(pInfo->nPort);
    if (!IsPlayEnd(fPos)) {
        SetSliderQuietly(int(fPos * 100));
        return;
    }
    if (Button("BTN_LOOP")->isChecked()) {
        m_pSlider->setValue(pInfo->bBackward ? 100 : 0);
        return;
    }
    m_bEndReached = true;
    m_fLastPos = 2.0f;
    SetSliderQuietly(100);
    SetSliderQuietly(pInfo->bBackward ? 0 : 100);
}

void QLocalPlayBackCtrl::OnPlaySliderRelease()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    const int nValue = m_pSlider->value();
    if (!m_bRendering || pInfo == nullptr || nValue < 0 || nValue > 100)
        return;
    const float fPos = float(nValue) / 100.0f;
    switch (pInfo->nPlayStatus) {
        case 0:
            if (!pInfo->strFilePath.isEmpty() && PlayFile(pInfo->strFilePath) == 0)
                m_render.SetPlayPos(m_pWnd->Record()->nPort, fPos);
            return;
        case 2:
        case 3:
            m_pWnd->Resume();
            break;
        default:
            break;
    }
    m_render.SetPlayPos(pInfo->nPort, fPos);
    m_bPausedByUser = false;
    if (!m_pPlayTimer->isActive())
        m_pPlayTimer->start();
    UpdateState();
}

bool QLocalPlayBackCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pSlider || pEvent->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(pWatched, pEvent);
    const int nX = static_cast<QMouseEvent*>(pEvent)->pos().x();
    if (nX < 0 || nX > m_pSlider->width())
        return true;
    // A click on the track seeks there at once, not by page steps.
    const int nValue = int(std::lround(double(nX) * m_pSlider->maximum() / std::max(1, m_pSlider->width())));
    if (nValue != m_pSlider->value())
        m_pSlider->setValue(nValue);
    return false;
}

void QLocalPlayBackCtrl::OnListDbClicked(const QModelIndex& index)
{
    const QString strPath = QDir::fromNativeSeparators(index.data(Qt::EditRole).toString());
    if (!m_bEndReached)
        Stop();
    if (!QFileInfo::exists(strPath)) {
        ShowMessageBoxEx(this, tr("the file is not existed!"), 1);
        return;
    }
    PlayFile(strPath);
}

void QLocalPlayBackCtrl::OnRecordFileDeleted(const QString& strPath)
{
    if (strPath.isEmpty() || m_records.find(strPath) == m_records.end())
        return;
    StopPlay();
}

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
    SliderToStep(nResult == 0);
    return nResult;
}

void QLocalPlayBackCtrl::SliderToStep(bool bMove)
{
    // Stepping holds the picture, so the ticks stop and the slider shows the frame stepped to.
    m_pPlayTimer->stop();
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (bMove && m_bRendering && pInfo != nullptr && pInfo->nPlayStatus != 0)
        SetSliderQuietly(int(m_render.GetPlayPos(pInfo->nPort) * 100));
}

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

void QLocalPlayBackCtrl::OnRefFinishNotify()
{
    m_bRefFinished = true;
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (m_bLoopFromEnd && m_bRendering && pInfo != nullptr && pInfo->nPlayStatus != 0) {
        // Backwards first, so the seek sets where the backward run starts.
        m_pWnd->SwitchPlayDirection();
        m_render.SetPlayPos(pInfo->nPort, 1.0f);
    }
    m_bLoopFromEnd = false;
    UpdateState();
}

void QLocalPlayBackCtrl::OnVolumeChanged(int nLevel)
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (nLevel < 0 || pInfo == nullptr || pInfo->nPlayStatus != 1)
        return;
    m_pWnd->SetVolume(0, nLevel);
}

void QLocalPlayBackCtrl::OnTimeCheckVoice()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (!m_bRendering || pInfo == nullptr || !pInfo->bAudioOpen)
        return;
    const int nVolume = m_render.GetVolume(pInfo->nPort);
    if (nVolume >= 0 && nVolume != pInfo->nVolume)
        ShowVolume(nVolume);
}

void QLocalPlayBackCtrl::ShowVolume(int nVolume)
{
    const QSignalBlocker quiet(m_pVolume);
    m_pVolume->setValue(
        int(std::lround(double(std::min(nVolume, kFullVolume)) * kVolumeLevels / kFullVolume)));
}

void QLocalPlayBackCtrl::StartPlayTimer()
{
    if (!m_pPlayTimer->isActive())
        m_pPlayTimer->start();
}

int QLocalPlayBackCtrl::Slower()
{
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nSpeed <= kSlowest)
        return -1;
    const int nResult = m_pWnd->SetSpeed(pInfo->nSpeed / 2);
    StartPlayTimer();
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::Faster()
{
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nSpeed >= kFastest)
        return -1;
    const int nResult = m_pWnd->SetSpeed(pInfo->nSpeed * 2);
    StartPlayTimer();
    UpdateState();
    return nResult;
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
    // Not modal: the window goes on playing while the operator looks for a file.
    if (m_pChooser == nullptr) {
        m_pChooser = new QFileDialog(
            this, tr("Open a recording"), m_strLastFolder.isEmpty() ? QDir::homePath() : m_strLastFolder,
            tr("Recordings (*.mp4 *.ts *.avi *.mkv *.flv *.asf *.dav *.h264 *.h265);;"
               "All files (*)"));
        m_pChooser->setFileMode(QFileDialog::ExistingFile);
        m_pChooser->setOption(QFileDialog::DontUseNativeDialog);
        connect(m_pChooser, &QFileDialog::fileSelected, this,
                [this](const QString& strPath) { PlayFile(strPath); });
    }
    m_pChooser->show();
    m_pChooser->raise();
}

void QLocalPlayBackCtrl::OnPlayFinish()
{
    // The window saw the end itself (a file cut short ends there too) and has closed the file.
    const LocalWndInfo* pInfo = m_pWnd->Record();
    if (Button("BTN_LOOP")->isChecked() && pInfo != nullptr && !pInfo->strFilePath.isEmpty()) {
        const bool bBackward = m_bBackward;
        const bool bRefFinished = m_bRefFinished;
        if (PlayFile(pInfo->strFilePath) == 0) {
            // Going on backwards starts again from the end, once the player knows the file's length.
            m_bRefFinished = bRefFinished;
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

void QLocalPlayBackCtrl::UpdateState()
{
    const LocalWndInfo* pInfo = m_pWnd->Record();
    const int nStatus = pInfo != nullptr ? pInfo->nPlayStatus : 0;
    // Kept for the loop: the window forgets the direction when it closes a file at its end.
    m_bBackward = pInfo != nullptr && nStatus != 0 && pInfo->bBackward;
    const bool bActive = m_bRendering && nStatus != 0;
    Button("BTN_OPEN")->setEnabled(m_bRendering);
    Button("BTN_PLAY")->setEnabled(m_bRendering && pInfo != nullptr && !pInfo->strFilePath.isEmpty());
    Button("BTN_PLAY")->setText(nStatus == 1 ? tr("Pause") : tr("Play"));
    for (const char* pszName : {"BTN_STOP", "BTN_STEP", "BTN_STEP_BACK", "BTN_SLOW", "BTN_FAST", "BTN_SOUND"})
        Button(pszName)->setEnabled(bActive);
    m_pVolume->setEnabled(bActive && pInfo->bAudioOpen);
    if (bActive && pInfo->bAudioOpen)
        ShowVolume(pInfo->nVolume);
    Button("BTN_BACK")->setEnabled(bActive && m_bRefFinished);
    Button("BTN_BACK")->setChecked(bActive && pInfo->bBackward);
    if (!bActive) {
        m_pStatus->setText(pInfo != nullptr && !pInfo->strFilePath.isEmpty() ? tr("Stopped") : QString());
        return;
    }
    QString strState = nStatus == 1 ? tr("Playing") : nStatus == 2 ? tr("Paused") : tr("Step");
    if (nStatus == 1 && pInfo->bBackward)
        strState = tr("Reverse");
    QString strSpeed;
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
