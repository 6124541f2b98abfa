#include "client/components/Task.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "client/components/ITaskListener.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/time/DTime.h"

namespace GXM {

namespace {
const char kMod[] = "";
}  // namespace

#define TASK_LOG(level, ...) WBL_LOG(kMod, level, __VA_ARGS__)

Task::Task()
    : m_pMonitorScheme(new MonitorScheme),
      m_pRealMonitorInfo(new MonitorScheme),
      m_pWndSchemeStore(new WndSchemeStore)
{
    m_clock.tick = [] { return wbl::DTime::GetTick(); };
    m_clock.secondOfDay = [] {
        time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    m_worker.Start([this] { Run(); }, "TourTask");
}

Task::~Task()
{
    m_bStop = true;
    m_wake.Set();
    m_worker.Join();
    m_pausedWindows.clear();
}

void Task::Run()
{
    // A step, then the pause; a changed pause counts from the last step.
    auto last = std::chrono::steady_clock::now();
    while (!m_bStop) {
        auto due = last + std::chrono::milliseconds(m_nStepMs.load());
        auto now = std::chrono::steady_clock::now();
        if (now < due) {
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count();
            m_wake.Wait(static_cast<int>(std::min<long long>(wait + 1, 1000)));
            continue;
        }
        last = now;
        heartbeat();
    }
}

void Task::SetClock(const TaskClock& clock)
{
    std::lock_guard<std::mutex> guard(m_clockMutex);
    m_clock = clock;
}

void Task::SetStepInterval(int ms)
{
    m_nStepMs = ms < 1 ? 1 : ms;
    m_wake.Set();
}

uint32_t Task::Tick()
{
    std::lock_guard<std::mutex> guard(m_clockMutex);
    return m_clock.tick();
}

uint32_t Task::SecondOfDay()
{
    std::lock_guard<std::mutex> guard(m_clockMutex);
    return static_cast<uint32_t>(m_clock.secondOfDay());
}

void Task::WithDocuments(const std::function<void()>& f)
{
    wbl::DMutexGuard doc(m_docLock);
    f();
}

int Task::SetWndCount(int count)
{
    m_nWndCount = count;
    return 0;
}

int Task::SetListener(ITaskListener* listener)
{
    if (!listener)
        return TaskResult::kMissing;
    wbl::DMutexGuard guard(m_listenerLock);
    ListenerState& state = m_listeners[listener];
    int count = m_nWndCount.load() < 0 ? 0 : m_nWndCount.load();
    state = ListenerState();
    state.lastSwitch.assign(static_cast<size_t>(count), 0);
    state.current.assign(static_cast<size_t>(count), nullptr);
    return 0;
}

int Task::DeleteListener(ITaskListener* listener)
{
    if (!listener)
        return TaskResult::kMissing;
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.erase(listener);
    m_currentItems.erase(listener);
    wbl::DMutexGuard sched(m_scheduleLock);
    m_schedules.erase(listener);
    return 0;
}

void Task::NotifyTask(int taskId, int code, ITaskListener* who, const char* text)
{
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto& l : m_listeners)
        l.first->OnTaskNotify(taskId, code, who, text);
}

void Task::NotifyProj(const char* name, int code, ITaskListener* who)
{
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto& l : m_listeners)
        l.first->OnProjNotify(name, code, who);
}

int Task::GetTaskList(std::map<int, std::string>* tasks)
{
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme || !tasks)
        return TaskResult::kMissing;
    for (SchemeTask* t = m_pMonitorScheme->FirstTask(); t; t = m_pMonitorScheme->NextTask())
        (*tasks)[static_cast<int>(t->id)] = t->name;
    return 0;
}

int Task::GetTaskListEx(std::map<int, std::string>* tasks, bool* gotFile)
{
    if (!gotFile)
        return TaskResult::kMissing;
    wbl::DMutexGuard doc(m_docLock);
    int rc = GetTaskList(tasks);
    if (rc != 0)
        return rc;
    *gotFile = m_bGotTaskFile;
    return 0;
}

std::string Task::GetTaskName(int taskId)
{
    wbl::DMutexGuard doc(m_docLock);
    SchemeTask* t = m_pMonitorScheme ? m_pMonitorScheme->FindTask(static_cast<uint32_t>(taskId)) : nullptr;
    return t ? t->name : std::string();
}

std::string Task::GetTaskDesc(int taskId)
{
    wbl::DMutexGuard doc(m_docLock);
    SchemeTask* t = m_pMonitorScheme ? m_pMonitorScheme->FindTask(static_cast<uint32_t>(taskId)) : nullptr;
    return t ? t->text : std::string();
}

int Task::GetProjCurTaskId(ITaskListener* listener, std::string name)
{
    if (!listener || name.empty())
        return -1;
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_currentItems.find(listener);
    return it == m_currentItems.end() ? -1 : it->second.taskId;
}

int Task::DeleteTask(int taskId)
{
    {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme)
            return TaskResult::kMissing;
        m_pMonitorScheme->DeleteTask(static_cast<uint32_t>(taskId));
    }
    NotifyTask(taskId, 2, nullptr, nullptr);
    return 0;
}

int Task::GetRunningTaskId(ITaskListener* listener)
{
    if (!listener)
        return TaskResult::kMissing;
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (it == m_listeners.end() || !it->second.runningTask)
        return TaskResult::kMissing;
    if (it->second.taskRunning && !it->second.projRunning)
        return static_cast<int>(it->second.runningTask->id);
    return -1;
}

int Task::GetRunningTaskIds(std::vector<int>* ids)
{
    if (!ids)
        return TaskResult::kMissing;
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto& l : m_listeners) {
        if (l.second.runningTask && l.second.taskRunning && !l.second.projRunning)
            ids->push_back(static_cast<int>(l.second.runningTask->id));
    }
    return 0;
}

int Task::GetProjList(std::vector<std::string>* names)
{
    if (!names)
        return TaskResult::kMissing;
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme)
        return TaskResult::kMissing;
    for (SchemeProject* p = m_pMonitorScheme->FirstProject(); p; p = m_pMonitorScheme->NextProject())
        names->push_back(p->name);
    return 0;
}

int Task::GetRunningProjList(std::vector<std::string>* names)
{
    if (!names)
        return TaskResult::kMissing;
    wbl::DMutexGuard guard(m_listenerLock);
    for (auto& l : m_listeners) {
        if (l.second.runningProj)
            names->push_back(l.second.runningProj->name);
    }
    return 0;
}

std::string Task::GetRunningProjName(ITaskListener* listener)
{
    if (!listener)
        return std::string();
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (it == m_listeners.end() || !it->second.runningProj)
        return std::string();
    return it->second.runningProj->name;
}

int Task::SetWndSchemeState(std::string name, bool on)
{
    if (name.empty()) {
        TASK_LOG(wbl::DPrintLog::LEVEL_ERROR, "Set Window Scheme State failed,reason: strName = NULL ");
        return TaskResult::kMissing;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    m_schemeSwitch[name] = on;
    return 0;
}

int Task::SetWndSchemeSteps(std::vector<WndSchemeStep> steps)
{
    wbl::DMutexGuard guard(m_listenerLock);
    m_activeSteps = std::move(steps);
    return 0;
}

}  // namespace GXM

// This file's own log macro ends with it: files may share one compile.
#undef TASK_LOG
