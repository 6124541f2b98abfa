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

// Collects what is known of a channel for one screen. If its device cannot be found, the facts go
// back as they were created, with bKnown not set here.
MatrixChannelFacts QGraphicConfigWnd::Facts(const std::string& strChannel, int nScreenId) const
{
    MatrixChannelFacts facts;
    DeviceInfo device;
    if (m_pDeviceInfo == nullptr || m_pDeviceInfo->GetDeviceInfoByChnlId(strChannel.c_str(), device) != 0)
        return facts;
    facts.bKnown = true;
    facts.nDevType = device.m_nDevType;
    auto screen = m_screens.find(nScreenId);
    // The screen record holds an output channel id, so it is reduced to its device before the two
    // are compared.
    facts.bOwnDecoder = screen != m_screens.end() && QString::fromStdString(device.m_strId) ==
                                                         DecoderDeviceId(screen->second.decoderChannelId);
    if (m_pDeviceInfo->GetUnitTypeByChnlId(strChannel) == 1) {
        facts.bEncoderUnit = true;
        EncChannelInfo channel;
        const bool bChannel = m_pDeviceInfo->GetChannelInfo(strChannel.c_str(), channel) == 0;
        facts.nCameraType = channel.m_nCameraType;
        facts.nUnitStreams =
            m_pDeviceInfo->GetUnitStreamType(device.m_strId.c_str(), 1, channel.m_nUnitIndex);
        // Presets are read only for camera type 1 and when the channel lookup succeeded.
        if (bChannel && channel.m_nCameraType == 1 && m_pPtz != nullptr) {
            std::vector<PtzPrePoint> presets;
            m_pPtz->GetPrePointList(strChannel.c_str(), presets);
            // The set sorts the numbers and drops repeats: presets 3, 1 and 3 become 1 and 3.
            std::set<int> numbers;
            for (const PtzPrePoint& p : presets)
                numbers.insert(p.nNumber);
            facts.presets.assign(numbers.begin(), numbers.end());
        }
    } else if (device.m_nDevType == 101) {
        m_pDeviceInfo->GetCameraType(strChannel.c_str(), facts.nCameraType);
    }
    return facts;
}

// Reads a task into the draft and then shows it on the screens. A model that fails to load leaves
// draft and screens untouched and also returns 0; only a lack of the task component returns -1.
int QGraphicConfigWnd::LoadTask(int nTaskId)
{
    if (m_pTask == nullptr)
        return -1;
    if (m_pTask->LoadTaskEditModel(nTaskId) != 0)
        return 0;
    MatrixWndSourceMap sources;
    BandOprTaskMap layouts;
    m_pTask->GetEditModel(&sources, &layouts);
    // Runs before the draft takes the sources, so steps whose device is unknown are not counted or
    // shown.
    SortDevice(sources);
    m_draft.Load(sources, layouts);
    // The screens show the layouts as the draft took them.
    for (const auto& entry : m_draft.Layouts()) {
        QCommonScreenDlg* pDlg = FindScreenDlg(entry.first);
        // Skips the display only; the draft still holds the layout of a hidden screen.
        if (pDlg == nullptr || !pDlg->isVisible())
            continue;
        const BandOprTaskInfo& layout = entry.second;
        pDlg->SetLayout(layout);
        for (const auto& wnd : layout.windows) {
            const int b = wnd.first;
            const std::vector<MatrixWndSource>& steps = m_draft.Steps(Key(entry.first, b));
            pDlg->ShowVideoCount(b, int(steps.size()));
            if (m_pPtz != nullptr)
                for (const MatrixWndSource& s : steps)
                    m_pPtz->QueryAllPrePoint(s.channelId.c_str());
        }
    }
    SelectFirstBoundScreen();
    return 0;
}

// Hands the draft to the task component. The layouts are a local copy, so the pointer to them is
// good only during the call.
int QGraphicConfigWnd::SaveTaskToComponent()
{
    if (m_pTask == nullptr)
        return -1;
    const BandOprTaskMap layouts = m_draft.LayoutsToSave();
    m_pTask->SetEditModel(&m_draft.Sources(), &layouts);
    return 0;
}

// Resets the check boxes, the operate state, the current screen, the draft and the widgets. The
// draft is emptied before the widgets are cleared, so nothing they read from it then is left over
// from the old task.
void QGraphicConfigWnd::ClearTaskData()
{
    SetAllCheckState(false);
    SetAllStartState(false);
    SetScreensOperateState(0);
    m_nCurScreenNo = 0;
    m_draft.Clear();
    for (const auto& entry : m_screens)
        if (QCommonScreenDlg* pDlg = FindScreenDlg(entry.first))
            pDlg->ClearScreen(QString::fromStdString(entry.second.decoderChannelId));
}

// Removes the steps of one window, or of the whole screen if nWndIndex is negative. The reload
// signal is kept for a change the draft reports for the screen or for the current window.
void QGraphicConfigWnd::ClearWndSources(int nScreenId, int nWndIndex)
{
    bool bChanged = false;
    if (nWndIndex < 0) {
        bChanged = m_draft.ClearScreen(nScreenId, false);
    } else {
        const std::string strKey = Key(nScreenId, nWndIndex);
        // The clearing must stand on the left: with the operands swapped, a window that is not the
        // current one would never be cleared.
        bChanged = m_draft.ClearWindow(strKey) && m_draft.Current() == strKey;
    }
    if (bChanged)
        emit SgnReloadCurWndConfig();
}

void QGraphicConfigWnd::CurWndStepsAddedOrRemoved()
{
    if (m_bOnline)
        if (QCommonScreenDlg* pDlg = CurScreenDlg())
            pDlg->ResetCurStartCheck();
}

// Shows the number of steps the draft holds for a window, so it has to run after the draft was
// changed. When the wall only switches screens there are no counts to show.
void QGraphicConfigWnd::UpdateWndSourceCount(int nScreenId, int nWndIndex)
{
    if (m_mode == WallPictureMode::SwitchScreens)
        return;
    QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr)
        return;
    pDlg->ShowVideoCount(nWndIndex, int(m_draft.Steps(Key(nScreenId, nWndIndex)).size()));
}

void QGraphicConfigWnd::RefreshCurWndSourceCount()
{
    int nScreen = 0, nWnd = 0;
    if (SplitKey(m_draft.Current(), nScreen, nWnd))
        UpdateWndSourceCount(m_nCurScreenNo, nWnd);
}

// Tests whether a device can be bound to the current window and returns 0 or the first obstacle:
// -1 for the screen's decoder, -2 for no widget or no window to bind, -3 for a type 101 device
// that is not the screen's own decoder, -4 for no current window.
int QGraphicConfigWnd::CheckBindChannel(const std::string& strDevId, int nDevType) const
{
    if (CheckScreenHasDecoder(m_nCurScreenNo) != 0)
        return -1;
    const QCommonScreenDlg* pDlg = CurScreenDlg();
    if (pDlg == nullptr || !m_draft.HasWindowToBind(m_nCurScreenNo))
        return -2;
    // The screen names its decoder by an output channel: compare devices.
    if (nDevType == 101 &&
        QString::fromStdString(strDevId) != DecoderDeviceId(m_screens.at(m_nCurScreenNo).decoderChannelId))
        return -3;
    if (m_draft.CurrentWindow(m_nCurScreenNo) < 0)
        return -4;
    return 0;
}

int QGraphicConfigWnd::SendWndToWall(int nScreenId, int nWndIndex)
{
    if (!m_bOnline || m_pTask == nullptr || m_nTVWallId < 0)
        return -1;
    // Command 1 carries only the screen and window numbers and no sources, so the component must
    // hold the current draft before it goes out.
    SaveTaskToComponent();
    return SendOper(1, nScreenId, nWndIndex, 0);
}

// Decides whether a batch change covers a window. bAll passes over the check boxes only; a key
// that cannot be split, or a screen without a widget, stays out in both cases.
bool QGraphicConfigWnd::WndTakesPart(const std::string& strKey, bool bAll) const
{
    int nScreenId = -1, nWndIndex = -1;
    if (!SplitKey(strKey, nScreenId, nWndIndex))
        return false;
    const QCommonScreenDlg* pDlg = FindScreenDlg(nScreenId);
    if (pDlg == nullptr)
        return false;
    if (bAll)
        return true;
    // Split cells share the check box in the title bar, while opened windows have one each.
    if (!m_draft.ShowsWindows(nScreenId))
        return pDlg->IsTitleSelChecked();
    return pDlg->IsChildWndSelChecked(nWndIndex);
}

// Results are not looked at, so a window that fails to go out does not hold up those after it.
void QGraphicConfigWnd::SendWindows(const std::vector<std::string>& keys)
{
    for (const std::string& strKey : keys) {
        int nScreen = -1, nWnd = -1;
        if (SplitKey(strKey, nScreen, nWnd))
            SendWndToWall(nScreen, nWnd);
    }
}

void QGraphicConfigWnd::SetStayTimeBatch(int nStayTime, bool& bTouched, bool bAll)
{
    const BatchChange change =
        m_draft.SetStayOf([&](const std::string& strKey) { return WndTakesPart(strKey, bAll); }, nStayTime);
    // Only ever turned on here, so a caller can pass the same flag through several batch calls and
    // learn whether one of them changed the current window.
    bTouched = bTouched || change.bCurrent;
    SendWindows(change.changed);
}

// Returns 0 if a window refused the stream type or there is no device information, else 1. After a
// refusal the windows that did change are still sent.
int QGraphicConfigWnd::SetStreamTypeBatch(int nStreamType, bool& bTouched, bool bAll)
{
    if (m_pDeviceInfo == nullptr)
        return 0;
    const BatchChange change = m_draft.SetStreamOf(
        [&](const std::string& strKey) { return WndTakesPart(strKey, bAll); }, nStreamType, *this);
    bTouched = bTouched || change.bCurrent;
    SendWindows(change.changed);
    return change.bRefused ? 0 : 1;
}

// Needs m_pDeviceInfo to be set; the caller tests it first. The channel must both exist and carry
// the view right.
bool QGraphicConfigWnd::ChannelStillViewable(const std::string& strChannelId) const
{
    constexpr int32_t kViewRight = 1;
    constexpr int kVideoUnit = 1;
    return m_pDeviceInfo->IsExist(strChannelId.c_str(), 0) &&
           m_pDeviceInfo->IsRight(strChannelId.c_str(), kViewRight, kVideoUnit);
}

int QGraphicConfigWnd::RemoveChnlFromTaskWnd(const char* pszDevId)
{
    const std::string strId = pszDevId != nullptr ? pszDevId : "";
    // An id names the device or the channel itself; without one, a channel the
    // operator no longer has, or may no longer view, goes.
    const auto windows = m_draft.RemoveChannels([&](const MatrixWndSource& s) {
        // Without an id and without device information nothing counts as lost, so no step is
        // removed merely because the lookup is not available.
        return pszDevId != nullptr ? (s.deviceId == strId || s.channelId == strId)
                                   : m_pDeviceInfo != nullptr && !ChannelStillViewable(s.channelId);
    });
    for (const std::string& strKey : windows)
        RemoveSingleChnlFromTaskWnd(strKey);
    return 0;
}

// The id is only tested for null. The work is done on the channel ids the draft passes to the
// function below, which looks up the current name of each.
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
    bool bRenamed = false;
    const auto windows = m_draft.RenameOrDrop(
        [&](const std::string& strChannel, std::string& strName) {
            ChannelInfo channel;
            if (m_pDeviceInfo->GetChannelBaseInfo(strChannel.c_str(), channel) != 0) {
                WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR,
                        "***** QGraphicConfigWnd::ChannelModify GetChnlBaseInfo Failed");
                // False tells the draft that the channel has no base information any more, and
                // strName is left alone.
                return false;
            }
            strName = channel.m_strName;
            return true;
        },
        &bRenamed);
    // One signal covers all new names. Windows that lost steps follow one by one, each with its
    // own count and signal.
    if (bRenamed)
        emit SgnReloadCurWndConfig();
    for (const std::string& strKey : windows)
        RemoveSingleChnlFromTaskWnd(strKey);
    return 0;
}

// Takes nothing out of the draft: the callers have already done so, and this brings the count on
// the screen and the window's settings up to date.
int QGraphicConfigWnd::RemoveSingleChnlFromTaskWnd(const std::string& strKey)
{
    int nScreen = 0, nWnd = 0;
    if (!SplitKey(strKey, nScreen, nWnd)) {
        WBL_LOG(kLogMod, wbl::DPrintLog::LEVEL_ERROR, "***** ScreenInfo Err");
        return -1;
    }
    UpdateWndSourceCount(nScreen, nWnd);
    emit SgnReloadCurWndConfig();
    return 0;
}

// Does not change the order of the steps; it drops those whose channel has no known device. A
// window that loses all its steps stays in the map with an empty list, and without device
// information the sources are left as they came.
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
            // Erasing returns the step after the removed one, so the iterator moves on only when
            // nothing was erased; otherwise a step would be skipped unchecked.
            if (m_pDeviceInfo->GetDeviceInfoByChnlId(it->channelId.c_str(), device) != 0)
                it = list.erase(it);
            else
                ++it;
        }
    }
}

}  // namespace GXM
