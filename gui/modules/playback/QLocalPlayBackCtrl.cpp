#include "gui/modules/playback/QLocalPlayBackCtrl.h"

#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "wbl/log/DPrintLog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

const char* const kLocalPlaybackLogModule = "qlocalplaybackctrl";
const int kSlowest = 64;
const int kFastest = 16384;
// Our own player decodes the files; type 1 is its plain stream player.
const int kPlayerType = 1;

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
    pBar->addStretch(1);
    m_pStatus = new QLabel(m_pBar);
    m_pStatus->setTextFormat(Qt::PlainText);
    pBar->addWidget(m_pStatus);

    connect(m_pWnd, &QLocalPlayBackWnd::sgnPlayFinish, this, &QLocalPlayBackCtrl::OnPlayFinish);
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
    }
    UpdateState();
    return nResult;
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
            break;
        default:
            nResult = m_pWnd->Resume();
            break;
    }
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::Stop()
{
    const int nResult = m_pWnd->Stop();
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::StepForward()
{
    const int nResult = m_pWnd->StepForward();
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::StepBackward()
{
    const int nResult = m_pWnd->StepBackward();
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::Slower()
{
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nSpeed <= kSlowest)
        return -1;
    const int nResult = m_pWnd->SetSpeed(pInfo->nSpeed / 2);
    UpdateState();
    return nResult;
}

int QLocalPlayBackCtrl::Faster()
{
    LocalWndInfo* pInfo = m_pWnd->Record();
    if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nSpeed >= kFastest)
        return -1;
    const int nResult = m_pWnd->SetSpeed(pInfo->nSpeed * 2);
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
    const bool bActive = m_bRendering && nStatus != 0;
    Button("BTN_OPEN")->setEnabled(m_bRendering);
    Button("BTN_PLAY")->setEnabled(m_bRendering && pInfo != nullptr && !pInfo->strFilePath.isEmpty());
    Button("BTN_PLAY")->setText(nStatus == 1 ? tr("Pause") : tr("Play"));
    for (const char* pszName : {"BTN_STOP", "BTN_STEP", "BTN_STEP_BACK", "BTN_SLOW", "BTN_FAST", "BTN_SOUND"})
        Button(pszName)->setEnabled(bActive);
    if (!bActive) {
        m_pStatus->setText(pInfo != nullptr && !pInfo->strFilePath.isEmpty() ? tr("Stopped") : QString());
        return;
    }
    const QString strState = nStatus == 1 ? tr("Playing") : nStatus == 2 ? tr("Paused") : tr("Step");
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
