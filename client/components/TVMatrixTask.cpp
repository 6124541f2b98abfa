// The TV-wall task component: wall list, task list, task file, plans read
// back, locks and what each wall runs.
#include "client/components/TVMatrixTask.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKTvWall.h"
#include "Src/RWSDKDefine.h"
#include "client/components/CopyField.h"
#include "client/components/IMatrixTaskListener.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kMod[] = "TVMatrixTask";
const char kMonitorSchemeFile[] = "MatrixMonitorScheme.xml";
const char kProjectFilePrefix[] = "tvwallProj";

// What the wall list offers the user: a wall with both a right and a state.
bool Usable(const TVWallInfo& wall)
{
    return wall.right != 0 && wall.stat != 0;
}

// Null text empties the field. The size is deduced from the array type, so a bare pointer does not
// compile here.
template <size_t N>
void CopyText(char (&to)[N], const char* from)
{
    wbl::DStr::strcpy_x(to, N, from ? from : "");
}
}  // namespace

#define MATRIX_LOG(level, ...) WBL_LOG(kMod, level, __VA_ARGS__)

TVMatrixTask::TVMatrixTask() : m_pTaskScheme(new MonitorProjScheme), m_pProjectScheme(new MonitorProjScheme)
{
}

// Each lock has its own scope, so no two of them are held together. The SDK callbacks are not
// unregistered here; UnInit does that and has to run before the object goes.
TVMatrixTask::~TVMatrixTask()
{
    {
        wbl::DMutexGuard guard(m_schemeLock);
        m_pTaskScheme.reset();
    }
    {
        wbl::DMutexGuard guard(m_wallListLock);
        m_tvWallList.clear();
    }
    {
        wbl::DMutexGuard guard(m_taskListLock);
        m_taskList.clear();
    }
    {
        wbl::DMutexGuard guard(m_pendingLock);
        m_pendingLocks.clear();
    }
    {
        wbl::DMutexGuard guard(m_projectLock);
        m_pProjectScheme.reset();
    }
    wbl::DMutexGuard guard(m_cacheLock);
    m_taskCache.clear();
}

int TVMatrixTask::Init(IClientInitComponent* clientInit, IRWSDKEntity* entity,
                       IDeviceInfoComponent* deviceInfo)
{
    if (!clientInit || !entity || !deviceInfo)
        return -1;
    // The cast gives null for a missing module as well as for one of another type. Nothing is
    // stored until both facades are found, so a failed Init leaves the members as they were.
    auto* tvWall = dynamic_cast<IRWSDKTvWall*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_TVWALL));
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    if (!tvWall || !general) {
        MATRIX_LOG(wbl::DPrintLog::LEVEL_ERROR, "Init failed: the entity has no TV-wall or general facade");
        return -1;
    }
    m_pClientInit = clientInit;
    m_pDeviceInfo = deviceInfo;
    m_pTvWall = tvWall;
    m_pGeneral = general;
    // Registered after the pointers are set, so a callback that arrives at once finds them filled.
    m_pTvWall->AddCallbackInfo(&TVMatrixTask::SdkCallback, this);
    m_pGeneral->AddCallbackInfo(&TVMatrixTask::SdkCallback, this);
    return 0;
}

int TVMatrixTask::UnInit()
{
    {
        // Listeners go first, so a callback that still arrives while the facades are being
        // unregistered finds nobody to notify.
        wbl::DMutexGuard guard(m_listenerLock);
        m_listeners.clear();
    }
    if (m_pTvWall)
        m_pTvWall->DelCallbackInfo(&TVMatrixTask::SdkCallback, this);
    if (m_pGeneral)
        m_pGeneral->DelCallbackInfo(&TVMatrixTask::SdkCallback, this);
    m_pTvWall = nullptr;
    m_pGeneral = nullptr;
    m_pClientInit = nullptr;
    m_pDeviceInfo = nullptr;
    return 0;
}

int TVMatrixTask::AddListener(IMatrixTaskListener* listener)
{
    if (!listener)
        return -1;
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.insert(listener);
    return 0;
}

int TVMatrixTask::RemoveListener(IMatrixTaskListener* listener)
{
    if (!listener)
        return -1;
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.erase(listener);
    return 0;
}

void TVMatrixTask::ForEachListener(IMatrixTaskListener* skip,
                                   const std::function<void(IMatrixTaskListener*)>& f)
{
    // The lock stays held while the listeners run, so a RemoveListener on another thread waits for
    // the round to finish and its listener is not dropped in the middle of a call. A slow listener
    // delays those calls too.
    wbl::DMutexGuard guard(m_listenerLock);
    for (IMatrixTaskListener* l : m_listeners) {
        if (l != skip)
            f(l);
    }
}

int TVMatrixTask::ImportTaskFile(const char* path)
{
    int rc;
    {
        // The scope ends before the upload because UploadTaskFile takes m_schemeLock itself. The
        // returned code is the load's; the upload's result is not reported.
        wbl::DMutexGuard guard(m_schemeLock);
        if (!m_pTaskScheme)
            return -1;
        rc = m_pTaskScheme->loadFromFile(path);
    }
    UploadTaskFile();
    return rc;
}

int TVMatrixTask::ExportTaskFile(const char* path)
{
    // Held through the whole write, so the file cannot mix states from before and after an edit
    // made under this lock.
    wbl::DMutexGuard guard(m_schemeLock);
    if (!m_pTaskScheme)
        return -1;
    return m_pTaskScheme->saveToFile(path);
}

// The texts live in two places, the task file scheme and the task list, and each is updated under
// its own lock. A which of 0 sets the name and 1 the description; other values change neither. The
// result is 0 even when the task is found in neither place.
int TVMatrixTask::ModifyTaskBaseInfo(int taskId, const char* text, int which, IMatrixTaskListener* origin)
{
    {
        wbl::DMutexGuard guard(m_schemeLock);
        TVWallTask* task = m_pTaskScheme ? m_pTaskScheme->FindTask(taskId) : nullptr;
        if (task) {
            if (which == 0)
                CopyText(task->base.name, text);
            else if (which == 1)
                CopyText(task->base.desc, text);
        }
    }
    bool listed = false;
    int wallId;
    TVWallTaskBrief entry;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        wallId = m_nCurrentTvWallId;
        for (TVWallTaskBrief& b : m_taskList) {
            if (b.id != taskId)
                continue;
            if (which == 0)
                CopyText(b.name, text);
            else if (which == 1)
                CopyText(b.desc, text);
            // Copied after the edit so the platform call can run without the lock. That call sends
            // both texts, so changing just the name of task 7 also sends its present description.
            entry = b;
            listed = true;
            break;
        }
    }
    if (listed && m_pTvWall)
        m_pTvWall->ModifySchemeBaseInfo(wallId, taskId, entry.name, entry.desc);
    // The origin made the change and is left out of the round. Without an origin no listener is
    // told at all.
    if (origin)
        ForEachListener(origin, [&](IMatrixTaskListener* l) { l->OnTaskUpdate(1, wallId, taskId); });
    return 0;
}

// A result of 0 means the name is already in the list, and -1 that it is not or that name is null.
// The comparison is exact, so "Wall" and "wall" are different names.
int TVMatrixTask::CheckTaskName(const char* name)
{
    if (!name)
        return -1;
    wbl::DMutexGuard guard(m_taskListLock);
    for (const TVWallTaskBrief& b : m_taskList) {
        if (strcmp(b.name, name) == 0)
            return 0;
    }
    return -1;
}

int TVMatrixTask::GetTaskList(std::vector<TVWallTaskItem>* tasks)
{
    if (!tasks)
        return -1;
    tasks->clear();
    wbl::DMutexGuard guard(m_taskListLock);
    for (const TVWallTaskBrief& b : m_taskList) {
        TVWallTaskItem item;
        item.id = b.id;
        item.name = b.name;
        item.desc = b.desc;
        tasks->push_back(item);
    }
    return 0;
}

int TVMatrixTask::GetEditModel(MatrixWndSourceMap* sources, BandOprTaskMap* bands)
{
    if (!sources)
        return -1;
    wbl::DMutexGuard guard(m_editLock);
    // Insert keeps keys the caller's map already has, so a fresh copy of the model needs empty
    // maps. The bands may be left out here, but SetEditModel requires both.
    sources->insert(m_wndSources.begin(), m_wndSources.end());
    if (bands)
        bands->insert(m_mapBandOprTaskInfo.begin(), m_mapBandOprTaskInfo.end());
    return 0;
}

int TVMatrixTask::SetEditModel(const MatrixWndSourceMap* sources, const BandOprTaskMap* bands)
{
    if (!sources || !bands)
        return -1;
    // Both maps are replaced under one lock, so GetEditModel cannot return the sources of one
    // model with the bands of another.
    wbl::DMutexGuard guard(m_editLock);
    m_wndSources = *sources;
    m_mapBandOprTaskInfo = *bands;
    return 0;
}

int TVMatrixTask::QueryTVWallList()
{
    if (m_pTvWall)
        m_pTvWall->GetTvWallList();
    return 0;
}

// Returns the number of walls written, so 0 is a valid answer for a list without a usable wall and
// -1 stands only for a null output.
int TVMatrixTask::GetUsableTvWallList(std::vector<TVWallItem>* walls)
{
    if (!walls)
        return -1;
    walls->clear();
    wbl::DMutexGuard guard(m_wallListLock);
    for (const auto& w : m_tvWallList) {
        if (!Usable(w.second))
            continue;
        TVWallItem item;
        item.id = static_cast<int>(w.first);
        item.name = w.second.name;
        walls->push_back(item);
    }
    return static_cast<int>(walls->size());
}

bool TVMatrixTask::WallRefused(int tvWallId, const char* operation)
{
    // A wall the list does not hold yet keeps going (sent with version 0);
    // only what the platform said the user may not use is refused.
    wbl::DMutexGuard guard(m_wallListLock);
    auto it = m_tvWallList.find(static_cast<uint32_t>(tvWallId));
    if (it == m_tvWallList.end() || Usable(it->second))
        return false;
    MATRIX_LOG(wbl::DPrintLog::LEVEL_ERROR, "%s: TVWall id = %d, right is %d, stat is %d, refused", operation,
               tvWallId, it->second.right, it->second.stat);
    return true;
}

int TVMatrixTask::SelectTVWall(int tvWallId)
{
    if (!m_pTvWall)
        return -1;
    {
        // The wall becomes current before its details are requested, so calls that compare against
        // m_nCurrentTvWallId, such as QueryTaskInfo, accept it without waiting for the answer.
        wbl::DMutexGuard guard(m_taskListLock);
        m_nCurrentTvWallId = tvWallId;
    }
    m_pTvWall->GetTvWallInfo(tvWallId, 0);
    return 0;
}

int TVMatrixTask::SetScreenMap(const TVWallScreenMap* screens)
{
    if (!screens)
        return -1;
    // Replaces the whole map, so states set through SetScreenState survive only if the given map
    // holds them too.
    m_screens = *screens;
    return 0;
}

int TVMatrixTask::GetScreenMap(TVWallScreenMap* screens)
{
    if (!screens)
        return -1;
    *screens = m_screens;
    return 0;
}

int TVMatrixTask::GetTaskTVWallCfgId(int taskId)
{
    wbl::DMutexGuard guard(m_schemeLock);
    TVWallTask* task = m_pTaskScheme ? m_pTaskScheme->FindTask(taskId) : nullptr;
    return task ? task->base.tvWallCfgId : -1;
}

// An unknown id gives an empty string, which looks the same as a task whose name is empty;
// GetTaskDesc behaves alike.
std::string TVMatrixTask::GetTaskName(int taskId)
{
    wbl::DMutexGuard guard(m_taskListLock);
    for (const TVWallTaskBrief& b : m_taskList) {
        if (b.id == taskId)
            return b.name;
    }
    return std::string();
}

std::string TVMatrixTask::GetTaskDesc(int taskId)
{
    wbl::DMutexGuard guard(m_taskListLock);
    for (const TVWallTaskBrief& b : m_taskList) {
        if (b.id == taskId)
            return b.desc;
    }
    return std::string();
}

// Read from the task file scheme, unlike the name and description, which come from the task list.
// An unknown task gives false.
bool TVMatrixTask::IsTaskOnlineSend(int taskId)
{
    wbl::DMutexGuard guard(m_schemeLock);
    TVWallTask* task = m_pTaskScheme ? m_pTaskScheme->FindTask(taskId) : nullptr;
    return task && task->base.isOnlineSend;
}

// Takes the task out of the file scheme, the list, the platform, the cache and the plans in turn.
// The locks are taken one after another and not nested, and the platform is called with none of
// them held. A task missing from one store is still removed from the others.
int TVMatrixTask::DeleteTask(int taskId, IMatrixTaskListener* origin)
{
    {
        wbl::DMutexGuard guard(m_schemeLock);
        if (!m_pTaskScheme)
            return -1;
        m_pTaskScheme->DeleteTask(taskId);
    }
    int wallId;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        wallId = m_nCurrentTvWallId;
        for (auto it = m_taskList.begin(); it != m_taskList.end(); ++it) {
            if (it->id == taskId) {
                m_taskList.erase(it);
                break;
            }
        }
        // UploadTaskFile looks up the current id for its name and description, so it must not keep
        // pointing at a deleted task.
        if (m_nCurrentTaskId == taskId)
            m_nCurrentTaskId = 0;
    }
    if (m_pTvWall)
        m_pTvWall->DelTvWallTask(wallId, taskId);
    {
        wbl::DMutexGuard guard(m_cacheLock);
        m_taskCache.erase(taskId);
    }
    {
        wbl::DMutexGuard guard(m_projectLock);
        if (m_pProjectScheme)
            m_pProjectScheme->DeleteTask(taskId);
    }
    // Reason 3 skips the plan name check, so null is fine here. The call stands outside the block
    // above because UploadProjectFile takes m_projectLock itself.
    UploadProjectFile(3, nullptr);
    if (origin)
        ForEachListener(origin, [&](IMatrixTaskListener* l) { l->OnTaskUpdate(2, wallId, taskId); });
    return 0;
}

// With byConfig, removes the tasks of one wall configuration; otherwise, those whose wall is not
// in the wall list. With walls 1 and 3 listed, a task of wall 2 goes. The list must therefore be
// filled before such a purge, as an empty one matches no task and all of them would go.
int TVMatrixTask::PurgeTasks(bool byConfig, int tvWallCfgId)
{
    std::set<uint32_t> walls;
    if (!byConfig) {
        wbl::DMutexGuard guard(m_wallListLock);
        for (const auto& w : m_tvWallList)
            walls.insert(w.first);
    }
    int removed = 0;
    {
        wbl::DMutexGuard guard(m_schemeLock);
        if (!m_pTaskScheme)
            return 0;
        // Ids are gathered first because deleting inside the loop would change the container being
        // walked.
        std::vector<int> ids;
        for (const auto& task : m_pTaskScheme->Tasks()) {
            int cfg = task->base.tvWallCfgId;
            bool gone = byConfig ? cfg == tvWallCfgId : walls.count(static_cast<uint32_t>(cfg)) == 0;
            if (gone)
                ids.push_back(task->id);
        }
        for (int id : ids) {
            if (m_pTaskScheme->DeleteTask(id) == 0)
                ++removed;
        }
    }
    // Uploaded only when something was deleted, and after the scope above has released
    // m_schemeLock, which UploadTaskFile takes again.
    if (removed > 0)
        UploadTaskFile();
    return removed;
}

int TVMatrixTask::DownloadMonitorScheme()
{
    if (m_pGeneral)
        m_pGeneral->GetOwnerFile(kMonitorSchemeFile, -1);
    return 0;
}

int TVMatrixTask::GetTVWallName(const int* tvWallId, std::string* name)
{
    if (!tvWallId || !name)
        return -1;
    wbl::DMutexGuard guard(m_wallListLock);
    auto it = m_tvWallList.find(static_cast<uint32_t>(*tvWallId));
    if (it == m_tvWallList.end())
        return -1;
    *name = it->second.name;
    return 0;
}

int TVMatrixTask::ControlScreenPower(const char* decoderId, int a, int b, int c)
{
    if (!m_pTvWall || !decoderId)
        return -1;
    // The order changes on the way: c goes second, a third, and b last as a flag, so a=5, b=1, c=9
    // is sent as 9, 5, true.
    return m_pTvWall->TvWallPowerControl(decoderId, c, a, b != 0);
}

int TVMatrixTask::QueryTaskList(int tvWallId)
{
    if (!m_pTvWall)
        return -1;
    {
        // Cleared before the request goes out, so that entries from an early answer are not wiped.
        // Until the list is filled again, name lookups find nothing.
        wbl::DMutexGuard guard(m_taskListLock);
        m_nNextTaskId = 1;
        m_nCurrentTaskId = 0;
        m_taskList.clear();
    }
    return m_pTvWall->GetTvWallSchemeList(tvWallId);
}

int TVMatrixTask::QueryTaskInfo(int tvWallId, int taskId)
{
    if (!m_pTvWall)
        return -1;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        // Only the current wall is served, so SelectTVWall comes first. The task id is stored
        // before the request and later tells UploadTaskFile which task it is saving.
        if (tvWallId != m_nCurrentTvWallId)
            return -1;
        m_nCurrentTaskId = taskId;
    }
    return m_pTvWall->GetTvWallSchemeInfo(tvWallId, 1, nullptr, taskId);
}

int TVMatrixTask::SetScreenState(int screenId, int, uint8_t enabled, uint8_t online, int maxSplit)
{
    // Only updates screens already in the map; an unknown id fails and adds no entry. The unnamed
    // parameter is ignored.
    auto it = m_screens.find(screenId);
    if (it == m_screens.end())
        return -1;
    it->second.enabled = enabled;
    it->second.online = online;
    it->second.maxSplit = maxSplit;
    return 0;
}

int TVMatrixTask::SetDecoderPlayPort(const char* decoderId, int port, float speed)
{
    if (!m_pTvWall || !decoderId)
        return -1;
    // Speed goes before port here, the reverse of this method's own order.
    m_pTvWall->TvWallSNVDPlayPort(decoderId, speed, port);
    return 0;
}

int TVMatrixTask::SetDecoderWndCount(int channelType, int windowCount, uint8_t combined)
{
    // A channel type can have one entry per combined flag, so type 5 may hold a count of 4 for
    // flag 0 and 16 for flag 1. Setting flag 0 again replaces only its own entry. The loop must
    // stop after the erase, which invalidates the iterator.
    auto range = m_decoderWndTable.equal_range(channelType);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.first == combined) {
            m_decoderWndTable.erase(it);
            break;
        }
    }
    m_decoderWndTable.insert(std::make_pair(channelType, std::make_pair(combined, windowCount)));
    return 0;
}

int TVMatrixTask::SetConnectMode(bool on)
{
    m_bConnectMode = on;
    m_nConnType = on ? 2 : -1;
    // The result is the new connection type: -1 means the mode is off, not that the call failed.
    return m_nConnType;
}

bool TVMatrixTask::IsTVWallLocked(int tvWallId)
{
    wbl::DMutexGuard guard(m_lockListLock);
    for (const auto& l : m_lockedWalls) {
        if (l.first == tvWallId)
            return true;
    }
    return false;
}

int TVMatrixTask::SetLock(int tvWallId, int lock, int retainTime)
{
    MATRIX_LOG(wbl::DPrintLog::LEVEL_DEBUG, "SetLock: TvwallId is [%d], LockFlag is [%d]", tvWallId, lock);
    if (!m_pClientInit || !m_pTvWall || WallRefused(tvWallId, "SetLock"))
        return -1;
    ClientInfo info;
    InitClientInfo(info);
    m_pClientInit->GetClientInfo(&info);
    // Locking needs just the user's id, name and level, so the password is wiped from the local
    // copy as soon as it has been fetched.
    wbl::DStr::wipe(info.m_szPassword, sizeof(info.m_szPassword));
    // Noted before the post, whatever it returns: the answer may come back
    // before the post returns, and it erases the entry.
    {
        wbl::DMutexGuard guard(m_pendingLock);
        m_pendingLocks[tvWallId] = lock;
    }
    return m_pTvWall->LockTvWall(tvWallId, lock, retainTime, info.m_nUserId, info.m_szUserName,
                                 info.m_nUserLevel);
}

bool TVMatrixTask::IsLockPending(int tvWallId, int lock)
{
    wbl::DMutexGuard guard(m_pendingLock);
    // One request is kept per wall, so after SetLock with 1 and then 0 only 0 counts as pending.
    auto it = m_pendingLocks.find(tvWallId);
    return it != m_pendingLocks.end() && it->second == lock;
}

int TVMatrixTask::GetProjectItems(const char* name, std::vector<TVWallProjectItem>* items)
{
    if (!name || !*name || !items)
        return -1;
    wbl::DMutexGuard guard(m_projectLock);
    TVWallProject* project = m_pProjectScheme ? m_pProjectScheme->FindProject(name) : nullptr;
    // Items are appended to what the caller passes in. An unknown plan adds nothing and still
    // returns 0.
    if (project)
        items->insert(items->end(), project->Items().begin(), project->Items().end());
    return 0;
}

int TVMatrixTask::GetProjectNames(std::map<std::string, int>* names)
{
    if (!names)
        return -1;
    wbl::DMutexGuard guard(m_projectLock);
    if (!m_pProjectScheme)
        return -1;
    // A name already in the caller's map keeps its old type, so pass an empty map for current
    // values.
    for (const auto& p : m_pProjectScheme->Projects())
        names->insert(std::make_pair(std::string(p->name), p->type));
    return 0;
}

std::string TVMatrixTask::ProjectFileName(int tvWallId)
{
    char name[128];
    // Each wall has its own plan file: wall 3 gives tvwallProj_3.xml. Download and upload both
    // build the name here, so they stay in step.
    snprintf(name, sizeof(name), "%s_%d.xml", kProjectFilePrefix, tvWallId);
    return name;
}

int TVMatrixTask::DownloadProjects(int tvWallId)
{
    if (m_pGeneral)
        m_pGeneral->GetOwnerFile(ProjectFileName(tvWallId).c_str(), -1);
    return 0;
}

int TVMatrixTask::QueryCurrentTasks()
{
    if (!m_pTvWall)
        return -1;
    return m_pTvWall->GetTvWallCurrentTask();
}

int TVMatrixTask::GetRunningTaskId(int tvWallId, int* taskId)
{
    if (!taskId)
        return -1;
    wbl::DMutexGuard guard(m_runInfoLock);
    auto it = m_runInfo.find(tvWallId);
    // The output is left untouched when the wall is unknown or runs a plan, and the result is
    // still 0. Callers need to preset it to tell that case apart; GetRunningProjectName works the
    // same way for plans.
    if (it != m_runInfo.end() && it->second.type == 0)
        *taskId = it->second.taskId;
    return 0;
}

int TVMatrixTask::GetRunningProjectName(int tvWallId, std::string* name)
{
    if (!name)
        return -1;
    wbl::DMutexGuard guard(m_runInfoLock);
    auto it = m_runInfo.find(tvWallId);
    if (it != m_runInfo.end() && it->second.type == 1)
        *name = it->second.projName;
    return 0;
}

bool TVMatrixTask::IsTaskInProject(int tvWallId, int taskId)
{
    {
        // The plans in memory are saved under the current wall's file name, so another wall gets
        // false without a search. This lock is released before the plan lock is taken.
        wbl::DMutexGuard guard(m_taskListLock);
        if (tvWallId != m_nCurrentTvWallId)
            return false;
    }
    wbl::DMutexGuard guard(m_projectLock);
    if (!m_pProjectScheme)
        return false;
    for (const auto& p : m_pProjectScheme->Projects()) {
        for (const TVWallProjectItem& item : p->Items()) {
            if (item.taskId == taskId)
                return true;
        }
    }
    return false;
}

int TVMatrixTask::AddScreenFrame(const void* request)
{
    if (!m_pTvWall || !request)
        return -1;
    // The cast is unchecked: request has to point to a ScreenAddFrameInfo.
    return m_pTvWall->TvWallScreenAddFrame(static_cast<const ScreenAddFrameInfo*>(request));
}

int TVMatrixTask::NotifyTVWallInfoUpdate(int value, IMatrixTaskListener* origin)
{
    // Without an origin this does nothing and still returns 0; with one, the other listeners are
    // told. NotifyTaskInfoUpdate follows the same rule.
    if (origin)
        ForEachListener(origin, [&](IMatrixTaskListener* l) { l->OnUpdateTVWallInfo(value); });
    return 0;
}

int TVMatrixTask::NotifyTaskInfoUpdate(int a, int b, IMatrixTaskListener* origin)
{
    if (origin)
        ForEachListener(origin, [&](IMatrixTaskListener* l) { l->OnUpdateTVTaskInfo(a, b); });
    return 0;
}

// Appends to ids without clearing it and returns only the number added. A null ids gives 0, not
// -1.
int TVMatrixTask::GetBoundScreenIds(std::vector<int>* ids)
{
    if (!ids)
        return 0;
    int count = 0;
    for (const auto& s : m_screens) {
        if (!s.second.decoderChannelId.empty()) {
            ids->push_back(s.first);
            ++count;
        }
    }
    return count;
}

// Callers must have released m_schemeLock and m_taskListLock, as both are taken here in turn. A
// missing facade counts as nothing to do and returns 0.
int TVMatrixTask::UploadTaskFile()
{
    if (!m_pGeneral)
        return 0;
    std::vector<char> buffer(PRINT_CAPACITY, '\0');
    int length = 0;
    {
        wbl::DMutexGuard guard(m_schemeLock);
        // A length that reaches the capacity is refused like a failed print, so a document that
        // filled the buffer is not sent.
        if (!m_pTaskScheme || m_pTaskScheme->toStream(&length, buffer.data()) != 0 || length < 0 ||
            length >= static_cast<int>(PRINT_CAPACITY))
            return -1;
    }
    TVWallTaskBrief entry;
    int wallId, taskId;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        wallId = m_nCurrentTvWallId;
        taskId = m_nCurrentTaskId;
        // If the current task is not in the list, entry keeps its defaults and the file is sent
        // with an empty name and description.
        for (const TVWallTaskBrief& b : m_taskList) {
            if (b.id == taskId)
                entry = b;
        }
    }
    m_pGeneral->SaveOwnerFile(entry.name, buffer.data(), length, 1, wallId, taskId, entry.desc, -1);
    return 0;
}

int TVMatrixTask::UploadProjectFile(int reason, const char* name)
{
    if (!m_pGeneral)
        return 0;
    std::vector<char> buffer(PRINT_CAPACITY, '\0');
    int length = 0;
    {
        wbl::DMutexGuard guard(m_projectLock);
        if (!m_pProjectScheme)
            return 0;
        // Reasons 0 and 1 concern one named plan and upload only if it exists; other reasons
        // upload whatever is there. A skipped upload returns 0, while a failed print returns -1.
        if ((reason == 0 || reason == 1) && (!name || !m_pProjectScheme->HasProject(name)))
            return 0;
        // Once no task is left, the external channels are dropped before printing, so the saved
        // file does not carry them.
        if (m_pProjectScheme->Tasks().empty())
            m_pProjectScheme->ClearExternChannels();
        if (m_pProjectScheme->toStream(&length, buffer.data()) != 0 || length < 0 ||
            length >= static_cast<int>(PRINT_CAPACITY))
            return -1;
    }
    int wallId;
    {
        // The wall id is read after the plan lock is released, keeping the two locks apart, and it
        // picks the file that is written.
        wbl::DMutexGuard guard(m_taskListLock);
        wallId = m_nCurrentTvWallId;
    }
    m_pGeneral->SaveOwnerFile(ProjectFileName(wallId).c_str(), buffer.data(), length, 0, 0, 0, nullptr, -1);
    return 0;
}

}  // namespace GXM
