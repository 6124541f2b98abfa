// Instant playback of a live cell's last seconds in the same cell, changing
// a playing cell's stream type, locking a channel's video, sharing cells and
// moving the selection.
#include "gui/common/IPageServices.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/RecordFileExt.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QBtnMgr.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QInstantPlaybackBar.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "wbl/log/DPrintLog.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <map>

namespace GXM {

namespace {

const int kFastestSpeed = 16384;
const int kSlowestSpeed = 64;

QDateTime Now()
{
    return QNoDstDateTime::currentDateTime().toQDateTime();
}

}  // namespace

bool QRealMonitorWnd::IsInstantPlayback(int nWnd) const
{
    Grid::WndInfo* pInfo = Record(nWnd);
    return pInfo != nullptr && pInfo->nInstantRecording == 1;
}

int QRealMonitorWnd::OpenInstancePlayBack(int nWnd)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    SelectWnd(nWnd);
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pRender == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nInstantRecording == 1) {
        m_pRender->StopTimeRecord(pInfo->nPort, nullptr);
        pInfo->nInstantRecording = 0;
        return 0;
    }
    m_pRender->StartTimeRecord(pInfo->nPort);
    pInfo->nInstantRecording = 1;
    pInfo->dtInstantRecordStart = Now();
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "QRealMonitorWnd::OpenInstancePlayBack() Begin...%s",
            pInfo->dtInstantRecordStart.toString("yyyy.MM.dd.hh.mm.ss.zzz").toUtf8().constData());
    if (m_pInstantBar != nullptr)
        m_pInstantBar->setEnabled(true);
    return 0;
}

void QRealMonitorWnd::OnInstantPlayback(int nPosition)
{
    const int nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pRender == nullptr)
        return;
    const float fPos = float(nPosition) / 100.0f;
    if (pInfo->nInstantRecording == 1 && pInfo->nInstantPort == 0) {
        const QDateTime now = Now();
        // What was recorded so far goes to a file of its own; recording goes on into a new one.
        std::string strFile = (m_strRecordPath + pInfo->strRecordFile).toStdString();
        std::string strChanged;
        // The file holds what the stream carried: its kind is the one the cell's port plays.
        if (ChangeRecordFileExt(pInfo->nPlayerType, strFile, strChanged))
            strFile = strChanged;
        QDir().mkpath(m_strRecordPath);
        pInfo->strInstantFile = QString::fromStdString(strFile);
        m_pRender->StopTimeRecord(pInfo->nPort, strFile.c_str());
        pInfo->strRecordFile =
            now.toString("yyyy.MM.dd.hh.mm.ss.zzz") + (pInfo->nPlayerType == 2 ? ".hav" : ".zav");
        pInfo->dtInstantRangeStart = pInfo->dtInstantRecordStart;
        pInfo->dtInstantRecordStart = now;
        pInfo->dtInstantRangeEnd = now;
        m_pRender->StartTimeRecord(pInfo->nPort);
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "QRealMonitorWnd::OnInstantPlayback() Begin...%s",
                now.toString("yyyy.MM.dd.hh.mm.ss.zzz").toUtf8().constData());
        int nPort = 0;
        if (m_pRender->OpenPort(pInfo->nPlayerType, PlayWnd(pInfo->hWnd), &nPort, false) != 0 || nPort <= 0) {
            QFile::remove(pInfo->strInstantFile);
            pInfo->strInstantFile.clear();
            return;
        }
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
                "OnInstantPlayback:WinId[%d],Provider[%d],nPreparePort[%d],m_nPlayPort[%d]", nWnd,
                pInfo->nPlayerType, nPort, pInfo->nPort);
        // The live port stops drawing while the instant port draws into the same cell.
        m_pRender->Pause(pInfo->nPort);
        // The player answers 1 for a file that opened and plays.
        if (m_pRender->OpenFile(nPort, strFile.c_str()) < 0) {
            // Nothing to play: the port is not left open.
            m_pRender->ClosePort(nPort, false);
            m_pRender->Resume(pInfo->nPort);
            QFile::remove(pInfo->strInstantFile);
            pInfo->strInstantFile.clear();
            return;
        }
        pInfo->nInstantPort = nPort;
        AttachIvs(pInfo, nPort, DeviceTypeOf(pInfo->strChannelId));
        pInfo->byInstantEnd = 0;
        pInfo->nInstantSpeed = 1024;
        if (QCellVideoSurface* pSurface = CellSurface(nWnd))
            pSurface->Accept();
        m_pRender->SetPlayPos(nPort, fPos);
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "OnInstantPlayback:OpenPrevFile[%s], NextCurFile[%s]",
                strFile.c_str(), pInfo->strRecordFile.toUtf8().constData());
        pInfo->nInstantPlayState = 1;
        if (m_pInstantBar != nullptr) {
            m_pInstantBar->setEnabled(true);
            m_pInstantBar->BeginPlayback();
            m_pInstantBar->SetBeginTime(pInfo->dtInstantRangeStart);
            m_pInstantBar->SetEndTime(pInfo->dtInstantRangeEnd);
        }
        if (BtnMgr() != nullptr)
            BtnMgr()->hide();
    } else if (pInfo->nInstantPort != 0) {
        if (m_pInstantBar != nullptr) {
            m_pInstantBar->StartTimer();
            m_pInstantBar->setEnabled(true);
        }
        pInfo->nInstantPlayState = 1;
        pInfo->byInstantEnd = 0;
        m_pRender->SetPlayPos(pInfo->nInstantPort, fPos);
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
                "OnInstantPlayback:WinId[%d],Provider[%d],nPreparePort[%d],m_nPlayPort[%d]", nWnd,
                pInfo->nPlayerType, pInfo->nInstantPort, pInfo->nPort);
        if (pInfo->nInstantSpeed == 1024)
            m_pRender->Play(pInfo->nInstantPort);
    }
    pInfo->nInstantLength = 0;
}

void QRealMonitorWnd::OnPauseInstantPlayback()
{
    const int nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pRender == nullptr)
        return;
    const int nState = pInfo->nInstantPort == 0 ? 0 : pInfo->nInstantPlayState;
    if (nState == 0) {
        if (pInfo->nInstantPort == 0) {
            pInfo->nInstantLength = int(pInfo->dtInstantRecordStart.secsTo(Now()));
            if (m_pInstantBar != nullptr)
                m_pInstantBar->SetWindow(pInfo->nInstantLength);
        }
        OnInstantPlayback(0);
    } else if (nState == 1) {
        m_pRender->Pause(pInfo->nInstantPort);
        pInfo->nInstantPlayState = 2;
    } else {
        m_pRender->Resume(pInfo->nInstantPort);
        pInfo->nInstantPlayState = 1;
    }
    UpdateInstantPlaybackBar(nWnd);
}

void QRealMonitorWnd::OnFastInstantPlayback()
{
    const int nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pRender == nullptr || pInfo->nInstantPort == 0 ||
        pInfo->nInstantSpeed >= kFastestSpeed)
        return;
    if (pInfo->nInstantPlayState == 2) {
        m_pRender->Resume(pInfo->nInstantPort);
        pInfo->nInstantPlayState = 1;
    }
    if (m_pRender->Fast(pInfo->nInstantPort) == 0)
        pInfo->nInstantSpeed *= 2;
    UpdateInstantPlaybackBar(nWnd);
}

void QRealMonitorWnd::OnSlowInstantPlayback()
{
    const int nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pRender == nullptr || pInfo->nInstantPort == 0 ||
        pInfo->nInstantSpeed <= kSlowestSpeed)
        return;
    if (pInfo->nInstantPlayState == 2) {
        m_pRender->Resume(pInfo->nInstantPort);
        pInfo->nInstantPlayState = 1;
    }
    if (m_pRender->Slow(pInfo->nInstantPort) == 0)
        pInfo->nInstantSpeed /= 2;
    UpdateInstantPlaybackBar(nWnd);
}

void QRealMonitorWnd::OnStopInstantPlayback()
{
    Grid::WndInfo* pInfo = Record(SmartWnd()->GetHoverWnd());
    if (pInfo == nullptr)
        return;
    CloseInstantPort(pInfo, true);
}

void QRealMonitorWnd::OnInstantPlaybackOver()
{
    Grid::WndInfo* pInfo = Record(SmartWnd()->GetHoverWnd());
    if (pInfo != nullptr && pInfo->nInstantPort != 0 && pInfo->nInstantPlayState != 0)
        pInfo->nInstantPlayState = 0;
}

void QRealMonitorWnd::ReleaseInstantPort(Grid::WndInfo* pInfo)
{
    if (pInfo->nInstantPort == 0 || m_pRender == nullptr)
        return;
    m_pRender->CloseFile(pInfo->nInstantPort);
    DetachIvs(pInfo->nInstantPort);
    m_pRender->ClosePort(pInfo->nInstantPort, false);
    pInfo->nInstantPort = 0;
    pInfo->nInstantPlayState = 0;
    pInfo->nInstantSpeed = 1024;
    pInfo->byInstantEnd = 0;
    if (!pInfo->strInstantFile.isEmpty())
        QFile::remove(pInfo->strInstantFile);
    pInfo->strInstantFile.clear();
    if (QCellVideoSurface* pSurface = CellSurface(pInfo->nWndIndex))
        pSurface->Accept();
    if (m_pInstantBar != nullptr)
        m_pInstantBar->EndPlayback();
}

void QRealMonitorWnd::CloseInstantPort(Grid::WndInfo* pInfo, bool bBarTime)
{
    if (pInfo->nInstantPort == 0 || m_pRender == nullptr)
        return;
    ReleaseInstantPort(pInfo);
    m_pRender->Resume(pInfo->nPort);
    m_pRender->Play(pInfo->nPort);
    if (m_pInstantBar != nullptr && bBarTime)
        m_pInstantBar->SetBeginTime(pInfo->dtInstantRecordStart);
}

void QRealMonitorWnd::StopInstantRecording(Grid::WndInfo* pInfo)
{
    CloseInstantPort(pInfo, false);
    if (pInfo->nInstantRecording == 1 && m_pRender != nullptr)
        m_pRender->StopTimeRecord(pInfo->nPort, nullptr);
    if (pInfo->nInstantRecording == 1)
        pInfo->nInstantRecording = 0;
}

void QRealMonitorWnd::EndCellInstantPlayback(Grid::WndInfo* pInfo)
{
    if (pInfo->nInstantRecording == 1) {
        if (m_pRender != nullptr)
            m_pRender->StopTimeRecord(pInfo->nPort, nullptr);
        pInfo->nInstantRecording = 0;
    }
    ReleaseInstantPort(pInfo);
}

int QRealMonitorWnd::UpdateInstantPlaybackBar(int nWnd)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pInstantBar == nullptr || pInfo->nInstantPort == 0)
        return -1;
    if (pInfo->nInstantPlayState == 1)
        m_pInstantBar->SetButtonState(false, pInfo->nInstantSpeed != kFastestSpeed,
                                      pInfo->nInstantSpeed != kSlowestSpeed, pInfo->nInstantLength);
    else
        m_pInstantBar->SetButtonState(true, false, false, pInfo->nInstantLength);
    return 0;
}

void QRealMonitorWnd::CheckInstantEnds()
{
    if (m_pRender == nullptr)
        return;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->nInstantPort == 0 || pInfo->byInstantEnd != 0)
            continue;
        if (m_pRender->GetPlayPos(pInfo->nInstantPort) >= 0.98f) {
            pInfo->byInstantEnd = 1;
            pInfo->nInstantPlayState = 0;
            pInfo->nInstantSpeed = 1024;
        }
    }
}

int QRealMonitorWnd::SetInstantPlayback(int nValue)
{
    m_byInstantPlayback = nValue != 0 ? 1 : 0;
    if (auto* pBar = qobject_cast<QRealMonitorWndBtnMgr*>(BtnMgr()))
        pBar->SetQuickPlayEnabled(m_byInstantPlayback != 0);
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->nInstantRecording == 1)
            StopInstantRecording(pInfo);
    }
    return 0;
}

int QRealMonitorWnd::ExchangeStream(int nWnd, int nStreamType)
{
    if (m_pStream == nullptr || m_pRender == nullptr)
        return RealMonitorWndResult::kMissing;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kNoRecord;
    if (pInfo->byStreamFlag != 0)
        return 0;
    if (pInfo->nStreamType == nStreamType) {
        pInfo->nPrevStreamType = nStreamType;
        return 0;
    }
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return RealMonitorWndResult::kExchangeNotPlaying;
    StopInstantRecording(pInfo);
    m_pZoomMgr->RemoveWnd(pInfo->hWnd);
    const int nOldPort = pInfo->nPort;
    DetachIvs(nOldPort);
    if (m_pRender->ClosePort(nOldPort, false) != 0)
        return RealMonitorWndResult::kExchangePortNotClosed;
    pInfo->nPort = 0;
    pInfo->nExchangePending = 1;
    const std::string strChannel = pInfo->strChannelId.toStdString();
    const int nSession = m_pStream->ExchangeStreamType(pInfo->nSession, strChannel.c_str(), nStreamType,
                                                       m_pRender->GetDataCallback(), m_pRender, m_nCallerKey);
    if (nSession < 0)
        return RealMonitorWndResult::kExchangeNoStream;
    pInfo->nPrevStreamType = pInfo->nStreamType;
    pInfo->nStreamType = nStreamType;
    pInfo->nSession = nSession;
    pInfo->nVideoState = Grid::OpenVideo_Requested;
    int nPort = 0;
    if (m_pRender->OpenPort(pInfo->nPlayerType, PlayWnd(pInfo->hWnd), &nPort, pInfo->byStreamFlag != 0) != 0)
        return RealMonitorWndResult::kExchangeNoPort;
    pInfo->nPort = nPort;
    AttachIvs(pInfo, nPort, DeviceTypeOf(pInfo->strChannelId));
    if (QCellVideoSurface* pSurface = CellSurface(nWnd))
        pSurface->Accept();
    if (m_pRender->BindSession(nPort, nSession) != 0)
        return RealMonitorWndResult::kExchangeNoBind;
    return 0;
}

bool QRealMonitorWnd::ChannelHasStreams(const QString& strChannelId, int nStreams) const
{
    if (m_pDeviceInfo == nullptr)
        return false;
    ChannelInfo channel;
    const std::string strId = strChannelId.toStdString();
    if (m_pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0)
        return false;
    std::string strDevice = channel.m_strDevId;
    if (strDevice.empty())
        GetDevIdFromChnlId(strId, strDevice);
    const int nCount = m_pDeviceInfo->GetUnitStreamType(strDevice.c_str(), 1, channel.m_nUnitIndex);
    return nCount >= 0 && UnitPlaysStream(nCount, nStreams);
}

int QRealMonitorWnd::ChangeToStream(int nWnd, int nStreamType)
{
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    if (nStreamType == 1)
        return ExchangeStream(nWnd, 1);
    if (ChannelHasStreams(pInfo->strChannelId, nStreamType))
        ExchangeStream(nWnd, nStreamType);
    else
        PageServicesOf(this).Tell(this, nStreamType == 2 ? tr("This device has no AssisStream!")
                                                         : tr("This device has no ThirdStream!"));
    return 0;
}

int QRealMonitorWnd::ChangeToMainStream(int nWnd)
{
    return ChangeToStream(nWnd, 1);
}

int QRealMonitorWnd::ChangeToAssistStream(int nWnd)
{
    return ChangeToStream(nWnd, 2);
}

int QRealMonitorWnd::ChangeToThirdStream(int nWnd)
{
    return ChangeToStream(nWnd, 3);
}

int QRealMonitorWnd::SwitchVideoLock()
{
    const int nWnd = SmartWnd()->GetHoverWnd();
    Grid::WndInfo* pInfo = Record(nWnd);
    if (pInfo == nullptr || m_pStream == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState == Grid::OpenVideo_None || pInfo->nVideoState == Grid::OpenVideo_Result_Failed)
        return -1;
    const std::string strChannel = pInfo->strChannelId.toStdString();
    if (pInfo->byVideoLocked == 0)
        return m_pStream->LockVideo(strChannel.c_str(), true) < 0 ? -1 : 0;
    m_pStream->LockVideo(strChannel.c_str(), false);
    const QString strId = pInfo->strChannelId;
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pOther = Record(i);
        if (pOther == nullptr)
            break;
        if (pOther->strChannelId == strId)
            pOther->byVideoLocked = 0;
    }
    return 0;
}

void QRealMonitorWnd::OnVideoLockResult(int nResult, QString strChannelId, bool bLock)
{
    if (m_pDeviceInfo == nullptr || !bLock)
        return;
    if (nResult != 0) {
        emit sgnLockVideoFailed(strChannelId);
        return;
    }
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (pInfo->strChannelId == strChannelId)
            pInfo->byVideoLocked = 1;
    }
}

void QRealMonitorWnd::OnVideoLockedNotify(QString strChannelId, bool bLock)
{
    if (bLock)
        emit sgnLockVideoNotify(strChannelId);
    for (int i = 0; i < kMaxWnd; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo == nullptr)
            break;
        if (!strChannelId.isEmpty() && pInfo->strChannelId == strChannelId)
            CloseVideoByWnd(i);
    }
}

int QRealMonitorWnd::SelectWnd(int n)
{
    if (n < 0 || n >= kMaxWnd || SmartWnd() == nullptr)
        return -1;
    QBasePlayWnd::SelectWnd(n);
    // The page hears of the move as of a click on the cell.
    emit QBasePlayWnd::sgnWndClick(n, 0, 0);
    return 0;
}

int QRealMonitorWnd::SelectNextFreeWnd(int nWnd)
{
    if (nWnd == -1)
        nWnd = SmartWnd()->GetFocusWnd();
    if (nWnd < 0)
        return RealMonitorWndResult::kMissing;
    const int nCount = GetSplitType();
    int nFound = nWnd + 1;
    bool bFound = false;
    for (int i = nWnd + 1; i < nCount && !bFound; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nVideoState == Grid::OpenVideo_None) {
            nFound = i;
            bFound = true;
        }
    }
    for (int i = 0; i <= nWnd && !bFound; ++i) {
        Grid::WndInfo* pInfo = Record(i);
        if (pInfo != nullptr && pInfo->nVideoState == Grid::OpenVideo_None) {
            nFound = i;
            bFound = true;
        }
    }
    if (nFound < 0 || nFound >= nCount)
        return -1;
    QBasePlayWnd::SelectWnd(nFound);
    emit sgnSelectWndChanged(nFound);
    return 0;
}

int QRealMonitorWnd::SelectWndAt(int x, int y)
{
    const int nFocus = SmartWnd()->GetFocusWnd();
    if (nFocus < 0 || !rect().contains(x, y))
        return -1;
    QBasePlayWnd::SelectWnd(nFocus);
    return 0;
}

int QRealMonitorWnd::EmitWndClick(int nWnd, int a, int b)
{
    Grid::WndInfo* pInfo = Record(nWnd);
    if (nWnd < 0 || nWnd >= kMaxWnd)
        return -1;
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
        return -1;
    emit QBasePlayWnd::sgnWndClick(nWnd, a, b);
    return 0;
}

bool QRealMonitorWnd::IsFocusedCellPlaying() const
{
    Grid::WndInfo* pInfo = Record(SmartWnd()->GetFocusWnd());
    return pInfo != nullptr && pInfo->nVideoState != Grid::OpenVideo_None &&
           pInfo->nVideoState != Grid::OpenVideo_Result_Failed;
}

int QRealMonitorWnd::ShareVideo(bool bAll, int nWnd)
{
    // A channel id that does not fit the record's 64-byte text would name another channel when cut.
    auto fill = [](const Grid::WndInfo& info, RWSdk::ShareVideoInfo& out) {
        const QByteArray id = info.strChannelId.toUtf8();
        std::memset(&out, 0, sizeof(out));
        if (id.size() >= int(sizeof(out.szCameraId)))
            return false;
        std::memcpy(out.szCameraId, id.constData(), size_t(id.size()));
        out.nType = info.nVideoState;
        out.nSubStream = info.nStreamType;
        return true;
    };
    QVector<RWSdk::ShareVideoInfo> records;
    bool bSkippedPreview = false;
    if (!bAll) {
        Grid::WndInfo* pInfo = Record(nWnd);
        if (pInfo == nullptr)
            return RealMonitorWndResult::kMissing;
        if (pInfo->nByPreview != 0) {
            ShowNotify(tr("Can not share multi-frame video."));
            return -1;
        }
        RWSdk::ShareVideoInfo record;
        if (!fill(*pInfo, record))
            return -1;
        records.append(record);
    } else {
        std::map<QString, const Grid::WndInfo*> byChannel;
        for (int i = 0; i < kMaxWnd; ++i) {
            Grid::WndInfo* pInfo = Record(i);
            if (pInfo == nullptr)
                break;
            if (pInfo->nVideoState != Grid::OpenVideo_Result_Complete)
                continue;
            if (pInfo->nByPreview != 0) {
                bSkippedPreview = true;
                continue;
            }
            byChannel.emplace(pInfo->strChannelId, pInfo);
        }
        for (const auto& entry : byChannel) {
            RWSdk::ShareVideoInfo record;
            if (fill(*entry.second, record))
                records.append(record);
        }
        if (bSkippedPreview)
            ShowNotify(tr("Can not share multi-frame video."));
    }
    if (records.isEmpty())
        return -1;
    emit sgnOpenShareVideoDlg(records, records.size());
    return 0;
}

}  // namespace GXM
