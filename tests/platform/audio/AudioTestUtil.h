#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/SilentBackend.h"
#include "support/Process.h"

namespace audio_test {

// A clock for the silent backend that the case owns: it starts at zero, a wait moves it at
// once to the time waited for, and every wait is kept. What the stream's pace decided is then
// read from the waits, whatever the machine's speed.
class ManualPace {
public:
    using TimePoint = zaudio::PaceClock::TimePoint;
    zaudio::PaceClock Clock() const
    {
        zaudio::PaceClock clock;
        const std::shared_ptr<State> state = m_state;
        clock.now = [state] {
            std::lock_guard<std::mutex> guard(state->mutex);
            return state->now;
        };
        clock.sleepUntil = [state](TimePoint t) {
            {
                std::lock_guard<std::mutex> guard(state->mutex);
                state->waits.push_back(t);
                if (t > state->now)
                    state->now = t;
            }
            std::this_thread::yield();
        };
        return clock;
    }
    std::vector<TimePoint> Waits() const
    {
        std::lock_guard<std::mutex> guard(m_state->mutex);
        return m_state->waits;
    }
    TimePoint Now() const
    {
        std::lock_guard<std::mutex> guard(m_state->mutex);
        return m_state->now;
    }

private:
    struct State {
        std::mutex mutex;
        TimePoint now{};
        std::vector<TimePoint> waits;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

inline std::string Media(const char* name)
{
    return std::string(KVA_MEDIA_DIR) + "/" + name;
}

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

inline bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline std::vector<int16_t> ToSamples(const std::vector<uint8_t>& bytes)
{
    std::vector<int16_t> s(bytes.size() / 2);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return s;
}

// Decodes a file with ffmpeg into 16-bit mono samples at rate; empty on failure.
inline std::vector<int16_t> DecodeWithFfmpeg(const std::vector<std::string>& inputArgs, int rate)
{
    kva_test::TempDir dir;
    std::vector<std::string> argv{"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    argv.insert(argv.end(), inputArgs.begin(), inputArgs.end());
    std::string out = dir.File("out.raw");
    for (const char* a : {"-f", "s16le", "-acodec", "pcm_s16le", "-ac", "1", "-ar"}) {
        argv.push_back(a);
    }
    argv.push_back(std::to_string(rate));
    argv.push_back(out);
    std::string output;
    std::string errors;
    if (kva_test::RunProgram(argv, &output, &errors) != 0) {
        return {};
    }
    return ToSamples(ReadFile(out));
}

// The strongest frequency of a signal near a guess, by counting rising
// zero crossings (with hysteresis, so noise does not count).
inline double DominantFrequency(const std::vector<int16_t>& s, int rate)
{
    if (s.size() < 2) {
        return 0;
    }
    double peak = 0;
    for (int16_t v : s) {
        peak = std::max(peak, std::fabs(double(v)));
    }
    double hysteresis = peak * 0.1;
    bool low = true;
    int crossings = 0;
    size_t first = 0;
    size_t last = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (low && s[i] > hysteresis) {
            low = false;
            if (crossings == 0) {
                first = i;
            }
            last = i;
            ++crossings;
        } else if (!low && s[i] < -hysteresis) {
            low = true;
        }
    }
    if (crossings < 2 || last == first) {
        return 0;
    }
    return double(crossings - 1) * rate / double(last - first);
}

// Root mean square level.
inline double Rms(const std::vector<int16_t>& s, size_t from = 0)
{
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < s.size(); ++i, ++n) {
        sum += double(s[i]) * s[i];
    }
    return n > 0 ? std::sqrt(sum / double(n)) : 0;
}

}  // namespace audio_test
