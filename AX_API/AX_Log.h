#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <mutex>

// The stack writes its own messages at AX_LOG_DEBUG, all but a failure to
// create a thread (AX_LOG_ERR), so the default threshold lets only that pass.
enum AX_LogLevel : int32_t { AX_LOG_NONE = 0, AX_LOG_DEBUG = 1, AX_LOG_INFO = 2, AX_LOG_ERR = 3 };

// The network stack's own log writer: one per process, every output switched
// off until a caller turns one on, one file per local day.
class AX_Log {
public:
    static AX_Log& Instance();

    // Creates every directory of the prefix; -1 when it is empty or a directory
    // cannot be made.
    int32_t SetPath(const char* prefix);
    int32_t SetConsole(bool on);
    int32_t SetDebugger(bool on);
    int32_t SetLevel(int32_t threshold);
    int32_t Close();

    int32_t Write(const char* file, int32_t line, int32_t level, const char* fmt, va_list args);

    // The local clock the writer reads; tests replace it to cross midnight.
    using ClockFn = void (*)(struct tm* local, int32_t* millis);
    void SetClock(ClockFn clock);

    ~AX_Log();

private:
    AX_Log() = default;
    void OpenFileOfDay(int year, int month, int day);

    std::atomic<bool> m_bConsole{false};
    std::atomic<bool> m_bDebugger{false};
    int32_t m_nYear = 0;
    int32_t m_nMonth = 0;
    int32_t m_nDay = 0;
    std::atomic<int32_t> m_nLevel{AX_LOG_INFO};
    char m_szPath[2048] = {};
    FILE* m_pFile = nullptr;
    std::atomic<ClockFn> m_clock{nullptr};
    std::mutex m_fileLock;
};

// Writes one line "[MMDD hh:mm:ss.mmm][file:line] TID n [LEVEL]message\r\n".
int32_t AX_WriteLog(const char* file, int32_t line, int32_t level, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));
