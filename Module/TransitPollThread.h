#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace RWSdk {

// One poll thread of media transit over one poll server: a pass, a 5 ms
// pause after a pass that received nothing, and, while the server has no
// receiver at all, a wait without wake-ups until Wake or Stop.
class TransitPollThread {
public:
    static constexpr int kIdleMs = 5;

    // pass: one poll pass, non-zero when nothing was received; empty: true
    // while no receiver is registered.
    TransitPollThread(std::function<int()> pass, std::function<bool()> empty)
        : m_pass(std::move(pass)), m_empty(std::move(empty))
    {
    }
    ~TransitPollThread() { Stop(); }
    TransitPollThread(const TransitPollThread&) = delete;
    TransitPollThread& operator=(const TransitPollThread&) = delete;

    void Start()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_thread.joinable())
            return;
        m_run = true;
        m_thread = std::thread([this] { Loop(); });
    }
    void Stop()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_run = false;
            ++m_wakes;
        }
        m_wake.notify_all();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }
    // A receiver was registered.
    void Wake()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            ++m_wakes;
        }
        m_wake.notify_all();
    }

private:
    void Loop()
    {
        for (;;) {
            unsigned long seen = 0;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                if (!m_run)
                    return;
                seen = m_wakes;
            }
            if (m_empty()) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return !m_run || m_wakes != seen; });
                continue;
            }
            if (m_pass() != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMs));
        }
    }

    const std::function<int()> m_pass;
    const std::function<bool()> m_empty;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_run = false;
    unsigned long m_wakes = 0;
    std::thread m_thread;
};

}  // namespace RWSdk
