#include "gui/common/popupvideo/QRealPlayWnd.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/listeners/QRealStreamListener.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "wbl/log/DPrintLog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>

namespace GXM {

namespace {

// Each window tells its own stream results from those of the other windows.
int NextCallerKey()
{
    static std::atomic<int> s_nKey{0x45000};
    return ++s_nKey;
}

}  // namespace

QRealPlayWnd::QRealPlayWnd(qint64 nWndId, IRealStreamComponent* pStream, IRenderComponent* pRender,
                           IDeviceInfoComponent* pInfo, QWidget* pParent)
    : QWidget(pParent, Qt::Tool | Qt::FramelessWindowHint),
      m_nWndId(nWndId),
      m_pStream(pStream),
      m_pRender(pRender),
      m_pInfo(pInfo),
      m_nKey(NextCallerKey())
{
    setObjectName(QStringLiteral("QRealPlayWnd"));
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#QRealPlayWnd{background:#2b2d31;border:1px solid #3a3d42;}"
                       "QLabel#TitleLabel{color:#e6e6e6;}"
                       "QWidget#PopupCell{background:#000000;border:1px solid #3a3d42;}"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->setSpacing(4);
    auto* pBar = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("TitleLabel"));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pClose = new QToolButton(this);
    m_pClose->setObjectName(QStringLiteral("BTN_CLOSE"));
    m_pClose->setText(QStringLiteral("\u00d7"));
    m_pClose->setToolTip(tr("Close"));
    pBar->addWidget(m_pTitle, 1);
    pBar->addWidget(m_pClose);
    pLayout->addLayout(pBar);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(2);
    for (int i = 0; i < kCells; ++i) {
        CellState cell;
        cell.pWidget = new QWidget(this);
        cell.pWidget->setObjectName(QStringLiteral("PopupCell"));
        cell.pWidget->setAttribute(Qt::WA_StyledBackground);
        cell.pSurface = new QCellVideoSurface(cell.pWidget);
        pGrid->addWidget(cell.pWidget, i / 2, i % 2);
        m_cells.append(cell);
    }
    pLayout->addLayout(pGrid, 1);
    connect(m_pClose, &QToolButton::clicked, this, [this] {
        CloseVideo();
        hide();
        emit SgnCloseRealPlay(m_nWndId);
    });
    if (m_pStream) {
        m_pListener = new QRealStreamListener(this);
        connect(m_pListener, &QRealStreamListener::SgnGetStreamResult, this, &QRealPlayWnd::OnGetStreamResult,
                Qt::QueuedConnection);
        m_pStream->AddListen(m_pListener, m_nKey);
    }
}

QRealPlayWnd::~QRealPlayWnd()
{
    CloseVideo();
    if (m_pStream && m_pListener)
        m_pStream->DeleteListen(m_pListener, m_nKey);
}

int QRealPlayWnd::OpenVideo(const QStringList& channels)
{
    CloseVideo();
    if (!m_pStream || !m_pRender)
        return -1;
    int nOpened = 0;
    for (int i = 0; i < channels.size() && i < kCells; ++i) {
        CellState& cell = m_cells[i];
        const QByteArray id = channels[i].toUtf8();
        cell.strChannel = channels[i];
        cell.pSurface->Accept();
        const int nSession =
            m_pStream->GetStream(id.constData(), 1, m_pRender->GetDataCallback(), m_pRender, m_nKey, false);
        if (nSession <= 0) {
            WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "popup: no stream for %s (%d)", id.constData(),
                    nSession);
            continue;
        }
        int nPort = 0;
        if (m_pRender->OpenPort(1, cell.pSurface->Handle(), &nPort, false) != 0) {
            m_pStream->CloseStream(nSession);
            continue;
        }
        cell.nSession = nSession;
        cell.nPort = nPort;
        ++nOpened;
    }
    if (!channels.isEmpty()) {
        std::string strName;
        std::string strDevice;
        const QByteArray first = channels.first().toUtf8();
        QString strTitle = channels.first();
        if (m_pInfo && m_pInfo->GetChannelAndDeviceName(first.constData(), strName, strDevice) == 0 &&
            !strName.empty())
            strTitle = QString::fromStdString(strName);
        m_pTitle->setText(QFontMetrics(m_pTitle->font()).elidedText(strTitle, Qt::ElideRight, kWidth - 40));
        m_pTitle->setToolTip(strTitle);
    }
    return nOpened > 0 ? 0 : -1;
}

void QRealPlayWnd::OnGetStreamResult(int nResult, long nSession, long nKey)
{
    if (nKey != m_nKey)
        return;
    for (CellState& cell : m_cells) {
        if (cell.nSession != int(nSession) || cell.bBound)
            continue;
        if (nResult == 0 && m_pRender->BindSession(cell.nPort, cell.nSession) == 0) {
            cell.bBound = true;
        } else {
            WBL_LOG("PopupVideo", wbl::DPrintLog::LEVEL_ERROR, "popup: stream %ld did not open (%d)",
                    nSession, nResult);
            m_pRender->ClosePort(cell.nPort, false);
            m_pStream->CloseStream(cell.nSession);
            cell.nPort = 0;
            cell.nSession = 0;
        }
    }
}

void QRealPlayWnd::CloseVideo()
{
    for (CellState& cell : m_cells) {
        if (cell.nPort != 0 && m_pRender)
            m_pRender->ClosePort(cell.nPort, false);
        if (cell.nSession > 0 && m_pStream)
            m_pStream->CloseStream(cell.nSession);
        cell.nPort = 0;
        cell.nSession = 0;
        cell.bBound = false;
        cell.strChannel.clear();
        if (cell.pSurface)
            cell.pSurface->Clear();
    }
}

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

}  // namespace GXM
