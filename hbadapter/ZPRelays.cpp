#include "hbadapter/ZPPortTable.h"

namespace zp {

int FileIndexRelay(HB_HANDLE handle, void* user)
{
    int32_t port = PortOfHandle(handle);
    if (port < 0) {
        return 0;
    }
    ZP_FileRefCallBack fn = Port(port)->fileRef.load();
    return fn != nullptr ? fn(port, user) : 0;
}

int FileEndRelay(HB_HANDLE handle, void* user)
{
    int32_t port = PortOfHandle(handle);
    if (port < 0) {
        return 0;
    }
    ZP_FileEndCallBack fn = Port(port)->fileEnd.load();
    return fn != nullptr ? fn(port, user) : 0;
}

void DrawRelay(HB_HANDLE handle, void* dc, intptr_t, void* user)
{
    int32_t port = PortOfHandle(handle);
    if (port < 0) {
        return;
    }
    ZP_DrawCallBack fn = Port(port)->draw.load();
    if (fn != nullptr) {
        fn(port, dc, user);
    }
}

void DecodeRelay(HB_HANDLE handle, const HB_FRAME* frame, void* user)
{
    int32_t port = PortOfHandle(handle);
    if (port < 0 || frame == nullptr) {
        return;
    }
    ZP_DecCallBack fn = Port(port)->decode.load();
    if (fn == nullptr) {
        return;
    }
    ZP_FrameInfo info{};
    if (frame->nKind == HB_FRAME_AUDIO) {
        info.nType = frame->nSampleBits == 8 ? 100 : 101;
        info.nRate = static_cast<int32_t>(frame->nSampleRate);
        fn(port, reinterpret_cast<char*>(const_cast<uint8_t*>(frame->pAudio)),
           static_cast<int32_t>(frame->nAudioLength), &info, user, 0);
        return;
    }
    if (frame->nKind < 2 || frame->nKind > 5) {
        return;
    }
    info.nWidth = frame->nWidth;
    info.nHeight = frame->nHeight;
    info.nStamp = DayNumber(frame->time);
    info.nType = 4;
    info.nRate = ZP_GetCurrentFrameRate(port);
    fn(port, reinterpret_cast<char*>(const_cast<uint8_t*>(frame->pVideo)),
       static_cast<int32_t>(frame->nVideoLength), &info, user, frame->nExtra);
}

}  // namespace zp
