#pragma once

#include <cstdint>

// The play interface the player library resolves by name in the plug-in.
// Results: 1 success, 0 failure, unless an export says otherwise. Ports run
// from 0 to 63.

struct ZP_FrameInfo {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStamp;  // video: the day number of the frame's date
    int32_t nType;   // 4 video (YV12), 100 audio of 8-bit samples, 101 other audio
    int32_t nRate;   // video: the current frame rate; audio: the stream's rate value
};

struct ZP_RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

using ZP_FileRefCallBack = int (*)(int32_t port, void* user);
using ZP_FileEndCallBack = int (*)(int32_t port, void* user);
using ZP_DrawCallBack = void (*)(int32_t port, void* dc, void* user);
using ZP_DecCallBack = void (*)(int32_t port, char* data, int32_t length, ZP_FrameInfo* info, void* user,
                                intptr_t extra);

extern "C" {
int32_t ZP_OpenStream(int32_t port, const uint8_t* a, uint32_t b, uint32_t c);
int32_t ZP_Play(int32_t port, uintptr_t wnd);
int32_t ZP_InputData(int32_t port, const uint8_t* data, uint32_t length);
int32_t ZP_CloseStream(int32_t port);
int32_t ZP_CloseFile(int32_t port);
int32_t ZP_Stop(int32_t port);
int32_t ZP_RegisterDrawFun(int32_t port, ZP_DrawCallBack fn, void* user);
int32_t ZP_SetColor(int32_t port, int32_t ignored, int32_t c1, int32_t c2, int32_t c3, int32_t c4);
int32_t ZP_GetColor(int32_t port, int32_t ignored, int32_t* p1, int32_t* p2, int32_t* p3, int32_t* p4);
int32_t ZP_SetVolume(int32_t port, uint32_t volume);
uint16_t ZP_GetVolume(int32_t port);
int32_t ZP_SnapPicture(int32_t port, const char* path, int32_t jpeg);
int32_t ZP_GetPictureSize(int32_t port, int32_t* width, int32_t* height);
int32_t ZP_SetStreamOpenMode(int32_t port, int32_t mode);
int32_t ZP_OpenFile(int32_t port, const char* path);
int32_t ZP_Fast(int32_t port);
int32_t ZP_Slow(int32_t port);
int32_t ZP_Pause(int32_t port, int32_t pause);
int32_t ZP_SetPlayPos(int32_t port, float ratio);
float ZP_GetPlayPos(int32_t port);
int32_t ZP_PlayOneByOne(int32_t port);
int32_t ZP_PlayOneByOneBack(int32_t port);
int32_t ZP_SetFileEndCallBack(int32_t port, ZP_FileEndCallBack fn, void* user);
int32_t ZP_SetFileRefCallBack(int32_t port, ZP_FileRefCallBack fn, void* user);
uint32_t ZP_GetPlayedTime(int32_t port);
int32_t ZP_GetCurrentFrameRate(int32_t port);
uint32_t ZP_GetFileTime(int32_t port);
uint32_t ZP_GetFileTotalFrames(int32_t port);
int32_t ZP_SetPlayedTimeEx(int32_t port, uint32_t ms);
uint32_t ZP_GetPlayedTimeEx(int32_t port);
int32_t ZP_SetDecCallBackEx(int32_t port, ZP_DecCallBack fn, void* user);
int32_t ZP_GetPort(int32_t* port);
int32_t ZP_FreePort(int32_t port);
int32_t ZP_SetDisplayRegion(int32_t port, uint32_t region, const ZP_RECT* rect, uintptr_t wnd,
                            int32_t enable);
int32_t ZP_OpenSound(int32_t port);
int32_t ZP_CloseSound();
}
