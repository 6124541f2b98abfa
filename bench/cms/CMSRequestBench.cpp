// Requests per second of a CMS request: posted to the CMS module as the
// server manager posts it, encoded, sent over TCP to the platform simulator,
// answered, reassembled, matched and returned to the reply queue. Beside it
// the floor: the same request and answer bytes in a bare blocking TCP
// ping-pong between two threads. Prints ours / floor at the end.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/QueryDevServerMsg.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "platformsim/PlatformSim.h"

using namespace RWSdk;

namespace {

// Counts the answers that come back.
class Counter : public IRWSDKModule {
public:
    Counter() : IRWSDKModule(1, 65536) { Start(); }
    // Stop() is called here, while the mutex, the condition and the DispatchMsg override still
    // exist; in the base destructor they would be gone.
    ~Counter() override { Stop(); }
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    // Waits until at least n answers came; false after 30 s.
    bool WaitFor(long n)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        // n is a total since construction, not a number of further answers. The predicate is
        // tested under the lock before sleeping, so answers that came earlier count at once.
        return m_cond.wait_for(l, std::chrono::seconds(30), [&] { return m_count >= n; });
    }
    long Count()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_count;
    }
    long m_failed = 0;

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        std::lock_guard<std::mutex> l(m_mutex);
        if (msg && msg->GetPayload() && msg->GetPayload()->m_nResult != 0)
            ++m_failed;
        // Failed answers count too, so a failed request does not hold a waiter for the full 30 s.
        ++m_count;
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    long m_count = 0;
};

// An entity logged in to a simulator.
struct LoggedIn {
    // ok can turn true only at the end, so each early return leaves an environment the benchmarks
    // refuse to use. The user and device are set before Start(), and Port() is read after it.
    LoggedIn()
    {
        sim.SetUser("admin", "admin");
        sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
        sim.SetDigest(false);
        sim.Start();
        entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        entity->Init();
        cms = dynamic_cast<CMSClientMdl*>(entity->GetModule(RWSDK_MDL_CMS));
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_LOGIN));
        auto* login = msg->Payload<LoginMsg>();
        if (!cms || !login)
            return;  // not logged in: ok stays false
        snprintf(login->m_szServerIp, sizeof login->m_szServerIp, "127.0.0.1");
        login->m_nPort = sim.Port();
        snprintf(login->m_szUserName, sizeof login->m_szUserName, "admin");
        snprintf(login->m_szPassword, sizeof login->m_szPassword, "admin");
        if (PostMsg(counter.get(), msg.get(), cms, true) != 0)
            return;
        // The log-in's own answer raises the count to 1, which is why the benchmarks take a
        // starting count. The wait's result can be dropped, as IsLogined() decides.
        counter->WaitFor(1);
        ok = cms->IsLogined();
    }
    ~LoggedIn()
    {
        // The entity goes first, while the simulator still runs and the counter, its reply target,
        // still exists.
        entity.reset();
        sim.Stop();
    }
    // False when the request could not be made.
    bool Ask()
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_QUERY_DEV_SERVER));
        auto* ask = msg->Payload<QueryDevServerMsg>();
        if (!ask)
            return false;
        snprintf(ask->m_szDeviceId, sizeof ask->m_szDeviceId, "DEV1");
        return PostMsg(counter.get(), msg.get(), cms, true) == 0;
    }
    platformsim::PlatformSim sim;
    wbl::DRefPtr<Counter> counter{new Counter};
    std::unique_ptr<RWSDKEntityImpl> entity;
    CMSClientMdl* cms = nullptr;
    bool ok = false;
};

// One request at a time: the round trip.
void BM_CmsRequest(benchmark::State& state)
{
    LoggedIn env;
    if (!env.ok) {
        state.SkipWithError("no log-in");
        return;
    }
    long done = env.counter->Count();
    for (auto _ : state) {
        if (!env.Ask()) {
            state.SkipWithError("a request was not sent");
            break;
        }
        env.counter->WaitFor(++done);
    }
    if (env.counter->m_failed)
        state.SkipWithError("a request failed");
    state.SetItemsProcessed(state.iterations());
}
// The round trip runs on other threads while this one sleeps, so its own CPU time would miss most
// of the work.
BENCHMARK(BM_CmsRequest)->UseRealTime();

// Up to 16 requests on the way at once.
void BM_CmsRequestWindow16(benchmark::State& state)
{
    LoggedIn env;
    if (!env.ok) {
        state.SkipWithError("no log-in");
        return;
    }
    const long base = env.counter->Count();
    long sent = 0;
    for (auto _ : state) {
        // sent less the answers since base is the number on the way. With base 1, 16 sent and none
        // answered, this waits for a total of 1 + 16 - 15 = 2, one answer, which leaves 15 and
        // room for one more.
        if (sent - (env.counter->Count() - base) >= 16)
            env.counter->WaitFor(base + sent - 15);
        if (!env.Ask()) {
            state.SkipWithError("a request was not sent");
            break;
        }
        ++sent;
    }
    // Collects the last answers before env is torn down. sent counts only accepted posts, so after
    // a break no answer is awaited for a request that was not posted.
    env.counter->WaitFor(base + sent);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CmsRequestWindow16)->UseRealTime();

// The bytes are copied by length, which keeps zero bytes, and before Release(), as the output
// buffer is reached through the packet. Callers do not touch the packet afterwards.
std::string Encoded(CFLMessage* packet)
{
    packet->AddRef();
    packet->Encode();
    std::string bytes(packet->Http().m_szOutput, static_cast<size_t>(packet->Http().m_nOutputLength));
    packet->Release();
    return bytes;
}

bool ReadAll(int fd, char* buffer, size_t length)
{
    // TCP keeps no message bounds: 300 bytes may come as 200 and then 100. A closed connection (0)
    // and an error (-1) both end the read with false.
    size_t got = 0;
    while (got < length) {
        ssize_t n = ::recv(fd, buffer + got, length - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// The floor: the same bytes back and forth over loopback TCP, blocking.
void BM_TcpPingPong(benchmark::State& state)
{
    auto* request = new CFLCUGetDevDmsRequest;
    snprintf(request->m_szServerAddress, sizeof request->m_szServerAddress, "127.0.0.1");
    request->m_nServerPort = 9000;
    snprintf(request->m_szDevId, sizeof request->m_szDevId, "DEV1");
    request->m_nSequence = 12345;
    const std::string ask = Encoded(request);
    auto* answer = new CFLCUGetDevDmsResponse;
    snprintf(answer->m_szDmsId, sizeof answer->m_szDmsId, "dms-7");
    snprintf(answer->m_szDmsAddr, sizeof answer->m_szDmsAddr, "127.0.0.1:9100");
    answer->m_nSequence = 12345;
    const std::string reply = Encoded(answer);

    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free port; getsockname below writes it back into a for the
    // connect.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener, 1);
    socklen_t len = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // One thread can connect first and accept afterwards, because the kernel completes the
    // handshake from the listen queue.
    int server = ::accept(listener, nullptr, nullptr);
    int one = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::thread peer([&] {
        std::vector<char> in(ask.size());
        while (ReadAll(server, in.data(), in.size()))
            if (::send(server, reply.data(), reply.size(), MSG_NOSIGNAL) <= 0)
                break;
    });
    std::vector<char> in(reply.size());
    for (auto _ : state) {
        ::send(client, ask.data(), ask.size(), MSG_NOSIGNAL);
        ReadAll(client, in.data(), in.size());
    }
    ::shutdown(client, SHUT_RDWR);
    // The shutdown makes the peer's recv return 0, which ends its loop; without it the join would
    // never return. The sockets are closed only once no thread uses them.
    peer.join();
    ::close(client);
    ::close(server);
    ::close(listener);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TcpPingPong)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Aggregates and failed runs are left out. function_name lacks the /real_time suffix that
        // UseRealTime adds to the printed name, so main can look up the plain names.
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
    // A filtered or skipped benchmark has no entry, and at() would throw on it. 120 us against 30
    // us prints 4.00.
    if (t.count("BM_CmsRequest") && t.count("BM_TcpPingPong"))
        printf("ratio ours/floor (CMS request round trip / TCP ping-pong): %.2f\n",
               t.at("BM_CmsRequest") / t.at("BM_TcpPingPong"));
    if (t.count("BM_CmsRequestWindow16") && t.count("BM_TcpPingPong"))
        printf("ratio ours/floor with 16 requests on the way: %.2f\n",
               t.at("BM_CmsRequestWindow16") / t.at("BM_TcpPingPong"));
    return 0;
}
