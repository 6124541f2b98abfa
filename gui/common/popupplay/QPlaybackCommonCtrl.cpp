#include "gui/common/popupplay/QPlaybackCommonCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/popupplay/QComPlaybackBtn.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace GXM {

namespace {

constexpr char kLog[] = "PopupPlayback";
// Run-state notices: the first data of a stream, and the storage server's exception.
constexpr int kFirstData = 82;
constexpr int kStorageException = 316;
// The record types drawn on the time bar; types above 9 are drawn as alarms.
constexpr int kDrawnTypes[] = {1, 2, 3, 4, 5, 6, 7};

// A type's colour when its picture is missing from the program folder.
QColor TypeColour(int nType)
{
    switch (QPlaybackCommonCtrl::DrawnType(nType)) {
        case 2:
            return QColor(0xc8, 0x3c, 0x3c);
        case 3:
        case 4:
        case 5:
            return QColor(0xe0, 0xa0, 0x30);
        default:
            return QColor(0x2e, 0x8b, 0x57);
    }
}

// The control buttons are tool buttons rather than push buttons: they draw their glyph at its own size, flat
// until the pointer is over them, as the other video bars' buttons do; names, sizes, tips and clicks are the
// same.
QToolButton* NewButton(QWidget* pParent, const char* pszName, const QString& strText, const QString& strTip)
{
    auto* pButton = new QToolButton(pParent);
    pButton->setObjectName(QLatin1String(pszName));
    pButton->setText(strText);
    pButton->setToolTip(strTip);
    pButton->setAutoRaise(true);
    return pButton;
}

// A glyph drawn as the button's picture: a text would widen the small buttons to its own width.
QIcon GlyphIcon(const QString& strGlyph, int nSide)
{
    QPixmap picture(nSide, nSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, nSide * 3 / 4));
    painter.setFont(font);
    painter.setPen(QColor(0xe6, 0xe6, 0xe6));
    painter.drawText(picture.rect(), Qt::AlignCenter, strGlyph);
    return QIcon(picture);
}

// The time bar shows the day around its noon.
QNoDstDateTime NoonOf(const QDate& day)
{
    return QNoDstDateTime(day, QTime(12, 0, 0));
}

QPixmap Swatch(const QColor& colour)
{
    QPixmap picture(25, 12);
    picture.fill(colour);
    return picture;
}

}  // namespace

QPlaybackCommonCtrl::QPlaybackCommonCtrl(qint64 nWndId, int x, int y, QWidget* pParent)
    : QBmpDialog(pParent), m_homePos(x, y), m_nWndId(nWndId), m_cells(kMaxCells)
{
    setObjectName(QStringLiteral("QPlaybackCommonCtrl"));
    setWindowTitle(QCoreApplication::translate("QPlaybackCommonCtrl", "Dialog"));
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::FramelessWindowHint);
    setModal(false);
    // The built-in look first; a window of its own takes the program's sheet, and the skin's sheet of the
    // window goes over both when it can be read.
    QString strSheet = QStringLiteral(
        "QLabel#m_lbTitle{color:#e6e6e6;}QLabel#m_labelSpeed{color:#c8c8c8;}"
        "QToolButton{color:#e6e6e6;}QGroupBox{border:none;margin:0px;padding:0px;}");
    QString strRead;
    if (pParent == nullptr &&
        ReadStyleSheet(QAppPaths::ProgramFile(QStringLiteral("skin/theme/style.qss")), strRead))
        strSheet += strRead;
    if (ReadStyleSheet(QAppPaths::ProgramFile(QStringLiteral("skin/theme/QEmapCtrl/QPlaybackCommonCtrl.qss")),
                       strRead))
        strSheet += strRead;
    setStyleSheet(strSheet);
    if (Background())
        Background()->setStyleSheet(
            QStringLiteral("QWidget#bg{background:#2b2d31;border:1px solid #3a3d42;}"));
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("m_lbTitle"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pClose = NewButton(this, "m_btnClose", QString(), tr("Close"));
    m_pClose->setIcon(GlyphIcon(QStringLiteral("\u00d7"), 14));
    m_pClose->setIconSize(QSize(14, 14));
    m_pClose->setFixedSize(16, 16);

    m_pGrid = new QTimePlayBackWnd(this, kMaxCells);
    m_pGrid->setObjectName(QStringLiteral("m_pPlaybackWnd"));
    m_pGrid->SetSplitNum(1);
    m_pGrid->SelectWnd(0);
    m_pGrid->setMinimumSize(297, 250);
    m_pGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pProgress = new QPlaybackProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("m_pProgressBar"));
    // The bar offers the layout no height of its own: it is given its whole picture's.
    m_pProgress->setMinimumHeight(18);
    m_pProgress->setMaximumHeight(18);
    m_pProgress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pProgress->SetBackgroundColor(Qt::white);
    m_pProgress->SetScaleColor(QColor(57, 67, 82));
    m_pProgress->SetThinMarker();
    m_pProgress->SetTimeScale(kSingleWidth - 4, 8, 0, false, 0, 1);
    m_pProgress->SetCentreTime(NoonOf(QDate::currentDate()));
    // The bar shows its channel button again on every draw; a popup of one title has no use for it.
    m_pProgress->GetChannelBtn()->hide();
    m_pProgress->GetChannelBtn()->setFixedSize(0, 0);
    // Manual and timed records green, motion, video loss and masking yellow, alarms red.
    for (int nType : kDrawnTypes) {
        QPixmap picture(QAppPaths::ProgramFile(RecordTypePicture(nType)));
        if (picture.isNull())
            picture = Swatch(TypeColour(nType));
        m_pProgress->AddRecordType(nType, picture);
    }

    m_pPlay = NewButton(this, "m_btnEmapPlay", QString(), tr("Play"));
    m_pPause = NewButton(this, "m_btnEmapPause", QString(), tr("Pause"));
    m_pStop = NewButton(this, "m_btnStop", QString(), tr("Stop"));
    m_pFrame = NewButton(this, "m_btnFrameForward", QString(), tr("FrameForward"));
    const struct {
        QToolButton* pButton;
        const char* pszGlyph;
        int nSide;
    } kGlyphs[] = {{m_pPlay, "\u25b6", 31},
                   {m_pPause, "\u2016", 31},
                   {m_pStop, "\u25a0", 19},
                   {m_pFrame, "\u25b7|", 19}};
    for (const auto& g : kGlyphs) {
        const int nIcon = g.nSide * 2 / 3;
        g.pButton->setIcon(GlyphIcon(QString::fromUtf8(g.pszGlyph), nIcon));
        g.pButton->setIconSize(QSize(nIcon, nIcon));
        g.pButton->setFixedSize(g.nSide, g.nSide);
    }
    m_pSpeedText = new QLabel(this);
    m_pSpeedText->setObjectName(QStringLiteral("m_labelSpeed"));
    m_pSpeedText->setFixedSize(35, 20);
    m_pSpeedText->setAlignment(Qt::AlignCenter);
    m_pSpeed = new QSlider(Qt::Horizontal, this);
    m_pSpeed->setObjectName(QStringLiteral("m_sliderSpeed"));
    m_pSpeed->setToolTip(tr("SpeedAdjust"));
    m_pSpeed->setRange(1, 9);
    m_pSpeed->setValue(kNormalPosition);
    m_pSpeed->setPageStep(1);
    m_pSpeed->setFixedSize(65, 16);
    // One of the two stands in the row: the open one while the sound is on.
    m_pOpenAudio = NewButton(this, "m_btnOpenAudio", QString(), tr("CloseAudio"));
    m_pOpenAudio->setIcon(QIcon(QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/icons/sound.svg"))));
    m_pCloseAudio = NewButton(this, "m_btnCloseAudio", QString(), tr("OpenAudio"));
    m_pCloseAudio->setIcon(
        QIcon(QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/icons/sound-off.svg"))));
    m_pVolume = new QSlider(Qt::Horizontal, this);
    m_pVolume->setObjectName(QStringLiteral("m_sliderSound"));
    m_pVolume->setRange(0, kSliderSteps);
    m_pVolume->setPageStep(1);
    m_pVolume->setValue(kSliderSteps / 2);
    m_pVolume->setFixedSize(55, 19);
    // A press on a slider jumps it to the place pressed.
    m_pSpeed->installEventFilter(this);
    m_pVolume->installEventFilter(this);

    // The row: the play box (play and pause share one place), the speed, and the sound box (one of the
    // two sound buttons stands at a time).
    auto* pPlayBox = new QGroupBox(this);
    pPlayBox->setObjectName(QStringLiteral("m_pGropBoxPlay"));
    pPlayBox->setFixedSize(79, 35);
    auto* pPlayRow = new QHBoxLayout(pPlayBox);
    pPlayRow->setContentsMargins(0, 0, 0, 0);
    pPlayRow->setSpacing(0);
    for (QToolButton* pButton : {m_pPlay, m_pPause, m_pStop, m_pFrame})
        pPlayRow->addWidget(pButton);
    auto* pSpeedRow = new QHBoxLayout;
    pSpeedRow->setContentsMargins(0, 0, 2, 0);
    pSpeedRow->setSpacing(0);
    pSpeedRow->addWidget(m_pSpeedText);
    pSpeedRow->addWidget(m_pSpeed);
    auto* pSoundBox = new QGroupBox(this);
    pSoundBox->setObjectName(QStringLiteral("m_pGropBoxVolun"));
    pSoundBox->setFixedSize(85, 36);
    auto* pSoundRow = new QHBoxLayout(pSoundBox);
    pSoundRow->setContentsMargins(0, 0, 3, 0);
    pSoundRow->setSpacing(2);
    for (QToolButton* pButton : {m_pOpenAudio, m_pCloseAudio}) {
        pButton->setFixedSize(19, 19);
        pSoundRow->addWidget(pButton);
    }
    pSoundRow->addWidget(m_pVolume);
    m_pControls = new QHBoxLayout;
    m_pControls->setContentsMargins(0, 0, 0, 0);
    m_pControls->setSpacing(1);
    m_pControls->addWidget(pPlayBox);
    m_pControls->addLayout(pSpeedRow);
    m_pControls->addStretch(1);
    m_pControls->addWidget(pSoundBox);

    m_pMainLayout = new QGridLayout(this);
    m_pMainLayout->setContentsMargins(2, 28, 2, 5);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->addWidget(m_pGrid, 0, 0);
    m_pMainLayout->addWidget(m_pProgress, 1, 0);
    m_pMainLayout->addLayout(m_pControls, 2, 0);
    m_pMainLayout->setRowStretch(0, 1);

    connect(m_pClose, &QToolButton::clicked, this, [this] {
        Close();
        hide();
    });
    connect(m_pPlay, &QToolButton::clicked, this, &QPlaybackCommonCtrl::OnPlayOrPause);
    connect(m_pPause, &QToolButton::clicked, this, &QPlaybackCommonCtrl::OnPlayOrPause);
    connect(m_pStop, &QToolButton::clicked, this, &QPlaybackCommonCtrl::OnStop);
    connect(m_pFrame, &QToolButton::clicked, this, &QPlaybackCommonCtrl::OnFrame);
    connect(m_pSpeed, &QSlider::valueChanged, this, &QPlaybackCommonCtrl::OnSpeed);
    for (QToolButton* pButton : {m_pOpenAudio, m_pCloseAudio})
        connect(pButton, &QToolButton::clicked, this, [this] { SwitchSound(SelectedCell()); });
    connect(m_pVolume, &QSlider::valueChanged, this, &QPlaybackCommonCtrl::OnVolume);
    connect(m_pGrid, &QTimePlayBackWnd::sgnWndClick, this,
            [this](int nCell, int, int) { OnClickPlaybackWnd(nCell); });
    // A cell whose records played to their end was stopped by the grid: the bar keeps its records and
    // its last time, so Play or a double click on it starts the cell again.
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlayFinish, this, [this](int nCell) { UpdateCtrlState(nCell); });

    m_pBar = new QComPlaybackBtn(m_pGrid);
    m_pBar->InitBtns();
    m_pGrid->InstallBtnMgr(m_pBar);
    connect(m_pBar, &QComPlaybackBtn::SgnClickedPlayWndBtn, this, &QPlaybackCommonCtrl::OnBtnClickedPlayCtrl);
    // A double click in a cell, or Escape in the grid, takes the video to the whole screen and back.
    connect(m_pGrid, &QTimePlayBackWnd::sgnSWDbClicked, this,
            [this] { SetVideoFullScreen(!IsVideoFullScreen()); });
    connect(m_pGrid, &QTimePlayBackWnd::sgnKeyPressed, this, [this](QKeyEvent* pEvent) {
        if (pEvent && pEvent->key() == Qt::Key_Escape)
            SetVideoFullScreen(!IsVideoFullScreen());
    });
    connect(m_pProgress, &QPlaybackProgressBar::doubleclickSignal, this,
            &QPlaybackCommonCtrl::OnDbClickedProgressBar);

    m_pSubscriber = new QPopupQuerySubscriber(this);
    connect(
        m_pSubscriber, &QPopupQuerySubscriber::SgnQueryInfoNotify, this,
        [this](PopupRecordSetPtr pSet) {
            m_bQueryPending = false;
            StopAllWnd();
            OnQueryInfoNotify(pSet);
        },
        Qt::QueuedConnection);
    RefreshControls();
    setMinimumSize(286, kSingleHeight);
    // The window starts at its home point rather than where the window system would first put it: a
    // popup opened from the map appears at the element clicked, one of the record lists' (which give
    // no point) at the screen's corner.
    setGeometry(x, y, kSingleWidth, kSingleHeight);
    m_homeSize = size();
}

QPlaybackCommonCtrl::~QPlaybackCommonCtrl()
{
    // An answer still on its way reaches nothing here.
    if (m_pQuery != nullptr)
        m_pQuery->Forget(m_pSubscriber);
    StopPlay();
}

bool QPlaybackCommonCtrl::IsVideoFullScreen() const
{
    return m_pGrid->isWindow();
}

void QPlaybackCommonCtrl::SetVideoFullScreen(bool bFullScreen)
{
    if (bFullScreen == m_pGrid->isWindow())
        return;
    if (bFullScreen) {
        // The grid stays this window's child, so it goes with it; the layout skips a window.
        m_gridHome = m_pGrid->geometry();
        m_pGrid->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        if (QScreen* pScreen = QGuiApplication::primaryScreen())
            m_pGrid->setGeometry(QRect(QPoint(0, 0), pScreen->availableGeometry().size()));
        m_pGrid->showFullScreen();
        m_pGrid->activateWindow();
        m_pGrid->setFocus();
    } else {
        m_pGrid->setWindowFlags(Qt::Widget);
        m_pGrid->setGeometry(m_gridHome);
        m_pGrid->showNormal();
        m_pMainLayout->invalidate();
    }
    m_pBar->setFixedWidth(std::max(0, m_pGrid->width() - 4));
}

int QPlaybackCommonCtrl::OnBtnClickedPlayCtrl(int nButton)
{
    // The bar is over the cell the pointer is in; before any, the selected one.
    const int nActive = m_pGrid->GetActiveWndIndex();
    const int nCell = nActive >= 0 ? nActive : SelectedCell();
    if (nButton == QComPlaybackBtn::kSound) {
        if (nCell < 0 || nCell > 63)
            return nCell;
        // The bar's cell becomes the selected one first, stopped or not.
        m_pGrid->SelectWnd(nCell);
        return SwitchSound(nCell);
    }
    if (nButton != QComPlaybackBtn::kSnapshot)
        return nButton;
    if (nCell < 0 || nCell > 63)
        return -1;
    m_pGrid->SelectWnd(nCell);
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    if (pInfo == nullptr || pInfo->nPlayStatus == 0)
        return -3;
    const std::string strChannel = pInfo->strCameraId.toStdString();
    struct DeviceInfo device;
    if (m_pInfo == nullptr || m_pInfo->GetChnlDeviceInfo(strChannel, device) != 0)
        return -4;
    if (m_pSnap == nullptr)
        return -1;
    CapturePicInfo info;
    info.strDeviceId = QString::fromStdString(device.m_strId);
    info.strDeviceName = QString::fromStdString(device.m_strName);
    info.strChannelId = pInfo->strCameraId;
    info.strChannelName = ChannelName(pInfo->strCameraId);
    info.nDeviceType = device.m_nDevType;
    // A refusal is mostly answered at once, through the service's signals.
    const int nBefore = m_nSnapsPending++;
    const int nResult = m_pSnap->SavePicInfo(info, pInfo->nPort);
    if (nResult < 0 && m_nSnapsPending > nBefore) {
        m_nSnapsPending = nBefore;
        OnSavePicResult(false);
    }
    return nResult;
}

int QPlaybackCommonCtrl::OnDeviceDelete(const char* pszDeviceId)
{
    if (pszDeviceId == nullptr)
        return 0;
    for (int i = 0; i < kMaxCells; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        std::string strDevice;
        if (pInfo == nullptr || pInfo->nPlayStatus == 0 ||
            GetDevIdFromChnlId(pInfo->strCameraId.toStdString(), strDevice) != 0 || strDevice != pszDeviceId)
            continue;
        if (m_pRender != nullptr)
            StopWnd(i);
        ShowCellText(i, tr("Device Delete"), true);
    }
    return 0;
}

int QPlaybackCommonCtrl::OnDeviceOffline(const char* pszDeviceId)
{
    if (m_pInfo == nullptr || pszDeviceId == nullptr)
        return -1;
    int nState = 1;
    if (m_pInfo->GetDeviceState(pszDeviceId, nState) != 0 || (nState != 0 && nState != 2))
        return -1;
    for (int i = 0; i < kMaxCells; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        std::string strDevice;
        // Central recordings do not need the device.
        if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nRecordSource != 2 ||
            GetDevIdFromChnlId(pInfo->strCameraId.toStdString(), strDevice) != 0 || strDevice != pszDeviceId)
            continue;
        if (m_pRender != nullptr)
            StopWnd(i);
        ShowCellText(i, tr("Device is offline"), true);
    }
    return 0;
}

int QPlaybackCommonCtrl::OnCmsOffline()
{
    StopAllWnd();
    for (int i = 0; i < kMaxCells; ++i)
        ShowCellText(i, tr("CMS is offline"), true);
    return 0;
}

int QPlaybackCommonCtrl::OnDbClickedProgressBar(QPlaybackProgressBar* pBar, const QNoDstDateTime& time)
{
    if (pBar != m_pProgress || m_pRender == nullptr || m_pPlayback == nullptr || m_pInfo == nullptr)
        return 0;
    const int nCell = SelectedCell();
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    const CellState& cell = m_cells[nCell];
    const int64_t t = time.isValid() ? int64_t(time.toTime_t()) : 0;
    if (pInfo == nullptr || !cell.bHasRecords || t < cell.nQueryBegin || t >= cell.nQueryEnd)
        return 0;
    bool bCovered = false;
    for (const auto& file : pInfo->mapRecordFile)
        if (file.second && file.second->nBegin <= t && file.second->nEnd >= t) {
            bCovered = true;
            break;
        }
    if (!bCovered) {
        PageServicesOf(this).Tell(this, tr("No record at this time"));
        UpdateCtrlState(nCell);
        return 0;
    }
    if (m_pGrid->StartSinglePlay(unsigned(nCell), QNoDstDateTime::fromTime_t(uint32_t(t)),
                                 QNoDstDateTime::fromTime_t(uint32_t(cell.nEnd)), 0) == 0) {
        ShowRequesting(nCell);
        m_pProgress->SetCurrentTime(QNoDstDateTime::fromTime_t(uint32_t(t)));
        m_pProgress->DrawProgress();
        m_pProgress->update();
        StartTick();
    }
    UpdateCtrlState(nCell);
    return 0;
}

int QPlaybackCommonCtrl::Init(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback,
                              IRenderComponent* pRender, CQueryImp* pQuery, IOprLogHandleComponent* pOprLog)
{
    if (pInfo == nullptr || pPlayback == nullptr || pRender == nullptr || pOprLog == nullptr)
        return -1;
    if (m_pGrid->SetPlaybackComponent(pPlayback, pRender, pOprLog, pInfo, nullptr) != 0)
        return -1;
    if (m_pPlayback != nullptr && m_pPlayback != pPlayback && m_pListener != nullptr)
        m_pPlayback->DeleteListen(m_pListener);
    m_pInfo = pInfo;
    m_pPlayback = pPlayback;
    m_pRender = pRender;
    m_pQuery = pQuery;
    if (m_pListener == nullptr) {
        m_pListener = new QPlayBackListener(this);
        m_pGrid->SetLastPlaybackListener(m_pListener);
        connect(m_pListener, &QPlayBackListener::SgnStreamRunState, this,
                &QPlaybackCommonCtrl::OnStreamRunState, Qt::QueuedConnection);
        connect(m_pListener, &QPlayBackListener::SgnCenterNextFilePlay, this,
                &QPlaybackCommonCtrl::OnCenterNextFilePlay, Qt::QueuedConnection);
    }
    // The notices of the streams this window starts.
    pPlayback->AddListen(m_pListener, false);
    return 0;
}

QString QPlaybackCommonCtrl::ChannelName(const QString& strChannelId) const
{
    if (m_pInfo == nullptr)
        return strChannelId;
    std::string strChannel;
    std::string strDevice;
    if (m_pInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), strChannel, strDevice) != 0 ||
        strChannel.empty())
        return strChannelId;
    return QString::fromStdString(strChannel);
}

QString QPlaybackCommonCtrl::Title() const
{
    return m_pTitle->text();
}

void QPlaybackCommonCtrl::ShowTitle(const QString& strChannelId)
{
    std::string strChannel;
    std::string strDevice;
    if (m_pInfo == nullptr || strChannelId.isEmpty() ||
        m_pInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), strChannel, strDevice) != 0)
        return;
    const QString strName = QString::fromStdString(strChannel);
    QString strShown;
    ElideTextRight(m_pTitle->fontMetrics(), m_pTitle->width(), strName, strShown);
    m_pTitle->setText(strShown);
    m_pTitle->setToolTip(strShown == strName ? QString() : strName);
}

QueryRecordParam QPlaybackCommonCtrl::FillQueryParam(const EMapOpenRecord& request)
{
    m_request = request;
    m_pTitle->setText(ChannelName(request.strChannelId));
    m_pTitle->setToolTip(QString());
    ShowTitle(request.strChannelId);
    QueryRecordParam param;
    param.strChannelId = request.strChannelId.left(63).toStdString();
    param.nSourceType = request.nSource;
    param.nRecordType = 0;
    param.nBegin = request.begin.isValid() ? int64_t(request.begin.toTime_t()) : 0;
    param.nEnd = request.end.isValid() ? int64_t(request.end.toTime_t()) : 0;
    param.nStreamType = request.nStreamType;
    param.pSubscriber = m_pSubscriber;
    return param;
}

int QPlaybackCommonCtrl::StartQuery(const EMapOpenRecord& request)
{
    if (m_pPlayback == nullptr || m_pQuery == nullptr)
        return -1;
    bool bDeclined = false;
    const int nResult = SendQuery(request, &bDeclined);
    // A request without a channel or with an end not after its begin is refused here with -1 (where
    // the answer would be 0), so its opener tells the operator: no query for it could find anything.
    if (nResult == -1)
        return -1;
    // The opener hears 0 whatever the query's fate, so a query not sent says why in the cell;
    // one the operator declined for the running one says nothing.
    if (nResult != 0 && !bDeclined)
        ShowCellText(0, QueryErrorText(nResult));
    return 0;
}

int QPlaybackCommonCtrl::SendQuery(const EMapOpenRecord& request, bool* pDeclined)
{
    if (m_pPlayback == nullptr || m_pQuery == nullptr)
        return -1;
    const QueryRecordParam param = FillQueryParam(request);
    if (param.strChannelId.empty() || param.nEnd <= param.nBegin)
        return -1;
    int nResult = m_pQuery->QueryRecord(&param, 1);
    if (nResult == RecordQueryResult::kBusy && m_bAskWhenBusy) {
        // Declined: the pending batch goes on and this window asks nothing.
        if (!PageServicesOf(this).Confirm(this, QObject::tr("Querying now,cancel or not!"))) {
            if (pDeclined != nullptr)
                *pDeclined = true;
            return nResult;
        }
        m_pQuery->CanncelQueryRequest();
        nResult = m_pQuery->QueryRecord(&param, 1);
    }
    if (nResult != 0)
        return nResult;
    m_bQueryPending = true;
    StopAllWnd();
    ShowQuerying(0, request.strChannelId);
    return 0;
}

void QPlaybackCommonCtrl::ShowQuerying(int nCell, const QString&)
{
    if (nCell < 0 || nCell >= kMaxCells)
        return;
    m_pGrid->ResetWndPicture(nCell, false);
    m_cells[nCell].strText = tr("Querying record,please wait!");
    m_pGrid->ShowWndTitle(nCell, m_cells[nCell].strText);
}

void QPlaybackCommonCtrl::ShowCellText(int nCell, const QString& strText, bool bKeepRecords)
{
    if (nCell < 0 || nCell >= kMaxCells)
        return;
    m_pGrid->ResetWndPicture(nCell, false);
    m_cells[nCell].strText = strText;
    if (!bKeepRecords)
        m_cells[nCell].bHasRecords = false;
    m_cells[nCell].bRequesting = false;
    m_cells[nCell].bAwaitFirstData = false;
    m_pGrid->ShowWndTitle(nCell, strText);
}

void QPlaybackCommonCtrl::ShowRequesting(int nCell)
{
    CellState& cell = m_cells[nCell];
    cell.bRequesting = true;
    cell.bAwaitFirstData = true;
    cell.strText = tr("Requesting Playback");
    m_pGrid->ShowWndTitle(nCell, cell.strText);
}

void QPlaybackCommonCtrl::OnStreamRunState(int nError, int nType, int nPlaybackId, int)
{
    if (nPlaybackId <= 0)
        return;
    if (nType == kStorageException)
        nError = kStorageException;
    StartTick();
    if (nType == kFirstData && nError == 0)
        RestorePlayState(nPlaybackId);
    for (int i = 0; i < kMaxCells; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->nPlayStatus == 0)
            continue;
        CellState& cell = m_cells[i];
        if (nError == 0) {
            // The stream answered: the cell's title is cleared.
            if (cell.bRequesting) {
                cell.bRequesting = false;
                cell.strText.clear();
                m_pGrid->ShowWndTitle(i, cell.strText);
            }
            continue;
        }
        WBL_LOG(kLog, wbl::DPrintLog::LEVEL_ERROR, "popup %lld cell %d: stream failed, %d", m_nWndId, i,
                nError);
        StopWndAndClear(i);
        m_pGrid->ResetWndPicture(i, false);
        cell.strText = PlaybackErrorText(nError);
        m_pGrid->ShowWndTitle(i, cell.strText);
    }
    UpdateCtrlState(SelectedCell());
}

int QPlaybackCommonCtrl::RestorePlayState(int nSession)
{
    if (nSession <= 0)
        return -1;
    for (int i = 0; i < kMaxCells; ++i) {
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nSession)
            continue;
        m_cells[i].bAwaitFirstData = false;
        // A fresh stream runs at normal speed on the server.
        if (pInfo->nSpeed != kNormalSpeed && pInfo->nSpeed > 0)
            m_pGrid->SetWndSpeed(unsigned(i), pInfo->nSpeed);
        if (pInfo->bLastAudioOpen) {
            pInfo->bLastAudioOpen = false;
            pInfo->nLastVolume = 0;
            pInfo->bAudioOpen = true;
            if (m_pRender != nullptr)
                m_pRender->SetSoundOnOpen(pInfo->nPort, true);
            // The selected cell is heard at once, as its stream may be open already.
            if (i == SelectedCell() && pInfo->nPlayStatus == 1)
                m_pGrid->AudioSwitch(unsigned(i), true);
        }
        return 0;
    }
    return -1;
}

void QPlaybackCommonCtrl::OnCenterNextFilePlay(int nPlaybackId, int nSession, qint64,
                                               IPlaybackListener* pOwner)
{
    if (pOwner != static_cast<IPlaybackListener*>(m_pListener) || m_pRender == nullptr || nPlaybackId <= 0)
        return;
    for (int i = 0; i < kMaxCells; ++i) {
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nPlaybackId || pInfo->strCameraId.isEmpty())
            continue;
        // The port's series goes on: its data end is no longer the last.
        m_pRender->ClearFileEnd(pInfo->nPort);
        if (nSession != nPlaybackId && m_pRender->BindSession(pInfo->nPort, nSession) != 0) {
            WBL_LOG(kLog, wbl::DPrintLog::LEVEL_ERROR, "popup %lld cell %d: next file's session %d not bound",
                    m_nWndId, i, nSession);
            return;
        }
        pInfo->bPlayStarted = true;
        pInfo->bResetSpeedOnStop = true;
        pInfo->nPlayStatus = 1;
        return;
    }
}

void QPlaybackCommonCtrl::OnQueryInfoNotify(PopupRecordSetPtr pSet)
{
    if (!pSet || m_pPlayback == nullptr)
        return;
    const int64_t nReqBegin = m_request.begin.isValid() ? int64_t(m_request.begin.toTime_t()) : 0;
    const int64_t nReqEnd = m_request.end.isValid() ? int64_t(m_request.end.toTime_t()) : 0;
    // The new results take the cells: what they played stops and its series go.
    StopAllWnd();
    DropSeries();
    m_pProgress->ClearRecordRanges();
    const int nCount = std::min<int>(int(pSet->channels.size()), kMaxCells);
    // Central records play as one series across their files.
    if (pSet->nSourceType == 3) {
        m_pPlayback->SetCenterSeriesPlayFiles(pSet.get());
        for (size_t i = 0; i < pSet->channels.size(); ++i) {
            const int nQueryId = pSet->channels[i].nSequence;
            if (nQueryId <= 0)
                continue;
            // Past the last cell a series would never be played.
            if (int(i) < nCount)
                m_seriesIds.append(nQueryId);
            else
                m_pPlayback->ClearCenterPlaySeriesFiles(nQueryId);
        }
    }
    for (int i = nCount; i < kMaxCells; ++i)
        EmptyCell(i);
    int64_t nFirstPlay = 0;
    for (int i = 0; i < nCount; ++i) {
        const QueryRecFileChannel& entry = pSet->channels[size_t(i)];
        CellState& cell = m_cells[i];
        cell = CellState();
        const QString strChannel = QString::fromStdString(entry.strChannelId);
        Grid::PlayCtrlInfo record;
        m_pGrid->GetWndInfo(i, &record);
        record.strCameraId = strChannel;
        record.nRecordSource = pSet->nSourceType;
        record.nQueryId = entry.nSequence;
        record.nPlayStatus = 0;
        record.bQueryFilled = true;
        record.mapRecordFile.clear();
        if (entry.nResult != 0 || entry.records.empty()) {
            // A query that found nothing is no failure: code 0 without records reads "No Record", where
            // the error name of code 0 would tell the operator the query failed.
            const bool bNoRecord = entry.nResult == 0 || entry.nResult == CQueryImp::kNothingFound;
            cell.strText = QueryErrorText(bNoRecord ? RecordQueryResult::kNoRecord : entry.nResult);
            m_pGrid->SetWndInfo(unsigned(i), &record);
            m_pGrid->ShowWndTitle(i, cell.strText);
            continue;
        }
        // The result's own span: one without a begin draws no range at all.
        cell.nQueryBegin = pSet->nBegin;
        cell.nQueryEnd = pSet->nEnd;
        if (cell.nQueryBegin > 0)
            m_pProgress->SetCentreTime(NoonOf(QNoDstDateTime::fromTime_t(uint32_t(cell.nQueryBegin)).date()));
        int64_t nFirst = INT64_MAX;
        int64_t nLast = 0;
        for (const RWSdk::RecordQueryItem& item : entry.records) {
            auto file = std::make_shared<Grid::RecordFileEntry>();
            file->nBegin = item.nBeginTime;
            file->nEnd = item.nEndTime;
            record.mapRecordFile.emplace(int(m_nFileId++), file);
            nFirst = std::min<int64_t>(nFirst, item.nBeginTime);
            nLast = std::max<int64_t>(nLast, item.nEndTime);
            int64_t nFrom = 0;
            int64_t nTo = 0;
            if (DrawnSpan(item.nBeginTime, item.nEndTime, cell.nQueryBegin, cell.nQueryEnd, nFrom, nTo))
                m_pProgress->AddRecordRange(DrawnType(item.nValue1), nFrom, nTo);
        }
        cell.nBegin = std::max(nReqBegin, nFirst);
        // Playback runs to the request's end; when every record begins at or after that end, a span
        // ending before its start would play nothing, so it runs to the last record's end instead.
        cell.nEnd = nReqEnd > cell.nBegin ? nReqEnd : nLast;
        cell.bHasRecords = true;
        record.nStartTime = int(cell.nBegin);
        record.nEndTime = int(cell.nEnd);
        record.nBeginTime = record.nStartTime;
        record.nBackPlayOption = 0;
        m_pGrid->SetWndInfo(unsigned(i), &record);
        m_pGrid->ResetWndPicture(i, false);
        m_pGrid->ShowWndTitle(i, QString());
        // The car query and the record tag and lock lists open the window without asking for the
        // playback right: the window asks itself, or they would play what the user may not.
        if (m_pInfo != nullptr && !m_pInfo->IsRight(entry.strChannelId.c_str(), 2, 1)) {
            // Its records are shown, never played: neither play nor the bar's seek starts it.
            cell.bHasRecords = false;
            cell.strText = tr("No right to playback");
            m_pGrid->ShowWndTitle(i, cell.strText);
            continue;
        }
        const int nResult =
            m_pGrid->StartSinglePlay(unsigned(i), QNoDstDateTime::fromTime_t(uint32_t(cell.nBegin)),
                                     QNoDstDateTime::fromTime_t(uint32_t(cell.nEnd)), 0);
        if (nResult == 0)
            ShowRequesting(i);
        else
            m_pGrid->ShowWndTitle(i, QString());
        if (nResult == 0 && nFirstPlay == 0)
            nFirstPlay = cell.nBegin;
        WBL_LOG(kLog, wbl::DPrintLog::LEVEL_INFO, "popup %lld cell %d: %zu records, play %d", m_nWndId, i,
                entry.records.size(), nResult);
    }
    if (nFirstPlay > 0) {
        m_pProgress->SetCurrentTime(QNoDstDateTime::fromTime_t(uint32_t(nFirstPlay)));
        StartTick();
    }
    m_pProgress->DrawProgress();
    m_pProgress->update();
    UpdateCtrlState(SelectedCell());
}

QString QPlaybackCommonCtrl::CellText(int nCell) const
{
    return nCell >= 0 && nCell < kMaxCells ? m_cells[nCell].strText : QString();
}

bool QPlaybackCommonCtrl::IsPlaying(int nCell) const
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    return pInfo != nullptr && pInfo->nPlayStatus != 0;
}

void QPlaybackCommonCtrl::StopWnd(int nCell)
{
    if (nCell == -1)
        nCell = SelectedCell();
    if (m_pPlayback == nullptr || nCell < 0 || nCell >= kMaxCells)
        return;
    if (IsPlaying(nCell) && m_pGrid->StopSinglePlay(unsigned(nCell)) != 0)
        return;
    UpdateCtrlState(SelectedCell());
    StopTickIfIdle();
}

int QPlaybackCommonCtrl::StopWndAndClear(int nCell)
{
    if (nCell < 0 || nCell >= kMaxCells)
        return -1;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    CellState& cell = m_cells[nCell];
    cell.bRequesting = false;
    cell.bAwaitFirstData = false;
    // A cell without records has nothing to stop: only its line and picture go.
    if (pInfo == nullptr || pInfo->mapRecordFile.empty()) {
        cell.strText.clear();
        m_pGrid->ShowWndTitle(nCell, QString());
        m_pGrid->ResetWndPicture(nCell, true);
        return 0;
    }
    const int nResult = IsPlaying(nCell) ? m_pGrid->StopSinglePlay(unsigned(nCell)) : 0;
    if (nResult == 0) {
        cell.strText.clear();
        m_pGrid->ShowWndTitle(nCell, QString());
        m_pGrid->ResetWndPicture(nCell, true);
    }
    // The timer and the records stay: the bar only gives up its time.
    UpdateCtrlState(nCell);
    m_pProgress->SetCurrentTime(QNoDstDateTime::fromTime_t(0));
    m_pProgress->DrawProgress();
    m_pProgress->update();
    return nResult;
}

void QPlaybackCommonCtrl::StopAllWnd()
{
    for (int i = 0; i < kMaxCells; ++i)
        StopWnd(i);
}

void QPlaybackCommonCtrl::DropSeries()
{
    const QList<int> ids = m_seriesIds;
    m_seriesIds.clear();
    if (m_pPlayback == nullptr)
        return;
    for (int nQueryId : ids)
        m_pPlayback->ClearCenterPlaySeriesFiles(nQueryId);
}

void QPlaybackCommonCtrl::EmptyCell(int nCell)
{
    m_cells[nCell] = CellState();
    m_pGrid->ShowWndTitle(nCell, QString());
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    if (pInfo == nullptr || pInfo->strCameraId.isEmpty())
        return;
    m_pGrid->ResetWndInfo(unsigned(nCell));
    m_pGrid->ResetWndPicture(nCell, true);
}

void QPlaybackCommonCtrl::StopPlay()
{
    // Only this window's own query pending is cancelled: the query component's other batches are
    // other windows' and go on.
    if (m_bQueryPending && m_pQuery != nullptr)
        m_pQuery->CanncelQueryRequest();
    m_bQueryPending = false;
    if (m_pPlayback == nullptr)
        return;
    StopAllWnd();
    DropSeries();
    m_pGrid->UnInit();
    if (m_pListener != nullptr)
        m_pPlayback->DeleteListen(m_pListener);
    m_pPlayback = nullptr;
    m_pRender = nullptr;
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

int QPlaybackCommonCtrl::SelectedCell() const
{
    int n = -1;
    if (m_pGrid->GetSelWndHandle(&n, nullptr) != 0)
        return 0;
    return n >= 0 && n < kMaxCells ? n : 0;
}

int QPlaybackCommonCtrl::PlayOrPause(int nCell)
{
    if (nCell < 0 || nCell >= kMaxCells)
        return -1;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    if (pInfo == nullptr)
        return -1;
    int nResult = 0;
    switch (pInfo->nPlayStatus) {
        case 0:
            if (!m_cells[nCell].bHasRecords)
                break;
            nResult = m_pGrid->StartSinglePlay(unsigned(nCell),
                                               QNoDstDateTime::fromTime_t(uint32_t(m_cells[nCell].nBegin)),
                                               QNoDstDateTime::fromTime_t(uint32_t(m_cells[nCell].nEnd)), 0);
            if (nResult < 0) {
                // The records stay: a later press tries again.
                m_pGrid->ResetWndPicture(nCell, false);
                m_cells[nCell].strText = tr("No Record");
                m_pGrid->ShowWndTitle(nCell, m_cells[nCell].strText);
                return nResult;
            }
            if (nResult == 0)
                ShowRequesting(nCell);
            nResult = 0;
            break;
        case 1:
            nResult = m_pGrid->PauseWnd(unsigned(nCell));
            break;
        default:
            nResult = m_pGrid->ResumeWnd(unsigned(nCell));
            break;
    }
    UpdateCtrlState(nCell);
    return nResult;
}

void QPlaybackCommonCtrl::OnPlayOrPause()
{
    // Play and pause both turn each active cell over: a stopped one starts, a playing one pauses, a
    // paused or stepped one goes on.
    for (int i = 0; i < m_nActiveCells && i < kMaxCells; ++i)
        PlayOrPause(i);
    StartTick();
    UpdateCtrlState(SelectedCell());
}

void QPlaybackCommonCtrl::OnStop()
{
    for (int i = 0; i < m_nActiveCells && i < kMaxCells; ++i)
        StopWndAndClear(i);
    UpdateCtrlState(SelectedCell());
}

void QPlaybackCommonCtrl::OnFrame()
{
    for (int i = 0; i < m_nActiveCells && i < kMaxCells; ++i)
        if (IsPlaying(i))
            m_pGrid->StepWnd(unsigned(i));
    UpdateCtrlState(SelectedCell());
}

void QPlaybackCommonCtrl::OnSpeed(int nPosition)
{
    const int nSpeed = SpeedFromSlider(nPosition);
    for (int i = 0; i < m_nActiveCells && i < kMaxCells; ++i)
        if (IsPlaying(i))
            m_pGrid->SetWndSpeed(unsigned(i), nSpeed);
    // A cell that refused: the slider goes back to the speed in force.
    UpdateCtrlState(SelectedCell());
}

bool QPlaybackCommonCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress || (pWatched != m_pSpeed && pWatched != m_pVolume))
        return QBmpDialog::eventFilter(pWatched, pEvent);
    auto* pSlider = static_cast<QSlider*>(pWatched);
    if (!pSlider->isEnabled())
        return QBmpDialog::eventFilter(pWatched, pEvent);
    const int x = static_cast<QMouseEvent*>(pEvent)->pos().x();
    if (x < 0 || x > pSlider->width())
        return true;
    const int nValue = pSlider == m_pSpeed
                           ? SpeedPositionAt(x, pSlider->width(), pSlider->minimum(), pSlider->maximum())
                           : SoundPositionAt(x, pSlider->width(), pSlider->maximum());
    if (nValue != pSlider->value())
        pSlider->setValue(nValue);
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

void QPlaybackCommonCtrl::SetSnapshot(QSnapPic* pSnap)
{
    if (m_pSnap == pSnap)
        return;
    if (m_pSnap != nullptr)
        disconnect(m_pSnap, nullptr, this, nullptr);
    m_pSnap = pSnap;
    m_nSnapsPending = 0;
    if (pSnap == nullptr)
        return;
    // The service serves every popup; only answers to this window's own snapshots are told here.
    pSnap->TellResults(
        this, [this](bool bSaved, const QString&) { OnSavePicResult(bSaved); }, &m_nSnapsPending);
}

void QPlaybackCommonCtrl::OnSavePicResult(bool bSucceeded)
{
    PageServicesOf(this).Notify(bSucceeded ? QObject::tr("Snap pic Succeed")
                                           : QObject::tr("Snap pic Failed"));
}

void QPlaybackCommonCtrl::OnStopPlayback(int nPort)
{
    if (m_pRender == nullptr || nPort <= 0)
        return;
    for (int i = 0; i < kMaxCells; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo != nullptr && pInfo->nPlayStatus != 0 && pInfo->nPort == nPort)
            StopWnd(i);
    }
}

int QPlaybackCommonCtrl::SwitchSound(int nCell)
{
    if (nCell < 0 || nCell >= kMaxCells)
        return -1;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    if (pInfo == nullptr || pInfo->nPlayStatus == 0) {
        UpdateCtrlState(SelectedCell());
        return 0;
    }
    const int nResult = m_pGrid->AudioSwitch(unsigned(nCell), !pInfo->bAudioOpen);
    // Closed by the operator: the port's next stream stays silent too.
    if (nResult == 2 && m_pRender != nullptr)
        m_pRender->SetSoundOnOpen(pInfo->nPort, false);
    UpdateCtrlState(SelectedCell());
    return nResult;
}

int QPlaybackCommonCtrl::SetVolume(int nCell, int nPosition)
{
    if (IsPlaying(nCell))
        return m_pGrid->SetWndVolume(unsigned(nCell), nPosition);
    if (nPosition < 0)
        return -2;
    return nCell < 0 || nCell >= kMaxCells ? -1 : 0;
}

void QPlaybackCommonCtrl::OnVolume(int nLevel)
{
    SetVolume(SelectedCell(), nLevel);
}

void QPlaybackCommonCtrl::OnClickPlaybackWnd(int nCell)
{
    if (nCell < 0 || nCell > 4)
        return;
    m_nClickedCell = nCell;
    // The sound follows the clicked cell: heard when its own flag is on.
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    if (pInfo != nullptr && pInfo->nPlayStatus != 0)
        m_pGrid->AudioSwitch(unsigned(nCell), pInfo->bAudioOpen);
    m_pGrid->SelectWnd(nCell);
    UpdateCtrlState(nCell);
}

int QPlaybackCommonCtrl::UpdateCtrlState(int nCell)
{
    if (nCell < 0 || nCell > 4)
        return -2;
    if (nCell != SelectedCell())
        return 0;
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nCell);
    if (pInfo != nullptr && pInfo->nPlayStatus == 1 && pInfo->bAudioOpen)
        m_pGrid->AudioSwitch(unsigned(nCell), true);
    RefreshControls();
    return 0;
}

void QPlaybackCommonCtrl::RefreshControls()
{
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(SelectedCell());
    const int nState = pInfo != nullptr ? pInfo->nPlayStatus : 0;
    // A cell plays only records it may start (a cell without the right, or whose query failed, has none).
    const bool bFiles =
        pInfo != nullptr && !pInfo->mapRecordFile.empty() && m_cells[SelectedCell()].bHasRecords;
    // Play and pause share one place: pause stands only while the cell plays.
    switch (nState) {
        case 0:
            m_pPlay->setEnabled(bFiles);
            m_pPause->setEnabled(false);
            m_pStop->setEnabled(false);
            m_pFrame->setEnabled(false);
            m_pSpeed->setEnabled(false);
            break;
        case 1:
            m_pPlay->setEnabled(true);
            m_pPause->setEnabled(true);
            m_pStop->setEnabled(true);
            m_pFrame->setEnabled(true);
            m_pSpeed->setEnabled(true);
            break;
        case 2:
        case 3:
            m_pPlay->setEnabled(true);
            m_pPause->setEnabled(true);
            m_pStop->setEnabled(true);
            m_pFrame->setEnabled(nState == 3);
            m_pSpeed->setEnabled(false);
            break;
        default:
            break;
    }
    if (nState >= 0 && nState <= 3) {
        m_pPause->setVisible(nState == 1);
        m_pPlay->setVisible(nState != 1);
    }
    const int nSpeed = pInfo != nullptr && pInfo->nSpeed > 0 ? pInfo->nSpeed : kNormalSpeed;
    {
        const QSignalBlocker quiet(m_pSpeed);
        m_pSpeed->setValue(SliderFromSpeed(nSpeed));
    }
    m_pSpeedText->setText(SpeedText(nSpeed));

    const bool bPlaying = nState != 0;
    const bool bOn = bPlaying && pInfo->bAudioOpen;
    m_pOpenAudio->setEnabled(bPlaying);
    m_pCloseAudio->setEnabled(bPlaying);
    m_pOpenAudio->setVisible(bOn || !bPlaying);
    m_pCloseAudio->setVisible(bPlaying && !bOn);
    const QSignalBlocker quiet(m_pVolume);
    m_pVolume->setEnabled(bOn);
    m_pVolume->setValue(bOn ? SoundPositionOf(pInfo->nVolume) : 0);
}

void QPlaybackCommonCtrl::StartTick()
{
    if (m_nTimerId == 0)
        m_nTimerId = startTimer(1000);
}

void QPlaybackCommonCtrl::StopTickIfIdle()
{
    // Only a cell that plays (state 1) keeps the timer and the bar's ranges; a paused one does not.
    for (int i = 0; i < kMaxCells; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo != nullptr && pInfo->nPlayStatus == 1)
            return;
    }
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
    m_pProgress->SetCurrentTime(QNoDstDateTime::fromTime_t(0));
    m_pProgress->ClearRecordRanges();
    m_pProgress->DrawProgress();
    m_pProgress->update();
}

void QPlaybackCommonCtrl::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_nTimerId || m_pRender == nullptr)
        return QBmpDialog::timerEvent(pEvent);
    // Each playing cell in turn: the last one with a time stands.
    bool bMoved = false;
    for (int i = 0; i < kMaxCells; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nPlayStatus == 0 || pInfo->nPort <= 0)
            continue;
        const int64_t nTime = m_pRender->GetPlayTime(pInfo->nPort);
        // A first-data notice can come before its stream is known and be lost: the pictures tell.
        if (nTime > 0 && (m_cells[i].bAwaitFirstData || m_cells[i].bRequesting))
            OnStreamRunState(0, kFirstData, pInfo->nSessionId, pInfo->nSessionId);
        if (nTime > 0 && m_pProgress->SetCurrentTime(QNoDstDateTime::fromTime_t(uint32_t(nTime))))
            bMoved = true;
    }
    if (bMoved) {
        m_pProgress->DrawProgress();
        m_pProgress->update();
    }
    RefreshControls();
}

void QPlaybackCommonCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QBmpDialog::resizeEvent(pEvent);
    m_pClose->setGeometry(width() - 20, 4, 16, 16);
    m_pTitle->setGeometry(8, 6, std::max(0, width() - 20), 16);
    ShowTitle(m_request.strChannelId);
    m_pProgress->SetTimeScale(std::max(60, width() - 4), 8, 0, false, 0, 1);
    m_pProgress->GetChannelBtn()->hide();
    m_pProgress->DrawProgress();
}

void QPlaybackCommonCtrl::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QBmpDialog::mouseDoubleClickEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    if (m_bMaximised) {
        setGeometry(QRect(m_homePos, m_homeSize));
    } else {
        const QScreen* pScreen = QGuiApplication::primaryScreen();
        const QRect area = pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1280, 720);
        setGeometry(0, 0, area.width(), area.height());
    }
    m_bMaximised = !m_bMaximised;
}

void QPlaybackCommonCtrl::Close()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    // A grid on the whole screen goes back into the window first.
    SetVideoFullScreen(false);
    StopAllWnd();
    StopPlay();
    emit SgnClosePlayback(int(m_nWndId));
}

void QPlaybackCommonCtrl::closeEvent(QCloseEvent* pEvent)
{
    // Only hidden: the opener, told, deletes the window (it is not deleted on close as well).
    Close();
    pEvent->accept();
}

void QPlaybackCommonCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    // Keys reaching the window itself do nothing: Escape would close the dialog
    // behind its opener's back; in the grid it switches the full screen.
    pEvent->accept();
}

}  // namespace GXM
