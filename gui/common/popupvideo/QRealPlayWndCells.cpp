// One channel opened into one cell for its device value, the cells' steerable marks, the
// intelligent-video overlay, the grid's full screen, and the notices of device states, device
// changes and rights.
#include "client/components/ivs/IIvsDrawComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRenderComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

#include <cstdlib>

namespace GXM {

namespace {
// The right to see a channel's live video, on the device's video unit.
const int kCellViewRight = 1;
const int kCellVideoUnit = 1;
}  // namespace

int QRealPlayWnd::OpenVideo(const QString& strChannel, int nStream, int nDeviceValue, int nCell,
                            bool bCheckRight)
{
    const int n = nCell < 0 ? m_nSelected : nCell;
    if (!m_pStream || !m_pRender || strChannel.isEmpty() || n < 0 || n >= m_nShownCells ||
        n >= m_cells.size())
        return -1;
    m_nStream = nStream >= 1 && nStream <= 3 ? nStream : 1;
    const QByteArray id = strChannel.toUtf8();
    // The window is named before the right is checked: a refused channel's cell says why under its name.
    ShowTitleOf(strChannel);
    if (bCheckRight && m_pInfo && !m_pInfo->IsRight(id.constData(), kCellViewRight, kCellVideoUnit)) {
        CloseCell(n);
        ClearWnd(n, tr("No device right"));
        return -1;
    }
    const int nResult = OpenCell(n, strChannel, nDeviceValue);
    if (m_pBtnMgr)
        m_pBtnMgr->UpdateBtnState();
    return nResult;
}

int QRealPlayWnd::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    if (!pIvsDraw)
        return -1;
    m_pIvsDraw = pIvsDraw;
    return 0;
}

void QRealPlayWnd::AttachIvs(int nCell)
{
    if (nCell < 0 || nCell >= m_cells.size())
        return;
    CellState& cell = m_cells[nCell];
    DeviceInfo device;
    if (!m_pIvsDraw || !m_pRender || !m_pInfo || cell.nPort <= 0 || cell.bIvs ||
        m_pInfo->GetDeviceInfoByChnlId(cell.strChannel.toUtf8().constData(), device) != 0 ||
        !IsSpecialPlaybackDevType(device.m_nDevType))
        return;
    if (m_pIvsDraw->AttachPort(cell.nPort, PlayWnd(cell.pSurface->Handle()), m_pRender->GetPlayer(cell.nPort),
                               device.m_nDevType) != 0)
        return;
    m_pRender->AddDrawCallBack(cell.nPort, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
    m_pRender->SetIVSCallBack(cell.nPort, m_pIvsDraw->GetIvsInfoCallback(),
                              m_pIvsDraw->GetPortUserData(cell.nPort));
    cell.bIvs = true;
}

int QRealPlayWnd::DrawIvsAlarm(const QString& strChannel, int nType, const QByteArray& data, int nLength)
{
    // The length travels beside the bytes: never read past what came.
    const int nBytes = qMin(nLength, data.size());
    if (!m_pIvsDraw || strChannel.isEmpty() || nBytes <= 0)
        return 0;
    int nDrawn = 0;
    for (const CellState& cell : m_cells)
        if (cell.strChannel == strChannel && cell.nPort > 0) {
            m_pIvsDraw->InputAlarm(cell.nPort, nType, reinterpret_cast<const uint8_t*>(data.constData()),
                                   nBytes);
            ++nDrawn;
        }
    return nDrawn;
}

bool QRealPlayWnd::IsCellIvsAttached(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].bIvs;
}

bool QRealPlayWnd::IsGridFullScreen() const
{
    return m_pGrid->isWindow();
}

void QRealPlayWnd::SetGridFullScreen(bool bFullScreen)
{
    if (bFullScreen == m_pGrid->isWindow() || (bFullScreen && !isWindow()))
        return;
    if (bFullScreen) {
        // The grid stays the window's child, so it goes with it; the layout skips it while it is a window.
        m_pGrid->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        const QScreen* pScreen = QGuiApplication::primaryScreen();
        m_pGrid->setGeometry(
            QRect(QPoint(0, 0), pScreen ? pScreen->availableGeometry().size() : QSize(1280, 720)));
        m_pGrid->showFullScreen();
        m_pGrid->activateWindow();
        m_pGrid->setFocus();
    } else {
        m_pGrid->setWindowFlags(Qt::Widget);
        m_pGrid->show();
        if (layout())
            layout()->invalidate();
    }
    PlaceBtnMgr();
}

bool QRealPlayWnd::GridKeyPress(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Up)
        emit SgnSendMessToMap(38);
    else if (pEvent->key() == Qt::Key_Down)
        emit SgnSendMessToMap(40);
    else if (pEvent->key() == Qt::Key_Escape && isWindow())
        SetGridFullScreen(!IsGridFullScreen());
    else
        return false;
    return true;
}

void QRealPlayWnd::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    if (!pEvent->spontaneous())
        SetGridFullScreen(false);
}

int QRealPlayWnd::CellDeviceValue(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() ? m_cells[nCell].nDeviceValue : 1;
}

int QRealPlayWnd::SetChannelPtzEnabled(bool bOn, int, const QString& strChannel)
{
    if (strChannel.isEmpty())
        return -1;
    if (bOn)
        m_ptzChannels.insert(strChannel);
    else
        m_ptzChannels.remove(strChannel);
    int nResult = -1;
    for (CellState& cell : m_cells) {
        if (cell.strChannel != strChannel)
            continue;
        cell.bPtz = bOn;
        nResult = 0;
    }
    return nResult;
}

bool QRealPlayWnd::IsCellPtzEnabled(int nCell) const
{
    return nCell >= 0 && nCell < m_cells.size() && m_cells[nCell].bPtz;
}

void QRealPlayWnd::OnDevStatusChange(int nKind, const QString& strDeviceId)
{
    if (nKind != 1 || !m_pInfo || strDeviceId.isEmpty())
        return;
    const QByteArray device = strDeviceId.toUtf8();
    int nState = -1;
    if (m_pInfo->GetDeviceState(device.constData(), nState) != 0)
        return;
    const bool bDown = nState == 0 || nState == 2;
    if (!bDown && nState != 1)
        return;
    for (int i = 0; i < m_cells.size(); ++i) {
        const QString strChannel = m_cells[i].strChannel;
        DeviceInfo info;
        if (strChannel.isEmpty() ||
            m_pInfo->GetDeviceInfoByChnlId(strChannel.toUtf8().constData(), info) != 0 ||
            info.m_strId != device.constData())
            continue;
        const int nValue = m_cells[i].nDeviceValue;
        if (bDown) {
            // The cell keeps its channel, so that the device's return plays it again.
            CloseCell(i);
            m_cells[i].strChannel = strChannel;
            m_cells[i].nDeviceValue = nValue;
            ClearWnd(i, tr("Device is offline"));
        } else if (m_cells[i].nSession == 0) {
            OpenCell(i, strChannel, nValue);
        }
    }
    if (m_pBtnMgr)
        m_pBtnMgr->UpdateBtnState();
}

void QRealPlayWnd::OnDeviceChange(const QString& strDeviceId, int nKind)
{
    if (nKind != 2 || !m_pInfo || m_strReqChannel.isEmpty())
        return;
    DeviceInfo device;
    if (m_pInfo->GetDeviceInfoByChnlId(m_strReqChannel.toUtf8().constData(), device) != 0 ||
        device.m_strId != strDeviceId.toStdString())
        return;
    const int nValue = std::atoi(device.m_strManufacturer.c_str());
    for (int i = 0; i < m_cells.size(); ++i) {
        const CellState& cell = m_cells[i];
        EncChannelInfo channel;
        if (!m_bMultiCast || cell.nSession == 0 ||
            m_pInfo->GetChannelInfo(cell.strChannel.toUtf8().constData(), channel) != 0)
            continue;
        if (channel.m_strMulticastIp == cell.strMcIp && channel.m_nMulticastPort == cell.nMcPort)
            continue;
        const QString strChannel = cell.strChannel;
        CloseCell(i);
        OpenVideo(strChannel, 1, nValue, i, true);
    }
}

void QRealPlayWnd::OnRightChange()
{
    // Every cell's channel opens again, right-checked, not only the requested one: a window of linked
    // cameras would otherwise go dark for good. A window that shows nothing tries the requested channel.
    QStringList channels;
    for (const CellState& cell : m_cells)
        channels << cell.strChannel;
    if (channels.join(QString()).isEmpty() && m_nSelected >= 0 && m_nSelected < channels.size())
        channels[m_nSelected] = m_strReqChannel;
    CloseVideo();
    for (int i = 0; m_pInfo && i < channels.size(); ++i) {
        DeviceInfo device;
        if (!channels[i].isEmpty() &&
            m_pInfo->GetDeviceInfoByChnlId(channels[i].toUtf8().constData(), device) == 0)
            OpenVideo(channels[i], 1, std::atoi(device.m_strManufacturer.c_str()), i, true);
    }
    // A window of linked cameras stays named after the channel they are linked to.
    if (!m_strLinkSource.isEmpty())
        ShowTitleOf(m_strLinkSource);
}

int QRealPlayWnd::OpenLinkVideo(const QString& strSource, const QStringList& cameras)
{
    if (!m_pInfo)
        return -1;
    SetShownCells(cameras.size() < 2 ? 1 : kCells);
    CloseVideo();
    m_strReqChannel.clear();
    m_strLinkSource = strSource;
    int nResult = -1;
    for (int i = 0; i < cameras.size() && i < kCells; ++i) {
        DeviceInfo device;
        if (m_pInfo->GetDeviceInfoByChnlId(cameras[i].toUtf8().constData(), device) != 0) {
            nResult = -1;
            break;
        }
        nResult = OpenVideo(cameras[i], 1, std::atoi(device.m_strManufacturer.c_str()), i, true);
    }
    // The window is named after the channel the cameras are linked to, at every size too (where a
    // resize would name the last camera opened, which is not what the window stands for).
    ShowTitleOf(strSource);
    return nResult;
}

}  // namespace GXM
