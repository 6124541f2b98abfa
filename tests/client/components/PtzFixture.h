/*
 * Gives PTZ tests a ready fixture: a logged-in environment, an initialised operation object and a
 * Recorder registered as its listener. A test starts an operation, may inspect the message that
 * reached a module through Posted, and then waits with WaitFor for the line of text that the
 * callback left. The recorded lines are guarded by a mutex, so callbacks may arrive on another
 * thread than the one that waits.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKPtz.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/PtzMsg.h"
#include "client/components/CPtzInstance.h"
#include "client/components/CPtzOperation.h"
#include "client/components/IPtzListener.h"

namespace ptztest {

using namespace RWSdk;
using namespace rwsdktest;
using namespace GXM;

// The two ids differ only in their last character, so a prefix given to WaitFor must include the
// full id to tell the cameras apart.
inline const char kCam[] = "DEV1$1$0$1";
inline const char kCam2[] = "DEV1$1$0$2";

// Records every listener call as one line of text.
class Recorder : public IPtzListener {
public:
    int OnRightGrabed(const char* id, const char*, const char*, const char*) override
    {
        return Add("grabbed", id);
    }
    int OnQueryPrePoint(IPtzComponent*) override { return Add("prepoints"); }
    int OnQueryCruise(IPtzComponent*) override { return Add("cruises"); }
    int OnPtzAutoUnlock(const char* id) override { return Add("autounlock", id); }
    // Arguments are joined by blanks in the order flag, id, user, result, for example "lock: 1
    // DEV1$1$0$1 bob 0". Tests compare these lines as text, so a change of order or separator
    // breaks them.
    int OnPtzLockResult(int flag, const char* id, const char* user, int result) override
    {
        return Add("lock", std::to_string(flag) + " " + id + " " + user + " " + std::to_string(result));
    }
    int OnPtzLockByUser(int result, const char* user) override
    {
        // A null user is replaced by a visible word, because building a std::string from a null
        // pointer is undefined.
        return Add("lockbyuser", std::to_string(result) + " " + (user ? user : "(null)"));
    }
    int OnPrepointOperResult(const char* id, const char* name, int number, int op, int result,
                             const char*) override
    {
        return Add("prepointoper", std::string(id) + " " + name + " " + std::to_string(number) + " " +
                                       std::to_string(op) + " " + std::to_string(result));
    }
    int OnCruiseOperResult(const char* id, int, int result) override
    {
        return Add("cruiseoper", std::string(id) + " " + std::to_string(result));
    }
    int OnQuerySitInfoResult(const char* id, int x, int y, int zoom, int, int result) override
    {
        return Add("sit", std::string(id) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                              std::to_string(zoom) + " " + std::to_string(result));
    }
    int OnDeviceInfoResult(DeviceInfoMsg_s* info, int result) override
    {
        return Add("devinfo", std::string(info->szDevId) + "|" + info->szManu + "|" + std::to_string(result));
    }
    int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* info, int result) override
    {
        return Add("devstatus", std::string(info->szOnline) + "|" + std::to_string(result));
    }
    // Each of the numbered callbacks has its own prefix, so a test can see which one fired and not
    // just that a result came.
    int OnDeviceOperationResult1(int r) override { return Add("op1", std::to_string(r)); }
    int OnDeviceOperationResult2(int r) override { return Add("op2", std::to_string(r)); }
    int OnDeviceOperationResult3(int r) override { return Add("op3", std::to_string(r)); }
    int OnDeviceOperationResult4(int r) override { return Add("op4", std::to_string(r)); }
    int OnDeviceOperationResult5(int r) override { return Add("op5", std::to_string(r)); }
    int OnDeviceOperationResult6(int r) override { return Add("op6", std::to_string(r)); }
    int OnDeviceOperationResult7(int r) override { return Add("op7", std::to_string(r)); }
    // The two float values are not recorded; a test can check only the id and the status.
    int OnQueryFocusStatueResult(const char* id, float, float, int status) override
    {
        return Add("focus", std::string(id) + " " + std::to_string(status));
    }
    int OnAlarmInEnableResult(int result, const char* id, int enable) override
    {
        return Add("alarmin", std::string(id) + " " + std::to_string(enable) + " " + std::to_string(result));
    }

    // Stores "what" alone when there are no arguments, otherwise "what: args". Matching is by
    // prefix, so "lock" also matches "lockbyuser: ..."; searching for "lock:" keeps them apart.
    // The 0 is passed on as the return value of the callback.
    int Add(const std::string& what, const std::string& args = "")
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_calls.push_back(args.empty() ? what : what + ": " + args);
        m_cond.notify_all();
        return 0;
    }
    // Waits until a call starting with prefix arrived count times (30 s at most).
    bool WaitFor(const std::string& prefix, size_t count = 1, const std::function<void()>& poll = nullptr)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Count(prefix) < count) {
            if (poll) {
                // The mutex is released while poll runs, because poll may itself cause a callback,
                // and Add locks the same non-recursive mutex.
                lock.unlock();
                poll();
                lock.lock();
            }
            // Waits in slices of at most 50 ms so that poll is called again regularly. A
            // notification that came while the lock was released for poll costs no more than one
            // slice, since the loop counts again. At the deadline a last count decides the result.
            if (m_cond.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() +
                                                               std::chrono::milliseconds(50))) ==
                    std::cv_status::timeout &&
                std::chrono::steady_clock::now() >= deadline)
                return Count(prefix) >= count;
        }
        return true;
    }
    // Returns a copy made under the lock, so the caller can go through it while further callbacks
    // are added.
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_calls;
    }

private:
    // Takes no lock itself: the caller must hold m_mutex, as WaitFor does, and locking it again
    // here would deadlock. A line shorter than the prefix compares unequal and is not counted.
    size_t Count(const std::string& prefix) const
    {
        size_t n = 0;
        for (const std::string& c : m_calls)
            n += c.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        return n;
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::string> m_calls;
};

class PtzTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Login is set before Init, so the operation object already finds a logged-in environment
        // when it starts.
        m_env.SetLoggedIn(true);
        m_ptz = static_cast<CPtzOperation*>(m_holder.CreatePtzInstance());
        ASSERT_EQ(0, m_ptz->Init(m_env.m_entity.get()));
        int id = -1;
        ASSERT_EQ(0, m_ptz->AddListener(&m_rec, id));
        EXPECT_EQ(0, id);
    }
    // Runs while m_rec, the registered listener, still exists. The members are destroyed
    // afterwards in reverse order of declaration, m_rec before m_holder and m_env, so moving m_rec
    // above them would change that order.
    void TearDown() override { m_ptz->UnInit(); }

    // The payload that the module of that kind received for the sequence number.
    template <class T>
    T* Posted(int kind, int seq)
    {
        EXPECT_GT(seq, 0);
        Received r = m_env.Module(kind)->WaitSeq(seq);
        // The local r ends with this call; the copy in m_keep holds on to the message until the
        // fixture is destroyed, so the returned pointer can be used throughout the test.
        m_keep.push_back(r);
        // Gives null when no message came or when its payload is of another type than T, so the
        // caller should assert on the pointer before reading from it.
        return r.msg ? dynamic_cast<T*>(r.Payload()) : nullptr;
    }

    FacadeEnv m_env;
    CPtzInstance m_holder;
    CPtzOperation* m_ptz = nullptr;
    Recorder m_rec;
    std::vector<Received> m_keep;
};

}  // namespace ptztest
