#include "wbl/msg/DMessageQueue.h"

#include <type_traits>

namespace wbl {

namespace {
// The queue whose worker the calling thread is, so that Stop and Start called
// from a handler never wait for their own thread.
thread_local const DMessageQueue* t_pServedQueue = nullptr;
}  // namespace

void DMessageQueue::WakeWorkers(bool all)
{
    if (all)
        m_workCond.notify_all();
    else
        m_workCond.notify_one();
}

DMessageQueue::DMessageQueue(int threadCount, int capacity)
    : m_nThreadCount(threadCount > 0 ? threadCount : 1),
      m_nCapacity(capacity > 0 ? static_cast<size_t>(capacity) : 1)
{
}

DMessageQueue::~DMessageQueue()
{
    Stop();
    // A worker that stopped its own queue is still finishing; wait for it
    // unless this is that worker.
    for (auto& thread : m_threads)
        thread->Join();
}

int DMessageQueue::Start()
{
    std::unique_lock<std::mutex> guard(m_startStopMutex, std::defer_lock);
    if (!IsWorkerThread())
        guard.lock();
    std::vector<std::unique_ptr<DThread>> leftover;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Running)
            return 0;
        leftover.swap(m_threads);
    }
    for (auto& thread : leftover)
        thread->Join();

    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = State::Running;
    for (int i = 0; i < m_nThreadCount; ++i) {
        auto thread = std::make_unique<DThread>();
        if (thread->Start([this] { WorkerLoop(); }, m_threadName.empty() ? nullptr : m_threadName.c_str()) !=
            0)
            continue;
        m_threads.push_back(std::move(thread));
    }
    if (m_threads.empty()) {
        m_state = State::Stopped;
        return -1;
    }
    return 0;
}

void DMessageQueue::SignalStop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != State::Running)
            return;
        m_state = State::Stopping;
    }
    WakeWorkers(true);
}

int DMessageQueue::Stop()
{
    const bool onWorker = IsWorkerThread();
    std::unique_lock<std::mutex> guard(m_startStopMutex, std::defer_lock);
    if (!onWorker)
        guard.lock();
    SignalStop();

    std::vector<std::unique_ptr<DThread>> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_threads);
    }
    std::unique_ptr<DThread> self;
    for (auto& thread : threads) {
        if (thread->IsCurrent())
            self = std::move(thread);
        else
            thread->Join();
    }

    std::deque<DMessage*> dropped;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A handler running in the worker's place on another thread ends
        // first, as the worker's own would.
        if (!onWorker)
            m_cond.wait(lock, [&] { return !m_bDispatchingNow; });
        dropped.swap(m_queue);
        m_state = State::Stopped;
        if (self)
            m_threads.push_back(std::move(self));
    }
    for (DMessage* msg : dropped)
        msg->release();
    return 0;
}

int DMessageQueue::PushMsg(DMessage* msg)
{
    if (!msg)
        return ERR_NULL_MSG;
    bool wake;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Stopping || m_state == State::Stopped)
            return ERR_STOPPED;
        if (m_queue.size() >= m_nCapacity)
            return ERR_QUEUE_FULL;
        msg->addref();
        m_queue.push_back(msg);
        // A worker already woken finds this one too: one wake per burst.
        wake = m_nIdleWorkers > m_nWakesPending;
        if (wake)
            ++m_nWakesPending;
    }
    if (wake)
        WakeWorkers(false);
    return 0;
}

template <class Slot>
int DMessageQueue::AppendMsgs(Slot* msgs, size_t count)
{
    constexpr bool kAdopt = !std::is_const<Slot>::value;
    int pushed = 0;
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Stopping || m_state == State::Stopped)
            return 0;
        for (size_t i = 0; i < count; ++i) {
            DMessage* msg = msgs[i];
            if (!msg || m_queue.size() >= m_nCapacity)
                continue;
            m_queue.push_back(msg);
            if constexpr (kAdopt)
                msgs[i] = nullptr;
            else
                msg->addref();
            ++pushed;
        }
        wake = pushed > 0 && m_nIdleWorkers > m_nWakesPending;
        if (wake)
            ++m_nWakesPending;
    }
    if (wake)
        WakeWorkers(false);
    return pushed;
}

int DMessageQueue::PushMsgs(DMessage* const* msgs, size_t count)
{
    return AppendMsgs(msgs, count);
}

int DMessageQueue::AdoptMsgs(DMessage** msgs, size_t count)
{
    return AppendMsgs(msgs, count);
}

int DMessageQueue::QueueSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_queue.size());
}

void DMessageQueue::SetThreadName(const char* name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_threadName = name ? name : "";
}

std::string DMessageQueue::GetThreadName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threadName;
}

int DMessageQueue::DispatchNow(DMessage* msg)
{
    if (!msg)
        return ERR_NULL_MSG;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != State::Running)
            return ERR_STOPPED;
        if (m_nThreadCount != 1 || !m_queue.empty() || m_nBusyWorkers > 0 || m_bDispatchingNow)
            return ERR_BUSY;
        m_bDispatchingNow = true;
    }
    const DMessageQueue* served = t_pServedQueue;
    t_pServedQueue = this;
    msg->addref();
    DispatchMsg(msg);
    msg->release();
    t_pServedQueue = served;
    bool wake;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bDispatchingNow = false;
        // The worker waits when messages came meanwhile, Stop when it runs.
        wake = !m_queue.empty() || m_state != State::Running;
    }
    if (wake) {
        WakeWorkers(true);
        m_cond.notify_all();
    }
    return 0;
}

bool DMessageQueue::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == State::Running;
}

bool DMessageQueue::IsWorkerThread() const
{
    return t_pServedQueue == this;
}

const DMessageQueue* DMessageQueue::ServedQueue()
{
    return t_pServedQueue;
}

void DMessageQueue::DispatchMsg(DMessage*) {}

void DMessageQueue::WorkerLoop()
{
    t_pServedQueue = this;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        while (m_state == State::Running && (m_queue.empty() || m_bDispatchingNow)) {
            ++m_nIdleWorkers;
            m_workCond.wait(lock);
            --m_nIdleWorkers;
            if (m_nWakesPending > 0)
                --m_nWakesPending;
        }
        if (m_state != State::Running)
            break;
        DMessage* msg = m_queue.front();
        m_queue.pop_front();
        ++m_nBusyWorkers;
        lock.unlock();
        DispatchMsg(msg);
        msg->release();
        lock.lock();
        --m_nBusyWorkers;
    }
    t_pServedQueue = nullptr;
}

}  // namespace wbl
