// One live 4K H.265 stream at 40 Mbit/s and 25 pictures a second, 20 s,
// fed picture by picture at its real rate and drawn into a 1920x1080 surface
// that copies every picture: the player on one decoding thread (as it was),
// the player choosing its threads, and the ffmpeg program decoding the same
// file at its real rate (-re), in one run. The figures are pictures shown a
// second, input refused, CPU seconds, the first picture's time, the delay
// from a picture's bytes to its drawing (median, and least: the pipeline's own)
// and the threads the player chose (from the size in the stream's parameter
// sets: the stream is fed without it, as a live one comes). KVA_BENCH_DECODE_THREADS=n
// compares n threads in place of the player's own choice.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchMedia.h"
#include "player/ZepPlayer.h"
#include "player/ZepSession.h"
#include "player/ZepVideoSurface.h"

namespace {

constexpr int kSeconds = 20;
// Making the media file may take minutes; a hung encoder is stopped after this.
constexpr int kMediaLimitS = 1800;
constexpr int kRate = 25;
constexpr int kSurfaceWidth = 1920;
constexpr int kSurfaceHeight = 1080;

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

// Runs a command to its end; its CPU seconds (user and system) and wall
// seconds, false when it did not exit with 0.
bool Run(const std::vector<std::string>& command, double* cpu = nullptr, double* wall = nullptr)
{
    const int64_t start = NowNs();
    const pid_t pid = kva_bench::Spawn(command);
    if (pid < 0)
        return false;
    int status = 0;
    rusage usage{};
    const bool ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (wall)
        *wall = double(NowNs() - start) / 1e9;
    if (cpu)
        *cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return ok;
}

// 20 s of 4K H.265 at 40 Mbit/s, a key picture every 2 s, no B pictures (a
// camera's main stream); made once beside the program (it takes minutes).
std::string Media()
{
    const std::string dir = KVA_BENCH_MEDIA_DIR;
    std::vector<std::string> args = kva_bench::Camera4KH265(kSeconds);
    args.insert(args.end(), {"-f", "hevc"});
    return kva_bench::MakeMediaOnce(dir + "/live4k25.h265", {args}, kMediaLimitS);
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

// Where each picture of an H.265 elementary stream begins: at the parameter
// sets, access unit delimiter or SEI before its first slice, or at that slice.
std::vector<size_t> PictureStarts(const std::vector<uint8_t>& s)
{
    std::vector<size_t> starts;
    size_t prefix = SIZE_MAX;
    for (size_t i = 0; i + 5 < s.size(); ++i) {
        if (s[i] != 0 || s[i + 1] != 0 || s[i + 2] != 1)
            continue;
        const size_t at = i > 0 && s[i - 1] == 0 ? i - 1 : i;
        const int type = (s[i + 3] >> 1) & 0x3F;
        if (type < 32) {
            if (s[i + 5] & 0x80)  // first_slice_segment_in_pic_flag
                starts.push_back(prefix != SIZE_MAX ? prefix : at);
            prefix = SIZE_MAX;
        } else if ((type <= 35 || type == 39) && prefix == SIZE_MAX) {
            prefix = at;
        }
        i += 2;
    }
    return starts;
}

class CopySurface : public IZepVideoSurface {
public:
    explicit CopySurface(size_t pictures)
        : m_pixels(size_t(kSurfaceWidth) * kSurfaceHeight * 4), m_shownNs(pictures, 0)
    {
        ZepRegisterSurface(Handle(), this);
    }
    ~CopySurface() override { ZepUnregisterSurface(Handle()); }
    PlayWnd Handle() const { return reinterpret_cast<PlayWnd>(this); }
    void GetTargetSize(int* width, int* height) override
    {
        *width = kSurfaceWidth;
        *height = kSurfaceHeight;
    }
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override
    {
        const int rows = std::min(height, kSurfaceHeight);
        const size_t rowBytes = size_t(std::min(width, kSurfaceWidth)) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(m_pixels.data() + size_t(y) * kSurfaceWidth * 4, pixels + size_t(y) * stride,
                        rowBytes);
        const int n = m_nFrames.fetch_add(1);
        if (size_t(n) < m_shownNs.size())
            m_shownNs[size_t(n)] = NowNs();
    }
    int Frames() const { return m_nFrames.load(); }
    int64_t ShownNs(int n) const { return m_shownNs[size_t(n)]; }

private:
    std::vector<uint8_t> m_pixels;
    std::vector<int64_t> m_shownNs;
    std::atomic<int> m_nFrames{0};
};

struct OursResult {
    double cpuSeconds = 0;
    double fps = 0;
    int shown = 0;
    int refused = 0;
    int threads = 0;  // the decoding threads the stream was opened with
    double firstMs = 0;
    double delayMedianMs = 0;
    double delayMinMs = 0;  // the pipeline's own delay: jitter buffer and frame threads
};

OursResult RunOurs(const std::vector<uint8_t>& stream, const std::vector<size_t>& starts, int threads)
{
    CZepPlayer::SetDecodeThreads(threads);
    const size_t pictures = starts.size();
    CopySurface surface(pictures);
    CZepPlayer player(201, 1);
    player.setStreamOpenMode(0);
    player.openStream(nullptr, 0, 8 << 20);
    player.play(surface.Handle());
    std::vector<int64_t> fedNs(pictures, 0);
    int refused = 0;
    double feederCpu = 0;
    const double cpu0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const int64_t t0 = NowNs();
    // The network side: each picture's bytes when the camera would send them.
    // A refused block is retried at the next picture, as a receiver that
    // cannot wait would.
    std::thread feeder([&] {
        const double start = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        size_t fed = 0;
        for (size_t k = 0; k < pictures; ++k) {
            std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                std::chrono::nanoseconds(t0 + int64_t(k) * 1000000000 / kRate)));
            const size_t end = k + 1 < pictures ? starts[k + 1] : stream.size();
            while (fed < end) {
                const size_t n = std::min<size_t>(1400, end - fed);
                if (player.inputData(stream.data() + fed, int(n)) != 1) {
                    ++refused;
                    break;
                }
                fed += n;
            }
            fedNs[k] = NowNs();
        }
        feederCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
    });
    feeder.join();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (surface.Frames() < int(pictures) - 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    OursResult r;
    r.cpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0 - feederCpu;
    r.shown = std::min<int>(surface.Frames(), int(pictures));
    r.refused = refused;
    r.fps = double(r.shown) / (double(fedNs.back() - t0) / 1e9);
    if (r.shown > 0)
        r.firstMs = double(surface.ShownNs(0) - fedNs[0]) / 1e6;
    // Picture n drawn against picture n fed: meaningful while none is lost.
    std::vector<double> delays;
    for (int n = 0; n < r.shown; ++n)
        delays.push_back(double(surface.ShownNs(n) - fedNs[size_t(n)]) / 1e6);
    if (!delays.empty()) {
        r.delayMinMs = *std::min_element(delays.begin(), delays.end());
        std::nth_element(delays.begin(), delays.begin() + long(delays.size() / 2), delays.end());
        r.delayMedianMs = delays[delays.size() / 2];
    }
    int width = 0;
    int height = 0;
    if (auto session = player.Session())
        session->VideoDecoderChoice(&width, &height, &r.threads);
    player.stop();
    player.closeStream();
    CZepPlayer::SetDecodeThreads(0);
    return r;
}

void BM_Live4KH265(benchmark::State& state)
{
    const std::string path = Media();
    const std::vector<uint8_t> stream = ReadAll(path);
    const std::vector<size_t> starts = PictureStarts(stream);
    if (stream.empty() || starts.size() < size_t(kSeconds * kRate) - 1) {
        state.SkipWithError("cannot make the 4K H.265 stream with ffmpeg");
        return;
    }
    OursResult one;
    OursResult chosen;
    double ffmpegCpu = 0;
    double ffmpegWall = 0;
    bool ffmpegRan = false;
    for (auto _ : state) {
        one = RunOurs(stream, starts, 1);
        const char* set = getenv("KVA_BENCH_DECODE_THREADS");
        chosen = RunOurs(stream, starts, set ? atoi(set) : 0);
        ffmpegRan = Run({"ffmpeg", "-nostdin", "-v", "error", "-re", "-f", "hevc", "-r",
                         std::to_string(kRate), "-i", path, "-f", "null", "-"},
                        &ffmpegCpu, &ffmpegWall);
        state.SetIterationTime(kSeconds);
    }
    if (!ffmpegRan) {
        state.SkipWithError("ffmpeg did not decode the stream");
        return;
    }
    state.counters["pictures"] = double(starts.size());
    state.counters["one_thread_fps"] = one.fps;
    state.counters["one_thread_refused"] = one.refused;
    state.counters["one_thread_cpu_s"] = one.cpuSeconds;
    state.counters["one_thread_first_ms"] = one.firstMs;
    state.counters["one_thread_delay_ms"] = one.delayMedianMs;
    state.counters["one_thread_delay_min_ms"] = one.delayMinMs;
    state.counters["auto_fps"] = chosen.fps;
    state.counters["auto_threads"] = chosen.threads;
    state.counters["auto_shown"] = chosen.shown;
    state.counters["auto_refused"] = chosen.refused;
    state.counters["auto_cpu_s"] = chosen.cpuSeconds;
    state.counters["auto_first_ms"] = chosen.firstMs;
    state.counters["auto_delay_ms"] = chosen.delayMedianMs;
    state.counters["auto_delay_min_ms"] = chosen.delayMinMs;
    state.counters["ffmpeg_fps"] = double(starts.size()) / ffmpegWall;
    state.counters["ffmpeg_cpu_s"] = ffmpegCpu;
}

BENCHMARK(BM_Live4KH265)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
