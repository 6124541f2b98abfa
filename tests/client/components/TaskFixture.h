/*
 * Gives the task tests a component they can drive by hand and helpers that turn its effects into
 * comparable text. A test builds windows with Channel and Windows, adds them to m_task, then sets
 * m_clock and calls heartbeat, usually through StepAt. The component answers through the
 * ITaskListener callbacks of Grid, which stores one line for each call until Take removes them.
 * Grid locks its record because the component's worker may call it from another thread. LoginInfo
 * stands in for the log-in component where a test needs one.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/components/CTaskInstance.h"
#include "client/components/ITaskListener.h"
#include "client/components/Task.h"
#include "client/data/DeviceInfo/IInitCallback.h"
#include "client/data/Login/IClientInitComponent.h"

namespace tasktest {

using namespace GXM;

// A video grid that writes down every call as one line.
class Grid : public ITaskListener {
public:
    // The window comes first in the line, unlike in the arguments: id "c1", stream 1, window 0
    // gives "open 0 c1 1".
    int OnOpenVideo(const char* id, int stream, int wnd) override
    {
        return Add("open " + std::to_string(wnd) + " " + id + " " + std::to_string(stream));
    }
    // The two overloads can be told apart in the record: this one writes "split 2x2 3" for 2 rows,
    // 2 columns and count 3, the other one just "split 3".
    int OnSpliteWindow(SmartWnd_SplitInfo_t split) override
    {
        return Add("split " + std::to_string(split.rows) + "x" + std::to_string(split.cols) + " " +
                   std::to_string(split.count));
    }
    int OnSpliteWindow(int count) override { return Add("split " + std::to_string(count)); }
    void OnRecoverWindow() override { Add("recover"); }
    // Writes *state only for a window marked as stopped; otherwise the value the caller put there
    // stands, which then has to mean playing.
    int OnGetPlayWndInfo(int wnd, int* state) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_stopped.find(wnd);
        if (it != m_stopped.end() && it->second)
            *state = 0;
        // Pushes the line directly, because Add would lock m_mutex a second time on the same
        // thread.
        m_calls.push_back("state " + std::to_string(wnd));
        return 0;
    }
    int OnCloseAllWnd() override { return Add("close"); }
    // The code comes before the id, and the owner is compared by address with this grid. A null
    // text adds nothing while an empty one adds '', so code 4 for task 1 with an empty text reads
    // "task 4 1 me ''".
    int OnTaskNotify(int id, int code, void* who, const char* text) override
    {
        return Add("task " + std::to_string(code) + " " + std::to_string(id) +
                   (who == this ? " me"
                    : who       ? " other"
                                : "") +
                   (text ? std::string(" '") + text + "'" : std::string()));
    }
    int OnProjNotify(const char* name, int code, void* who) override
    {
        return Add("proj " + std::to_string(code) + " " + name + (who == this ? " me" : who ? " other" : ""));
    }

    void SetStopped(int wnd, bool stopped)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stopped[wnd] = stopped;
    }
    int Add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_calls.push_back(line);
        m_cond.notify_all();
        return 0;
    }
    // The calls since the last Take.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> out;
        // Copying and emptying happen under one lock, so a line added by the worker lands either
        // in this result or in the next.
        out.swap(m_calls);
        return out;
    }
    std::vector<std::string> Peek()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_calls;
    }
    // Waits (30 s at most) until pred holds for the calls so far.
    bool WaitUntil(const std::function<bool(const std::vector<std::string>&)>& pred)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // pred runs while m_mutex is held, so it must use only the lines passed to it and call no
        // method of this grid. Lines recorded before the wait count too, and after a timeout the
        // result is that of a last check.
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] { return pred(m_calls); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::string> m_calls;
    // A window without an entry counts as playing.
    std::map<int, bool> m_stopped;
};

// Told when the device information component has loaded the organisation.
class OrgReady : public IInitCallback {
public:
    // A failed load wakes the waiter but does not set m_bReady, so Wait then runs into its 30 s
    // limit and returns false. Once set, the flag stays, and a later Wait returns at once.
    int OnInitCallback(int type, int ret) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (type == MODULE_INIT_TYPE_DEVICEINFO && ret == 0)
            m_bReady = true;
        m_cond.notify_all();
        return 0;
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(30), [this] { return m_bReady; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_bReady = false;
};

// The log-in information as a finished log-in hands it out.
class LoginInfo : public IClientInitComponent {
public:
    // When false, GetClientInfo returns -7002 and leaves the caller's structure untouched.
    bool m_bLoggedIn = true;
    std::string m_strServer = "10.0.0.5";
    std::string m_strUser = "op/1";
    int SetIRWSDKEntity(RWSdk::IRWSDKEntity*) override { return 0; }
    int SetIDeviceInfoComponent(IDeviceInfoComponent*) override { return 0; }
    int SetAlarmAnalyse(IAlarmAnalyseComponent*) override { return 0; }
    int SetITreeDataMgrComponent(ITreeDataMgrComponent*) override { return 0; }
    int SetIPtzComponent(IPtzComponent*) override { return 0; }
    int SetListener(IClientInitListener*) override { return 0; }
    int RemoveListener(IClientInitListener*) override { return 0; }
    int SetSkipInit(uint8_t) override { return 0; }
    int Login(const char*, int, const char*, const char*) override { return 0; }
    int ReLogin() override { return 0; }
    int Logout() override { return 0; }
    int CancelLogin() override { return 0; }
    int GetInitStatus(int*, char*, int) override { return 0; }
    int GetClientInfo(ClientInfo* info) override
    {
        if (!m_bLoggedIn)
            return -7002;
        // Has to come before the two copies, which fill in only the server address and the user
        // name.
        InitClientInfo(*info);
        wbl::DStr::strcpy_x(info->m_szServerIp, sizeof(info->m_szServerIp), m_strServer.c_str());
        wbl::DStr::strcpy_x(info->m_szUserName, sizeof(info->m_szUserName), m_strUser.c_str());
        return 0;
    }
    int DetachComponent() override { return 0; }
    int GetLoginState() override { return 0; }
    int SetCheckVersion(uint8_t) override { return 0; }
    int ChangeUserPassword(int, const char*, const char*) override { return 0; }
    int ForceLogout() override { return 0; }
    int SetClientVersion(int, int, int) override { return 0; }
    wbl::DStr GetWebUrl() override { return wbl::DStr(); }
};

// A clock the test moves by hand.
struct HandClock {
    // Atomic, since the worker thread may read the clock while the test moves it. Ticks are
    // milliseconds and drive the channel changes; the second of the day drives the projects.
    std::atomic<uint32_t> tick{0};
    std::atomic<int> second{0};
    // The returned functions refer to this object, so it must outlive their use by the component.
    TaskClock Get()
    {
        TaskClock c;
        c.tick = [this] { return tick.load(); };
        c.secondOfDay = [this] { return second.load(); };
        return c;
    }
};

// The stay time is in seconds. The name is derived from the id, so Channel("c1", 10) is called
// "name of c1".
inline TaskChannel Channel(const std::string& id, int span, int preset = 0, int stream = 0)
{
    TaskChannel c;
    c.id = id;
    c.name = "name of " + id;
    c.timeSpan = span;
    c.presetPos = preset;
    c.subStream = stream;
    return c;
}

// The position in the outer vector is the window number, and an empty inner vector makes a window
// without channels. The index member is not set here.
inline std::list<TaskWndChannels> Windows(const std::vector<std::vector<TaskChannel>>& windows)
{
    std::list<TaskWndChannels> out;
    for (const auto& w : windows) {
        TaskWndChannels entry;
        entry.channels.assign(w.begin(), w.end());
        out.push_back(entry);
    }
    return out;
}

// A component whose worker sleeps for an hour, stepped by the test.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_task = static_cast<Task*>(m_holder.CreateTaskInstance());
        // One hour in milliseconds, which leaves the steps to the heartbeat calls of the test.
        m_task->SetStepInterval(3600 * 1000);
        m_task->SetClock(m_clock.Get());
        ASSERT_EQ(0, m_task->SetListener(&m_grid));
    }
    // Needed before the members go: m_grid and m_clock are destroyed ahead of m_holder, and the
    // component uses both.
    void TearDown() override { m_task->UnInit(); }

    // Finds the new id by name, which works because task names are unique, and gives -1 if the
    // task is not listed. The add notice is taken away, so the caller starts with an empty record.
    // A gtest ASSERT cannot be used in a function that returns a value, hence the EXPECT.
    int AddTask(const char* name, const std::vector<std::vector<TaskChannel>>& windows)
    {
        std::list<TaskWndChannels> list = Windows(windows);
        EXPECT_EQ(0, m_task->AddTask(name, static_cast<int>(windows.size()), "", &list));
        std::map<int, std::string> tasks;
        m_task->GetTaskList(&tasks);
        m_grid.Take();
        for (const auto& t : tasks) {
            if (t.second == name)
                return t.first;
        }
        return -1;
    }
    // One worker step at that tick.
    std::vector<std::string> StepAt(uint32_t tick)
    {
        m_clock.tick = tick;
        // Runs the step on the test's own thread, so its calls are recorded on return. Lines not
        // taken earlier would show up in the result as well.
        m_task->heartbeat();
        return m_grid.Take();
    }

    CTaskInstance m_holder;
    Task* m_task = nullptr;
    HandClock m_clock;
    Grid m_grid;
};

typedef std::vector<std::string> Lines;

}  // namespace tasktest
