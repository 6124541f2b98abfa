#include "gui/common/popupvideo/QLinkVideoPopup.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "gui/common/listeners/QLocalRecord.h"
#include "gui/common/listeners/QTalkStreamListener.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "wbl/log/DPrintLog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>

namespace GXM {

namespace {

// The live-view right on a video channel.
const int kViewRight = 1;
const int kVideoUnit = 1;

int NextCallerKey()
{
    static std::atomic<int> s_nKey{0x46000};
    return ++s_nKey;
}

}  // namespace

QLinkVideoPopup::QLinkVideoPopup(QWidget* pParent)
    : QDialog(pParent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_nKey(NextCallerKey())
{
    setObjectName(QStringLiteral("QLinkVideoPopup"));
    setWindowTitle(tr("Link Video List"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_StyledBackground);
    resize(900, 560);
    setStyleSheet(
        QStringLiteral("QDialog#QLinkVideoPopup{background:#2b2d31;}"
                       "QLabel#TitleLabel{color:#e6e6e6;font-weight:bold;}"
                       "QWidget#LinkCell{background:#000000;border:1px solid #3a3d42;}"
                       "QListWidget{background:#1f2124;color:#e6e6e6;border:1px solid #3a3d42;}"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(6, 6, 6, 6);
    pLayout->setSpacing(6);
    auto* pBar = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("TitleLabel"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pClose = new QToolButton(this);
    m_pClose->setObjectName(QStringLiteral("BTN_CLOSE"));
    m_pClose->setText(tr("Close"));
    pBar->addWidget(m_pTitle, 1);
    pBar->addWidget(m_pClose);
    pLayout->addLayout(pBar);
    auto* pBody = new QHBoxLayout;
    auto* pColumn = new QVBoxLayout;
    m_pGridArea = new QWidget(this);
    m_pGrid = new QGridLayout(m_pGridArea);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(2);
    pColumn->addWidget(m_pGridArea, 1);
    pBody->addLayout(pColumn, 1);
    auto* pSide = new QVBoxLayout;
    auto* pListTitle = new QLabel(tr("Linked cameras"), this);
    pListTitle->setObjectName(QStringLiteral("TitleLabel"));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("m_tableViewChannel"));
    m_pList->setFixedWidth(220);
    pSide->addWidget(pListTitle);
    pSide->addWidget(m_pList, 1);
    m_pUser = new QVBoxLayout;
    m_pUser->setObjectName(QStringLiteral("layoutUser"));
    pSide->addLayout(m_pUser);
    pBody->addLayout(pSide);
    pLayout->addLayout(pBody, 1);
    BuildTools(pColumn, pSide);
    Divide(1);
    connect(m_pClose, &QToolButton::clicked, this, &QWidget::close);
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
    return 0;
}

void QLinkVideoPopup::Divide(int nCount)
{
    for (CellState& cell : m_cells) {
        CloseCell(cell);
        delete cell.pSurface;
        delete cell.pWidget;
    }
    m_cells.clear();
    const int nCells = qBound(1, nCount, int(kCells));
    const int nSide = int(std::ceil(std::sqrt(double(nCells))));
    for (int i = 0; i < nCells; ++i) {
        CellState cell;
        cell.pWidget = new QWidget(m_pGridArea);
        cell.pWidget->setObjectName(QStringLiteral("LinkCell"));
        cell.pWidget->setAttribute(Qt::WA_StyledBackground);
        cell.pWidget->installEventFilter(this);
        cell.pSurface = new QCellVideoSurface(cell.pWidget);
        cell.pOffline = new QLabel(tr("Offline"), cell.pWidget);
        cell.pOffline->setObjectName(QStringLiteral("OfflineLabel"));
        cell.pOffline->setStyleSheet(QStringLiteral("color:#9a9ea6;background:transparent;"));
        cell.pOffline->move(8, 8);
        cell.pOffline->hide();
        m_pGrid->addWidget(cell.pWidget, i / nSide, i % nSide);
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
    return tr("Unnamed camera");
}

int QLinkVideoPopup::OpenLinkVideo(const std::vector<std::string>& cameras)
{
    m_last = cameras;
    m_pList->clear();
    std::vector<std::string> known;
    for (const std::string& id : cameras) {
        EncChannelInfo info;
        if (known.size() < size_t(kCells) && m_pInfo && m_pInfo->GetChannelInfo(id.c_str(), info) == 0)
            known.push_back(id);
    }
    Divide(int(known.size()));
    if (!CanPlay())
        return -1;
    for (size_t i = 0; i < known.size(); ++i) {
        CellState& cell = m_cells[int(i)];
        cell.strChannel = QString::fromStdString(known[i]);
        auto* pRow =
            new QListWidgetItem(QStringLiteral("%1  %2").arg(i + 1).arg(CameraName(known[i])), m_pList);
        pRow->setData(Qt::UserRole, cell.strChannel);
        // A camera the user may not view is listed but not played.
        cell.bRefused = !MayView(cell.strChannel);
        ShowNote(cell);
        if (!cell.bRefused)
            PlayCell(cell);
    }
    return int(known.size());
}

void QLinkVideoPopup::PlayCell(CellState& cell)
{
    const QByteArray id = cell.strChannel.toUtf8();
    cell.pSurface->Accept();
    const int nSession = m_pStream->GetStream(id.constData(), 1, m_pRender->GetDataCallback(), m_pRender, m_nKey, false);
    if (nSession <= 0) {
        WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "linked video: no stream for %s (%d)", id.constData(),
                nSession);
        return;
    }
    int nPort = 0;
    if (m_pRender->OpenPort(1, cell.pSurface->Handle(), &nPort, false) != 0) {
        m_pStream->CloseStream(nSession);
        return;
    }
    cell.nSession = nSession;
    cell.nPort = nPort;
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
    const bool bOnline = nState == 1;
    const QString strPrefix = QString::fromUtf8(pszDeviceId) + QLatin1Char('$');
    for (CellState& cell : m_cells) {
        if (!cell.strChannel.startsWith(strPrefix) || cell.bOffline == !bOnline)
            continue;
        cell.bOffline = !bOnline;
        ShowNote(cell);
        // An offline camera's cell lets its stream go; back on line it plays again.
        if (cell.bOffline)
            CloseCell(cell);
        else if (CanPlay() && !cell.bRefused)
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
    cell.pOffline->setText(cell.bRefused ? tr("No device right") : tr("Offline"));
    cell.pOffline->adjustSize();
    cell.pOffline->setVisible(cell.bRefused || cell.bOffline);
}

int QLinkVideoPopup::OnGrantChange()
{
    if (!m_pInfo)
        return -1;
    for (CellState& cell : m_cells) {
        if (cell.strChannel.isEmpty())
            continue;
        const bool bRefused = !MayView(cell.strChannel);
        if (bRefused == cell.bRefused)
            continue;
        cell.bRefused = bRefused;
        ShowNote(cell);
        if (bRefused)
            CloseCell(cell);
        else if (!cell.bOffline && CanPlay())
            PlayCell(cell);
    }
    UpdateTools();
    return 0;
}

void QLinkVideoPopup::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey || !m_pRender)
        return;
    for (CellState& cell : m_cells) {
        if (cell.nSession != int(nSession) || cell.bBound)
            continue;
        if (nResult == 0 && m_pRender->BindSession(cell.nPort, cell.nSession) == 0) {
            cell.bBound = true;
            UpdateTools();
        } else {
            WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "linked video: stream %ld did not open (%d)",
                    nSession, nResult);
            CloseCell(cell);
        }
    }
}

void QLinkVideoPopup::CloseCell(CellState& cell)
{
    // A cell that goes takes its recording and its talk with it.
    if (cell.nRecord != 0 && m_pRecorder)
        m_pRecorder->StopRecord(cell.nRecord);
    cell.nRecord = 0;
    if (m_nTalkPort != 0 && !cell.strChannel.isEmpty() && m_pInfo) {
        DeviceInfo device;
        if (m_pInfo->GetDeviceInfoByChnlId(cell.strChannel.toUtf8().constData(), device) == 0 &&
            device.m_strId == m_strTalkDevice)
            StopTalk();
    }
    if (cell.nPort != 0 && m_pRender)
        m_pRender->ClosePort(cell.nPort, false);
    if (cell.nSession > 0 && m_pStream)
        m_pStream->CloseStream(cell.nSession);
    cell.nPort = 0;
    cell.nSession = 0;
    cell.bBound = false;
    if (cell.pSurface)
        cell.pSurface->Clear();
}

int QLinkVideoPopup::CloseVideos()
{
    m_pList->clear();
    StopTalk();
    Divide(1);
    if (QToolButton* pPtz = ToolButton("BTN_PTZ"))
        pPtz->setChecked(false);
    if (m_pPtzPanel)
        m_pPtzPanel->hide();
    UpdateTools();
    return 0;
}

void QLinkVideoPopup::CloseAll()
{
    CloseVideos();
    if (m_pRecorder)
        m_pRecorder->DetachComponents();
    if (m_pPtzPanel)
        m_pPtzPanel->ReleasePtz();
    if (m_pTalk && m_pTalkListener)
        m_pTalk->DeleteListen(m_pTalkListener, m_nKey);
    m_pTalk = nullptr;
    m_pPtz = nullptr;
    m_pSnap = nullptr;
    if (m_pStream && m_pListener)
        m_pStream->DeleteListen(m_pListener, m_nKey);
    m_pStream = nullptr;
    m_pRender = nullptr;
    m_pInfo = nullptr;
    m_last.clear();
}

int QLinkVideoPopup::RefreshList()
{
    if (!isVisible())
        return 0;
    const std::vector<std::string> last = m_last;
    return OpenLinkVideo(last);
}

int QLinkVideoPopup::OnVideoDevChange(const char* pszDeviceId, int nKind)
{
    if (!pszDeviceId || nKind != 1)
        return -1;
    const QString strPrefix = QString::fromUtf8(pszDeviceId) + QLatin1Char('$');
    for (CellState& cell : m_cells)
        if (cell.strChannel.startsWith(strPrefix)) {
            CloseCell(cell);
            cell.strChannel.clear();
        }
    UpdateTools();
    for (int i = m_pList->count() - 1; i >= 0; --i)
        if (m_pList->item(i)->data(Qt::UserRole).toString().startsWith(strPrefix))
            delete m_pList->takeItem(i);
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
    CloseVideos();
    QDialog::closeEvent(pEvent);
    emit SgnCloseRealPlay(0);
}

}  // namespace GXM
