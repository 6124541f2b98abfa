// Round trip of one facade request: facade call -> CMS module queue -> answer
// -> callback thread -> back to the caller, against a bare mutex and
// condition-variable ping-pong between two threads (the anchor: the floor of
// any hand-over between threads). Prints the ratio of the two real times at
// the end.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"

using namespace RWSdk;

namespace {

// Answers the user-authority request at once, as a CMS module does once the
// server answered.
class AnsweringCms : public CMSClientMdl {
public:
    explicit AnsweringCms(IRWSDKHost* host) : CMSClientMdl(host) {}
    ~AnsweringCms() override { Stop(); }

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override
    {
        if (msg->GetPayload()->m_nTypeId != RWSDK_CMD_ASK_USER_AUTHORITY)
            return RWSDK_RET_MSG_INVALID_CMD;
        ReturnMsg(msg, 0);
        return 0;
    }
};

// The answering CMS module in place of the SDK's own; the other modules as they are.
class Modules : public IRWSDKModuleFactory {
public:
    IRWSDKModule* CreateModule(int kind, IRWSDKHost* host) override
    {
        if (kind == RWSDK_MDL_CMS)
            return new AnsweringCms(host);
        return GetDefaultModuleFactory().CreateModule(kind, host);
    }
};

struct Waiter {
    std::mutex mutex;
    std::condition_variable cond;
    int answered = 0;

    static int OnAnswer(int, RWSDKCBMessage* payload, void* user)
    {
        auto* w = static_cast<Waiter*>(user);
        {
            std::lock_guard<std::mutex> lock(w->mutex);
            w->answered = payload->m_nSequence;
        }
        w->cond.notify_one();
        return 0;
    }
    void WaitFor(int seq)
    {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, [&] { return answered == seq; });
    }
};

void BM_FacadeRoundTrip(benchmark::State& state)
{
    Modules modules;
    RWSDKEntityImpl entity(1, &modules);
    entity.Init();
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    Waiter waiter;
    general->AddCallbackInfo(Waiter::OnAnswer, &waiter);
    for (auto _ : state) {
        int seq = general->AskForUserAuthority();
        if (seq < 0) {
            state.SkipWithError("request refused");
            break;
        }
        waiter.WaitFor(seq);
    }
    general->DelCallbackInfo(Waiter::OnAnswer, &waiter);
    entity.UnInit();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadeRoundTrip)->UseRealTime();

void BM_MutexCvPingPong(benchmark::State& state)
{
    std::mutex mutex;
    std::condition_variable cond;
    int turn = 0;  // 1: the partner's move, 2: the caller's, -1: stop
    std::thread partner([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            cond.wait(lock, [&] { return turn != 2 && turn != 0; });
            if (turn < 0)
                return;
            turn = 2;
            cond.notify_one();
        }
    });
    for (auto _ : state) {
        std::unique_lock<std::mutex> lock(mutex);
        turn = 1;
        cond.notify_one();
        cond.wait(lock, [&] { return turn == 2; });
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        turn = -1;
    }
    cond.notify_one();
    partner.join();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MutexCvPingPong)->UseRealTime();

// Keeps each benchmark's real time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.m_times;
    if (t.count("BM_FacadeRoundTrip") && t.count("BM_MutexCvPingPong"))
        printf("ratio ours/anchor (facade round trip / mutex-cv ping-pong): %.2f\n",
               t.at("BM_FacadeRoundTrip") / t.at("BM_MutexCvPingPong"));
    return 0;
}
