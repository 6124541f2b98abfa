/*
 * Loads FFmpeg's shared libraries at run time and fills a table with the address of each function
 * in ZFF_FUNCTIONS. Open, Error and FF all go through Loaded, which does the work on the first
 * call and keeps the outcome, so a failure is not tried again later in the process.
 */
#include "ffmpeg/FFmpegLib.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "wbl/log/DPrintLog.h"

namespace zff {

namespace {

// Two steps are needed: the outer macro expands its argument first, so the version number is
// turned into text and not the name of its macro.
#define ZFF_STR2(x) #x
#define ZFF_STR(x) ZFF_STR2(x)

// The sonames of the versions the headers describe.
const char* const kLibraries[] = {
    "libavutil.so." ZFF_STR(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." ZFF_STR(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." ZFF_STR(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." ZFF_STR(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." ZFF_STR(LIBAVFORMAT_VERSION_MAJOR),
};

struct State {
    CFFmpeg table;
    bool bOpen = false;
    std::string strError;
};

State& Loaded()
{
    static State state;
    static std::once_flag once;
    std::call_once(once, [] {
        // Handles fill from the front and n counts those opened, so the search below does not
        // touch an empty slot.
        void* handles[sizeof kLibraries / sizeof kLibraries[0]] = {};
        size_t n = 0;
        for (const char* pszName : kLibraries) {
            // Clears any older error, so that the text read after a failed dlopen belongs to that
            // call.
            dlerror();
            handles[n] = dlopen(pszName, RTLD_NOW | RTLD_LOCAL);
            if (!handles[n]) {
                const char* pszWhy = dlerror();
                state.strError =
                    std::string("cannot open ") + pszName + ": " + (pszWhy ? pszWhy : "unknown error");
                break;
            }
            ++n;
        }
        // Tries the libraries in order, so the table need not say which one holds a function. Just
        // the first missing name is kept for Error.
        auto find = [&](const char* pszName) -> void* {
            for (size_t i = 0; i < n; ++i)
                if (void* p = dlsym(handles[i], pszName))
                    return p;
            if (state.strError.empty())
                state.strError = std::string("FFmpeg lacks ") + pszName;
            return nullptr;
        };
        if (state.strError.empty()) {
#define ZFF_FIND(name) state.table.name = reinterpret_cast<decltype(&::name)>(find(#name));
            ZFF_FUNCTIONS(ZFF_FIND)
#undef ZFF_FIND
        }
        // The libraries stay open for the process: decoders and frames made
        // from them may live until its end.
        state.bOpen = state.strError.empty();
        if (state.bOpen)
            WBL_LOG("FFMPEG", wbl::DPrintLog::LEVEL_INFO, "FFmpeg's libraries opened");
        else
            WBL_LOG("FFMPEG", wbl::DPrintLog::LEVEL_ERROR, "%s", state.strError.c_str());
    });
    return state;
}

}  // namespace

bool Open()
{
    return Loaded().bOpen;
}

std::string Error()
{
    return Loaded().strError;
}

const CFFmpeg& FF()
{
    State& state = Loaded();
    if (!state.bOpen) {
        std::fprintf(stderr, "FFmpeg is not usable: %s\n", state.strError.c_str());
        std::abort();
    }
    return state.table;
}

}  // namespace zff
