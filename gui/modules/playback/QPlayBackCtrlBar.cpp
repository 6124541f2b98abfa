/*
 * Builds the strip of playback controls and translates between a window's state and what the
 * controls show. User input leaves as signals, with speed and volume reported as slider positions.
 * In the other direction UpdateCtrlState reads a window record according to its kind, reduces it
 * to plain values and hands them to UpdatePlayState, which sets checks, tool tips and enabling.
 * Buttons are connected through clicked, which setChecked does not emit, while the sliders are
 * connected through valueChanged, which setValue does emit; this is why state is pushed into the
 * speed slider under a signal blocker.
 */
#include "gui/modules/playback/QPlayBackCtrlBar.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/playwnd/LocalWndInfo.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/playback/QPopupSplitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace GXM {

namespace {

// Time slices of one channel over several windows (record type 3) play apart,
// never in step.
bool IsSlicePlayback()
{
    // The settings file is consulted on each call, so a changed record type takes effect at the
    // next state update. Without an entry the default "2" applies, which means no slice playback.
    QIniSettings ini(QAppPaths::SettingsFile());
    return ini.ReadString("playback", "recordtype", "2") == "3";
}

// floor(log2(n)) by halving; 0 below 2.
int HalvingCount(int n)
{
    // For example 8 goes to 4, 2 and 1, which makes 3; 3 goes to 1, which makes 1. Zero and
    // negative numbers never enter the loop.
    int nCount = 0;
    while (n >= 2) {
        n /= 2;
        ++nCount;
    }
    return nCount;
}

// T must be constructible from a text and a parent, as QPushButton and QCheckBox both are. Each
// call appends to the layout, so the order of the calls is the order of the buttons from left to
// right.
template <typename T>
T* MakeButton(QWidget* pParent, QLayout* pLayout, const char* pszName, const QString& strText, int nSize)
{
    auto* pBtn = new T(strText, pParent);
    pBtn->setObjectName(pszName);
    pBtn->setFixedSize(nSize, nSize);
    pBtn->setCursor(Qt::PointingHandCursor);
    pLayout->addWidget(pBtn);
    return pBtn;
}

}  // namespace

// Three groups share one row, with a stretch on either side of the middle one: downloads on the
// left, playback in the middle, view controls on the right. Ranges, values and combo entries are
// set before the signals are connected, so construction reports nothing to the owner.
QPlayBackCtrlBar::QPlayBackCtrlBar(QWidget* pParent) : QWidget(pParent)
{
    setMaximumHeight(kHeight - 1);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(7, 0, 0, 0);
    pLayout->setSpacing(0);

    m_pDownloadGroup = new QWidget(this);
    m_pDownloadGroup->setObjectName("groupBox2");
    auto* pDownloadLayout = new QHBoxLayout(m_pDownloadGroup);
    pDownloadLayout->setContentsMargins(4, 0, 4, 0);
    m_pDownload =
        MakeButton<QPushButton>(m_pDownloadGroup, pDownloadLayout, "btnDownload", tr("Download"), 28);
    // As wide as the translated text in the button's styled font.
    m_pDownload->ensurePolished();
    m_pDownload->setFixedWidth(qMax(28, m_pDownload->sizeHint().width()));
    m_pDownloadMgr =
        MakeButton<QPushButton>(m_pDownloadGroup, pDownloadLayout, "btnDownloadMgr", tr("Downloads"), 28);
    m_pDownloadMgr->ensurePolished();
    m_pDownloadMgr->setFixedWidth(qMax(28, m_pDownloadMgr->sizeHint().width()));
    pLayout->addWidget(m_pDownloadGroup);
    pLayout->addStretch();

    auto* pPlayGroup = new QWidget(this);
    pPlayGroup->setObjectName("groupBox1");
    auto* pPlayLayout = new QHBoxLayout(pPlayGroup);
    pPlayLayout->setContentsMargins(15, 0, 15, 2);
    pPlayLayout->setSpacing(6);
    // Symbols, not words: the tool tips carry the words.
    m_pSync = MakeButton<QCheckBox>(pPlayGroup, pPlayLayout, "syncButton", QStringLiteral("⇉"), 29);
    m_pOneBack = MakeButton<QPushButton>(pPlayGroup, pPlayLayout, "oneBackButton", QStringLiteral("⇤"), 29);
    m_pPlay = MakeButton<QCheckBox>(pPlayGroup, pPlayLayout, "playButton", QStringLiteral("▶"), 49);
    m_pBack = MakeButton<QCheckBox>(pPlayGroup, pPlayLayout, "backButton", QStringLiteral("◀"), 29);
    m_pStop = MakeButton<QPushButton>(pPlayGroup, pPlayLayout, "stopButton", QStringLiteral("■"), 29);
    m_pOneAhead = MakeButton<QPushButton>(pPlayGroup, pPlayLayout, "oneAheadButton", QStringLiteral("⇥"), 29);
    m_pLoop = MakeButton<QPushButton>(pPlayGroup, pPlayLayout, "loopButton", QStringLiteral("↻"), 29);
    m_pLoop->setCheckable(true);
    pPlayLayout->addSpacing(10);
    m_pSpeedLabel = new QLabel(pPlayGroup);
    m_pSpeedLabel->setObjectName("speedLabel");
    m_pSpeedLabel->setMinimumWidth(36);
    pPlayLayout->addWidget(m_pSpeedLabel);
    m_pSpeed = new QSlider(Qt::Horizontal, pPlayGroup);
    m_pSpeed->setObjectName("speedSlider");
    m_pSpeed->setFixedWidth(90);
    m_pSpeed->setCursor(Qt::PointingHandCursor);
    pPlayLayout->addWidget(m_pSpeed);
    pPlayLayout->addSpacing(10);
    m_pSilence = MakeButton<QCheckBox>(pPlayGroup, pPlayLayout, "silenceButton", QStringLiteral("♪"), 29);
    m_pVolume = new QSlider(Qt::Horizontal, pPlayGroup);
    m_pVolume->setObjectName("volumeSlider");
    m_pVolume->setFixedWidth(70);
    m_pVolume->setCursor(Qt::PointingHandCursor);
    pPlayLayout->addWidget(m_pVolume);
    pLayout->addWidget(pPlayGroup);
    pLayout->addStretch();

    m_pViewGroup = new QWidget(this);
    m_pViewGroup->setObjectName("groupBox3");
    auto* pViewLayout = new QHBoxLayout(m_pViewGroup);
    pViewLayout->setContentsMargins(4, 0, 8, 0);
    m_pScale = new QComboBox(m_pViewGroup);
    m_pScale->setObjectName("scaleCombo");
    pViewLayout->addWidget(m_pScale);
    m_pFullScreen =
        MakeButton<QPushButton>(m_pViewGroup, pViewLayout, "fullScreenButton", QStringLiteral("□"), 29);
    m_pSplit = MakeButton<QPushButton>(m_pViewGroup, pViewLayout, "m_btnScrenCut", QStringLiteral("▦"), 29);
    pLayout->addWidget(m_pViewGroup);

    m_pSpeed->setRange(1, 9);
    m_pSpeed->setPageStep(1);
    m_pSpeed->setValue(kNormalSpeedPos);
    m_pVolume->setRange(0, 5);
    m_pVolume->setPageStep(1);
    // Both sliders send their events through eventFilter first, which turns a press on the track
    // into a jump to that place.
    m_pSpeed->installEventFilter(this);
    m_pVolume->installEventFilter(this);
    // Step back and loop start hidden; SetLocalMode(true) reveals them.
    m_pOneBack->hide();
    m_pLoop->hide();
    m_pLoop->setToolTip(tr("Loop play"));
    // The index of an entry is what sgnScaleCurSelChanged carries, so reordering this list changes
    // the meaning of the signal for its receivers. Index 0 is full screen, 1 is 1:1 and 6 is 16:9.
    m_pScale->addItem(tr("full screen"), QString());
    for (const char* pszRatio : {"1  :  1", "4  :  3", "3  :  4", "5  :  4", "4  :  5", "16:  9", "9  :16"})
        m_pScale->addItem(QString::fromLatin1(pszRatio), QString());
    m_pDownloadMgr->setToolTip(tr("DownMgr"));
    m_pDownload->setToolTip(tr("Download"));
    m_pSplit->setToolTip(tr("Split Screen"));
    m_pSync->setToolTip(tr("Sync"));
    m_pPlay->setToolTip(tr("Play"));
    m_pBack->setToolTip(tr("Back"));
    m_pStop->setToolTip(tr("Stop"));
    m_pOneAhead->setToolTip(tr("SigleStep"));
    m_pOneBack->setToolTip(tr("BackSigleStep"));
    m_pSilence->setToolTip(tr("Silence"));
    m_pSpeed->setToolTip(tr("SpeedAdjust"));
    m_pVolume->setToolTip(tr("VolumeAdjust"));
    m_pFullScreen->setToolTip(tr("FullScreen"));

    m_pSplitPicker = new QPopupSplitDlg(this);
    m_pSplitPicker->hide();
    connect(m_pSplitPicker, &QPopupSplitDlg::sgnOnNormalSplit, this, &QPlayBackCtrlBar::sgnSplitChanged);
    connect(m_pSplitPicker, &QPopupSplitDlg::sgnCustomSplitClicked, this,
            &QPlayBackCtrlBar::sgnCustomSplitClicked);
    connect(m_pSync, &QCheckBox::clicked, this, [this] { emit sgnSyncBtnClicked(); });
    connect(m_pPlay, &QCheckBox::clicked, this, [this] { emit sgnPlayBtnClicked(); });
    connect(m_pStop, &QPushButton::clicked, this, [this] { emit sgnStopBtnClicked(); });
    connect(m_pOneAhead, &QPushButton::clicked, this, [this] { emit sgnOneFrameAheadBtnClicked(); });
    connect(m_pOneBack, &QPushButton::clicked, this, [this] { emit sgnOneFrameBackBtnClicked(); });
    connect(m_pBack, &QCheckBox::clicked, this, [this] { emit sgnBackBtnClicked(); });
    connect(m_pSilence, &QCheckBox::clicked, this, &QPlayBackCtrlBar::OnBnClickedSilence);
    connect(m_pSpeed, &QSlider::valueChanged, this, &QPlayBackCtrlBar::OnSpeedChanged);
    connect(m_pVolume, &QSlider::valueChanged, this, &QPlayBackCtrlBar::sgnVolumeChanged);
    connect(m_pFullScreen, &QPushButton::clicked, this, [this] { emit sgnFullScreenBtnClicked(); });
    // Connected after the entries were added, because adding the first one moves the current index
    // from -1 to 0 and would otherwise be reported as a choice.
    connect(m_pScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QPlayBackCtrlBar::sgnScaleCurSelChanged);
    connect(m_pDownloadMgr, &QPushButton::clicked, this, [this] { emit sgnClickRecordList(); });
    connect(m_pDownload, &QPushButton::clicked, this, [this] { emit sgnShowDownloadByDlg(); });
    connect(m_pSplit, &QPushButton::clicked, this, &QPlayBackCtrlBar::sltScrenCutClicked);

    // The sheet is loaded by object name, so the name comes first.
    setObjectName("QPlayBackCtrlBar");
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
    // The slider got its value before OnSpeedChanged was connected, so the label needs its first
    // text by hand.
    m_pSpeedLabel->setText(SliderPosText(kNormalSpeedPos));
}

// Works on powers of two, one slider position per doubling. 256 gives 1024 / 256 = 4, two
// halvings, position 3; 8192 gives 8, three halvings, position 8. Speeds in between are rounded by
// the integer division: 300 gives 3, one halving, position 4.
int QPlayBackCtrlBar::SpeedToSliderPos(int nSpeed)
{
    // Also keeps zero away from the division below.
    if (nSpeed <= 0)
        return 1;
    int nPos = kNormalSpeedPos;
    if (nSpeed < 1024)
        nPos = kNormalSpeedPos - HalvingCount(1024 / nSpeed);
    else if (nSpeed > 1024)
        nPos = kNormalSpeedPos + HalvingCount(nSpeed / 1024);
    return nPos < 1 || nPos > 9 ? 1 : nPos;
}

QString QPlayBackCtrlBar::SliderPosText(int nPos)
{
    if (nPos < 1 || nPos > 9)
        return QString();
    if (nPos == kNormalSpeedPos)
        return QStringLiteral("1x");
    // Position 8 gives 1 << 3, "8x"; position 3 gives 1 << 2 and thus "1/4x" below.
    if (nPos > kNormalSpeedPos)
        return QStringLiteral("%1x").arg(1 << (nPos - kNormalSpeedPos));
    return QStringLiteral("1/%1x").arg(1 << (kNormalSpeedPos - nPos));
}

// Unlike SliderPosText this starts from the speed itself, so it can name values that have no
// slider position: 3072 reads "3x" and 300 reads "1/3x". The division truncates, so 3000 reads
// "2x".
QString QPlayBackCtrlBar::SpeedText(int nSpeed)
{
    // Must stay ahead of the last line, which divides by the speed.
    if (nSpeed <= 0)
        return QStringLiteral("1x");
    if (nSpeed == 1024)
        return QStringLiteral("1x");
    if (nSpeed > 1024)
        return QStringLiteral("%1x").arg(nSpeed / 1024);
    return QStringLiteral("1/%1x").arg(1024 / nSpeed);
}

// Runs for a drag, a key or a track click alike. The signal passes on the position from 1 to 9,
// not a speed in 1/1024 of normal.
void QPlayBackCtrlBar::OnSpeedChanged(int nValue)
{
    const QString strText = SliderPosText(nValue);
    if (!strText.isEmpty())
        m_pSpeedLabel->setText(strText);
    emit sgnSpeedChanged(nValue);
}

void QPlayBackCtrlBar::OnBnClickedSilence()
{
    // Checked means sound on here, despite the name. The volume slider follows at once, without
    // waiting for the next UpdateCtrlState.
    const bool bOn = m_pSilence->isChecked();
    m_pVolume->setEnabled(bOn);
    emit sgnSilenceBtnClicked(bOn);
}

void QPlayBackCtrlBar::sltScrenCutClicked()
{
    // The button's corner is converted to screen coordinates, and the picker is moved up by its
    // own height so that it opens above the strip instead of covering it.
    const QPoint pos = m_pSplit->mapToGlobal(QPoint(0, 0));
    m_pSplitPicker->move(pos.x() + 1, pos.y() - QPopupSplitDlg::kHeight);
    m_pSplitPicker->show();
}

bool QPlayBackCtrlBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pSlider = qobject_cast<QSlider*>(pWatched);
    // The null test matters because qobject_cast yields null for a watched object that is not a
    // slider.
    if ((pSlider != m_pSpeed && pSlider != m_pVolume) || pSlider == nullptr)
        return QWidget::eventFilter(pWatched, pEvent);
    if (pEvent->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(pWatched, pEvent);
    // Returning true swallows the press, so a disabled slider does not react to it; the same holds
    // for a press outside its width.
    if (!pSlider->isEnabled())
        return true;
    const int x = static_cast<QMouseEvent*>(pEvent)->pos().x();
    if (x < 0 || x > pSlider->width() || pSlider->width() <= 0)
        return true;
    // A click on the track jumps there, as operators expect of a speed control.
    const int nRange = pSlider->maximum() - pSlider->minimum() + 1;
    // The track is cut into one equal slot per value. For the speed slider, 90 wide with 9 values,
    // x = 45 gives 1 + int(4.5) = 5. At the right edge x = 90 gives 10, which the minimum brings
    // back to 9.
    const int nValue =
        std::min(pSlider->maximum(), pSlider->minimum() + int(double(x) * nRange / pSlider->width()));
    // setValue emits valueChanged, so a click reaches the owner the same way as a drag.
    if (nValue != pSlider->value())
        pSlider->setValue(nValue);
    // The press is still passed on to the slider, which has the new value by then and can go on to
    // handle a drag.
    return QWidget::eventFilter(pWatched, pEvent);
}

void QPlayBackCtrlBar::SetBackChecked(bool bChecked)
{
    m_pBack->setChecked(bChecked);
}

// Besides enabling the button this sets the reverse-ready mark, which later UpdateCtrlState calls
// for local windows depend on. SetRefFinished changes the mark alone and leaves the button as it
// is until the next update.
void QPlayBackCtrlBar::EnableBackBtn()
{
    m_pBack->setEnabled(true);
    m_bRefFinished = true;
}

void QPlayBackCtrlBar::SetLocalMode(bool bLocal)
{
    // Local files have no use for the view and download groups here, so both go as a whole; the
    // bar keeps only the middle group, with step back and loop added.
    if (bLocal) {
        m_pSync->hide();
        m_pFullScreen->hide();
        m_pScale->hide();
        m_pViewGroup->hide();
        m_pDownloadGroup->hide();
        m_pOneBack->show();
        m_pLoop->show();
    } else {
        m_pOneBack->hide();
    }
}

bool QPlayBackCtrlBar::IsLoopChecked() const
{
    return m_pLoop->isChecked();
}

// nRecordKind decides which type the record is cast to, so it must match the real type behind the
// pointer: 1 for Grid::PlayCtrlInfo, 2 for LocalWndInfo. With another kind the defaults below
// stand, which describe a stopped window with nothing to play.
int QPlayBackCtrlBar::UpdateCtrlState(const BaseWndInfo* pInfo, bool bSync)
{
    if (parentWidget() == nullptr)
        return -1;
    if (pInfo == nullptr) {
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{m_pPlay, m_pSync, m_pBack, m_pStop, m_pOneAhead, m_pOneBack,
                                             m_pSilence, m_pSpeed, m_pVolume, m_pDownload})
            pWidget->setEnabled(false);
        // No window to play: the normal pace.
        const QSignalBlocker quiet(m_pSpeed);
        // Blocked, because the owner would otherwise receive this reset as a speed chosen by the
        // operator. OnSpeedChanged is held back as well, so the label is written separately.
        m_pSpeed->setValue(kNormalSpeedPos);
        m_pSpeedLabel->setText(SpeedText(1024));
        return 0;
    }
    int nState = 0;
    int nPlayable = 0;
    int nVolume = 0;
    bool bSoundOn = false;
    int nSpeed = 1024;
    bool bDownload = false;
    bool bBackPlaying = false;
    bool bBackAllowed = true;
    if (pInfo->nRecordKind == 1) {
        const auto* pCell = static_cast<const Grid::PlayCtrlInfo*>(pInfo);
        nState = pCell->nPlayStatus;
        nPlayable = pCell->mapRecordFile.empty() ? 0 : 1;
        nVolume = pCell->nVolume;
        bSoundOn = pCell->bAudioOpen;
        // A stopped cell shows normal speed whatever its record still holds.
        nSpeed = nState == 0 ? 1024 : pCell->nSpeed;
        // Downloading needs a camera id; local windows leave this false, so their download button
        // is disabled.
        bDownload = !pCell->strCameraId.isEmpty();
        bBackPlaying = pCell->bBackPlay;
        // Only the centre's records play backwards.
        bBackAllowed = pCell->nRecordSource == 3;
        m_pBack->setEnabled(bBackAllowed);
    } else if (pInfo->nRecordKind == 2) {
        const auto* pLocal = static_cast<const LocalWndInfo*>(pInfo);
        nState = pLocal->nPlayStatus;
        nPlayable = pLocal->strFilePath.isEmpty() ? 0 : 1;
        nVolume = pLocal->nVolume;
        bSoundOn = pLocal->bAudioOpen;
        nSpeed = pLocal->nSpeed;
        bBackPlaying = pLocal->bBackward;
        // Our player indexes any file it plays, not only the own format: reverse
        // is there once it has (the reverse-ready mark), and always for ".zav".
        const bool bIndexed =
            m_bRefFinished || pLocal->strFilePath.endsWith(QLatin1String(".zav"), Qt::CaseInsensitive);
        // Being visible and being usable are separate. A ".zav" file shows the button straight
        // away, but UpdatePlayState disables it unless the mark is set and the window is not
        // stopped.
        bBackAllowed = m_bRefFinished && bIndexed && nState != 0;
        m_pBack->setVisible(bIndexed);
        // Stopping clears the loop choice, so code that wants to replay a finished file has to ask
        // IsLoopChecked before it pushes state 0.
        if (nState == 0 && m_pLoop->isChecked())
            m_pLoop->setChecked(false);
    }
    UpdatePlayState(nState, nPlayable, nVolume, bSoundOn, nSpeed, bSync, bDownload, bBackPlaying,
                    bBackAllowed);
    return 0;
}

// For volume pushed from a window's state: with signals on, sgnVolumeChanged would send the
// rounded position back as if the operator had moved the slider.
void QPlayBackCtrlBar::SetVolumeQuietly(int nPos)
{
    const QSignalBlocker quiet(m_pVolume);
    m_pVolume->setValue(nPos);
}

// Later steps override earlier ones, so their order matters. State 0 is stopped and 1 is playing;
// the remaining states show the play button unchecked and ready to resume. The enabling of the
// reverse button is settled last by bBackAllowed, and reverse playback takes back the sound
// controls that the playing state has just enabled.
void QPlayBackCtrlBar::UpdatePlayState(int nState, int nPlayable, int nVolume, bool bSoundOn, int nSpeed,
                                       bool bSync, bool bDownload, bool bBackPlaying, bool bBackAllowed)
{
    m_pSync->setChecked(bSync);
    m_pSync->setToolTip(bSync ? tr("Pause Sync") : tr("Sync"));
    // A first answer only: the stopped branch below replaces it according to whether there is
    // something to play.
    m_pBack->setEnabled(!bSync);
    m_pDownload->setEnabled(bDownload);
    if (nState == 0) {
        m_pPlay->setChecked(false);
        m_pPlay->setToolTip(tr("Play"));
        m_pPlay->setEnabled(true);
        for (QWidget* pWidget :
             std::initializer_list<QWidget*>{m_pSync, m_pStop, m_pOneAhead, m_pOneBack, m_pSilence, m_pSpeed})
            pWidget->setEnabled(false);
        if (nPlayable == 0) {
            m_pPlay->setEnabled(false);
            m_pBack->setEnabled(false);
        } else if (nPlayable > 0) {
            m_pPlay->setEnabled(true);
            m_pBack->setEnabled(true);
        }
    } else {
        m_pStop->setEnabled(true);
        if (nState == 1) {
            m_pPlay->setChecked(true);
            m_pPlay->setEnabled(true);
            m_pPlay->setToolTip(tr("Pause"));
            for (QWidget* pWidget :
                 std::initializer_list<QWidget*>{m_pOneAhead, m_pOneBack, m_pSilence, m_pSpeed})
                pWidget->setEnabled(true);
            // Slices of one channel play independently, so sync stays out of reach for them even
            // while playing.
            m_pSync->setEnabled(!IsSlicePlayback());
        } else {
            m_pPlay->setChecked(false);
            m_pPlay->setEnabled(true);
            m_pPlay->setToolTip(tr("Play"));
            // Stepping and speed are unavailable in this state; stop and play remain.
            if (nState == 2) {
                m_pOneAhead->setEnabled(false);
                m_pOneBack->setEnabled(false);
                m_pSpeed->setEnabled(false);
            }
        }
    }
    // Has to follow the branches above, since the stopped one enables the button for any playable
    // record.
    if (!bBackAllowed)
        m_pBack->setEnabled(false);
    if (nState == 1) {
        if (bSoundOn) {
            m_pSilence->setChecked(true);
            m_pSilence->setToolTip(tr("Silence"));
            m_pSilence->setEnabled(true);
            m_pVolume->setEnabled(true);
            // Maps 0..65535 to 0..5, rounding down: 65535 gives 5, 32768 gives 2, and values below
            // 13107 give 0. The product is computed in 64 bits so that a large volume cannot
            // overflow it.
            SetVolumeQuietly(nVolume > 0 ? int(int64_t(nVolume) * 5 / 65535) : 0);
        } else {
            m_pSilence->setChecked(false);
            m_pSilence->setToolTip(tr("Open Voice"));
            m_pSilence->setEnabled(true);
            m_pVolume->setEnabled(false);
            SetVolumeQuietly(0);
        }
    } else {
        m_pSilence->setChecked(true);
        m_pSilence->setEnabled(false);
        m_pVolume->setValue(0);
        m_pVolume->setEnabled(false);
        m_pSpeed->setEnabled(false);
    }
    if (bBackPlaying) {
        m_pBack->setChecked(true);
        m_pBack->setToolTip(tr("Pause Back"));
        // Sound cannot be adjusted during reverse play, although state 1 enabled it above.
        m_pSilence->setEnabled(false);
        m_pVolume->setEnabled(false);
    } else {
        m_pBack->setChecked(false);
        m_pBack->setToolTip(tr("Back"));
    }
    {
        // The position is coarser than the speed. Without the blocker a window at 300 would land
        // on position 4 and send that back to the owner as a request for half speed.
        const QSignalBlocker quiet(m_pSpeed);
        m_pSpeed->setValue(SpeedToSliderPos(nSpeed));
    }
    // The label comes from the exact speed and must be set here, because the blocked slider did
    // not trigger OnSpeedChanged.
    m_pSpeedLabel->setText(SpeedText(nSpeed));
}

}  // namespace GXM
