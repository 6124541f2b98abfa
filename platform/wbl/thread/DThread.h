#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace wbl {

// One joinable worker thread running a body function.
class DThread {
public:
    DThread() = default;
    ~DThread();
    DThread(const DThread&) = delete;
    DThread& operator=(const DThread&) = delete;

    // Starts body on a new thread named name (cut to the 15 characters Linux
    // keeps). -1 when this thread already runs or cannot be created.
    int Start(std::function<void()> body, const char* name = nullptr);
    // Waits for the body to return; 0, or -1 when called from the thread itself
    // (which cannot wait for itself) or when nothing was started.
    int Join();
    bool IsStarted() const { return m_thread.joinable(); }
    bool IsCurrent() const { return m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id(); }
    // Lets a thread that has to stop itself end without a join.
    void Detach();

    // Names the calling thread.
    static void SetCurrentName(const char* name);
    static uint64_t CurrentId();

private:
    std::thread m_thread;
};

}  // namespace wbl
