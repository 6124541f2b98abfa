#include "AX_API/AX_Log.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>

#include "AX_API/AX_Str.h"
#include "AX_API/ThreadBase.h"

namespace {

const char* const kLevelNames[] = {"[]", "[DEBUG]", "[INFO]", "[ERR]"};

void SystemClock(struct tm* local, int32_t* millis)
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    time_t secs = tv.tv_sec;
    localtime_r(&secs, local);
    *millis = static_cast<int32_t>(tv.tv_usec / 1000);
}

const char* BaseName(const char* path)
{
    if (!path)
        return "";
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    return base;
}

}  // namespace

AX_Log& AX_Log::Instance()
{
    static AX_Log log;
    return log;
}

AX_Log::~AX_Log()
{
    Close();
}

void AX_Log::SetClock(ClockFn clock)
{
    m_clock = clock;
}

int32_t AX_Log::SetPath(const char* prefix)
{
    if (!prefix || !*prefix)
        return -1;
    std::string path(prefix);
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/' && path[i] != '\\')
            continue;
        std::string dir = path.substr(0, i);
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return -1;
        struct stat st;
        if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return -1;
    }
    std::lock_guard<std::mutex> guard(m_fileLock);
    if (m_pFile) {
        fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_nYear = m_nMonth = m_nDay = 0;
    AX_StrCopy(m_szPath, sizeof m_szPath, prefix);
    return 0;
}

int32_t AX_Log::SetConsole(bool on)
{
    m_bConsole = on;
    return 0;
}

int32_t AX_Log::SetDebugger(bool on)
{
    // No debugger output channel on this platform; the flag is kept so that
    // configuration code stays the same.
    m_bDebugger = on;
    return 0;
}

int32_t AX_Log::SetLevel(int32_t threshold)
{
    m_nLevel = threshold;
    return 0;
}

int32_t AX_Log::Close()
{
    m_bConsole = false;
    m_bDebugger = false;
    std::lock_guard<std::mutex> guard(m_fileLock);
    m_szPath[0] = '\0';
    if (m_pFile) {
        fclose(m_pFile);
        m_pFile = nullptr;
    }
    m_nYear = m_nMonth = m_nDay = 0;
    return 0;
}

// Called with the file lock held.
void AX_Log::OpenFileOfDay(int year, int month, int day)
{
    if (m_pFile && m_nYear == year && m_nMonth == month && m_nDay == day)
        return;
    char name[2112];
    snprintf(name, sizeof name, "%s-%04d-%02d-%02d.log", m_szPath, year, month, day);
    FILE* file = fopen(name, "ab");
    if (m_pFile)
        fclose(m_pFile);
    m_pFile = file;
    if (file) {
        m_nYear = year;
        m_nMonth = month;
        m_nDay = day;
    } else {
        m_nYear = m_nMonth = m_nDay = 0;
    }
}

int32_t AX_Log::Write(const char* file, int32_t line, int32_t level, const char* fmt, va_list args)
{
    if (level < m_nLevel)
        return 0;
    struct tm now;
    int32_t millis = 0;
    ClockFn clock = m_clock.load();
    (clock ? clock : SystemClock)(&now, &millis);

    bool fileOpen;
    {
        std::lock_guard<std::mutex> guard(m_fileLock);
        if (m_szPath[0])
            OpenFileOfDay(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
        fileOpen = m_pFile != nullptr;
    }
    if (!m_bConsole && !fileOpen)
        return 0;

    // Head and message together at most 4093 characters, then "\r\n".
    char text[4096];
    const char* levelName = (level >= 0 && level <= 3) ? kLevelNames[level] : "[]";
    int head = snprintf(text, 4094, "[%02d%02d %02d:%02d:%02d.%03d][%s:%d] TID %u %s", now.tm_mon + 1,
                        now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec, millis, BaseName(file), line,
                        AX_GetCurrentThreadId(), levelName);
    if (head < 0)
        return 0;
    size_t used = static_cast<size_t>(head) < 4093 ? static_cast<size_t>(head) : 4093;
    if (used < 4093 && fmt) {
        int n = vsnprintf(text + used, 4094 - used, fmt, args);
        if (n > 0)
            used += static_cast<size_t>(n) < 4093 - used ? static_cast<size_t>(n) : 4093 - used;
    }
    text[used++] = '\r';
    text[used++] = '\n';
    text[used] = '\0';

    if (m_bConsole)
        fwrite(text, 1, used, stderr);
    std::lock_guard<std::mutex> guard(m_fileLock);
    if (m_pFile) {
        fwrite(text, 1, used, m_pFile);
        fflush(m_pFile);
    }
    return 0;
}

int32_t AX_WriteLog(const char* file, int32_t line, int32_t level, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    AX_Log::Instance().Write(file, line, level, fmt, args);
    va_end(args);
    return 0;
}
