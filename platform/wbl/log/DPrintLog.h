#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

namespace wbl {

// The process-wide logger. Every line carries the time, the level, the module
// string, the source file and line and the writing function:
//   2024-05-01 10:00:00.123 [4] [RWSDK] RWSDKGeneral.cpp:42 RWSdk::RWSDKGeneral::Login: text
class DPrintLog {
public:
    enum Level {
        LEVEL_DEBUG = 2,
        LEVEL_INFO = 4,
        LEVEL_ERROR = 6,
    };

    static DPrintLog& instance();

    // Whether level is one of the named levels above (what settings and other
    // instances may ask for).
    static bool IsLevel(int level)
    {
        return level == LEVEL_DEBUG || level == LEVEL_INFO || level == LEVEL_ERROR;
    }

    // func may be a plain or a compiler's "pretty" signature; the qualified
    // name is taken out of it.
    void Log(const char* file, int line, const char* func, const char* module, int level, const char* fmt,
             ...) __attribute__((format(printf, 7, 8)));
    // As Log, and the text starts with tag (and a blank) unless it already does.
    void LogTagged(const char* file, int line, const char* func, const char* module, int level,
                   const char* tag, const char* fmt, ...) __attribute__((format(printf, 8, 9)));
    void VLog(const char* file, int line, const char* func, const char* module, int level, const char* tag,
              const char* fmt, va_list args);

    // Lines below this level are not written (LEVEL_INFO at start).
    void SetLevel(int level);
    int GetLevel() const;
    bool IsEnabled(int level) const { return level >= m_nLevel.load(std::memory_order_relaxed); }
    // Appends to the file at path; null or empty writes to standard error again.
    // -1 when the file cannot be opened (the old destination stays).
    int SetLogFile(const char* path);
    // While a file is written, the lines at or above this level go to standard
    // error as well (none at start). Without a file standard error gets every line.
    void SetConsoleLevel(int level);
    int GetConsoleLevel() const;
    // Receives every written line as well (without its line feed); empty to remove.
    void SetHook(std::function<void(int level, const std::string& line)> hook);

    // The qualified function name inside a compiler signature such as
    // "int RWSdk::RWSDKGeneral::Login(const char*, int)".
    static std::string FunctionName(const char* signature);

private:
    DPrintLog() = default;
    ~DPrintLog();

    mutable std::mutex m_mutex;
    std::atomic<int> m_nLevel{LEVEL_INFO};
    std::atomic<int> m_nConsoleLevel{LEVEL_ERROR + 1};
    FILE* m_pFile = nullptr;
    std::function<void(int, const std::string&)> m_hook;
};

}  // namespace wbl

// Logs with the calling function's name.
#define WBL_LOG(module, level, ...) \
    ::wbl::DPrintLog::instance().Log(__FILE__, __LINE__, __PRETTY_FUNCTION__, module, level, __VA_ARGS__)
