// The screens of the current wall, and the conversion between a stored task
// and the editing model (window layouts per screen, sources per window).
#include <cstdio>
#include <cstring>
#include <vector>

#include "client/components/IMatrixTaskListener.h"
#include "client/components/TVMatrixTask.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {
// Turns the wall configuration into a map of screens and translates stored tasks to and from the
// editing model, which holds one band per screen and the sources per window. BuildScreens has to
// fill m_screens first: reading a task skips screens missing from that map, and writing one takes
// rectangles and decoder data from it. Loading fills the bands and sources under the editing lock.
// Creating or saving writes them into a task of the working scheme, uploads the result, and then
// puts a clone in the task cache. Saving also carries the task into the plan scheme when there is
// one.
const char kTVMatrixTaskEditMod[] = "TVMatrixTask";
// Track value used when the device data gives no stream type for a source.
const int kTrackDefault = 701;
// Tested as a single bit, so a state of 0x09 means offline and 0x01 means online, whatever the
// other bits say.
const int kChannelOffline = 0x08;

void CopyRect(TVWallScreen& s, const TVWallCfgScreenInfo& info)
{
    s.decoderChannelId = info.code;
    s.name = info.name;
    s.screenId = info.id;
    s.left = info.left;
    s.top = info.top;
    s.width = info.width;
    s.height = info.height;
    s.unit = info.unit;
}
}  // namespace

// Key of m_wndSources, for example "12-3" for window 3 of screen 12. The dash keeps screen 1,
// window 23 apart from screen 12, window 3. Reading and writing a task must both build the key
// here, or the sources will not be found again. Two ints with signs, the dash and the terminator
// need 24 bytes, so the buffer does not truncate.
std::string TVMatrixTask::WndKey(int screenId, int wndId)
{
    char key[32];
    snprintf(key, sizeof(key), "%d-%d", screenId, wndId);
    return key;
}

// Writes type and online only on success. The screen builders rely on this: for an empty code or
// an unknown device they skip the decoder-specific limits and keep the defaults set before the
// call.
bool TVMatrixTask::DecoderOf(const std::string& code, int* type, uint8_t* online)
{
    if (!m_pDeviceInfo || code.empty())
        return false;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(code.c_str(), device) != 0)
        return false;
    *type = device.m_nDevType;
    *online = ChannelOnline(code) ? 1 : 0;
    return true;
}

// Without a device component a channel counts as offline. The fallback through the base info
// accepts status 1 alone as online.
bool TVMatrixTask::ChannelOnline(const std::string& channelId)
{
    if (!m_pDeviceInfo)
        return false;
    // The status notices' bits win; a channel none has named yet has the
    // organisation's status.
    int bits = 0;
    if (m_pDeviceInfo->GetChannelState(channelId.c_str(), bits) == 0)
        return (bits & kChannelOffline) == 0;
    ChannelInfo channel;
    return m_pDeviceInfo->GetChannelBaseInfo(channelId.c_str(), channel) == 0 && channel.m_nStatus == 1;
}

TVWallScreen TVMatrixTask::PlainScreen(const TVWallCfgScreenInfo& info)
{
    TVWallScreen s;
    CopyRect(s, info);
    s.enabled = 1;
    s.combined = 0;
    s.maxSplit = 1;
    s.maxWindows = 0;
    // The configured sequence number serves first as the search key for the decoder output. Once
    // the output is found, its real channel index replaces it, and that index is what tasks store
    // as tvIdx and are matched against.
    s.outputIndex = info.seq;
    if (DecoderOf(s.decoderChannelId, &s.channelType, &s.online)) {
        std::string decoderDevice;
        DecChannelInfo output;
        if (m_pDeviceInfo->GetDevIdByChnlId(s.decoderChannelId, decoderDevice) == 0 &&
            m_pDeviceInfo->GetChannelInfoByUnit(decoderDevice.c_str(), DecChannelInfo::kUnitType, s.unit,
                                                s.outputIndex, output) == 0) {
            s.maxSplit = output.m_nMaxSplitScreen;
            s.outputIndex = output.m_nChannelIndex;
        }
        bool listed = false;
        // The table maps a channel type to pairs of combined flag and window count. Plain screens
        // use pairs with flag 0, and the last match wins. With a pair (0, 9) type 301 gets 9
        // windows; with no such pair it gets the built-in 16.
        auto range = m_decoderWndTable.equal_range(s.channelType);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.first == 0) {
                s.maxWindows = it->second.second;
                listed = true;
            }
        }
        if (!listed)
            s.maxWindows = s.channelType == 101 ? 4 : s.channelType == 301 ? 16 : 0;
    }
    return s;
}

TVWallScreen TVMatrixTask::CombinedScreen(const TVWallCfgScreen& screen)
{
    TVWallScreen s;
    CopyRect(s, screen.info);
    s.enabled = 1;
    s.combined = 1;
    // The value -1 marks a combined screen for FillScreen, which then stores the screen id as
    // tvIdx. A plain screen must not carry it.
    s.outputIndex = -1;
    s.maxWindows = 4;
    s.maxSplit = 16;
    for (const auto& c : screen.Children()) {
        TVWallSubScreen sub;
        sub.screenId = c.second->info.id;
        sub.seq = c.second->info.seq;
        sub.left = c.second->info.left;
        sub.top = c.second->info.top;
        sub.width = c.second->info.width;
        sub.height = c.second->info.height;
        s.subScreens.push_back(sub);
    }
    if (DecoderOf(s.decoderChannelId, &s.channelType, &s.online)) {
        int children = static_cast<int>(s.subScreens.size());
        bool wide = s.channelType == 301 || s.channelType == 101;
        bool listed = false;
        // Pairs with flag 1 apply here. For types 101 and 301 the count is per child screen: two
        // children and a pair (1, 9) give 18 windows, while type 201 with the same pair gets 9.
        // Without a pair, three children on type 301 give 48, and other types stay at 4.
        auto range = m_decoderWndTable.equal_range(s.channelType);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.first == 1) {
                s.maxWindows = wide ? children * it->second.second : it->second.second;
                listed = true;
            }
        }
        if (!listed && wide)
            s.maxWindows = children * 16;
        // A split limit of 0 means ReadTask cuts a task in screen mode 1 down to no windows on
        // this screen. Free-window tasks are not cut by this limit.
        if (s.channelType == 101)
            s.maxSplit = 0;
        else if (m_bCompactSplit && s.channelType == 201 && children < 4)
            s.maxSplit = 4;
    }
    return s;
}

// Rebuilds m_screens from the first wall of the layout. The map is emptied before the wall is
// looked up, so a result of -1 leaves no screens from the previous wall behind. Limits from the
// decoder table and the compact-split setting are worked out here, so a later change to either
// shows up only after another call.
int TVMatrixTask::BuildScreens()
{
    m_screens.clear();
    std::unique_ptr<TVWallCfg> wall;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        wall = m_layout.FirstWall();
    }
    if (!wall)
        return -1;
    for (auto s = wall->FirstScreen(); s; s = wall->NextScreen())
        m_screens[s->info.id] = PlainScreen(s->info);
    // A group holds two screen lists: the first is built as combined screens, the second as plain
    // ones. All share one map by id, so a later entry replaces an earlier one with the same id.
    for (auto g = wall->FirstGroup(); g; g = wall->NextGroup()) {
        for (auto s = g->FirstScreen(); s; s = g->NextScreen())
            m_screens[s->info.id] = CombinedScreen(*s);
        for (auto s = g->FirstScreen2(); s; s = g->NextScreen2())
            m_screens[s->info.id] = PlainScreen(s->info);
    }
    return 0;
}

// Reads a stored task into bands and, if asked, sources, using m_screens as the reference. Screens
// that no longer fit the wall are skipped without an error, so 0 can also mean that nothing was
// read. A null screen ends the read with -1 and keeps what was added before it. The caller clears
// the outputs and holds the lock that guards the task.
int TVMatrixTask::ReadTask(const TVWallTask& task, BandOprTaskMap& bands, MatrixWndSourceMap* sources,
                           bool cached)
{
    for (size_t i = 0; i < task.ScreenCount(); ++i) {
        TVWallTaskScreen* screen = task.ScreenAt(i);
        if (!screen)
            return -1;
        const TVWallTaskScreenInfo& info = screen->info;
        auto it = m_screens.find(info.screenId);
        if (it == m_screens.end())
            continue;
        const TVWallScreen& wallScreen = it->second;
        // A task screen is accepted only while the wall screen still has the decoder the task was
        // stored with; otherwise its windows would land on a different output.
        if (wallScreen.decoderChannelId.empty() || wallScreen.decoderChannelId != info.decodeId)
            continue;
        // Combined screens are exempt because their stored tvIdx is the screen id and not an
        // output index.
        if (!wallScreen.combined && wallScreen.outputIndex != info.tvIdx)
            continue;
        BandOprTaskInfo band;
        band.windowCount = info.splitNum;
        // Stored modes count from 1 and band modes from 0; FillScreen adds the 1 back. Band mode 1
        // is therefore the free-window layout.
        band.mode = info.screenMode - 1;
        // Only the regular split is limited by the decoder. A stored split of 16 on a screen with
        // maxSplit 4 becomes 4, and the windows after the fourth are dropped together with their
        // sources.
        if (info.screenMode == 1 && wallScreen.maxSplit < info.splitNum)
            band.windowCount = wallScreen.maxSplit;
        size_t take = std::min(screen->WindowCount(), static_cast<size_t>(std::max(0, band.windowCount)));
        for (size_t w = 0; w < take; ++w) {
            TVWallTaskWnd* wnd = screen->WindowAt(static_cast<int>(w));
            if (!wnd)
                continue;
            // A cached layout needs rectangles only for free windows; for a regular split the
            // window count and mode are enough.
            if (!cached || band.mode == 1)
                band.windows[wnd->id] = wnd->info;
            if (!sources)
                continue;
            std::vector<MatrixWndSource> list;
            for (const auto& c : wnd->Channels()) {
                MatrixWndSource src;
                src.channelId = c->id;
                src.deviceId = c->deviceId;
                src.no = c->no;
                src.subStream = c->subStream;
                src.timeSpan = c->timeSpan;
                src.presetPos = c->presetPos;
                src.manufacturerType = c->manufacturerType;
                src.osdText = c->OsdText;
                src.enableOsd = c->enableOsd ? 1 : 0;
                // The display name is not taken from the task but looked up again on each load, so
                // it follows renames in the device data. The device name is required by the call
                // and then dropped.
                std::string deviceName;
                if (m_pDeviceInfo)
                    m_pDeviceInfo->GetChannelAndDeviceName(c->id, src.name, deviceName);
                list.push_back(src);
            }
            if (!list.empty())
                (*sources)[WndKey(info.screenId, wnd->id)] = list;
        }
        bands[info.screenId] = band;
    }
    return 0;
}

// Replaces the editing model with the stored task. The task is looked up before anything is
// cleared, so an unknown id leaves the current edit intact. Both locks stay held during the read,
// scheme first, which is the same order CreateTask and SaveTask use.
int TVMatrixTask::LoadTaskEditModel(int taskId)
{
    wbl::DMutexGuard scheme(m_schemeLock);
    TVWallTask* task = m_pTaskScheme ? m_pTaskScheme->FindTask(taskId) : nullptr;
    if (!task)
        return -1;
    wbl::DMutexGuard edit(m_editLock);
    m_wndSources.clear();
    m_mapBandOprTaskInfo.clear();
    return ReadTask(*task, m_mapBandOprTaskInfo, &m_wndSources, false);
}

// Reads from the clone made at the last successful create or save, so unsaved edits do not appear.
// On an unknown task the caller's map is left as it was.
int TVMatrixTask::GetCachedTaskLayout(int taskId, BandOprTaskMap* bands)
{
    if (!bands)
        return -1;
    wbl::DMutexGuard guard(m_cacheLock);
    auto it = m_taskCache.find(taskId);
    TVWallTask* task = it != m_taskCache.end() && it->second ? it->second->FindTask(taskId) : nullptr;
    if (!task)
        return -1;
    bands->clear();
    return ReadTask(*task, *bands, nullptr, true);
}

// Sets the stream through the pointer and returns the track. When the device component or the
// channel record is unavailable, the requested stream passes through unchanged with the default
// track.
int TVMatrixTask::StreamAndTrack(const MatrixWndSource& src, int* stream)
{
    *stream = src.subStream;
    int track = kTrackDefault;
    if (!m_pDeviceInfo)
        return track;
    int unitType = m_pDeviceInfo->GetUnitTypeByChnlId(src.channelId);
    int unitIndex = -1;
    std::string device;
    if (unitType == 1) {
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfo(src.channelId.c_str(), channel) != 0)
            return track;
        device = channel.m_strDevId;
        unitIndex = channel.m_nUnitIndex;
        int streams = 0;
        m_pDeviceInfo->GetEncUnitSubType(device.c_str(), unitIndex, streams);
        // Stream 2 needs a device reporting 2 or 3, stream 3 needs one reporting 3. A request for
        // stream 3 on a device reporting 2 therefore becomes stream 1, not stream 2.
        bool keep = (*stream == 2 && (streams == 2 || streams == 3)) || (*stream == 3 && streams == 3);
        if ((*stream == 2 || *stream == 3) && !keep)
            *stream = 1;
    } else if (unitType == TvWallInChannelInfo::kUnitType) {
        TvWallInChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfo(src.channelId.c_str(), channel) != 0)
            return track;
        device = channel.m_strDevId;
        unitIndex = channel.m_nUnitIndex;
    } else {
        return track;
    }
    int code = m_pDeviceInfo->GetUnitStreamType(device.c_str(), 1, unitIndex);
    return code < 0 ? kTrackDefault : code;
}

// Needs a non-null device component, which WriteSource checks before calling.
void TVMatrixTask::AddSourceAccess(const MatrixWndSource& src, const TVWallScreen& screen,
                                   MonitorProjScheme& target)
{
    // One entry per channel, however many windows show it. Because an existing entry is kept as it
    // is, CreateTask and SaveTask clear the list first; otherwise an old address would survive a
    // save.
    if (target.FindExternChannel(src.channelId.c_str()))
        return;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlDeviceInfo(src.channelId, device) != 0)
        return;
    int unitType = m_pDeviceInfo->GetUnitTypeByChnlId(src.channelId);
    int channels = m_pDeviceInfo->GetTotalChannelCount(device.m_strId.c_str(), unitType);
    std::string address = device.m_strAddress;
    int port = device.m_nPort;
    if (m_nConnType == 2) {
        // The channel's own address; a TV-wall input has none and keeps the device's.
        EncChannelInfo channel;
        if (unitType == 1 && m_pDeviceInfo->GetChannelInfo(src.channelId.c_str(), channel) == 0) {
            address = channel.m_strMulticastIp;
            port = channel.m_nMulticastPort;
        }
    } else {
        DeviceInfo decoder;
        bool decoderKnown =
            m_pDeviceInfo->GetDeviceInfoByChnlId(screen.decoderChannelId.c_str(), decoder) == 0;
        int type = screen.channelType;
        // The device's own address is used when the source device has login type "2" and the
        // decoder is one of the listed types or has login type "2" itself. For a type 201 decoder
        // with another login type the registered address stays.
        bool wideDecoder =
            type == 101 || type == 205 || type == 301 || (decoderKnown && decoder.m_strLoginType == "2");
        if (wideDecoder && device.m_strLoginType == "2") {
            address = device.m_strDeviceIp;
            port = device.m_nDevicePort;
        }
    }
    target.AddExternChannel(src.channelId.c_str(), address.c_str(), port, device.m_strUser.c_str(),
                            device.m_strPassword.c_str(), src.no, 0, channels);
}

// Appends one source to a window; the order of calls is the order of the channels in the task.
// Access data is added only with a target scheme and visitor mode 1.
void TVMatrixTask::WriteSource(TVWallTaskWnd& wnd, const MatrixWndSource& src, const TVWallScreen& screen,
                               const TVWallTaskScreenInfo& info, MonitorProjScheme* target)
{
    TVWallTaskChannelAttrs a;
    a.id = src.channelId;
    a.deviceId = src.deviceId;
    a.no = src.no;
    // Sets two fields at once: the call also writes subStream, which may differ from the one in
    // the editing model.
    a.trackID = StreamAndTrack(src, &a.subStream);
    a.timeSpan = src.timeSpan;
    a.presetPos = src.presetPos;
    a.manufacturerType = src.manufacturerType;
    a.alarmType = 0;
    a.devType = 1;
    a.OsdText = src.osdText;
    a.enableOsd = src.enableOsd != 0;
    a.connType = m_nConnType;
    a.patrolMode = 0;
    wnd.AddChannel(a);
    if (target && info.visitorMode == 1 && m_pDeviceInfo)
        AddSourceAccess(src, screen, *target);
}

// Falls back to 1 when the decoder's device is unknown, and 1 is the value that makes WriteSource
// add the access data.
int TVMatrixTask::VisitorMode(const TVWallScreen& screen)
{
    // The decoder output unit's value, asked of the decoder's device.
    int mode = 1;
    std::string device;
    if (m_pDeviceInfo && m_pDeviceInfo->GetDevIdByChnlId(screen.decoderChannelId, device) == 0)
        m_pDeviceInfo->GetDecUnitSubType(device.c_str(), screen.unit, mode);
    return mode;
}

// Prepares the slot for one screen and creates its empty windows. The caller must hold m_editLock
// and keep it while using bandOut, which points into m_mapBandOprTaskInfo. A missing band is
// detected before the slot is changed.
int TVMatrixTask::FillScreen(TVWallTaskScreen& slot, const TVWallScreen& screen, bool toDecoder, bool single,
                             const BandOprTaskInfo** bandOut)
{
    TVWallTaskScreenInfo info;
    wbl::DStr::strcpy_x(info.decodeId, sizeof(info.decodeId), screen.decoderChannelId.c_str());
    wbl::DStr::strcpy_x(info.name, sizeof(info.name), screen.name.c_str());
    info.screenId = screen.screenId;
    info.left = screen.left;
    info.top = screen.top;
    info.width = screen.width;
    info.height = screen.height;
    if (screen.outputIndex == -1) {
        info.tvIdx = screen.screenId;
        info.isCombined = true;
    } else {
        info.tvIdx = screen.outputIndex;
        info.isCombined = false;
    }
    info.screenMode = 1;
    info.visitorMode = VisitorMode(screen);
    auto band = m_mapBandOprTaskInfo.find(screen.screenId);
    if (band == m_mapBandOprTaskInfo.end()) {
        WBL_LOG(kTVMatrixTaskEditMod, wbl::DPrintLog::LEVEL_ERROR,
                "cannot find nScreenNo[%d] in m_mapBandOprTaskInfo.size[%d]", screen.screenId,
                static_cast<int>(m_mapBandOprTaskInfo.size()));
        return -1;
    }
    info.screenMode = band->second.mode + 1;
    info.splitNum = band->second.windowCount;
    // For type 101 the layout is sent as free windows, counted by the rectangles present. A band
    // with mode 0, count 4 and three recorded windows becomes screen mode 2 with splitNum 3.
    if ((toDecoder || single) && screen.channelType == 101) {
        info.screenMode = 2;
        info.splitNum = static_cast<int>(band->second.windows.size());
    }
    slot.ClearWindows();
    slot.SetInfo(info);
    if (slot.CreateWindows(std::max(0, info.splitNum)) != 0)
        return -1;
    *bandOut = &band->second;
    return 0;
}

// Callers that pass a task from the scheme already hold m_schemeLock, and the editing lock is
// taken inside it. An error can come after some screens have been written, so the caller must
// treat the task as incomplete.
int TVMatrixTask::SaveTVWallTask(TVWallTask* task, MonitorProjScheme* target, bool toDecoder)
{
    std::vector<int> bound;
    if (GetBoundScreenIds(&bound) == 0)
        return -2;
    if (!task)
        return -1;
    wbl::DMutexGuard edit(m_editLock);
    if (task->CreateScreens(static_cast<int>(bound.size())) != 0)
        return -1;
    for (size_t c = 0; c < bound.size(); ++c) {
        TVWallTaskScreen* slot = task->ScreenAt(c);
        if (!slot)
            return -1;
        const TVWallScreen& screen = m_screens[bound[c]];
        const BandOprTaskInfo* band = nullptr;
        if (FillScreen(*slot, screen, toDecoder, false, &band) != 0)
            return -1;
        std::vector<int> ids;
        // Free windows keep their own ids, regular splits are numbered from 0. Free windows 3 and
        // 7 of screen 12 fill slots 0 and 1 but keep ids 3 and 7, and their sources are found
        // under "12-3" and "12-7".
        if (slot->info.screenMode == 2) {
            for (const auto& w : band->windows)
                ids.push_back(w.first);
        } else {
            for (int i = 0; i < slot->info.splitNum; ++i)
                ids.push_back(i);
        }
        // A free-window band holding more windows than its count leaves the extra ones out.
        for (size_t m = 0; m < ids.size() && m < slot->WindowCount(); ++m) {
            TVWallTaskWnd* wnd = slot->WindowAt(static_cast<int>(m));
            if (!wnd)
                continue;
            wnd->id = ids[m];
            auto w = band->windows.find(ids[m]);
            if (w != band->windows.end())
                wnd->SetInfo(w->second);
            auto s = m_wndSources.find(WndKey(screen.screenId, ids[m]));
            if (s == m_wndSources.end())
                continue;
            for (const MatrixWndSource& src : s->second)
                WriteSource(*wnd, src, screen, slot->info, target);
        }
    }
    return 0;
}

// Returns the new task id, -2 when no screen is bound, or -1 for other failures. The lock groups
// are taken in separate steps, and both the upload and the listeners run after they are released.
int TVMatrixTask::CreateTask(const char* name, int tvWallCfgId, const char* desc, IMatrixTaskListener* origin)
{
    if (WallRefused(tvWallCfgId, "CreateTask"))
        return -1;
    std::vector<int> bound;
    int count = GetBoundScreenIds(&bound);
    if (count == 0)
        return -2;
    int newId, oldCurrent;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        newId = m_nNextTaskId;
        oldCurrent = m_nCurrentTaskId;
    }
    {
        wbl::DMutexGuard scheme(m_schemeLock);
        if (!m_pTaskScheme)
            return -1;
        // The ids are collected before the new task is added, and the deletion runs over this
        // copy, because deleting while walking Tasks() would change the container being walked.
        std::vector<int> oldIds;
        for (const auto& t : m_pTaskScheme->Tasks())
            oldIds.push_back(t->id);
        TVWallTask* task = m_pTaskScheme->CreateTask(name ? name : "", count, tvWallCfgId);
        if (!task)
            return -1;
        task->id = newId;
        for (int id : oldIds) {
            // Deletion goes by id, so an older task with the same id is passed over to avoid
            // removing the new one.
            if (id != newId)
                m_pTaskScheme->DeleteTask(id);
        }
        wbl::DStr::strcpy_x(task->base.desc, sizeof(task->base.desc), desc ? desc : "");
        m_pTaskScheme->ClearExternChannels();
        if (SaveTVWallTask(task, m_pTaskScheme.get(), false) != 0) {
            m_pTaskScheme->DeleteTask(newId);
            return -1;
        }
    }
    {
        wbl::DMutexGuard guard(m_taskListLock);
        TVWallTaskBrief b;
        b.id = newId;
        wbl::DStr::strcpy_x(b.name, sizeof(b.name), name ? name : "");
        wbl::DStr::strcpy_x(b.desc, sizeof(b.desc), desc ? desc : "");
        m_taskList.push_back(b);
        m_nCurrentTaskId = newId;
        ++m_nNextTaskId;
    }
    // List entry, current id and counter are changed before the upload, so a failure has to undo
    // all three. If the new id was 8, the counter goes from 9 back to 8. The list entry is removed
    // only if it is still the last one.
    if (UploadTaskFile() != 0) {
        {
            wbl::DMutexGuard scheme(m_schemeLock);
            m_pTaskScheme->DeleteTask(newId);
        }
        wbl::DMutexGuard guard(m_taskListLock);
        --m_nNextTaskId;
        m_nCurrentTaskId = oldCurrent;
        if (!m_taskList.empty() && m_taskList.back().id == newId)
            m_taskList.pop_back();
        return -1;
    }
    CacheWorkingCopy(newId);
    // The origin is skipped because it learns the id from the return value.
    ForEachListener(origin, [&](IMatrixTaskListener* l) { l->OnTaskUpdate(0, tvWallCfgId, newId); });
    return newId;
}

// Clones the task with its access data, so later edits of the working scheme do not reach the
// cache. The clone is finished under the scheme lock and stored under the cache lock, without
// nesting the two. If the task is gone, an earlier cache entry stays.
void TVMatrixTask::CacheWorkingCopy(int taskId)
{
    std::unique_ptr<MonitorProjScheme> copy(new MonitorProjScheme);
    {
        wbl::DMutexGuard scheme(m_schemeLock);
        TVWallTask* task = m_pTaskScheme ? m_pTaskScheme->FindTask(taskId) : nullptr;
        if (!task)
            return;
        copy->AppendTask(task->Clone());
        for (const auto& c : m_pTaskScheme->ExternChannels())
            copy->CopyExternChannel(*c);
    }
    wbl::DMutexGuard guard(m_cacheLock);
    m_taskCache[taskId] = std::move(copy);
}

// Rewrites an existing task from the editing model and returns its id, or -1. Cache and plans are
// updated only after the upload succeeds, so they do not get ahead of the uploaded file.
int TVMatrixTask::SaveTask(int taskId)
{
    {
        wbl::DMutexGuard scheme(m_schemeLock);
        TVWallTask* task = m_pTaskScheme ? m_pTaskScheme->FindTask(taskId) : nullptr;
        if (!task)
            return -1;
        task->ClearScreens();
        m_pTaskScheme->ClearExternChannels();
        if (SaveTVWallTask(task, m_pTaskScheme.get(), false) != 0)
            return -1;
    }
    if (UploadTaskFile() != 0)
        return -1;
    CacheWorkingCopy(taskId);
    bool plans = false;
    {
        wbl::DMutexGuard project(m_projectLock);
        if (m_pProjectScheme) {
            plans = true;
            // The scheme lock is nested inside the project lock here. Code that holds the scheme
            // lock must not wait for the project lock, or the two threads could block each other.
            wbl::DMutexGuard scheme(m_schemeLock);
            // Replaced in place, so the plans keep their items of the task.
            TVWallTask* task = m_pTaskScheme->FindTask(taskId);
            TVWallTask* held = m_pProjectScheme->FindTask(taskId);
            if (held)
                held->CopyFrom(task);
            else
                m_pProjectScheme->AppendTask(task->Clone());
            for (const auto& c : m_pTaskScheme->ExternChannels())
                m_pProjectScheme->CopyExternChannel(*c);
        }
    }
    // Runs after both locks are released. The result of this upload does not affect the return
    // value.
    if (plans)
        UploadProjectFile(3, nullptr);
    return taskId;
}

}  // namespace GXM
