/*
 * Shows live channels in a small grid of cells and steers the selected camera from a panel below
 * it. A cell opens in two steps: OpenCell asks for the stream and opens a render port, then
 * OnGetStreamResult, called later through the event loop, binds the two or gives both back.
 * CloseCell undoes either state, and the other ways of closing go through it. m_nSelected ties the
 * parts together, since the button bar and the pad's commands follow that cell. Mouse input on the
 * cells arrives through eventFilter, which turns it into selection, positioning, steering or zoom.
 */
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include "Src/RWSDKDefine.h"
#include "client/components/IOprLogHandleComponent.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QListenerKeys.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSizeGrip>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The PTZ icons live in the PTZ library's resources.
static void InitPtzIcons()
{
    // Kept at global scope because Q_INIT_RESOURCE does not work inside a namespace.
    Q_INIT_RESOURCE(ptz);
}

namespace GXM {

// The listener key is drawn once for the window and used both for AddListen and for the stream
// requests, which is how OnGetStreamResult knows its own results. The components are kept as plain
// pointers; without a stream component no listener is made and the window opens nothing.
QRealPlayWnd::QRealPlayWnd(qint64 nWndId, IRealStreamComponent* pStream, IRenderComponent* pRender,
                           IDeviceInfoComponent* pInfo, QWidget* pParent)
    : QWidget(pParent, Qt::Tool | Qt::FramelessWindowHint),
      m_nWndId(nWndId),
      m_pStream(pStream),
      m_pRender(pRender),
      m_pInfo(pInfo),
      m_nKey(NextListenerKey())
{
    setObjectName(QStringLiteral("QRealPlayWnd"));
    setWindowTitle(tr("QRealPlayWnd"));
    // Not the dialog base with its frame picture: the window draws its own title row, and pages use
    // it as a plain pane, where a dialog's drag, borders and Escape do not belong. The operator
    // resizes the popup from its corner.
    resize(kWidth, kHeight);
    setMinimumSize(kMinWidth, kMinHeight);
    // Its closing never ends the program, whatever windows are left.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A QWidget subclass paints a style sheet's background only with this attribute; without it
    // the colours below would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#QRealPlayWnd{background:#2b2d31;border:1px solid #3a3d42;}"
                       "QLabel#TitleLabel{color:#e6e6e6;}"
                       "QWidget#PopupCell{background:#000000;border:1px solid #3a3d42;}"
                       "QWidget#m_pRealWnd{background:#000000;}"));
    // A skin's sheet, when the program has one, replaces the built-in colours.
    LoadModuleStyleSheet(this, QStringLiteral("QEmapCtrl"), objectName());
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(3, 4, 3, 4);
    pLayout->setSpacing(4);
    auto* pBar = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("TitleLabel"));
    // Channel names come from outside the window, so a name with angle brackets must appear as
    // typed and not be taken for rich text.
    m_pTitle->setTextFormat(Qt::PlainText);
    // Cut to its width again whenever that changes (the filter).
    m_pTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pTitle->installEventFilter(this);
    m_pClose = new QPushButton(QStringLiteral("\u00d7"), this);
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setFixedSize(16, 16);
    m_pClose->setFlat(true);
    m_pClose->setFocusPolicy(Qt::NoFocus);
    // The cross fills the small button; a padding would hide it.
    m_pClose->setStyleSheet(QStringLiteral("QPushButton{padding:0px;}"));
    m_pClose->setToolTip(tr("Close"));
    pBar->addWidget(m_pTitle, 1);
    pBar->addWidget(m_pClose);
    pLayout->addLayout(pBar);
    // The cells' grid, which a double click or Escape in it takes to the whole screen.
    m_pGrid = new QWidget(this);
    m_pGrid->setObjectName(QStringLiteral("m_pRealWnd"));
    m_pGrid->setAttribute(Qt::WA_StyledBackground);
    m_pGrid->setFocusPolicy(Qt::StrongFocus);
    m_pGrid->installEventFilter(this);
    auto* pGrid = new QGridLayout(m_pGrid);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(2);
    for (int i = 0; i < kCells; ++i) {
        CellState cell;
        cell.pWidget = new QWidget(m_pGrid);
        cell.pWidget->setObjectName(QStringLiteral("PopupCell"));
        cell.pWidget->setAttribute(Qt::WA_StyledBackground);
        cell.pSurface = new QCellVideoSurface(cell.pWidget);
        // Why the cell plays nothing, over its picture.
        auto* pNoteLayout = new QVBoxLayout(cell.pWidget);
        cell.pNote = new QLabel(cell.pWidget);
        cell.pNote->setObjectName(QStringLiteral("CellNote"));
        cell.pNote->setTextFormat(Qt::PlainText);
        cell.pNote->setAlignment(Qt::AlignCenter);
        cell.pNote->setWordWrap(true);
        // The note lies over the whole cell; clicks have to pass through it to the cell widget,
        // whose event filter does the selecting and steering.
        cell.pNote->setAttribute(Qt::WA_TransparentForMouseEvents);
        cell.pNote->setStyleSheet(QStringLiteral("color:#e6e6e6;background:transparent;"));
        cell.pNote->hide();
        pNoteLayout->addWidget(cell.pNote);
        // Two cells to a row: index 1 lands in row 0, column 1, and index 2 in row 1, column 0.
        pGrid->addWidget(cell.pWidget, i / 2, i % 2);
        m_cells.append(cell);
    }
    pLayout->addWidget(m_pGrid, 1);
    for (CellState& cell : m_cells)
        cell.pWidget->installEventFilter(this);
    BuildPtzPanel(pLayout);
    // The bar is a child of the grid, like the cells, so PlaceBtnMgr can use a cell's geometry for
    // it without converting coordinates.
    m_pBtnMgr = new QRealPlayBtnMgr(m_pGrid);
    m_pBtnMgr->SetOwner(this);
    m_pBtnMgr->InitBtns();
    connect(m_pBtnMgr, &QRealPlayBtnMgr::SgnRealPlayBtnClicked, this, &QRealPlayWnd::OnBtnClickedRealPlay);
    PlaceBtnMgr();
    m_pSizeGrip = new QSizeGrip(this);
    m_pSizeGrip->setObjectName(QStringLiteral("m_pSizeGrip"));
    m_pSizeGrip->hide();
    connect(m_pClose, &QPushButton::clicked, this, &QRealPlayWnd::OnClose);
    if (m_pStream) {
        m_pListener = new QRealStreamListener(this);
        // The queued connection delivers a result only after control is back in the event loop. By
        // then OpenCell has stored the session and port that OnGetStreamResult searches for, even
        // if the answer came while GetStream was still running.
        connect(m_pListener, &QRealStreamListener::SgnGetStreamResult, this, &QRealPlayWnd::OnGetStreamResult,
                Qt::QueuedConnection);
        m_pStream->AddListen(m_pListener, m_nKey);
    }
}

// The cells are closed first, while the recorder, the talk and the stream listener are still
// attached; only then does the window withdraw from them.
QRealPlayWnd::~QRealPlayWnd()
{
    CloseVideo();
    if (m_pStream && m_pListener)
        m_pStream->DeleteListen(m_pListener, m_nKey);
    m_talk.Unlisten(m_pTalk, m_nKey);
    if (m_pRecorder)
        m_pRecorder->DetachComponents();
}

// Looks the channel up, refuses it with a note in cell 0 if its device is unknown or off line, and
// otherwise hands it to OpenVideo. The result is -1 for a refusal or an empty id. A refusal closes
// all the cells, not only the selected one.
int QRealPlayWnd::OpenChannel(const QString& strChannel)
{
    if (!m_pInfo || strChannel.isEmpty())
        return -1;
    const QByteArray id = strChannel.toUtf8();
    m_strReqChannel = strChannel;
    m_strLinkSource.clear();
    DeviceInfo device;
    if (m_pInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0) {
        // The note has to follow CloseVideo, because closing a cell also wipes its note.
        CloseVideo();
        ClearWnd(0, tr("get device info failed"));
        return -1;
    }
    // Flags of exactly 8: the channel's device is off line. The device's own state 2 (off line) refuses
    // too: the channel's flags follow only the channel's notices, and asking the platform for a stream
    // it cannot give would leave the cell dark without a word.
    int nFlags = 0;
    int nDevState = 0;
    const bool bFlagged = m_pInfo->GetChannelState(id.constData(), nFlags) == 0 && nFlags == 8;
    const bool bDown = m_pInfo->GetDeviceState(device.m_strId.c_str(), nDevState) == 0 && nDevState == 2;
    if (bFlagged || bDown) {
        // Closing clears the title and the channel ids, so the title, the kept channel and the
        // note are all set after it.
        CloseVideo();
        ShowTitleOf(strChannel);
        // The window keeps the channel: a device back on line plays it at the next opening.
        m_cells[0].strChannel = strChannel;
        ClearWnd(0, tr("Device is offline"));
        return -1;
    }
    // A channel kept by a refusal in cell 0 goes, or the device's return would play it there too.
    if (m_nSelected != 0 && m_cells[0].nSession == 0 && !m_cells[0].strChannel.isEmpty())
        CloseCell(0);
    // Main stream into the selected cell, only that cell closed first, drawn for the maker of the
    // channel's device, the view right checked.
    return OpenVideo(strChannel, 1, std::atoi(device.m_strManufacturer.c_str()), -1, true);
}

// Writes as well as clears: an empty text hides the note, any other text shows it. A cell number
// out of range is ignored.
void QRealPlayWnd::ClearWnd(int nCell, const QString& strText)
{
    if (nCell < 0 || nCell >= m_cells.size())
        return;
    m_cells[nCell].pNote->setText(strText);
    m_cells[nCell].pNote->setVisible(!strText.isEmpty());
}

QString QRealPlayWnd::CellNote(int nCell) const
{
    // isHidden looks at the note's own setting, while isVisible would also be false as long as the
    // window itself is not shown; the text can thus be read before the popup appears.
    return nCell >= 0 && nCell < m_cells.size() && !m_cells[nCell].pNote->isHidden()
               ? m_cells[nCell].pNote->text()
               : QString();
}

// Remembers which channel sat in which cell, closes everything and leaves a note in the shown
// cells. OnCmsOnline uses the remembered lists to put the channels back.
void QRealPlayWnd::OnCmsOffline()
{
    EnablePtz(false);
    QStringList channels;
    QList<int> values;
    // Empty cells are recorded too, so that the list index remains the cell number.
    for (const CellState& cell : m_cells) {
        channels << cell.strChannel;
        values << cell.nDeviceValue;
    }
    bool bAny = false;
    for (const QString& strChannel : channels)
        bAny |= !strChannel.isEmpty();
    // A second notice while the platform is still away finds the cells already closed; without
    // this test it would replace the remembered channels with empty ones.
    if (bAny) {
        m_offlineChannels = channels;
        m_offlineDeviceValues = values;
    }
    // The cells close; the window keeps its name while it waits for the platform.
    const QString strTitle = m_strTitle;
    CloseVideo();
    m_strTitle = strTitle;
    ElideTitle();
    for (int i = 0; i < m_nShownCells && i < m_cells.size(); ++i)
        ClearWnd(i, tr("CMS is offLine"));
}

void QRealPlayWnd::OnCmsOnline()
{
    for (int i = 0; i < m_cells.size(); ++i)
        ClearWnd(i, QString());
    // The lists are emptied before anything is reopened, so a repeated online notice finds nothing
    // left to open and does not restart the cells.
    const QStringList channels = m_offlineChannels;
    const QList<int> values = m_offlineDeviceValues;
    m_offlineChannels.clear();
    m_offlineDeviceValues.clear();
    // Each cell plays its channel again, a linked camera's window all four.
    for (int i = 0; i < channels.size() && i < m_cells.size(); ++i)
        if (!channels[i].isEmpty())
            OpenCell(i, channels[i], i < values.size() ? values[i] : 1);
    // The panel is on again at once (after the cells' reopening, whose closing switches it off); the
    // first stream then keeps it only for a channel the user may steer.
    EnablePtz(true);
}

// Replaces whatever the window plays with the given channels, one per cell from cell 0 on;
// channels beyond the last cell are ignored. One opened cell is enough for a result of 0, and -1
// means that none opened. The old video is closed even if the components are missing.
int QRealPlayWnd::OpenVideo(const QStringList& channels, int nStream)
{
    CloseVideo();
    // Stream numbers outside 1 to 3 fall back to 1, so both 0 and 4 ask for stream 1.
    m_nStream = nStream >= 1 && nStream <= 3 ? nStream : 1;
    if (!m_pStream || !m_pRender)
        return -1;
    int nOpened = 0;
    for (int i = 0; i < channels.size() && i < kCells; ++i)
        nOpened += OpenCell(i, channels[i]) == 0 ? 1 : 0;
    if (!channels.isEmpty())
        ShowTitleOf(channels.first());
    return nOpened > 0 ? 0 : -1;
}

// Requests a stream and opens a port for one cell, closing what the cell held before. A result of
// 0 means only that both were granted: the cell counts as playing once OnGetStreamResult has bound
// them and set bBound.
int QRealPlayWnd::OpenCell(int nCell, const QString& strChannel, int nDeviceValue)
{
    if (!m_pStream || !m_pRender || nCell < 0 || nCell >= m_cells.size() || strChannel.isEmpty())
        return -1;
    CloseCell(nCell);
    ClearWnd(nCell, QString());
    CellState& cell = m_cells[nCell];
    const QByteArray id = strChannel.toUtf8();
    // Set before the request and kept if it is refused, so after a failure the cell still counts
    // as taken for FreeCell and CellHasVideo until it is closed.
    cell.strChannel = strChannel;
    cell.nDeviceValue = nDeviceValue;
    cell.bPtz = m_ptzChannels.contains(strChannel);
    cell.pSurface->Accept();
    const int nSession = m_pStream->GetStream(id.constData(), m_nStream, m_pRender->GetDataCallback(),
                                              m_pRender, m_nKey, m_bMultiCast);
    if (nSession <= 0) {
        WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "popup: no stream for %s (%d)", id.constData(),
                nSession);
        return -1;
    }
    int nPort = 0;
    if (m_pRender->OpenPort(nDeviceValue, cell.pSurface->Handle(), &nPort, m_bMultiCast) != 0) {
        // The cell has not stored the session yet, so CloseCell could not find it later; it has to
        // be given back here.
        m_pStream->CloseStream(nSession);
        return -1;
    }
    // Session and port are stored together, only after both exist. A cell whose opening failed
    // keeps zeros, which CloseCell reads as nothing to release.
    cell.nSession = nSession;
    cell.nPort = nPort;
    if (m_bMultiCast && m_pInfo) {
        EncChannelInfo channel;
        if (m_pInfo->GetChannelInfo(id.constData(), channel) == 0) {
            cell.strMcIp = channel.m_strMulticastIp;
            cell.nMcPort = channel.m_nMulticastPort;
        }
    }
    return 0;
}

// Brings a cell back to its empty state whatever it was doing, and can be called again on an empty
// cell because the session and port are tested before they are released. What depends on the port,
// such as sound and drawing, ends before the port is closed.
void QRealPlayWnd::CloseCell(int nCell)
{
    if (nCell < 0 || nCell >= m_cells.size())
        return;
    CellState& cell = m_cells[nCell];
    // The panel steers the selected cell, so only that cell's closing switches it off; the others
    // can close without disturbing it.
    if (nCell == m_nSelected)
        EnablePtz(false);
    // A recording, a talk and the sound end with the cell's video.
    if (cell.nRecord != 0 && m_pRecorder)
        m_pRecorder->StopRecord(cell.nRecord);
    cell.nRecord = 0;
    if (m_nTalkCell == nCell)
        StopTalk();
    if (IsSoundOpen(nCell))
        m_pRender->CloseSound(cell.nPort, false);
    if (cell.bIvs && m_pIvsDraw)
        m_pIvsDraw->DetachPort(cell.nPort);
    cell.bIvs = false;
    if (cell.nPort != 0 && m_pRender)
        m_pRender->ClosePort(cell.nPort, false);
    if (cell.nSession > 0 && m_pStream)
        m_pStream->CloseStream(cell.nSession);
    // Zeroed after the release so that a second close does not give back the same port and session
    // again.
    cell.nPort = 0;
    cell.nSession = 0;
    cell.bBound = false;
    cell.strChannel.clear();
    cell.nDeviceValue = 1;
    cell.bPtz = false;
    cell.strMcIp.clear();
    cell.nMcPort = 0;
    if (cell.pSurface)
        cell.pSurface->Clear();
    ClearWnd(nCell, QString());
    if (m_pBtnMgr)
        m_pBtnMgr->UpdateBtnState();
}

bool QRealPlayWnd::CellHasVideo(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && !m_cells[nCell].strChannel.isEmpty();
}

QString QRealPlayWnd::CellChannel(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() ? m_cells[nCell].strChannel : QString();
}

// The first shown cell without a channel, or -1 if all of them are taken. Hidden cells do not
// count, and a cell whose stream failed counts as taken while it keeps its channel.
int QRealPlayWnd::FreeCell() const
{
    for (int i = 0; i < m_nShownCells && i < m_cells.size(); ++i)
        if (m_cells[i].strChannel.isEmpty())
            return i;
    return -1;
}

// The count is held between 1 and kCells, so 0 still shows one cell. Cells beyond it are closed as
// well as hidden, since otherwise their streams would run on unseen.
void QRealPlayWnd::SetShownCells(int nCells)
{
    m_nShownCells = qBound(1, nCells, int(kCells));
    for (int i = 0; i < m_cells.size(); ++i) {
        if (i >= m_nShownCells)
            CloseCell(i);
        m_cells[i].pWidget->setVisible(i < m_nShownCells);
    }
    PlaceBtnMgr();
}

// Second half of opening a cell. The key sorts out results meant for other listeners, the session
// number finds the cell, and then the port is bound or both are released. A result for a session
// that has been closed meanwhile matches no cell with that number and changes nothing.
void QRealPlayWnd::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey)
        return;
    for (int nCell = 0; nCell < m_cells.size(); ++nCell) {
        CellState& cell = m_cells[nCell];
        // A cell already bound is passed over, so a repeated result for the same session neither
        // binds again nor sends the camera to its preset again.
        if (cell.nSession != int(nSession) || cell.bBound)
            continue;
        if (nResult == 0 && m_pRender->BindSession(cell.nPort, cell.nSession) == 0) {
            cell.bBound = true;
            AttachIvs(nCell);
            // A popup steers the cell whose stream came last; a page's pane keeps its selection.
            if (isWindow())
                SelectCell(nCell);
            if (nCell == m_nSelected)
                PlaceBtnMgr();
            // The first stream of a steerable channel brings the panel up and goes to the preset.
            if (nCell == m_nSelected && HasPtzRight(cell.strChannel)) {
                const QByteArray id = cell.strChannel.toUtf8();
                EnablePtz(true);
                m_pPtz->SetStep(id.constData(), m_nStep);
                // The preset is not used up here: it stays set, and streams bound later in the
                // selected cell go to it too, until SetPrePoint is given 0.
                if (m_nPrePoint > 0)
                    m_pPtz->GotoPrePoint(id.constData(), m_nPrePoint, m_strPrePointName.toUtf8().constData());
            }
        } else {
            WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "popup: stream %ld did not open (%d)",
                    nSession, nResult);
            m_pRender->ClosePort(cell.nPort, false);
            m_pStream->CloseStream(cell.nSession);
            // Cleared so that CloseCell does not release them a second time. The channel stays
            // with the cell, which keeps the note about the failure.
            cell.nPort = 0;
            cell.nSession = 0;
            ClearWnd(nCell, tr("Video open failed"));
            if (isWindow())
                SelectCell(nCell);
            if (nCell == m_nSelected)
                EnablePtz(false);
        }
    }
}

// Only stores the preset; the camera moves when the next stream is bound. Zero or a negative point
// means no preset and drops the name with it.
void QRealPlayWnd::SetPrePoint(int nPoint, const QString& strName)
{
    m_nPrePoint = nPoint > 0 ? nPoint : 0;
    m_strPrePointName = m_nPrePoint > 0 ? strName : QString();
}

void QRealPlayWnd::CloseVideo()
{
    EnablePtz(false);
    for (int i = 0; i < m_cells.size(); ++i)
        CloseCell(i);
    // The selection stays: a window given another channel opens it where the operator had chosen.
    m_strTitle.clear();
    ElideTitle();
    PlaceBtnMgr();
}

// Empty cells are left out, so an index in this list is not a cell number: with only cells 1 and 3
// in use, cell 3's channel is at index 1.
QStringList QRealPlayWnd::Channels() const
{
    QStringList out;
    for (const CellState& cell : m_cells)
        if (!cell.strChannel.isEmpty())
            out << cell.strChannel;
    return out;
}

bool QRealPlayWnd::HasChannel(const QString& strChannel) const
{
    return Channels().contains(strChannel);
}

int QRealPlayWnd::FrameCount(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].pSurface
               ? m_cells[nCell].pSurface->FrameCount()
               : 0;
}

QWidget* QRealPlayWnd::Cell(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() ? m_cells[nCell].pWidget : nullptr;
}

namespace {

// One button of the pad. The name is also the key by which PadOf finds the entry again from a
// pressed button.
struct PadButton {
    const char* pszName;
    const char* pszTip;
    const char* pszIcon;
    int nKind;  // 1 direction, 2 zoom, 3 focus, 4 aperture
    int nParam;
};

// The order is the order on the panel. Directions count from 1 because PadCommand uses the number
// less one as an index into its words and 0 stands for no direction in m_nSimDirection; for zoom,
// focus and aperture 0 is in or open and 1 is out or close. The tips are only marked for
// translation here and are translated when the buttons are made.
const PadButton kPad[] = {
    {"m_pBtnUp", QT_TRANSLATE_NOOP("QRealPlayWnd", "Up"), "ptz-up", 1, 1},
    {"m_pBtnDown", QT_TRANSLATE_NOOP("QRealPlayWnd", "Down"), "ptz-down", 1, 2},
    {"m_pBtnLeft", QT_TRANSLATE_NOOP("QRealPlayWnd", "Left"), "ptz-left", 1, 3},
    {"m_pBtnRight", QT_TRANSLATE_NOOP("QRealPlayWnd", "Right"), "ptz-right", 1, 4},
    {"m_pBtnZoomIn", QT_TRANSLATE_NOOP("QRealPlayWnd", "ZoomIn"), "zoom-in", 2, 0},
    {"m_pBtnZoomOut", QT_TRANSLATE_NOOP("QRealPlayWnd", "ZoomOut"), "zoom-out", 2, 1},
    {"m_pBtnFocusIn", QT_TRANSLATE_NOOP("QRealPlayWnd", "FoucusIn"), "focus-in", 3, 0},
    {"m_pBtnFocusOut", QT_TRANSLATE_NOOP("QRealPlayWnd", "FocusOut"), "focus-out", 3, 1},
    {"m_pBtnApertureIn", QT_TRANSLATE_NOOP("QRealPlayWnd", "ApertureIn"), "iris-open", 4, 0},
    {"m_pBtnApertureOut", QT_TRANSLATE_NOOP("QRealPlayWnd", "ApertureOut"), "iris-close", 4, 1},
};

// Finds the entry by object name and gives null for any other object, which eventFilter uses to
// tell pad buttons from the rest. Renaming a button therefore cuts it off from its command.
const PadButton* PadOf(const QObject* pButton)
{
    if (pButton == nullptr)
        return nullptr;
    for (const PadButton& pad : kPad)
        if (pButton->objectName() == QLatin1String(pad.pszName))
            return &pad;
    return nullptr;
}

}  // namespace

// Fills the panel from kPad, adds the step slider and the two mouse modes, and makes the timers
// that repeat and end commands. The panel starts switched off; a bound stream whose channel the
// user may steer switches it on.
void QRealPlayWnd::BuildPtzPanel(QLayout* pLayout)
{
    InitPtzIcons();
    m_pPtzPanel = new QWidget(this);
    m_pPtzPanel->setObjectName(QStringLiteral("PtzPanel"));
    auto* pRows = new QVBoxLayout(m_pPtzPanel);
    pRows->setContentsMargins(0, 0, 0, 0);
    pRows->setSpacing(2);
    auto* pPad = new QHBoxLayout;
    pPad->setSpacing(1);
    for (const PadButton& pad : kPad) {
        auto* pButton = new QToolButton(m_pPtzPanel);
        pButton->setObjectName(QLatin1String(pad.pszName));
        pButton->setToolTip(QCoreApplication::translate("QRealPlayWnd", pad.pszTip));
        pButton->setIcon(QIcon(QStringLiteral(":/ptz/icons/%1.svg").arg(QLatin1String(pad.pszIcon))));
        pButton->setIconSize(QSize(18, 18));
        pButton->setAutoRaise(true);
        pButton->installEventFilter(this);
        connect(pButton, &QToolButton::pressed, this, &QRealPlayWnd::OnBtnPtzPressed);
        connect(pButton, &QToolButton::released, this, &QRealPlayWnd::OnBtnPtzReleased);
        pPad->addWidget(pButton);
        m_ptzButtons << pButton;
        // A gap after the Right button, the last direction, sets the lens buttons apart.
        if (pad.nKind == 1 && pad.nParam == 4)
            pPad->addSpacing(6);
    }
    pPad->addStretch(1);
    pRows->addLayout(pPad);
    auto* pModes = new QHBoxLayout;
    m_pSliderStep = new QSlider(Qt::Horizontal, m_pPtzPanel);
    m_pSliderStep->setObjectName(QStringLiteral("m_pSliderStep"));
    m_pSliderStep->setToolTip(QCoreApplication::translate("QRealPlayWnd", "Step"));
    m_pSliderStep->setRange(1, 8);
    m_pSliderStep->setPageStep(1);
    // Set before valueChanged is connected, so the starting value sends no step to a camera and
    // shows no tip.
    m_pSliderStep->setValue(m_nStep);
    m_pSliderStep->setFixedWidth(112);
    // Hover events reach a widget only with this attribute, and eventFilter waits for HoverLeave
    // to take the step tip away.
    m_pSliderStep->setAttribute(Qt::WA_Hover);
    m_pSliderStep->installEventFilter(this);
    connect(m_pSliderStep, &QSlider::valueChanged, this, &QRealPlayWnd::OnPtzStepStretch);
    connect(this, &QRealPlayWnd::sgnPtzDirectStep, this, &QRealPlayWnd::OnSetStepSlider);
    m_pChx3DSit = new QCheckBox(QCoreApplication::translate("QRealPlayWnd", "3DSit"), m_pPtzPanel);
    m_pChx3DSit->setObjectName(QStringLiteral("m_pChx3DSit"));
    m_pChx3DSit->setToolTip(QCoreApplication::translate("QRealPlayWnd", "3DSit"));
    m_pChxMouseSim = new QCheckBox(QCoreApplication::translate("QRealPlayWnd", "MouseSim"), m_pPtzPanel);
    m_pChxMouseSim->setObjectName(QStringLiteral("m_pChxMouseSim"));
    m_pChxMouseSim->setToolTip(QCoreApplication::translate("QRealPlayWnd", "MouseSim"));
    connect(m_pChx3DSit, &QCheckBox::stateChanged, this, &QRealPlayWnd::On3DSitStateChanged);
    connect(m_pChxMouseSim, &QCheckBox::stateChanged, this, &QRealPlayWnd::OnMouseSimChanged);
    auto* pLabelStep = new QLabel(tr("Step:"), m_pPtzPanel);
    pLabelStep->setObjectName(QStringLiteral("m_pLabelStep"));
    pLabelStep->setStyleSheet(QStringLiteral("color:#e6e6e6;"));
    pModes->addWidget(pLabelStep);
    pModes->addWidget(m_pSliderStep);
    pModes->addWidget(m_pChx3DSit);
    pModes->addWidget(m_pChxMouseSim);
    pModes->addStretch(1);
    pRows->addLayout(pModes);
    pLayout->addWidget(m_pPtzPanel);
    m_pPtzPanel->setStyleSheet(QStringLiteral("QCheckBox{color:#e6e6e6;}"));

    // A child of the window and outside every layout, so it can float over the panel without
    // moving anything.
    m_pStepTip = new QLabel(this);
    m_pStepTip->setObjectName(QStringLiteral("m_pStepTip"));
    m_pStepTip->setAlignment(Qt::AlignCenter);
    m_pStepTip->setAutoFillBackground(true);
    m_pStepTip->setStyleSheet(QStringLiteral("QLabel{color:black;background:white;}"));
    m_pStepTip->resize(0, 0);
    m_pStepTip->hide();

    m_pPtzTimer = new QTimer(this);
    // While a pad button is held, the command is sent again five times a second.
    m_pPtzTimer->setInterval(200);
    connect(m_pPtzTimer, &QTimer::timeout, this, &QRealPlayWnd::OnPtzTimeout);
    m_pWheelTimer = new QTimer(this);
    m_pWheelTimer->setSingleShot(true);
    m_pWheelTimer->setInterval(400);
    // Ends a wheel zoom once the wheel has rested. It uses the channel remembered from the last
    // turn, not the selected cell, so choosing another cell within those 400 ms still stops the
    // camera that is zooming.
    connect(m_pWheelTimer, &QTimer::timeout, this, [this] {
        if (m_pPtz != nullptr && !m_strWheelChannel.isEmpty())
            m_pPtz->ChangeZoom(m_strWheelChannel.toUtf8().constData(), m_nWheelZoom, true);
    });
    EnablePtz(false);
}

void QRealPlayWnd::SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog)
{
    // No PTZ listener is registered: the component's notices (control taken over, presets or cruises
    // ready, a lock released or answered) change nothing in this window, so there is nothing to hear.
    m_pPtz = pPtz;
    m_pOprLog = pOprLog;
}

QToolButton* QRealPlayWnd::PtzButton(const char* pszName) const
{
    for (QToolButton* pButton : m_ptzButtons)
        if (pButton->objectName() == QLatin1String(pszName))
            return pButton;
    return nullptr;
}

// Switching off also ends the repeat timer, or OnPtzTimeout would go on sending the held command.
// The call does nothing until the panel has been built.
void QRealPlayWnd::EnablePtz(bool bEnable)
{
    if (m_pPtzPanel == nullptr)
        return;
    for (QToolButton* pButton : m_ptzButtons)
        pButton->setEnabled(bEnable);
    m_pSliderStep->setEnabled(bEnable);
    m_pChx3DSit->setEnabled(bEnable);
    m_pChxMouseSim->setEnabled(bEnable);
    if (!bEnable && m_nPtzTimerId != 0) {
        m_pPtzTimer->stop();
        m_nPtzTimerId = 0;
    }
}

// Also covers a missing component and an empty channel, so a caller that gets true may use m_pPtz
// without testing it again.
bool QRealPlayWnd::HasPtzRight(const QString& strChannel) const
{
    return m_pPtz != nullptr && !strChannel.isEmpty() &&
           m_pPtz->HasPtzRight(strChannel.toUtf8().constData()) > 0;
}

// Makes the cell the target of the pad and the bar. The panel is set only for a bound cell; for
// one still waiting, OnGetStreamResult does it when the stream arrives. A number out of range
// leaves the selection as it was.
void QRealPlayWnd::SelectCell(int nCell)
{
    if (nCell < 0 || nCell >= m_cells.size())
        return;
    m_nSelected = nCell;
    const CellState& cell = m_cells[nCell];
    if (cell.bBound)
        EnablePtz(HasPtzRight(cell.strChannel));
    PlaceBtnMgr();
}

// sender() is valid only inside a slot called by a signal, so these two slots must not be called
// directly.
void QRealPlayWnd::OnBtnPtzPressed()
{
    PadCommand(sender(), false);
}

void QRealPlayWnd::OnBtnPtzReleased()
{
    PadCommand(sender(), true);
}

// Common path for press and release: sends the command to the selected cell's camera, writes it to
// the operation log and starts or stops the repeat. A sender that is not a pad button, or a
// channel without the right, sends nothing.
void QRealPlayWnd::PadCommand(QObject* pSender, bool bStop)
{
    if (m_pPtz == nullptr)
        return;
    const QString strChannel = m_cells[m_nSelected].strChannel;
    const PadButton* pPad = PadOf(pSender);
    if (pPad == nullptr || !HasPtzRight(strChannel))
        return;
    const QByteArray id = strChannel.toUtf8();
    const QString strWhen = bStop ? tr("stop ") : tr("start ");
    QString strLog;
    switch (pPad->nKind) {
        case 1: {
            m_pPtz->ControlDirection(id.constData(), pPad->nParam, bStop);
            static const char* const kWords[] = {QT_TR_NOOP("up"), QT_TR_NOOP("down"), QT_TR_NOOP("left"),
                                                 QT_TR_NOOP("right")};
            // Directions run from 1 to 4 and the words from 0 to 3: Left has parameter 3 and takes
            // kWords[2].
            strLog = tr("Ptz Direction Operation:") + strWhen + tr(kWords[pPad->nParam - 1]);
            break;
        }
        case 2:
            m_pPtz->ChangeZoom(id.constData(), pPad->nParam, bStop);
            strLog = pPad->nParam == 0 ? (bStop ? tr("stop add zoom") : tr("start add zoom"))
                                       : (bStop ? tr("stop delete zoom") : tr("start delete zoom"));
            break;
        case 3:
            m_pPtz->ChangeFocus(id.constData(), pPad->nParam, bStop);
            strLog = pPad->nParam == 0 ? (bStop ? tr("stop add focus") : tr("start add focus"))
                                       : (bStop ? tr("stop delete focus") : tr("start delete focus"));
            break;
        default:
            // Kept for OnPtzTimeout, which flips it at each tick: after a press it is false, so
            // the first tick sends a stop.
            m_bApertureStop = bStop;
            m_pPtz->ChangeAperture(id.constData(), pPad->nParam, bStop);
            strLog = pPad->nParam == 0 ? (bStop ? tr("stop add aperture") : tr("start add aperture"))
                                       : (bStop ? tr("stop delete aperture") : tr("start delete aperture"));
            break;
    }
    // OnPtzTimeout has no sender to ask, so it repeats what is stored here.
    m_nPtzOpKind = pPad->nKind;
    m_nPtzOpParam = pPad->nParam;
    WritePtzLog(strChannel, strLog);
    if (!bStop && m_nPtzTimerId == 0) {
        m_pPtzTimer->start();
        m_nPtzTimerId = m_pPtzTimer->timerId();
    } else if (bStop) {
        m_pPtzTimer->stop();
        m_nPtzTimerId = 0;
    }
}

// Repeats the last pad command while the button is held. The right is asked again at each tick, so
// a right lost meanwhile ends the sending. Repeats are not logged; only the press and the release
// are.
void QRealPlayWnd::OnPtzTimeout()
{
    if (m_pPtz == nullptr)
        return;
    const QString strChannel = m_cells[m_nSelected].strChannel;
    if (!HasPtzRight(strChannel))
        return;
    const QByteArray id = strChannel.toUtf8();
    switch (m_nPtzOpKind) {
        case 1:
            m_pPtz->ControlDirection(id.constData(), m_nPtzOpParam, false);
            break;
        case 2:
            m_pPtz->ChangeZoom(id.constData(), m_nPtzOpParam, false);
            break;
        case 3:
            m_pPtz->ChangeFocus(id.constData(), m_nPtzOpParam, false);
            break;
        case 4:
            // A held iris button alternates start and stop.
            m_bApertureStop = !m_bApertureStop;
            m_pPtz->ChangeAperture(id.constData(), m_nPtzOpParam, m_bApertureStop);
            break;
        default:
            break;
    }
}

// Without a log component or a channel nothing is written, so callers need not test for either.
void QRealPlayWnd::WritePtzLog(const QString& strChannel, const QString& strText)
{
    if (m_pOprLog == nullptr || strChannel.isEmpty())
        return;
    m_pOprLog->UploadOprLog(4, QDateTime::currentSecsSinceEpoch(), strChannel.toUtf8().constData(),
                            strText.toUtf8().constData(), 0);
}

void QRealPlayWnd::OnPtzStepStretch(int nValue)
{
    if (m_pPtz == nullptr)
        return;
    const QString strChannel = m_cells[0].strChannel;
    if (HasPtzRight(strChannel))
        m_pPtz->SetStep(strChannel.toUtf8().constData(), nValue);
    if (nValue < m_pSliderStep->minimum() || nValue > m_pSliderStep->maximum()) {
        m_pStepTip->resize(0, 0);
        m_pStepTip->hide();
        return;
    }
    m_pStepTip->resize(16, 16);
    // The tip belongs to the window and not to the slider, so the point 16 pixels below the
    // slider's top has to be converted to window coordinates.
    m_pStepTip->move(m_pSliderStep->mapTo(this, QPoint(0, 16)));
    m_pStepTip->setText(QStringLiteral("%1").arg(nValue));
    m_pStepTip->show();
    m_pStepTip->raise();
}

// Lets the slider follow the speed chosen by mouse steering. QSlider limits the value to its
// range, and a change goes on through valueChanged to OnPtzStepStretch; the cell number is not
// used.
void QRealPlayWnd::OnSetStepSlider(int, int nStep)
{
    m_pSliderStep->setValue(nStep);
}

// This mode and mouse steering both use the left button in a cell, so checking one clears the
// other. The clearing runs the other box's slot too, which logs but goes no further because its
// state is not Checked, so the two do not call each other endlessly.
void QRealPlayWnd::On3DSitStateChanged(int nState)
{
    WritePtzLog(m_cells[0].strChannel, tr("Ptz 3DSite"));
    if (nState == Qt::Checked)
        m_pChxMouseSim->setChecked(false);
}

void QRealPlayWnd::OnMouseSimChanged(int nState)
{
    WritePtzLog(m_cells[0].strChannel, tr("Ptz MouseSimulate"));
    if (nState == Qt::Checked)
        m_pChx3DSit->setChecked(false);
}

// Gives a point's offset from the cell's centre, scaled so that a full width or height is 16384.
// In a cell of 320 by 240 the centre is (159, 119), so the point (239, 59) becomes (80 * 16384 /
// 320, -60 * 16384 / 240) = (4096, -4096). A cell without a size gives (0, 0) instead of a
// division by zero.
QPoint QRealPlayWnd::SitePoint(const QSize& cell, int x, int y)
{
    const int w = cell.width();
    const int h = cell.height();
    if (w <= 0 || h <= 0)
        return QPoint();
    return QPoint(int((int64_t(x - (w - 1) / 2) * 16384) / w), int((int64_t(y - (h - 1) / 2) * 16384) / h));
}

// The zoom is how many times the dragged box fits into the cell by area. In a cell of 400 by 300,
// a drag from (100, 100) to (200, 150) gives 120000 / 5000 = 24; the same box dragged from right
// to left gives -24. Dragging up or down makes no difference to the sign, and a box without area
// gives 0.
int QRealPlayWnd::SiteZoom(const QSize& cell, int x1, int y1, int x2, int y2)
{
    const int64_t nArea = int64_t(x2 - x1) * (y2 - y1);
    if (nArea == 0)
        return 0;
    // Each side's sign drops out of the area; the drag's direction gives it back.
    const int nZoom = int(std::llabs((int64_t(cell.width()) * cell.height()) / nArea));
    return x1 > x2 ? -nZoom : nZoom;
}

int QRealPlayWnd::StepAt(int x, int nWidth, int nMaximum)
{
    if (nWidth <= 0)
        return 0;
    const double fValue = double(x) * nMaximum / nWidth;
    // Nearest, an exact half going down.
    return int(std::ceil(fValue - 0.5));
}

// A box dragged in 3DSit mode: the camera is sent to the middle of the box with the zoom from
// SiteZoom. A drag without width or height encloses nothing and is refused with -1.
int QRealPlayWnd::OnWndRangeSelect(int nCell, int x1, int y1, int x2, int y2)
{
    if (!m_pChx3DSit->isChecked() || m_pPtz == nullptr || x1 == x2 || y1 == y2 || nCell < 0 ||
        nCell >= m_cells.size())
        return -1;
    const QSize size = m_cells[nCell].pWidget->size();
    const QPoint site = SitePoint(size, (x1 + x2) / 2, (y1 + y2) / 2);
    m_pPtz->PtzSite(m_cells[nCell].strChannel.toUtf8().constData(), site.x(), site.y(),
                    SiteZoom(size, x1, y1, x2, y2), 1);
    return 0;
}

// A plain click in 3DSit mode sends the clicked point with a zoom of 0, so only the position is
// asked for.
int QRealPlayWnd::OnWndVideoClick(int nCell, int x, int y)
{
    if (m_pPtz == nullptr || !m_pChx3DSit->isEnabled() || !m_pChx3DSit->isChecked() || nCell < 0 ||
        nCell >= m_cells.size())
        return -1;
    const QPoint site = SitePoint(m_cells[nCell].pWidget->size(), x, y);
    m_pPtz->PtzSite(m_cells[nCell].strChannel.toUtf8().constData(), site.x(), site.y(), 0, 1);
    return 0;
}

// Handles dragging and wheel turns in a cell while mouse steering is on. True means the event is
// used up and eventFilter must not treat it as a click, a box or a selection. The release is
// looked at before the switch and the right, because a camera set moving has to be stopped even if
// either has changed meanwhile.
bool QRealPlayWnd::MouseSimEvent(int nCell, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::MouseButtonRelease && m_nSimCell == nCell &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        // The camera stops whatever the switch says now.
        m_nSimCell = -1;
        if (m_pPtz != nullptr && m_nSimDirection > 0)
            m_pPtz->ControlDirection(m_cells[nCell].strChannel.toUtf8().constData(), m_nSimDirection, true);
        m_nSimDirection = 0;
        return true;
    }
    if (!m_pChxMouseSim->isEnabled() || !m_pChxMouseSim->isChecked() || m_pPtz == nullptr ||
        !m_cells[nCell].bBound || !HasPtzRight(m_cells[nCell].strChannel))
        return false;
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
        // The pad and the bar should act on the camera that is being steered, and this press does
        // not reach the selection in eventFilter.
        SelectCell(nCell);
        m_nSimCell = nCell;
        MouseSimSteer(nCell, static_cast<QMouseEvent*>(pEvent)->pos(), false);
        return true;
    }
    if (type == QEvent::MouseMove && m_nSimCell == nCell) {
        MouseSimSteer(nCell, static_cast<QMouseEvent*>(pEvent)->pos(), true);
        return true;
    }
    if (type == QEvent::Wheel) {
        // A turn zooms (down: out) until the wheel rests 400 ms.
        const int nDelta = static_cast<QWheelEvent*>(pEvent)->angleDelta().y();
        // A purely sideways turn has no vertical part and is left to the normal handling.
        if (nDelta == 0)
            return false;
        m_pWheelTimer->stop();
        // The wheel has moved on to another camera before the timer ran out; the timer knows only
        // one channel, so the earlier zoom is stopped here.
        if (!m_strWheelChannel.isEmpty() && m_strWheelChannel != m_cells[nCell].strChannel)
            m_pPtz->ChangeZoom(m_strWheelChannel.toUtf8().constData(), m_nWheelZoom, true);
        m_strWheelChannel = m_cells[nCell].strChannel;
        // The same numbers as in kPad: 0 zooms in and 1 zooms out.
        m_nWheelZoom = nDelta < 1 ? 1 : 0;
        m_pPtz->ChangeZoom(m_strWheelChannel.toUtf8().constData(), m_nWheelZoom, false);
        m_pWheelTimer->start();
        return true;
    }
    return false;
}

// Turns the pointer's place into a direction and a speed and sends them only if something changed.
// The press itself steers wherever it lands; for moves there is a still zone around the centre. In
// a cell of 320 by 240 the zone reaches 20 pixels sideways and 15 up or down, so a move to (170,
// 125), which is 10 and 5 from the centre, sends nothing.
void QRealPlayWnd::MouseSimSteer(int nCell, const QPoint& at, bool bMove)
{
    // Towards the pointer from the cell's centre, faster the farther out.
    const QSize size = m_cells[nCell].pWidget->size();
    const int nHalfWidth = size.width() / 2;
    const int nHalfHeight = size.height() / 2;
    // During a drag the pointer can leave the cell while its events still come here; it is then
    // treated as being on the nearest edge.
    const int dx = std::clamp(at.x(), 0, std::max(0, size.width() - 1)) - nHalfWidth;
    const int dy = std::clamp(at.y(), 0, std::max(0, size.height() - 1)) - nHalfHeight;
    const int nStepX = nHalfWidth / 8;
    const int nStepY = nHalfHeight / 8;
    if (bMove && std::abs(dx) <= nStepX && std::abs(dy) <= nStepY)
        return;
    const int nDirection = QSmartPlayMgr::PtzDirection(dx, dy);
    const int nSpeed = QSmartPlayMgr::PtzSpeed(nDirection, dx, dy, nStepX, nStepY);
    // Moves arrive far more often than direction or speed change; without this test each one would
    // send the same command again.
    if (bMove && nDirection == m_nSimDirection && nSpeed == m_nSimSpeed)
        return;
    const QByteArray id = m_cells[nCell].strChannel.toUtf8();
    // The old direction is stopped before the new one starts; the release later stops only the
    // direction stored last.
    if (m_nSimDirection > 0 && m_nSimDirection != nDirection)
        m_pPtz->ControlDirection(id.constData(), m_nSimDirection, true);
    m_pPtz->SetStep(id.constData(), nSpeed);
    if (nSpeed > 0)
        emit sgnPtzDirectStep(nCell, nSpeed);
    m_pPtz->ControlDirection(id.constData(), nDirection, false);
    m_nSimDirection = nDirection;
    m_nSimSpeed = nSpeed;
}

// Takes the events of the title, the grid, the cells, the pad buttons and the slider, in that
// order. Returning true keeps an event from its widget; what is not handled goes on to QWidget.
bool QRealPlayWnd::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pTitle) {
        if (pEvent->type() == QEvent::Resize)
            ElideTitle();
        return QWidget::eventFilter(pObject, pEvent);
    }
    if (pObject == m_pGrid && pEvent->type() == QEvent::KeyPress)
        return GridKeyPress(static_cast<QKeyEvent*>(pEvent));
    for (int i = 0; i < m_cells.size(); ++i) {
        if (pObject != m_cells[i].pWidget)
            continue;
        // Mouse steering comes first, so a press it uses neither switches sound on nor begins a
        // 3DSit box.
        if (MouseSimEvent(i, pEvent))
            return true;
        if (pEvent->type() == QEvent::MouseButtonDblClick && isWindow()) {
            SetGridFullScreen(!IsGridFullScreen());
            return true;
        }
        if ((pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Move) && i == m_nSelected)
            PlaceBtnMgr();
        const bool bMouse =
            pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonRelease;
        auto* pMouse = bMouse ? static_cast<QMouseEvent*>(pEvent) : nullptr;
        if (pMouse && pEvent->type() == QEvent::MouseButtonPress && pMouse->button() == Qt::LeftButton) {
            // A popup's cell clicked plays its sound; a page's pane leaves sound to its bar.
            if (isWindow())
                OpenSound(i);
            SelectCell(i);
            // The press is only remembered; whether it was a click or a box is decided at the
            // release in the same cell.
            m_pressAt = pMouse->pos();
            m_nPressCell = i;
        } else if (pMouse && pEvent->type() == QEvent::MouseButtonRelease &&
                   pMouse->button() == Qt::LeftButton && m_nPressCell == i) {
            m_nPressCell = -1;
            const QPoint at = pMouse->pos();
            // A small shake of the hand still counts as a click: 2 across and 2 down make 4 and
            // are a click, 3 across and 2 down make 5 and are a box.
            if ((at - m_pressAt).manhattanLength() > 4)
                OnWndRangeSelect(i, m_pressAt.x(), m_pressAt.y(), at.x(), at.y());
            else
                OnWndVideoClick(i, at.x(), at.y());
        } else if (pEvent->type() == QEvent::ContextMenu) {
            // The cell is selected before the signal goes out, so a menu opened by it finds the
            // clicked cell selected.
            SelectCell(i);
            emit SgnCellContextMenu(i, static_cast<QContextMenuEvent*>(pEvent)->globalPos());
        } else if (pEvent->type() == QEvent::Enter && m_cells[i].bBound &&
                   HasPtzRight(m_cells[i].strChannel)) {
            // The camera under the pointer gets the window's step, even if another cell is
            // selected.
            m_pPtz->SetStep(m_cells[i].strChannel.toUtf8().constData(), m_nStep);
        }
        return QWidget::eventFilter(pObject, pEvent);
    }
    const bool bPad = PadOf(pObject) != nullptr;
    if (!bPad && pObject != m_pSliderStep)
        return QWidget::eventFilter(pObject, pEvent);
    // No key press reaches the pad or the slider, so the arrows do not change the step; Up and
    // Down are passed on by signal instead.
    if (pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Up)
            emit SgnSendMessToMap(38);
        else if (nKey == Qt::Key_Down)
            emit SgnSendMessToMap(40);
        return true;
    }
    if (pObject != m_pSliderStep)
        return QWidget::eventFilter(pObject, pEvent);
    if (pEvent->type() == QEvent::HoverLeave) {
        m_pStepTip->resize(0, 0);
        m_pStepTip->hide();
        return true;
    }
    if (!m_pSliderStep->isEnabled() || pEvent->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(pObject, pEvent);
    const int x = static_cast<QMouseEvent*>(pEvent)->pos().x();
    if (x < 0 || x > m_pSliderStep->width())
        return true;
    const int nValue = StepAt(x, m_pSliderStep->width(), m_pSliderStep->maximum());
    // A press at the current step is left to the slider, so its handle can still be taken and
    // dragged.
    if (nValue == m_pSliderStep->value())
        return QWidget::eventFilter(pObject, pEvent);
    // Taken here: passed on, the slider would step once more towards the press.
    m_pSliderStep->setValue(nValue);
    return true;
}

// Lays the bar over the selected cell and sets what can be used there. It has to be called again
// whenever the selection, the cell's geometry or its playing state changes, as the bar does not
// follow by itself. Hiding the bar depends on the cell being bound, not merely on its having a
// channel.
void QRealPlayWnd::PlaceBtnMgr()
{
    if (!m_pBtnMgr || m_nSelected < 0 || m_nSelected >= m_cells.size())
        return;
    // Over the top of the selected cell, while it plays.
    const QRect cell = m_cells[m_nSelected].pWidget->geometry();
    m_pBtnMgr->setGeometry(cell.x(), cell.y(), cell.width(), 18);
    const CellState& state = m_cells[m_nSelected];
    const bool bPlaying = state.bBound;
    m_pBtnMgr->VoiceBox()->setEnabled(bPlaying);
    m_pBtnMgr->PictureButton()->setEnabled(bPlaying && m_pSnap);
    // Talk and recording need their component and a playing cell to start, but a running one keeps
    // its box enabled so that it can be switched off.
    m_pBtnMgr->TalkBox()->setEnabled((bPlaying && m_pTalk && m_pInfo) || IsTalking(m_nSelected));
    m_pBtnMgr->RecordBox()->setEnabled((bPlaying && m_pRecorder && !m_strRecordPath.isEmpty()) ||
                                       IsRecording(m_nSelected));
    m_pBtnMgr->UpdateBtnState();
    // Only a window given its tools shows the bar.
    m_pBtnMgr->setVisible(bPlaying && (m_pTalk || m_pSnap || m_pRecorder));
    // The bar and the cells share one parent, so without this a cell could cover it.
    m_pBtnMgr->raise();
}

}  // namespace GXM
