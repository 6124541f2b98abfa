// Indexing a 1 GiB MP4 file with the file analyzer, and cutting a 1 GiB MPEG-2 transport stream of
// the same pictures into frames with the stream analyzer (transport streams have no file reader),
// side by side with `ffprobe -show_packets` on the same files (the anchor). The figures are the wall
// time of both, their ratio (ours / anchor) and the memory the index takes per indexed frame.
// Both read the file cold, as an operator opening an older recording meets it: before each of
// them the file's pages are dropped from the page cache ("cached" gives the share of the file
// still cached after the drop, 0 when it took).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "streamparser/SPInterface.h"

namespace {

constexpr int64_t kTargetBytes = 1024LL * 1024 * 1024;

std::string MediaDir()
{
    return KVA_BENCH_MEDIA_DIR;
}

int64_t FileSize(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

// Makes the two files once: 50 s of 1080p25 H.264 with AAC, in MP4 and in TS. The picture
// carries noise that changes every frame, as a camera's sensor does, so that the encoder spends
// the bit rate asked for (some 170 of the 190 Mbit/s) and the files come to some 1 GiB; a
// plain test picture stays at a fifth of that. Files of another size are made again.
bool EnsureMedia()
{
    std::string dir = MediaDir();
    std::string mp4 = dir + "/bench_1g.mp4";
    std::string ts = dir + "/bench_1g.ts";
    if (FileSize(mp4) >= kTargetBytes * 9 / 10 && FileSize(ts) >= kTargetBytes * 9 / 10) {
        return true;
    }
    std::string make =
        "mkdir -p '" + dir +
        "' && ffmpeg -nostdin -hide_banner -loglevel error -y "
        "-f lavfi -i testsrc2=size=1920x1080:rate=25:duration=50 "
        "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=50 "
        "-vf noise=alls=30:allf=t -c:v libx264 -preset ultrafast -b:v 190M -maxrate 190M -bufsize 20M -g 50 "
        "-c:a aac -b:a 128k -f mp4 '" +
        mp4 + ".tmp' && mv '" + mp4 + ".tmp' '" + mp4 +
        "' && ffmpeg -nostdin -hide_banner -loglevel error -y -i '" + mp4 + "' -c copy -f mpegts '" + ts +
        ".tmp' && mv '" + ts + ".tmp' '" + ts + "'";
    return std::system(make.c_str()) == 0;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The share of the file's pages in the page cache.
double CachedShare(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    const int64_t size = FileSize(path);
    double share = -1;
    void* map =
        size > 0 ? mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    if (map != MAP_FAILED) {
        const long page = sysconf(_SC_PAGESIZE);
        std::vector<unsigned char> resident(static_cast<size_t>((size + page - 1) / page));
        if (mincore(map, static_cast<size_t>(size), resident.data()) == 0) {
            size_t in = 0;
            for (unsigned char r : resident)
                in += r & 1;
            share = double(in) / double(resident.size());
        }
        munmap(map, static_cast<size_t>(size));
    }
    close(fd);
    return share;
}

// Drops the file's (clean) pages from the page cache, so the next reader starts cold.
void DropFromCache(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

double RunAnchor(const std::string& path)
{
    DropFromCache(path);
    auto start = std::chrono::steady_clock::now();
    std::string command = "ffprobe -v error -show_packets '" + path + "' > /dev/null";
    if (std::system(command.c_str()) != 0) {
        return -1;
    }
    return Seconds(start);
}

struct Done {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
};

int OnIndex(void* /*analyzer*/, const SP_FrameInfo* record, const SP_IndexEntry* entry, int /*percent*/,
            void* user)
{
    if (record == nullptr && entry == nullptr) {
        auto* d = static_cast<Done*>(user);
        std::lock_guard<std::mutex> lock(d->mutex);
        d->done = true;
        d->cv.notify_all();
    }
    return 0;
}

void BM_IndexMp4(benchmark::State& state)
{
    if (!EnsureMedia()) {
        state.SkipWithError("ffmpeg could not make the media");
        return;
    }
    std::string path = MediaDir() + "/bench_1g.mp4";
    double ours = 0;
    double anchor = 0;
    int frames = 0;
    double bytesPerFrame = 0;
    double cached = 0;
    for (auto _ : state) {
        DropFromCache(path);
        cached = std::max(cached, CachedShare(path));
        size_t before = mallinfo2().uordblks;
        auto start = std::chrono::steady_clock::now();
        Done done;
        int h = SP_CreateFileParser(path.c_str(), OnIndex, &done);
        if (h == 0) {
            state.SkipWithError("the file did not open");
            return;
        }
        {
            std::unique_lock<std::mutex> lock(done.mutex);
            done.cv.wait(lock, [&] { return done.done; });
        }
        ours += Seconds(start);
        SP_GetFrameCount(h, -1, &frames);
        size_t after = mallinfo2().uordblks;
        bytesPerFrame = frames > 0 ? double(after > before ? after - before : 0) / frames : 0;
        SP_Close(h);
        anchor += RunAnchor(path);
    }
    state.counters["ours_s"] = ours / state.iterations();
    state.counters["ffprobe_s"] = anchor / state.iterations();
    state.counters["ratio"] = anchor > 0 ? ours / anchor : 0;
    state.counters["cached"] = cached;
    state.counters["frames"] = frames;
    state.counters["bytes_per_frame"] = bytesPerFrame;
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

void BM_ParseTs(benchmark::State& state)
{
    if (!EnsureMedia()) {
        state.SkipWithError("ffmpeg could not make the media");
        return;
    }
    std::string path = MediaDir() + "/bench_1g.ts";
    double ours = 0;
    double anchor = 0;
    int64_t frames = 0;
    std::vector<uint8_t> block(1 << 20);
    double cached = 0;
    for (auto _ : state) {
        DropFromCache(path);
        cached = std::max(cached, CachedShare(path));
        auto start = std::chrono::steady_clock::now();
        std::FILE* f = std::fopen(path.c_str(), "rb");
        int h = SP_CreateStreamParser(1048576);
        frames = 0;
        size_t n;
        SP_FrameInfo record;
        while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) {
            SP_ParseData(h, block.data(), static_cast<int>(n));
            while (SP_GetOneFrame(h, &record) == 0) {
                ++frames;
            }
        }
        SP_Close(h);
        std::fclose(f);
        ours += Seconds(start);
        anchor += RunAnchor(path);
    }
    state.counters["ours_s"] = ours / state.iterations();
    state.counters["ffprobe_s"] = anchor / state.iterations();
    state.counters["ratio"] = anchor > 0 ? ours / anchor : 0;
    state.counters["cached"] = cached;
    state.counters["frames"] = static_cast<double>(frames);
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

}  // namespace

BENCHMARK(BM_IndexMp4)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ParseTs)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_MAIN();
