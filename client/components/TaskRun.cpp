// The running side of the tour task component: tasks, projects and the
// once-a-second worker step.
#include <algorithm>
#include <cstring>

#include "client/components/IPtzComponent.h"
#include "client/components/ITaskListener.h"
#include "client/components/Task.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
const char kTaskRunMod[] = "";
// Last second of a day, 24 * 3600 - 1. Schedule ends are inclusive, so a day runs from 0 to this
// value.
const uint32_t kLastSecond = 86399;
}  // namespace

#define TASK_LOG(...) WBL_LOG(kTaskRunMod, wbl::DPrintLog::LEVEL_ERROR, __VA_ARGS__)

// A null current channel makes StepTask open the next one without waiting, so after this call the
// windows start on the next step. It must run before anything steps a replaced or freed task,
// since current points into the old one.
void Task::ResetWindows(ListenerState& state)
{
    std::fill(state.lastSwitch.begin(), state.lastSwitch.end(), 0u);
    std::fill(state.current.begin(), state.current.end(), nullptr);
}

// Copies the split into the form the listener takes. It walks the split's own cursor, so no other
// walk over the same split may be under way.
SmartWnd_SplitInfo_t Task::SplitOf(const SchemeTask& task)
{
    SmartWnd_SplitInfo_t info;
    SchemeSplit* split = task.GetSplit();
    if (!split)
        return info;
    info.rows = split->Row();
    info.cols = split->Col();
    info.count = split->Count();
    int i = 0;
    for (SchemeSplitWnd* cell = split->FirstWnd(); cell && i < TaskWndScheme::kMaxEntries;
         cell = split->NextWnd(), ++i) {
        info.entries[i].enable = cell->enable;
        info.entries[i].combine = cell->combine;
        info.entries[i].x1 = cell->x1;
        info.entries[i].y1 = cell->y1;
        info.entries[i].x2 = cell->x2;
        info.entries[i].y2 = cell->y2;
    }
    return info;
}

// Picks the listener overload: a task with a split sends the full grid, and wndCount is then
// ignored; otherwise the bare count is sent.
void Task::LayOut(ITaskListener* listener, const SchemeTask& task, int wndCount)
{
    if (task.GetSplit())
        listener->OnSpliteWindow(SplitOf(task));
    else
        listener->OnSpliteWindow(wndCount);
}

// True when the task follows a window scheme: steps were loaded and the switch for its name is on.
// Callers rely on it to know that m_activeSteps is not empty before they index it.
bool Task::SchemeMode(const SchemeTask& task)
{
    if (m_activeSteps.empty())
        return false;
    auto it = m_schemeSwitch.find(task.name);
    return it != m_schemeSwitch.end() && it->second;
}

// Clones the task for this listener, closes the old pictures and lays the grid out; the channels
// themselves are opened by the next heartbeat(). All listeners hear code 4, with the listener that
// started it as an argument.
int Task::StartTask(int taskId, ITaskListener* listener, const char* text)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end()) {
        TASK_LOG("StartTask failed,reason: the Listener is not in Listener map");
        return TaskResult::kMissing;
    }
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme) {
        TASK_LOG("StartTask failed,reason: m_pMonitorScheme = NULL ");
        return TaskResult::kMissing;
    }
    ListenerState& state = it->second;
    SchemeTask* source = m_pMonitorScheme->FindTask(static_cast<uint32_t>(taskId));
    // Playing a clone keeps the tour apart from edits to the document and gives the worker its own
    // First/Next positions.
    state.runningTask = source ? source->Clone() : nullptr;
    listener->OnCloseAllWnd();
    ResetWindows(state);
    // Pauses belong to the previous task, so the new one starts with no window paused.
    m_pausedWindows.clear();
    if (!state.runningTask) {
        TASK_LOG("StartTask failed,reason: it->second.m_pRunningTask = NULL");
        return TaskResult::kMissing;
    }
    state.taskRunning = true;
    const SchemeTask& task = *state.runningTask;
    if (m_pWndSchemeStore) {
        // Emptied first so that no step of the previously started task remains.
        m_activeSteps.clear();
        m_pWndSchemeStore->CopyScheme(task.name, m_activeSteps);
    }
    bool schemeMode = SchemeMode(task);
    if (schemeMode)
        m_nActiveStep = 0;
    LayOut(listener, task, schemeMode ? m_activeSteps[0].wndnum : task.windowCount);
    for (auto& l : m_listeners)
        l.first->OnTaskNotify(taskId, 4, listener, text ? text : "");
    // Taken after the callbacks, so the time they need does not shorten the first step.
    m_nStepStartTick = Tick();
    return 0;
}

// Closes the windows and drops the running copy. Windows are closed even when no task runs, in
// which case the result is kMissing and nobody is notified.
int Task::StopTask(ITaskListener* listener, const char* text)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end()) {
        TASK_LOG("StopTask failed,reason: the Listener is not in Listener map");
        return TaskResult::kMissing;
    }
    ListenerState& state = it->second;
    listener->OnCloseAllWnd();
    // Needed before runningTask is freed below, as current points into it.
    ResetWindows(state);
    if (!state.runningTask)
        return TaskResult::kMissing;
    m_pausedWindows.clear();
    listener->OnRecoverWindow();
    // Read before the task is freed, because the notifications still need the id.
    int taskId = static_cast<int>(state.runningTask->id);
    state.runningTask.reset();
    state.taskRunning = false;
    for (auto& l : m_listeners)
        l.first->OnTaskNotify(taskId, 5, listener, text ? text : "");
    m_activeSteps.clear();
    m_nStepStartTick = 0;
    m_nActiveStep = -1;
    return 0;
}

// Pauses by listing every window of the task; the task stays running and heartbeat() still visits
// it. The switch times stand still, so a window whose time ran out during the pause moves on at
// the first step after the resume.
int Task::PauseTask(ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end())
        return TaskResult::kMissing;
    if (!it->second.runningTask) {
        TASK_LOG("PauseTask failed,reason: it->second.m_pRunningTask = NULL");
        return TaskResult::kMissing;
    }
    m_pausedWindows.clear();
    for (int i = 0; i < it->second.runningTask->windowCount; ++i)
        m_pausedWindows.push_back(i);
    int taskId = static_cast<int>(it->second.runningTask->id);
    for (auto& l : m_listeners)
        l.first->OnTaskNotify(taskId, 14, listener, nullptr);
    return 0;
}

int Task::ResumeTask(ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end())
        return TaskResult::kMissing;
    if (!it->second.runningTask) {
        TASK_LOG("ResumeTask failed,reason: it->second.m_pRunningTask = NULL");
        return TaskResult::kMissing;
    }
    m_pausedWindows.clear();
    const SchemeTask& task = *it->second.runningTask;
    // Sends the layout again but does not reset current, so the windows go on from the channels
    // they had.
    LayOut(listener, task, task.windowCount);
    for (auto& l : m_listeners)
        l.first->OnTaskNotify(static_cast<int>(task.id), 15, listener, nullptr);
    return 0;
}

int Task::PauseTaskByWndIndex(ITaskListener* listener, int wndIndex, bool pause)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end())
        return TaskResult::kMissing;
    if (!it->second.runningTask) {
        TASK_LOG("PauseTaskByWndIndex failed,reason: it1->second.m_pRunningTask = NULL");
        return TaskResult::kMissing;
    }
    // Looking first keeps each number in the list once, so a single erase is enough to resume.
    // Repeating a pause or resume changes nothing in the list but still notifies.
    auto found = std::find(m_pausedWindows.begin(), m_pausedWindows.end(), wndIndex);
    if (pause && found == m_pausedWindows.end())
        m_pausedWindows.push_back(wndIndex);
    else if (!pause && found != m_pausedWindows.end())
        m_pausedWindows.erase(found);
    int taskId = static_cast<int>(it->second.runningTask->id);
    for (auto& l : m_listeners)
        l.first->OnTaskNotify(taskId, pause ? 14 : 15, listener, nullptr);
    return 0;
}

int Task::PauseTaskOrProj(ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end())
        return TaskResult::kMissing;
    // Stops the schedule as well; otherwise StepProject could start the next item during the
    // pause, and StartTask clears the paused windows.
    it->second.projRunning = false;
    // The result is ignored, since a project may be between items with no task running.
    PauseTask(listener);
    return 0;
}

int Task::ResumeTaskOrProj(ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end())
        return TaskResult::kMissing;
    ListenerState& state = it->second;
    if (!state.runningProj && !state.runningTask)
        return TaskResult::kMissing;
    // The schedule continues only if a project was loaded and one of its tasks is there to resume;
    // a task on its own resumes without it.
    if (state.runningProj && state.runningTask)
        state.projRunning = true;
    ResumeTask(listener);
    return 0;
}

// Clones the project, builds its schedule and leaves the choice of the first task to the next
// heartbeat(). The listener lock is held for the whole call, the document lock only while the
// project is looked up and cloned.
int Task::StartProj(std::string name, ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    ListenerState* state = nullptr;
    {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme) {
            TASK_LOG("[BASE] StartProj failed,reason: m_pMonitorScheme = NULL ");
            return TaskResult::kMissing;
        }
        auto it = m_listeners.find(listener);
        if (!listener || it == m_listeners.end()) {
            TASK_LOG("StartProj failed,reason: the Listener is not in Listener map");
            return TaskResult::kMissing;
        }
        state = &it->second;
        listener->OnCloseAllWnd();
        ResetWindows(*state);
        SchemeProject* source = m_pMonitorScheme->FindProject(name.c_str());
        state->runningProj = source ? source->Clone() : nullptr;
        if (!state->runningProj) {
            TASK_LOG("[BASE] StartProj failed,reason: it->second.m_pRunningProj = NULL");
            return TaskResult::kMissing;
        }
    }
    BuildSchedule(listener, *state->runningProj);
    state->projRunning = true;
    // A task from before stays in runningTask but is no longer stepped; StepProject ends it
    // through StopTask when the first item is due.
    state->taskRunning = false;
    for (auto& l : m_listeners)
        l.first->OnProjNotify(state->runningProj->name, 19, listener);
    return 0;
}

int Task::StopProj(ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end())
        return TaskResult::kMissing;
    // Runs first, while the project is still set. Its result does not matter, because a project
    // without a current task must be stoppable too.
    StopTask(listener, nullptr);
    ListenerState& state = it->second;
    if (!state.runningProj)
        return TaskResult::kMissing;
    listener->OnRecoverWindow();
    // Copied because the project is freed before the listeners are told.
    std::string name = state.runningProj->name;
    state.runningProj.reset();
    state.projRunning = false;
    for (auto& l : m_listeners)
        l.first->OnProjNotify(name.c_str(), 20, listener);
    m_currentItems[listener] = ProjItem();
    return 0;
}

// Turns the project's items into a schedule. In mode 0 the default task is spread over the
// uncovered parts of the day; in mode 1 the items keep their order and play one after another.
void Task::BuildSchedule(ITaskListener* listener, const SchemeProject& source)
{
    // A fresh item has times and runtime 0, so StepProject finds it due almost at once and picks
    // the first real item.
    m_currentItems[listener] = ProjItem();
    SchemeProject project("");
    project.CopyFrom(&source);
    wbl::DMutexGuard sched(m_scheduleLock);
    ProjSchedule& schedule = m_schedules[listener];
    schedule = ProjSchedule();
    int defaultTask = -1;
    if (project.mode == 0) {
        for (SchemeProjectTask* i = project.FirstItem(); i; i = project.NextItem()) {
            if (i->beginTime == 0 && i->endTime == 0) {
                defaultTask = static_cast<int>(i->id);
                break;
            }
        }
    }
    // Sorted by begin time so that one pass finds the gaps; schedule.items keeps the project's own
    // order.
    std::map<uint32_t, ProjItem> byBegin;
    for (SchemeProjectTask* i = project.FirstItem(); i; i = project.NextItem()) {
        if (static_cast<int>(i->id) == defaultTask)
            continue;
        ProjItem item;
        item.taskId = static_cast<int>(i->id);
        item.beginTime = i->beginTime;
        item.endTime = i->endTime;
        item.runtime = i->runtime;
        schedule.items.push_back(item);
        byBegin[item.beginTime] = item;
    }
    if (defaultTask > 0) {
        uint32_t cursor = 0;
        std::vector<ProjItem> gaps;
        auto gap = [&](uint32_t from, uint32_t to) {
            ProjItem g;
            g.taskId = defaultTask;
            g.beginTime = from;
            g.endTime = to;
            gaps.push_back(g);
        };
        // The cursor is the first second not yet covered. One item from 28800 to 36000 gives a gap
        // from 0 to 28799, moves the cursor to 36001, and the last gap then runs to 86399.
        for (const auto& entry : byBegin) {
            const ProjItem& item = entry.second;
            // The test for 0 comes first because 0 - 1 wraps to 4294967295 in unsigned arithmetic
            // and would produce a gap over the whole day.
            if (item.beginTime != 0 && cursor < item.beginTime - 1)
                gap(cursor, item.beginTime - 1);
            cursor = item.endTime + 1;
        }
        if (cursor < kLastSecond)
            gap(cursor, kLastSecond);
        // Gaps go behind the timed items; SelectNext takes the first match, so a timed item wins
        // over the default task.
        schedule.items.insert(schedule.items.end(), gaps.begin(), gaps.end());
    }
    if (project.mode == 1)
        schedule.start = SecondOfDay();
    schedule.next = 0;
}

// Writes the item that applies now into m_currentItems, or task id -1 when there is none. Mode 0
// searches by the time of day, other modes take the next item in turn.
void Task::SelectNext(ITaskListener* listener, int mode)
{
    ProjItem& current = m_currentItems[listener];
    uint32_t now = SecondOfDay();
    wbl::DMutexGuard sched(m_scheduleLock);
    ProjSchedule& schedule = m_schedules[listener];
    current.taskId = -1;
    current.beginTime = 0;
    current.endTime = 0;
    if (mode == 0) {
        for (const ProjItem& item : schedule.items) {
            if (item.beginTime <= now && now <= item.endTime) {
                current.taskId = item.taskId;
                current.beginTime = item.beginTime;
                current.endTime = item.endTime;
                break;
            }
        }
        return;
    }
    if (schedule.items.empty())
        return;
    // Past the last item the rotation begins again with the first; with three items the order is
    // 0, 1, 2, 0.
    if (schedule.next < 0 || static_cast<size_t>(schedule.next) >= schedule.items.size())
        schedule.next = 0;
    const ProjItem& item = schedule.items[static_cast<size_t>(schedule.next)];
    current.taskId = item.taskId;
    current.runtime = item.runtime;
    // The new item's runtime is counted from here.
    schedule.start = now;
    ++schedule.next;
}

// Checks whether the current item is over and, if so, swaps the task. Called from heartbeat() with
// the listener lock held, which StopTask and StartTask then enter again.
void Task::StepProject(ITaskListener* listener, ListenerState& state)
{
    uint32_t now = SecondOfDay();
    auto cur = m_currentItems.find(listener);
    if (cur == m_currentItems.end() || !state.runningProj)
        return;
    std::string name = state.runningProj->name;
    bool due = false;
    int mode = state.runningProj->mode;
    if (mode == 0) {
        // Both ends belong to the item: with 28800 to 36000, second 36000 still plays and 36001 is
        // due. An empty item of 0 to 0 is due at every second but 0, so during an uncovered time
        // the lookup repeats on each step.
        due = now < cur->second.beginTime || now > cur->second.endTime;
    } else if (mode == 1) {
        wbl::DMutexGuard sched(m_scheduleLock);
        // The comparison is strict: a runtime of 30 started at second 100 is due from 131 on.
        due = now - m_schedules[listener].start > cur->second.runtime;
    }
    if (!due)
        return;
    // Chosen before the old task stops; StopTask does not touch the current item, so its id can be
    // read afterwards.
    SelectNext(listener, mode);
    StopTask(listener, name.c_str());
    int taskId = m_currentItems[listener].taskId;
    // With no item for this time the grid stays empty until a later step finds one.
    if (taskId != -1)
        StartTask(taskId, listener, name.c_str());
}

// Advances the window scheme if one is active, then moves each window whose time is up to its next
// channel. The caller must make sure that runningTask is set.
void Task::StepTask(ITaskListener* listener, ListenerState& state)
{
    uint32_t tick = Tick();
    SchemeTask& task = *state.runningTask;
    int wndCount = task.windowCount;
    if (SchemeMode(task)) {
        if (m_nActiveStep < 0 || static_cast<size_t>(m_nActiveStep) >= m_activeSteps.size())
            m_nActiveStep = 0;
        // Multiplied in 64 bits, since from 4294968 seconds on the milliseconds no longer fit into
        // 32.
        uint64_t span =
            static_cast<uint64_t>(m_activeSteps[static_cast<size_t>(m_nActiveStep)].timespan) * 1000u;
        // The subtraction is done in 32 bits before widening, which keeps it right when the tick
        // wraps: from 4294967000 to 704 gives 1000.
        if (static_cast<uint64_t>(tick - m_nStepStartTick) >= span) {
            // Returns to step 0 after the last; a scheme with a single step stays on 0 and sends
            // its layout again each time.
            m_nActiveStep = (m_nActiveStep + 1) % static_cast<int>(m_activeSteps.size());
            m_nStepStartTick = tick;
            LayOut(listener, task, m_activeSteps[static_cast<size_t>(m_nActiveStep)].wndnum);
        }
        // A scheme step may show another number of windows than the task has, so the loop below
        // follows the step.
        wndCount = m_activeSteps[static_cast<size_t>(m_nActiveStep)].wndnum;
    }
    for (int i = 0; i < wndCount; ++i) {
        if (std::find(m_pausedWindows.begin(), m_pausedWindows.end(), i) != m_pausedWindows.end())
            continue;
        // Keeps a count larger than the listener's vectors from reading past their end.
        if (static_cast<size_t>(i) >= state.lastSwitch.size())
            continue;
        SchemeChannel* current = state.current[static_cast<size_t>(i)];
        // An empty window does not wait. Otherwise a channel with timeSpan 15 opened at tick 10000
        // is kept up to 24999 and replaced at the first step from 25000 on.
        if (current && static_cast<uint64_t>(tick - state.lastSwitch[static_cast<size_t>(i)]) <
                           static_cast<uint64_t>(current->timeSpan) * 1000u)
            continue;
        SchemeWindow* window = i < SCHEME_MAX_WINDOWS ? task.GetWindow(i) : nullptr;
        if (!window)
            continue;
        SchemeChannel* next = window->NextTourChannel(current != nullptr);
        if (!next)
            continue;
        bool ptz = m_pPtz && m_pPtz->HasPtzRight(next->id) == 1;
        // A window with one channel gets the same one back; opening it again would needlessly
        // interrupt the picture.
        if (next != current) {
            listener->OnOpenVideo(next->id, next->subStream, i);
            state.current[static_cast<size_t>(i)] = next;
        } else {
            // Starts as playing, so a listener that leaves the value alone causes no reopening;
            // any other answer opens the stream again.
            int playing = 1;
            listener->OnGetPlayWndInfo(i, &playing);
            if (playing != 1)
                listener->OnOpenVideo(next->id, next->subStream, i);
        }
        // Presets outside 1 to 255, such as the default 0 of a channel, move nothing; a channel
        // without the PTZ right is shown but not moved.
        if (ptz && next->presetPos >= 1 && next->presetPos <= 255)
            m_pPtz->GotoPrePoint(next->id, next->presetPos, nullptr);
        // Set even when the same channel stays, so its time starts over.
        state.lastSwitch[static_cast<size_t>(i)] = tick;
    }
}

// The project goes first, so a task it starts is already stepped in the same pass. The lock is
// held throughout, which keeps starts, stops and pauses from other threads out of a step.
int Task::heartbeat()
{
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto& l : m_listeners) {
        if (l.second.projRunning)
            StepProject(l.first, l.second);
        // Both are tested because a StartTask that finds no task leaves runningTask null without
        // changing taskRunning.
        if (l.second.taskRunning && l.second.runningTask)
            StepTask(l.first, l.second);
    }
    return 0;
}

// Opens a saved layout once: the first channel of each window, with no rotation and no
// notification. Both locks are taken in the class's order, listeners before documents.
int Task::StartRealMonitorTask(const char* path, int taskId, ITaskListener* listener)
{
    wbl::DMutexGuard guard(m_listenerLock);
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pRealMonitorInfo) {
        TASK_LOG("StartRealMonitorTask failed,reason: m_pRealMonitorInfo = NULL ");
        return TaskResult::kMissing;
    }
    // A null path uses the layouts already in memory.
    if (path)
        m_pRealMonitorInfo->loadFromFile(path);
    auto it = m_listeners.find(listener);
    if (!listener || it == m_listeners.end()) {
        TASK_LOG("StartTask failed,reason: the Listener is not in Listener map");
        return TaskResult::kMissing;
    }
    listener->OnCloseAllWnd();
    SchemeTask* source = m_pRealMonitorInfo->FindTask(static_cast<uint32_t>(taskId));
    // Kept apart from runningTask, so heartbeat() leaves the layout alone.
    it->second.runningLayout = source ? source->Clone() : nullptr;
    if (!it->second.runningLayout) {
        TASK_LOG("StartTask failed,reason: it->second.m_pRunningRealMonitor = NULL");
        return TaskResult::kMissing;
    }
    const SchemeTask& layout = *it->second.runningLayout;
    LayOut(listener, layout, layout.windowCount);
    for (int i = 0; i < layout.windowCount && i < SCHEME_MAX_WINDOWS; ++i) {
        SchemeWindow* window = layout.GetWindow(i);
        SchemeChannel* first = window ? window->FirstChannel() : nullptr;
        if (first)
            listener->OnOpenVideo(first->id, first->subStream, i);
    }
    return 0;
}

}  // namespace GXM

// This file's own log macro ends with it: files may share one compile.
#undef TASK_LOG
