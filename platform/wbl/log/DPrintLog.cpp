/*
 * Builds each log line in a local buffer and then writes it under one mutex to the log file or
 * standard error, and to the hook if one is set. Log and LogTagged only pack their arguments for
 * VLog, which does the work. The levels are atomics read without the mutex; the file and the hook
 * change only under it.
 */
#include "wbl/log/DPrintLog.h"

#include <sys/time.h>
#include <time.h>

#include <cstring>

namespace wbl {

DPrintLog& DPrintLog::instance()
{
    static DPrintLog* log = new DPrintLog();  // never destroyed: threads may log during exit
    return *log;
}

DPrintLog::~DPrintLog()
{
    if (m_pFile)
        fclose(m_pFile);
}

void DPrintLog::Log(const char* file, int line, const char* func, const char* module, int level,
                    const char* fmt, ...)
{
    if (!IsEnabled(level))
        return;
    va_list args;
    va_start(args, fmt);
    VLog(file, line, func, module, level, nullptr, fmt, args);
    va_end(args);
}

void DPrintLog::LogTagged(const char* file, int line, const char* func, const char* module, int level,
                          const char* tag, const char* fmt, ...)
{
    if (!IsEnabled(level))
        return;
    va_list args;
    va_start(args, fmt);
    VLog(file, line, func, module, level, tag, fmt, args);
    va_end(args);
}

// Takes the text between the last blank outside template brackets and the first '('. "int
// RWSdk::RWSDKGeneral::Login(const char*, int)" gives "RWSdk::RWSDKGeneral::Login"; a plain name
// without '(' comes back whole.
std::string DPrintLog::FunctionName(const char* signature)
{
    if (!signature)
        return std::string();
    const char* end = std::strchr(signature, '(');
    if (!end)
        return signature;
    // The name starts after the last blank before the argument list that is
    // not inside template brackets ("std::map<int, int> f()" has one there).
    const char* begin = signature;
    int depth = 0;
    for (const char* p = signature; p < end; ++p) {
        if (*p == '<')
            ++depth;
        else if (*p == '>')
            --depth;
        else if (*p == ' ' && depth == 0)
            begin = p + 1;
    }
    // A signature written "char *f()" leaves "*f" here; the mark belongs to the return type.
    while (*begin == '*' || *begin == '&')
        ++begin;
    return std::string(begin, end);
}

void DPrintLog::VLog(const char* file, int line, const char* func, const char* module, int level,
                     const char* tag, const char* fmt, va_list args)
{
    // Repeated here because VLog is public and can be called without going through Log.
    if (!IsEnabled(level) || !fmt)
        return;
    char text[2048];
    size_t used = 0;
    // The tag is compared with the format, not the finished text: tag "Net" is left out for "Net
    // down", and for "Network down" too.
    if (tag && *tag && std::strncmp(fmt, tag, std::strlen(tag)) != 0) {
        int n = snprintf(text, sizeof text, "%s ", tag);
        used = n > 0 ? static_cast<size_t>(n) : 0;
    }
    // The message goes behind the tag. After "Net " used is 4, so 2044 bytes remain with the
    // ending zero, and a longer message is cut.
    int n = vsnprintf(text + used, sizeof text - used, fmt, args);
    if (n < 0)
        text[used] = '\0';

    timeval tv;
    gettimeofday(&tv, nullptr);
    tm local;
    time_t secs = tv.tv_sec;
    localtime_r(&secs, &local);
    const char* base = file ? std::strrchr(file, '/') : nullptr;
    base = base ? base + 1 : (file ? file : "");

    std::string out;
    out.reserve(256);
    char head[96];
    snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d:%02d.%03d [%d] ", local.tm_year + 1900,
             local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
             static_cast<int>(tv.tv_usec / 1000), level);
    out += head;
    out += '[';
    out += module ? module : "";
    out += "] ";
    out += base;
    out += ':';
    out += std::to_string(line);
    out += ' ';
    out += FunctionName(func);
    out += ": ";
    out += text;

    // Taken only once the line is complete, so threads format in parallel; lines can therefore
    // land slightly out of time order.
    std::lock_guard<std::mutex> lock(m_mutex);
    FILE* dest = m_pFile ? m_pFile : stderr;
    fprintf(dest, "%s\n", out.c_str());
    fflush(dest);
    if (m_pFile && level >= m_nConsoleLevel.load(std::memory_order_relaxed)) {
        fprintf(stderr, "%s\n", out.c_str());
        fflush(stderr);
    }
    // Runs with m_mutex held, which is not recursive: a hook must not write a log line or call
    // SetLogFile or SetHook from here.
    if (m_hook)
        m_hook(level, out);
}

void DPrintLog::SetLevel(int level)
{
    // Relaxed order is enough, as no other data depends on the level.
    m_nLevel.store(level, std::memory_order_relaxed);
}

int DPrintLog::GetLevel() const
{
    return m_nLevel;
}

void DPrintLog::SetConsoleLevel(int level)
{
    m_nConsoleLevel.store(level, std::memory_order_relaxed);
}

int DPrintLog::GetConsoleLevel() const
{
    return m_nConsoleLevel;
}

int DPrintLog::SetLogFile(const char* path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!path || !*path) {
        if (m_pFile)
            fclose(m_pFile);
        m_pFile = nullptr;
        return 0;
    }
    // Opened before the old file is closed, so a failure leaves the old one in use.
    FILE* file = fopen(path, "a");
    if (!file)
        return -1;
    if (m_pFile)
        fclose(m_pFile);
    m_pFile = file;
    return 0;
}

void DPrintLog::SetHook(std::function<void(int, const std::string&)> hook)
{
    // Waits for a line being written, so the old hook is no longer running once this returns.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
}

}  // namespace wbl
