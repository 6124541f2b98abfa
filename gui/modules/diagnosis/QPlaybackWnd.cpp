/*
 * Plays a channel's recording around a given moment in a popup that shows the names, times and
 * verdicts beside the video. PlayAround fills the texts and StartPlayback checks components and
 * rights, then queries the central records. The answer comes to OnQueryInfoNotify, which may ask
 * the device once before it hands found files to the shared playback window or says in cell 0 why
 * nothing plays. Init has to succeed before a playback can start, and UnInit lets the components
 * go. The stored channel and span tie these steps together: answers that do not match them are
 * dropped.
 */
#include "gui/modules/diagnosis/QPlaybackWnd.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IPlaybackComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QVerdictColumn.h"

namespace GXM {

namespace {

// The first two are the sources a query can name; the next two are what IsRight is asked for. An
// answer of kBusy is shown at once and does not lead to a query of the device.
constexpr int kCentral = 3;
constexpr int kDevice = 2;
constexpr int kPlaybackRight = 2;
constexpr int kVideoUnit = 1;
constexpr int kBusy = -7308;

}  // namespace

QPlaybackBtn::QPlaybackBtn(QWidget* pParent, int nStayVisible)
    : QBtnMgr(pParent), m_nStayVisible(nStayVisible)
{
}

void QPlaybackBtn::InitBtns()
{
    // The button is made once; a second call changes nothing.
    if (m_pClose)
        return;
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("BTN_CLOSE"));
    m_pClose->setGeometry(0, 0, 20, 18);
    m_pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pClose->setToolTip(tr("Close"));
    connect(m_pClose, &QPushButton::clicked, this, &QPlaybackBtn::OnBtnClickedClose);
    setObjectName(QStringLiteral("QBtnMgr"));
    LoadModuleStyleSheet(this, QStringLiteral("QPlayerWnd"), objectName());
}

// The close button shows while the active cell has a play status other than 0. A manager made with
// a non-zero nStayVisible is left alone, and an index outside 0 to 35 counts as no cell, which
// hides the button.
void QPlaybackBtn::UpdateBtns()
{
    if (m_nStayVisible || !m_pClose)
        return;
    auto* pGrid = qobject_cast<QTimePlayBackWnd*>(Owner());
    const int nCell = pGrid ? pGrid->GetActiveWndIndex() : -1;
    const Grid::PlayCtrlInfo* pInfo = pGrid && nCell >= 0 && nCell <= 35 ? pGrid->Record(nCell) : nullptr;
    m_pClose->setVisible(pInfo != nullptr && pInfo->nPlayStatus != 0);
}

// Stops nothing itself: the window that connected to the signal stops the cell and writes the
// reason into it.
void QPlaybackBtn::OnBtnClickedClose()
{
    emit SgnClickedPlayWndBtn();
}

QPlaybackWnd::QPlaybackWnd(QWidget* pParent) : QPlaybackCommonCtrl(0, 200, 100, pParent)
{
    setObjectName(QStringLiteral("QPlaybackWnd"));
    // A busy query is said in the cell: the window asks nothing.
    SetAskWhenBusy(false);
    setWindowTitle(tr("QPlaybackWnd"));
    QFont bold = font();
    bold.setBold(true);
    const auto label = [this](const char* pszName, const QString& strText, bool bBold) {
        auto* pLabel = new QLabel(strText, this);
        pLabel->setObjectName(QString::fromLatin1(pszName));
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setStyleSheet(QStringLiteral("color:#e6e6e6;"));
        if (bBold) {
            QFont f = pLabel->font();
            f.setBold(true);
            pLabel->setFont(f);
        }
        return pLabel;
    };
    auto* pInfo = new QGridLayout;
    pInfo->setContentsMargins(6, 0, 6, 0);
    pInfo->addWidget(label("label", tr("chnName"), true), 0, 0);
    m_pChnName = label("labChnName", QString(), false);
    m_pChnName->setMinimumWidth(90);
    pInfo->addWidget(m_pChnName, 0, 1);
    pInfo->addWidget(label("label_2", tr("devName"), true), 0, 2);
    m_pDevName = label("labDevName", QString(), false);
    m_pDevName->setMinimumWidth(90);
    pInfo->addWidget(m_pDevName, 0, 3);
    pInfo->addWidget(label("label_5", tr("time"), true), 1, 0);
    m_pTime = label("labTime", QString(), false);
    pInfo->addWidget(m_pTime, 1, 1);
    pInfo->addWidget(label("label_23", tr("playbackTime"), true), 1, 2);
    m_pTimePlay = label("labTimePlay", QString(), false);
    pInfo->addWidget(m_pTimePlay, 1, 3);
    pInfo->setColumnStretch(1, 1);
    pInfo->setColumnStretch(3, 1);

    // The shared window's rows move down one for the names and times, and the verdicts go beside them.
    QGridLayout* pMain = MainLayout();
    QLayoutItem* rows[3] = {};
    // The three items are fetched before one is removed. removeItem does not delete an item but
    // hands it to the caller, so each must be added again: rows 0, 1 and 2 become 1, 2 and 3, the
    // info takes row 0 over both columns, and the verdicts stand in column 1 beside the three
    // moved rows.
    for (int r = 0; r < 3; ++r)
        rows[r] = pMain->itemAtPosition(r, 0);
    for (QLayoutItem* pItem : rows)
        pMain->removeItem(pItem);
    pMain->addLayout(pInfo, 0, 0, 1, 2);
    // Beside the verdicts the video is narrower than the one-channel popup's least.
    Grid()->setMinimumSize(0, 0);
    for (int r = 0; r < 3; ++r)
        pMain->addItem(rows[r], r + 1, 0);
    // The grid now stands in row 1, so the stretch goes there and the info row keeps its natural
    // height. SetVideoFullScreen relies on the same row when it puts the grid back.
    pMain->setRowStretch(0, 0);
    pMain->setRowStretch(1, 1);
    m_pVerdicts = new QVerdictColumn(this);
    m_pVerdicts->setStyleSheet(QStringLiteral("QLabel{color:#e6e6e6;}"));
    m_pVerdicts->setFixedWidth(150);
    pMain->addWidget(m_pVerdicts, 1, 1, 3, 1);

    m_pBtnMgr = new QPlaybackBtn(Grid(), 0);
    m_pBtnMgr->InitBtns();
    Grid()->InstallBtnMgr(m_pBtnMgr);
    connect(m_pBtnMgr, &QPlaybackBtn::SgnClickedPlayWndBtn, this, [this] {
        StopWnd(0);
        ShowCellText(0, tr("The playback was closed"));
    });
    // A double click on the video, or Escape in it, switches it to the whole screen and back
    // (the shared window's connections call this window's own switch).
    connect(this, &QPlaybackCommonCtrl::SgnClosePlayback, this, [this] { SetVideoFullScreen(false); });
    resize(472, 385);
    m_homeSize = size();
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
}

QPlaybackWnd::~QPlaybackWnd()
{
    // A grid on the whole screen has no parent to take it along.
    SetVideoFullScreen(false);
}

// Returns -1 if a component is null or the shared window refuses them. The members are set last,
// so a failed call leaves the earlier ones in place.
int QPlaybackWnd::Init(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback, CQueryImp* pQuery,
                       IRenderComponent* pRender, IOprLogHandleComponent* pOprLog)
{
    if (!pInfo || !pPlayback || !pQuery || !pRender || !pOprLog)
        return -1;
    if (QPlaybackCommonCtrl::Init(pInfo, pPlayback, pRender, pQuery, pOprLog) != 0)
        return -1;
    // The listener is made once and serves later calls too. The queued connection runs
    // OnStreamRunState from the event loop, not inside the listener's callback, so the slot can
    // stop the stream without re-entering it.
    if (!m_pStreamListener) {
        m_pStreamListener = new QPlayBackListener(this);
        connect(m_pStreamListener, &QPlayBackListener::SgnStreamRunState, this,
                &QPlaybackWnd::OnStreamRunState, Qt::QueuedConnection);
    }
    // The same component given again is not listened to twice; another one first loses the
    // listener. After UnInit the member is null, so the next Init registers anew.
    if (m_pPlayback != pPlayback) {
        if (m_pPlayback)
            m_pPlayback->DeleteListen(m_pStreamListener);
        pPlayback->AddListen(m_pStreamListener, false);
    }
    m_pDevInfo = pInfo;
    m_pPlayback = pPlayback;
    m_pQueryImp = pQuery;
    m_pRenderCmp = pRender;
    m_pOprLog = pOprLog;
    return 0;
}

bool QPlaybackWnd::IsVideoFullScreen() const
{
    return Grid()->isWindow();
}

// Whether the grid is a window of its own is the only record of the mode, so a call for the mode
// already in force returns early, and Disable and the destructor can call this freely.
void QPlaybackWnd::SetVideoFullScreen(bool bFullScreen)
{
    QTimePlayBackWnd* pGrid = Grid();
    if (bFullScreen == pGrid->isWindow())
        return;
    if (bFullScreen) {
        MainLayout()->removeWidget(pGrid);
        // setParent hides the widget, so both branches have to show it again. While full screen
        // the grid has no parent and this window would not delete it.
        pGrid->setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
        if (QScreen* pScreen = QGuiApplication::primaryScreen())
            pGrid->setGeometry(pScreen->availableGeometry());
        pGrid->showFullScreen();
        pGrid->activateWindow();
        pGrid->setFocus();
    } else {
        pGrid->setParent(this, Qt::Widget);
        MainLayout()->addWidget(pGrid, 1, 0);
        pGrid->show();
    }
}

void QPlaybackWnd::UnInit()
{
    // Playback stops and the listener is taken off while the pointers are still set; clearing them
    // first would leave the listener registered.
    StopPlay();
    if (m_pPlayback && m_pStreamListener)
        m_pPlayback->DeleteListen(m_pStreamListener);
    m_pDevInfo = nullptr;
    m_pPlayback = nullptr;
    m_pQueryImp = nullptr;
    m_pRenderCmp = nullptr;
    m_pOprLog = nullptr;
}

bool QPlaybackWnd::Ready() const
{
    return m_pDevInfo && m_pPlayback && m_pQueryImp && m_pRenderCmp && m_pOprLog;
}

// The components stay set, so StartPlayback can be called again without a new Init. The grid
// returns to the window first, and the message then appears there.
void QPlaybackWnd::Disable()
{
    SetVideoFullScreen(false);
    StopWnd(0);
    // A stopped cell says why: a blank one would look like a recording that is still coming.
    if (isVisible())
        ShowCellText(0, tr("The server connection was lost"));
}

// Checks the channel of the last StartPlayback; before the first one there is nothing to check. A
// right still held leaves the playback running.
void QPlaybackWnd::OnRightsChanged()
{
    if (!m_pDevInfo || m_strChnId.isEmpty())
        return;
    const QByteArray id = m_strChnId.toUtf8();
    if (!m_pDevInfo->IsRight(id.constData(), kPlaybackRight, kVideoUnit)) {
        StopWnd(0);
        ShowCellText(0, tr("No right to playback"));
    }
}

void QPlaybackWnd::SetChnInfo(const QString& strChnName, const QString& strDevName,
                              const QString& strTimeText, const QString& strSpanText)
{
    SetElidedName(m_pChnName, strChnName);
    SetElidedName(m_pDevName, strDevName);
    m_pTime->setText(strTimeText);
    m_pTimePlay->setText(strSpanText);
}

int QPlaybackWnd::StartPlayback(const QString& strChnId, const QNoDstDateTime& begin,
                                const QNoDstDateTime& end, const DIAGNOSEVALUE& values)
{
    // Stored before the checks and the query, because QueryRecords builds its request from them
    // and OnQueryInfoNotify compares answers with them. From here on, answers for another channel
    // or span are dropped.
    m_strChnId = strChnId;
    m_tmBegin = begin;
    m_tmEnd = end;
    m_pVerdicts->ShowVerdicts(values);
    StopAllWnd();
    // A playback that cannot start says so, where a silent cell would leave the operator waiting.
    if (!Ready()) {
        ShowCellText(0, tr("Playback is not available"));
        return -1;
    }
    // The shared window lets its components go when closed; it is opened again here.
    if (QPlaybackCommonCtrl::Init(m_pDevInfo, m_pPlayback, m_pRenderCmp, m_pQueryImp, m_pOprLog) != 0) {
        ShowCellText(0, tr("Playback is not available"));
        return -1;
    }
    const QByteArray id = strChnId.toUtf8();
    if (!m_pDevInfo->IsRight(id.constData(), kPlaybackRight, kVideoUnit)) {
        ShowCellText(0, tr("No right to playback"));
        return -1;
    }
    // Reset before the query, so that each playback gets its own single try at the device.
    m_bAskedDevice = false;
    return QueryRecords(kCentral);
}

int QPlaybackWnd::PlayAround(const QString& strChnName, const QString& strDevName, const QString& strTimeText,
                             uint32_t nTime, int nBackward, int nForward, const QString& strChnId,
                             const DIAGNOSEVALUE& values, bool bPlay)
{
    // The span runs nBackward seconds before nTime to nForward seconds after it. For 10:00:00 with
    // 30 and 60 the label reads 09:59:30~10:01:00. The arithmetic is unsigned, so nBackward must
    // not exceed nTime.
    const QNoDstDateTime begin = QNoDstDateTime::fromTime_t(nTime - uint32_t(nBackward));
    const QNoDstDateTime end = QNoDstDateTime::fromTime_t(nTime + uint32_t(nForward));
    const QString strSpan = QStringLiteral("%1~%2").arg(begin.toString(QStringLiteral("hh:mm:ss")),
                                                        end.toString(QStringLiteral("hh:mm:ss")));
    SetChnInfo(strChnName, strDevName, strTimeText, strSpan);
    show();
    raise();
    // A channel whose device is not known shows its texts and plays nothing.
    if (!bPlay)
        return -1;
    return StartPlayback(strChnId, begin, end, values);
}

int QPlaybackWnd::QueryRecords(int nSource)
{
    EMapOpenRecord request;
    request.strChannelId = m_strChnId;
    request.begin = m_tmBegin;
    request.end = m_tmEnd;
    request.nSource = nSource;
    request.nStreamType = 1;
    const int nResult = SendQuery(request);
    // A busy query component answers nothing for this request: say so now.
    if (nResult != 0)
        ShowCellText(0, QueryErrorText(nResult == -1 ? -7001 : nResult));
    return nResult;
}

void QPlaybackWnd::OnQueryInfoNotify(PopupRecordSetPtr pSet)
{
    if (!pSet || pSet->channels.empty())
        return;
    // The request names one channel, so the first entry is the one looked at.
    const QueryRecFileChannel& entry = pSet->channels.front();
    // The answer of a query asked before the current one (its own query was refused as busy).
    if (QString::fromStdString(entry.strChannelId) != m_strChnId ||
        pSet->nBegin != int64_t(m_tmBegin.toTime_t()) || pSet->nEnd != int64_t(m_tmEnd.toTime_t()))
        return;
    const bool bFiles = entry.nResult == 0 && !entry.records.empty();
    // The central source is followed by the device when it has no files or failed other than by
    // being busy. Example: result 0 with no records from source 3 starts a query of source 2; if
    // that is empty as well, its source no longer matches and the cell says there is no record.
    // QueryRecords shows its own error, so its result is not needed here.
    if (!bFiles && entry.nResult != kBusy && pSet->nSourceType == kCentral && !m_bAskedDevice) {
        m_bAskedDevice = true;
        QueryRecords(kDevice);
        return;
    }
    if (!bFiles) {
        // An answer of success without files is said as "No Record": an error reason of success would
        // tell the operator the query failed.
        const bool bNothing = entry.nResult == 0 || entry.nResult == CQueryImp::kNothingFound;
        ShowCellText(0, QueryErrorText(bNothing ? RecordQueryResult::kNoRecord : entry.nResult));
        return;
    }
    QPlaybackCommonCtrl::OnQueryInfoNotify(pSet);
}

// Delivery is queued, so the state may belong to a session that has ended meanwhile; comparing the
// ids keeps it from stopping a newer one. Result 0 clears the cell's title, another stops the cell
// and shows the reason.
void QPlaybackWnd::OnStreamRunState(int nResult, int, int nPlaybackId, int)
{
    const Grid::PlayCtrlInfo* pInfo = Grid()->Record(0);
    if (!pInfo || pInfo->nSessionId < 0 || pInfo->nSessionId != nPlaybackId)
        return;  // another window's session, or one this cell no longer plays
    if (nResult == 0) {
        Grid()->ShowWndTitle(0, QString());
        return;
    }
    StopWnd(0);
    ShowCellText(0, PlaybackErrorText(nResult));
}

// Codes without a known text are shown by their error name after a general prefix, so the operator
// does not get an empty message.
QString QPlaybackWnd::QueryErrorText(int nCode)
{
    const QString strText = KnownQueryErrorText(nCode);
    return strText.isEmpty() ? tr("Query Error Reason:") + QCommon::CovertErrorNameByType(nCode) : strText;
}

}  // namespace GXM
