#include "wbl/msg/DMessageQueue.h"

#include <algorithm>
#include <type_traits>

namespace wbl {

namespace {
// The queue whose worker the calling thread is, so that Stop and Start called
// from a handler never wait for their own thread.
thread_local const DMessageQueue* t_pServedQueue = nullptr;

// What a worker took out of the queue and has not handled yet: Stop called
// from one of its handlers drops the rest as it drops the queue.
struct Hand {
    const DMessageQueue* queue;
    DMessage** msgs;
    size_t next;
    size_t end;
};
thread_local Hand* t_pHand = nullptr;

// A queue with one worker hands it up to this many messages per lock; with
// several, each takes one, so that they share a burst.
const size_t kTakeMost = 64;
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
        m_nQueued.fetch_add(kEpoch, std::memory_order_relaxed);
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
        // Called from a handler: what the worker took after this message was
        // still queued for the caller.
        if (onWorker && t_pHand && t_pHand->queue == this) {
            dropped.insert(dropped.begin(), t_pHand->msgs + t_pHand->next, t_pHand->msgs + t_pHand->end);
            t_pHand->end = t_pHand->next;
        }
        ++m_nDrops;
        const uint64_t epoch = m_nQueued.load(std::memory_order_relaxed) & ~(kEpoch - 1);
        m_nQueued.store(epoch + kEpoch, std::memory_order_relaxed);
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
        if (Queued() >= m_nCapacity)
            return ERR_QUEUE_FULL;
        msg->addref();
        m_queue.push_back(msg);
        m_nQueued.fetch_add(1, std::memory_order_relaxed);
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
        size_t queued = Queued();
        for (size_t i = 0; i < count; ++i) {
            DMessage* msg = msgs[i];
            if (!msg || queued >= m_nCapacity)
                continue;
            ++queued;
            m_queue.push_back(msg);
            if constexpr (kAdopt)
                msgs[i] = nullptr;
            else
                msg->addref();
            ++pushed;
        }
        m_nQueued.fetch_add(static_cast<uint64_t>(pushed), std::memory_order_relaxed);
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
    return static_cast<int>(m_nQueued.load(std::memory_order_relaxed));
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
    DMessage* taken[kTakeMost];
    Hand hand{this, taken, 0, 0};
    t_pHand = &hand;
    const size_t most = m_nThreadCount == 1 ? kTakeMost : 1;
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
        const size_t count = std::min(m_queue.size(), most);
        std::copy(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(count), taken);
        m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(count));
        hand.next = 0;
        hand.end = count;
        const uint64_t epoch = m_nQueued.load(std::memory_order_relaxed) / kEpoch;
        const uint64_t drops = m_nDrops;
        ++m_nBusyWorkers;
        lock.unlock();
        while (hand.next < hand.end) {
            // Each message leaves the count as it would leave the queue; once
            // the queue stopped, the rest is no longer this worker's.
            uint64_t queued = m_nQueued.load(std::memory_order_relaxed);
            bool current;
            while ((current = queued / kEpoch == epoch) &&
                   !m_nQueued.compare_exchange_weak(queued, queued - 1, std::memory_order_relaxed)) {
            }
            if (!current)
                break;
            DMessage* msg = taken[hand.next++];
            DispatchMsg(msg);
            msg->release();
        }
        lock.lock();
        --m_nBusyWorkers;
        if (hand.next == hand.end)
            continue;
        // Stopped with messages in hand: a mere stop leaves them first in the
        // queue, as they were; a drop releases them with the rest.
        if (m_nDrops == drops) {
            m_queue.insert(m_queue.begin(), taken + hand.next, taken + hand.end);
            hand.end = hand.next;
            continue;
        }
        const size_t first = hand.next, last = hand.end;
        hand.end = hand.next = 0;
        lock.unlock();
        for (size_t i = first; i < last; ++i)
            taken[i]->release();
        lock.lock();
    }
    t_pHand = nullptr;
    t_pServedQueue = nullptr;
}

}  // namespace wbl
