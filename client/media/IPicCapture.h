#pragma once

#include <cstdint>

#include "client/media/RenderMsg.h"

namespace GXM {

class IRenderComponent;

// Between the snapshot component and the render component: where pictures
// are taken and their answers come from.
class IPicCapture {
public:
    virtual ~IPicCapture() = default;
    // Stores the render and registers callback and user with it; -1 for a
    // null render.
    virtual int SetRender(IRenderComponent* render, RenderMsgCallBack callback, void* user) = 0;
    // Unregisters from the render set and forgets it; returns once no answer
    // is being delivered.
    virtual void ReleaseRender() = 0;
    // The render's picture size of the port; -1 without a render.
    virtual int GetPicSize(int port, int* width, int* height) = 0;
    // Asks the render for the port's picture in buffer; its capture sequence
    // number, -1 unless port > 0, buffer, size > 0 and length are given and a
    // render is set.
    virtual int CapturePicture(int port, int format, uint8_t* buffer, int size, int* length) = 0;
};

}  // namespace GXM
