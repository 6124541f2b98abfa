// What an operator waits for on the record page, through the whole path:
// logged in to the platform simulator, the page's query answered, its 4 or 16
// windows asked to play their device records, the simulator naming each a
// playback address of GStreamer's record server (a process of its own), media
// transit playing it and the cells drawing. Timed from the query's result to
// each window's first picture. Seek: from the time line's seek in a playing
// window to its first picture of the new place (a second the hourly record
// server's pictures show along their bottom edge).
//
// The floor beside each: what ffmpeg's command line does to the first picture
// of the same playback addresses (-rtsp_transport tcp -probesize 32
// -analyzeduration 0 -i URL -frames:v 1), done by libavformat and libavcodec
// in this process, one thread an address, all started together, from the same
// server; for the seek, the address of the new place (the server starts a play
// at the key frame of the second its path names). The floor probes the stream
// no more than our player does and pays no program start or exit; ours pays for
// the simulator's answer with the address and the drawing. The command line
// itself, with those options, is timed too (cli_*: program start and exit
// included), not as the floor.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QApplication>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MediaServers.h"
#include "Module/RWSDKModuleFactory.h"
#include "SimLoginTest.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "client/components/COprLogHandle.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "platformsim/PlatformSim.h"
#include "tests/gui/modules/playback/PlaybackPageParts.h"
#include "wbl/log/DPrintLog.h"

extern char** environ;

namespace {

// An hour's start: the hourly record server holds a 10-minute record there.
constexpr uint32_t kRecordStart = 1700000000 / 3600 * 3600;
constexpr uint32_t kRecordEnd = kRecordStart + 600;
constexpr int kRounds = 3;
// Seconds into the record.
constexpr int kSeekTo = 321;
constexpr int kLimitMs = 60000;
using Clock = std::chrono::steady_clock;
using Times = std::vector<double>;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The lowest and highest of the rounds' own ratios.
std::pair<double, double> RatioRange(const std::vector<double>& ours, const std::vector<double>& floor)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size() && i < floor.size(); ++i)
        ratios.push_back(ours[i] / floor[i]);
    if (ratios.empty())
        return {-1, -1};
    const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    return {*lo, *hi};
}

double Last(const Times& times)
{
    double last = 0;
    for (double t : times)
        last = t < 0 || last < 0 ? -1 : std::max(last, t);
    return last;
}

std::string Organisation(int nChannels)
{
    std::string org = R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department>)"
                      R"(<Devices><Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">)";
    for (int i = 0; i < nChannels; ++i)
        org += "<Channel id=\"DEV1$1$0$" + std::to_string(i) + "\" name=\"cam" + std::to_string(i) +
               "\" channelType=\"1\" rights=\"11\"/>";
    return org + "</UnitNodes></Device></Devices></Organization>";
}

// The simulator, the record server and a logged-in SDK entity with the page's components.
class Site {
public:
    Site() : m_server(0, true) {}
    bool Open()
    {
        if (!m_server.Start() || m_sim.Start() != 0)
            return false;
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        m_sim.SetMediaUrl(RecordBase() + std::to_string(kRecordStart));
        // Each play's address names its span, as the floor's do: a seek's starts at the new place.
        m_sim.SetRecordUrl(RecordBase() + "{begintime}-{endtime}");
        m_sim.SetRecordQueryBody(
            platformsim::PlatformSim::RecordQueryBody(2, {{kRecordStart, kRecordEnd, 1, "rec0.dav"}}));
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        if (m_entity->Init() != 0)
            return false;
        std::string org = Organisation(16);
        if (m_entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0) != 0)
            return false;
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        if (m_general == nullptr || m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log) != 0)
            return false;
        m_log.WaitSeq(m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin"));
        const int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        if (seq <= 0 || m_log.WaitSeq(seq).result != 0)
            return false;
        gui_test::AnswerGroups(m_info, m_entity.get());
        return m_oprLog.Init(m_entity.get()) == 0 && m_parts.Start(m_entity.get());
    }
    void Close()
    {
        m_parts.Stop();
        m_oprLog.DetachComponent();
        m_info.UnInit();
        if (m_general != nullptr)
            m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
    }
    std::string RecordBase() const { return "rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/"; }
    RWSdk::RWSDKEntityImpl* Entity() { return m_entity.get(); }
    GXM::CDeviceInfoOper* Info() { return &m_info; }
    GXM::COprLogHandle* OprLog() { return &m_oprLog; }
    // The page takes the components the shell would hand it.
    int StartPage(GXM::QTimePlayBackCtrl& page)
    {
        return page.InitComponents(m_entity.get(), &m_parts.playback, &m_parts.render, &m_parts.query,
                                   &m_parts.treeWorker, &m_parts.download, &m_info, &m_parts.ivsDraw,
                                   &m_login, &m_parts.pictures, nullptr, nullptr, &m_oprLog, &m_parts.snap,
                                   &m_parts.tvMatrix);
    }
    std::string ServerLog() const { return m_server.Log(); }

private:
    gui_test::RecordServer m_server;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    GXM::CDeviceInfoOper m_info;
    GXM::COprLogHandle m_oprLog;
    GXM::CLoginOperation m_login;
    playback_test::PlaybackPageParts m_parts;
};

bool RunEvents(int ms, const std::function<bool()>& done)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Times from start to the moment each watched cell's frame count passes its
// mark and, with a second asked, shows it; watched from a thread of its own so
// that the event loop's turns do not round them.
class Watch {
public:
    Watch(std::vector<GXM::QCellVideoSurface*> cells, int nSecond)
        : m_cells(std::move(cells)), m_times(m_cells.size(), -1), m_nSecond(nSecond)
    {
        for (GXM::QCellVideoSurface* pCell : m_cells)
            m_marks.push_back(pCell->FrameCount());
    }
    void Start()
    {
        m_start = Clock::now();
        m_thread = std::thread([this] {
            for (size_t left = m_cells.size(); left > 0 && !m_stop.load();) {
                for (size_t i = 0; i < m_cells.size(); ++i)
                    if (m_times[i] < 0 && m_cells[i]->FrameCount() > m_marks[i] &&
                        (m_nSecond < 0 ||
                         std::abs(gui_test::RecordSecond(m_cells[i]->LastFrame()) - m_nSecond) <= 1)) {
                        m_times[i] = Since(m_start);
                        --left;
                    }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    bool Done() const { return Last(m_times) >= 0; }
    Clock::time_point Started() const { return m_start; }
    Times Stop()
    {
        m_stop = true;
        m_thread.join();
        return m_times;
    }

private:
    std::vector<GXM::QCellVideoSurface*> m_cells;
    std::vector<int> m_marks;
    Times m_times;
    int m_nSecond;
    Clock::time_point m_start;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Each window's steps, from the SDK's log lines as they are written: the
// request to the record server (through the platform), its answer with the
// address (the RTSP SETUP sent), the SETUP's answer (PLAY sent) and the PLAY's.
class StepLog {
public:
    enum Step { kRequest, kAddress, kSetup, kPlay, kSteps };
    struct Window {
        int session = -1;
        double at[kSteps] = {-1, -1, -1, -1};
    };
    void Install()
    {
        wbl::DPrintLog::instance().SetHook([this](int, const std::string& line) { Take(line); });
    }
    void Remove() { wbl::DPrintLog::instance().SetHook(nullptr); }
    void Start(Clock::time_point start)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_start = start;
        m_lines.clear();
    }
    // Window i's steps, in seconds from start.
    std::vector<Window> Windows(int nWindows)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Window> windows(static_cast<size_t>(nWindows));
        std::map<int, int> windowOf;   // session -> window
        std::map<int, int> sessionOf;  // RTSP module -> session
        for (const auto& [at, line] : m_lines) {
            const double t = std::chrono::duration<double>(at - m_start).count();
            const int session = Field(line, "sessionId[");
            if (line.find("HandleStartPlaybackByTime") != std::string::npos) {
                const size_t cam = line.find("$1$0$");
                const int w = cam == std::string::npos ? -1 : std::atoi(line.c_str() + cam + 5);
                if (w >= 0 && w < nWindows && windows[size_t(w)].session < 0) {
                    windows[size_t(w)].session = session;
                    windows[size_t(w)].at[kRequest] = t;
                    windowOf[session] = w;
                }
            } else if (line.find("sendMsg to RtspMdl") != std::string::npos) {
                sessionOf[Field(line, "rtspMdlId[")] = session;
                Mark(windows, windowOf, session, kAddress, t);
            } else if (line.find("Send Rtsp play") != std::string::npos) {
                auto it = sessionOf.find(Field(line, "RtspMdlId["));
                if (it != sessionOf.end())
                    Mark(windows, windowOf, it->second, kSetup, t);
            } else if (line.find("OnPlaybackPlayResponse success") != std::string::npos) {
                Mark(windows, windowOf, Field(line, "mediaSessId["), kPlay, t);
            }
        }
        return windows;
    }

private:
    static int Field(const std::string& line, const char* name)
    {
        const size_t at = line.find(name);
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + std::strlen(name));
    }
    static void Mark(std::vector<Window>& windows, const std::map<int, int>& windowOf, int session, Step step,
                     double t)
    {
        auto it = windowOf.find(session);
        if (it != windowOf.end() && windows[size_t(it->second)].at[step] < 0)
            windows[size_t(it->second)].at[step] = t;
    }
    void Take(const std::string& line)
    {
        if (line.find("TransitModule") == std::string::npos)
            return;
        const auto now = Clock::now();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(now, line);
    }
    std::mutex m_mutex;
    Clock::time_point m_start;
    std::vector<std::pair<Clock::time_point, std::string>> m_lines;
};

StepLog g_steps;

// The timeline of a round, a line a window, in milliseconds from the play.
void PrintTimeline(const char* what, int round, const std::vector<StepLog::Window>& windows,
                   const Times& first)
{
    auto ms = [](double t) { return t < 0 ? -1 : int(t * 1000 + 0.5); };
    std::fprintf(stderr,
                 "%s, round %d (ms: request to the platform, address answered / SETUP sent, "
                 "SETUP answered / PLAY sent, PLAY answered, first picture):\n",
                 what, round + 1);
    for (size_t i = 0; i < windows.size(); ++i)
        std::fprintf(stderr, "  window %2zu: %4d %4d %4d %4d %4d\n", i, ms(windows[i].at[StepLog::kRequest]),
                     ms(windows[i].at[StepLog::kAddress]), ms(windows[i].at[StepLog::kSetup]),
                     ms(windows[i].at[StepLog::kPlay]), ms(i < first.size() ? first[i] : -1));
}

struct Ours {
    Times first;
    std::vector<StepLog::Window> steps;
    double seek = -1;
    std::string error;
};

// A round of the page: the query of n channels, each window played once its
// result is in; then window 0 seeks to the recording's last third.
Ours RunOurs(Site& site, int nWindows)
{
    Ours ours;
    GXM::QTimePlayBackCtrl page;
    if (site.StartPage(page) != 0) {
        ours.error = "the page did not start";
        return ours;
    }
    page.resize(1920, 1080);
    page.show();
    QStringList channels;
    for (int i = 0; i < nWindows; ++i)
        channels << QStringLiteral("DEV1$1$0$%1").arg(i);
    QSignalSpy found(&page, &GXM::QTimePlayBackCtrl::sgnRecordsFound);
    if (page.QueryRecords(channels, GXM::QTimePlayBackCtrl::kSourceDevice,
                          QNoDstDateTime::fromTime_t(kRecordStart - 60),
                          QNoDstDateTime::fromTime_t(kRecordEnd + 60)) != 0 ||
        !RunEvents(kLimitMs, [&] { return found.count() > 0; })) {
        ours.error = "the query was not answered";
        return ours;
    }
    std::vector<GXM::QCellVideoSurface*> cells;
    for (int i = 0; i < nWindows; ++i)
        cells.push_back(page.Grid()->CellSurface(i));
    Watch first(cells, -1);
    first.Start();
    g_steps.Start(first.Started());
    for (int i = 0; i < nWindows; ++i)
        page.PlayRecords(i);
    RunEvents(kLimitMs, [&] { return first.Done(); });
    ours.first = first.Stop();
    ours.steps = g_steps.Windows(nWindows);
    if (Last(ours.first) < 0) {
        ours.error = "a window showed no picture";
    } else {
        Watch seek({page.Grid()->CellSurface(0)}, kSeekTo);
        seek.Start();
        page.SeekWindow(0, kRecordStart + kSeekTo);
        RunEvents(kLimitMs, [&] { return seek.Done(); });
        ours.seek = Last(seek.Stop());
        if (ours.seek < 0)
            ours.error = "the seek showed no picture of the new place";
    }
    page.UnInit();
    return ours;
}

// Gives up an address of the floor that stalls.
int PastDeadline(void* deadline)
{
    return Clock::now() > *static_cast<Clock::time_point*>(deadline);
}

// One address to its first decoded picture with libavformat and libavcodec,
// probing as little as the command line's -probesize 32 -analyzeduration 0;
// seconds from start, or -1.
double FirstPicture(const std::string& url, Clock::time_point start)
{
    Clock::time_point deadline = start + std::chrono::milliseconds(kLimitMs);
    AVFormatContext* input = avformat_alloc_context();
    if (input == nullptr)
        return -1;
    input->interrupt_callback = {PastDeadline, &deadline};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "probesize", "32", 0);
    av_dict_set(&options, "analyzeduration", "0", 0);
    const int opened = avformat_open_input(&input, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return -1;
    double first = -1;
    avformat_find_stream_info(input, nullptr);
    // With so little probed, the video stream may show only with the packets that follow.
    int video = -1;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool broken = packet == nullptr || frame == nullptr;
    while (!broken && first < 0) {
        if (decoder == nullptr) {
            const AVCodec* codec = nullptr;
            video = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
            if (video >= 0) {
                decoder = avcodec_alloc_context3(codec);
                broken = decoder == nullptr ||
                         avcodec_parameters_to_context(decoder, input->streams[video]->codecpar) < 0;
                if (!broken) {
                    // One thread an address, as our player decodes.
                    decoder->thread_count = 1;
                    broken = avcodec_open2(decoder, codec, nullptr) != 0;
                }
            }
        }
        if (broken || av_read_frame(input, packet) < 0)
            break;
        if (decoder != nullptr && packet->stream_index == video &&
            avcodec_send_packet(decoder, packet) == 0 && avcodec_receive_frame(decoder, frame) == 0) {
            first = Since(start);
            av_frame_unref(frame);
        }
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&input);
    return first;
}

// The floor: every address to its first picture, all started together, one
// thread each; seconds from the start to each one's picture.
Times Floor(const std::vector<std::string>& urls)
{
    avformat_network_init();
    Times times(urls.size(), -1);
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (size_t i = 0; i < urls.size(); ++i)
        threads.emplace_back([&, i] { times[i] = FirstPicture(urls[i], start); });
    for (std::thread& thread : threads)
        thread.join();
    return times;
}

// ffmpeg's command line to the first picture of each address, probing as
// little, all started together; seconds from the start to each one's end.
Times CommandLine(const std::vector<std::string>& urls)
{
    Times times(urls.size(), -1);
    std::vector<pid_t> pids;
    const auto start = Clock::now();
    for (const std::string& url : urls) {
        std::vector<std::string> args = {"ffmpeg",
                                         "-nostdin",
                                         "-v",
                                         "quiet",
                                         "-rtsp_transport",
                                         "tcp",
                                         "-probesize",
                                         "32",
                                         "-analyzeduration",
                                         "0",
                                         "-i",
                                         url,
                                         "-frames:v",
                                         "1",
                                         "-f",
                                         "null",
                                         "-"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
            pid = -1;
        pids.push_back(pid);
    }
    for (size_t done = 0; done < pids.size();) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0)
            break;
        for (size_t i = 0; i < pids.size(); ++i)
            if (pids[i] == pid) {
                times[i] = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Since(start) : -1;
                ++done;
            }
    }
    return times;
}

Site* g_site = nullptr;

void BM_QueryResultToFirstPicture(benchmark::State& state)
{
    const int nWindows = int(state.range(0));
    std::vector<double> ours, floor, cli;
    std::string error;
    const std::vector<std::string> urls(
        size_t(nWindows),
        g_site->RecordBase() + std::to_string(kRecordStart) + "-" + std::to_string(kRecordEnd) + "/playback");
    for (auto _ : state) {
        for (int round = 0; round < kRounds && error.empty(); ++round) {
            const Ours result = RunOurs(*g_site, nWindows);
            error = result.error;
            PrintTimeline(nWindows == 4 ? "4 windows" : "16 windows", round, result.steps, result.first);
            ours.push_back(Last(result.first));
            floor.push_back(Last(Floor(urls)));
            cli.push_back(Last(CommandLine(urls)));
            if (floor.back() < 0 && error.empty())
                error = "the floor showed no picture";
        }
        state.SetIterationTime(std::max(0.0, Median(ours)));
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["ours_last_s"] = Median(ours);
    state.counters["floor_last_s"] = Median(floor);
    state.counters["ratio"] = Median(ours) / Median(floor);
    state.counters["ratio_min"] = RatioRange(ours, floor).first;
    state.counters["ratio_max"] = RatioRange(ours, floor).second;
    state.counters["cli_last_s"] = Median(cli);
}

BENCHMARK(BM_QueryResultToFirstPicture)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SeekToPicture(benchmark::State& state)
{
    std::vector<double> ours, floor, cli;
    std::string error;
    const std::vector<std::string> urls{g_site->RecordBase() + std::to_string(kRecordStart + kSeekTo) + "-" +
                                        std::to_string(kRecordEnd) + "/playback"};
    for (auto _ : state) {
        for (int round = 0; round < kRounds && error.empty(); ++round) {
            const Ours result = RunOurs(*g_site, 1);
            error = result.error;
            ours.push_back(result.seek);
            floor.push_back(Last(Floor(urls)));
            cli.push_back(Last(CommandLine(urls)));
            if (floor.back() < 0 && error.empty())
                error = "the floor showed no picture";
        }
        state.SetIterationTime(std::max(0.0, Median(ours)));
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The record server's requests, to see what the seek asked for.
    if (std::getenv("KVA_BENCH_SERVER_LOG") != nullptr)
        std::fprintf(stderr, "%s\n", g_site->ServerLog().c_str());
    state.counters["ours_s"] = Median(ours);
    state.counters["floor_s"] = Median(floor);
    state.counters["ratio"] = Median(ours) / Median(floor);
    state.counters["ratio_min"] = RatioRange(ours, floor).first;
    state.counters["ratio_max"] = RatioRange(ours, floor).second;
    state.counters["cli_s"] = Median(cli);
}

BENCHMARK(BM_SeekToPicture)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    wbl::DPrintLog::instance().SetLogFile(KVA_BENCH_LOG_FILE);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Site site;
    if (!site.Open()) {
        std::fprintf(stderr, "the simulator, the record server or the log-in did not start\n");
        return 1;
    }
    g_site = &site;
    g_steps.Install();
    benchmark::RunSpecifiedBenchmarks();
    g_steps.Remove();
    site.Close();
    benchmark::Shutdown();
    return 0;
}
