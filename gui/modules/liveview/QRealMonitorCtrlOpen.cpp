// The live-view page: channels into cells, the stream type rules, splits and custom layouts.
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/TaskWndScheme.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QCoreApplication>

#include <cstdlib>

namespace GXM {

namespace {

// Window counts of the custom layouts 100 to 111.
int CustomLayoutCount(int nId)
{
    static const int kCounts[12] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 1, 64};
    return nId >= 100 && nId <= 111 ? kCounts[nId - 100] : 1;
}

bool UnpackLayout(const QVector<int>& packed, TaskWndScheme& layout)
{
    if (packed.size() != 3 + 6 * TaskWndScheme::kMaxEntries)
        return false;
    layout.rows = packed[0];
    layout.cols = packed[1];
    layout.count = packed[2];
    for (int i = 0; i < TaskWndScheme::kMaxEntries; ++i) {
        const int* p = packed.constData() + 3 + 6 * i;
        WndSplitEntry& entry = layout.entries[i];
        entry.enable = p[0] != 0;
        entry.combine = p[1];
        entry.x1 = p[2];
        entry.y1 = p[3];
        entry.x2 = p[4];
        entry.y2 = p[5];
    }
    return true;
}

QString CellText(const char* pszText)
{
    return QCoreApplication::translate("QRealMonitorWnd", pszText);
}

}  // namespace

void QRealMonitorCtrl::InitCustomSplit()
{
    m_pCustomSplitDlg = new QCustomSplitDlg(&CWndSplitStore::Instance(), this, QRealMonitorWnd::kMaxWnd);
    m_pCustomSplitDlg->hide();
    connect(m_pCustomSplitDlg, &QCustomSplitDlg::sgnOnCustomSplit, this,
            &QRealMonitorCtrl::OnCustomSplitChanged);
}

int QRealMonitorCtrl::StreamTypeForOpen() const
{
    if (m_bAutoAdapt)
        return m_pPlayerWnd->GetSplitType() <= 9 ? 1 : 2;
    return m_nStreamType;
}

bool QRealMonitorCtrl::ReadDeviceOf(const QString& strChannelId, int* pProviderKind,
                                    std::string* pDeviceId) const
{
    if (m_pDeviceInfo == nullptr)
        return false;
    DeviceInfo device;
    const QByteArray id = strChannelId.toUtf8();
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0)
        return false;
    if (pProviderKind != nullptr) {
        // The provider is the player kind of the device's ports; devices that name none play as kind 1.
        const int nKind = std::atoi(device.m_strManufacturer.c_str());
        *pProviderKind = nKind > 0 ? nKind : 1;
    }
    if (pDeviceId != nullptr)
        *pDeviceId = device.m_strId;
    return true;
}

int QRealMonitorCtrl::StreamCountOf(const QString& strChannelId, std::string* pDeviceName,
                                    std::string* pDeviceId) const
{
    if (m_pDeviceInfo == nullptr)
        return -1;
    const QByteArray id = strChannelId.toUtf8();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0)
        return -1;
    if (pDeviceName != nullptr)
        *pDeviceName = device.m_strName;
    if (pDeviceId != nullptr)
        *pDeviceId = device.m_strId;
    EncChannelInfo channel;
    if (m_pDeviceInfo->GetChannelInfo(id.constData(), channel) != 0)
        return -1;
    return m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex);
}

QString QRealMonitorCtrl::NoStreamNotice(const std::string& strName, const std::string& strId,
                                         int nType) const
{
    return QString("%1 %2(ID:%3) %4")
        .arg(tr("Device"), QString::fromStdString(strName), QString::fromStdString(strId),
             nType == 3 ? tr("No ThirdStream Right") : tr("No AssisStream Right"));
}

bool QRealMonitorCtrl::OpenChannelAt(const QString& strChannelId, int nCell)
{
    int nKind = 1;
    if (!ReadDeviceOf(strChannelId, &nKind))
        return false;
    int nType = StreamTypeForOpen();
    if (nType == 2 || nType == 3) {
        std::string strName;
        std::string strDevice;
        const int nCount = StreamCountOf(strChannelId, &strName, &strDevice);
        // A unit that does not state its streams is taken at its word for any of them. A channel
        // opened here keeps the count rule it always had (a count of 0 opens the main stream, one
        // of four the third), where a stream changed on an open cell asks UnitPlaysStream.
        if (nCount >= 0 && !UnitCountCovers(nCount, nType)) {
            ShowNotifyDlg(NoStreamNotice(strName, strDevice, nType));
            nType = 1;
        }
    }
    m_pPlayerWnd->OpenVideo(strChannelId, nType, nKind, nCell, true);
    return true;
}

void QRealMonitorCtrl::SelectNextFreeWnd(int nCell)
{
    // The first cell without video after nCell, wrapping round; one waiting to reopen counts as free.
    m_pPlayerWnd->SelectNextFreeWnd(nCell);
}

int QRealMonitorCtrl::OpenChannel(const QString& strChannelId)
{
    int nCell = -1;
    if (m_bDisabled || m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0)
        return RealMonitorCtrlResult::kNotOpened;
    if (nCell >= m_pPlayerWnd->GetSplitType())
        return -1;
    if (RefuseWhileTour())
        return -1;
    m_pPlayerWnd->SetTourRunning(false);
    if (!OpenChannelAt(strChannelId, nCell))
        return RealMonitorCtrlResult::kNotOpened;
    SelectNextFreeWnd(nCell);
    return 0;
}

QStringList QRealMonitorCtrl::OpenChannelIds(const QStringList& channelIds, int& nCell)
{
    QStringList opened;
    for (const QString& strChannel : channelIds) {
        if (nCell < 0 || nCell >= m_pPlayerWnd->GetSplitType())
            break;
        // A channel whose device record cannot be read opens nothing; the next one takes the cell.
        if (!OpenChannelAt(strChannel, nCell))
            continue;
        SelectNextFreeWnd(nCell);
        ++nCell;
        opened << strChannel;
    }
    return opened;
}

void QRealMonitorCtrl::OpenFromTree(const QStringList& channelIds, QWidget* pFrom)
{
    if (m_bDisabled || channelIds.isEmpty() || RefuseWhileTour())
        return;
    m_pPlayerWnd->SetTourRunning(false);
    int nCell = -1;
    if (m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0)
        return;
    AddToHistory(pFrom, OpenChannelIds(channelIds, nCell));
}

void QRealMonitorCtrl::OnTreeChannelsOpened(QStringList channelIds, QWidget* pFrom)
{
    // With the intelligent marker a camera of a master-slave device opens the whole device.
    const TreeItem* pItem = channelIds.size() == 1
                                ? m_pTrees->OrgTree()->FindItemById(channelIds.front().toStdString())
                                : nullptr;
    const TreeItem* pDevice = pItem != nullptr ? pItem->parent() : nullptr;
    if (m_bIntelligent && pDevice != nullptr && pDevice->IsDevice() && m_pDeviceInfo != nullptr) {
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfo(pDevice->GetId().c_str(), device) == 0 &&
            (device.m_nDevType == 406 || device.m_nDevType == 409))
            channelIds = QRealMonitorTrees::ChannelsOf(pDevice);
    }
    OpenFromTree(channelIds, pFrom);
}

void QRealMonitorCtrl::OnAcceptDropEvent(void* pFirst, void* pSecond)
{
    // The drag names a tree window and its item; the panel vouches for both before they are read.
    const quintptr nWnd = reinterpret_cast<quintptr>(pFirst);
    const QStringList ids = m_pTrees->ChannelsOfDrop(nWnd, reinterpret_cast<quintptr>(pSecond));
    // Only compared: the panel named the window one of its trees.
    OpenFromTree(ids, reinterpret_cast<QWidget*>(nWnd));
}

void QRealMonitorCtrl::OnWndDbClick(int nWnd, int, int)
{
    if (!m_bDblMainStream)
        return;
    Grid::WndInfo info;
    if (!m_pPlayerWnd->CopyCell(nWnd, info) || info.nVideoState != Grid::OpenVideo_Result_Complete)
        return;
    // The exchange keeps the stream it left as the cell's previous type.
    if (m_pPlayerWnd->GetWndShowMode() == 0)
        m_pPlayerWnd->ExchangeStream(nWnd, 1);
    else
        m_pPlayerWnd->ExchangeStream(nWnd, info.nPrevStreamType);
}

void QRealMonitorCtrl::ApplyStreamChoice()
{
    if (m_pDeviceInfo == nullptr)
        return;
    const int nCount = m_pPlayerWnd->GetSplitType();
    for (int n = 0; n < nCount; ++n) {
        Grid::WndInfo info;
        if (!m_pPlayerWnd->CopyCell(n, info) || info.nVideoState != Grid::OpenVideo_Result_Complete ||
            info.strChannelId.isEmpty())
            continue;
        int nWanted = info.nStreamType;
        if (m_bAutoAdapt)
            nWanted = nCount > 9 ? (info.nStreamType == 1 ? 2 : info.nStreamType) : 1;
        else
            nWanted = m_nStreamType;
        if (nWanted == info.nStreamType)
            continue;
        if (nWanted != 1) {
            std::string strName;
            std::string strDevice;
            const int nStreams = StreamCountOf(info.strChannelId, &strName, &strDevice);
            if (strDevice.empty())
                continue;
            if (nStreams >= 0 && !UnitPlaysStream(nStreams, nWanted)) {
                ShowNotifyDlg(NoStreamNotice(strName, strDevice, nWanted));
                continue;
            }
        }
        m_pPlayerWnd->ExchangeStream(n, nWanted);
    }
}

int QRealMonitorCtrl::SetStreamType(int nType)
{
    m_nStreamType = nType;
    if (m_pDeviceInfo == nullptr)
        return 0;
    const int nCount = m_pPlayerWnd->GetSplitType();
    for (int n = 0; n < nCount; ++n) {
        Grid::WndInfo info;
        if (!m_pPlayerWnd->CopyCell(n, info) || info.nVideoState != Grid::OpenVideo_Result_Complete ||
            info.strChannelId.isEmpty() || info.nStreamType == nType)
            continue;
        int nKind = 1;
        if (!ReadDeviceOf(info.strChannelId, &nKind))
            continue;
        if (nType == 2 || nType == 3) {
            const int nStreams = StreamCountOf(info.strChannelId, nullptr, nullptr);
            if (nStreams >= 0 && !UnitPlaysStream(nStreams, nType)) {
                ShowNotifyDlg(nType == 3 ? tr("No ThirdStream Right") : tr("No AssisStream Right"));
                continue;
            }
        } else if (nType != 1) {
            continue;
        }
        m_pPlayerWnd->OpenVideo(info.strChannelId, nType, info.nPlayerType, n, true);
    }
    return 0;
}

void QRealMonitorCtrl::OnOpenMainStream(QString strChannelId)
{
    int nCell = -1;
    if (strChannelId.isEmpty() || m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0)
        return;
    OnOpenVideo(strChannelId, 1, nCell);
    AddMenuOpenToHistory(strChannelId);
}

void QRealMonitorCtrl::OnOpenAssistStream(QString strChannelId)
{
    int nCell = -1;
    if (strChannelId.isEmpty() || m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0)
        return;
    std::string strDevice;
    const int nStreams = StreamCountOf(strChannelId, nullptr, &strDevice);
    if (strDevice.empty())
        return;
    if (nStreams >= 0 && !UnitPlaysStream(nStreams, UnitStream::Assist)) {
        PageServicesOf(this).Tell(this, tr("This device has no AssisStream!"));
        return;
    }
    OnOpenVideo(strChannelId, 2, nCell);
    AddMenuOpenToHistory(strChannelId);
}

void QRealMonitorCtrl::OnOpenThirdStream(QString strChannelId)
{
    int nCell = -1;
    if (strChannelId.isEmpty() || m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0)
        return;
    std::string strDevice;
    const int nStreams = StreamCountOf(strChannelId, nullptr, &strDevice);
    if (strDevice.empty())
        return;
    if (nStreams >= 0 && !UnitPlaysStream(nStreams, UnitStream::Third)) {
        PageServicesOf(this).Tell(this, tr("This device has no third stream!"));
        return;
    }
    OnOpenVideo(strChannelId, 3, nCell);
    AddMenuOpenToHistory(strChannelId);
}

void QRealMonitorCtrl::OnOpenVideo(QString strChannelId, int nStreamType, int nWnd)
{
    if (m_pDeviceInfo == nullptr || nWnd < 0 || nWnd >= QRealMonitorWnd::kMaxWnd)
        return;
    int nKind = 1;
    if (!ReadDeviceOf(strChannelId, &nKind)) {
        m_pPlayerWnd->CloseVideoByWnd(nWnd);
        m_pPlayerWnd->ResetWndPicture(nWnd, true);
        m_pPlayerWnd->ShowCellText(nWnd, CellText("device delete..."));
        return;
    }
    const int nStreams = StreamCountOf(strChannelId, nullptr, nullptr);
    if (nStreams >= 0 && (nStreamType == 2 || nStreamType == 3))
        nStreamType = StreamOrMain(nStreams, nStreamType);
    m_pPlayerWnd->OpenVideo(strChannelId, nStreamType, nKind, nWnd, true);
    NoteTaskOpened();
}

void QRealMonitorCtrl::OnOpenShareVideoByChannelID(QStringList ids, QWidget* pSender)
{
    if (pSender != this || ids.isEmpty())
        return;
    if (!AskToStopTour())
        return;
    int nStart = 0;
    if (m_pPlayerWnd->GetSelWndHandle(&nStart, nullptr) != 0 || nStart < 0)
        nStart = 0;
    const int nSplit = m_pPlayerWnd->GetSplitType();
    int nCount = ids.size() + nStart;
    if (nSplit == 64) {
        nCount = 64;
    } else if (nCount > nSplit) {
        int nNew = 64;
        for (int n : QRealMonitorBar::kSplitCounts) {
            if (n >= nCount) {
                nNew = n;
                break;
            }
        }
        nCount = nNew;
        SetSplitNum(nNew);
    }
    const int nType = nCount > 9 ? 2 : 1;
    m_pPlayerWnd->SelectWnd(nStart);
    const int nOpen = qMin(ids.size(), nCount);
    for (int i = 0; i < nOpen; ++i) {
        int nKind = 1;
        if (!ReadDeviceOf(ids.at(i), &nKind))
            return;
        int nCell = nStart;
        m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr);
        m_pPlayerWnd->OpenVideo(ids.at(i), nType, nKind, nCell, true);
        SelectNextFreeWnd(nCell);
    }
    emit sgnRealSwitchShowCtrl(1, this);
}

void QRealMonitorCtrl::OnPreviewVideoSelectData(QString strDeviceId, int nSplitCode, int nFirst)
{
    int nCell = -1;
    if (m_pDeviceInfo == nullptr || m_pPlayerWnd->GetSelWndHandle(&nCell, nullptr) != 0 || nCell < 0 ||
        nCell >= QRealMonitorWnd::kMaxWnd)
        return;
    DeviceInfo device;
    const QByteArray id = strDeviceId.toUtf8();
    if (m_pDeviceInfo->GetDeviceInfo(id.constData(), device) != 0) {
        m_pPlayerWnd->CloseVideoByWnd(nCell);
        m_pPlayerWnd->ResetWndPicture(nCell, true);
        m_pPlayerWnd->ShowCellText(nCell, CellText("device delete..."));
        return;
    }
    const int nKind = std::atoi(device.m_strManufacturer.c_str());
    m_pPlayerWnd->OpenPreviewVideo(strDeviceId, nSplitCode, nFirst, nKind > 0 ? nKind : 1, nCell, true);
}

void QRealMonitorCtrl::OnSplitChanged(int nCount)
{
    SetSplitNum(nCount);
}

void QRealMonitorCtrl::OnRealPlaySliderChange()
{
    // The operator's slider: back to a normal split.
    m_pPlayerWnd->SetCustomSplitFlag(false);
}

void QRealMonitorCtrl::OnCustomSplitClicked()
{
    if (m_pCustomSplitDlg != nullptr)
        m_pCustomSplitDlg->exec();
}

void QRealMonitorCtrl::OnCustomSplitChanged(int nId)
{
    const int nCount = CustomLayoutCount(nId);
    m_nSplitOrigin = 1;
    m_pBar->SetSplitNum(nCount);
    m_bUserLayout = true;
    m_nSavedCount = nCount;
    m_pPlayerWnd->SetCustomSplitFlag(true);
    const int nSlot = nId >= 100 && nId <= 111 ? nId - 100 : 0;
    m_savedLayout = QRealMonitorTaskListener::Pack(CWndSplitStore::Instance().m_custom[nSlot]);
    ApplyLayout(m_savedLayout);
    ApplyStreamChoice();
}

void QRealMonitorCtrl::ApplyLayout(const QVector<int>& packedLayout)
{
    TaskWndScheme layout;
    if (UnpackLayout(packedLayout, layout) && layout.IsValid())
        m_pPlayerWnd->SetCustomSplit(layout);
}

void QRealMonitorCtrl::OnSplitOrSelWnd(int nValue, bool bSelect)
{
    if (m_bDisabled || !isVisible())
        return;
    if (!bSelect) {
        if (QBasePlayWnd::IsGridSplitCount(nValue))
            SetSplitNum(nValue);
        else
            PageServicesOf(this).Tell(this, tr("Division is not supported!"));
        return;
    }
    switch (nValue) {
        case -2:
            m_pPlayerWnd->MoveSelection(0);
            return;
        case -3:
            m_pPlayerWnd->MoveSelection(1);
            return;
        case -1:
            m_pPlayerWnd->MoveSelection(2);
            return;
        case 0:
            m_pPlayerWnd->MoveSelection(3);
            return;
        case -4: {
            const int nFocus = m_pPlayerWnd->SmartWnd()->GetFocusWnd();
            if (nFocus >= 0)
                m_pPlayerWnd->SmartWnd()->on_child_active(m_pPlayerWnd->SmartWnd()->Cell(nFocus),
                                                          SmartWnd_DBClick, QVariant(QPoint(0, 0)));
            return;
        }
        default:
            // Cells are numbered from 1 on the keyboard.
            if (nValue >= 1 && nValue <= QRealMonitorWnd::kMaxWnd && nValue <= m_pPlayerWnd->GetSplitType()) {
                m_pPlayerWnd->SelectWnd(nValue - 1);
                emit m_pPlayerWnd->QBasePlayWnd::sgnWndClick(nValue - 1, 0, 0);
            }
            return;
    }
}

// A tour's split: the slider follows without reporting back.
void QRealMonitorCtrl::OnSpliteWindow(int nCount)
{
    m_nSplitOrigin = 0;
    m_bTourLayout = false;
    m_pPlayerWnd->SetRowColSplitFlag(true);
    m_pPlayerWnd->SetCustomSplitFlag(false);
    m_pPlayerWnd->SetSplitNum(nCount);
    m_pBar->ConnectSplitSlider(false);
    m_pBar->SetSplitNum(nCount);
}

void QRealMonitorCtrl::OnSpliteLayout(QVector<int> packedLayout)
{
    m_nSplitOrigin = 0;
    m_bTourLayout = true;
    m_pBar->ConnectSplitSlider(false);
    m_pPlayerWnd->SetCustomSplitFlag(true);
    ApplyLayout(packedLayout);
}

void QRealMonitorCtrl::OnRecoverWindow()
{
    if (m_bUserLayout) {
        m_pBar->SetSplitNum(m_nSavedCount);
        m_pPlayerWnd->SetCustomSplitFlag(true);
        ApplyLayout(m_savedLayout);
    } else {
        if (m_bTourLayout)
            m_pPlayerWnd->SetCustomSplitFlag(false);
        m_pPlayerWnd->SetSplitNum(m_nSplitNum);
        m_pBar->SetSplitNum(m_nSplitNum);
    }
    m_nSplitOrigin = -1;
}

void QRealMonitorCtrl::OnCloseAllWnd()
{
    m_pPlayerWnd->CloseAllVideo(0);
    m_pPlayerWnd->SetTourRunning(false);
    m_pBar->ConnectSplitSlider(true);
    if ((m_bUserLayout && m_nSplitOrigin != 1) || m_bTourLayout)
        return;
    m_pPlayerWnd->SetCustomSplitFlag(false);
    m_pPlayerWnd->SetSplitNum(m_nSplitNum);
    m_pBar->SetSplitNum(m_nSplitNum);
}

}  // namespace GXM
