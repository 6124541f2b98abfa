/*
 * Maps window handles to video surfaces and counts the uses of each one. A CSurfaceUse raises the
 * count while it lives, so the surface can be called without holding the mutex, and unregistering
 * waits until the count is back at 0.
 */
#include "player/ZepVideoSurface.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace {

struct SurfaceEntry {
    IZepVideoSurface* pSurface;
    int nUses;
};

std::mutex g_mutex;
std::condition_variable g_idle;
std::map<PlayWnd, SurfaceEntry>& Surfaces()
{
    static std::map<PlayWnd, SurfaceEntry> surfaces;
    return surfaces;
}

}  // namespace

int ZepRegisterSurface(PlayWnd wnd, IZepVideoSurface* surface)
{
    if (wnd == 0 || surface == nullptr) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    // emplace leaves an existing entry untouched, so a second surface under the same handle is
    // refused and the first one stays.
    return Surfaces().emplace(wnd, SurfaceEntry{surface, 0}).second ? 0 : -1;
}

int ZepUnregisterSurface(PlayWnd wnd)
{
    std::unique_lock<std::mutex> lock(g_mutex);
    auto it = Surfaces().find(wnd);
    if (it == Surfaces().end()) {
        return -1;
    }
    // The wait releases the mutex, which lets ~CSurfaceUse lower the count. A thread that itself
    // holds a CSurfaceUse of this handle would wait here forever.
    g_idle.wait(lock, [&] { return it->second.nUses == 0; });
    Surfaces().erase(it);
    return 0;
}

namespace zep {

CSurfaceUse::CSurfaceUse(PlayWnd wnd) : m_wnd(wnd), m_pSurface(nullptr)
{
    if (wnd == 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Surfaces().find(wnd);
    if (it != Surfaces().end()) {
        ++it->second.nUses;
        m_pSurface = it->second.pSurface;
    }
}

CSurfaceUse::~CSurfaceUse()
{
    // A null surface means that the constructor counted nothing, so there is nothing to give back.
    if (m_pSurface == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Surfaces().find(m_wnd);
    if (it != Surfaces().end() && --it->second.nUses == 0) {
        g_idle.notify_all();
    }
}

}  // namespace zep
