#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/IRealStreamListener.h"

namespace realstream_test {

// One listener call, as the listener saw it.
struct Event {
    std::string kind;  // "get", "close", "cut", "reget", "first", "timeout", "lock", "locked"
    int result = 0;
    long session = 0;
    long other = 0;  // the new session of a re-get
    long state = 0;  // callback state or the listener's filter
};

// Records every call; tests wait on the record with a generous deadline.
class EventLog : public GXM::IRealStreamListener {
public:
    int OnGetStreamResult(int r, long s, long st) override { return Add({"get", r, s, 0, st}); }
    int OnCloseStreamResult(int r, long s, long st) override { return Add({"close", r, s, 0, st}); }
    int OnStreamRunState(int r, long s, long st) override { return Add({"cut", r, s, 0, st}); }
    int OnReGetStreamResult(int r, long o, long n, long st) override { return Add({"reget", r, o, n, st}); }
    int OnFirstStreamOccur(int r, long s, long st) override { return Add({"first", r, s, 0, st}); }
    int OnStreamTimeOut(long s, long st) override { return Add({"timeout", 0, s, 0, st}); }
    int OnVideoLockResult(int r, const char* camera, bool locked) override
    {
        m_camera = camera ? camera : "";
        return Add({"lock", r, locked ? 1 : 0, 0, 0});
    }

    // Runs on the worker thread after an event is recorded.
    std::function<void(const Event&)> onEvent;

    std::vector<Event> All()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::vector<Event> Of(const std::string& kind)
    {
        std::vector<Event> out;
        for (const Event& e : All())
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    // Waits until pred holds for the events; false after ms.
    bool WaitUntil(const std::function<bool(const std::vector<Event>&)>& pred, int ms = 60000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::milliseconds(ms), [&] { return pred(m_events); });
    }
    // Waits for an event of the kind that matches.
    bool WaitFor(const std::string& kind, const std::function<bool(const Event&)>& match = nullptr,
                 int ms = 60000)
    {
        return WaitUntil(
            [&](const std::vector<Event>& events) {
                for (const Event& e : events)
                    if (e.kind == kind && (!match || match(e)))
                        return true;
                return false;
            },
            ms);
    }
    std::string m_camera;

private:
    int Add(const Event& e)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(e);
        }
        m_cond.notify_all();
        if (onEvent)
            onEvent(e);
        return 0;
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<Event> m_events;
};

}  // namespace realstream_test
