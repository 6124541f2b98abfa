#pragma once
// A thread that runs the object's Run until it returns.

#include <atomic>
#include <thread>

class CSPThread {
public:
    CSPThread() = default;
    CSPThread(const CSPThread&) = delete;
    CSPThread& operator=(const CSPThread&) = delete;
    // Joins; a class whose Run uses its own members joins in its own
    // destructor, before those members go.
    virtual ~CSPThread();

    // Starts Run on a new thread; false (both flags clear) when no thread can
    // be made or one is already started.
    bool Start();
    // When started: clears the running flag, waits for Run to return and
    // clears the started flag. 0, or the error code of a failed wait.
    int Join();
    bool IsStarted() const { return m_bStarted.load(); }
    // Cleared by Join: a Run that loops checks it.
    bool IsRunning() const { return m_bRunning.load(); }

protected:
    virtual void Run() = 0;

private:
    std::thread m_thread;
    std::atomic<bool> m_bStarted{false};
    std::atomic<bool> m_bRunning{false};
};
