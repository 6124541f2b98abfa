/*
 * Plays one span of one channel in a frameless window around its own record page. Init has to
 * succeed before StartPlay, which keeps the span and starts a query on the page. The page's
 * sgnRecordsFound signal then leads to OnRecordsFound, which picks the start time from the kept
 * span and plays. m_bStarted guards both ends: StartPlay refuses without it, and StopPlay clears
 * it once the page is shut down.
 */
#include "gui/modules/playback/QRecordSpanWnd.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace GXM {

QRecordSpanWnd::QRecordSpanWnd(qint64 nWndId, const QPoint& pos, QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint), m_nWndId(nWndId)
{
    setObjectName(QStringLiteral("QRecordSpanWnd"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(1, 0, 1, 1);
    pLayout->setSpacing(0);
    auto* pBar = new QHBoxLayout;
    pBar->setContentsMargins(8, 2, 2, 2);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("m_lbTitle"));
    pBar->addWidget(m_pTitle, 1);
    m_pClose = new QToolButton(this);
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setText(QStringLiteral("\u2715"));
    m_pClose->setToolTip(tr("Close"));
    m_pClose->setAutoRaise(true);
    pBar->addWidget(m_pClose);
    pLayout->addLayout(pBar);
    m_pPage = new QTimePlayBackCtrl(this);
    m_pPage->SetPopupMode();
    pLayout->addWidget(m_pPage, 1);
    // Closing only asks: the opener deletes the window outside its own slots.
    connect(m_pClose, &QToolButton::clicked, this, [this] {
        hide();
        emit SgnClosePlayback(m_nWndId);
    });
    connect(m_pPage, &QTimePlayBackCtrl::sgnRecordsFound, this, &QRecordSpanWnd::OnRecordsFound);
    setGeometry(pos.x(), pos.y(), kWidth, kHeight);
}

QRecordSpanWnd::~QRecordSpanWnd()
{
    StopPlay();
}

int QRecordSpanWnd::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                         IClientInitComponent* pClientInit, IOprLogHandleComponent* pOprLog)
{
    if (pEntity == nullptr || pDeviceInfo == nullptr || pClientInit == nullptr || pOprLog == nullptr)
        return -1;
    const int nResult = m_pPage->Init(pEntity, pDeviceInfo, nullptr, pOprLog);
    if (nResult != 0)
        return nResult;
    m_pPage->SetClientInit(pClientInit);
    m_pDeviceInfo = pDeviceInfo;
    // Set only after the page started, so after a failed Init StartPlay returns -1 and StopPlay
    // has nothing to undo.
    m_bStarted = true;
    return 0;
}

int QRecordSpanWnd::StartPlay(const PlaybackSegment& segment)
{
    if (!m_bStarted || segment.strChannelId.isEmpty() || segment.nEnd <= segment.nBegin)
        return -1;
    m_segment = segment;
    std::string strChannel;
    std::string strDevice;
    m_pDeviceInfo->GetChannelAndDeviceName(segment.strChannelId.toUtf8().constData(), strChannel, strDevice);
    // A channel without a name is titled with its id.
    m_pTitle->setText(
        QString::fromStdString(strChannel.empty() ? segment.strChannelId.toStdString() : strChannel));
    m_pPage->OnCloseAllVideo();
    // The bounds are narrowed to unsigned 32-bit seconds, so the segment must not hold negative
    // times.
    return m_pPage->QueryRecords(segment.strChannelId, segment.nRecordSource,
                                 QNoDstDateTime::fromTime_t(uint32_t(segment.nBegin)),
                                 QNoDstDateTime::fromTime_t(uint32_t(segment.nEnd)));
}

void QRecordSpanWnd::OnRecordsFound(int, int nCount)
{
    // The page itself says why when nothing was found.
    if (nCount <= 0)
        return;
    // A tag's span opens a minute early: play from the first record inside it.
    int64_t nFrom = m_segment.nBegin;
    int64_t nNext = 0;
    // For a span from 1000 to 1300 without a record at 1000, nNext 1040 starts play at 1040. With
    // nNext 0, or 1300 and later, nothing usable lies inside the span and nFrom becomes 0.
    if (!m_pPage->HasRecordAt(0, nFrom, &nNext))
        nFrom = nNext > 0 && nNext < m_segment.nEnd ? nNext : 0;
    m_pPage->PlayRecords(0, nFrom);
}

void QRecordSpanWnd::StopPlay()
{
    // A second call does nothing, so the destructor may follow an explicit StopPlay.
    if (!m_bStarted)
        return;
    m_pPage->UnInit();
    m_bStarted = false;
}

}  // namespace GXM
