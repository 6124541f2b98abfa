#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "player/ZepPlayer.h"
#include "player/ZepVideoSurface.h"
#include "support/Process.h"

namespace player_test {

inline std::string Media(const std::string& name)
{
    return std::string(KVA_MEDIA_DIR) + "/" + name;
}

// A file that cannot be opened gives the same empty vector as an empty one, so callers that need
// content must check for it.
inline std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
            bytes.insert(bytes.end(), buf, buf + n);
        }
        std::fclose(f);
    }
    return bytes;
}

// Depends on the order of the bytes as well as their values; the multiplication wraps modulo 2^64.
// With n of 0 the start value comes back.
inline uint64_t Fnv1a(const uint8_t* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h = (h ^ p[i]) * 1099511628211ull;
    }
    return h;
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines are dropped, so an index into the result is not a line number of the text.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// ffprobe's view of the first video stream: frames decoded, and the times of key frames.
struct ProbeResult {
    // Stays 0 when ffprobe fails or prints no number for it, so a test should check it before
    // comparing counts.
    int nFrames = 0;
    int nWidth = 0;
    int nHeight = 0;
    std::vector<double> keyTimes;
};

inline ProbeResult Probe(const std::string& path)
{
    ProbeResult r;
    std::string out;
    kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames",
                          "-show_entries", "stream=nb_read_frames,width,height", "-of", "csv=p=0", path},
                         &out);
    // ffprobe prints fields in its own order, not in the order asked for: "160,120,50" is width,
    // height, then frames.
    std::sscanf(out.c_str(), "%d,%d,%d", &r.nWidth, &r.nHeight, &r.nFrames);
    out.clear();
    kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                          "frame=key_frame,best_effort_timestamp_time", "-of", "csv=p=0", path},
                         &out);
    for (const std::string& line : Lines(out)) {
        int key = 0;
        double t = 0;
        // "1,0.960000" adds 0.96 and "0,1.000000" is skipped as no key frame. A key frame without
        // a time, "1,N/A", converts only one field and is skipped too.
        if (std::sscanf(line.c_str(), "%d,%lf", &key, &t) == 2 && key == 1) {
            r.keyTimes.push_back(t);
        }
    }
    return r;
}

// Frame n of a file as ffmpeg decodes it, in packed 24-bit RGB.
inline std::vector<uint8_t> FfmpegFrameRgb(const std::string& path, int n)
{
    kva_test::TempDir dir;
    std::string out = dir.File("frame.rgb");
    std::string text;
    // The backslash reaches ffmpeg, where a bare comma would end the filter: frame 12 becomes
    // select=eq(n\,12). Frames count from 0.
    std::string filter = "select=eq(n\\," + std::to_string(n) + ")";
    if (kva_test::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", path, "-vf", filter,
                              "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", out},
                             &text) != 0) {
        return {};
    }
    return ReadFile(out);
}

// Any picture file (BMP, JPEG, AVI frame...) decoded by ffmpeg into packed RGB, with its size.
inline std::vector<uint8_t> FfmpegDecodeImage(const std::string& path, int* width, int* height)
{
    std::string out;
    kva_test::RunProgram(
        {"ffprobe", "-v", "error", "-show_entries", "stream=width,height", "-of", "csv=p=0", path}, &out);
    // The size is written before the picture is decoded, so it can be set even when the result is
    // empty. Callers must test the returned vector, not the size.
    if (std::sscanf(out.c_str(), "%d,%d", width, height) != 2) {
        return {};
    }
    kva_test::TempDir dir;
    std::string raw = dir.File("image.rgb");
    if (kva_test::RunProgram({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", path, "-frames:v", "1", "-f",
                              "rawvideo", "-pix_fmt", "rgb24", raw},
                             &out) != 0) {
        return {};
    }
    return ReadFile(raw);
}

inline double MeanAbsDiff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size() || a.empty()) {
        // Far above 255, the largest mean two byte pictures can have, so a missing or wrongly
        // sized picture fails an upper limit on the difference. Otherwise {10, 20} against {13,
        // 19} gives (3 + 1) / 2 = 2.
        return 1e9;
    }
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(int(a[i]) - int(b[i]));
    }
    return sum / double(a.size());
}

// Waits for a condition that other threads make true, woken by Notify.
class Waiter {
public:
    void Notify()
    {
        // Taking the mutex keeps the wake-up from falling between a waiter's check and its sleep.
        // The caller must have released it first, as it is not recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cond.notify_all();
    }
    bool WaitUntil(const std::function<bool()>& done, int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition runs with the mutex held: it may read guarded fields directly, but calling
        // a method that locks, such as Count() or Frames(), would deadlock. False means it still
        // did not hold when the time was up.
        return m_cond.wait_for(lock, std::chrono::milliseconds(ms), done);
    }
    std::mutex& Mutex() { return m_mutex; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
};

// For states no callback reports (buffer levels): looks every few ms until
// the condition holds or the time is up.
inline bool PollUntil(const std::function<bool()>& done, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Checked before the clock, so a condition that already holds succeeds even with ms of 0, and
    // one that came true during the last sleep still counts. No lock is held here, so the
    // condition may call locking methods.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// What the decode callback saw: per picture its time, size and a hash of its pixels.
struct DecodedLog {
    struct Picture {
        int nStamp;
        int nWidth;
        int nHeight;
        uint64_t nHash;
    };
    // Its mutex guards the fields below, which the player's callbacks write.
    Waiter waiter;
    std::vector<Picture> pictures;
    int nAudioBlocks = 0;
    int nAudioRate = 0;
    // Set at the file's end and not cleared again, so each playback needs a fresh log.
    bool bEnded = false;

    static void OnDecoded(long, char* data, long length, FRAME_INFO* info, void* user, long)
    {
        auto* self = static_cast<DecodedLog*>(user);
        {
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            if (info->nType == ZEP_FRAME_YV12) {
                // The pixels are hashed here, inside the callback, so the log keeps no pointer to
                // the player's data. Anything that is not YV12 counts as an audio block.
                self->pictures.push_back({info->nStamp, info->nWidth, info->nHeight,
                                          Fnv1a(reinterpret_cast<uint8_t*>(data), size_t(length))});
            } else {
                ++self->nAudioBlocks;
                self->nAudioRate = info->nFrameRate;
            }
        }
        self->waiter.Notify();
    }
    static void OnFileEnd(unsigned long, void* user)
    {
        auto* self = static_cast<DecodedLog*>(user);
        {
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            self->bEnded = true;
        }
        self->waiter.Notify();
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        return pictures.size();
    }
    std::vector<Picture> Copy()
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        return pictures;
    }
};

// A surface that keeps the last picture shown and counts them. A lending one
// lends the player a buffer with padded rows to draw in instead of taking copies.
class TestSurface : public IZepVideoSurface {
public:
    TestSurface(int width, int height, bool lend = false)
        : m_nTargetWidth(width), m_nTargetHeight(height), m_bLend(lend)
    {
        // The surface's own address serves as its window handle, and the player finds it through
        // this registration. The object must stay in place until the destructor removes the entry.
        ZepRegisterSurface(Handle(), this);
    }
    ~TestSurface() override { ZepUnregisterSurface(Handle()); }
    PlayWnd Handle() const { return reinterpret_cast<PlayWnd>(this); }

    void GetTargetSize(int* width, int* height) override
    {
        *width = m_nTargetWidth;
        *height = m_nTargetHeight;
    }
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override
    {
        {
            std::lock_guard<std::mutex> lock(m_waiter.Mutex());
            ++m_nCopied;
        }
        Keep(pixels, width, height, stride);
    }
    uint8_t* LendBuffer(int width, int height, int* stride) override
    {
        // A null buffer declines the loan and leaves the counters alone.
        if (!m_bLend) {
            return nullptr;
        }
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        ++m_nLent;
        m_nLentWidth = width;
        m_nLentHeight = height;
        *stride = width * 4 + 64;
        // At 160x120 the stride is 704 bytes, 640 of pixels and 64 of padding, 84480 in all. The
        // pointer stays good until the buffer is returned or another is lent.
        m_lent.assign(size_t(*stride) * height, 0);
        return m_lent.data();
    }
    void ReturnBuffer(bool drawn) override
    {
        std::vector<uint8_t> lent;
        {
            std::lock_guard<std::mutex> lock(m_waiter.Mutex());
            ++m_nReturned;
            // Takes the pixels out under the lock, which must be released before Keep() locks it
            // again. An undrawn buffer is counted as returned but is no frame.
            lent.swap(m_lent);
        }
        if (drawn) {
            Keep(lent.data(), m_nLentWidth, m_nLentHeight, m_nLentWidth * 4 + 64);
        }
    }
    // Buffers lent, given back, and pictures taken as copies.
    int Lent()
    {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_nLent;
    }
    int Returned()
    {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_nReturned;
    }
    int Copied()
    {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_nCopied;
    }
    void Keep(const uint8_t* pixels, int width, int height, int stride)
    {
        {
            std::lock_guard<std::mutex> lock(m_waiter.Mutex());
            m_nWidth = width;
            m_nHeight = height;
            m_pixels.resize(size_t(width) * height * 4);
            for (int y = 0; y < height; ++y) {
                // Copies row by row to leave out the padding: with width 160 and stride 704, row 2
                // is read at byte 1408 and stored at 1280.
                std::copy(pixels + size_t(y) * stride, pixels + size_t(y) * stride + size_t(width) * 4,
                          m_pixels.begin() + long(size_t(y) * width * 4));
            }
            ++m_nFrames;
        }
        m_waiter.Notify();
    }
    int Frames()
    {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_nFrames;
    }
    bool WaitFrames(int count, int ms)
    {
        // Counts from the surface's creation, not from this call, and includes both copied and
        // lent pictures.
        return m_waiter.WaitUntil([&] { return m_nFrames >= count; }, ms);
    }
    // The last picture as packed RGB (dropping the fourth byte).
    std::vector<uint8_t> Rgb(int* width, int* height)
    {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        *width = m_nWidth;
        *height = m_nHeight;
        std::vector<uint8_t> rgb(size_t(m_nWidth) * m_nHeight * 3);
        for (size_t i = 0; i < size_t(m_nWidth) * m_nHeight; ++i) {
            // The first and third bytes change places: a stored 10, 20, 30 comes out as 30, 20,
            // 10. Before the first picture the size is 0x0 and the result empty.
            rgb[3 * i] = m_pixels[4 * i + 2];
            rgb[3 * i + 1] = m_pixels[4 * i + 1];
            rgb[3 * i + 2] = m_pixels[4 * i];
        }
        return rgb;
    }

private:
    int m_nTargetWidth;
    int m_nTargetHeight;
    bool m_bLend;
    std::vector<uint8_t> m_lent;
    int m_nLentWidth = 0;
    int m_nLentHeight = 0;
    int m_nLent = 0;
    int m_nReturned = 0;
    int m_nCopied = 0;
    Waiter m_waiter;
    std::vector<uint8_t> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFrames = 0;
};

}  // namespace player_test
