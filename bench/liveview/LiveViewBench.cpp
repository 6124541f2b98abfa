// The live grid showing 16 live 1080p25 cells for 20 s: each camera's stream
// (H.264 in a transport stream, made once by ffmpeg so that no encoder runs
// during the measurement) is handed to the render component at its real rate
// as the live-stream component would, and the cells paint what the players
// draw. Beside it, `ffmpeg -threads 1 -i ... -f null -` decodes the same 16
// streams (the floor). The figures are both CPU times, their ratio and the
// memory each open cell takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/media/IRealStreamComponent.h"
#include "client/media/IRealStreamListener.h"
#include "client/media/Render.h"
#include "gui/modules/liveview/CellRecords.h"
#include "gui/modules/liveview/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

extern char** environ;

namespace {

constexpr int kCells = 16;
constexpr int kSeconds = 20;
constexpr int kBlockBytes = 1316;

double CpuSeconds(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double ChildrenCpuSeconds()
{
    rusage u;
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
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

bool RunAll(const std::vector<std::vector<std::string>>& commands)
{
    std::vector<pid_t> pids;
    for (const auto& command : commands) {
        std::vector<char*> argv;
        for (const std::string& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid;
        const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (r != 0)
            return false;
        pids.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

// 20 s of 1080p25 H.264 as a camera sends it (main profile, no B pictures, a
// key picture every 2 s, 4 Mbit/s) in a transport stream; made once.
std::string Media()
{
    const std::string dir = KVA_BENCH_MEDIA_DIR;
    const std::string path = dir + "/live1080p25.ts";
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size > 0)
        return path;
    mkdir(dir.c_str(), 0755);
    const std::string tmp = path + ".part";
    const bool made = RunAll(
        {{"ffmpeg",   "-nostdin",   "-v",
          "error",    "-y",         "-f",
          "lavfi",    "-i",         "testsrc2=size=1920x1080:rate=25:duration=" + std::to_string(kSeconds),
          "-c:v",     "libx264",    "-preset",
          "veryfast", "-profile:v", "main",
          "-bf",      "0",          "-g",
          "50",       "-b:v",       "4M",
          "-maxrate", "4M",         "-bufsize",
          "4M",       "-pix_fmt",   "yuv420p",
          "-f",       "mpegts",     tmp}});
    if (!made || std::rename(tmp.c_str(), path.c_str()) != 0)
        return "";
    return path;
}

std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[1 << 16];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
    }
    return bytes;
}

// The network side of the live-stream component: one thread hands every
// session, every 10 ms, what its camera sent by then, and reports the
// stream's result and first data as the component does.
class PacedStreams : public GXM::IRealStreamComponent {
public:
    explicit PacedStreams(const std::vector<uint8_t>& stream) : m_stream(stream) {}
    ~PacedStreams() override { StopFeeding(); }

    int Init(RWSdk::IRWSDKEntity*) override { return 0; }
    int SetReGetStreamTime(int) override { return 0; }
    int EnableMultiCast(bool) override { return 0; }
    int SetDefaultMediaTran(int, int) override { return 0; }
    int GetStream(const char*, int, RWSdk::fMediaDataCallBack callback, void* user, int key, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int session = m_nNext++;
        m_sessions[session] = {callback, user, key, 0, false};
        return session;
    }
    int GetStreamPreview(const char* id, int type, int, RWSdk::fMediaDataCallBack callback, void* user,
                         int key, bool variant) override
    {
        return GetStream(id, type, callback, user, key, variant);
    }
    int CloseStream(int session) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sessions.erase(session) == 1 ? 0 : -7002;
    }
    int AddListen(GXM::IRealStreamListener* listener, int) override
    {
        m_pListener = listener;
        return 0;
    }
    int DeleteListen(GXM::IRealStreamListener*, int) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pListener = nullptr;
        return 0;
    }
    int RunStatus() override { return 0; }
    int PauseVideo(int) override { return 0; }
    int ResumeVideo(int) override { return 0; }
    int ExchangeStreamType(int, const char*, int, RWSdk::fMediaDataCallBack, void*, int) override
    {
        return -7002;
    }
    int LockVideo(const char*, bool) override { return 0; }
    int DetachComponent() override { return 0; }
    int QueryHDDeviceInfo(const char*) override { return 0; }
    int QueryHDDeviceStatus(const char*) override { return 0; }
    int QueryHDPlatformFlow(const char*) override { return 0; }

    void StartFeeding()
    {
        m_bStop = false;
        m_feeder = std::thread([this] { Feed(); });
    }
    void StopFeeding()
    {
        m_bStop = true;
        if (m_feeder.joinable())
            m_feeder.join();
    }
    double FeederCpu() const { return m_dFeederCpu.load(); }

private:
    struct Session {
        RWSdk::fMediaDataCallBack callback;
        void* user;
        int key;
        size_t fed;
        bool reported;
    };
    void Feed()
    {
        const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto t0 = std::chrono::steady_clock::now();
        for (int tick = 1; !m_bStop; ++tick) {
            const auto due = t0 + std::chrono::milliseconds(10 * tick);
            std::this_thread::sleep_until(due);
            const double elapsed = std::chrono::duration<double>(due - t0).count();
            const size_t target =
                std::min(m_stream.size(), size_t(double(m_stream.size()) * elapsed / kSeconds));
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto& [session, s] : m_sessions) {
                if (!s.reported && m_pListener != nullptr) {
                    m_pListener->OnGetStreamResult(0, session, s.key);
                    m_pListener->OnFirstStreamOccur(0, session, s.key);
                    s.reported = true;
                }
                while (s.fed < target) {
                    const size_t n = std::min<size_t>(kBlockBytes, m_stream.size() - s.fed);
                    s.callback(session, 1, nullptr, 1, m_stream.data() + s.fed, int(n), s.user);
                    s.fed += n;
                }
            }
            if (target == m_stream.size())
                break;
        }
        m_dFeederCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
    }

    const std::vector<uint8_t>& m_stream;
    std::mutex m_mutex;
    std::map<int, Session> m_sessions;
    GXM::IRealStreamListener* m_pListener = nullptr;
    int m_nNext = 1;
    std::thread m_feeder;
    std::atomic<bool> m_bStop{false};
    std::atomic<double> m_dFeederCpu{0};
};

struct OursResult {
    double cpuSeconds = -1;
    double mibPerCell = 0;
    int minFrames = 0;
};

OursResult RunOurs(const std::vector<uint8_t>& stream)
{
    OursResult r;
    GXM::Render render;
    if (!render.Init())
        return r;
    PacedStreams streams(stream);
    GXM::QRealMonitorWnd wnd;
    wnd.InitWndCount(64);
    wnd.SetRealStreamComponent(&streams, &render);
    wnd.resize(1920, 1080);
    wnd.show();
    wnd.SetSplitNum(kCells);
    QApplication::processEvents();
    const double rss0 = RssMiB();
    const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < kCells; ++i)
        wnd.OpenVideo(QString("CAM%1$1$0$0").arg(i), 1, 1, i, false);
    streams.StartFeeding();
    QElapsedTimer timer;
    timer.start();
    double rssPeak = rss0;
    while (timer.elapsed() < qint64(kSeconds) * 1000 + 500) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        rssPeak = std::max(rssPeak, RssMiB());
    }
    streams.StopFeeding();
    r.cpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0 - streams.FeederCpu();
    r.mibPerCell = (rssPeak - rss0) / kCells;
    r.minFrames = kSeconds * 25;
    for (int i = 0; i < kCells; ++i)
        r.minFrames = std::min(r.minFrames, wnd.CellSurface(i)->FrameCount());
    wnd.UnInit();
    render.UnInit();
    return r;
}

double RunFloor(const std::string& path)
{
    const std::vector<std::vector<std::string>> commands(
        kCells, {"ffmpeg", "-nostdin", "-v", "error", "-threads", "1", "-i", path, "-f", "null", "-"});
    const double before = ChildrenCpuSeconds();
    if (!RunAll(commands))
        return -1;
    return ChildrenCpuSeconds() - before;
}

void BM_LiveGrid16x1080p(benchmark::State& state)
{
    const std::string path = Media();
    const std::vector<uint8_t> stream = ReadAll(path);
    if (stream.empty()) {
        state.SkipWithError("cannot make the 1080p stream with ffmpeg");
        return;
    }
    OursResult ours;
    double floor = 0;
    for (auto _ : state) {
        ours = RunOurs(stream);
        floor = RunFloor(path);
        state.SetIterationTime(kSeconds);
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
}

BENCHMARK(BM_LiveGrid16x1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
