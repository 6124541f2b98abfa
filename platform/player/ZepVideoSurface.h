#pragma once

#include <cstdint>

#include "player/ZepTypes.h"

// Where a player's pictures go. A surface either takes a copy of each
// picture (PresentFrame) or lends the player a buffer of its own that the
// player draws the picture straight into (LendBuffer, then ReturnBuffer), so
// that no copy is made. All calls come on a player's thread.
class IZepVideoSurface {
public:
    virtual ~IZepVideoSurface() = default;
    // The size the picture is scaled to; 0 or less for the picture's own size.
    virtual void GetTargetSize(int* width, int* height) = 0;
    // A picture of 32 bits a pixel: B, G, R, 0xFF in memory (Qt's RGB32),
    // valid during the call only.
    virtual void PresentFrame(const uint8_t* pixels, int width, int height, int stride) = 0;
    // A buffer for the next picture, width x height pixels of the same layout,
    // stride bytes a row; null when the surface takes copies only. Each lent
    // buffer goes back through one ReturnBuffer on the same thread before the
    // next LendBuffer.
    virtual uint8_t* LendBuffer(int /*width*/, int /*height*/, int* /*stride*/) { return nullptr; }
    // Gives the lent buffer back: shown when the picture was drawn in it,
    // dropped otherwise.
    virtual void ReturnBuffer(bool /*drawn*/) {}
};

// Registers surface under wnd. 0; -1 for a null handle or surface, or a handle already registered.
int ZepRegisterSurface(PlayWnd wnd, IZepVideoSurface* surface);
// Returns once no call to the surface runs, so it may be destroyed right after.
// Must not be called from inside the surface's own calls. 0; -1 when not registered.
int ZepUnregisterSurface(PlayWnd wnd);

namespace zep {

// Holds a registered surface for the length of one use.
class CSurfaceUse {
public:
    explicit CSurfaceUse(PlayWnd wnd);
    ~CSurfaceUse();
    CSurfaceUse(const CSurfaceUse&) = delete;
    CSurfaceUse& operator=(const CSurfaceUse&) = delete;
    IZepVideoSurface* Get() const { return m_pSurface; }

private:
    PlayWnd m_wnd;
    IZepVideoSurface* m_pSurface;
};

}  // namespace zep
