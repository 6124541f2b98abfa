/*
 * Shows one channel's live video beside its verdict rows, and a text in place of the picture when
 * there is nothing to play. Init supplies the components; OpenVideo then remembers the channel,
 * checks the live right and builds a fresh video widget inside m_pVideoHost. The picture is taken
 * down by CloseVideo, often by way of ShowMessage, and m_pVideo tells which of the two is up: set
 * for the picture, null for the text. Later notices act on the remembered channel and can end the
 * video or, after an offline spell, open it again.
 */
#include "gui/modules/diagnosis/QRealWnd.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QVerdictColumn.h"

namespace GXM {

namespace {

constexpr int kDeviceNode = 1;
constexpr int kOffline = 2;

// Both go to IsRight when a video is opened and again when rights change, so the two checks ask
// the same question.
constexpr int kLiveRight = 1;
constexpr int kVideoUnit = 1;
}  // namespace

QRealWnd::QRealWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QRealWnd"));
    // A window of its own over the page, not a part of it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QRealWnd"));
    resize(463, 345);
    auto* pOuter = new QVBoxLayout(Background());
    pOuter->setContentsMargins(8, 6, 8, 8);
    pOuter->setSpacing(6);

    auto* pTop = new QHBoxLayout;
    auto* pTitle = new QLabel(tr("realplay"), Background());
    pTitle->setObjectName(QStringLiteral("label_35"));
    QFont bold = pTitle->font();
    bold.setBold(true);
    pTitle->setFont(bold);
    pTop->addWidget(pTitle);
    pTop->addStretch(1);
    m_pClose = new QPushButton(Background());
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setFixedSize(20, 20);
    m_pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pClose->setToolTip(tr("Close"));
    pTop->addWidget(m_pClose);
    pOuter->addLayout(pTop);

    auto* pNames = new QHBoxLayout;
    const auto caption = [this, &bold](const QString& strText, const char* pszName) {
        auto* pLabel = new QLabel(strText, Background());
        pLabel->setObjectName(QString::fromLatin1(pszName));
        pLabel->setFont(bold);
        return pLabel;
    };
    pNames->addWidget(caption(tr("chnName"), "label"));
    m_pChnName = new QLabel(Background());
    m_pChnName->setObjectName(QStringLiteral("labChnName"));
    // Plain text keeps a name with angle brackets from being rendered as rich text.
    m_pChnName->setTextFormat(Qt::PlainText);
    m_pChnName->setMinimumWidth(120);
    pNames->addWidget(m_pChnName, 1);
    pNames->addWidget(caption(tr("devName"), "label_2"));
    m_pDevName = new QLabel(Background());
    m_pDevName->setObjectName(QStringLiteral("labDevName"));
    m_pDevName->setTextFormat(Qt::PlainText);
    m_pDevName->setMinimumWidth(120);
    pNames->addWidget(m_pDevName, 1);
    pOuter->addLayout(pNames);

    auto* pBody = new QHBoxLayout;
    m_pVideoHost = new QWidget(Background());
    m_pVideoHost->setObjectName(QStringLiteral("m_playWnd"));
    m_pVideoHost->setMinimumSize(300, 261);
    auto* pVideoLayout = new QVBoxLayout(m_pVideoHost);
    pVideoLayout->setContentsMargins(0, 0, 0, 0);
    m_pMessage = new QLabel(m_pVideoHost);
    m_pMessage->setObjectName(QStringLiteral("videoMessage"));
    m_pMessage->setTextFormat(Qt::PlainText);
    m_pMessage->setAlignment(Qt::AlignCenter);
    m_pMessage->setWordWrap(true);
    m_pMessage->setStyleSheet(QStringLiteral("background:#000000; color:#e6e6e6; border:1px solid #3a3d42;"));
    pVideoLayout->addWidget(m_pMessage);
    pBody->addWidget(m_pVideoHost, 1);

    m_pVerdicts = new QVerdictColumn(Background());
    pBody->addWidget(m_pVerdicts);
    pOuter->addLayout(pBody, 1);

    connect(m_pClose, &QPushButton::clicked, this, &QRealWnd::OnBtnClose);
    // The sheet is loaded by objectName(), so the name has to be set before this call.
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
    // Runs after the widgets are built, because it reaches m_pMessage through CloseVideo.
    ShowMessage(QString());
}

QRealWnd::~QRealWnd()
{
    // The child widgets still exist here and go later, in the base destructor, so CloseVideo can
    // use the host and the label.
    UnInit();
}

int QRealWnd::Init(IDeviceInfoComponent* pInfo, IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    // All or nothing: one null pointer leaves the components set earlier as they were.
    if (!pInfo || !pStream || !pRender)
        return -1;
    m_pDevInfo = pInfo;
    m_pStream = pStream;
    m_pRender = pRender;
    return 0;
}

void QRealWnd::UnInit()
{
    // The video widget was built with these components, so it goes before they are forgotten.
    CloseVideo();
    m_pDevInfo = nullptr;
    m_pStream = nullptr;
    m_pRender = nullptr;
}

void QRealWnd::CloseVideo()
{
    // A full screen video has no parent and is outside the layout; it is put back first, so the
    // steps below deal with an ordinary child.
    SetVideoFullScreen(false);
    if (m_pVideo) {
        // Forgotten first: its cells still send events to the filter while it goes.
        QRealPlayWnd* pVideo = m_pVideo.data();
        m_pVideo.clear();
        pVideo->removeEventFilter(this);
        if (QWidget* pCell = pVideo->Cell(0))
            pCell->removeEventFilter(this);
        pVideo->CloseVideo();
        delete pVideo;
    }
    m_pMessage->show();
}

void QRealWnd::ShowMessage(const QString& strText)
{
    // A text always ends the video: both share one area, and VideoMessage reports the text only
    // while m_pVideo is null.
    CloseVideo();
    m_pMessage->setText(strText);
}

QString QRealWnd::VideoMessage() const
{
    return m_pVideo ? QString() : m_pMessage->text();
}

void QRealWnd::Disable()
{
    ShowMessage(tr("The server connection was lost"));
}

int QRealWnd::OnRightsChanged()
{
    // Without a video there is nothing to stop; a right given back does not reopen the picture.
    if (!m_pVideo || !m_pDevInfo)
        return 0;
    const QByteArray id = m_strChnId.toUtf8();
    if (!m_pDevInfo->IsRight(id.constData(), kLiveRight, kVideoUnit))
        ShowMessage(tr("No right to watch this channel"));
    return 0;
}

int QRealWnd::CloseChnVideo(const char* pszChnId, int nKind)
{
    if (!pszChnId)
        return -1;
    // The notice names the channel or its device.
    const QString strId = QString::fromUtf8(pszChnId);
    // The added '$' stops a device from matching a longer id: a notice for "12" closes "12$1" but
    // leaves "123$1" playing.
    if (nKind == 1 && m_pVideo && (m_strChnId == strId || m_strChnId.startsWith(strId + QLatin1Char('$'))))
        ShowMessage(tr("Device has been removed"));
    return 0;
}

int QRealWnd::OnDevStatusChange(const char* pszId, int nKind)
{
    if (!pszId || !m_pDevInfo || nKind != kDeviceNode)
        return -1;
    if (m_strChnId.isEmpty())
        return 0;
    // The notice names a device; the channel's own id stands for it too.
    std::string strDevice;
    // If the lookup fails, the part before the first '$' is taken as the device: "12$1$0" gives
    // "12".
    if (m_pDevInfo->GetDevIdByChnlId(m_strChnId.toStdString(), strDevice) != 0)
        strDevice = m_strChnId.section(QLatin1Char('$'), 0, 0).toStdString();
    const std::string strId(pszId);
    if (strId != strDevice && strId != m_strChnId.toStdString())
        return 0;
    int nState = 0;
    if (m_pDevInfo->GetDeviceState(strDevice.c_str(), nState) != 0)
        return -1;
    if (nState == kOffline) {
        // A repeated offline notice finds no video and leaves m_bClosedOffline set, so the
        // reopening is still due.
        if (m_pVideo) {
            ShowMessage(tr("Device is offline"));
            m_bClosedOffline = true;
        }
    } else if (m_bClosedOffline && isVisible()) {
        // OpenVideo gets this window's own members by reference, so neither it nor CloseVideo may
        // clear them on the way. The visibility test keeps a window the user has closed from
        // streaming unseen.
        OpenVideo(m_strChnId, m_nManufacturer, m_values);
    }
    return 0;
}

int QRealWnd::SetVideoOption(bool bMultiCast)
{
    m_bMultiCast = bMultiCast;
    // With no video open this returns 0, and the stored setting is applied by the next OpenVideo.
    return m_pVideo ? m_pVideo->SetMultiCast(bMultiCast) : 0;
}

void QRealWnd::SetChnInfo(const QString& strChnName, const QString& strDevName)
{
    SetElidedName(m_pChnName, strChnName);
    SetElidedName(m_pDevName, strDevName);
}

void QRealWnd::OpenVideo(const QString& strChnId, int nManufacturer, const DIAGNOSEVALUE& values)
{
    // Stored ahead of the checks, so a refused channel still shows its verdicts and is the one
    // later notices are compared with. Clearing m_bClosedOffline allows one reopening for each
    // offline closing; if that fails, the next status notice does not try again.
    m_strChnId = strChnId;
    m_nManufacturer = nManufacturer;
    m_values = values;
    m_bClosedOffline = false;
    m_pVerdicts->ShowVerdicts(values);
    if (!m_pDevInfo || !m_pStream || !m_pRender) {
        ShowMessage(tr("Live video is not available"));
        return;
    }
    const QByteArray id = strChnId.toUtf8();
    if (!m_pDevInfo->IsRight(id.constData(), kLiveRight, kVideoUnit)) {
        ShowMessage(tr("No right to watch this channel"));
        return;
    }
    // One video at a time; the refusals above close the old one through ShowMessage.
    CloseVideo();
    auto* pVideo = new QRealPlayWnd(0, m_pStream, m_pRender, m_pDevInfo, m_pVideoHost);
    pVideo->SetMultiCast(m_bMultiCast);
    // The popup window is used as a plain cell of this dialog.
    pVideo->setWindowFlags(Qt::Widget);
    // One channel: its cell takes the whole video area.
    for (int i = 1; i < QRealPlayWnd::kCells; ++i)
        if (QWidget* pCell = pVideo->Cell(i))
            pCell->hide();
    // Set before the filters and the request: eventFilter passes events on while m_pVideo is null,
    // and ShowMessage can only remove a failed video it finds here.
    m_pVideo = pVideo;
    // A hidden label takes no room in the layout, which leaves the whole area to the video.
    m_pMessage->hide();
    m_pVideoHost->layout()->addWidget(pVideo);
    pVideo->show();
    // A double click on the picture, or Escape, switches it to the whole screen and back.
    if (QWidget* pCell = pVideo->Cell(0))
        pCell->installEventFilter(this);
    pVideo->installEventFilter(this);
    // Queued because ShowMessage deletes pVideo; a direct call would delete it while it is still
    // emitting the signal.
    connect(
        pVideo, &QRealPlayWnd::SgnCloseRealPlay, this, [this] { ShowMessage(tr("The video was closed")); },
        Qt::QueuedConnection);
    // On failure ShowMessage deletes pVideo, so nothing after this may use it.
    if (pVideo->OpenVideo({strChnId}) != 0)
        ShowMessage(tr("The live video could not be requested"));
}

QWidget* QRealWnd::Row(int nItem) const
{
    return m_pVerdicts->Row(nItem);
}

QLabel* QRealWnd::StateLabel(int nItem) const
{
    return m_pVerdicts->StateLabel(nItem);
}

int QRealWnd::ShownState(int nItem) const
{
    return m_pVerdicts->ShownState(nItem);
}

void QRealWnd::SetVideoFullScreen(bool bFullScreen)
{
    // The widget itself records the mode, so no flag has to be kept in step; asking for the mode
    // already in force ends here.
    if (!m_pVideo || bFullScreen == m_pVideo->isWindow())
        return;
    if (bFullScreen) {
        m_pVideoHost->layout()->removeWidget(m_pVideo);
        m_pVideo->setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
        m_pVideo->showFullScreen();
        m_pVideo->activateWindow();
        // With the focus on the video, Escape arrives at eventFilter and leads back to the window.
        m_pVideo->setFocus();
    } else {
        // setParent hides the widget, so show() has to follow once it is back in the layout.
        m_pVideo->setParent(m_pVideoHost, Qt::Widget);
        m_pVideoHost->layout()->addWidget(m_pVideo);
        m_pVideo->show();
    }
}

bool QRealWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pVideo && (pWatched == m_pVideo || pWatched == m_pVideo->Cell(0))) {
        if (pEvent->type() == QEvent::MouseButtonDblClick) {
            SetVideoFullScreen(!IsVideoFullScreen());
            return true;
        }
        // Escape in the video switches it either way; it does not close the window.
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
            SetVideoFullScreen(!IsVideoFullScreen());
            // Swallowed, or Escape could travel on to keyPressEvent, which closes the window.
            return true;
        }
    }
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

void QRealWnd::OnBtnClose()
{
    CloseVideo();
    hide();
}

void QRealWnd::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape) {
        // The same path as the close button, so the video ends with the window instead of running
        // on while hidden.
        OnBtnClose();
        return;
    }
    QBmpDialog::keyPressEvent(pEvent);
}

}  // namespace GXM
