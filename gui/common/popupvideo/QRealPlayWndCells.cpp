// One channel opened into one cell for its device value, and the cells'
// steerable marks.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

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
    if (bCheckRight && m_pInfo && !m_pInfo->IsRight(id.constData(), kCellViewRight, kCellVideoUnit)) {
        CloseCell(n);
        ClearWnd(n, tr("No device right"));
        return -1;
    }
    const int nResult = OpenCell(n, strChannel, nDeviceValue);
    ShowTitleOf(strChannel);
    if (m_pBtnMgr)
        m_pBtnMgr->UpdateBtnState();
    return nResult;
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

}  // namespace GXM
