#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "wbl/msg/DMessage.h"
#include "wbl/thread/DThread.h"

namespace wbl {

// A bounded message queue served by its own worker threads. Messages pushed
// before Start wait for it; Stop ends the workers and drops what is still
// queued; a stopped queue can be started again.
class DMessageQueue : public virtual DRefObj {
public:
    enum {
        ERR_NULL_MSG = -1,
        ERR_QUEUE_FULL = -2,
        ERR_STOPPED = -3,
        ERR_BUSY = -4,
    };

    DMessageQueue(int threadCount, int capacity);
    ~DMessageQueue() override;

    // Starts the workers; 0, also when they already run.
    virtual int Start();
    // Asks the workers to end after the message each one handles; returns at once.
    virtual void SignalStop();
    // Ends the workers and waits for them, then releases what is queued; the
    // queue refuses pushes until started again. Harmless on a stopped queue.
    virtual int Stop();
    // Appends a message, taking a reference; 0 or a negative ERR_ code.
    virtual int PushMsg(DMessage* msg);
    virtual int QueueSize() const;
    // Appends count messages in order under one lock with at most one wake,
    // as count PushMsg calls would (what does not fit is refused): how many
    // went in.
    int PushMsgs(DMessage* const* msgs, size_t count);
    // As PushMsgs, but each message that goes in keeps the reference the
    // caller held and its slot is set to null; the others stay the caller's.
    int AdoptMsgs(DMessage** msgs, size_t count);
    // Handles msg on the calling thread, in the worker's place, when the
    // queue has one worker, runs, holds nothing and handles nothing: 0 once
    // DispatchMsg returned. While it runs the worker waits, and the calling
    // thread counts as the queue's worker (IsWorkerThread, Stop from the
    // handler). ERR_BUSY (or ERR_STOPPED) otherwise; the caller then pushes.
    int DispatchNow(DMessage* msg);

    // Names the worker threads; takes effect at the next Start.
    void SetThreadName(const char* name);
    std::string GetThreadName() const;
    // Started and not stopped.
    bool IsRunning() const;
    // True on one of this queue's worker threads.
    bool IsWorkerThread() const;
    // The queue this thread serves (as worker or in DispatchNow), or null:
    // compared with a queue that may be gone, it does not touch that queue.
    static const DMessageQueue* ServedQueue();

protected:
    // Called on a worker thread for every message; the queue releases its
    // reference afterwards.
    virtual void DispatchMsg(DMessage* msg);

private:
    enum class State { Created, Running, Stopping, Stopped };

    void WorkerLoop();
    // PushMsgs and AdoptMsgs: a slot of const pointers is pushed with a
    // reference of the queue's own, a plain one adopted and emptied.
    template <class Slot>
    int AppendMsgs(Slot* msgs, size_t count);

    // Wakes idle workers, called after the lock is let go: all of them, or one.
    void WakeWorkers(bool all);

    const int m_nThreadCount;
    const size_t m_nCapacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_workCond;  // idle workers wait here
    std::condition_variable m_cond;      // Stop waits here for DispatchNow
    std::deque<DMessage*> m_queue;
    int m_nIdleWorkers = 0;
    int m_nWakesPending = 0;         // notified workers that have not woken yet
    int m_nBusyWorkers = 0;          // workers inside DispatchMsg
    bool m_bDispatchingNow = false;  // a DispatchNow runs
    State m_state = State::Created;
    std::string m_threadName;
    std::vector<std::unique_ptr<DThread>> m_threads;
    std::mutex m_startStopMutex;
};

}  // namespace wbl
