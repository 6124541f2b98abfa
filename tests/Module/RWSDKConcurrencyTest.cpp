/*
 * Many threads open, pause, resume and close videos and ask for authority, while others keep
 * registering and unregistering a callback on the same facades. AnswerTracker counts answers by
 * sequence number and wakes the callers waiting for them, and Churn records whether a callback ran
 * outside its registration. Once the callers are joined and their answers are in, the churners are
 * stopped, and only then are the totals compared.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "Module/SdkEnv.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

// Counts the answers per sequence number.
class AnswerTracker {
public:
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        // The function is static to fit the callback signature, so the tracker itself travels in
        // the user pointer.
        auto* t = static_cast<AnswerTracker*>(user);
        {
            std::lock_guard<std::mutex> lock(t->m_mutex);
            // A count is kept instead of a mere mark, so that a request answered twice shows up as
            // 2.
            ++t->m_counts[payload->m_nSequence];
            if (payload->m_nResult != 0)
                ++t->m_failures;
        }
        // Several callers wait on this one condition for different numbers, so all must wake and
        // test their own; waking a single one could pick the wrong thread.
        t->m_cond.notify_all();
        return 0;
    }
    bool Wait(int seq)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is tested before sleeping, so an answer that came before the call is not
        // missed. The result is false if 30 seconds pass without one.
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] { return m_counts.count(seq) > 0; });
    }
    std::map<int, int> Counts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_counts;
    }
    int Failures()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failures;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, int> m_counts;
    int m_failures = 0;
};

// A callback that is registered and unregistered over and over; it must never
// run once DelCallbackInfo has returned.
struct Churn {
    // It starts as true because nothing is registered yet.
    std::atomic<bool> removed{true};
    std::atomic<int> inside{0};
    std::atomic<int> calls{0};
    std::atomic<int> lateCalls{0};
};
int ChurnCallback(int, RWSDKCBMessage*, void* user)
{
    auto* c = static_cast<Churn*>(user);
    // The counter goes up before anything else and down last, so a value of 0 means that no thread
    // is within the counted body; the yield in between widens the window for a race.
    ++c->inside;
    if (c->removed)
        ++c->lateCalls;
    ++c->calls;
    std::this_thread::yield();
    --c->inside;
    return 0;
}

}  // namespace

TEST(RWSDKConcurrency, ManyCallersWhileCallbacksComeAndGo)
{
    // The log and the tracker are declared before the environment and thus destroyed after it, so
    // callbacks arriving during its teardown still find them.
    FrameLog frames;
    AnswerTracker answers;  // on both facades
    SdkEnv env;
    env.AddOrganisation();
    env.LoginAdmin();
    ASSERT_EQ(0, env.m_general->AddCallbackInfo(AnswerTracker::OnMsg, &answers));
    ASSERT_EQ(0, env.m_real->AddCallbackInfo(AnswerTracker::OnMsg, &answers));

    const int kCallers = 8, kRounds = 100, kChurners = 4;
    std::atomic<bool> stop{false};
    // The vector gets its full size at once and must not grow: the threads keep references to its
    // elements, and atomics cannot be moved.
    std::vector<Churn> churn(kChurners);
    std::vector<std::thread> churners;
    for (int i = 0; i < kChurners; ++i)
        churners.emplace_back([&, i] {
            IRWSDKFuncBase* facade =
                env.m_entity->GetFuncMdl(i % 2 ? RWSDK_FUNC_MDL_GENERAL : RWSDK_FUNC_MDL_REAL);
            Churn& c = churn[i];
            while (!stop) {
                // The flag is cleared before registering, because a call may come at once, and set
                // only after unregistering has returned. The other order would count legitimate
                // calls as late.
                c.removed = false;
                EXPECT_EQ(0, facade->AddCallbackInfo(ChurnCallback, &c));
                std::this_thread::yield();
                EXPECT_EQ(0, facade->DelCallbackInfo(ChurnCallback, &c));
                c.removed = true;
                EXPECT_EQ(0, c.inside.load()) << "a call still ran after unregistering";
            }
        });

    // Each caller appends only to its own inner list, so no lock is needed; the lists are read
    // after the join.
    std::vector<std::vector<int>> posted(kCallers);
    std::vector<std::thread> callers;
    for (int t = 0; t < kCallers; ++t)
        callers.emplace_back([&, t] {
            auto* g = dynamic_cast<IRWSDKGeneral*>(env.m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
            auto* r = dynamic_cast<IRWSDKReal*>(env.m_entity->GetFuncMdl(RWSDK_FUNC_MDL_REAL));
            for (int i = 0; i < kRounds; ++i) {
                int open = r->OpenVideo("DEV1$1$0$1", i % 2, 0, 1, FrameLog::OnData, &frames, 0, nullptr);
                // A fatal check inside a lambda ends only this thread's work, not the whole test.
                ASSERT_GT(open, 0);
                posted[t].push_back(open);
                int auth = g->AskForUserAuthority();
                ASSERT_GT(auth, 0);
                posted[t].push_back(auth);
                g->GetSequence();
                ASSERT_TRUE(answers.Wait(open));
                // The picture comes after the answer; a close before it would
                // rightly drop it, so each video stays open until it came.
                ASSERT_TRUE(frames.WaitUntil([open](const std::vector<Frame>& got) {
                    for (const Frame& f : got)
                        if (f.sessionId == open)
                            return true;
                    return false;
                })) << "no picture for video "
                    << open;
                // A braced list is evaluated from left to right, so pause, resume and close are
                // posted in that order.
                for (int seq : {r->PauseVideo(open), r->ResumeVideo(open), r->CloseVideo(open)}) {
                    ASSERT_GT(seq, 0);
                    posted[t].push_back(seq);
                }
            }
        });
    for (auto& c : callers)
        c.join();

    // The churners keep running until the last answer is in, so late answers are also delivered
    // while the registrations change.
    for (auto& list : posted)
        for (int seq : list)
            ASSERT_TRUE(answers.Wait(seq)) << seq;
    stop = true;
    for (auto& c : churners)
        c.join();

    std::map<int, int> counts = answers.Counts();
    size_t total = 0;
    for (auto& list : posted) {
        total += list.size();
        for (int seq : list)
            EXPECT_EQ(1, counts[seq]) << "sequence " << seq;
    }
    // Each round posts five requests, so a full run gives 8 * 100 * 5 = 4000 numbers. Two requests
    // sharing a number would make the map smaller than the total; an entry for sequence 0 belongs
    // to no request and is left out.
    EXPECT_EQ(total, counts.size() - (counts.count(0) ? 1 : 0)) << "distinct sequence numbers";
    EXPECT_EQ(0, answers.Failures());
    EXPECT_EQ(static_cast<size_t>(kCallers * kRounds), frames.Count()) << "one picture per video";
    int churnCalls = 0;
    for (const Churn& c : churn) {
        EXPECT_EQ(0, c.lateCalls.load());
        churnCalls += c.calls;
    }
    EXPECT_GT(churnCalls, 0) << "the churning callbacks were called now and then";

    env.m_general->DelCallbackInfo(AnswerTracker::OnMsg, &answers);
    env.m_real->DelCallbackInfo(AnswerTracker::OnMsg, &answers);
}
