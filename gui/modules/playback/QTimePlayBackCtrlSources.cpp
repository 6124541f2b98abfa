// The record page and the world outside: playback to a matrix, sources that
// were removed or went offline, the reasons a playback failed, and the
// window buttons (snapshot, download, tags).
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/DownloadInfoManager.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"
#include "wbl/log/DPrintLog.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace GXM {

namespace {
const char* const kSourcesLog = "qtimeplaybackctrl";
}

QString QTimePlayBackCtrl::GetErrorReason(int nCode)
{
    struct Reason {
        int nCode;
        const char* pszText;
    };
    static const Reason reasons[] = {
        {1, QT_TR_NOOP("Fail to parse protocol")},
        {2, QT_TR_NOOP("Fail to send data")},
        {3, QT_TR_NOOP("Net connect fails")},
        {4, QT_TR_NOOP("Already login")},
        {5, QT_TR_NOOP("Already logout")},
        {6, QT_TR_NOOP("Fail to parse XML")},
        {7, QT_TR_NOOP("No right to playback")},
        {8, QT_TR_NOOP("Unknow Device")},
        {9, QT_TR_NOOP("Unknow Channel")},
        {10, QT_TR_NOOP("Device is offline")},
        {11, QT_TR_NOOP("RTSP connect fails")},
        {12, QT_TR_NOOP("RTP listening fails")},
        {13, QT_TR_NOOP("RTP connect fails")},
        {14, QT_TR_NOOP("RTSP transport fails")},
        {15, QT_TR_NOOP("Command has been canceled")},
        {16, QT_TR_NOOP("Unknow Session")},
        {430, QT_TR_NOOP("service no register")},
        {527, QT_TR_NOOP("SS service reconnect")},
        {545, QT_TR_NOOP("SS service unavaliable")},
        {-7312, QT_TR_NOOP("fail to write file")},
    };
    for (const Reason& reason : reasons)
        if (reason.nCode == nCode)
            return tr(reason.pszText);
    // The record server's own RTSP refusals (404, 453, 454...) come as 1003000 + status.
    if (nCode >= 1003400 && nCode <= 1003499)
        return tr("The record server refused to play the record");
    return QStringLiteral("%1%2").arg(tr("Playback Error Reason: "), QCommon::CovertErrorNameByType(nCode));
}

bool QTimePlayBackCtrl::MatchesSource(const QString& strChannelId, const QString& strId)
{
    if (strChannelId.isEmpty() || strId.isEmpty())
        return false;
    // A device code matches the whole part before the first "$", never a prefix of it.
    if (strId.contains('$'))
        return strChannelId == strId;
    return strChannelId.section('$', 0, 0) == strId;
}

int QTimePlayBackCtrl::RemoveSource(const QString& strId)
{
    if (!m_bPlaying || m_pDeviceInfo == nullptr || strId.isEmpty())
        return -1;
    const bool bChannel = strId.contains('$');
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || !MatchesSource(pInfo->strCameraId, strId))
            continue;
        if (m_pDownloadDlg->Wnd() == i) {
            if (m_pDownloadDlg->IsDownloading())
                StopSourceDownload(strId);
            m_pDownloadDlg->hide();
        }
        ClearWindow(i);
        m_pGrid->ShowWndTitle(i, bChannel ? tr("Chnl has been removed") : tr("Device has been removed"));
    }
    // Downloads of the source stop whether or not a window still shows it.
    StopSourceDownload(strId);
    StopTickIfIdle();
    UpdateCtrlBar();
    return 0;
}

int QTimePlayBackCtrl::OnDeviceOffline(const char* pszDeviceId, int nKind)
{
    if (nKind != 1 || pszDeviceId == nullptr || *pszDeviceId == '\0' || !m_bPlaying ||
        m_pDeviceInfo == nullptr)
        return -1;
    int nState = 0;
    if (m_pDeviceInfo->GetDeviceState(pszDeviceId, nState) == 0 && nState != 2 && nState != 0)
        return -1;
    const QString strDevice = QString::fromUtf8(pszDeviceId);
    bool bAny = false;
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        // Records kept on the platform still play; only the device's own stop.
        if (pInfo == nullptr || !MatchesSource(pInfo->strCameraId, strDevice) ||
            pInfo->nRecordSource != kSourceDevice)
            continue;
        bAny = true;
        if (pInfo->nPlayStatus != 0) {
            m_pGrid->StopSinglePlay(unsigned(i));
            m_pGrid->ShowWndTitle(i, tr("Device is offline"));
        }
    }
    StopTickIfIdle();
    if (bAny)
        StopSourceDownload(strDevice);
    UpdateCtrlBar();
    return 0;
}

int QTimePlayBackCtrl::StopSourceDownload(const QString& strId)
{
    if (!m_bDownloading || strId.isEmpty())
        return -1;
    const QString strText = strId.contains('$') ? tr("Chnl is offline or removed, stop to download!")
                                                : tr("Device is offline or removed, stop to download!");
    bool bStopped = false;
    const int nWnd = m_pDownloadDlg->Wnd();
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (m_pDownloadDlg->IsDownloading() && pInfo != nullptr && MatchesSource(pInfo->strCameraId, strId)) {
        m_pDownloadDlg->StopDownload();
        bStopped = true;
    }
    // The manager's downloads of the source stop too, whichever window started them.
    bStopped = m_pDownloadMgr->StopRunningTasks(
                   [&](const QDownloadTask& task) { return MatchesSource(task.strChannelId, strId); },
                   strText) > 0 ||
               bStopped;
    // And those of the component that neither window holds.
    bStopped = StopComponentDownloads(
                   [&](const QString& strChannel) { return MatchesSource(strChannel, strId); }) > 0 ||
               bStopped;
    if (bStopped)
        PageServicesOf(this).Tell(this, strText);
    return 0;
}

int QTimePlayBackCtrl::OnGroupChange(int nKind, const QString& strText)
{
    if ((nKind != 1 && nKind != 2) || strText.startsWith(QLatin1String("001")))
        return 0;
    RemoveUnknownSources();
    return 0;
}

void QTimePlayBackCtrl::RemoveUnknownSources()
{
    if (!m_bPlaying || m_pDeviceInfo == nullptr || m_pQueryEntry->SelectedWnd() < 0)
        return;
    // Nothing is known while the organisation is not loaded: that is no removal.
    if (m_pDeviceInfo->LockOrg() != 0)
        return;
    m_pDeviceInfo->UnlockOrg();
    QStringList gone;
    for (int i = 0; i < kMaxWnd; ++i) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo != nullptr && !pInfo->strCameraId.isEmpty() && !gone.contains(pInfo->strCameraId) &&
            !m_pDeviceInfo->IsExist(pInfo->strCameraId.toUtf8().constData(), 0))
            gone << pInfo->strCameraId;
    }
    for (const QString& strChannel : gone)
        RemoveSource(strChannel);
}

int QTimePlayBackCtrl::StopComponentDownloads(const std::function<bool(const QString&)>& match)
{
    if (!m_bDownloading)
        return 0;
    // Collected under the component's lock, stopped after it is released.
    std::vector<int> ids;
    {
        DownloadInfoManager* pManager = m_pDownload->GetDownloadInfoManager();
        std::lock_guard<std::mutex> lock(pManager->m_mutex);
        for (const auto& item : pManager->m_jobs) {
            if (!item.second || item.second->bFinished)
                continue;
            for (const std::string& strCamera : item.second->cameras)
                if (match(QString::fromStdString(strCamera))) {
                    ids.push_back(item.first);
                    break;
                }
        }
    }
    int nStopped = 0;
    for (int nId : ids)
        if (m_pDownload->StopDownload(nId, false) != -2)
            ++nStopped;
    return nStopped;
}

void QTimePlayBackCtrl::OnPlaybackMatrix(int nWnd)
{
    Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (!m_bPlaying || pInfo == nullptr)
        return;
    if (pInfo->bMatrixPlay) {
        m_pGrid->StopMatrixPlay(unsigned(nWnd));
        return;
    }
    if (pInfo->nPlayStatus == 0 || m_pMatrixSelWnd != nullptr)
        return;
    m_pMatrixSelWnd = new QUDSChnlSelTreeWnd(this);
    m_pMatrixSelWnd->Init(m_pDeviceInfo, m_pEntity, m_pTreeWorker);
    m_pMatrixSelWnd->SetWndIndex(nWnd);
    // Queued: the picker is deleted in the slot, never inside its own signal.
    connect(m_pMatrixSelWnd, &QUDSChnlSelTreeWnd::sgnOnChnlSelected, this,
            &QTimePlayBackCtrl::OnMatrixChnlSelected, Qt::QueuedConnection);
    m_pMatrixSelWnd->show();
    m_pMatrixSelWnd->raise();
}

void QTimePlayBackCtrl::OnMatrixChnlSelected(std::string strChannelId, int nWnd)
{
    if (m_pMatrixSelWnd != nullptr) {
        m_pMatrixSelWnd->UnInit();
        m_pMatrixSelWnd->close();
        m_pMatrixSelWnd->deleteLater();
        m_pMatrixSelWnd = nullptr;
    }
    if (nWnd < 0 || nWnd >= kMaxWnd || m_pDeviceInfo == nullptr)
        return;
    const QString strChannel = QString::fromStdString(strChannelId);
    for (int i = 0; i < kMaxWnd && !strChannel.isEmpty(); ++i) {
        const Grid::PlayCtrlInfo* pOther = m_pGrid->Record(i);
        if (pOther != nullptr && pOther->nPlayStatus != 0 && pOther->bMatrixPlay &&
            pOther->strMatrixChnlId == strChannel) {
            PageServicesOf(this).Tell(this, tr("the channel is Matrix,please select another channel!"));
            return;
        }
    }
    if (strChannelId.empty())
        return;
    std::string strDevice;
    ChannelInfo channel;
    if (m_pDeviceInfo->GetDevIdByChnlId(strChannelId, strDevice) != 0 ||
        m_pDeviceInfo->GetChannelBaseInfo(strChannelId.c_str(), channel) != 0) {
        WBL_LOG(kSourcesLog, wbl::DPrintLog::LEVEL_ERROR, "OnMatrixChnlSelected: no record of %s",
                strChannelId.c_str());
        return;
    }
    int nState = 0;
    if (m_pDeviceInfo->GetDeviceState(strDevice.c_str(), nState) != 0 || nState != 1) {
        ShowNotifyDlg(tr("Device is offline"));
        return;
    }
    const int nResult = m_pGrid->StartMatrixPlay(unsigned(nWnd), QString::fromStdString(strDevice),
                                                 strChannel, 9501 + channel.m_nChannelIndex);
    WBL_LOG(kSourcesLog, wbl::DPrintLog::LEVEL_INFO, "window %d to matrix channel %s: %d", nWnd,
            strChannelId.c_str(), nResult);
    // The grid answers 0 also when the decoder could not be reached.
    const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(nWnd);
    if (nResult != 0 || pInfo == nullptr || !pInfo->bMatrixPlay)
        ShowNotifyDlg(tr("Fail to send playback to matrix"));
}

void QTimePlayBackCtrl::OnPlaybackMatrixResult(int nSession, int nResult)
{
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo == nullptr || pInfo->nSessionId != nSession)
            continue;
        if (pInfo->nPlayStatus != 0 && nResult == -1) {
            if (!pInfo->bIgnoreMatrixStop) {
                pInfo->bMatrixPlay = false;
                ShowNotifyDlg(tr("Matrix playback stop"));
            }
            pInfo->bIgnoreMatrixStop = false;
        }
        return;
    }
}

void QTimePlayBackCtrl::SelectPlaybackWnd(int nWnd)
{
    if (nWnd >= 0 && nWnd < kMaxWnd) {
        m_pGrid->SelectWnd(nWnd);
        m_pTimeLine->SelectProgressBar(nWnd);
        m_pQueryEntry->SetSelectedWnd(nWnd);
        UpdateCtrlBar();
    }
}

}  // namespace GXM
