// The window sources of the task being edited: loading, handing back,
// step lists, binding checks, batch changes and removed channels.
#include "gui/common/tvwall/QGraphicConfigWnd.h"

#include "client/components/IPtzComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/StreamRule.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "wbl/log/DPrintLog.h"

#include <set>

namespace GXM {

namespace {
const char kLogMod[] = "TVWall";
}  // namespace

bool IsLocalSignalAllowed(int nDevType, int nCameraType)
{
    if (nDevType == 301)
        return nCameraType == 1 || nCameraType == 3 || nCameraType == 4;
    if (nDevType == 101)
        return nCameraType == 1 || nCameraType == 4;
    return false;
}

bool HasEncodeStream(int nDevType, int nCameraType)
{
    if (nDevType == 301)
        return nCameraType != 3;
    if (nDevType == 101)
        return nCameraType != 1 && nCameraType != 4;
    return true;
}

bool IsStreamAllowedForKind(int nDevType, int nCameraType)
{
    if (nDevType == 301)
        return nCameraType != 3 && nCameraType != 4;
    return true;
}

std::vector<MatrixWndSource>* QGraphicConfigWnd::CurList()
{
    if (m_strCurWndKey.isEmpty())
        return nullptr;
    return &m_wndSources[m_strCurWndKey.toStdString()];
}

const std::vector<MatrixWndSource>* QGraphicConfigWnd::CurList() const
{
    auto it = m_wndSources.find(m_strCurWndKey.toStdString());
    return it == m_wndSources.end() ? nullptr : &it->second;
}

int QGraphicConfigWnd::LoadTask(int nTaskId)
{
    if (m_pTask == nullptr)
        return -1;
    if (m_pTask->LoadTaskEditModel(nTaskId) != 0)
        return 0;
    m_wndSources.clear();
    m_layouts.clear();
    m_pTask->GetEditModel(&m_wndSources, &m_layouts);
    SortDevice(m_wndSources);
    for (const auto& entry : m_layouts) {
        QCommonScreenDlg* pDlg = FindScreenDlg(entry.first);
        if (pDlg == nullptr || !pDlg->isVisible())
            continue;
        const BandOprTaskInfo& layout = entry.second;
        pDlg->SetLayout(layout);
        std::vector<int> wnds;
        if (layout.mode == 1)
            for (const auto& w : layout.windows)
                wnds.push_back(w.first);
        else
            for (int b = 0; b < layout.windowCount; ++b)
                wnds.push_back(b);
        for (int b : wnds) {
            auto it = m_wndSources.find(Key(entry.first, b));
            if (it == m_wndSources.end()) {
                pDlg->ShowVideoCount(b, 0);
                continue;
            }
            pDlg->ShowVideoCount(b, int(it->second.size()));
            if (m_pPtz != nullptr)
                for (const MatrixWndSource& s : it->second)
                    m_pPtz->QueryAllPrePoint(s.channelId.c_str());
        }
    }
    SelectFirstBoundScreen();
    return 0;
}

void QGraphicConfigWnd::GetScreenLayouts(BandOprTaskMap& layouts) const
{
    for (int i = 0; i < m_nScreenDlgCount; ++i) {
        const QCommonScreenDlg* pDlg = m_screenDlgs.value(i);
        if (pDlg->isHidden())
            continue;
        BandOprTaskInfo layout;
        pDlg->GetLayout(layout);
        layouts[pDlg->GetScreenId()] = layout;
    }
}

int QGraphicConfigWnd::SaveTaskToComponent()
{
    if (m_pTask == nullptr)
        return -1;
    GetScreenLayouts(m_layouts);
    m_pTask->SetEditModel(&m_wndSources, &m_layouts);
    return 0;
}

void QGraphicConfigWnd::ClearTaskData()
{
    SetAllCheckState(false);
    SetAllStartState(false);
    SetScreensOperateState(0);
    m_nCurScreenNo = 0;
    m_strCurWndKey.clear();
    m_wndSources.clear();
    m_layouts.clear();
    for (const auto& entry : m_screens)
        if (QCommonScreenDlg* pDlg = FindScreenDlg(entry.first))
            pDlg->ClearScreen(QString::fromStdString(entry.second.decoderChannelId));
}

void QGraphicConfigWnd::ClearWndSources(int nScreenId, int nWndIndex)
{
    bool bChanged = false;
    if (nWndIndex < 0) {
        // Every window of the screen, those beyond the first 36 of a large screen too.
        const std::string strPrefix = std::to_string(nScreenId) + "-";
        for (auto it = m_wndSources.begin(); it != m_wndSources.end();) {
            if (it->first.compare(0, strPrefix.size(), strPrefix) != 0) {
                ++it;
                continue;
            }
            bChanged = bChanged || !it->second.empty();
            it = m_wndSources.erase(it);
        }
    } else {
        const std::string strKey = Key(nScreenId, nWndIndex);
        auto it = m_wndSources.find(strKey);
        if (it != m_wndSources.end()) {
            bChanged = !it->second.empty() && m_strCurWndKey.toStdString() == strKey;
            m_wndSources.erase(it);
        }
    }
    if (bChanged)
        emit SgnReloadCurWndConfig();
}

int QGraphicConfigWnd::GetCurWndSources(std::vector<MatrixWndSource>& list) const
{
    list.clear();
    if (const std::vector<MatrixWndSource>* pList = CurList())
        list = *pList;
    return 0;
}

int QGraphicConfigWnd::AddSourceToCurWnd(const MatrixWndSource& source)
{
    std::vector<MatrixWndSource>* pList = CurList();
    if (pList == nullptr)
        return -1;
    pList->push_back(source);
    if (m_bOnline)
        if (QCommonScreenDlg* pDlg = CurScreenDlg())
            pDlg->ResetCurStartCheck();
    return 0;
}

void QGraphicConfigWnd::AppendWndSources(int nScreenId, int nWndIndex,
                                         const std::vector<MatrixWndSource>& list)
{
    std::vector<MatrixWndSource>& to = m_wndSources[Key(nScreenId, nWndIndex)];
    to.insert(to.end(), list.begin(), list.end());
}

int QGraphicConfigWnd::GetSource(int nRow, MatrixWndSource& source) const
{
    const std::vector<MatrixWndSource>* pList = CurList();
    if (pList != nullptr && nRow >= 0 && nRow < int(pList->size()))
        source = (*pList)[nRow];
    return 0;
}

int QGraphicConfigWnd::DeleteSource(int nRow)
{
    std::vector<MatrixWndSource>* pList = CurList();
    if (pList == nullptr || nRow < 0 || nRow >= int(pList->size()))
        return 0;
    pList->erase(pList->begin() + nRow);
    if (m_bOnline)
        if (QCommonScreenDlg* pDlg = CurScreenDlg())
            pDlg->ResetCurStartCheck();
    return 0;
}

namespace {
template <typename F>
int EditRow(std::vector<MatrixWndSource>* pList, int nRow, F edit)
{
    if (pList != nullptr && nRow >= 0 && nRow < int(pList->size()))
        edit((*pList)[nRow]);
    return 0;
}
}  // namespace

int QGraphicConfigWnd::SetSourceStayTime(int nRow, int nValue)
{
    return EditRow(CurList(), nRow, [&](MatrixWndSource& s) { s.timeSpan = nValue; });
}

int QGraphicConfigWnd::SetSourceStreamType(int nRow, int nValue)
{
    return EditRow(CurList(), nRow, [&](MatrixWndSource& s) { s.subStream = nValue; });
}

int QGraphicConfigWnd::SetSourcePrepoint(int nRow, int nValue)
{
    return EditRow(CurList(), nRow, [&](MatrixWndSource& s) { s.presetPos = nValue; });
}

int QGraphicConfigWnd::SetSourceOsdEnable(int nRow, int nValue)
{
    return EditRow(CurList(), nRow, [&](MatrixWndSource& s) { s.enableOsd = nValue != 0 ? 1 : 0; });
}

int QGraphicConfigWnd::SetSourceOsdText(int nRow, const QString& strText)
{
    return EditRow(CurList(), nRow, [&](MatrixWndSource& s) { s.osdText = strText.toStdString(); });
}

bool QGraphicConfigWnd::GetSourceOsdEnable(int nRow) const
{
    const std::vector<MatrixWndSource>* pList = CurList();
    return pList != nullptr && nRow >= 0 && nRow < int(pList->size()) && (*pList)[nRow].enableOsd != 0;
}

int QGraphicConfigWnd::MoveSourcesUp(const std::vector<int>& rows)
{
    if (std::vector<MatrixWndSource>* pList = CurList())
        MoveRowsUp(*pList, rows);
    return 0;
}

int QGraphicConfigWnd::MoveSourcesDown(const std::vector<int>& rows)
{
    if (std::vector<MatrixWndSource>* pList = CurList())
        MoveRowsDown(*pList, rows);
    return 0;
}

void QGraphicConfigWnd::UpdateWndSourceCount(int nScreenId, int nWndIndex)
{
    if (m_nMode == 1)
        return;
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr)
        return;
    auto it = m_wndSources.find(Key(nScreenId, nWndIndex));
    pDlg->ShowVideoCount(nWndIndex, it == m_wndSources.end() ? 0 : int(it->second.size()));
}

void QGraphicConfigWnd::RefreshCurWndSourceCount()
{
    int nScreen = 0, nWnd = 0;
    if (SplitKey(m_strCurWndKey.toStdString(), nScreen, nWnd))
        UpdateWndSourceCount(m_nCurScreenNo, nWnd);
}

int QGraphicConfigWnd::CheckBindChannel(const std::string& strDevId, int nDevType) const
{
    if (CheckScreenHasDecoder(m_nCurScreenNo) != 0)
        return -1;
    const QCommonScreenDlg* pDlg = CurScreenDlg();
    if (pDlg == nullptr || !pDlg->HasWndToBind())
        return -2;
    // The screen names its decoder by an output channel: compare devices.
    if (nDevType == 101 &&
        QString::fromStdString(strDevId) != DecoderDeviceId(m_screens.at(m_nCurScreenNo).decoderChannelId))
        return -3;
    if (pDlg->GetCurWnd() < 0)
        return -4;
    return 0;
}

int QGraphicConfigWnd::SendWndToWall(int nScreenId, int nWndIndex)
{
    if (!m_bOnline || m_pTask == nullptr || m_nTVWallId < 0)
        return -1;
    SaveTaskToComponent();
    return SendOper(1, nScreenId, nWndIndex, 0);
}

bool QGraphicConfigWnd::WndTakesPart(const std::string& strKey, bool bAll, int& nScreenId,
                                     int& nWndIndex) const
{
    if (!SplitKey(strKey, nScreenId, nWndIndex))
        return false;
    const QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr)
        return false;
    if (bAll)
        return true;
    if (!pDlg->IsWndDisplay())
        return pDlg->IsTitleSelChecked();
    return pDlg->IsChildWndSelChecked(nWndIndex);
}

void QGraphicConfigWnd::SetStayTimeBatch(int nStayTime, bool& bTouched, bool bAll)
{
    for (auto& entry : m_wndSources) {
        int nScreen = -1, nWnd = -1;
        if (!WndTakesPart(entry.first, bAll, nScreen, nWnd))
            continue;
        if (entry.first == m_strCurWndKey.toStdString())
            bTouched = true;
        bool bChanged = false;
        for (MatrixWndSource& s : entry.second)
            if (s.timeSpan != nStayTime) {
                s.timeSpan = nStayTime;
                bChanged = true;
            }
        if (bChanged && nScreen != -1 && nWnd != -1)
            SendWndToWall(nScreen, nWnd);
    }
}

int QGraphicConfigWnd::SetStreamTypeBatch(int t, bool& bTouched, bool bAll)
{
    if (m_pDeviceInfo == nullptr)
        return 0;
    int nResult = 1;
    for (auto& entry : m_wndSources) {
        int nScreen = -1, nWnd = -1;
        if (!WndTakesPart(entry.first, bAll, nScreen, nWnd))
            continue;
        if (entry.first == m_strCurWndKey.toStdString())
            bTouched = true;
        auto screen = m_screens.find(nScreen);
        const QString strDecoderDev =
            screen == m_screens.end() ? QString() : DecoderDeviceId(screen->second.decoderChannelId);
        bool bChanged = false;
        for (MatrixWndSource& s : entry.second) {
            const int nUnitType = m_pDeviceInfo->GetUnitTypeByChnlId(s.channelId);
            DeviceInfo device;
            const bool bDevice = m_pDeviceInfo->GetDeviceInfoByChnlId(s.channelId.c_str(), device) == 0;
            bool bAccept = false;
            if (bDevice && nUnitType == 1) {
                EncChannelInfo channel;
                m_pDeviceInfo->GetChannelInfo(s.channelId.c_str(), channel);
                const int k = channel.m_nCameraType;
                const int d = device.m_nDevType;
                const int nStreams =
                    m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex);
                if (HasEncodeStream(d, k) || t == 5) {
                    bAccept = true;
                    if ((t == 2 || t == 3) && !UnitPlaysStream(nStreams, t))
                        bAccept = false;
                    if (t == 5 && !(IsLocalSignalAllowed(d, k) &&
                                    QString::fromStdString(device.m_strId) == strDecoderDev))
                        bAccept = false;
                }
            } else if (bDevice && device.m_nDevType == 101) {
                int k = 0;
                m_pDeviceInfo->GetCameraType(s.channelId.c_str(), k);
                bAccept = t == 5 ? IsLocalSignalAllowed(101, k) : HasEncodeStream(101, k);
            }
            if (!bAccept) {
                nResult = 0;
                continue;
            }
            if (s.subStream != t) {
                s.subStream = t;
                bChanged = true;
            }
        }
        if (bChanged && nScreen != -1 && nWnd != -1)
            SendWndToWall(nScreen, nWnd);
    }
    return nResult;
}

bool QGraphicConfigWnd::ChannelStillViewable(const std::string& strChannelId) const
{
    constexpr int32_t kViewRight = 1;
    constexpr int kVideoUnit = 1;
    return m_pDeviceInfo->IsExist(strChannelId.c_str(), 0) &&
           m_pDeviceInfo->IsRight(strChannelId.c_str(), kViewRight, kVideoUnit);
}

int QGraphicConfigWnd::RemoveChnlFromTaskWnd(const char* pszDevId)
{
    for (auto& entry : m_wndSources) {
        std::vector<MatrixWndSource>& list = entry.second;
        for (size_t i = 0; i < list.size();) {
            const MatrixWndSource& s = list[i];
            // An id names the device or the channel itself; without one, a channel the
            // operator no longer has, or may no longer view, goes.
            const bool bMatch = pszDevId != nullptr
                                    ? (s.deviceId == pszDevId || s.channelId == pszDevId)
                                    : m_pDeviceInfo != nullptr && !ChannelStillViewable(s.channelId);
            if (!bMatch) {
                ++i;
                continue;
            }
            list.erase(list.begin() + long(i));
            if (RemoveSingleChnlFromTaskWnd(m_wndSources, entry.first) != 0)
                break;
        }
    }
    return 0;
}

int QGraphicConfigWnd::ChannelModify(const char* pszDevId)
{
    if (pszDevId == nullptr) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "QGraphicConfigWnd::ChannelModify szDevId = NULL");
        return -1;
    }
    if (m_pDeviceInfo == nullptr) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                " *****QGraphicConfigWnd::ChannelModify m_pDeviceInfo = NULL");
        return -1;
    }
    for (auto& entry : m_wndSources) {
        std::vector<std::string> gone;
        for (MatrixWndSource& s : entry.second) {
            ChannelInfo channel;
            if (m_pDeviceInfo->GetChannelBaseInfo(s.channelId.c_str(), channel) == 0) {
                s.name = channel.m_strName;
                emit SgnReloadCurWndConfig();
            } else {
                WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                        "***** QGraphicConfigWnd::ChannelModify GetChnlBaseInfo Failed");
                gone.push_back(s.channelId);
            }
        }
        for (const std::string& id : gone) {
            auto& list = entry.second;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->channelId == id) {
                    list.erase(it);
                    break;
                }
            RemoveSingleChnlFromTaskWnd(m_wndSources, entry.first);
        }
    }
    return 0;
}

int QGraphicConfigWnd::RemoveSingleChnlFromTaskWnd(const MatrixWndSourceMap& sources,
                                                   const std::string& strKey)
{
    int nScreen = 0, nWnd = 0;
    if (sources.find(strKey) == sources.end() || !SplitKey(strKey, nScreen, nWnd)) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "***** ScreenInfo Err");
        return -1;
    }
    UpdateWndSourceCount(nScreen, nWnd);
    emit SgnReloadCurWndConfig();
    return 0;
}

void QGraphicConfigWnd::SortDevice(MatrixWndSourceMap& sources)
{
    if (m_pDeviceInfo == nullptr) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                " ***** QGraphicConfigWnd::SortDevice m_pDeviceInfo = NULL");
        return;
    }
    for (auto& entry : sources) {
        auto& list = entry.second;
        for (auto it = list.begin(); it != list.end();) {
            DeviceInfo device;
            if (m_pDeviceInfo->GetDeviceInfoByChnlId(it->channelId.c_str(), device) != 0)
                it = list.erase(it);
            else
                ++it;
        }
    }
}

}  // namespace GXM
