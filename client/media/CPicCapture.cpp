#include "client/media/CPicCapture.h"

#include "client/media/IRenderComponent.h"

namespace GXM {

CPicCapture::~CPicCapture()
{
    ReleaseRender();
}

int CPicCapture::SetRender(IRenderComponent* render, RenderMsgCallBack callback, void* user)
{
    if (!render)
        return -1;
    ReleaseRender();
    m_pRender = render;
    m_callback = callback;
    m_pUser = user;
    return m_pRender->AddMsgListener(callback, user);
}

void CPicCapture::ReleaseRender()
{
    IRenderComponent* render = m_pRender;
    m_pRender = nullptr;
    if (render)
        render->RemoveMsgListener(m_callback, m_pUser);
    m_callback = nullptr;
    m_pUser = nullptr;
}

int CPicCapture::GetPicSize(int port, int* width, int* height)
{
    return m_pRender ? m_pRender->GetPictureSize(port, width, height) : -1;
}

int CPicCapture::CapturePicture(int port, int format, uint8_t* buffer, int size, int* length)
{
    if (port <= 0 || !buffer || size <= 0 || !length || !m_pRender)
        return -1;
    return m_pRender->GetPicBuf(port, buffer, size, length, format);
}

}  // namespace GXM
