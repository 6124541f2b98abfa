#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "TaskFixture.h"
#include "client/components/CTVMatrixTaskInstance.h"
#include "client/components/IMatrixTaskListener.h"
#include "client/components/TVMatrixTask.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"

namespace matrixtest {

using namespace GXM;
using namespace RWSdk;
using namespace rwsdktest;

typedef std::vector<std::string> Lines;

inline bool Has(const Lines& lines, const std::string& line)
{
    for (const auto& l : lines) {
        if (l == line)
            return true;
    }
    return false;
}

// The task change lines among what a listener got.
inline Lines Updates(const Lines& lines)
{
    Lines out;
    for (const auto& l : lines) {
        // Lines shorter than seven characters are compared over their own length and simply do not
        // match.
        if (l.compare(0, 7, "update ") == 0)
            out.push_back(l);
    }
    return out;
}

// Polls until f holds (30 s at most).
inline bool Eventually(const std::function<bool()>& f)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tried before the clock is looked at, so it is evaluated at least once. It
    // may run a great many times and should have no side effects.
    while (!f()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// A TV-wall window of the GUI that writes down every notification.
class Recorder : public IMatrixTaskListener {
public:
    // Cases wait for these lines by exact text, for example "notify 603 0 wall 6", so a change of
    // format here makes their waits run into the timeout. The third argument is left out of the
    // line.
    int OnTaskNotify(int type, int result, int, int wall) override
    {
        return Add("notify " + std::to_string(type) + " " + std::to_string(result) + " wall " +
                   std::to_string(wall));
    }
    int OnNotifyTVWallInfo(int code, int wall) override
    {
        return Add("wall " + std::to_string(code) + " " + std::to_string(wall));
    }
    // The name is appended to a std::string and therefore must not be null.
    int OnLockResult(int wall, int lock, const char* name, int error, int) override
    {
        return Add("lock " + std::to_string(wall) + " " + std::to_string(lock) + " " + name + " " +
                   std::to_string(error));
    }
    int OnLockNotify(int wall, int status, int client, const char* name) override
    {
        return Add("locknotify " + std::to_string(wall) + " " + std::to_string(status) + " " +
                   std::to_string(client) + " " + name);
    }
    int OnTaskUpdate(int kind, int id, int task) override
    {
        return Add("update " + std::to_string(kind) + " " + std::to_string(id) + " " + std::to_string(task));
    }
    int OnUpdateTVWallInfo(int value) override { return Add("wallinfo " + std::to_string(value)); }
    int OnUpdateTVTaskInfo(int a, int b) override
    {
        return Add("taskinfo " + std::to_string(a) + " " + std::to_string(b));
    }
    // The component may call from another thread than the one running the case, hence the lock and
    // the wake-up of WaitFor. The 0 is what the callbacks hand back to the component.
    int Add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
        m_cond.notify_all();
        return 0;
    }
    // Hands over the lines and leaves the recorder empty, so a line taken here can no longer
    // satisfy a later WaitFor.
    Lines Take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines out;
        out.swap(m_lines);
        return out;
    }
    // Waits (30 s at most) until that line arrived.
    bool WaitFor(const std::string& line)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The whole record is searched and nothing is removed, so a line that arrived earlier ends
        // the wait at once. To wait for a second line with the same text, call Take first.
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] { return Has(m_lines, line); });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    Lines m_lines;
};

// A wall counts as usable with both stat and right at 1; the refusal cases set one of them to 0.
// Names too long for the field are cut and still terminated.
inline TvWallItem Wall(int id, const char* name, int stat, int right, int version = 1)
{
    TvWallItem w;
    w.nId = id;
    snprintf(w.szName, sizeof(w.szName), "%s", name);
    w.nStat = stat;
    w.nRight = right;
    w.nVersion = version;
    return w;
}

// The component against the CMS stand-in, which answers from the fields
// below; m_results overrides the result of a request type.
class MatrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        m_cms = m_env.Module(RWSDK_MDL_CMS);
        // The handler is in place before Init, so a request made from there on finds an answer.
        m_cms->m_onRequest = [this](RWSDKMessage* msg) { return Answer(msg); };
        m_device = m_deviceHolder.GetComponent();
        m_task = static_cast<TVMatrixTask*>(m_holder.CreateTVMatrixTaskInstance());
        ASSERT_EQ(0, m_task->Init(&m_login, m_env.m_entity.get(), m_device));
        ASSERT_EQ(0, m_task->AddListener(&m_gui));
        ASSERT_EQ(0, m_task->AddListener(&m_other));
    }
    void TearDown() override { m_task->UnInit(); }

    // Selects the answer by the payload's type. The fields are filled even if m_results then turns
    // the result into an error, and a request type without a branch here is still returned, with
    // result 0 unless overridden.
    bool Answer(RWSDKMessage* msg)
    {
        RWSDKCBMessage* p = msg->GetPayload();
        std::lock_guard<std::mutex> guard(m_mutex);
        if (auto* list = dynamic_cast<GetTvWallListMsg*>(p)) {
            list->m_walls = m_walls;
            list->m_nCount = static_cast<int32_t>(m_walls.size());
        } else if (auto* info = dynamic_cast<GetTvWallInfoMsg*>(p)) {
            info->m_strConfig = m_layout;
        } else if (auto* schemes = dynamic_cast<GetTvWallSchemeListMsg*>(p)) {
            schemes->m_schemes = m_schemes;
            // At -1 the message keeps the wall id it came with; another value lets a case answer
            // for a different wall.
            if (m_schemeListWall >= 0)
                schemes->m_nWallId = m_schemeListWall;
        } else if (auto* task = dynamic_cast<GetTvWallSchemeInfoMsg*>(p)) {
            // An id without stored text yields an empty string, because the map creates the entry
            // on access. Unknown file names below behave the same way.
            task->m_strTask = m_taskTexts[task->m_nTaskId];
        } else if (auto* get = dynamic_cast<GetOwnerFileMsg*>(p)) {
            get->m_strData = m_files[get->m_szFileName];
        } else if (auto* save = dynamic_cast<SaveOwnerFileMsg*>(p)) {
            // Makes a separate copy of the text up to its first zero byte. A later save under the
            // same name replaces it, so use Requests to see the whole sequence.
            m_saved[save->m_szFileName] = std::string(save->m_strData.c_str());
            m_savedTypes[save->m_szFileName] = save->m_nType;
        } else if (auto* current = dynamic_cast<TvWallCurrentTaskMsg*>(p)) {
            current->m_answer = m_current;
        }
        int result = 0;
        auto it = m_results.find(p->m_nTypeId);
        if (it != m_results.end())
            result = it->second;
        ReturnMsg(msg, result);
        return true;
    }
    // Asks for the wall list and waits for its answer, which comes after
    // everything the stand-in answered before.
    void Sync()
    {
        ASSERT_EQ(0, m_task->QueryTVWallList());
        // The line carries the selected wall, 0 before any selection, so m_wall has to follow
        // SelectTVWall or this wait times out. A matching line still in m_gui ends the wait too
        // early; take the lines before a second Sync.
        ASSERT_TRUE(m_gui.WaitFor("notify 602 0 wall " + std::to_string(m_wall)));
    }
    // Changes what the stand-in answers while it may be answering.
    void Locked(const std::function<void()>& f)
    {
        // The mutex is not recursive: f must not call Locked again or wait for an answer, since
        // Answer needs the same lock.
        std::lock_guard<std::mutex> guard(m_mutex);
        f();
    }
    // Raises a notice of the platform on the SDK's callback thread.
    template <class T>
    void Raise(int typeId, const std::function<void(T&)>& fill)
    {
        wbl::DRefPtr<RWSDKMessage> notice(new RWSDKMessage(typeId));
        notice->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        // The payload class follows from typeId, so T has to be the class belonging to it;
        // otherwise the cast gives null and the assertion stops the case.
        T* p = dynamic_cast<T*>(notice->GetPayload());
        ASSERT_NE(nullptr, p);
        fill(*p);
        ASSERT_EQ(0, PostMsg(nullptr, notice.get(), m_env.m_entity->GetCallbackQueue(), true));
    }
    // The requests of that type the stand-in received.
    template <class T>
    std::vector<T*> Requests(int typeId)
    {
        std::vector<T*> out;
        // The entries stay in m_keep so that the returned payload pointers have something to point
        // into. The next call replaces m_keep, so finish with one result before asking for
        // another.
        m_keep = m_cms->All();
        for (const Received& r : m_keep) {
            if (r.typeId == typeId && r.msg)
                out.push_back(dynamic_cast<T*>(r.Payload()));
        }
        return out;
    }
    // Selects the wall, then loads its task list and waits for both answers.
    void SelectWithTasks(int wall)
    {
        m_wall = wall;
        ASSERT_EQ(0, m_task->SelectTVWall(wall));
        ASSERT_GE(m_task->QueryTaskList(wall), 0);
        ASSERT_TRUE(m_gui.WaitFor("notify 612 0 wall " + std::to_string(wall)));
        m_gui.Take();
        m_other.Take();
    }

    // What the stand-in answers from; it outlives the entity's threads.
    std::mutex m_mutex;
    std::vector<TvWallItem> m_walls;
    std::string m_layout;
    std::vector<TvWallSchemeItem> m_schemes;
    int m_schemeListWall = -1;
    std::map<int, std::string> m_taskTexts;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::string> m_saved;
    std::map<std::string, int> m_savedTypes;
    Json::Value m_current;
    std::map<int, int> m_results;
    // Members are destroyed in reverse order of declaration, so m_env goes before the answer
    // fields above it. Keep it below them.
    FacadeEnv m_env;
    StandInModule* m_cms = nullptr;
    CDeviceInfoImp m_deviceHolder;
    IDeviceInfoComponent* m_device = nullptr;
    tasktest::LoginInfo m_login;
    CTVMatrixTaskInstance m_holder;
    TVMatrixTask* m_task = nullptr;
    Recorder m_gui;
    Recorder m_other;
    int m_wall = 0;

    std::vector<Received> m_keep;
};

inline TvWallSchemeItem Scheme(int id, const char* name, const char* desc)
{
    TvWallSchemeItem s;
    s.nId = id;
    snprintf(s.szName, sizeof(s.szName), "%s", name);
    snprintf(s.szDesc, sizeof(s.szDesc), "%s", desc);
    return s;
}

}  // namespace matrixtest
