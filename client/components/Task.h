/*
 * Keeps two kinds of state apart: the documents that editors change under m_docLock, and the
 * per-listener copies that the running side plays under m_listenerLock. Starting a task or project
 * clones it out of its document, so a later edit shows up only after the next start. heartbeat()
 * walks the listeners, lets a running project switch to its due task through StopTask and
 * StartTask, and then moves the unpaused windows of a running task on to their next channels.
 * Methods call each other with a lock already held, so these locks must let the same thread enter
 * again.
 */
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/components/ITaskComponent.h"
#include "client/components/MonitorScheme.h"
#include "wbl/sync/DEvent.h"
#include "wbl/sync/DMutex.h"
#include "wbl/thread/DThread.h"

namespace RWSdk {
class IRWSDKGeneral;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

// What the tour worker takes its times from: a millisecond tick and the
// second of the local day (0 .. 86399).
struct TaskClock {
    // A 32-bit count runs out after 4294967295 ms, about 49.7 days, and starts again at 0. Spans
    // are taken by unsigned subtraction, which stays right across that point.
    std::function<uint32_t()> tick;
    std::function<int()> secondOfDay;
};

// The tour task component: the task and layout documents, the window schemes
// and the tours of every registered video grid, stepped once a second on the
// component's worker. Lock order: listeners, then documents, then schedules.
class Task : public ITaskComponent {
public:
    Task();
    ~Task() override;

    int Init(IClientInitComponent* clientInit, IPtzComponent* ptz, RWSdk::IRWSDKEntity* entity) override;
    int SetWndCount(int count) override;
    int SetListener(ITaskListener* listener) override;
    int DeleteListener(ITaskListener* listener) override;
    int ImportTask(const char* file) override;
    int ExportTask(const char* file) override;
    int AddTask(const char* name, int wndCount, const char* desc,
                std::list<TaskWndChannels>* windows) override;
    int AddTaskEx(const char* name, int wndCount, const char* desc, TaskInfo* info) override;
    int ModifyTask(int taskId, const char* name, int wndCount, const char* desc,
                   std::list<TaskWndChannels>* windows) override;
    int ModifyTaskEx(int taskId, const char* name, int wndCount, const char* desc, TaskInfo* info) override;
    int LoadTaskToInfoList(int taskId, std::list<TaskWndChannels>* windows) override;
    int LoadTaskToInfoListEx(int taskId, TaskInfo* info) override;
    int GetTaskList(std::map<int, std::string>* tasks) override;
    int GetTaskListEx(std::map<int, std::string>* tasks, bool* gotFile) override;
    std::string GetTaskName(int taskId) override;
    std::string GetTaskDesc(int taskId) override;
    int GetProjCurTaskId(ITaskListener* listener, std::string name) override;
    int StartTask(int taskId, ITaskListener* listener, const char* text) override;
    int StopTask(ITaskListener* listener, const char* text) override;
    int PauseTask(ITaskListener* listener) override;
    int ResumeTask(ITaskListener* listener) override;
    int PauseTaskOrProj(ITaskListener* listener) override;
    int ResumeTaskOrProj(ITaskListener* listener) override;
    int DeleteTask(int taskId) override;
    int GetRunningTaskId(ITaskListener* listener) override;
    int GetRunningTaskIds(std::vector<int>* ids) override;
    int UnInit() override;
    int SaveTaskToServer() override;
    int ReloadTask() override;
    // The component keeps ownership, so callers must not delete the pointer. It can be null;
    // StartTask checks for that before it reads a scheme.
    WndSchemeStore* GetWndSchemeStore() override { return m_pWndSchemeStore.get(); }
    int SaveWndSchemeToServer() override;
    int SetWndSchemeState(std::string name, bool on) override;
    int SetWndSchemeSteps(std::vector<WndSchemeStep> steps) override;
    int SaveRealMonitorTask(const char* path, const char* name, int wndCount, TaskInfo* info) override;
    int StartRealMonitorTask(const char* path, int taskId, ITaskListener* listener) override;
    int PauseTaskByWndIndex(ITaskListener* listener, int wndIndex, bool pause) override;
    int AddProject(const char* name, std::list<SchemeProjectTask>* items, int mode) override;
    int ModifyProject(const char* name, std::list<SchemeProjectTask>* items) override;
    int DelProject(const char* name) override;
    int LoadProjToInfoList(const char* name, std::list<SchemeProjectTask>* items, int* mode) override;
    int GetProjList(std::vector<std::string>* names) override;
    int StartProj(std::string name, ITaskListener* listener) override;
    int StopProj(ITaskListener* listener) override;
    int GetRunningProjList(std::vector<std::string>* names) override;
    std::string GetRunningProjName(ITaskListener* listener) override;
    // Replaces the windows and split of one saved layout in memory; SaveRealMonitorTask, which
    // calls it, then writes the file.
    int ModifyRealMonitorTask(int taskId, int wndCount, TaskInfo* info);

    // One worker step; always 0.
    int heartbeat();
    // The worker's times and the pause between its steps (1000 ms).
    void SetClock(const TaskClock& clock);
    void SetStepInterval(int ms);
    // Runs f with the document lock held, so GUI changes of the window
    // scheme store do not overlap the component's own accesses.
    void WithDocuments(const std::function<void()>& f);
    // The local task file; empty when the platform keeps the tasks.
    std::string LocalTaskFile();

private:
    // What one video grid is playing. Both vectors are indexed by window number and must have the
    // same length, because StepTask checks an index against lastSwitch alone before it reads
    // current.
    struct ListenerState {
        // Tick at which each window last moved on; a window that found no channel keeps its old
        // value.
        std::vector<uint32_t> lastSwitch;
        // Borrowed pointers to channels inside runningTask. ResetWindows() has to null them
        // whenever that task is replaced or freed, or StepTask would read freed memory.
        std::vector<SchemeChannel*> current;
        std::unique_ptr<SchemeTask> runningTask;
        // A layout opened by StartRealMonitorTask. heartbeat() does not step it, so its windows
        // stay on the channel they were opened with.
        std::unique_ptr<SchemeTask> runningLayout;
        bool taskRunning = false;
        std::unique_ptr<SchemeProject> runningProj;
        // Also false while a project is paused; runningProj stays set then, so that it can be
        // resumed.
        bool projRunning = false;
    };
    // A project item of a schedule; task id -1 when no item applies.
    struct ProjItem {
        int taskId = 0;
        // Seconds of the local day, both ends inclusive, used by projects of mode 0.
        uint32_t beginTime = 0;
        uint32_t endTime = 0;
        // Playing time in seconds, used by projects of mode 1.
        uint32_t runtime = 0;
    };
    // The expanded form of a running project that SelectNext reads; BuildSchedule replaces it as a
    // whole.
    struct ProjSchedule {
        // Index of the item to play next in mode 1; mode 0 searches by time and ignores it.
        int next = 0;
        std::vector<ProjItem> items;
        // Second of the day at which the current mode 1 item began.
        uint32_t start = 0;
    };
    typedef std::map<ITaskListener*, ListenerState> Listeners;

    void Run();
    uint32_t Tick();
    uint32_t SecondOfDay();
    void NotifyTask(int taskId, int code, ITaskListener* who, const char* text);
    void NotifyProj(const char* name, int code, ITaskListener* who);
    static void ResetWindows(ListenerState& state);
    static SmartWnd_SplitInfo_t SplitOf(const SchemeTask& task);
    void LayOut(ITaskListener* listener, const SchemeTask& task, int wndCount);
    bool SchemeMode(const SchemeTask& task);
    void BuildSchedule(ITaskListener* listener, const SchemeProject& project);
    void SelectNext(ITaskListener* listener, int mode);
    void StepProject(ITaskListener* listener, ListenerState& state);
    void StepTask(ITaskListener* listener, ListenerState& state);
    int FillTask(SchemeTask* task, int wndCount, TaskInfo* info, const char* failText);
    int StoreItems(SchemeProject* project, std::list<SchemeProjectTask>* items);
    void BuildLocalFileName();
    void OnGeneralMessage(RWSdk::RWSDKCBMessage* msg);
    static int GeneralCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    int SendDocument(const char* fileName, const std::string& text);

    wbl::DThread m_worker;
    std::atomic<bool> m_bStop{false};
    wbl::DEvent m_wake;
    std::atomic<int> m_nStepMs{1000};
    std::mutex m_clockMutex;
    TaskClock m_clock;

    bool m_bGotTaskFile = false;
    std::unique_ptr<MonitorScheme> m_pMonitorScheme;
    wbl::DMutex m_docLock;
    Listeners m_listeners;
    wbl::DMutex m_listenerLock;
    IClientInitComponent* m_pClientInit = nullptr;
    std::string m_strTaskFile;
    RWSdk::IRWSDKGeneral* m_pIRWSDKGeneral = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    // A second document, for saved layouts, apart from the tour tasks but guarded by the same
    // m_docLock.
    std::unique_ptr<MonitorScheme> m_pRealMonitorInfo;
    // Steps of the window scheme named like the started task. They belong to the component, not to
    // one listener: StartTask refills them and StopTask clears them.
    std::vector<WndSchemeStep> m_activeSteps;
    // On/off switch by scheme name; a name without an entry counts as off.
    std::map<std::string, bool> m_schemeSwitch;
    // Index into m_activeSteps, -1 when no task runs; StepTask brings an index out of range back
    // to 0.
    int m_nActiveStep = -1;
    uint32_t m_nStepStartTick = 0;
    std::unique_ptr<WndSchemeStore> m_pWndSchemeStore;
    std::atomic<int> m_nWndCount{36};
    // The item each listener's project is on. StartProj, StopProj and heartbeat() reach it with
    // m_listenerLock held, while m_schedules has its own lock.
    std::map<ITaskListener*, ProjItem> m_currentItems;
    wbl::DMutex m_scheduleLock;
    std::map<ITaskListener*, ProjSchedule> m_schedules;
    // Window numbers that StepTask skips, each held once; one list serves the whole component.
    std::list<int> m_pausedWindows;
};

}  // namespace GXM
