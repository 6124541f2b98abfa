// RTP receive in the select server's datagram mode, beside a plain
// recvmmsg loop over the same sockets (the floor, our anchor). A generator
// feeds every session 400 packets/s on loopback; the figures are the
// receiving thread's CPU time per 1000 packets and the packets lost. Prints
// the ratio of our CPU time per packet to the floor's at the end.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "RTP/CRTPServerBase.h"
#include "RTP/CRTPSession.h"
#include "RTP/IRTPListener.h"

namespace {

// Measures the same receiving job twice and divides one CPU cost by the other. BM_DatagramReceive
// opens one set of loopback sessions, then runs RunOurs and RunFloor over those sockets in turn,
// so both see the same ports and the same load. Each hands its polling loop to RunPhase, which
// runs it on a separate thread while Generate sends from the calling thread. Counts are read only
// once that thread has been joined. The ratio leaves as a benchmark counter, which RatioReporter
// collects for main to print.
constexpr int kPacketsPerSecond = 400;
constexpr int kTickMs = 10;
// Integer division, so a rate that is not a multiple of 100 is rounded down: 450 packets/s would
// still give 4 per tick.
constexpr int kPerTick = kPacketsPerSecond * kTickMs / 1000;  // 4
constexpr int kPacketBytes = 1200;
constexpr int kRunMs = 3000;

// Counts the calling thread alone, so both readings of an interval must be taken on the thread
// being measured. Time spent asleep or blocked adds nothing.
int64_t ThreadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Counter : IRTPListener {
    // A plain integer with no lock: RunOurs reads it before the poller thread starts and after it
    // is joined.
    int64_t packets = 0;
    int32_t OnRTPPacket(int32_t, int32_t, CRTPPacket*) override
    {
        ++packets;
        return 0;
    }
    int32_t OnPeerAddress(int32_t, int32_t, const char*, int32_t) override { return 0; }
};

// Probes by binding to the wildcard address and closing again. The answer holds only for that
// moment, so Open still depends on the result of Listen.
bool PortFree(int32_t port)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

struct Sessions {
    std::vector<std::unique_ptr<CRTPSession>> sessions;
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<int32_t> ports;

    bool Open(int count)
    {
        std::mt19937 random(std::random_device{}());
        for (int i = 0; i < count; ++i) {
            // The index doubles as the session's id, and RunOurs removes sessions by that same
            // index.
            auto session = std::make_unique<CRTPSession>(i, RTP_ROLE_RECEIVER, RTP_TRANSPORT_UDP);
            auto counter = std::make_unique<Counter>();
            session->SetRTPListener(counter.get());
            session->SetExpectedPeer("127.0.0.1", 0);
            session->EnableRTCP(0);
            int32_t port = -1;
            for (int attempt = 0; attempt < 500 && port < 0; ++attempt) {
                // Candidates are even, from 20000 to 31998, so that the port above can serve as
                // the odd half of the pair: a remainder of 5999 gives 31998 and 31999.
                int32_t candidate = 20000 + 2 * static_cast<int32_t>(random() % 6000);
                if (PortFree(candidate) && PortFree(candidate + 1) &&
                    session->Listen("127.0.0.1", candidate) == 0)
                    port = candidate;
            }
            if (port < 0)
                return false;
            ports.push_back(port);
            sessions.push_back(std::move(session));
            counters.push_back(std::move(counter));
        }
        return true;
    }

    int64_t Received() const
    {
        int64_t total = 0;
        for (const auto& c : counters)
            total += c->packets;
        return total;
    }
};

// Sends kPerTick packets to every port each tick for runMs; returns the
// number sent.
int64_t Generate(const std::vector<int32_t>& ports, int runMs)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int size = 4 << 20;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    std::vector<sockaddr_in> to(ports.size());
    for (size_t i = 0; i < ports.size(); ++i) {
        to[i].sin_family = AF_INET;
        to[i].sin_port = htons(static_cast<uint16_t>(ports[i]));
        to[i].sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    std::vector<uint8_t> packet(kPacketBytes, 0x55);
    // RTP version 2 with no padding, extension or contributing sources, then payload type 96 from
    // the dynamic range. The timestamp and SSRC keep the 0x55 fill, so they are the same in every
    // packet.
    packet[0] = 0x80;
    packet[1] = 96;
    std::vector<uint16_t> sequence(ports.size(), 0);
    std::vector<mmsghdr> messages(ports.size() * kPerTick);
    std::vector<iovec> vectors(messages.size());
    // One body per message, since the packets of a tick carry different sequence numbers. The
    // vector is never resized, so the pointers stored in the iovecs stay valid.
    std::vector<std::vector<uint8_t>> bodies(messages.size(), packet);
    int64_t sent = 0;
    auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick * kTickMs < runMs; ++tick) {
        size_t m = 0;
        for (size_t i = 0; i < ports.size(); ++i) {
            for (int k = 0; k < kPerTick; ++k, ++m) {
                // Numbers start at 1 for each port in each call and go out high byte first: 260 is
                // sent as 1, 4. A 3000 ms run has 300 ticks of 4, so the last is 1200, far from
                // the 16-bit wrap.
                uint16_t s = ++sequence[i];
                bodies[m][2] = static_cast<uint8_t>(s >> 8);
                bodies[m][3] = static_cast<uint8_t>(s);
                vectors[m] = {bodies[m].data(), bodies[m].size()};
                std::memset(&messages[m], 0, sizeof messages[m]);
                messages[m].msg_hdr.msg_name = &to[i];
                messages[m].msg_hdr.msg_namelen = sizeof to[i];
                messages[m].msg_hdr.msg_iov = &vectors[m];
                messages[m].msg_hdr.msg_iovlen = 1;
            }
        }
        // The kernel may take only part of the batch, so the loop resumes at the first unsent
        // message. On an error the rest of the tick is given up and not counted as sent, so it
        // does not show up as loss.
        for (size_t done = 0; done < m;) {
            int n = sendmmsg(fd, messages.data() + done, static_cast<unsigned>(m - done), 0);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
            sent += n;
        }
        // Deadlines are measured from the start, not from the previous wake-up, so a late tick
        // does not push back those after it.
        std::this_thread::sleep_until(start + std::chrono::milliseconds((tick + 1) * kTickMs));
    }
    close(fd);
    return sent;
}

struct Phase {
    int64_t sent = 0;
    int64_t received = 0;
    int64_t cpuNs = 0;
};

// Runs pollLoop(stop) on its own thread while the generator feeds every
// port, and gives it 200 ms more to drain: the packets sent and the poller's
// CPU time.
template <class PollLoop>
Phase RunPhase(const std::vector<int32_t>& ports, PollLoop pollLoop)
{
    std::atomic<bool> stop{false};
    int64_t cpu = 0;
    std::thread poller([&] {
        int64_t start = ThreadCpuNs();
        pollLoop(stop);
        // Written by the poller and read after the join, which makes the value visible without a
        // lock.
        cpu = ThreadCpuNs() - start;
    });
    Phase phase;
    phase.sent = Generate(ports, kRunMs);
    usleep(200000);
    stop = true;
    poller.join();
    phase.cpuNs = cpu;
    return phase;
}

Phase RunOurs(Sessions& s)
{
    CRTPServerBase server(new CThreadMutex(), CRTPServerBase::DATAGRAM);
    server.SetTimeout(0, 10000);
    for (auto& session : s.sessions)
        server.AddSession(session.get());
    // The counters keep their totals across runs, so this run's packets are the difference.
    int64_t before = s.Received();
    Phase phase = RunPhase(s.ports, [&](const std::atomic<bool>& stop) {
        while (!stop.load(std::memory_order_relaxed))
            if (server.Poll() != 0)
                usleep(200);
    });
    // The server lets go of the sessions before RunFloor reads the same sockets directly.
    for (int i = 0; i < static_cast<int>(s.sessions.size()); ++i)
        server.RemoveSession(i);
    phase.received = s.Received() - before;
    return phase;
}

Phase RunFloor(Sessions& s)
{
    std::vector<pollfd> fds;
    for (auto& session : s.sessions) {
        fds.push_back({session->GetSocket(RTP_CHANNEL_LOCAL_RTP)->GetSocket(), POLLIN, 0});
        fds.push_back({session->GetSocket(RTP_CHANNEL_LOCAL_RTCP)->GetSocket(), POLLIN, 0});
    }
    int64_t received = 0;
    constexpr int kBatch = 16;
    std::vector<std::vector<uint8_t>> buffers(kBatch, std::vector<uint8_t>(5120));
    std::vector<iovec> vectors(kBatch);
    std::vector<mmsghdr> messages(kBatch);
    std::vector<sockaddr_storage> from(kBatch);
    Phase phase = RunPhase(s.ports, [&](const std::atomic<bool>& stop) {
        while (!stop.load(std::memory_order_relaxed)) {
            int ready = poll(fds.data(), fds.size(), 10);
            // Stops scanning once every readable socket has been served. A timeout or an error
            // skips the scan and goes back to the stop check, at most about 10 ms after poll began
            // waiting.
            for (size_t i = 0; ready > 0 && i < fds.size(); ++i) {
                if (!(fds[i].revents & POLLIN))
                    continue;
                --ready;
                for (;;) {
                    // Headers are rebuilt before each call because recvmmsg writes to them,
                    // shrinking the name length to that of the address received.
                    for (int k = 0; k < kBatch; ++k) {
                        vectors[k] = {buffers[k].data(), buffers[k].size()};
                        std::memset(&messages[k], 0, sizeof messages[k]);
                        messages[k].msg_hdr.msg_iov = &vectors[k];
                        messages[k].msg_hdr.msg_iovlen = 1;
                        messages[k].msg_hdr.msg_name = &from[k];
                        messages[k].msg_hdr.msg_namelen = sizeof from[k];
                    }
                    int n = recvmmsg(fds[i].fd, messages.data(), kBatch, MSG_DONTWAIT, nullptr);
                    if (n <= 0)
                        break;
                    received += n;
                    // A short batch means the queue is empty, which saves a further call: 20
                    // waiting packets take one call for 16 and one for 4.
                    if (n < kBatch)
                        break;
                }
            }
        }
    });
    phase.received = received;
    return phase;
}

void BM_DatagramReceive(benchmark::State& state)
{
    Sessions sessions;
    if (!sessions.Open(static_cast<int>(state.range(0)))) {
        state.SkipWithError("no free port pairs");
        return;
    }
    Phase ours, floor;
    for (auto _ : state) {
        ours = RunOurs(sessions);
        floor = RunFloor(sessions);
        // A fixed 6 s, whatever the phases cost, so the time column says nothing about speed; the
        // counters hold the result.
        state.SetIterationTime((2.0 * kRunMs) / 1000.0);
    }
    // Microseconds per thousand packets: 24,000,000 ns over 76,800 packets is 24,000 / 76.8 =
    // 312.5. With nothing received it is 0 instead of a division by zero.
    double oursPer1k = ours.received ? ours.cpuNs / 1000.0 / (ours.received / 1000.0) : 0;
    double floorPer1k = floor.received ? floor.cpuNs / 1000.0 / (floor.received / 1000.0) : 0;
    state.counters["packets"] = static_cast<double>(ours.sent);
    state.counters["ours_loss"] = static_cast<double>(ours.sent - ours.received);
    state.counters["floor_loss"] = static_cast<double>(floor.sent - floor.received);
    state.counters["ours_us_per_1k"] = oursPer1k;
    state.counters["floor_us_per_1k"] = floorPer1k;
    state.counters["ratio"] = floorPer1k > 0 ? oursPer1k / floorPer1k : 0;
}

BENCHMARK(BM_DatagramReceive)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Keeps each run's ratio counter, by its session count, for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain rows with the counters inline, as the default reporter writes to
    // a file.
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            auto ratio = run.counters.find("ratio");
            // Aggregate rows and failed runs are left out, so a session count that could not open
            // its ports gets no summary line.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && ratio != run.counters.end())
                m_ratios[std::atoi(run.run_name.args.c_str())] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<int, double> m_ratios;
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
    for (const auto& [sessions, ratio] : reporter.m_ratios)
        printf("ratio CPU per packet, CRTPServerBase / recvmmsg floor, %d sessions: %.2f\n", sessions, ratio);
    return 0;
}
