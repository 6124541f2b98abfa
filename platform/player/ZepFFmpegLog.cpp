/*
 * Passes libavutil's messages of warning level or worse to the process log, piece by piece, once
 * RouteFFmpegLog has installed the callback.
 */
#include "player/ZepFFmpegLog.h"

#include <cstdarg>
#include <cstring>
#include <mutex>

#include "ffmpeg/FFmpegLib.h"
#include "wbl/log/DPrintLog.h"

extern "C" {
#include <libavutil/log.h>
}

namespace zep {

namespace {

const char* kFFmpegLogModule = "FFMPEG";

void WriteLine(void* pClass, int nLevel, const char* pszFormat, va_list args)
{
    if (nLevel > AV_LOG_WARNING)
        return;
    // FFmpeg's numbers fall as severity rises: panic and fatal become errors, while error and
    // warning become debug lines.
    const int nOurs = nLevel <= AV_LOG_FATAL ? wbl::DPrintLog::LEVEL_ERROR : wbl::DPrintLog::LEVEL_DEBUG;
    if (!wbl::DPrintLog::instance().IsEnabled(nOurs))
        return;
    // A message may come in pieces; the prefix state follows them per thread.
    thread_local int nPrintPrefix = 1;
    char szLine[1024];
    zff::FF().av_log_format_line2(pClass, nLevel, pszFormat, args, szLine, int(sizeof(szLine)),
                                  &nPrintPrefix);
    size_t n = std::strlen(szLine);
    while (n > 0 && (szLine[n - 1] == '\n' || szLine[n - 1] == '\r'))
        szLine[--n] = '\0';
    // A piece made up of line ends alone is empty by now and is dropped.
    if (n > 0)
        WBL_LOG(kFFmpegLogModule, nOurs, "%s", szLine);
}

}  // namespace

void RouteFFmpegLog()
{
    static std::once_flag once;
    std::call_once(once, [] { zff::FF().av_log_set_callback(WriteLine); });
}

}  // namespace zep
