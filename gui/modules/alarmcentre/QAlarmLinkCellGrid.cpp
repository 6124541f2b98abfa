/*
 * Shows linked alarm videos in a grid of cells, with a small button bar over the cell under the
 * mouse and a right-click menu for the overlays. OpenVideo() asks for a stream and opens a render
 * port, and the queued answer in OnGetStreamResult() binds the two or gives both back. Each cell's
 * LinkCellInfo is the shared state: the grid writes it, and the bar and the menu read it. Sound
 * follows the hovered cell, while talk belongs to one cell at a time. SetComponents() must run
 * before videos can open, and the talk component is set after it because UnInit() drops it.
 */
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"

#include "gui/modules/alarmcentre/AlarmLinkTypes.h"
#include "gui/modules/alarmcentre/QAlarmLinkRMRClickAction.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "client/components/IOprLogHandleComponent.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QListenerKeys.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/videogrid/QCellVideoSurface.h"

// Resources of a static library are registered outside any namespace.
static void InitAlarmCentreIcons()
{
    Q_INIT_RESOURCE(alarmcentre);
}

namespace GXM {

namespace {
// The index is the layout's position: PositionOfCount(9) gives 4 and CountOfPosition(5) gives 13.
// An unknown count gives -1, a position out of range gives 0.
const int kLayouts[10] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
// The overlay kinds of the IVS draw component.
const int kKindRule = 1;
const int kKindObject = 2;

// Columns, rows and the span of the first cell of a layout.
struct Shape {
    // The first cell covers nBig by nBig places and every other cell one, so a layout holds nCols
    // * nRows - nBig * nBig + 1 cells: for 13 that is 16 - 4 + 1.
    int nCols;
    int nRows;
    int nBig;
};

// A count that is not a layout falls into the 6 by 6 default, so CellRects() and SetSplitNum()
// check it with PositionOfCount() first.
Shape ShapeOf(int nCount)
{
    switch (nCount) {
        case 1:
            return {1, 1, 1};
        case 4:
            return {2, 2, 1};
        case 6:
            return {3, 3, 2};
        case 8:
            return {4, 4, 3};
        case 9:
            return {3, 3, 1};
        case 13:
            return {4, 4, 2};
        case 16:
            return {4, 4, 1};
        case 20:
            return {5, 4, 1};
        case 25:
            return {5, 5, 1};
        default:
            return {6, 6, 1};
    }
}
}  // namespace

int QAlarmLinkCellGrid::PositionOfCount(int nCount)
{
    for (int i = 0; i < 10; ++i)
        if (kLayouts[i] == nCount)
            return i;
    return -1;
}

int QAlarmLinkCellGrid::CountOfPosition(int nPos)
{
    return nPos >= 0 && nPos < 10 ? kLayouts[nPos] : 0;
}

// Gives the rectangles without touching widgets, in the cell order Layout() uses: the large cell
// first, then row by row. An unknown count gives an empty list.
QVector<QRect> QAlarmLinkCellGrid::CellRects(int nCount, const QSize& size)
{
    QVector<QRect> rects;
    if (PositionOfCount(nCount) < 0)
        return rects;
    const Shape shape = ShapeOf(nCount);
    auto rectAt = [&](int r, int c, int span) {
        // Both edges are computed from the full size rather than adding up a rounded cell width,
        // so neighbours meet without gaps: a width of 100 in three columns has edges 0, 33, 66 and
        // 100.
        const int x0 = c * size.width() / shape.nCols;
        const int y0 = r * size.height() / shape.nRows;
        const int x1 = (c + span) * size.width() / shape.nCols;
        const int y1 = (r + span) * size.height() / shape.nRows;
        return QRect(x0, y0, x1 - x0, y1 - y0);
    };
    rects << rectAt(0, 0, shape.nBig);
    // Places under the large cell are skipped. With 6 cells the first takes rows and columns 0 to
    // 1, then come (0,2), (1,2), (2,0), (2,1) and (2,2).
    for (int r = 0; r < shape.nRows && rects.size() < nCount; ++r)
        for (int c = 0; c < shape.nCols && rects.size() < nCount; ++c)
            if (r >= shape.nBig || c >= shape.nBig)
                rects << rectAt(r, c, 1);
    return rects;
}

// The cells are all created here once and later only shown, hidden and placed. Layout() reaches
// index m_nSplit - 1, so kCells must cover the largest layout, 36.
QAlarmLinkCellGrid::QAlarmLinkCellGrid(QWidget* pParent) : QWidget(pParent), m_nKey(NextListenerKey())
{
    setObjectName(QStringLiteral("QAlarmLinkCellGrid"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#QAlarmLinkCellGrid{background:#1e2024;}"
                       "QWidget#LinkCell{background:#000000;border:1px solid #3a3d42;}"
                       "QWidget#LinkCell[selected=\"true\"]{border:1px solid #3d8bfd;}"
                       "QLabel#CellNotice{color:#e6e6e6;}"
                       "QWidget#QAlarmLinkCtrlBtnMgr{background:rgba(30,32,36,200);}"));
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(2);
    for (int i = 0; i < kCells; ++i) {
        Cell_t cell;
        cell.pWidget = new QWidget(this);
        cell.pWidget->setObjectName(QStringLiteral("LinkCell"));
        cell.pWidget->setAttribute(Qt::WA_StyledBackground);
        cell.pWidget->setMouseTracking(true);
        cell.pSurface = new QCellVideoSurface(cell.pWidget);
        auto* pLayout = new QVBoxLayout(cell.pWidget);
        cell.pNotice = new QLabel(cell.pWidget);
        cell.pNotice->setObjectName(QStringLiteral("CellNotice"));
        cell.pNotice->setTextFormat(Qt::PlainText);
        cell.pNotice->setAlignment(Qt::AlignCenter);
        cell.pNotice->hide();
        pLayout->addWidget(cell.pNotice);
        // The cells have no class of their own: hovering, clicks and the context menu reach the
        // grid through eventFilter().
        cell.pWidget->installEventFilter(this);
        m_cells.append(cell);
    }
    m_pBar = new QAlarmLinkCtrlBtnMgr(this);
    m_pBar->CreateBtns();
    m_pBar->hide();
    connect(m_pBar, &QAlarmLinkCtrlBtnMgr::sgnAlarmSendChannelID, this,
            &QAlarmLinkCellGrid::sgnAlarmSendChannelID);
    Layout();
    SelectWnd(0);
    InstallRClickAction();
}

// Ports and sessions are given back while the cells and their surfaces, which are child widgets,
// still exist.
QAlarmLinkCellGrid::~QAlarmLinkCellGrid()
{
    UnInit();
}

void QAlarmLinkCellGrid::SetComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                       IDeviceInfoComponent* pInfo)
{
    // Open ports and sessions belong to the components set before, so they must be closed through
    // those before the pointers change.
    UnInit();
    m_pStream = pStream;
    m_pRender = pRender;
    m_pInfo = pInfo;
    if (m_pStream) {
        m_pListener = new QRealStreamListener(this);
        // Queued, so the answer cannot be handled inside GetStream(), before OpenVideo() has
        // stored the session number that OnGetStreamResult() looks for.
        connect(m_pListener, &QRealStreamListener::SgnGetStreamResult, this,
                &QAlarmLinkCellGrid::OnGetStreamResult, Qt::QueuedConnection);
        connect(m_pListener, &QRealStreamListener::SgnStreamRunState, this,
                &QAlarmLinkCellGrid::sgnOnStreamRunState, Qt::QueuedConnection);
        connect(m_pListener, &QRealStreamListener::SgnFirstStreamOccur, this,
                &QAlarmLinkCellGrid::sgnRealMonitorFirstStream, Qt::QueuedConnection);
        m_pStream->AddListen(m_pListener, m_nKey);
    }
}

void QAlarmLinkCellGrid::SetOprLogComponent(IOprLogHandleComponent* pOprLog)
{
    if (pOprLog)
        m_pOprLog = pOprLog;
}

// The cells are closed first because that needs the stream and render components. A listener is
// unregistered before it is deleted, or the component would keep a dangling pointer. The talk
// listener object stays and is registered again by the next SetTalkComponent(); m_pInfo and
// m_pIvsDraw stay as well. Calling it twice does no harm, since the pointers are null by then.
void QAlarmLinkCellGrid::UnInit()
{
    CloseAllVideo();
    StopTalk();
    if (m_pTalk && m_pTalkListener)
        m_pTalk->DeleteListen(m_pTalkListener, m_nKey);
    m_pTalk = nullptr;
    if (m_pStream && m_pListener)
        m_pStream->DeleteListen(m_pListener, m_nKey);
    delete m_pListener;
    m_pListener = nullptr;
    m_pStream = nullptr;
    m_pRender = nullptr;
}

// Places the first m_nSplit cells and hides the rest. A hidden cell is not closed: its video and
// its record stay as they are.
void QAlarmLinkCellGrid::Layout()
{
    for (Cell_t& cell : m_cells) {
        m_pGrid->removeWidget(cell.pWidget);
        cell.pWidget->hide();
    }
    // Stretch factors outlive the widgets in a grid layout. Going from 36 cells to 4 would
    // otherwise leave columns 2 to 5 taking space with nothing in them.
    for (int r = 0; r < 6; ++r) {
        m_pGrid->setRowStretch(r, 0);
        m_pGrid->setColumnStretch(r, 0);
    }
    const Shape shape = ShapeOf(m_nSplit);
    for (int r = 0; r < shape.nRows; ++r)
        m_pGrid->setRowStretch(r, 1);
    for (int c = 0; c < shape.nCols; ++c)
        m_pGrid->setColumnStretch(c, 1);
    int n = 0;
    m_pGrid->addWidget(m_cells[0].pWidget, 0, 0, shape.nBig, shape.nBig);
    m_cells[0].pWidget->show();
    ++n;
    for (int r = 0; r < shape.nRows && n < m_nSplit; ++r) {
        for (int c = 0; c < shape.nCols && n < m_nSplit; ++c) {
            if (r < shape.nBig && c < shape.nBig)
                continue;
            m_pGrid->addWidget(m_cells[n].pWidget, r, c);
            m_cells[n].pWidget->show();
            ++n;
        }
    }
}

// An unknown count changes nothing and returns -1. The hover is forgotten because the cell under
// the bar may move or vanish, and the bar returns with the next Enter event.
int QAlarmLinkCellGrid::SetSplitNum(int nCount)
{
    if (PositionOfCount(nCount) < 0)
        return -1;
    m_nSplit = nCount;
    m_pBar->hide();
    m_nHover = -1;
    Layout();
    SelectWnd(0);
    return 0;
}

void QAlarmLinkCellGrid::SelectWnd(int n)
{
    if (n < 0 || n >= kCells)
        return;
    m_nSelected = n;
    for (int i = 0; i < kCells; ++i) {
        // The style sheet picks the border by this property, but a changed property does not
        // restyle a widget by itself; unpolish and polish make the sheet apply again.
        m_cells[i].pWidget->setProperty("selected", i == n);
        m_cells[i].pWidget->style()->unpolish(m_cells[i].pWidget);
        m_cells[i].pWidget->style()->polish(m_cells[i].pWidget);
    }
}

// The pointer leads to the live record, not a copy: later calls on the cell change what the caller
// sees through it.
const LinkCellInfo* QAlarmLinkCellGrid::GetWndInfo(int n) const
{
    return n >= 0 && n < kCells ? &m_cells[n].info : nullptr;
}

QWidget* QAlarmLinkCellGrid::Cell(int n) const
{
    return n >= 0 && n < kCells ? m_cells[n].pWidget : nullptr;
}

QString QAlarmLinkCellGrid::CellNotice(int n) const
{
    // isHidden() asks only whether the label itself was hidden, so the text is reported even when
    // the whole grid is not on screen.
    return n >= 0 && n < kCells && !m_cells[n].pNotice->isHidden() ? m_cells[n].pNotice->text() : QString();
}

int QAlarmLinkCellGrid::FrameCount(int n) const
{
    return n >= 0 && n < kCells ? m_cells[n].pSurface->FrameCount() : 0;
}

// An empty text hides the label. The index is not checked here, so callers pass only a valid cell.
void QAlarmLinkCellGrid::SetNotice(int n, const QString& strText)
{
    m_cells[n].pNotice->setText(strText);
    m_cells[n].pNotice->setVisible(!strText.isEmpty());
}

// Returns 0 once the stream is requested, not when it plays: the cell is then in state 1 until
// OnGetStreamResult() settles it. After a failure past the first check the cell keeps its channel
// and is in state 4. A non-zero nRequestStream checks the viewing right first; OpenVideoEx()
// passes 0 and goes without that check.
int QAlarmLinkCellGrid::OpenVideo(const QString& strChannel, int nStreamType, int nNumber, int n,
                                  int nRequestStream)
{
    if (n < 0 || n >= kCells || strChannel.isEmpty())
        return -1;
    // This resets the whole record, the lock included, so callers that reopen a cell save the lock
    // and put it back. It also means strChannel must not refer to this cell's own record, which is
    // blanked here.
    CloseVideoByWnd(n);
    Cell_t& cell = m_cells[n];
    cell.info.strChannel = strChannel;
    cell.info.nStreamType = nStreamType;
    cell.info.nNumber = nNumber;
    cell.info.bGridOption = m_bGridOption;
    const QByteArray id = strChannel.toUtf8();
    if (nRequestStream != 0 && !MayViewLinkedChannel(m_pInfo, id.toStdString())) {
        SetNotice(n, tr("No device right"));
        cell.info.nVideoState = 4;
        return -1;
    }
    if (!m_pStream || !m_pRender) {
        cell.info.nVideoState = 4;
        return -1;
    }
    cell.pSurface->Accept();
    // Video entries go to the log's category 3, as the live grid writes them.
    if (m_pOprLog)
        m_pOprLog->UploadOprLog(3, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch() / 1000,
                                id.constData(), tr("Open Video").toUtf8().constData(), -1);
    const int nSession = m_pStream->GetStream(id.constData(), nStreamType, m_pRender->GetDataCallback(),
                                              m_pRender, m_nKey, m_bGridOption);
    if (nSession <= 0) {
        cell.info.nVideoState = 4;
        return -1;
    }
    int nPort = 0;
    if (m_pRender->OpenPort(1, cell.pSurface->Handle(), &nPort, m_bGridOption) != 0) {
        // The session is not yet stored in the cell, so ReleaseCell() would never find it; it has
        // to be closed here.
        m_pStream->CloseStream(nSession);
        cell.info.nVideoState = 4;
        return -1;
    }
    cell.info.nSession = nSession;
    cell.info.nPort = nPort;
    cell.info.nVideoState = 1;
    SetNotice(n, tr("Video requesting"));
    return 0;
}

// Gives back what the cell holds but leaves channel, stream type, number and lock in the record,
// which is what lets CloseVideoByDevice() mark a cell for reconnecting. On a cell with nothing
// open it only resets the fields and clears the surface.
void QAlarmLinkCellGrid::ReleaseCell(int n)
{
    Cell_t& cell = m_cells[n];
    // A cell that goes takes its talk with it.
    if (n == m_nTalkCell)
        StopTalk();
    // The overlay, the sound and the port are all addressed by nPort, so they go in this order
    // before the number is set to 0.
    if (cell.info.bIvsAttached && m_pIvsDraw)
        m_pIvsDraw->DetachPort(cell.info.nPort);
    cell.info.bIvsAttached = false;
    if (cell.info.nPort != 0 && m_pRender) {
        if (cell.info.bSound)
            m_pRender->CloseSound(cell.info.nPort, false);
        m_pRender->ClosePort(cell.info.nPort, false);
    }
    if (cell.info.nSession > 0 && m_pStream)
        m_pStream->CloseStream(cell.info.nSession);
    cell.info.nPort = 0;
    cell.info.nSession = 0;
    cell.info.bBound = false;
    cell.info.bSound = false;
    cell.info.nVideoState = 0;
    cell.pSurface->Clear();
}

// Unlike ReleaseCell() this forgets the channel and the lock too, and removes the notice.
void QAlarmLinkCellGrid::CloseVideoByWnd(int n)
{
    if (n < 0 || n >= kCells)
        return;
    ReleaseCell(n);
    m_cells[n].info = LinkCellInfo();
    SetNotice(n, QString());
    if (n == m_nHover)
        UpdateBar();
}

void QAlarmLinkCellGrid::CloseAllVideo()
{
    for (int i = 0; i < m_cells.size(); ++i)
        CloseVideoByWnd(i);
}

// Mode 0 means the device went offline: the cells keep their record and wait for OpenVideoEx().
// Any other mode means it was removed, and the record is emptied. A cell whose device cannot be
// looked up is left alone.
void QAlarmLinkCellGrid::CloseVideoByDevice(const QString& strDeviceId, int nMode)
{
    for (int i = 0; i < kCells; ++i) {
        Cell_t& cell = m_cells[i];
        std::string strDev;
        if (cell.info.strChannel.isEmpty() || !m_pInfo ||
            m_pInfo->GetDevIdByChnlId(cell.info.strChannel.toStdString(), strDev) != 0 ||
            QString::fromStdString(strDev) != strDeviceId)
            continue;
        ReleaseCell(i);
        if (nMode == 0) {
            cell.info.bReconnect = true;
            SetNotice(i, tr("Device is offline"));
        } else {
            cell.info = LinkCellInfo();
            SetNotice(i, tr("Device has been removed"));
        }
    }
}

// Reopens the cells that CloseVideoByDevice() marked when this device went offline.
void QAlarmLinkCellGrid::OpenVideoEx(const QString& strDeviceId)
{
    for (int i = 0; i < kCells; ++i) {
        // A copy, because OpenVideo() resets the cell's record before it reads its arguments.
        const LinkCellInfo info = m_cells[i].info;
        std::string strDev;
        if (!info.bReconnect || !m_pInfo ||
            m_pInfo->GetDevIdByChnlId(info.strChannel.toStdString(), strDev) != 0 ||
            QString::fromStdString(strDev) != strDeviceId)
            continue;
        const bool bLock = info.bLock;
        OpenVideo(info.strChannel, info.nStreamType, info.nNumber, i, 0);
        m_cells[i].info.bLock = bLock;
    }
}

// Takes in every cell whose state is not 0, so requests under way and failed ones (state 4) are
// tried again too. Cells waiting for an offline device are in state 0 and are left to
// OpenVideoEx().
void QAlarmLinkCellGrid::ReOpenPlayingVideo(int nRequestStream)
{
    for (int i = 0; i < kCells; ++i) {
        const LinkCellInfo info = m_cells[i].info;
        if (info.strChannel.isEmpty() || info.nVideoState == 0)
            continue;
        OpenVideo(info.strChannel, info.nStreamType, info.nNumber, i, nRequestStream);
        m_cells[i].info.bLock = info.bLock;
    }
}

// Finishes what OpenVideo() began. The key sorts out answers meant for other users of the
// component, and the session number finds the cell. A cell closed in the meantime has session 0
// and no channel, so a late answer for it changes nothing.
void QAlarmLinkCellGrid::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey)
        return;
    for (int i = 0; i < kCells; ++i) {
        Cell_t& cell = m_cells[i];
        if (cell.info.nSession != int(nSession) || cell.info.bBound || cell.info.strChannel.isEmpty())
            continue;
        const QString strChannel = cell.info.strChannel;
        // Binding is tried only when the stream was granted. The port was opened before the answer
        // came, so a refusal or a failed bind has to close both port and session.
        if (nResult == 0 && m_pRender && m_pRender->BindSession(cell.info.nPort, cell.info.nSession) == 0) {
            cell.info.bBound = true;
            cell.info.nVideoState = kVideoComplete;
            SetNotice(i, QString());
            AttachIvs(i);
        } else {
            m_pRender->ClosePort(cell.info.nPort, false);
            m_pStream->CloseStream(cell.info.nSession);
            cell.info.nPort = 0;
            cell.info.nSession = 0;
            cell.info.nVideoState = 4;
            SetNotice(i, tr("Video request failed"));
        }
        emit sgnRealStreamResult(strChannel, nResult, nSession, nKey);
        if (i == m_nHover)
            UpdateBar();
        // A session belongs to one cell, so the search ends here.
        return;
    }
}

// Sets the lock without emitting sgnLockStateChanged; only the operator's own switch in
// SwitchHoverWndLock() emits it.
int QAlarmLinkCellGrid::SetWndLock(int n, bool bLock)
{
    if (n < 0 || n >= kCells)
        return -7001;
    m_cells[n].info.bLock = bLock;
    if (n == m_nHover)
        UpdateBar();
    return 0;
}

int QAlarmLinkCellGrid::SwitchHoverWndLock()
{
    const int n = m_nHover;
    if (n < 0 || n >= kCells)
        return -1;
    const bool bLock = !m_cells[n].info.bLock;
    m_cells[n].info.bLock = bLock;
    emit sgnLockStateChanged(n, bLock);
    UpdateBar();
    return 0;
}

// Turns the cell's sound flag over and works only on a playing cell. For the hovered cell,
// UpdateBar() then leads to OpenSound(), which silences the other cells.
int QAlarmLinkCellGrid::SwitchSound(int n)
{
    if (n < 0 || n >= kCells || !m_pRender)
        return -1;
    LinkCellInfo& info = m_cells[n].info;
    if (info.nVideoState != kVideoComplete || info.nPort == 0)
        return -1;
    if (info.bSound)
        m_pRender->CloseSound(info.nPort, false);
    else
        m_pRender->OpenSound(info.nPort);
    info.bSound = !info.bSound;
    if (n == m_nHover)
        UpdateBar();
    return 0;
}

// Makes this the only cell that may be heard, and opens its port only if its bSound flag is set;
// with the flag off it closes the port.
int QAlarmLinkCellGrid::OpenSound(int n)
{
    if (n < 0 || n >= kCells || !m_pRender)
        return -1;
    LinkCellInfo& info = m_cells[n].info;
    // During a talk no video sound is opened, and the cell's flag is cleared so that the bar shows
    // it as off.
    if (IsTalking()) {
        info.bSound = false;
        return 0;
    }
    // The other cells are silenced but keep their flags. If cell 2 has sound and the mouse moves
    // to cell 5, port 2 goes quiet; back on cell 2 its flag is still set and the port opens again.
    for (int i = 0; i < kCells; ++i)
        if (i != n && m_cells[i].info.bSound && m_cells[i].info.nPort != 0)
            m_pRender->CloseSound(m_cells[i].info.nPort, false);
    if (info.nPort != 0) {
        if (info.bSound)
            m_pRender->OpenSound(info.nPort);
        else
            m_pRender->CloseSound(info.nPort, false);
    }
    return 0;
}

// Takes one talk component at a time: while one is set another is refused with -1, until UnInit()
// clears it.
int QAlarmLinkCellGrid::SetTalkComponent(ITalkStreamComponent* pTalk, RWSdk::IRWSDKEntity* pEntity)
{
    if (!pTalk || !pEntity || m_pTalk)
        return -1;
    if (m_talk.TakeSender(pEntity) != 0)
        return -1;
    m_pTalk = pTalk;
    // The listener and its connections are made once and serve later components too; connecting
    // again would handle each answer twice.
    if (!m_pTalkListener) {
        m_pTalkListener = new QTalkStreamListener(this);
        connect(
            m_pTalkListener, &QTalkStreamListener::sgnStartTalkResult, this,
            [this](int nResult, QString strDevice, int, long, long, long, long nKey) {
                if (nKey != m_nKey)
                    return;
                // A talk the device refused ends here.
                if (nResult != 0 && strDevice.toStdString() == m_talk.Device()) {
                    StopTalk();
                    PageServicesOf(this).Tell(this, tr("Fail to open SoundTalk!"));
                }
                emit sgnStartTalkResult(nResult, strDevice);
            },
            Qt::QueuedConnection);
        connect(
            m_pTalkListener, &QTalkStreamListener::sgnStopTalkResult, this,
            [this](int nResult, QString strDevice, long nKey) {
                if (nKey == m_nKey)
                    emit sgnStopTalkResult(nResult, strDevice);
            },
            Qt::QueuedConnection);
        connect(
            m_pTalkListener, &QTalkStreamListener::sgnTalkStreamException, this,
            [this](int nResult, long, QString strDevice, long nKey) {
                if (nKey != m_nKey)
                    return;
                // An exception on another device must not end the talk now running, so the names
                // are compared first.
                if (strDevice.toStdString() == m_talk.Device())
                    StopTalk();
                emit sgnTalkStreamException(nResult, strDevice);
            },
            Qt::QueuedConnection);
    }
    m_pTalk->AddListen(m_pTalkListener, m_nKey);
    return 0;
}

// Starts or ends the talk of a cell, despite the name; video sound is not switched on here. -1
// stands for the hovered cell. A second call on the talking cell ends its talk and returns 0.
int QAlarmLinkCellGrid::SelectAndOpenSound(int n)
{
    if (n == -1)
        n = m_nHover;
    if (n < 0 || n >= kCells)
        return -1;
    SelectWnd(n);
    // The bar is refreshed on failure as well: a click has already turned the talk box over, and
    // this sets it back to what bTalk says.
    auto done = [this](int nResult) {
        UpdateBar();
        return nResult;
    };
    if (m_nTalkCell == n) {
        StopTalk();
        return done(0);
    }
    const LinkCellInfo& info = m_cells[n].info;
    if (!m_pTalk || !m_pRender || !m_pInfo || info.nVideoState != kVideoComplete)
        return done(-1);
    CellTalkAsk ask(m_pTalk, m_pRender, m_pInfo, info.strChannel, m_nKey, this);
    ask.keep = TalkFormatKeep::Component;
    const CellTalkStart result = m_talk.Start(ask);
    const QString strText = TalkTexts().For(result);
    if (!strText.isEmpty())
        PageServicesOf(this).Tell(this, strText);
    if (result != CellTalkStart::Started)
        return done(-1);
    // Recorded only after a successful start, so m_nTalkCell is never a cell whose talk was
    // refused.
    m_nTalkCell = n;
    m_cells[n].info.bTalk = true;
    return done(0);
}

CellTalkTexts QAlarmLinkCellGrid::TalkTexts()
{
    // The texts are matched by position, so their order must not change.
    return {tr("Other device is  talking!"), tr("Client is broadcasting !"),
            tr("Audio is open,can't open soundtalk!"), tr("Device have not talk right!"),
            tr("Fail to open SoundTalk!")};
}

// Does nothing when no cell talks, so every closing path may call it.
void QAlarmLinkCellGrid::StopTalk()
{
    if (m_nTalkCell < 0)
        return;
    const int nCell = m_nTalkCell;
    // Cleared before the talk is stopped, so a nested call returns at once. bTalk has to be off
    // before UpdateBar(), which copies it to the talk box.
    m_nTalkCell = -1;
    m_cells[nCell].info.bTalk = false;
    m_talk.Stop(m_pTalk, m_pRender);
    if (nCell == m_nHover)
        UpdateBar();
}

// Takes effect for streams that are bound later: AttachIvs() runs once per successful bind, so
// cells already playing are not attached afterwards.
int QAlarmLinkCellGrid::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (!pIvsDraw)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

// Whether the channel's device can carry overlays; an empty channel or a failed lookup counts as
// no.
bool QAlarmLinkCellGrid::IsSpecialDevChannel(const QString& strChannel) const
{
    DeviceInfo device;
    return m_pInfo && !strChannel.isEmpty() &&
           m_pInfo->GetDeviceInfoByChnlId(strChannel.toUtf8().constData(), device) == 0 &&
           IsSpecialPlaybackDevType(device.m_nDevType);
}

// Runs after the stream is bound and hooks the overlay drawing onto the render port. Missing
// components, an unknown device or one of another type simply leave the cell without overlays; the
// video plays on.
void QAlarmLinkCellGrid::AttachIvs(int n)
{
    Cell_t& cell = m_cells[n];
    DeviceInfo device;
    if (!m_pIvsDraw || !m_pRender || !m_pInfo || cell.info.nPort <= 0 ||
        m_pInfo->GetDeviceInfoByChnlId(cell.info.strChannel.toUtf8().constData(), device) != 0 ||
        !IsSpecialPlaybackDevType(device.m_nDevType))
        return;
    const int nPort = cell.info.nPort;
    if (m_pIvsDraw->AttachPort(nPort, PlayWnd(cell.pSurface->Handle()), m_pRender->GetPlayer(nPort),
                               device.m_nDevType) != 0)
        return;
    m_pRender->AddDrawCallBack(nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
    m_pRender->SetIVSCallBack(nPort, m_pIvsDraw->GetIvsInfoCallback(), m_pIvsDraw->GetPortUserData(nPort));
    // Set only after AttachPort() succeeded, so ReleaseCell() detaches exactly the ports that were
    // attached.
    cell.info.bIvsAttached = true;
    // A cell opened again keeps the overlays the operator switched off.
    if (cell.info.nIvsRuleShow != 1)
        m_pIvsDraw->SetIvsShowFlag(nPort, kKindRule, cell.info.nIvsRuleShow);
    if (cell.info.nIvsObjShow != 1)
        m_pIvsDraw->SetIvsShowFlag(nPort, kKindObject, cell.info.nIvsObjShow);
}

// -1 stands for the selected cell here, not the hovered one as in SelectAndOpenSound(). The flag
// turns over on any playing cell, but only an attached one passes it on to the drawing.
int QAlarmLinkCellGrid::SetIvsRule(int n)
{
    if (n == -1)
        n = m_nSelected;
    if (n < 0 || n >= kCells || m_cells[n].info.nVideoState != kVideoComplete)
        return -1;
    LinkCellInfo& info = m_cells[n].info;
    info.nIvsRuleShow = info.nIvsRuleShow == 1 ? 0 : 1;
    if (info.bIvsAttached && m_pIvsDraw)
        m_pIvsDraw->SetIvsShowFlag(info.nPort, kKindRule, info.nIvsRuleShow);
    return 0;
}

int QAlarmLinkCellGrid::SetIvsObj(int n)
{
    if (n == -1)
        n = m_nSelected;
    if (n < 0 || n >= kCells || m_cells[n].info.nVideoState != kVideoComplete)
        return -1;
    LinkCellInfo& info = m_cells[n].info;
    info.nIvsObjShow = info.nIvsObjShow == 1 ? 0 : 1;
    if (info.bIvsAttached && m_pIvsDraw)
        m_pIvsDraw->SetIvsShowFlag(info.nPort, kKindObject, info.nIvsObjShow);
    return 0;
}

// Builds the overlay submenu from the given state alone, so the grid and QAlarmLinkRMMenu share
// it. The old entries are cleared first, which lets one menu be filled again and again.
void QAlarmLinkCellGrid::SetMenuState(QMenu* pMenu, bool bPlaying, bool bIvsAvailable, bool bRuleShown,
                                      bool bObjShown)
{
    if (!pMenu)
        return;
    pMenu->clear();
    QMenu* pCover = pMenu->addMenu(QObject::tr("IVS Cover"));
    pCover->menuAction()->setEnabled(bPlaying && bIvsAvailable);
    QAction* pRule = pCover->addAction(QObject::tr("IVS Rule"));
    // The entry's data is the command number that ExecMenuAction() understands.
    pRule->setData(kCmdIvsRule);
    QAction* pObject = pCover->addAction(QObject::tr("IVS Object"));
    pObject->setData(kCmdIvsObj);
    // Without overlay support the entries get no check marks, and the submenu above them is
    // disabled.
    if (bIvsAvailable) {
        pRule->setCheckable(true);
        pRule->setChecked(bRuleShown);
        pObject->setCheckable(true);
        pObject->setChecked(bObjShown);
    }
}

// An index out of range leaves the menu as it was. A cell that is not playing still gets its
// entries, but the submenu is disabled.
void QAlarmLinkCellGrid::FillCellMenu(int n, QMenu* pMenu) const
{
    const LinkCellInfo* pInfo = GetWndInfo(n);
    if (!pInfo)
        return;
    const bool bIvs = IsSpecialDevChannel(pInfo->strChannel);
    SetMenuState(pMenu, pInfo->nVideoState == kVideoComplete, bIvs, pInfo->nIvsRuleShow == 1,
                 pInfo->nIvsObjShow == 1);
}

// Passes -1, the selected cell, which is the right-clicked one because ShowCellMenu() selected it.
// An unknown command is ignored and gives 0.
int QAlarmLinkCellGrid::ExecMenuAction(int nCommand)
{
    if (nCommand == kCmdIvsRule)
        return SetIvsRule(-1);
    if (nCommand == kCmdIvsObj)
        return SetIvsObj(-1);
    return 0;
}

// The first action installed stays as long as it is set; the constructor calls this without one,
// which installs the grid's own. Calling again does not connect twice, as the unique connection
// keeps DoAction() to one run per click.
void QAlarmLinkCellGrid::InstallRClickAction(QWndRClickAction* pAction)
{
    if (!m_pRClickAction) {
        if (pAction) {
            m_pRClickAction = pAction;
        } else {
            auto* pOwn = new AlarmCentre::QAlarmLinkRMRClickAction(this);
            pOwn->SetPlayWnd(this);
            m_pRClickAction = pOwn;
        }
    }
    // The action's slot is protected: reached by its signature.
    connect(this, SIGNAL(sgnRClick(int, int, int)), m_pRClickAction, SLOT(DoAction(int, int, int)),
            Qt::UniqueConnection);
}

void QAlarmLinkCellGrid::ShowCellMenu(int n, const QPoint& at)
{
    // The overlays act on the selected cell: the one right-clicked.
    SelectWnd(n);
    // Observers hear of a plain click first, with 0, 0 as the position, and then of the right
    // click with the point in screen coordinates.
    emit sgnWndClick(n, 0, 0);
    emit sgnRClick(n, at.x(), at.y());
}

QAlarmLinkCtrlBtnMgr::QAlarmLinkCtrlBtnMgr(QAlarmLinkCellGrid* pGrid) : QWidget(pGrid), m_pGrid(pGrid)
{
    // The icons must be registered before CreateBtns() loads them by their resource paths.
    InitAlarmCentreIcons();
    setObjectName(QStringLiteral("QAlarmLinkCtrlBtnMgr"));
    setAttribute(Qt::WA_StyledBackground);
    // The skin's sheet for the bar, over the grid's own colours when present.
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// m_pLock doubles as the mark that the buttons exist: a second call does nothing, and the state
// methods return -1 before the first.
int QAlarmLinkCtrlBtnMgr::CreateBtns()
{
    if (m_pLock)
        return 0;
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(2, 1, 2, 1);
    pLayout->setSpacing(2);
    const auto box = [&](const char* pszName, const QString& strTip, const char* pszIcon) {
        auto* pBox = new QCheckBox(this);
        pBox->setObjectName(QLatin1String(pszName));
        pBox->setToolTip(strTip);
        pBox->setFixedSize(20, 18);
        // A picture button: the icon shows the state, no indicator beside it.
        pBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{width:0px;height:0px;}"));
        QTintedIcon::Apply(pBox, QLatin1String(pszIcon), QSize(14, 14));
        pLayout->addWidget(pBox);
        return pBox;
    };
    m_pLock = box("BTN_LOCK", tr("lock"), ":/alarmcentre/icons/lock.svg");
    m_pTalk = box("BTN_TALK", tr("SoundTalk"), ":/alarmcentre/icons/talk.svg");
    m_pVoice = box("BTN_VOICE", tr("Audio"), ":/alarmcentre/icons/audio.svg");
    m_pShare = new QPushButton(this);
    m_pShare->setObjectName(QStringLiteral("BTN_ALARMSEND"));
    m_pShare->setToolTip(tr("Share Video"));
    m_pShare->setFixedSize(20, 18);
    QTintedIcon::Apply(m_pShare, QStringLiteral(":/alarmcentre/icons/share.svg"), QSize(14, 14));
    pLayout->addWidget(m_pShare);
    // clicked comes only from the operator, not from setChecked(), so UpdateBtnState() can set the
    // boxes without starting the handlers again.
    connect(m_pLock, &QCheckBox::clicked, this, &QAlarmLinkCtrlBtnMgr::OnBtnLock);
    connect(m_pTalk, &QCheckBox::clicked, this, &QAlarmLinkCtrlBtnMgr::OnBtnTalk);
    connect(m_pVoice, &QCheckBox::clicked, this, &QAlarmLinkCtrlBtnMgr::OnBtnVoice);
    connect(m_pShare, &QPushButton::clicked, this, &QAlarmLinkCtrlBtnMgr::OnBtnSendAlarm);
    return 0;
}

// Copies the hovered cell's record to the buttons. It is more than a display refresh: it also
// routes the sound to that cell.
int QAlarmLinkCtrlBtnMgr::UpdateBtnState()
{
    if (!m_pLock)
        return -1;
    const int n = m_pGrid->HoverWnd();
    const LinkCellInfo* pInfo = m_pGrid->GetWndInfo(n);
    if (!pInfo)
        return -1;
    // The cell under the bar takes the sound as its flag says.
    m_pGrid->OpenSound(n);
    // Read after OpenSound(), which may clear bSound during a talk; pInfo points at the live
    // record and so shows the new value.
    m_pLock->setChecked(pInfo->bLock);
    m_pVoice->setChecked(pInfo->bSound);
    m_pTalk->setChecked(pInfo->bTalk);
    // Talk and audio need a playing video, sharing only a channel, and the lock stays usable in
    // any state.
    SetBtnEnable(pInfo->nVideoState == QAlarmLinkCellGrid::kVideoComplete);
    m_pShare->setEnabled(!pInfo->strChannel.isEmpty());
    return 0;
}

int QAlarmLinkCtrlBtnMgr::SetBtnEnable(bool bEnable)
{
    if (!m_pLock)
        return -1;
    // Talk needs the grid's talk component as well.
    m_pTalk->setEnabled(bEnable && m_pGrid->CanTalk());
    m_pVoice->setEnabled(bEnable);
    return 0;
}

int QAlarmLinkCtrlBtnMgr::SetBtnRequesting(bool bRequesting)
{
    return SetBtnEnable(!bRequesting);
}

void QAlarmLinkCtrlBtnMgr::OnBtnLock()
{
    m_pGrid->SwitchHoverWndLock();
}

void QAlarmLinkCtrlBtnMgr::OnBtnTalk()
{
    m_pGrid->SelectAndOpenSound(-1);
}

void QAlarmLinkCtrlBtnMgr::OnBtnVoice()
{
    m_pGrid->SwitchSound(m_pGrid->HoverWnd());
}

// Sent for any cell with a channel, playing or not; the video state goes along so that the
// receiver can tell.
void QAlarmLinkCtrlBtnMgr::OnBtnSendAlarm()
{
    const LinkCellInfo* pInfo = m_pGrid->GetWndInfo(m_pGrid->HoverWnd());
    if (pInfo && !pInfo->strChannel.isEmpty())
        emit sgnAlarmSendChannelID(pInfo->strChannel, pInfo->nStreamType, pInfo->nVideoState);
}

QAlarmLinkRMMenu::QAlarmLinkRMMenu(QWidget* pParent) : QMenu(pParent)
{
    // The menu is named, so its sheet is "QAlarmLinkRMMenu.qss" rather than a
    // file of no name.
    setObjectName(QStringLiteral("QAlarmLinkRMMenu"));
    LoadMenuStyle();
}

// The second argument is not used; the entries depend on the four flags.
void QAlarmLinkRMMenu::SetMenuState(bool bPlaying, int, bool bIvsAvailable, bool bRuleShown, bool bObjShown)
{
    QAlarmLinkCellGrid::SetMenuState(this, bPlaying, bIvsAvailable, bRuleShown, bObjShown);
}

void QAlarmLinkRMMenu::LoadMenuStyle()
{
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

// A cell outside the current layout counts as no hover, which hides the bar.
void QAlarmLinkCellGrid::SetHoverWnd(int n)
{
    m_nHover = n >= 0 && n < m_nSplit ? n : -1;
    UpdateBar();
}

// Called after any change to the hovered cell's record. The buttons are refreshed before the bar
// is shown, so it never appears with another cell's state.
void QAlarmLinkCellGrid::UpdateBar()
{
    if (m_nHover < 0) {
        m_pBar->hide();
        return;
    }
    m_pBar->UpdateBtnState();
    QWidget* pCell = m_cells[m_nHover].pWidget;
    m_pBar->adjustSize();
    // Puts the bar in the cell's top right corner, one pixel down. For a cell at x 100, y 50, 200
    // wide, topRight() is (299, 50); a bar 90 wide goes to (210, 51) and also ends at 299.
    m_pBar->move(pCell->geometry().topRight() - QPoint(m_pBar->width() - 1, -1));
    m_pBar->show();
    // The cells are siblings of the bar, so it has to be raised to lie over them.
    m_pBar->raise();
}

// Leave events are not acted on: moving from a cell onto the bar leaves the cell, and hiding the
// bar then would take it from under the mouse.
bool QAlarmLinkCellGrid::eventFilter(QObject* pObject, QEvent* pEvent)
{
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i].pWidget != pObject)
            continue;
        if (pEvent->type() == QEvent::Enter) {
            SetHoverWnd(i);
        } else if (pEvent->type() == QEvent::ContextMenu) {
            ShowCellMenu(i, static_cast<QContextMenuEvent*>(pEvent)->globalPos());
            // The menu request is finished here and goes no further.
            return true;
        } else if (pEvent->type() == QEvent::MouseButtonPress) {
            auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            // A press of any mouse button is only reported, in the cell's own coordinates;
            // selecting the cell is up to whoever receives the signal.
            emit sgnWndClick(i, pMouse->x(), pMouse->y());
        }
        break;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

}  // namespace GXM
