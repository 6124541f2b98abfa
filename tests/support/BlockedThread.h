#pragma once

// Where another thread of this process stands, as the kernel sees it: a test
// waits until that thread sleeps in a blocking call (a connect's wait, a
// lock) before it acts, instead of guessing how long the thread takes to get
// there.

#include <dirent.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kva_test {

// The kernel's id of the calling thread.
inline pid_t ThisThreadId()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

// The system call thread tid of process pid (0: this one) sleeps in; -1 while
// it runs or sleeps outside one.
inline long SleepingCallOf(pid_t tid, pid_t pid = 0)
{
    const std::string base =
        (pid ? "/proc/" + std::to_string(pid) : std::string("/proc/self")) + "/task/" + std::to_string(tid);
    char state = 0;
    if (FILE* f = std::fopen((base + "/stat").c_str(), "r")) {
        // "tid (name) S ...": the name may hold spaces, the state follows its last ')'.
        char line[512] = {};
        const size_t n = std::fread(line, 1, sizeof line - 1, f);
        std::fclose(f);
        const std::string text(line, n);
        const size_t close = text.rfind(')');
        if (close != std::string::npos && close + 2 < text.size())
            state = text[close + 2];
    }
    if (state != 'S' && state != 'D')
        return -1;
    long call = -1;
    if (FILE* f = std::fopen((base + "/syscall").c_str(), "r")) {
        if (std::fscanf(f, "%ld", &call) != 1)
            call = -1;
        std::fclose(f);
    }
    return call;
}

// The calls a thread waits in for a socket or a timed pause.
inline std::vector<long> SocketWaits()
{
    return {
#ifdef SYS_poll
        SYS_poll,
#endif
#ifdef SYS_select
        SYS_select,
#endif
        SYS_ppoll,      SYS_pselect6, SYS_epoll_pwait,
#ifdef SYS_epoll_wait
        SYS_epoll_wait,
#endif
        SYS_connect};
}

// The call a thread waits in for a lock or a condition.
inline std::vector<long> LockWaits()
{
    return {SYS_futex};
}

// The calls a thread sleeps a given time in.
inline std::vector<long> TimedSleeps()
{
    return {SYS_nanosleep, SYS_clock_nanosleep};
}

// How many threads of process pid, its first thread aside, sleep in one of the calls.
inline int ThreadsSleepingIn(pid_t pid, const std::vector<long>& calls)
{
    int count = 0;
    if (DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/task").c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const pid_t tid = static_cast<pid_t>(std::atoi(entry->d_name));
            if (tid <= 0 || tid == pid)
                continue;
            const long call = SleepingCallOf(tid, pid);
            for (long c : calls)
                count += call == c;
        }
        closedir(dir);
    }
    return count;
}

// Waits (a minute at most) until the thread whose id tid holds sleeps in one
// of the calls, or until over() holds (the thread got past the call without
// waiting: the caller's checks then tell); tid is 0 until that thread has
// written its id.
inline bool WaitUntilSleepingIn(const std::atomic<pid_t>& tid, const std::vector<long>& calls,
                                const std::function<bool()>& over = nullptr, int ms = 60000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        if (over && over())
            return true;
        if (const pid_t id = tid.load()) {
            const long call = SleepingCallOf(id);
            for (long c : calls)
                if (call == c)
                    return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace kva_test
