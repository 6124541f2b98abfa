/*
 * Turns every listener callback into a Call record and keeps the records in arrival order.
 * Callbacks arrive on the worker thread and pass through Add, which runs the optional hook,
 * appends under the mutex and wakes waiters. The test's thread reads the same list under that
 * mutex, by copy, by draining it or by waiting for a name. m_onCall is read without the lock, so
 * set it before the worker can call.
 */
#pragma once

// A tree listener that records what the worker tells it, for the tests to
// wait on from their own thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "gui/common/devicetree/ITreeMsgListener.h"

namespace devicetree_test {

// One callback. number holds the integer or the flag as 0 or 1; parts a callback does not have
// stay 0 or empty.
struct Call {
    std::string name;
    int number = 0;
    std::string text;
    std::string second;
};

class RecordingListener : public GXM::ITreeMsgListener {
public:
    void OnReCreateTree(wbl::DStr strXml, wbl::DStr strSecond) override
    {
        Add({"ReCreateTree", 0, strXml.str(), strSecond.str()});
    }
    void OnGetGroupInfo(wbl::DStr strXml, wbl::DStr strSecond, bool bHasSecond) override
    {
        Add({"GetGroupInfo", bHasSecond, strXml.str(), strSecond.str()});
    }
    void OnFavouriteXml(wbl::DStr strXml) override { Add({"FavouriteXml", 0, strXml.str(), ""}); }
    void OnHistoryXml(wbl::DStr strXml) override { Add({"HistoryXml", 0, strXml.str(), ""}); }
    void OnDeviceNotify(int n, wbl::DStr strXml) override { Add({"DeviceNotify", n, strXml.str(), ""}); }
    void OnDepartmentNotify(int n, wbl::DStr strXml) override
    {
        Add({"DepartmentNotify", n, strXml.str(), ""});
    }
    void OnStatusNotify(int n, wbl::DStr strXml) override { Add({"StatusNotify", n, strXml.str(), ""}); }
    void OnSecondGroupFlag(bool b) override { Add({"SecondGroupFlag", b, "", ""}); }
    void OnAllStatusNotify(wbl::DStr strXml) override { Add({"AllStatusNotify", 0, strXml.str(), ""}); }
    void OnShowDepWithoutDev(bool b) override { Add({"ShowDepWithoutDev", b, "", ""}); }
    void OnFavouriteError(int n) override { Add({"FavouriteError", n, "", ""}); }
    void OnHistoryError(wbl::DStr strKeptAs) override { Add({"HistoryError", 0, strKeptAs.str(), ""}); }

    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // Swapping empties the list in the same locked step, so no call is lost between reading and
    // clearing. A later WaitFor then sees only newer calls.
    std::vector<Call> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Call> calls;
        calls.swap(m_calls);
        return calls;
    }
    // Calls takes the lock, so it must not be held here: the mutex is not recursive.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const Call& c : Calls())
            names.push_back(c.name);
        return names;
    }
    // The first call of that name, waiting up to 10 s for it.
    bool WaitFor(const std::string& name, Call* out = nullptr)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Evaluated with the lock held, over the whole list from the start. A call recorded before
        // the wait began therefore counts at once. It is not taken out of the list, and out stays
        // untouched when the time runs out.
        auto has = [&] {
            for (const Call& c : m_calls)
                if (c.name == name) {
                    if (out)
                        *out = c;
                    return true;
                }
            return false;
        };
        return m_cond.wait_for(lock, std::chrono::seconds(10), has);
    }
    // Runs inside every call, on the worker thread.
    std::function<void()> m_onCall;

private:
    void Add(Call call)
    {
        // The hook runs before the call is recorded and outside the lock. It may use Calls or Take
        // without a deadlock, and its work is done by the time a waiter sees the call.
        if (m_onCall)
            m_onCall();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(std::move(call));
        }
        m_cond.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Call> m_calls;
};

}  // namespace devicetree_test
