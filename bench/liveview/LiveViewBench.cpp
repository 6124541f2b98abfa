// The live grid showing 16 live 1080p25 cells for 20 s, through the whole
// path: logged in to the platform simulator, the live-stream component asks
// it for each camera's address, media transit plays the stream from
// GStreamer's RTSP server (a process of its own, sending a file made once by
// ffmpeg, so that no encoder runs during the measurement) and the render
// component draws into the cells. The 20 s start once every cell shows
// pictures. Beside it, libavformat and libavcodec in this process read and
// decode 20 s of the same 16 streams from the same server, one thread a
// stream, also from their first picture on (the floor). The figures are our
// CPU time, the floor's, their ratio, the memory each open cell takes, and the
// fewest and the mean pictures a cell showed in the 20 s (500 at full rate; a
// cell drops pictures it cannot show in time). The full 8 x 8 grid of the same
// cells is measured for its memory, the pictures a cell shows in 10 s and those
// it drops waiting for a key frame after input its player had no room for,
// beside the decode budget that explains them: the pictures a second the same
// cores decode of the stream with libavcodec alone, shared by the 64 cells.
//
// Open to first picture, for 1 and 16 cells: from the cells' open to each
// one's first picture drawn, the same file's stream (a key picture every 2 s,
// each viewer sent it from its start). The floor is what ffmpeg's command line
// does to its first frame (-rtsp_transport tcp -probesize 32 -analyzeduration 0
// -i URL -frames:v 1: probing no more than our player does), done by
// libavformat and libavcodec in this process, one thread a stream, started
// together, each decoding on one thread as our player does: the libraries our
// player decodes with, over the same transport (ours plays over TCP by
// default) from the same server, without the program's start that the command
// line would add to the floor's side alone. Ours counts more: the simulator's
// answer with the address, and the drawing. Each round of ours prints its
// timeline, step by step from the open, read from the components' log.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKEntityImpl.h"
#include "bench/BenchMedia.h"
#include "bench/QtBenchMain.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/PlayerAX.h"
#include "client/media/Render.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "platformsim/PlatformSim.h"
#include "wbl/log/DPrintLog.h"

namespace {

constexpr int kCells = 16;
// The largest grid, measured for its memory alone.
constexpr int kMaxCells = 64;
constexpr int kSeconds = 20;
// The longest wait for every cell's first picture.
constexpr int kStartLimitS = 10;
// The file outlasts the start and the measurement, so that no stream ends inside it.
constexpr int kMediaSeconds = kSeconds + kStartLimitS;

double Seconds(const rusage& u)
{
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double SelfCpuSeconds()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return Seconds(u);
}

double RssMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// 1080p25 H.264 as a camera sends it (main profile, no B pictures, a key
// picture every 2 s, 4 Mbit/s) in a transport stream; made once.
std::string Media()
{
    const std::string dir = KVA_BENCH_MEDIA_DIR;
    std::vector<std::string> args = kva_bench::Camera1080pH264(kMediaSeconds);
    args.insert(args.end(), {"-f", "mpegts"});
    return kva_bench::MakeMediaOnce(dir + "/live1080p25-" + std::to_string(kMediaSeconds) + "s.ts", {args},
                                    600);
}

// 20 s of 4K H.265 at 40 Mbit/s, a key picture every 2 s, no B pictures (a
// camera's main stream), in MP4 for the server to send straight in RTP, with
// its parameter sets before each key picture; made once (it takes minutes).
std::string Media4K()
{
    const std::string dir = KVA_BENCH_MEDIA_DIR;
    const std::string es = dir + "/live4k25.h265.part";
    std::vector<std::string> encode = kva_bench::Camera4KH265(20);
    encode.insert(encode.end(), {"-f", "hevc", es});
    const std::string path = kva_bench::MakeMediaOnce(
        dir + "/live4k25.h265.mp4",
        {encode, {"-f", "hevc", "-r", "25", "-i", es, "-c", "copy", "-tag:v", "hvc1", "-f", "mp4"}}, 1800);
    std::remove(es.c_str());
    return path;
}

// The same 4K H.265 pictures in a transport stream, as a camera sends them over
// RTSP in TS; copied from the MP4 file, nothing encoded again.
std::string Media4KTs()
{
    const std::string mp4 = Media4K();
    if (mp4.empty())
        return "";
    return kva_bench::MakeMediaOnce(std::string(KVA_BENCH_MEDIA_DIR) + "/live4k25.h265.ts",
                                    {{"-i", mp4, "-c", "copy", "-bsf:v", "hevc_mp4toannexb", "-f", "mpegts"}},
                                    600);
}

int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int port = -1;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

// GStreamer's RTSP server sending the file to each viewer from its start, in
// real time, as a process of its own so that its work is not counted as ours.
class FileServer {
public:
    ~FileServer() { Stop(); }
    bool Start(const std::string& file)
    {
        m_port = FreePort();
        int fds[2];
        if (m_port <= 0 || pipe2(fds, O_CLOEXEC) != 0)
            return false;
        m_pid = kva_bench::Spawn({"/usr/bin/python3", KVA_BENCH_RTSP_SERVER, std::to_string(m_port), file},
                                 fds[1]);
        close(fds[1]);
        m_fd = fds[0];
        if (m_pid < 0)
            return false;
        // Up once it says it listens.
        std::string said;
        pollfd p{m_fd, POLLIN, 0};
        char buf[256];
        while (said.find('\n') == std::string::npos && poll(&p, 1, 60000) == 1) {
            const ssize_t n = read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            said.append(buf, size_t(n));
        }
        return said.rfind("listening", 0) == 0;
    }
    void Stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_fd >= 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    std::string Url() const { return "rtsp://127.0.0.1:" + std::to_string(m_port) + "/live"; }

private:
    pid_t m_pid = -1;
    int m_fd = -1;
    int m_port = 0;
};

std::string Channel(int i)
{
    return "DEV1$1$0$" + std::to_string(i);
}

std::string Organisation()
{
    std::string channels;
    for (int i = 0; i < kMaxCells; ++i)
        channels += "<Channel id=\"" + Channel(i) + "\" name=\"cam" + std::to_string(i) +
                    "\" channelType=\"1\" rights=\"1\"/>";
    return "<Organization><Department coding=\"001\" name=\"site\"><Device id=\"DEV1\"/></Department>"
           "<Devices><Device id=\"DEV1\" name=\"dev1\" status=\"1\" type=\"1\"><UnitNodes type=\"1\">" +
           channels + "</UnitNodes></Device></Devices></Organization>";
}

// The results of the general module's requests, by sequence number.
class Answers {
public:
    static int OnMsg(int, RWSdk::RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<Answers*>(user);
        {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_results.emplace(payload->m_nSequence, payload->m_nResult);
        }
        self->m_cond.notify_all();
        return 0;
    }
    // The result of that request; -1 when none came within 30 s.
    int Wait(int sequence)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_cond.wait_for(lock, std::chrono::seconds(30), [&] { return m_results.count(sequence) > 0; }))
            return -1;
        return m_results[sequence];
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, int> m_results;
};

// Logged in to the simulator as admin, with the organisation's 16 cameras.
class Session {
public:
    ~Session() { Close(); }
    bool Open(const std::string& mediaUrl)
    {
        if (m_sim.Start() != 0)
            return false;
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        m_sim.SetMediaUrl(mediaUrl);
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        if (m_entity->Init() != 0)
            return false;
        std::string org = Organisation();
        if (m_entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0) != 0)
            return false;
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        if (m_general == nullptr || m_general->AddCallbackInfo(Answers::OnMsg, &m_answers) != 0)
            return false;
        const int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        if (pre <= 0)
            return false;
        m_answers.Wait(pre);
        const int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        return seq > 0 && m_answers.Wait(seq) == 0;
    }
    void Close()
    {
        if (m_general)
            m_general->DelCallbackInfo(Answers::OnMsg, &m_answers);
        m_general = nullptr;
        m_entity.reset();
        m_sim.Stop();
    }
    RWSdk::RWSDKEntityImpl* Entity() { return m_entity.get(); }
    std::vector<std::string> Failures() { return m_sim.Failures(); }

private:
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    Answers m_answers;
};

// Runs the event loop for at most ms, looking at done every 100 ms; true once it holds.
bool RunEvents(int ms, const std::function<bool()>& done)
{
    QEventLoop loop;
    bool held = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done()) {
            held = true;
            loop.quit();
        }
    });
    look.start(100);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return held;
}

struct OursResult {
    double cpuSeconds = -1;
    double mibPerCell = 0;
    double peakMiB = 0;
    int minFrames = 0;
    double meanFrames = 0;
    // Pictures a cell dropped waiting for a key frame after input its player
    // refused (its source buffer full), and skipped waiting before such a gap:
    // the means, and the gaps in all cells.
    double meanDropped = 0;
    double meanSkipped = 0;
    uint64_t gaps = 0;
    std::string error;
};

OursResult RunOurs(const std::string& mediaUrl, int cells = kCells, int seconds = kSeconds)
{
    OursResult r;
    Session session;
    if (!session.Open(mediaUrl)) {
        r.error = "cannot log in to the platform simulator";
        return r;
    }
    GXM::Render render;
    GXM::CRealStreamOperation streams;
    if (!render.Init() || streams.Init(session.Entity()) != 0) {
        r.error = "the render or live-stream component did not start";
        return r;
    }
    {
        GXM::QRealMonitorWnd wnd;
        wnd.InitWndCount(64);
        wnd.SetRealStreamComponent(&streams, &render);
        wnd.resize(1920, 1080);
        wnd.show();
        wnd.SetSplitNum(cells);
        QApplication::processEvents();
        const double rss0 = RssMiB();
        bool opened = true;
        for (int i = 0; i < cells; ++i)
            opened = wnd.OpenVideo(QString::fromStdString(Channel(i)), 1, 1, i, false) == 0 && opened;
        // The measurement starts once every cell shows pictures.
        auto allShowing = [&] {
            for (int i = 0; i < cells; ++i)
                if (wnd.CellSurface(i)->FrameCount() == 0)
                    return false;
            return true;
        };
        if (!opened || !RunEvents(kStartLimitS * 1000 * (cells > kCells ? 2 : 1), allShowing)) {
            r.error = opened ? "a cell showed no picture" : "a cell did not open";
        } else {
            // Each cell's player and what refused input had cost it so far.
            auto gapsOf = [&](int i) {
                ZepInputGaps gaps;
                GXM::Grid::WndInfo cell;
                GXM::PlayerAX* player = wnd.CopyCell(i, cell) ? render.GetPlayer(cell.nPort) : nullptr;
                if (player == nullptr || !player->InputGaps(&gaps))
                    gaps = ZepInputGaps();
                return gaps;
            };
            std::vector<int> frames0;
            std::vector<ZepInputGaps> gaps0;
            for (int i = 0; i < cells; ++i) {
                frames0.push_back(wnd.CellSurface(i)->FrameCount());
                gaps0.push_back(gapsOf(i));
            }
            double rssPeak = rss0;
            const double cpu0 = SelfCpuSeconds();
            RunEvents(seconds * 1000, [&] {
                rssPeak = std::max(rssPeak, RssMiB());
                return false;
            });
            r.cpuSeconds = SelfCpuSeconds() - cpu0;
            r.mibPerCell = (rssPeak - rss0) / cells;
            r.peakMiB = rssPeak;
            r.minFrames = kMediaSeconds * 25;
            for (int i = 0; i < cells; ++i) {
                const int shown = wnd.CellSurface(i)->FrameCount() - frames0[i];
                r.minFrames = std::min(r.minFrames, shown);
                r.meanFrames += double(shown) / cells;
                const ZepInputGaps gaps = gapsOf(i);
                r.meanDropped += double(gaps.nDroppedPictures - gaps0[size_t(i)].nDroppedPictures) / cells;
                r.meanSkipped += double(gaps.nSkippedPictures - gaps0[size_t(i)].nSkippedPictures) / cells;
                r.gaps += gaps.nGaps - gaps0[size_t(i)].nGaps;
            }
        }
        wnd.CloseAllVideo(0);
        wnd.UnInit();
    }
    streams.DetachComponent();
    render.UnInit();
    session.Close();
    for (const std::string& failure : session.Failures())
        std::fprintf(stderr, "simulator: %s\n", failure.c_str());
    return r;
}

double ThreadCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Gives up a stream of the floor that stalls.
int PastDeadline(void* deadline)
{
    return std::chrono::steady_clock::now() > *static_cast<std::chrono::steady_clock::time_point*>(deadline);
}

// Reads the stream over RTSP (interleaved in the TCP session) with
// libavformat, with its default analysis unless probeLittle (-probesize 32
// -analyzeduration 0), and decodes its video with libavcodec on this thread,
// handing each picture and the stream's time base to take until it returns
// true. False when the stream did not open or decode.
bool DecodeUrl(const std::string& mediaUrl, std::chrono::steady_clock::time_point deadline,
               const std::function<bool(const AVFrame*, AVRational)>& take, bool probeLittle = false)
{
    AVFormatContext* input = avformat_alloc_context();
    if (input == nullptr)
        return false;
    input->interrupt_callback = {PastDeadline, &deadline};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    if (probeLittle) {
        av_dict_set(&options, "probesize", "32", 0);
        av_dict_set(&options, "analyzeduration", "0", 0);
    }
    const int opened = avformat_open_input(&input, mediaUrl.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return false;
    bool done = false;
    const AVCodec* codec = nullptr;
    const int video = avformat_find_stream_info(input, nullptr) >= 0
                          ? av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)
                          : -1;
    AVCodecContext* decoder = video >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (decoder != nullptr && packet != nullptr && frame != nullptr &&
        avcodec_parameters_to_context(decoder, input->streams[video]->codecpar) >= 0) {
        // One thread a stream, as our player decodes.
        decoder->thread_count = 1;
        if (avcodec_open2(decoder, codec, nullptr) == 0) {
            const AVRational base = input->streams[video]->time_base;
            while (!done && av_read_frame(input, packet) >= 0) {
                if (packet->stream_index == video && avcodec_send_packet(decoder, packet) == 0) {
                    while (!done && avcodec_receive_frame(decoder, frame) == 0) {
                        done = take(frame, base);
                        av_frame_unref(frame);
                    }
                }
                av_packet_unref(packet);
            }
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&input);
    return done;
}

// One stream of the floor, with nothing drawn. Opening and probing the stream
// are left out, as ours counts only once every cell shows pictures: the CPU
// time runs from the first picture decoded for kSeconds of the stream's time.
// Returns the thread's CPU seconds, or -1.
double DecodeStream(const std::string& mediaUrl)
{
    int64_t first = AV_NOPTS_VALUE;
    double start = 0;
    double cpu = -1;
    DecodeUrl(mediaUrl, std::chrono::steady_clock::now() + std::chrono::seconds(kSeconds + 60),
              [&](const AVFrame* frame, AVRational base) {
                  const int64_t span = av_rescale_q(kSeconds, AVRational{1, 1}, base);
                  if (first == AV_NOPTS_VALUE && frame->best_effort_timestamp != AV_NOPTS_VALUE) {
                      first = frame->best_effort_timestamp;
                      start = ThreadCpuSeconds();
                  } else if (first != AV_NOPTS_VALUE && frame->best_effort_timestamp - first >= span) {
                      cpu = ThreadCpuSeconds() - start;
                      return true;
                  }
                  return false;
              });
    return cpu;
}

// The floor: every stream from the same server at once, as the cells play
// them; the CPU time is the sum of the decoding threads'.
double RunFloor(const std::string& mediaUrl)
{
    avformat_network_init();
    std::vector<double> cpu(kCells, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kCells; ++i)
        threads.emplace_back([&, i] { cpu[size_t(i)] = DecodeStream(mediaUrl); });
    for (auto& t : threads)
        t.join();
    double total = 0;
    for (double c : cpu) {
        if (c < 0)
            return -1;
        total += c;
    }
    return total;
}

// Seconds from a start to each stream's first picture, one a stream; -1 where none came.
using FirstTimes = std::vector<double>;

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the machine's decoding allows the grid: one thread a core this process
// may run on, each decoding the file alone (nothing read from the network,
// nothing drawn) for a few seconds; the pictures a second of all of them.
double DecodedPicturesPerSecond(const std::string& path, int* cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    *cores = sched_getaffinity(0, sizeof set, &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
    constexpr int kBudgetSeconds = 4;
    std::atomic<int> pictures{0};
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(kBudgetSeconds);
    std::vector<std::thread> threads;
    for (int i = 0; i < *cores; ++i)
        threads.emplace_back([&] {
            // The file is longer than the time given to it.
            DecodeUrl(path, end + std::chrono::seconds(5), [&](const AVFrame*, AVRational) {
                ++pictures;
                return std::chrono::steady_clock::now() >= end;
            });
        });
    for (auto& t : threads)
        t.join();
    return pictures.load() / Since(start);
}

// The steps of a round's opens, read from the components' log as it is
// written: each step's first and last time in the round, in seconds from the
// open (-1: not seen).
class StepLog {
public:
    struct Step {
        const char* szLine;  // what the step's log line holds
        const char* szName;
    };
    static constexpr Step kSteps[] = {
        {"TransitModule::HandleOpenVideo:", "asked the platform"},
        {"OnOpenVideoResponse sendMsg to RtspMdl", "address back, connect and SETUP sent"},
        {"OnRealSetupResponse sendMsg to RtspMdl", "SETUP answered, PLAY sent"},
        {"OnRealPlayResponse Receive Response", "PLAY answered"},
        {"first media block", "first media to the player"},
        {"first whole picture parsed", "first key frame whole"},
        {"stream source open", "stream format found"},
        {"video decoder open", "decoder open"},
        {"first picture decoded", "first picture decoded"},
        {"first picture shown", "first picture to the cell"},
    };
    static constexpr size_t kCount = sizeof kSteps / sizeof kSteps[0];
    struct Times {
        double first[kCount];
        double last[kCount];
    };
    void Install()
    {
        wbl::DPrintLog::instance().SetHook([this](int, const std::string& line) { Take(line); });
    }
    void Remove() { wbl::DPrintLog::instance().SetHook(nullptr); }
    void Start(std::chrono::steady_clock::time_point start)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_start = start;
        m_bOn = true;
        for (size_t i = 0; i < kCount; ++i)
            m_times.first[i] = m_times.last[i] = -1;
    }
    Times Stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bOn = false;
        return m_times;
    }

private:
    void Take(const std::string& line)
    {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bOn)
            return;
        const double t = std::chrono::duration<double>(now - m_start).count();
        for (size_t i = 0; i < kCount; ++i)
            if (line.find(kSteps[i].szLine) != std::string::npos) {
                if (m_times.first[i] < 0)
                    m_times.first[i] = t;
                m_times.last[i] = t;
            }
    }
    std::mutex m_mutex;
    bool m_bOn = false;
    std::chrono::steady_clock::time_point m_start;
    Times m_times;
};

StepLog g_steps;

// A round's timeline, a line a step, in ms from the open: the first cell to
// come to it and the last.
void PrintTimeline(int cells, int round, const StepLog::Times& steps, const std::vector<double>& drawn)
{
    auto ms = [](double t) { return t < 0 ? -1 : int(t * 1000 + 0.5); };
    std::fprintf(stderr, "%d cell(s), round %d (ms from the open: first cell, last cell):\n", cells,
                 round + 1);
    for (size_t i = 0; i < StepLog::kCount; ++i)
        std::fprintf(stderr, "  %-40s %4d %4d\n", StepLog::kSteps[i].szName, ms(steps.first[i]),
                     ms(steps.last[i]));
    double first = -1;
    double last = -1;
    for (double t : drawn) {
        first = first < 0 || (t >= 0 && t < first) ? t : first;
        last = std::max(last, t);
    }
    std::fprintf(stderr, "  %-40s %4d %4d\n", "first picture drawn", ms(first), ms(last));
}

// Opens cells cells of the live grid at once and times each one's first picture
// from the open, as a user sees it: the live-stream component asks the
// simulator for the address, media transit opens the RTSP session and the cell
// draws. Watched from a thread of its own, so that the times are not those of
// the event loop's turns.
FirstTimes OursFirstPictures(RWSdk::RWSDKEntityImpl* entity, int cells, std::string* error,
                             StepLog::Times* steps = nullptr)
{
    FirstTimes times(size_t(cells), -1);
    GXM::Render render;
    GXM::CRealStreamOperation streams;
    if (!render.Init() || streams.Init(entity) != 0) {
        *error = "the render or live-stream component did not start";
        return times;
    }
    {
        GXM::QRealMonitorWnd wnd;
        wnd.InitWndCount(64);
        wnd.SetRealStreamComponent(&streams, &render);
        wnd.resize(1920, 1080);
        wnd.show();
        wnd.SetSplitNum(cells);
        QApplication::processEvents();
        std::atomic<bool> stop{false};
        std::vector<GXM::QCellVideoSurface*> surfaces;
        for (int i = 0; i < cells; ++i)
            surfaces.push_back(wnd.CellSurface(i));
        const auto start = std::chrono::steady_clock::now();
        g_steps.Start(start);
        std::thread watch([&] {
            for (int left = cells; left > 0 && !stop.load();) {
                for (int i = 0; i < cells; ++i)
                    if (times[size_t(i)] < 0 && surfaces[size_t(i)]->FrameCount() > 0) {
                        times[size_t(i)] = Since(start);
                        --left;
                    }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        bool opened = true;
        for (int i = 0; i < cells; ++i)
            opened = wnd.OpenVideo(QString::fromStdString(Channel(i)), 1, 1, i, false) == 0 && opened;
        RunEvents(kStartLimitS * 1000, [&] {
            for (double t : times)
                if (t < 0)
                    return false;
            return true;
        });
        stop = true;
        watch.join();
        if (steps != nullptr)
            *steps = g_steps.Stop();
        else
            g_steps.Stop();
        if (!opened)
            *error = "a cell did not open";
        wnd.CloseAllVideo(0);
        wnd.UnInit();
    }
    streams.DetachComponent();
    render.UnInit();
    return times;
}

// One stream of the floor to its first picture, as ffmpeg's command line
// (-rtsp_transport tcp -probesize 32 -analyzeduration 0 -i URL -frames:v 1)
// comes to it. Seconds from start; -1 when none came.
double FloorFirstPicture(const std::string& mediaUrl, std::chrono::steady_clock::time_point start)
{
    double first = -1;
    DecodeUrl(
        mediaUrl, start + std::chrono::seconds(kStartLimitS + 20),
        [&](const AVFrame*, AVRational) {
            first = Since(start);
            return true;
        },
        true);
    return first;
}

FirstTimes FloorFirstPictures(const std::string& mediaUrl, int streams)
{
    avformat_network_init();
    FirstTimes times(size_t(streams), -1);
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < streams; ++i)
        threads.emplace_back([&, i] { times[size_t(i)] = FloorFirstPicture(mediaUrl, start); });
    for (auto& t : threads)
        t.join();
    return times;
}

// The last and the mean of a round's first pictures; false when one is missing.
bool Summarise(const FirstTimes& times, double* last, double* mean)
{
    *last = 0;
    *mean = 0;
    for (double t : times) {
        if (t < 0)
            return false;
        *last = std::max(*last, t);
        *mean += t / double(times.size());
    }
    return true;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Open to first picture for state.range(0) cells of the 1080p stream with a key
// picture every 2 s, each viewer sent the file from its start (a key picture
// first), beside the floor on the same server; rounds alternate the two sides.
// The 1080p stream served by GStreamer's RTSP server; false (the benchmark
// skipped with the reason) when either cannot be had.
bool ServeMedia(benchmark::State& state, FileServer& server)
{
    const std::string path = Media();
    if (path.empty()) {
        state.SkipWithError("cannot make the 1080p stream with ffmpeg");
        return false;
    }
    if (!server.Start(path)) {
        state.SkipWithError("GStreamer's RTSP server did not start");
        return false;
    }
    return true;
}

void BM_FirstPicture(benchmark::State& state)
{
    constexpr int kRounds = 5;
    const int cells = int(state.range(0));
    FileServer server;
    if (!ServeMedia(state, server))
        return;
    Session session;
    if (!session.Open(server.Url())) {
        state.SkipWithError("cannot log in to the platform simulator");
        return;
    }
    std::vector<double> oursLast, oursMean, floorLast, floorMean;
    std::string error;
    for (auto _ : state) {
        for (int round = 0; round < kRounds && error.empty(); ++round) {
            double last = 0;
            double mean = 0;
            StepLog::Times steps;
            const FirstTimes ours = OursFirstPictures(session.Entity(), cells, &error, &steps);
            PrintTimeline(cells, round, steps, ours);
            if (!Summarise(ours, &last, &mean) && error.empty())
                error = "a cell showed no picture";
            oursLast.push_back(last);
            oursMean.push_back(mean);
            if (!Summarise(FloorFirstPictures(server.Url(), cells), &last, &mean) && error.empty())
                error = "a stream of the floor showed no picture";
            floorLast.push_back(last);
            floorMean.push_back(mean);
        }
        state.SetIterationTime(Median(oursLast));
    }
    session.Close();
    for (const std::string& failure : session.Failures())
        std::fprintf(stderr, "simulator: %s\n", failure.c_str());
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Medians over the rounds: the last cell's first picture, and the mean cell's.
    state.counters["ours_last_s"] = Median(oursLast);
    state.counters["ours_mean_s"] = Median(oursMean);
    state.counters["floor_last_s"] = Median(floorLast);
    state.counters["floor_mean_s"] = Median(floorMean);
    state.counters["ratio"] = Median(oursLast) / Median(floorLast);
    // The range of the rounds' own ratios of the last cells.
    std::vector<double> ratios;
    for (size_t i = 0; i < oursLast.size() && i < floorLast.size(); ++i)
        if (floorLast[i] > 0)
            ratios.push_back(oursLast[i] / floorLast[i]);
    if (!ratios.empty()) {
        state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
        state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    }
}

BENCHMARK(BM_FirstPicture)->Arg(1)->Arg(16)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LiveGrid16x1080p(benchmark::State& state)
{
    FileServer server;
    if (!ServeMedia(state, server))
        return;
    OursResult ours;
    double floor = 0;
    for (auto _ : state) {
        ours = RunOurs(server.Url());
        floor = RunFloor(server.Url());
        state.SetIterationTime(kSeconds);
    }
    if (!ours.error.empty()) {
        state.SkipWithError(ours.error.c_str());
        return;
    }
    if (floor <= 0 || ours.cpuSeconds < 0) {
        state.SkipWithError("a side did not run");
        return;
    }
    state.counters["ours_cpu_s"] = ours.cpuSeconds;
    state.counters["floor_cpu_s"] = floor;
    state.counters["ratio"] = ours.cpuSeconds / floor;
    state.counters["mib_per_cell"] = ours.mibPerCell;
    state.counters["min_frames_shown"] = ours.minFrames;
    state.counters["mean_frames_shown"] = ours.meanFrames;
}

BENCHMARK(BM_LiveGrid16x1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The memory of the full 8 x 8 grid of 1080p cells over 10 s of showing: the
// process's peak and what each open cell added to it; the pictures a cell
// showed, and dropped waiting for a key frame. No floor: the figures are absolute.
void BM_LiveGridMemory64x1080p(benchmark::State& state)
{
    FileServer server;
    if (!ServeMedia(state, server))
        return;
    constexpr int kShowSeconds = 10;
    OursResult ours;
    double rate = 0;
    int cores = 0;
    for (auto _ : state) {
        ours = RunOurs(server.Url(), kMaxCells, kShowSeconds);
        rate = DecodedPicturesPerSecond(Media(), &cores);
        state.SetIterationTime(kShowSeconds);
    }
    if (!ours.error.empty()) {
        state.SkipWithError(ours.error.c_str());
        return;
    }
    const double sent = 25.0 * kShowSeconds;
    const double budget = std::min(sent, rate * kShowSeconds / kMaxCells);
    state.counters["peak_mib"] = ours.peakMiB;
    state.counters["mib_per_cell"] = ours.mibPerCell;
    // Of the 250 pictures a cell is sent in the 10 s.
    state.counters["min_frames_shown"] = ours.minFrames;
    state.counters["mean_frames_shown"] = ours.meanFrames;
    state.counters["mean_dropped_for_key"] = ours.meanDropped;
    state.counters["mean_skipped_backlog"] = ours.meanSkipped;
    state.counters["gaps"] = double(ours.gaps);
    // What the cores decode, shared by the cells: no cell can show more.
    state.counters["decode_budget_per_cell"] = budget;
    std::printf(
        "64 cells: a cell shows %.0f of the %.0f pictures it is sent in %d s (fewest %d).\n"
        "Why: %d cores decode %.0f 1080p pictures a second with nothing else to do, %.0f a cell in "
        "%d s; the player also reads, parses and draws, so the rest waits in its input until\n"
        "it is full, then the cell skips what waits (%.0f a cell) and what follows up to the next "
        "key frame (%.0f), never a picture decoded over lost input.\n",
        ours.meanFrames, sent, kShowSeconds, ours.minFrames, cores, rate, budget, kShowSeconds,
        ours.meanSkipped, ours.meanDropped);
}

BENCHMARK(BM_LiveGridMemory64x1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One live 4K H.265 cell at 40 Mbit/s over RTSP for 15 s, through the whole
// path: the pictures it shows of the 375 sent and our CPU time, with the
// decoding threads the player chooses from the size in the stream's parameter
// sets (a live stream's demuxer does not tell it), beside one thread (what an
// unknown size chose), in one run.
void BM_Live4KH265(benchmark::State& state)
{
    constexpr int kSeconds4K = 15;
    const std::string path = Media4K();
    if (path.empty()) {
        state.SkipWithError("cannot make the 4K H.265 stream with ffmpeg");
        return;
    }
    FileServer server;
    if (!server.Start(path)) {
        state.SkipWithError("GStreamer's RTSP server did not start");
        return;
    }
    OursResult one;
    OursResult chosen;
    for (auto _ : state) {
        CZepPlayer::SetDecodeThreads(1);
        one = RunOurs(server.Url(), 1, kSeconds4K);
        CZepPlayer::SetDecodeThreads(0);
        chosen = RunOurs(server.Url(), 1, kSeconds4K);
        state.SetIterationTime(kSeconds4K);
    }
    if (!one.error.empty() || !chosen.error.empty()) {
        state.SkipWithError((one.error.empty() ? chosen.error : one.error).c_str());
        return;
    }
    state.counters["one_thread_shown"] = one.minFrames;
    state.counters["one_thread_cpu_s"] = one.cpuSeconds;
    state.counters["auto_shown"] = chosen.minFrames;
    state.counters["auto_cpu_s"] = chosen.cpuSeconds;
}

BENCHMARK(BM_Live4KH265)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The same cell with the pictures in a transport stream over RTSP: the pictures
// it shows of the 375 sent, on the threads its size chooses.
void BM_Live4KH265InTs(benchmark::State& state)
{
    constexpr int kSeconds4K = 15;
    const std::string path = Media4KTs();
    if (path.empty()) {
        state.SkipWithError("cannot make the 4K H.265 transport stream with ffmpeg");
        return;
    }
    FileServer server;
    if (!server.Start(path)) {
        state.SkipWithError("GStreamer's RTSP server did not start");
        return;
    }
    OursResult ours;
    for (auto _ : state) {
        CZepPlayer::SetDecodeThreads(0);
        ours = RunOurs(server.Url(), 1, kSeconds4K);
        state.SetIterationTime(kSeconds4K);
    }
    if (!ours.error.empty()) {
        state.SkipWithError(ours.error.c_str());
        return;
    }
    state.counters["shown"] = ours.minFrames;
    state.counters["cpu_s"] = ours.cpuSeconds;
    state.counters["dropped_for_key"] = ours.meanDropped;
}

BENCHMARK(BM_Live4KH265InTs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    // The components' log goes to a file, as the client's does.
    wbl::DPrintLog::instance().SetLogFile(KVA_BENCH_LOG_FILE);
    g_steps.Install();
    const int result = kva_bench::RunQtBenchmarks(argc, argv);
    g_steps.Remove();
    return result;
}
