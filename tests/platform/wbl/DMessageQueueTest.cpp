#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "wbl/msg/DMessageQueue.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/sync/DEvent.h"

using wbl::DMessage;
using wbl::DMessageQueue;
using wbl::DRefPtr;

namespace {

std::atomic<int> g_liveMessages{0};

class CountedMsg : public DMessage {
public:
    explicit CountedMsg(int type) : DMessage(type) { ++g_liveMessages; }
    ~CountedMsg() override { --g_liveMessages; }
};

// Records the types it handles and the name of the thread that handled them.
class RecordingQueue : public DMessageQueue {
public:
    RecordingQueue(int threads = 1, int capacity = 65536) : DMessageQueue(threads, capacity) {}
    ~RecordingQueue() override { Stop(); }

    std::vector<int> Types()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }
    std::string ThreadName()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_name;
    }
    // The worker may be inside the last handler while the test sets the next.
    void SetOnMsg(std::function<void(DMessage*)> onMsg)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_onMsg = std::move(onMsg);
    }
    wbl::DEvent m_handled;

protected:
    void DispatchMsg(DMessage* msg) override
    {
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        std::function<void(DMessage*)> onMsg;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_types.push_back(msg->GetMsgType());
            m_name = name;
            onMsg = m_onMsg;
        }
        if (onMsg)
            onMsg(msg);
        m_handled.Set();
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_types;
    std::string m_name;
    std::function<void(DMessage*)> m_onMsg;
};

void WaitForCount(RecordingQueue& q, size_t count)
{
    while (q.Types().size() < count)
        ASSERT_EQ(0, q.m_handled.Wait(30000));
}

}  // namespace

TEST(DMessageQueue, HandlesInOrderOnItsNamedThreadAndKeepsWhatCameBeforeStart)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue());
    q->SetThreadName("ftpClientCommMdl");  // 16 characters: Linux keeps 15
    for (int type = 1; type <= 3; ++type) {
        DRefPtr<CountedMsg> msg(new CountedMsg(type));
        ASSERT_EQ(0, q->PushMsg(msg.get()));
    }
    EXPECT_EQ(3, q->QueueSize());
    EXPECT_FALSE(q->IsRunning());
    ASSERT_EQ(0, q->Start());
    EXPECT_TRUE(q->IsRunning());
    WaitForCount(*q, 3);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), q->Types());
    EXPECT_EQ("ftpClientCommMd", q->ThreadName());
    q->Stop();
    EXPECT_EQ(0, g_liveMessages.load());
}

TEST(DMessageQueue, StopDropsQueuedMessagesRefusesPushesAndCanStartAgain)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue());
    wbl::DEvent release;
    wbl::DEvent inside;
    q->SetOnMsg([&](DMessage* msg) {
        if (msg->GetMsgType() == 1) {
            inside.Set();
            release.Wait(5000);
        }
    });
    ASSERT_EQ(0, q->Start());
    DRefPtr<CountedMsg> first(new CountedMsg(1));
    ASSERT_EQ(0, q->PushMsg(first.get()));
    ASSERT_EQ(0, inside.Wait(30000));
    for (int i = 0; i < 5; ++i) {
        DRefPtr<CountedMsg> msg(new CountedMsg(2));
        ASSERT_EQ(0, q->PushMsg(msg.get()));
    }
    std::thread stopper([&] { q->Stop(); });
    while (q->IsRunning())
        std::this_thread::yield();
    release.Set();
    stopper.join();
    EXPECT_EQ((std::vector<int>{1}), q->Types());
    first.reset();
    EXPECT_EQ(0, g_liveMessages.load()) << "dropped messages are released";
    EXPECT_FALSE(q->IsRunning());

    DRefPtr<CountedMsg> late(new CountedMsg(3));
    EXPECT_EQ(DMessageQueue::ERR_STOPPED, q->PushMsg(late.get()));
    EXPECT_EQ(0, q->Stop()) << "stopping a stopped queue is harmless";

    ASSERT_EQ(0, q->Start());
    ASSERT_EQ(0, q->PushMsg(late.get()));
    WaitForCount(*q, 2);
    EXPECT_EQ(3, q->Types().back());
}

TEST(DMessageQueue, RefusesNullAndPushesBeyondItsCapacity)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue(1, 2));
    DRefPtr<CountedMsg> msg(new CountedMsg(1));
    EXPECT_EQ(DMessageQueue::ERR_NULL_MSG, q->PushMsg(nullptr));
    EXPECT_EQ(0, q->PushMsg(msg.get()));
    EXPECT_EQ(0, q->PushMsg(msg.get()));
    EXPECT_EQ(DMessageQueue::ERR_QUEUE_FULL, q->PushMsg(msg.get()));
    EXPECT_EQ(3, msg->refcount()) << "a refused push takes no reference";
}

TEST(DMessageQueue, BatchesTakeAReferenceOrAdoptTheCallersUpToTheCapacity)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue(1, 3));
    DRefPtr<CountedMsg> a(new CountedMsg(1));
    DRefPtr<CountedMsg> b(new CountedMsg(2));
    DMessage* pushed[] = {a.get(), nullptr, b.get()};
    EXPECT_EQ(2, q->PushMsgs(pushed, 3));
    EXPECT_EQ(2, a->refcount());
    EXPECT_EQ(a.get(), pushed[0]) << "pushing leaves the caller's slots";

    // The caller's own references, handed over to the queue.
    DRefPtr<CountedMsg> c(new CountedMsg(3));
    DRefPtr<CountedMsg> d(new CountedMsg(4));
    c->addref();
    d->addref();
    DMessage* adopted[] = {nullptr, c.get(), d.get()};
    EXPECT_EQ(1, q->AdoptMsgs(adopted, 3));
    EXPECT_EQ(nullptr, adopted[1]);
    EXPECT_EQ(d.get(), adopted[2]) << "what does not fit stays the caller's";
    EXPECT_EQ(2, c->refcount()) << "an adopted message takes no new reference";
    d->release();

    q->Stop();
    EXPECT_EQ(0, q->AdoptMsgs(adopted, 3)) << "a stopped queue adopts nothing";
    EXPECT_EQ(d.get(), adopted[2]);
    EXPECT_EQ(1, a->refcount());
    EXPECT_EQ(1, c->refcount()) << "the queue released what it adopted";
    EXPECT_EQ(1, d->refcount());
}

TEST(DMessageQueue, AHandlerMayStopItsOwnQueue)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue());
    q->SetOnMsg([&](DMessage*) { q->Stop(); });
    ASSERT_EQ(0, q->Start());
    DRefPtr<CountedMsg> msg(new CountedMsg(7));
    ASSERT_EQ(0, q->PushMsg(msg.get()));
    WaitForCount(*q, 1);
    while (q->IsRunning())
        std::this_thread::yield();
    EXPECT_EQ(DMessageQueue::ERR_STOPPED, q->PushMsg(msg.get()));
    ASSERT_EQ(0, q->Start()) << "joins the worker that stopped itself";
    q->Stop();
}

// An idle queue lets the caller handle a message in the worker's place;
// while it does, the worker waits, so what is pushed meanwhile comes after.
TEST(DMessageQueue, DispatchNowRunsOnTheCallerOnlyWhenTheQueueIsIdle)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue());
    DRefPtr<CountedMsg> now(new CountedMsg(1));
    EXPECT_EQ(DMessageQueue::ERR_STOPPED, q->DispatchNow(now.get()));
    EXPECT_EQ(DMessageQueue::ERR_NULL_MSG, q->DispatchNow(nullptr));
    ASSERT_EQ(0, q->Start());

    std::thread::id handler;
    bool servedHere = false;
    q->SetOnMsg([&](DMessage* msg) {
        if (msg->GetMsgType() != 1)
            return;
        handler = std::this_thread::get_id();
        servedHere = q->IsWorkerThread();
        DRefPtr<CountedMsg> later(new CountedMsg(2));
        EXPECT_EQ(0, q->PushMsg(later.get()));
        EXPECT_EQ(DMessageQueue::ERR_BUSY, q->DispatchNow(later.get())) << "never nested";
    });
    ASSERT_EQ(0, q->DispatchNow(now.get()));
    EXPECT_EQ(std::this_thread::get_id(), handler);
    EXPECT_TRUE(servedHere);
    EXPECT_FALSE(q->IsWorkerThread());
    WaitForCount(*q, 2);
    EXPECT_EQ((std::vector<int>{1, 2}), q->Types());

    // A message handled or queued on the worker keeps the caller out.
    wbl::DEvent inside;
    wbl::DEvent release;
    q->SetOnMsg([&](DMessage* msg) {
        if (msg->GetMsgType() == 3) {
            inside.Set();
            release.Wait(5000);
        }
    });
    DRefPtr<CountedMsg> slow(new CountedMsg(3));
    ASSERT_EQ(0, q->PushMsg(slow.get()));
    ASSERT_EQ(0, inside.Wait(30000));
    EXPECT_EQ(DMessageQueue::ERR_BUSY, q->DispatchNow(now.get()));
    DRefPtr<CountedMsg> queued(new CountedMsg(4));
    ASSERT_EQ(0, q->PushMsg(queued.get()));
    EXPECT_EQ(DMessageQueue::ERR_BUSY, q->DispatchNow(now.get()));
    release.Set();
    WaitForCount(*q, 4);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), q->Types());

    DRefPtr<RecordingQueue> pool(new RecordingQueue(2));
    ASSERT_EQ(0, pool->Start());
    EXPECT_EQ(DMessageQueue::ERR_BUSY, pool->DispatchNow(now.get())) << "order needs one worker";
}

// Stop waits for a message handled in the worker's place, and a handler
// there may stop the queue itself.
TEST(DMessageQueue, StopWaitsForDispatchNowAndItsHandlerMayStopTheQueue)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue());
    ASSERT_EQ(0, q->Start());
    wbl::DEvent inside;
    wbl::DEvent release;
    std::atomic<bool> done{false};
    q->SetOnMsg([&](DMessage*) {
        inside.Set();
        release.Wait(5000);
        done = true;
    });
    std::thread caller([&] {
        DRefPtr<CountedMsg> msg(new CountedMsg(1));
        EXPECT_EQ(0, q->DispatchNow(msg.get()));
    });
    ASSERT_EQ(0, inside.Wait(30000));
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        q->Stop();
        EXPECT_TRUE(done.load()) << "Stop returned while the handler ran";
        stopped = true;
    });
    while (q->IsRunning())
        std::this_thread::yield();
    EXPECT_FALSE(stopped.load());
    release.Set();
    stopper.join();
    caller.join();

    ASSERT_EQ(0, q->Start());
    q->SetOnMsg([&](DMessage*) { q->Stop(); });
    DRefPtr<CountedMsg> msg(new CountedMsg(2));
    ASSERT_EQ(0, q->DispatchNow(msg.get()));
    EXPECT_FALSE(q->IsRunning());
    EXPECT_EQ(DMessageQueue::ERR_STOPPED, q->PushMsg(msg.get()));
}

// Five messages pushed before Start reach the worker together; whatever is
// asked of the queue while it handles the first answers as if the other four
// were still queued.
TEST(DMessageQueue, MessagesTakenButNotYetHandledStayQueued)
{
    enum class Act { CountAndFill, Stop, StopFromHandler, SignalStopThenStart, DispatchNow };
    struct Row {
        Act act;
        std::vector<int> handled;
    };
    const Row rows[] = {
        {Act::CountAndFill, {1, 2, 3, 4, 5, 6}}, {Act::Stop, {1}},
        {Act::StopFromHandler, {1, 2}},          {Act::SignalStopThenStart, {1, 2, 3, 4, 5}},
        {Act::DispatchNow, {1, 2, 3, 4, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.act));
        DRefPtr<RecordingQueue> q(new RecordingQueue(1, 5));
        wbl::DEvent inside;
        wbl::DEvent release;
        int liveAfterOwnStop = -1;
        wbl::DEvent ownStopReturned;
        q->SetOnMsg([&](DMessage* msg) {
            if (msg->GetMsgType() == 1) {
                inside.Set();
                release.Wait(5000);
            } else if (msg->GetMsgType() == 2 && row.act == Act::StopFromHandler) {
                q->Stop();
                liveAfterOwnStop = g_liveMessages.load();
                ownStopReturned.Set();
            }
        });
        for (int type = 1; type <= 5; ++type) {
            DRefPtr<CountedMsg> msg(new CountedMsg(type));
            ASSERT_EQ(0, q->PushMsg(msg.get()));
        }
        ASSERT_EQ(0, q->Start());
        ASSERT_EQ(0, inside.Wait(30000));
        EXPECT_EQ(4, q->QueueSize());
        std::thread stopper;
        switch (row.act) {
            case Act::CountAndFill: {
                DRefPtr<CountedMsg> more(new CountedMsg(6));
                EXPECT_EQ(0, q->PushMsg(more.get()));
                DRefPtr<CountedMsg> full(new CountedMsg(7));
                EXPECT_EQ(DMessageQueue::ERR_QUEUE_FULL, q->PushMsg(full.get()));
                EXPECT_EQ(5, q->QueueSize());
                release.Set();
                break;
            }
            case Act::Stop:
                stopper = std::thread([&] { q->Stop(); });
                while (q->IsRunning())
                    std::this_thread::yield();
                release.Set();
                stopper.join();
                break;
            case Act::StopFromHandler:
                release.Set();
                ASSERT_EQ(0, ownStopReturned.Wait(30000));
                break;
            case Act::SignalStopThenStart:
                q->SignalStop();
                EXPECT_FALSE(q->IsRunning());
                release.Set();
                ASSERT_EQ(0, q->Start());
                break;
            case Act::DispatchNow: {
                DRefPtr<CountedMsg> now(new CountedMsg(9));
                EXPECT_EQ(DMessageQueue::ERR_BUSY, q->DispatchNow(now.get()));
                release.Set();
                break;
            }
        }
        if (row.act == Act::Stop || row.act == Act::StopFromHandler) {
            EXPECT_EQ(0, q->QueueSize());
            ASSERT_EQ(0, q->Start()) << "nothing dropped comes back";
            DRefPtr<CountedMsg> marker(new CountedMsg(8));
            ASSERT_EQ(0, q->PushMsg(marker.get()));
            std::vector<int> handled = row.handled;
            handled.push_back(8);
            WaitForCount(*q, handled.size());
            EXPECT_EQ(handled, q->Types());
        } else {
            WaitForCount(*q, row.handled.size());
            EXPECT_EQ(row.handled, q->Types());
        }
        if (row.act == Act::StopFromHandler) {
            EXPECT_EQ(1, liveAfterOwnStop) << "the rest went with the Stop, before it returned";
        }
        q->Stop();
        EXPECT_EQ(0, q->QueueSize());
        EXPECT_EQ(0, g_liveMessages.load());
    }
}

// Each worker of a queue with several takes one message, so a burst is
// shared: here each of the first two waits until the other one runs.
TEST(DMessageQueue, WorkersOfOneQueueShareABurst)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue(2));
    wbl::DEvent first, second;
    q->SetOnMsg([&](DMessage* msg) {
        if (msg->GetMsgType() == 1) {
            first.Set();
            EXPECT_EQ(0, second.Wait(30000));
        } else if (msg->GetMsgType() == 2) {
            second.Set();
            EXPECT_EQ(0, first.Wait(30000));
        }
    });
    for (int type = 1; type <= 3; ++type) {
        DRefPtr<CountedMsg> msg(new CountedMsg(type));
        ASSERT_EQ(0, q->PushMsg(msg.get()));
    }
    ASSERT_EQ(0, q->Start());
    WaitForCount(*q, 3);
    q->Stop();
    EXPECT_EQ(0, g_liveMessages.load());
}

TEST(DMessageQueue, ManyProducersLoseNothing)
{
    DRefPtr<RecordingQueue> q(new RecordingQueue(2, 65536));
    ASSERT_EQ(0, q->Start());
    const int producers = 8, each = 500;
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back([&] {
            for (int i = 0; i < each; ++i) {
                DRefPtr<CountedMsg> msg(new CountedMsg(i));
                EXPECT_EQ(0, q->PushMsg(msg.get()));
            }
        });
    for (auto& t : threads)
        t.join();
    WaitForCount(*q, producers * each);
    q->Stop();
    EXPECT_EQ(0, g_liveMessages.load());
}

namespace {
// Signals its producer once handled.
class PingMsg : public CountedMsg {
public:
    explicit PingMsg(wbl::DEvent* handled) : CountedMsg(0), m_pHandled(handled) {}
    wbl::DEvent* m_pHandled;
};

class PingQueue : public DMessageQueue {
public:
    using DMessageQueue::DMessageQueue;
    ~PingQueue() override { Stop(); }

protected:
    void DispatchMsg(DMessage* msg) override
    {
        if (auto* ping = dynamic_cast<PingMsg*>(msg))
            ping->m_pHandled->Set();
    }
};
}  // namespace

// Every producer pushes one message and waits for it before the next, so the
// workers go idle between nearly every push: a wake lost between a worker's
// test of the queue and its sleep leaves a message unhandled.
TEST(DMessageQueue, APushToIdleWorkersIsNeverLeftUnhandled)
{
    enum class Push { One, Batch, Adopt };
    struct Case {
        int workers;
        int producers;
        Push push;
        bool dispatchNowBeside;  // another thread keeps handling in the worker's place
    };
    const Case cases[] = {
        {1, 1, Push::One, false}, {1, 4, Push::One, false},   {2, 4, Push::One, false},
        {4, 8, Push::One, false}, {1, 3, Push::Batch, false}, {2, 3, Push::Adopt, false},
        {1, 2, Push::One, true},  {1, 2, Push::Adopt, true},
    };
    const int rounds = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "workers " << c.workers << " producers " << c.producers << " push "
                     << static_cast<int>(c.push) << " dispatchNow " << c.dispatchNowBeside);
        // The events outlive the workers: one may still be inside Set when
        // its producer, woken, goes on.
        std::vector<std::unique_ptr<wbl::DEvent>> events;
        for (int p = 0; p <= c.producers; ++p)
            events.push_back(std::make_unique<wbl::DEvent>());
        DRefPtr<PingQueue> q(new PingQueue(c.workers, 65536));
        ASSERT_EQ(0, q->Start());
        std::atomic<bool> done{false};
        std::atomic<int> lost{0};
        std::thread beside;
        if (c.dispatchNowBeside)
            beside = std::thread([&] {
                wbl::DEvent& handled = *events[c.producers];
                while (!done.load()) {
                    DRefPtr<PingMsg> msg(new PingMsg(&handled));
                    if (q->DispatchNow(msg.get()) == 0)
                        EXPECT_EQ(0, handled.Wait(30000));
                    else
                        std::this_thread::yield();
                }
            });
        std::vector<std::thread> producers;
        for (int p = 0; p < c.producers; ++p)
            producers.emplace_back([&, p] {
                wbl::DEvent& handled = *events[p];
                for (int i = 0; i < rounds && lost.load() == 0; ++i) {
                    DRefPtr<PingMsg> msg(new PingMsg(&handled));
                    DMessage* slot[1] = {msg.get()};
                    int pushed = 0;
                    if (c.push == Push::One) {
                        pushed = q->PushMsg(msg.get()) == 0;
                    } else if (c.push == Push::Batch) {
                        pushed = q->PushMsgs(slot, 1);
                    } else {
                        msg->addref();
                        pushed = q->AdoptMsgs(slot, 1);
                    }
                    ASSERT_EQ(1, pushed);
                    if (handled.Wait(30000) != 0)
                        ++lost;
                }
            });
        for (auto& t : producers)
            t.join();
        done.store(true);
        if (beside.joinable())
            beside.join();
        EXPECT_EQ(0, lost.load());
        q->Stop();
    }
    EXPECT_EQ(0, g_liveMessages.load());
}

namespace {
class Worker {
public:
    void OnMsg(DMessage* msg)
    {
        m_last = msg->GetMsgType();
        m_done.Set();
    }
    std::atomic<int> m_last{0};
    wbl::DEvent m_done;
};
}  // namespace

TEST(DMessageQueueTpl, ForwardsToTheWorkersMemberFunction)
{
    Worker worker;
    DRefPtr<wbl::DMessageQueueTpl<Worker>> q(
        new wbl::DMessageQueueTpl<Worker>(&worker, &Worker::OnMsg, 1, 1024));
    ASSERT_EQ(0, q->Start());
    DRefPtr<CountedMsg> msg(new CountedMsg(42));
    ASSERT_EQ(0, q->PushMsg(msg.get()));
    ASSERT_EQ(0, worker.m_done.Wait(30000));
    EXPECT_EQ(42, worker.m_last.load());
    q->Stop();
}
