#include "gui/common/popupvideo/QLinkVideoPopup.h"

#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QListenerKeys.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/popupvideo/QLinkCellBtnMgr.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "wbl/log/DPrintLog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

// The live-view right on a video channel.
const int kViewRight = 1;
const int kVideoUnit = 1;
// The right-hand column and, inside it, the camera table and the PTZ panel.
const int kSideWidth = 210;
// The split above which auto-adapt asks for the assist stream.
const int kMainStreamCells = 9;
// The delay level of a play mode (1 quality .. 4 user defined); balanced otherwise.
int DelayLevelOf(int nPlayMode)
{
    return nPlayMode >= 1 && nPlayMode <= 4 ? nPlayMode - 1 : 2;
}

}  // namespace

QLinkVideoPopup::QLinkVideoPopup(QWidget* pParent) : QBmpDialog(pParent), m_nKey(NextListenerKey())
{
    // Frameless and skinned: its own title row carries the title and the Max and Close buttons.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::NonModal);
    setObjectName(QStringLiteral("QLinkVideoWnd"));
    setWindowTitle(tr("QLinkVideoWnd"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_StyledBackground);
    resize(700, 544);
    setMinimumSize(500, 315);
    setStyleSheet(
        QStringLiteral("QDialog#QLinkVideoWnd{background:#2b2d31;}"
                       "QLabel#m_title{color:#e6e6e6;font-weight:bold;}"
                       "QWidget#LinkCell{background:#000000;border:1px solid #3a3d42;}"
                       "QTableView{background:#1f2124;color:#e6e6e6;border:1px solid #3a3d42;"
                       "gridline-color:#3a3d42;selection-background-color:#3d8bfd;selection-color:#ffffff;}"
                       "QHeaderView::section{background:#2b2d31;color:#e6e6e6;border:none;"
                       "border-right:1px solid #3a3d42;border-bottom:1px solid #3a3d42;padding:0 4px;}"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(6, 6, 6, 6);
    pLayout->setSpacing(6);
    auto* pBar = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("m_title"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setText(tr("Link Video List"));
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pClose->setFixedSize(20, 20);
    m_pClose->setFlat(true);
    m_pClose->setToolTip(tr("Close"));
    QTintedIcon::Apply(m_pClose, QStringLiteral(":/popupvideo/icons/close.svg"), QSize(16, 16));
    m_pMax = new QPushButton(this);
    m_pMax->setObjectName(QStringLiteral("m_btnMax"));
    m_pMax->setFixedSize(20, 20);
    m_pMax->setFlat(true);
    m_pMax->setToolTip(tr("Max"));
    QTintedIcon::Apply(m_pMax, QStringLiteral(":/popupvideo/icons/max.svg"), QSize(16, 16));
    // Their key presses go nowhere: a key reaching a focused title button would close the window or
    // switch its size unasked (Alt+F4 still closes it through closeEvent).
    m_pClose->installEventFilter(this);
    m_pMax->installEventFilter(this);
    pBar->addWidget(m_pTitle, 1);
    pBar->addWidget(m_pMax);
    pBar->addWidget(m_pClose);
    pLayout->addLayout(pBar);
    auto* pBody = new QHBoxLayout;
    auto* pColumn = new QVBoxLayout;
    m_pGridArea = new QWidget(this);
    m_pGridArea->setObjectName(QStringLiteral("m_pRealWnd"));
    m_pGridArea->setMinimumSize(281, 220);
    m_pGridArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pGrid = new QGridLayout(m_pGridArea);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(2);
    pColumn->addWidget(m_pGridArea, 1);
    pBody->addLayout(pColumn, 1);
    // The right-hand column: the camera list, the page's own controls and the PTZ panel.
    auto* pSideWidget = new QWidget(this);
    pSideWidget->setObjectName(QStringLiteral("widget1"));
    pSideWidget->setFixedWidth(kSideWidth);
    auto* pSide = new QVBoxLayout(pSideWidget);
    pSide->setContentsMargins(1, 0, 1, 0);
    auto* pListTitle = new QLabel(tr("Link Video List"), pSideWidget);
    pListTitle->setObjectName(QStringLiteral("m_labelChannel"));
    pListTitle->setFixedHeight(20);
    m_pModel = new QStandardItemModel(0, CameraColumns, this);
    m_pTable = new QTableView(pSideWidget);
    m_pTable->setObjectName(QStringLiteral("m_tableViewChannel"));
    m_pTable->setFixedWidth(kSideWidth - 2);
    m_pTable->setModel(m_pModel);
    SetUpCameraTable();
    pSide->addWidget(pListTitle);
    pSide->addWidget(m_pTable, 1);
    m_pUser = new QVBoxLayout;
    m_pUser->setObjectName(QStringLiteral("layoutUser"));
    pSide->addLayout(m_pUser);
    pBody->addWidget(pSideWidget);
    pLayout->addLayout(pBody, 1);
    // The cells' strip lies over the grid, hidden until the mouse rests on a cell.
    m_pCellBar = new QLinkCellBtnMgr(m_pGridArea);
    m_pCellBar->InitBtns();
    m_pCellBar->SetMode(false);
    m_pCellBar->SetOwner(this);
    m_pCellBar->hide();
    m_pCellBar->installEventFilter(this);
    connect(m_pCellBar, &QLinkCellBtnMgr::sgnToolBtnClicked, this, &QLinkVideoPopup::OnCellBarClicked);
    m_pCellBarTimer = new QTimer(this);
    m_pCellBarTimer->setSingleShot(true);
    m_pCellBarTimer->setInterval(QLinkCellBtnMgr::kShowDelayMs);
    connect(m_pCellBarTimer, &QTimer::timeout, this, &QLinkVideoPopup::ShowCellBar);
    BuildTools(pColumn, pSide);
    Divide(1);
    connect(m_pClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pMax, &QPushButton::clicked, this, &QLinkVideoPopup::SwitchMaximised);
    m_pInfoTimer = new QTimer(this);
    m_pInfoTimer->setInterval(1000);
    connect(m_pInfoTimer, &QTimer::timeout, this, &QLinkVideoPopup::UpdateInfo);
    // The skin's sheet, when there is one, takes the place of the built-in one.
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

QLinkVideoPopup::~QLinkVideoPopup()
{
    CloseAll();
}

int QLinkVideoPopup::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                        IDeviceInfoComponent* pInfo)
{
    if (!pStream || !pRender || m_pStream)
        return -1;
    m_pStream = pStream;
    m_pRender = pRender;
    m_pInfo = pInfo;
    m_pListener = new QRealStreamListener(this);
    connect(m_pListener, &QRealStreamListener::SgnGetStreamResult, this, &QLinkVideoPopup::OnGetStreamResult,
            Qt::QueuedConnection);
    m_pStream->AddListen(m_pListener, m_nKey);
    if (m_bConnectTypeSet && (m_play.nConnectType == 0 || m_play.nConnectType == 1))
        m_pStream->SetDefaultMediaTran(m_play.nConnectType, 3);
    return 0;
}

void QLinkVideoPopup::Divide(int nCount)
{
    HideCellBar();
    for (CellState& cell : m_cells) {
        CloseCell(cell);
        delete cell.pSurface;
        delete cell.pWidget;
    }
    m_cells.clear();
    // The cells the mouse was on are gone, the enter and leave events of their going with them.
    m_nHovered = -1;
    if (m_pCellBarTimer)
        m_pCellBarTimer->stop();
    m_nEnlarged = -1;
    const int nCells = link_split::SplitFor(nCount);
    const link_split::Grid grid = link_split::GridOf(nCells);
    // Unit squares share the area evenly; rows and columns the split leaves out take none.
    for (int i = 0; i < qMax(m_pGrid->columnCount(), grid.nColumns); ++i)
        m_pGrid->setColumnStretch(i, i < grid.nColumns ? 1 : 0);
    for (int i = 0; i < qMax(m_pGrid->rowCount(), grid.nRows); ++i)
        m_pGrid->setRowStretch(i, i < grid.nRows ? 1 : 0);
    for (int i = 0; i < nCells; ++i) {
        CellState cell;
        cell.pWidget = new QWidget(m_pGridArea);
        cell.pWidget->setObjectName(QStringLiteral("LinkCell"));
        cell.pWidget->setAttribute(Qt::WA_StyledBackground);
        cell.pWidget->installEventFilter(this);
        cell.pSurface = new QCellVideoSurface(cell.pWidget);
        cell.pOffline = new QLabel(tr("Device is offline"), cell.pWidget);
        cell.pOffline->setObjectName(QStringLiteral("OfflineLabel"));
        cell.pOffline->setStyleSheet(QStringLiteral("color:#9a9ea6;background:transparent;"));
        cell.pOffline->move(8, 8);
        cell.pOffline->hide();
        cell.pInfo = new QLabel(cell.pWidget);
        cell.pInfo->setObjectName(QStringLiteral("StreamInfoLabel"));
        cell.pInfo->setTextFormat(Qt::PlainText);
        cell.pInfo->setStyleSheet(QStringLiteral("color:#d8dce3;background:transparent;"));
        cell.pInfo->move(8, 28);
        cell.pInfo->hide();
        const link_split::Place place = link_split::PlaceOf(nCells, i);
        m_pGrid->addWidget(cell.pWidget, place.nRow, place.nColumn, place.nSpan, place.nSpan);
        cell.pWidget->show();
        m_cells.append(cell);
    }
    m_nSelected = -1;
    SelectCell(0);
}

QString QLinkVideoPopup::CameraName(const std::string& strId) const
{
    std::string strName;
    std::string strDevice;
    if (m_pInfo && m_pInfo->GetChannelAndDeviceName(strId.c_str(), strName, strDevice) == 0 &&
        !strName.empty())
        return QString::fromStdString(strName);
    return QString();
}

void QLinkVideoPopup::SetUpCameraTable()
{
    m_pModel->setHorizontalHeaderLabels({tr("No"), tr("WndNo"), tr("CameraId"), tr("CameraName")});
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    pHeader->ensurePolished();
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pHeader->setHighlightSections(false);
    pHeader->setMinimumSectionSize(10);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setWordWrap(false);
    // The numbers' columns take their header in the language shown, or the widest number, and some air.
    const QFontMetrics metrics(m_pTable->font());
    const int nNumber = metrics.horizontalAdvance(QString::number(kCells)) + 8;
    for (int nColumn : {ColNo, ColWndNo})
        m_pTable->setColumnWidth(nColumn, qMax(pHeader->sectionSizeHint(nColumn), nNumber) + 10);
    m_pTable->setColumnWidth(ColCameraId, 90);
    m_pTable->setColumnHidden(ColCameraId, true);
    // The name takes what the numbers leave; a long one is elided, with the whole in its tool tip.
    pHeader->setSectionResizeMode(ColCameraName, QHeaderView::Stretch);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setTextElideMode(Qt::ElideRight);
}

void QLinkVideoPopup::AddCameraRow(const QString& strChannel, int nCell)
{
    QList<QStandardItem*> row;
    row << new QStandardItem(QString::number(m_pModel->rowCount() + 1))
        << new QStandardItem(QString::number(nCell + 1)) << new QStandardItem(strChannel)
        << new QStandardItem(CameraName(strChannel.toStdString()));
    for (QStandardItem* pItem : row)
        pItem->setEditable(false);
    row[ColCameraName]->setToolTip(row[ColCameraName]->text());
    m_pModel->appendRow(row);
}

int QLinkVideoPopup::CloseLinkCell(int nCell)
{
    if (nCell < 0 || nCell >= m_cells.size() || m_cells[nCell].strChannel.isEmpty())
        return -1;
    CellState& cell = m_cells[nCell];
    CloseCell(cell);
    const QString strChannel = cell.strChannel;
    cell.strChannel.clear();
    // An empty cell says nothing of the camera it showed.
    cell.bOffline = false;
    cell.bRefused = false;
    ShowNote(cell);
    emit sgnCloseLinkVideo(strChannel);
    BlankWndNo(nCell);
    return 0;
}

void QLinkVideoPopup::ReportOpened(const QString& strChannel, int nCell)
{
    const QByteArray id = strChannel.toUtf8();
    AlarmLinkVideoInfo info;
    info.nWndNo = nCell;
    info.nOpened = 1;
    emit sgnUpdateLinkVideoInfo(id.constData(), info);
}

void QLinkVideoPopup::BlankWndNo(int nCell)
{
    const QString strWnd = QString::number(nCell + 1);
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        if (m_pModel->item(i, ColWndNo)->text() == strWnd) {
            m_pModel->item(i, ColWndNo)->setText(QString());
            break;
        }
}

QStringList QLinkVideoPopup::CameraList() const
{
    QStringList out;
    for (int i = 0; i < m_pModel->rowCount(); ++i)
        out << m_pModel->item(i, ColCameraName)->text();
    return out;
}

int QLinkVideoPopup::MarkedRow() const
{
    const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int QLinkVideoPopup::OpenLinkVideo(const std::vector<std::string>& cameras)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    // The grid is divided for every id given; camera i takes cell i, an id the device data does not
    // know leaving its cell empty.
    const int nCount = int(qMin(cameras.size(), size_t(kCells)));
    Divide(nCount);
    if (!CanPlay())
        return -1;
    int nResult = -1;
    for (int i = 0; i < nCount; ++i) {
        EncChannelInfo info;
        if (!m_pInfo || m_pInfo->GetChannelInfo(cameras[size_t(i)].c_str(), info) != 0)
            continue;
        CellState& cell = m_cells[i];
        cell.strChannel = QString::fromStdString(cameras[size_t(i)]);
        // A camera the user may not view keeps its cell, which says so, but is not played.
        cell.bRefused = !MayView(cell.strChannel);
        ShowNote(cell);
        if (!cell.bRefused)
            PlayCell(cell);
        nResult = cell.nSession > 0 ? 0 : -1;
        // Only a camera whose stream was asked for is listed and told.
        if (nResult == 0) {
            AddCameraRow(cell.strChannel, i);
            ReportOpened(cell.strChannel, i);
        }
    }
    ShowSelectedRow();
    return nResult;
}

int QLinkVideoPopup::StreamCountOf(const QString& strChannel) const
{
    if (!m_pInfo)
        return -1;
    const QByteArray id = strChannel.toUtf8();
    DeviceInfo device;
    EncChannelInfo channel;
    if (m_pInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0 ||
        m_pInfo->GetChannelInfo(id.constData(), channel) != 0)
        return -1;
    return m_pInfo->GetUnitStreamType(device.m_strId.c_str(), kVideoUnit, channel.m_nUnitIndex);
}

int QLinkVideoPopup::StreamTypeFor(const QString& strChannel)
{
    if (m_play.bAutoAdapt)
        return OfferedType(strChannel, m_cells.size() > kMainStreamCells ? 2 : 1, false);
    // An opening takes the main stream silently where the unit lacks the one set; only a change of
    // the type tells the operator.
    return OfferedType(strChannel, m_play.nStreamType, false);
}

int QLinkVideoPopup::OfferedType(const QString& strChannel, int nWanted, bool bTell)
{
    if (nWanted != 2 && nWanted != 3)
        return 1;
    // This window's own rule, not the shared one: the assist stream only on a unit that states
    // exactly two streams; a count that cannot be read plays the main stream. The third stream
    // (setting 3, which the owners' settings can give) is more than the window's own types 1 and 2:
    // it plays on a unit that states three or more, else the main stream with its own notice.
    const int nCount = StreamCountOf(strChannel);
    if (nWanted == 2 ? nCount == 2 : UnitCountCovers(nCount, nWanted))
        return nWanted;
    // The toast is made when there is none yet, so the first refusal is told too.
    if (bTell)
        Notify(nWanted == 3 ? tr("No ThirdStream Right") : tr("No AssisStream Right"));
    return 1;
}

void QLinkVideoPopup::PlayCell(CellState& cell, int nType)
{
    const QByteArray id = cell.strChannel.toUtf8();
    cell.pSurface->Accept();
    cell.bFailed = false;
    cell.bKept = false;
    cell.nStreamType = nType > 0 ? nType : StreamTypeFor(cell.strChannel);
    const int nSession = m_pStream->GetStream(id.constData(), cell.nStreamType, m_pRender->GetDataCallback(),
                                              m_pRender, m_nKey, m_play.bMultiCast);
    int nPort = 0;
    // A multicast stream comes unframed.
    if (nSession > 0 && m_pRender->OpenPort(1, cell.pSurface->Handle(), &nPort, m_play.bMultiCast) != 0) {
        m_pStream->CloseStream(nSession);
        nPort = 0;
    }
    if (nPort == 0) {
        WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "linked video: no stream for %s (%d)",
                id.constData(), nSession);
        cell.nStreamType = 0;
        cell.bFailed = true;
        ShowNote(cell);
        return;
    }
    // The player takes the level when the stream's head arrives.
    cell.nDelayLevel = DelayLevelOf(m_play.nPlayMode);
    m_pRender->SetDelayLevel(nPort, cell.nDelayLevel, m_play.nDelayTime);
    cell.nSession = nSession;
    cell.nPort = nPort;
    ShowNote(cell);
}

int QLinkVideoPopup::OnDevStatusChange(const char* pszDeviceId, int nKind)
{
    if (!m_pInfo)
        return -1;
    if (!pszDeviceId || nKind != 1)
        return 0;
    int nState = 0;
    if (m_pInfo->GetDeviceState(pszDeviceId, nState) != 0)
        return 0;
    // 0 and 2 take the device off line; 1 brings it back; any other status changes nothing.
    if (nState != 0 && nState != 1 && nState != 2)
        return 0;
    const bool bOnline = nState == 1;
    const QString strPrefix = QString::fromUtf8(pszDeviceId) + QLatin1Char('$');
    for (CellState& cell : m_cells) {
        if (!cell.strChannel.startsWith(strPrefix))
            continue;
        if (!bOnline) {
            // An offline camera's cell lets its stream go.
            if (cell.bOffline)
                continue;
            cell.bOffline = true;
            ShowNote(cell);
            CloseCell(cell);
            continue;
        }
        // Back on line, the cells it took off line and those whose stream failed play again.
        if (!cell.bOffline && !cell.bFailed)
            continue;
        cell.bOffline = false;
        ShowNote(cell);
        if (CanPlay() && !cell.bRefused)
            PlayCell(cell);
    }
    UpdateTools();
    return 0;
}

bool QLinkVideoPopup::IsCellOffline(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].bOffline;
}

bool QLinkVideoPopup::IsCellRefused(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].bRefused;
}

bool QLinkVideoPopup::MayView(const QString& strChannel) const
{
    return m_pInfo && m_pInfo->IsRight(strChannel.toUtf8().constData(), kViewRight, kVideoUnit);
}

void QLinkVideoPopup::ShowNote(CellState& cell)
{
    cell.pOffline->setText(cell.bRefused   ? tr("No device right")
                           : cell.bOffline ? tr("Device is offline")
                                           : tr("Video open failed"));
    cell.pOffline->adjustSize();
    cell.pOffline->setVisible(m_play.bShowErrorInfo && (cell.bRefused || cell.bOffline || cell.bFailed));
}

int QLinkVideoPopup::OnGrantChange()
{
    if (!m_pInfo)
        return -1;
    // Every cell with a camera closes and opens again under the new rights, so a cell whose stream
    // had failed is asked for again; a refused cell says so and waits for the next change.
    for (CellState& cell : m_cells) {
        if (cell.strChannel.isEmpty())
            continue;
        const bool bRefused = !MayView(cell.strChannel);
        // A cell kept at a server loss waits for the server, not for the rights.
        if (cell.bKept && !bRefused)
            continue;
        const int nType = cell.nStreamType;
        cell.bRefused = bRefused;
        // A recording of a camera still granted runs on across the reopening.
        CloseCell(cell, !bRefused);
        ShowNote(cell);
        if (!bRefused && !cell.bOffline && CanPlay())
            PlayCell(cell, nType);
    }
    UpdateTools();
    return 0;
}

void QLinkVideoPopup::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    bool bOurs = false;
    for (const CellState& cell : m_cells)
        bOurs = bOurs || (nSession > 0 && cell.nSession == int(nSession));
    if (!bOurs) {
        emit sgnOpenVideoResult();
        return;
    }
    if (nKey != m_nKey || !m_pRender)
        return;
    for (int i = 0; i < m_cells.size(); ++i) {
        CellState& cell = m_cells[i];
        if (cell.nSession != int(nSession) || cell.bBound)
            continue;
        if (nResult == 0 && m_pRender->BindSession(cell.nPort, cell.nSession) == 0) {
            cell.bBound = true;
            // The cell whose stream came is selected; the PTZ panel shows for a camera the user may steer,
            // which takes the panel's step.
            SelectCell(i);
            const bool bSteer = MaySteer(cell.strChannel);
            ShowPtzPanel(bSteer);
            if (bSteer)
                m_pPtzPanel->ApplyCameraStep(cell.strChannel);
            UpdateTools();
            ReportOpened(cell.strChannel, i);
        } else {
            WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "linked video: stream %ld did not open (%d)",
                    nSession, nResult);
            // A recording kept through a reopen ends only by its own close or the camera's deletion.
            CloseCell(cell, true);
            cell.bFailed = true;
            ShowNote(cell);
            if (i == m_nSelected)
                ShowPtzPanel(false);
        }
    }
    UpdateInfo();
    ShowCellBar();
}

void QLinkVideoPopup::CloseCell(CellState& cell, bool bKeepRecord)
{
    // A cell that goes takes its recording and its talk with it.
    if (!bKeepRecord) {
        if (cell.nRecord != 0 && m_pRecorder)
            m_pRecorder->StopRecord(cell.nRecord);
        cell.nRecord = 0;
    }
    if (m_talk.IsOn() && !cell.strChannel.isEmpty() && m_pInfo) {
        DeviceInfo device;
        if (m_pInfo->GetDeviceInfoByChnlId(cell.strChannel.toUtf8().constData(), device) == 0 &&
            device.m_strId == m_talk.Device())
            StopTalk();
    }
    if (m_nSoundCell >= 0 && m_nSoundCell < m_cells.size() && &m_cells[m_nSoundCell] == &cell)
        CloseCellSound();
    if (cell.nPort != 0 && m_pRender)
        m_pRender->ClosePort(cell.nPort, false);
    if (cell.nSession > 0 && m_pStream)
        m_pStream->CloseStream(cell.nSession);
    cell.nPort = 0;
    cell.nSession = 0;
    cell.nStreamType = 0;
    cell.bBound = false;
    cell.bFailed = false;
    cell.bKept = false;
    if (cell.pInfo)
        cell.pInfo->hide();
    if (cell.pSurface)
        cell.pSurface->Clear();
}

int QLinkVideoPopup::CloseVideos()
{
    StopTalk();
    ShowPtzPanel(false);
    for (CellState& cell : m_cells) {
        if (cell.strChannel.isEmpty())
            continue;
        // A cell that shows nothing for want of a right or of its device waits for that, not the server.
        const bool bPlayed = !cell.bRefused && !cell.bOffline;
        const int nType = cell.nStreamType;
        CloseCell(cell, true);
        cell.bKept = bPlayed;
        cell.nKeptType = nType;
    }
    UpdateTools();
    return 0;
}

int QLinkVideoPopup::ReopenVideos()
{
    ShowPtzPanel(true);
    if (!CanPlay())
        return -1;
    for (CellState& cell : m_cells)
        if (cell.bKept && !cell.strChannel.isEmpty())
            PlayCell(cell, cell.nKeptType);
    UpdateTools();
    return 0;
}

bool QLinkVideoPopup::IsCellKept(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].bKept;
}

int QLinkVideoPopup::CloseAllCells()
{
    for (int i = 0; i < m_cells.size(); ++i)
        CloseLinkCell(i);
    m_pModel->removeRows(0, m_pModel->rowCount());
    StopTalk();
    // The split stays, its cells empty.
    ShowPtzPanel(false);
    UpdateTools();
    return 0;
}

void QLinkVideoPopup::CloseAll()
{
    CloseAllCells();
    if (m_pRecorder)
        m_pRecorder->DetachComponents();
    if (m_pPtzPanel)
        m_pPtzPanel->ReleasePtz();
    m_talk.Unlisten(m_pTalk, m_nKey);
    m_pTalk = nullptr;
    m_pPtz = nullptr;
    m_pSnap = nullptr;
    if (m_pStream && m_pListener)
        m_pStream->DeleteListen(m_pListener, m_nKey);
    m_pStream = nullptr;
    m_pRender = nullptr;
    m_pInfo = nullptr;
}

int QLinkVideoPopup::OnVideoDevChange(const char* pszCameraId, int nKind)
{
    if (!pszCameraId || !m_pStream)
        return -1;
    if (nKind != 1)
        return 0;
    const QString strCamera = QString::fromUtf8(pszCameraId);
    // Closing a cell stops its recording, a background one included, before its stream.
    for (int i = 0; i < m_cells.size(); ++i)
        if (!strCamera.isEmpty() && m_cells[i].strChannel == strCamera)
            CloseLinkCell(i);
    UpdateTools();
    ShowSelectedRow();
    return 0;
}

void QLinkVideoPopup::SetTitleText(const QString& strText)
{
    m_pTitle->setText(strText);
}

QString QLinkVideoPopup::TitleText() const
{
    return m_pTitle->text();
}

int QLinkVideoPopup::SwitchEnlarged(int nCell)
{
    if (nCell < 0 || nCell >= m_cells.size())
        return -1;
    const int nSplit = m_cells.size();
    const link_split::Grid grid = link_split::GridOf(nSplit);
    const bool bEnlarge = m_nEnlarged < 0;
    if (!bEnlarge)
        nCell = m_nEnlarged;
    QWidget* pCell = m_cells[nCell].pWidget;
    m_pGrid->removeWidget(pCell);
    if (bEnlarge) {
        m_pGrid->addWidget(pCell, 0, 0, grid.nRows, grid.nColumns);
    } else {
        const link_split::Place place = link_split::PlaceOf(nSplit, nCell);
        m_pGrid->addWidget(pCell, place.nRow, place.nColumn, place.nSpan, place.nSpan);
    }
    for (int i = 0; i < m_cells.size(); ++i)
        if (i != nCell)
            m_cells[i].pWidget->setVisible(!bEnlarge);
    m_nEnlarged = bEnlarge ? nCell : -1;
    SelectCell(nCell);
    return 0;
}

void QLinkVideoPopup::SwitchMaximised()
{
    m_bMaximised = !m_bMaximised;
    if (m_bMaximised)
        showMaximized();
    else
        showNormal();
    m_pMax->setToolTip(m_bMaximised ? tr("Restore") : tr("Max"));
    QTintedIcon::Apply(m_pMax,
                       m_bMaximised ? QStringLiteral(":/popupvideo/icons/restore.svg")
                                    : QStringLiteral(":/popupvideo/icons/max.svg"),
                       QSize(16, 16));
    // A maximised window stays where it is.
    m_bMovable = !m_bMaximised;
}

void QLinkVideoPopup::keyPressEvent(QKeyEvent* pEvent)
{
    // The window goes by its close button only: a stray Escape would hide it with its streams open.
    switch (pEvent->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            pEvent->accept();
            return;
        default:
            QDialog::keyPressEvent(pEvent);
    }
}

void QLinkVideoPopup::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // A double click on the frame, not on the video, switches the size.
    QWidget* pChild = childAt(pEvent->pos());
    if (pEvent->button() == Qt::LeftButton &&
        (!pChild || (pChild != m_pGridArea && !m_pGridArea->isAncestorOf(pChild)))) {
        SwitchMaximised();
        pEvent->accept();
        return;
    }
    QBmpDialog::mouseDoubleClickEvent(pEvent);
}

void QLinkVideoPopup::AddUserWidget(QWidget* pWidget)
{
    if (!pWidget)
        return;
    m_pUser->addWidget(pWidget);
    m_pUser->setSpacing(6);
    pWidget->show();
}

QStringList QLinkVideoPopup::Channels() const
{
    QStringList out;
    for (const CellState& cell : m_cells)
        if (!cell.strChannel.isEmpty())
            out << cell.strChannel;
    return out;
}

int QLinkVideoPopup::FrameCount(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].pSurface
               ? m_cells[nCell].pSurface->FrameCount()
               : 0;
}

QWidget* QLinkVideoPopup::Cell(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() ? m_cells[nCell].pWidget : nullptr;
}

void QLinkVideoPopup::closeEvent(QCloseEvent* pEvent)
{
    CloseAllCells();
    // Opened again, the window comes back at its own size.
    if (m_bMaximised)
        SwitchMaximised();
    QDialog::closeEvent(pEvent);
}

void QLinkVideoPopup::SetStreamType(int nType)
{
    m_play.nStreamType = nType;
    if (!CanPlay())
        return;
    // The playing cells follow the type whether auto-adapt is on or not; auto-adapt chooses at an opening.
    for (int i = 0; i < m_cells.size(); ++i) {
        CellState& cell = m_cells[i];
        // Only a playing cell switches; one whose stream has not come keeps what it asked for.
        if (!cell.bBound || cell.nStreamType == 0)
            continue;
        const QString strChannel = cell.strChannel;
        const int nOffered = OfferedType(strChannel, nType, true);
        if (cell.nStreamType == nOffered)
            continue;
        // The cell closes as any closed cell does (the owner told, its row's window number blanked)
        // and asks for the new stream in the same cell.
        CloseLinkCell(i);
        cell.strChannel = strChannel;
        PlayCell(cell, nOffered);
    }
    ShowSelectedRow();
    UpdateTools();
}

void QLinkVideoPopup::SetConnectType(int nType)
{
    m_play.nConnectType = nType;
    m_bConnectTypeSet = true;
    if (m_pStream && (nType == 0 || nType == 1))
        m_pStream->SetDefaultMediaTran(nType, 3);
}

void QLinkVideoPopup::SetDelayTime(int nTime)
{
    if (nTime < 0)
        return;
    m_play.nDelayTime = nTime;
    if (!m_pRender)
        return;
    for (const CellState& cell : m_cells)
        if (cell.nPort != 0 && cell.nDelayLevel == 3) {
            m_pRender->SetDelayLevel(cell.nPort, 3, nTime);
            m_pRender->SetDelayTime(cell.nPort, nTime);
        }
}

void QLinkVideoPopup::SetShowFps(bool bOn)
{
    m_play.bShowFps = bOn;
    UpdateInfo();
}

void QLinkVideoPopup::SetShowErrorInfo(bool bOn)
{
    m_play.bShowErrorInfo = bOn;
    for (CellState& cell : m_cells)
        ShowNote(cell);
}

void QLinkVideoPopup::SetRecordMaxTime(int nSeconds)
{
    if (nSeconds <= 0)
        return;
    m_play.nRecordMaxSeconds = nSeconds;
    if (m_pRecordAccess)
        m_pRecordAccess->SetRecordTime(nSeconds);
}

void QLinkVideoPopup::UpdateInfo()
{
    bool bAny = false;
    for (CellState& cell : m_cells) {
        if (!m_play.bShowFps || !cell.bBound || !m_pRender) {
            cell.pInfo->hide();
            continue;
        }
        bAny = true;
        const QString strKind = cell.nStreamType == 3   ? tr("Third Stream")
                                : cell.nStreamType == 2 ? tr("Assist Stream")
                                                        : tr("Main Stream");
        int nFps = 0;
        int nWidth = 0;
        int nHeight = 0;
        m_pRender->QueryPlayInfoType2(cell.nPort, &nFps);
        m_pRender->GetPictureSize(cell.nPort, &nWidth, &nHeight);
        cell.pInfo->setText(tr("%1  %2 fps  %3*%4").arg(strKind).arg(qMax(0, nFps)).arg(nWidth).arg(nHeight));
        cell.pInfo->adjustSize();
        cell.pInfo->show();
    }
    if (bAny && !m_pInfoTimer->isActive())
        m_pInfoTimer->start();
    else if (!bAny)
        m_pInfoTimer->stop();
}

int QLinkVideoPopup::CellStreamType(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() ? m_cells[nCell].nStreamType : 0;
}

int QLinkVideoPopup::CellDelayLevel(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].nPort != 0 ? m_cells[nCell].nDelayLevel
                                                                             : -1;
}

QString QLinkVideoPopup::CellNote(int nCell) const
{
    if (nCell < 0 || nCell >= m_cells.size() || !m_cells[nCell].pOffline->isVisibleTo(m_cells[nCell].pWidget))
        return QString();
    return m_cells[nCell].pOffline->text();
}

QString QLinkVideoPopup::CellInfo(int nCell) const
{
    if (nCell < 0 || nCell >= m_cells.size() || !m_cells[nCell].pInfo->isVisibleTo(m_cells[nCell].pWidget))
        return QString();
    return m_cells[nCell].pInfo->text();
}

}  // namespace GXM
