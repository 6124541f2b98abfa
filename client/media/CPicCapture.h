#pragma once

#include "client/media/IPicCapture.h"

namespace GXM {

// The capture adapter over the render component. Its owner calls it under
// its own lock, as it calls nothing else.
class CPicCapture : public IPicCapture {
public:
    ~CPicCapture() override;

    int SetRender(IRenderComponent* render, RenderMsgCallBack callback, void* user) override;
    void ReleaseRender() override;
    int GetPicSize(int port, int* width, int* height) override;
    int CapturePicture(int port, int format, uint8_t* buffer, int size, int* length) override;

private:
    IRenderComponent* m_pRender = nullptr;
    RenderMsgCallBack m_callback = nullptr;
    void* m_pUser = nullptr;
};

}  // namespace GXM
