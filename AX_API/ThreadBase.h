#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

// Worker thread of the stack. Run does one bounded pass of work (a poll with a
// short time-out, or a short sleep when idle) so that Stop is seen promptly;
// a negative result ends the thread.
class ThreadBase {
public:
    enum State : int32_t { kStopped = 0, kRunning = 1, kStopping = 2 };

    ThreadBase() = default;
    virtual ~ThreadBase();
    ThreadBase(const ThreadBase&) = delete;
    ThreadBase& operator=(const ThreadBase&) = delete;

    // True when the thread runs (also when it was already started or is
    // stopping); false when the thread cannot be created.
    virtual bool Start();
    // True when the thread has ended or never ran; false when called on the
    // thread itself, whose loop then ends after the current pass.
    virtual bool Stop();
    virtual int32_t Run() = 0;

    int32_t GetState() const { return m_nState.load(); }
    uint32_t GetThreadId() const { return m_nThreadId; }

    // Entry point handed to the thread; runs Run while the state is 1.
    static void* ThreadProc(void* arg);

protected:
    int32_t m_nStackSize = 0;  // 0: the system default

private:
    friend int32_t AX_CreateThread(uint32_t*, int32_t, ThreadBase*, pthread_t*);
    std::atomic<int32_t> m_nState{kStopped};
    pthread_t m_hThread{};
    bool m_bHasThread = false;
    uint32_t m_nThreadId = 0;
};

// Starts a thread that runs ThreadBase::ThreadProc on `thread`. Without a
// handle out, the thread runs detached. Returns 0, or -1 on failure.
int32_t AX_CreateThread(uint32_t* threadId, int32_t stackSize, ThreadBase* thread, pthread_t* handle);

// Milliseconds of the monotonic clock, for measuring intervals.
int64_t AX_GetTickMs();

// Kernel id of the calling thread.
uint32_t AX_GetCurrentThreadId();
