// Alarm notifications per second: "ReportAlarm" pushes written by the alarm
// server's simulator, read by the ADS module's session, decoded, resolved to
// their channel and delivered to the callback registered on the alarm
// facade. Beside it the floor: the same bytes written over loopback TCP and
// read by a bare loop. Batches of 64 pushes keep the callback queue far from
// its alarm limit. Prints ours / floor at the end.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/ADSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKAlarm.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMessage.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/SeverChangeNotifyMsg.h"
#include "cfl/client/CFLLogin.h"
#include "cfl/client/CFLReportAlarm.h"
#include "platformsim/ServerRoleSim.h"

using namespace RWSdk;

namespace {

const int kBatch = 64;

// The waiter is woken once its count is reached, not at every alarm, so the
// callback thread is not slowed by a waiter that only checks and sleeps again.
// The count is an atomic, so an alarm below the wanted count takes no lock;
// the one that reaches it takes the lock empty, which orders its wake after
// the waiter's test of the count, and wakes it with the lock free, so that
// the waiter does not wake only to block on it.
struct AlarmCount {
    std::mutex mutex;
    std::condition_variable cond;
    std::atomic<long> count{0};
    std::atomic<long> wanted{0};
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<AlarmCount*>(user);
        if (payload->m_nTypeId != RWSDK_CMD_ADS_REPORT_ALARM)
            return 0;
        if (self->count.fetch_add(1) + 1 >= self->wanted.load()) {
            {
                std::lock_guard<std::mutex> g(self->mutex);
            }
            self->cond.notify_all();
        }
        return 0;
    }
    bool WaitFor(long n)
    {
        std::unique_lock<std::mutex> l(mutex);
        wanted.store(n);
        return cond.wait_for(l, std::chrono::seconds(30), [&] { return count.load() >= n; });
    }
};

// A batch of encoded "ReportAlarm" pushes.
std::string AlarmBytes()
{
    std::string bytes;
    for (int i = 0; i < kBatch; ++i) {
        auto* report = new CFLReportAlarmRequest;
        report->AddRef();
        report->m_strDeviceID = "DEV1";
        report->m_nChannel = 1;
        report->m_nType = 1;
        report->m_strAlarmID = "alarm-" + std::to_string(i);
        report->m_strDeviceName = "gate camera";
        report->m_strMessage = "motion";
        report->BuildBody();
        report->Http().SetBody(report->GetBody(), report->GetBodyLength());
        report->Http().m_nContentLength = report->GetBodyLength();
        report->m_nSequence = static_cast<uint32_t>(i + 1);
        report->Encode();
        bytes.append(report->Http().m_szOutput, static_cast<size_t>(report->Http().m_nOutputLength));
        report->Release();
    }
    return bytes;
}

// An entity with one ADS module logged in to the simulator.
struct AdsEnv {
    AdsEnv()
    {
        sim.Start();
        entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        entity->Init();
        rwsdktest::AddOrganisation(entity->GetGroupParser(2));
        alarm = dynamic_cast<IRWSDKAlarm*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_ALARM));
        alarm->AddCallbackInfo(AlarmCount::OnMsg, &counter);
        ads = new ADSClientMdl(entity.get(), entity->GetNetEngine(), 100);
        ads->StartMdl();
        wbl::DRefPtr<RWSDKMessage> change(new RWSDKMessage(RWSDK_CMD_SEVER_CHANGE_NOTIFY));
        auto* notice = change->Payload<SeverChangeNotifyMsg>();
        notice->m_nChange = SeverChangeNotifyMsg::CHANGE_ADDED;
        ServerAddress a{};
        snprintf(a.szIp, sizeof a.szIp, "127.0.0.1");
        a.nPort = sim.Port();
        notice->m_addrs.push_back(a);
        snprintf(notice->m_szServerId, sizeof notice->m_szServerId, "ads-1");
        PostMsg(nullptr, change.get(), ads.get(), false);
        ok = sim.WaitForCount(CFLSetAlarmEnableOp(), 1);
    }
    static uint32_t CFLSetAlarmEnableOp() { return 312; }
    ~AdsEnv()
    {
        ads->StopMdl();
        alarm->DelCallbackInfo(AlarmCount::OnMsg, &counter);
        ads.reset();
        entity.reset();
        sim.Stop();
    }
    platformsim::ServerRoleSim sim{CFLLoginRequest::kOperation, 8001};
    std::unique_ptr<RWSDKEntityImpl> entity;
    IRWSDKAlarm* alarm = nullptr;
    wbl::DRefPtr<ADSClientMdl> ads;
    AlarmCount counter;
    bool ok = false;
};

void BM_AdsAlarmToCallback(benchmark::State& state)
{
    AdsEnv env;
    if (!env.ok) {
        state.SkipWithError("no log-in");
        return;
    }
    const std::string bytes = AlarmBytes();
    long expected = 0;
    for (auto _ : state) {
        env.sim.PushRaw(bytes);
        expected += kBatch;
        if (!env.counter.WaitFor(expected)) {
            state.SkipWithError("alarms lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_AdsAlarmToCallback)->UseRealTime();

// The floor: the same bytes over loopback TCP, read whole by a bare loop.
void BM_TcpAlarmBytes(benchmark::State& state)
{
    const std::string bytes = AlarmBytes();
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener, 1);
    socklen_t len = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    int writer = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(writer, reinterpret_cast<sockaddr*>(&a), sizeof a);
    int reader = ::accept(listener, nullptr, nullptr);
    std::mutex mutex;
    std::condition_variable cond;
    long received = 0;
    std::thread loop([&] {
        std::vector<char> buffer(64 * 1024);
        while (true) {
            ssize_t n = ::recv(reader, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            std::lock_guard<std::mutex> g(mutex);
            received += n;
            cond.notify_all();
        }
    });
    long expected = 0;
    for (auto _ : state) {
        ::send(writer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        expected += static_cast<long>(bytes.size());
        std::unique_lock<std::mutex> l(mutex);
        cond.wait(l, [&] { return received >= expected; });
    }
    ::shutdown(writer, SHUT_RDWR);
    loop.join();
    ::close(writer);
    ::close(reader);
    ::close(listener);
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_TcpAlarmBytes)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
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
    if (t.count("BM_AdsAlarmToCallback") && t.count("BM_TcpAlarmBytes"))
        printf("ratio ours/floor (alarm push to callback / bare TCP read of the same bytes): %.2f\n",
               t.at("BM_AdsAlarmToCallback") / t.at("BM_TcpAlarmBytes"));
    return 0;
}
