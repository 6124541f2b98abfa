#pragma once

#include <cstdint>
#include <memory>

#include "player/ZepVideoSurface.h"

namespace hbsdk {

struct WidgetState;

// A window handle given to a viewport is the address of the host's widget.
// The plug-in's engine cannot see the host's own surfaces, so the SDK draws
// into the widget itself: a child widget that covers it and shows each
// picture, made on the GUI thread once the handle is found among the
// application's live widgets. Without a widget application nothing is drawn.
class CHBWidgetSurface : public IZepVideoSurface {
public:
    explicit CHBWidgetSurface(uintptr_t wnd);
    // Unregisters (waiting for a running picture) and lets the child go.
    ~CHBWidgetSurface() override;
    CHBWidgetSurface(const CHBWidgetSurface&) = delete;
    CHBWidgetSurface& operator=(const CHBWidgetSurface&) = delete;

    // False when the handle already has a surface of this engine.
    bool IsRegistered() const { return m_bRegistered; }
    uintptr_t Window() const { return m_wnd; }

    void GetTargetSize(int* width, int* height) override;
    void PresentFrame(const uint8_t* pixels, int width, int height, int stride) override;

private:
    uintptr_t m_wnd;
    bool m_bRegistered = false;
    std::shared_ptr<WidgetState> m_pState;
};

}  // namespace hbsdk
