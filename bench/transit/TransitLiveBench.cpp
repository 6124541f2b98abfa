// 64 live streams of 2 Mbit/s over RTP/UDP through media transit (its poll
// thread, the live sessions' reorder lists and the data callbacks), beside a
// bare poll and recvmmsg loop over as many sockets fed the same way (the
// floor). The payloads are an H.264 stream made once by ffmpeg before the
// measurement, so no encoder runs meanwhile. After a warm-up, the figures are
// the receive CPU per packet handed to the consumer of each (the process's
// CPU time less the generator's), their ratio, and the packets lost.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/MediaSession.h"
#include "Module/TransitModule.h"

namespace {

constexpr int kStreams = 64;
constexpr int kTickMs = 10;
constexpr int kPerTick = 2;          // packets per stream and tick
constexpr int kPayloadBytes = 1250;  // 2 x 1250 bytes / 10 ms = 2 Mbit/s
constexpr int kRunMs = 10000;
// Fed before the measurement: the packet pool grows to its steady size
// (first-touch page faults of some 60 MB).
constexpr int kWarmUpMs = 2000;

int64_t ThreadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int64_t ProcessCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The H.264 bytes of a 2 Mbit/s test picture, made once by ffmpeg.
const std::vector<uint8_t>& Stream()
{
    static std::vector<uint8_t> bytes = [] {
        char dir[] = "/tmp/transitbenchXXXXXX";
        std::vector<uint8_t> out;
        if (!mkdtemp(dir))
            return out;
        const std::string path = std::string(dir) + "/live.h264";
        pid_t pid = fork();
        if (pid == 0) {
            execlp("ffmpeg", "ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                   "testsrc=size=1280x720:rate=25", "-t", "10", "-c:v", "libx264", "-b:v", "2M", "-g", "25",
                   "-pix_fmt", "yuv420p", "-f", "h264", path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (pid > 0)
            waitpid(pid, &status, 0);
        std::ifstream in(path, std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        unlink(path.c_str());
        rmdir(dir);
        return out;
    }();
    return bytes;
}

struct Phase {
    int64_t sent = 0;
    int64_t received = 0;
    int64_t cpuNs = 0;
};

// Where each stream's feed stands: its next sequence numbers, time stamps
// and place in the H.264 bytes carry on from one call of Generate to the
// next, as a camera's stream does.
struct Feed {
    std::vector<uint16_t> sequence;
    uint32_t tick = 0;
    size_t offset = 0;
};

// Feeds every port kPerTick RTP packets a tick for kRunMs from one socket
// bound to senderPort; returns the packets sent and the sender's CPU time.
int64_t Generate(const std::vector<int>& ports, int senderFd, int runMs, Feed* feed, int64_t* cpuNs)
{
    const int64_t cpuStart = ThreadCpuNs();
    const std::vector<uint8_t>& h264 = Stream();
    std::vector<sockaddr_in> to(ports.size());
    for (size_t i = 0; i < ports.size(); ++i) {
        to[i].sin_family = AF_INET;
        to[i].sin_port = htons(static_cast<uint16_t>(ports[i]));
        to[i].sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    const size_t batch = ports.size() * kPerTick;
    std::vector<std::vector<uint8_t>> bodies(batch, std::vector<uint8_t>(12 + kPayloadBytes));
    std::vector<iovec> vectors(batch);
    std::vector<mmsghdr> messages(batch);
    std::vector<uint16_t>& sequence = feed->sequence;
    sequence.resize(ports.size(), 0);
    size_t& offset = feed->offset;
    int64_t sent = 0;
    auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick * kTickMs < runMs; ++tick) {
        size_t m = 0;
        for (size_t i = 0; i < ports.size(); ++i) {
            for (int k = 0; k < kPerTick; ++k, ++m) {
                std::vector<uint8_t>& b = bodies[m];
                const uint16_t s = ++sequence[i];
                const uint32_t ts = (feed->tick + static_cast<uint32_t>(tick)) * 900u;
                b[0] = 0x80;
                b[1] = 96;
                b[2] = static_cast<uint8_t>(s >> 8);
                b[3] = static_cast<uint8_t>(s);
                for (int j = 0; j < 4; ++j)
                    b[4 + j] = static_cast<uint8_t>(ts >> (24 - 8 * j));
                b[11] = static_cast<uint8_t>(i);
                for (int j = 0; j < kPayloadBytes; ++j)
                    b[12 + j] = h264.empty() ? 0x55 : h264[(offset + j) % h264.size()];
                offset = h264.empty() ? 0 : (offset + kPayloadBytes) % h264.size();
                vectors[m] = {b.data(), b.size()};
                std::memset(&messages[m], 0, sizeof messages[m]);
                messages[m].msg_hdr.msg_name = &to[i];
                messages[m].msg_hdr.msg_namelen = sizeof to[i];
                messages[m].msg_hdr.msg_iov = &vectors[m];
                messages[m].msg_hdr.msg_iovlen = 1;
            }
        }
        for (size_t done = 0; done < m;) {
            int n = sendmmsg(senderFd, messages.data() + done, static_cast<unsigned>(m - done), 0);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
            sent += n;
        }
        std::this_thread::sleep_until(start + std::chrono::milliseconds((tick + 1) * kTickMs));
    }
    feed->tick += static_cast<uint32_t>((runMs + kTickMs - 1) / kTickMs);
    *cpuNs = ThreadCpuNs() - cpuStart;
    return sent;
}

int BoundSocket(int* port)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int size = 8 << 20;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    *port = ntohs(a.sin_port);
    return fd;
}

std::atomic<int64_t> g_delivered{0};
int OnData(int, int, const char*, int, const unsigned char*, int length, void*)
{
    if (length > 0)
        g_delivered.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

// The process's CPU time over the run, less the generator's: what receiving
// cost, every thread of the receiver counted. received counts the packets
// handed to the consumer. The feed is in order and goes on from the warm-up
// into the run, so a reorder list holds none of it back: every packet sent
// and not handed on is lost.
Phase Measure(const std::vector<int>& ports, int senderFd, const std::function<int64_t()>& received)
{
    Phase phase;
    int64_t generatorCpu = 0;
    Feed feed;
    const int64_t warm = Generate(ports, senderFd, kWarmUpMs, &feed, &generatorCpu);
    auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (received() < warm && std::chrono::steady_clock::now() < settle)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int64_t warmReceived = received();
    const int64_t before = ProcessCpuNs();
    phase.sent = Generate(ports, senderFd, kRunMs, &feed, &generatorCpu);
    // Time to drain what is still queued.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (received() - warmReceived < phase.sent + (warm - warmReceived) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    phase.cpuNs = ProcessCpuNs() - before - generatorCpu;
    // Packets of the warm-up still in flight count for the run, so a loss
    // anywhere shows.
    phase.received = received() - warmReceived;
    phase.sent += warm - warmReceived;
    return phase;
}

Phase RunTransit(int senderFd, int senderPort)
{
    wbl::DRefPtr<RWSdk::TransitModule> transit(new RWSdk::TransitModule(nullptr));
    transit->Start();
    std::vector<wbl::DRefPtr<RWSdk::RealSession>> sessions;
    std::vector<int> ports;
    RWSdk::CRTPCommUnit::SetNextRtpPort(20000 + 2 * static_cast<int>(getpid() % 4000));
    for (int i = 0; i < kStreams; ++i) {
        wbl::DRefPtr<RWSdk::RealSession> session(new RWSdk::RealSession(i + 1));
        session->SetDataCallback(OnData, nullptr);
        session->SetDirect(false);  // UDP goes through the reorder list
        session->SetListener(transit.get());
        RWSdk::CRTPCommUnit* unit = session->GetRtpUnit();
        unit->CreateRtpSession(0);
        const int port = RWSdk::CRTPCommUnit::ListenRtpPort(unit, false);
        if (port < 0 || unit->Open("127.0.0.1", senderPort, senderPort) < 0 || transit->RegisterRtp(unit) < 0)
            return Phase{};
        transit->AddRealSession(session.get());
        ports.push_back(port);
        sessions.push_back(session);
    }
    g_delivered = 0;
    Phase phase = Measure(ports, senderFd, [] { return g_delivered.load(); });
    for (auto& s : sessions)
        transit->UnregisterRtp(s->GetRtpUnit());
    transit->Stop();
    return phase;
}

Phase RunFloor(int senderFd)
{
    std::vector<int> fds;
    std::vector<int> ports;
    std::vector<pollfd> polls;
    for (int i = 0; i < kStreams; ++i) {
        int port = 0;
        fds.push_back(BoundSocket(&port));
        ports.push_back(port);
        polls.push_back({fds.back(), POLLIN, 0});
    }
    std::atomic<int64_t> received{0};
    std::atomic<bool> stop{false};
    std::thread poller([&] {
        constexpr int kBatch = 16;
        std::vector<std::vector<uint8_t>> buffers(kBatch, std::vector<uint8_t>(5120));
        std::vector<iovec> vectors(kBatch);
        std::vector<mmsghdr> messages(kBatch);
        while (!stop.load(std::memory_order_relaxed)) {
            int ready = poll(polls.data(), polls.size(), 10);
            for (size_t i = 0; ready > 0 && i < polls.size(); ++i) {
                if (!(polls[i].revents & POLLIN))
                    continue;
                --ready;
                for (;;) {
                    for (int k = 0; k < kBatch; ++k) {
                        vectors[k] = {buffers[k].data(), buffers[k].size()};
                        std::memset(&messages[k], 0, sizeof messages[k]);
                        messages[k].msg_hdr.msg_iov = &vectors[k];
                        messages[k].msg_hdr.msg_iovlen = 1;
                    }
                    int n = recvmmsg(polls[i].fd, messages.data(), kBatch, MSG_DONTWAIT, nullptr);
                    if (n <= 0)
                        break;
                    received.fetch_add(n, std::memory_order_relaxed);
                    if (n < kBatch)
                        break;
                }
            }
        }
    });
    Phase phase = Measure(ports, senderFd, [&] { return received.load(); });
    stop = true;
    poller.join();
    for (int fd : fds)
        close(fd);
    return phase;
}

void BM_TransitLive64(benchmark::State& state)
{
    if (Stream().empty()) {
        state.SkipWithError("ffmpeg made no stream");
        return;
    }
    int senderPort = 0;
    const int senderFd = BoundSocket(&senderPort);
    Phase ours, floor;
    for (auto _ : state) {
        ours = RunTransit(senderFd, senderPort);
        floor = RunFloor(senderFd);
        state.SetIterationTime((2.0 * kRunMs) / 1000.0);
    }
    close(senderFd);
    if (ours.sent == 0) {
        state.SkipWithError("the transit streams could not be opened");
        return;
    }
    const double oursPerPacket = ours.received ? static_cast<double>(ours.cpuNs) / ours.received : 0;
    const double floorPerPacket = floor.received ? static_cast<double>(floor.cpuNs) / floor.received : 0;
    state.counters["packets"] = static_cast<double>(ours.sent);
    state.counters["ours_ns_per_packet"] = oursPerPacket;
    state.counters["floor_ns_per_packet"] = floorPerPacket;
    state.counters["ratio"] = floorPerPacket > 0 ? oursPerPacket / floorPerPacket : 0;
    state.counters["ours_lost"] = static_cast<double>(ours.sent - ours.received);
    state.counters["floor_lost"] = static_cast<double>(floor.sent - floor.received);
    std::fprintf(
        stderr,
        "transit: %.0f ns/packet, %lld of %lld packets lost; floor: %.0f ns/packet, %lld of %lld lost; "
        "ratio %.2f\n",
        oursPerPacket, static_cast<long long>(ours.sent - ours.received), static_cast<long long>(ours.sent),
        floorPerPacket, static_cast<long long>(floor.sent - floor.received),
        static_cast<long long>(floor.sent), floorPerPacket > 0 ? oursPerPacket / floorPerPacket : 0.0);
}

BENCHMARK(BM_TransitLive64)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
