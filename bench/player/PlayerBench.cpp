// Decode and draw of 16 live 1080p25 H.264 streams for 10 s, each fed in
// network-sized blocks at its real rate and drawn into a 480x270 surface that
// copies every picture (a 4 x 4 grid on a 1080p screen), beside libavcodec
// alone decoding the same 16 streams on one thread each, in this process (the
// floor). The figures are the CPU time of both, their ratio and the time from
// a stream's first block to its first picture drawn. Beside them, for the
// reader only, the same floor fed at the streams' real rate in the same 10 ms
// ticks as ours: a decoder that sleeps between pictures takes more CPU time
// for each, which the headline floor, decoding flat out, does not pay. Ours
// is split by its threads: the decoding ones and the ones that convert each
// picture to the cell's size and hand it over.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "bench/BenchMedia.h"
#include "player/ZepPlayer.h"
#include "player/ZepVideoSurface.h"

namespace {

constexpr int kStreams = 16;
constexpr int kSeconds = 10;
// Making the media file may take minutes; a hung encoder is stopped after this.
constexpr int kMediaLimitS = 1800;
constexpr int kFrames = kSeconds * 25;
constexpr int kBlockBytes = 1400;
constexpr int kCellWidth = 480;
constexpr int kCellHeight = 270;

int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CpuSeconds(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// 10 s of 1080p25 H.264 as a camera sends it: main profile, no B pictures,
// a key picture every 2 s, 4 Mbit/s; made once and kept beside the program.
std::string Media()
{
    const std::string dir = KVA_BENCH_MEDIA_DIR;
    std::vector<std::string> args = kva_bench::Camera1080pH264(kSeconds);
    args.insert(args.end(), {"-f", "h264"});
    return kva_bench::MakeMediaOnce(dir + "/live1080p25.h264", {args}, kMediaLimitS);
}

std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[1 << 16];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
            bytes.insert(bytes.end(), buf, buf + n);
        }
        std::fclose(f);
    }
    return bytes;
}

// A video cell stand-in: copies every picture, as the GUI's widget will.
class CopySurface : public IZepVideoSurface {
public:
    CopySurface() : m_pixels(size_t(kCellWidth) * kCellHeight * 4) { ZepRegisterSurface(Handle(), this); }
    ~CopySurface() override { ZepUnregisterSurface(Handle()); }
    PlayWnd Handle() const { return reinterpret_cast<PlayWnd>(this); }
    void GetTargetSize(int* width, int* height) override
    {
        *width = kCellWidth;
        *height = kCellHeight;
    }
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override
    {
        int rows = std::min(height, kCellHeight);
        size_t rowBytes = size_t(std::min(width, kCellWidth)) * 4;
        for (int y = 0; y < rows; ++y) {
            std::memcpy(m_pixels.data() + size_t(y) * kCellWidth * 4, pixels + size_t(y) * stride, rowBytes);
        }
        if (m_nFrames.fetch_add(1) == 0) {
            m_nFirstNs = NowNs();
        }
    }
    int Frames() const { return m_nFrames.load(); }
    int64_t FirstNs() const { return m_nFirstNs.load(); }

private:
    std::vector<uint8_t> m_pixels;
    std::atomic<int> m_nFrames{0};
    std::atomic<int64_t> m_nFirstNs{0};
};

// The CPU seconds of this process's threads whose name starts with prefix,
// live ones only (from /proc: the kernel's ticks).
double ThreadsCpuSeconds(const char* prefix)
{
    double ticks = 0;
    DIR* dir = opendir("/proc/self/task");
    if (dir == nullptr) {
        return -1;
    }
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string task = std::string("/proc/self/task/") + entry->d_name;
        char name[64] = {0};
        if (FILE* f = std::fopen((task + "/comm").c_str(), "r")) {
            if (std::fgets(name, sizeof name, f) == nullptr) {
                name[0] = 0;
            }
            std::fclose(f);
        }
        if (std::strncmp(name, prefix, std::strlen(prefix)) != 0) {
            continue;
        }
        char stat[1024] = {0};
        if (FILE* f = std::fopen((task + "/stat").c_str(), "r")) {
            size_t n = std::fread(stat, 1, sizeof stat - 1, f);
            stat[n] = 0;
            std::fclose(f);
        }
        // After the name in brackets: state, then utime and stime as the 12th and 13th fields.
        const char* p = std::strrchr(stat, ')');
        unsigned long utime = 0;
        unsigned long stime = 0;
        if (p != nullptr &&
            std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) == 2) {
            ticks += double(utime + stime);
        }
    }
    closedir(dir);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

struct OursResult {
    double cpuSeconds = 0;
    // Of it: the decoding threads', and the presenting threads' (conversion to the cell, hand-over);
    // -1 where the threads cannot be read.
    double decodeCpuSeconds = -1;
    double presentCpuSeconds = -1;
    int minFrames = 0;
    double firstMeanMs = 0;
    double firstMaxMs = 0;
};

OursResult RunOurs(const std::vector<uint8_t>& stream)
{
    std::vector<std::unique_ptr<CopySurface>> surfaces;
    std::vector<std::unique_ptr<CZepPlayer>> players;
    for (int i = 0; i < kStreams; ++i) {
        surfaces.push_back(std::make_unique<CopySurface>());
        players.push_back(std::make_unique<CZepPlayer>(101 + i, 1));
        players.back()->setStreamOpenMode(0);
        players.back()->openStream(nullptr, 40, 2097152);
        players.back()->SetDelayTime(40, 80);
        players.back()->play(surfaces.back()->Handle());
    }
    std::vector<int64_t> firstInputNs(kStreams, 0);
    double feederCpu = 0;
    double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double decode0 = ThreadsCpuSeconds("zep-decode");
    const double present0 = ThreadsCpuSeconds("zep-present");
    // The network side: every 10 ms each stream gets what arrived by then.
    std::thread feeder([&] {
        double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        std::vector<size_t> fed(kStreams, 0);
        auto t0 = std::chrono::steady_clock::now();
        for (int tick = 1;; ++tick) {
            auto due = t0 + std::chrono::milliseconds(10 * tick);
            std::this_thread::sleep_until(due);
            double elapsed = std::chrono::duration<double>(due - t0).count();
            size_t target = std::min(stream.size(), size_t(double(stream.size()) * elapsed / kSeconds));
            bool done = true;
            for (int i = 0; i < kStreams; ++i) {
                while (fed[size_t(i)] < target) {
                    size_t n = std::min<size_t>(kBlockBytes, stream.size() - fed[size_t(i)]);
                    if (fed[size_t(i)] == 0) {
                        firstInputNs[size_t(i)] = NowNs();
                    }
                    if (players[size_t(i)]->inputData(stream.data() + fed[size_t(i)], int(n)) != 1) {
                        break;
                    }
                    fed[size_t(i)] += n;
                }
                done = done && fed[size_t(i)] == stream.size();
            }
            if (done) {
                break;
            }
        }
        feederCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
    });
    feeder.join();
    // The last pictures are shown within the jitter delay of the last block.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto allShown = [&] {
        for (auto& s : surfaces) {
            if (s->Frames() < kFrames - 1) {
                return false;
            }
        }
        return true;
    };
    while (!allShown() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    OursResult r;
    r.cpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0 - feederCpu;
    const double decode1 = ThreadsCpuSeconds("zep-decode");
    const double present1 = ThreadsCpuSeconds("zep-present");
    const bool split = decode0 >= 0 && present0 >= 0 && decode1 >= 0 && present1 >= 0;
    r.decodeCpuSeconds = split ? decode1 - decode0 : -1;
    r.presentCpuSeconds = split ? present1 - present0 : -1;
    r.minFrames = kFrames;
    for (int i = 0; i < kStreams; ++i) {
        r.minFrames = std::min(r.minFrames, surfaces[size_t(i)]->Frames());
        double ms = double(surfaces[size_t(i)]->FirstNs() - firstInputNs[size_t(i)]) / 1e6;
        r.firstMeanMs += ms / kStreams;
        r.firstMaxMs = std::max(r.firstMaxMs, ms);
    }
    for (auto& p : players) {
        p->stop();
        p->closeStream();
    }
    return r;
}

struct FloorResult {
    double cpuSeconds = 0;
    int minFrames = 0;
};

// One stream of the floor: the bytes in the same blocks, cut into pictures by
// FFmpeg's H.264 parser and decoded on one thread, as the player decodes
// them, with nothing drawn. In this process, so that the floor pays no
// process start and no probing of the input, which ours does not pay either.
// paced: the blocks come in 10 ms ticks at the stream's real rate. Returns
// the thread's CPU seconds, or -1.
double DecodeAlone(const std::vector<uint8_t>& stream, int* frames, bool paced)
{
    *frames = 0;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    AVCodecContext* ctx = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    double cpu = -1;
    if (ctx != nullptr) {
        ctx->thread_count = 1;
    }
    if (parser != nullptr && ctx != nullptr && packet != nullptr && frame != nullptr &&
        avcodec_open2(ctx, codec, nullptr) == 0) {
        double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        auto drain = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                ++*frames;
                av_frame_unref(frame);
            }
        };
        const uint8_t* in = stream.data();
        size_t left = stream.size();
        const auto t0 = std::chrono::steady_clock::now();
        // The last call, with no bytes, flushes the parser's held picture.
        for (bool flushed = false; !flushed;) {
            if (paced) {
                // The tick by which this block has arrived, as the feeder of ours gives it.
                const double at = double(stream.size() - left) / double(stream.size()) * kSeconds;
                std::this_thread::sleep_until(t0 + std::chrono::milliseconds(10 * (1 + int64_t(at * 100))));
            }
            int block = int(std::min<size_t>(kBlockBytes, left));
            flushed = block == 0;
            do {
                uint8_t* out = nullptr;
                int size = 0;
                int used =
                    av_parser_parse2(parser, ctx, &out, &size, in, block, AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
                in += used;
                block -= used;
                left -= size_t(used);
                if (size > 0) {
                    packet->data = out;
                    packet->size = size;
                    if (avcodec_send_packet(ctx, packet) == 0) {
                        drain();
                    }
                }
            } while (block > 0);
        }
        avcodec_send_packet(ctx, nullptr);
        drain();
        cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    if (parser != nullptr) {
        av_parser_close(parser);
    }
    return cpu;
}

// All 16 streams at once, as the players run; the CPU time is the sum of the
// decoding threads'.
FloorResult RunFloor(const std::vector<uint8_t>& stream, bool paced)
{
    std::vector<double> cpu(kStreams, -1);
    std::vector<int> frames(kStreams, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kStreams; ++i) {
        threads.emplace_back([&, i] { cpu[size_t(i)] = DecodeAlone(stream, &frames[size_t(i)], paced); });
    }
    for (auto& t : threads) {
        t.join();
    }
    FloorResult r;
    r.minFrames = kFrames;
    for (int i = 0; i < kStreams; ++i) {
        if (cpu[size_t(i)] < 0) {
            return FloorResult{};
        }
        r.cpuSeconds += cpu[size_t(i)];
        r.minFrames = std::min(r.minFrames, frames[size_t(i)]);
    }
    return r;
}

void BM_DecodeAndDraw16x1080p(benchmark::State& state)
{
    std::string path = Media();
    std::vector<uint8_t> stream = ReadAll(path);
    if (stream.empty()) {
        state.SkipWithError("cannot make the 1080p stream with ffmpeg");
        return;
    }
    OursResult ours;
    FloorResult floor;
    FloorResult pacedFloor;
    for (auto _ : state) {
        ours = RunOurs(stream);
        floor = RunFloor(stream, false);
        pacedFloor = RunFloor(stream, true);
        state.SetIterationTime(kSeconds);
    }
    if (floor.cpuSeconds <= 0 || floor.minFrames < kFrames) {
        state.SkipWithError("libavcodec did not decode every picture of the streams");
        return;
    }
    state.counters["ours_cpu_s"] = ours.cpuSeconds;
    state.counters["floor_cpu_s"] = floor.cpuSeconds;
    state.counters["ratio"] = ours.cpuSeconds / floor.cpuSeconds;
    if (ours.decodeCpuSeconds >= 0) {
        state.counters["ours_decode_cpu_s"] = ours.decodeCpuSeconds;
        state.counters["ours_present_cpu_s"] = ours.presentCpuSeconds;
    }
    if (pacedFloor.cpuSeconds > 0) {
        state.counters["paced_floor_cpu_s"] = pacedFloor.cpuSeconds;
        state.counters["ratio_to_paced_floor"] = ours.cpuSeconds / pacedFloor.cpuSeconds;
    }
    state.counters["min_frames_drawn"] = ours.minFrames;
    state.counters["first_frame_mean_ms"] = ours.firstMeanMs;
    state.counters["first_frame_max_ms"] = ours.firstMaxMs;
}

BENCHMARK(BM_DecodeAndDraw16x1080p)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Keeps the figures of the run for the summary lines.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                for (const auto& [name, counter] : run.counters) {
                    m_figures.emplace_back(name, counter.value);
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Figure(const std::string& name) const
    {
        for (const auto& [n, v] : m_figures) {
            if (n == name) {
                return v;
            }
        }
        return -1;
    }
    std::vector<std::pair<std::string, double>> m_figures;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Figure("ratio") >= 0) {
        printf(
            "ratio CPU, decode and draw of 16 x 1080p25 H.264 / libavcodec decode alone, one thread a "
            "stream: %.3f\n",
            reporter.Figure("ratio"));
        if (reporter.Figure("ratio_to_paced_floor") >= 0) {
            printf("(beside it, for the reader: / libavcodec fed at the streams' real rate as ours: %.3f)\n",
                   reporter.Figure("ratio_to_paced_floor"));
        }
        const double floorCpu = reporter.Figure("floor_cpu_s");
        if (floorCpu > 0 && reporter.Figure("ours_decode_cpu_s") >= 0) {
            printf(
                "of ours, / libavcodec decode alone: decoding threads %.3f, conversion to the cell and "
                "hand-over %.3f\n",
                reporter.Figure("ours_decode_cpu_s") / floorCpu,
                reporter.Figure("ours_present_cpu_s") / floorCpu);
        }
        printf("first block to first picture drawn: mean %.1f ms, max %.1f ms\n",
               reporter.Figure("first_frame_mean_ms"), reporter.Figure("first_frame_max_ms"));
    }
    return 0;
}
