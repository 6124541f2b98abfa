// The resolver behind the generated trampolines: a trampoline whose slot is still
// empty goes through a trampoline that saves every argument register and
// lands here with the trampoline's index; the real address goes into the slot and
// the call goes on.
#include "gui/app/deferred/DeferredLibs.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "wbl/log/DPrintLog.h"

namespace {

#include "DeferredTable.inc"  // kLibraries, kNames, kNameOffsets, kLibraryOf, kSymbolCount

void* g_handles[sizeof kLibraries / sizeof kLibraries[0]];
std::mutex g_mutex;  // trivially destructible: safe for a thread still opening at exit

void* OpenLocked(unsigned nLibrary)
{
    if (!g_handles[nLibrary])
        g_handles[nLibrary] = dlopen(kLibraries[nLibrary], RTLD_NOW | RTLD_GLOBAL);
    return g_handles[nLibrary];
}

// What the loader does when a lazily bound symbol cannot be found.
[[noreturn]] void Fatal(const char* pszWhat, const char* pszName)
{
    char text[512];
    const char* pszError = dlerror();
    const int n = snprintf(text, sizeof text, "KVAClient: %s %s: %s\n", pszWhat, pszName,
                           pszError ? pszError : "not found");
    if (n > 0) {
        const ssize_t nWritten =
            write(STDERR_FILENO, text, size_t(n) < sizeof text ? size_t(n) : sizeof text - 1);
        (void)nWritten;
    }
    _exit(127);
}

}  // namespace

extern "C" {
extern __attribute__((visibility("hidden"))) void* kva_deferred_slots[];

__attribute__((visibility("hidden"))) void* kva_deferred_resolve(unsigned nIndex)
{
    if (nIndex >= kSymbolCount)
        Fatal("bad trampoline index for", "a deferred symbol");
    const char* pszName = kNames + kNameOffsets[nIndex];
    const unsigned nLibrary = kLibraryOf[nIndex];
    void* pTarget = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        void* pHandle = OpenLocked(nLibrary);
        if (!pHandle)
            Fatal("cannot open", kLibraries[nLibrary]);
        pTarget = dlsym(pHandle, pszName);
    }
    if (!pTarget)
        Fatal("symbol lookup error:", pszName);
    __atomic_store_n(&kva_deferred_slots[nIndex], pTarget, __ATOMIC_RELEASE);
    return pTarget;
}
}

namespace GXM {

void PreloadDeferredLibraries()
{
    static std::atomic<bool> s_bStarted{false};
    if (s_bStarted.exchange(true))
        return;
    std::thread([] {
        for (unsigned n = 0; n < sizeof kLibraries / sizeof kLibraries[0]; ++n) {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (!OpenLocked(n)) {
                const char* pszError = dlerror();
                WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "cannot open %s: %s", kLibraries[n],
                        pszError ? pszError : "unknown error");
            }
        }
    }).detach();
}

}  // namespace GXM
