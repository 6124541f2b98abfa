#include "client/media/StreamWatch.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace GXM {

namespace {

struct WatchedStream {
    RWSdk::fMediaDataCallBack callback = nullptr;
    void* user = nullptr;
    std::atomic<int64_t> nLastData{-1};
    std::atomic<bool> bPaused{false};
};

std::mutex g_clockMutex;
std::function<int64_t()> g_clock;

int64_t WatchClockMs()
{
    {
        std::lock_guard<std::mutex> lock(g_clockMutex);
        if (g_clock)
            return g_clock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Keys are numbers, never addresses: a key that comes back after its watch was removed finds nothing.
std::mutex g_watchMutex;
std::map<uintptr_t, std::shared_ptr<WatchedStream>> g_watchesByKey;
uintptr_t g_nNextWatchKey = 1;

std::shared_ptr<WatchedStream> FindWatch(void* key)
{
    std::lock_guard<std::mutex> lock(g_watchMutex);
    auto it = g_watchesByKey.find(reinterpret_cast<uintptr_t>(key));
    return it == g_watchesByKey.end() ? nullptr : it->second;
}

}  // namespace

void StreamWatch::SetClock(std::function<int64_t()> nowMs)
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clock = std::move(nowMs);
}

void* StreamWatch::Add(RWSdk::fMediaDataCallBack callback, void* user)
{
    auto watch = std::make_shared<WatchedStream>();
    watch->callback = callback;
    watch->user = user;
    std::lock_guard<std::mutex> lock(g_watchMutex);
    const uintptr_t key = g_nNextWatchKey++;
    g_watchesByKey[key] = std::move(watch);
    return reinterpret_cast<void*>(key);
}

void StreamWatch::Remove(void* key)
{
    std::lock_guard<std::mutex> lock(g_watchMutex);
    g_watchesByKey.erase(reinterpret_cast<uintptr_t>(key));
}

int64_t StreamWatch::SilentFor(void* key)
{
    std::shared_ptr<WatchedStream> watch = FindWatch(key);
    if (!watch || watch->bPaused)
        return -1;
    const int64_t last = watch->nLastData;
    return last < 0 ? -1 : WatchClockMs() - last;
}

void StreamWatch::SetPaused(void* key, bool paused)
{
    if (std::shared_ptr<WatchedStream> watch = FindWatch(key)) {
        if (!paused && watch->nLastData >= 0)
            watch->nLastData = WatchClockMs();
        watch->bPaused = paused;
    }
}

int StreamWatch::OnData(int session, int mediaType, const char* cameraId, int streamType,
                        const unsigned char* data, int length, void* key)
{
    std::shared_ptr<WatchedStream> watch = FindWatch(key);
    if (!watch || !watch->callback)
        return -1;
    watch->nLastData = WatchClockMs();
    return watch->callback(session, mediaType, cameraId, streamType, data, length, watch->user);
}

}  // namespace GXM
