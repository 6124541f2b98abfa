// The ZP_ exports: each finds the SDK handle of its port and forwards to the
// HB play SDK, turning the SDK's 0-for-success into 1 and its failures into 0.
#include "hbadapter/ZPExports.h"
#include "hbadapter/ZPPortTable.h"
#include "hbplaysdk/HBPlaySDK.h"

using zp::Port;
using zp::PortEntry;

namespace {

constexpr uint32_t kSoundBit = HB_ENABLE_SOUND;

// The port's entry when it holds a handle, else null.
PortEntry* OpenPort(int32_t port, HB_HANDLE* handle)
{
    PortEntry* e = Port(port);
    if (e == nullptr) {
        return nullptr;
    }
    *handle = e->handle.load();
    // Tests the copy loaded above, so the check and the caller's later use see the same handle
    // even if another thread changes the entry.
    return *handle != 0 ? e : nullptr;
}

// Maps 0 to 1 and every other result, negative ones included, to 0; the SDK's error code is lost
// here.
int32_t Sdk(int r)
{
    return r == 0 ? 1 : 0;
}

}  // namespace

extern "C" {

// Goes through Port and not OpenPort, as the port need not hold a handle yet. The fourth argument
// is ignored.
int32_t ZP_OpenStream(int32_t port, const uint8_t* a, uint32_t b, uint32_t)
{
    PortEntry* e = Port(port);
    if (e == nullptr) {
        return 0;
    }
    HB_HANDLE handle = e->handle.load();
    int r = HB_PLAY2_OpenStream(&handle, a, b);
    // The handle is stored before the result is checked, so the entry holds whatever the SDK left
    // in it, also after a failure.
    e->handle = handle;
    if (r != 0 || handle == 0) {
        return 0;
    }
    // The mode is read only at this moment, so ZP_SetStreamOpenMode has to come before opening. 0
    // means live, any other value file.
    uint32_t mode = e->openMode.load() == 0 ? HB_STREAM_MODE_LIVE : HB_STREAM_MODE_FILE;
    return Sdk(HB_PLAY2_SetStreamMode(handle, mode));
}

int32_t ZP_Play(int32_t port, uintptr_t wnd)
{
    HB_HANDLE h;
    PortEntry* e = OpenPort(port, &h);
    if (e == nullptr) {
        return 0;
    }
    HB_VIEWPORT viewport{};
    viewport.nSize = sizeof viewport;
    viewport.nNumber = 0;
    viewport.hWnd = wnd;
    // Viewport 0 with a zeroed rectangle. Its result is not checked, so playing goes on even if
    // the window was not taken.
    HB_PLAY2_AddViewport(h, &viewport);
    // The setters only store these callbacks; they are registered with the SDK here, once a handle
    // exists. One that was not set is skipped, and a failed registration ends the call before
    // playing starts.
    if (e->fileRef.load() != nullptr &&
        HB_PLAY2_RegisterFileIndexCompletedCallback(h, &zp::FileIndexRelay, e->fileRefUser.load()) != 0) {
        return 0;
    }
    if (e->fileEnd.load() != nullptr &&
        HB_PLAY2_RegisterFileEndedCallback(h, &zp::FileEndRelay, e->fileEndUser.load()) != 0) {
        return 0;
    }
    // Starts silent but at volume 0xFFFF, so a later ZP_OpenSound only has to set the flag.
    // Because this clears the flag, ZP_OpenSound has to follow ZP_Play.
    uint32_t flags = 0;
    if (HB_PLAY2_GetEnableFlag(h, &flags) == 0) {
        HB_PLAY2_SetEnableFlag(h, flags & ~kSoundBit);
        HB_PLAY2_SetVolume(h, 0xFFFF);
    }
    return Sdk(HB_PLAY2_Play(h));
}

int32_t ZP_InputData(int32_t port, const uint8_t* data, uint32_t length)
{
    HB_HANDLE h;
    if (data == nullptr || length == 0 || OpenPort(port, &h) == nullptr) {
        return 0;
    }
    return Sdk(HB_PLAY2_InputData(h, data, length));
}

// The entry is cleared only after the SDK has closed; on failure it keeps its handle and the call
// can be repeated.
int32_t ZP_CloseStream(int32_t port)
{
    HB_HANDLE h;
    PortEntry* e = OpenPort(port, &h);
    if (e == nullptr || HB_PLAY2_Close(h) != 0) {
        return 0;
    }
    e->Clear();
    return 1;
}

// A second exported name for the same function. The alias needs its target defined in this same
// source file, under the plain name that extern "C" gives it.
int32_t ZP_CloseFile(int32_t port) __attribute__((alias("ZP_CloseStream")));

// The handle stays in the entry, so the port is still open after stopping.
int32_t ZP_Stop(int32_t port)
{
    HB_HANDLE h;
    return OpenPort(port, &h) != nullptr ? Sdk(HB_PLAY2_Stop(h)) : 0;
}

int32_t ZP_RegisterDrawFun(int32_t port, ZP_DrawCallBack fn, void* user)
{
    HB_HANDLE h;
    PortEntry* e = OpenPort(port, &h);
    if (e == nullptr) {
        return 0;
    }
    // The SDK gets the relay and not fn, so fn is stored first and is in place before the SDK can
    // call back.
    e->draw = fn;
    return Sdk(HB_PLAY2_RegisterDcRenderCallback(h, &zp::DrawRelay, user));
}

// The third argument in ZP_GetColor and the second value here after the port, a number each host
// passes, is ignored; the four values go to the SDK in the order given.
int32_t ZP_SetColor(int32_t port, int32_t, int32_t c1, int32_t c2, int32_t c3, int32_t c4)
{
    HB_HANDLE h;
    if (OpenPort(port, &h) == nullptr) {
        return 0;
    }
    HB_VIDEO_COLOR color{};
    color.nSize = sizeof color;
    color.nValues[0] = c1;
    color.nValues[1] = c2;
    color.nValues[2] = c3;
    color.nValues[3] = c4;
    return Sdk(HB_PLAY2_SetVideoColor(h, &color));
}

// The outputs are written only after the SDK succeeded, so a failed call leaves the caller's
// values alone.
int32_t ZP_GetColor(int32_t port, int32_t, int32_t* p1, int32_t* p2, int32_t* p3, int32_t* p4)
{
    HB_HANDLE h;
    if (p1 == nullptr || p2 == nullptr || p3 == nullptr || p4 == nullptr || OpenPort(port, &h) == nullptr) {
        return 0;
    }
    HB_VIDEO_COLOR color{};
    if (HB_PLAY2_GetVideoColor(h, &color) != 0) {
        return 0;
    }
    *p1 = color.nValues[0];
    *p2 = color.nValues[1];
    *p3 = color.nValues[2];
    *p4 = color.nValues[3];
    return 1;
}

// Only the low 16 bits count: 0x1FFFF sets 0xFFFF, and 0x10000 sets 0.
int32_t ZP_SetVolume(int32_t port, uint32_t volume)
{
    HB_HANDLE h;
    return OpenPort(port, &h) != nullptr ? Sdk(HB_PLAY2_SetVolume(h, volume & 0xFFFF)) : 0;
}

// 0 can mean a volume of 0 as well as a port that is not open or a failed call.
uint16_t ZP_GetVolume(int32_t port)
{
    HB_HANDLE h;
    uint32_t volume = 0;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetVolume(h, &volume) != 0) {
        return 0;
    }
    return static_cast<uint16_t>(volume);
}

int32_t ZP_SnapPicture(int32_t port, const char* path, int32_t jpeg)
{
    HB_HANDLE h;
    if (path == nullptr || OpenPort(port, &h) == nullptr) {
        return 0;
    }
    return Sdk(jpeg != 0 ? HB_PLAY2_SnapshotToJpegFileA(h, path, 100) : HB_PLAY2_SnapshotToBmpFileA(h, path));
}

int32_t ZP_GetPictureSize(int32_t port, int32_t* width, int32_t* height)
{
    HB_HANDLE h;
    if (width == nullptr || height == nullptr || OpenPort(port, &h) == nullptr) {
        return 0;
    }
    int32_t w = 0;
    int32_t hh = 0;
    if (HB_PLAY2_GetPictureSize(h, &w, &hh) != 0) {
        return 0;
    }
    *width = w;
    *height = hh;
    return 1;
}

// Works on a port without a handle; the value waits in the entry for ZP_OpenStream.
int32_t ZP_SetStreamOpenMode(int32_t port, int32_t mode)
{
    PortEntry* e = Port(port);
    if (e == nullptr) {
        return 0;
    }
    e->openMode = mode;
    return 1;
}

int32_t ZP_OpenFile(int32_t port, const char* path)
{
    PortEntry* e = Port(port);
    if (e == nullptr) {
        return 0;
    }
    HB_HANDLE handle = e->handle.load();
    int r = HB_PLAY2_OpenFileA(&handle, path);
    e->handle = handle;
    return Sdk(r);
}

// Doubles the speed up to 64: from 1, six calls give 2, 4, 8, 16, 32 and 64, and the seventh
// returns 0. The comparison is negated so that NaN is refused too.
int32_t ZP_Fast(int32_t port)
{
    HB_HANDLE h;
    float speed = 0.0f;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetSpeed(h, &speed) != 0 || !(speed < 64.0f)) {
        return 0;
    }
    return Sdk(HB_PLAY2_SetSpeed(h, speed * 2));
}

// The counterpart of ZP_Fast: halves down to 0.015625, which is 1/64, and refuses to go lower.
int32_t ZP_Slow(int32_t port)
{
    HB_HANDLE h;
    float speed = 0.0f;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetSpeed(h, &speed) != 0 || !(speed > 0.015625f)) {
        return 0;
    }
    return Sdk(HB_PLAY2_SetSpeed(h, speed * 0.5f));
}

int32_t ZP_Pause(int32_t port, int32_t pause)
{
    HB_HANDLE h;
    if (OpenPort(port, &h) == nullptr) {
        return 0;
    }
    // Resuming calls the SDK directly and not ZP_Play, which would turn the sound off and reset
    // the volume.
    return Sdk(pause != 0 ? HB_PLAY2_Pause(h) : HB_PLAY2_Play(h));
}

int32_t ZP_SetPlayPos(int32_t port, float ratio)
{
    HB_HANDLE h;
    if (OpenPort(port, &h) == nullptr) {
        return 0;
    }
    // Keeps the target just short of the end: 1.0 becomes 0.9999, which in a file of 100 s is
    // 99.99 s.
    if (ratio >= 1.0f) {
        ratio = 0.9999f;
    }
    return Sdk(HB_PLAY2_SeekByRatio(h, ratio));
}

float ZP_GetPlayPos(int32_t port)
{
    HB_HANDLE h;
    if (OpenPort(port, &h) == nullptr) {
        return 0.0f;
    }
    uint32_t file = 0;
    HB_PLAY2_GetFileDuration(h, &file);
    // Covers a failed query too, as file then keeps its 0, and prevents a division by zero. With
    // 45000 ms played of 180000 ms the result is 0.25.
    if (file == 0) {
        return 0.0f;
    }
    uint32_t played = 0;
    HB_PLAY2_GetPlayDuration(h, &played);
    return static_cast<float>(static_cast<double>(played) / static_cast<double>(file));
}

int32_t ZP_PlayOneByOne(int32_t port)
{
    HB_HANDLE h;
    return OpenPort(port, &h) != nullptr ? Sdk(HB_PLAY2_SeekNextIndex(h)) : 0;
}

int32_t ZP_PlayOneByOneBack(int32_t port)
{
    HB_HANDLE h;
    return OpenPort(port, &h) != nullptr ? Sdk(HB_PLAY2_SeekPreviousIndex(h)) : 0;
}

int32_t ZP_SetFileEndCallBack(int32_t port, ZP_FileEndCallBack fn, void* user)
{
    PortEntry* e = Port(port);
    if (e == nullptr) {
        return 0;
    }
    // The user value goes in before the function, so that code which finds fileEnd set also finds
    // the user value belonging to it.
    e->fileEndUser = user;
    e->fileEnd = fn;
    return 1;
}

int32_t ZP_SetFileRefCallBack(int32_t port, ZP_FileRefCallBack fn, void* user)
{
    PortEntry* e = Port(port);
    if (e != nullptr) {
        e->fileRefUser = user;
        e->fileRef = fn;
    }
    // 0 after storing too: hosts test for it.
    return 0;
}

uint32_t ZP_GetPlayedTime(int32_t port)
{
    HB_HANDLE h;
    uint32_t ms = 0;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetPlayDuration(h, &ms) != 0) {
        return 0;
    }
    // Whole seconds, cut and not rounded: 1999 ms gives 1. ZP_GetPlayedTimeEx returns the
    // milliseconds.
    return ms / 1000;
}

int32_t ZP_GetCurrentFrameRate(int32_t port)
{
    HB_HANDLE h;
    float rate = 0.0f;
    // Converting a float outside the int32 range is undefined in C++, so such rates and NaN return
    // 0. Others lose their fraction: 29.97 gives 29.
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetVideoFrameRate(h, &rate) != 0 ||
        !(rate > -2147483648.0f) || !(rate < 2147483648.0f)) {
        return 0;
    }
    return static_cast<int32_t>(rate);
}

uint32_t ZP_GetFileTime(int32_t port)
{
    HB_HANDLE h;
    uint32_t ms = 0;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetFileDuration(h, &ms) != 0) {
        return 0;
    }
    return ms / 1000;
}

uint32_t ZP_GetFileTotalFrames(int32_t port)
{
    HB_HANDLE h;
    uint32_t count = 0;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetFileVideoFrameCount(h, &count) != 0) {
        return 0;
    }
    return count;
}

int32_t ZP_SetPlayedTimeEx(int32_t port, uint32_t ms)
{
    HB_HANDLE h;
    return OpenPort(port, &h) != nullptr ? Sdk(HB_PLAY2_SeekByTime(h, ms)) : 0;
}

uint32_t ZP_GetPlayedTimeEx(int32_t port)
{
    HB_HANDLE h;
    uint32_t ms = 0;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetPlayDuration(h, &ms) != 0) {
        return 0;
    }
    return ms;
}

int32_t ZP_SetDecCallBackEx(int32_t port, ZP_DecCallBack fn, void* user)
{
    HB_HANDLE h;
    PortEntry* e = OpenPort(port, &h);
    if (e == nullptr) {
        return 0;
    }
    e->decode = fn;
    return Sdk(HB_PLAY2_RegisterDecodeCallback(h, HB_FOURCC_YV12, &zp::DecodeRelay, user));
}

// Claims the lowest free port. The atomic exchange lets just one of several threads turn inUse
// from 0 to 1. With all ports taken, the output is -1 and the result 0.
int32_t ZP_GetPort(int32_t* port)
{
    if (port == nullptr) {
        return 0;
    }
    for (uint32_t i = 0; i < zp::kPorts; ++i) {
        // Set anew for each port, because a failed exchange writes the value it found into
        // expected.
        int32_t expected = 0;
        if (Port(static_cast<int32_t>(i))->inUse.compare_exchange_strong(expected, 1)) {
            *port = static_cast<int32_t>(i);
            return 1;
        }
    }
    *port = -1;
    return 0;
}

// Drops the handle without closing it in the SDK, so ZP_CloseStream has to come first.
int32_t ZP_FreePort(int32_t port)
{
    PortEntry* e = Port(port);
    if (e == nullptr) {
        return 0;
    }
    // The handle is cleared before the port is given back, so its next owner does not find the old
    // one.
    e->handle = 0;
    e->inUse = 0;
    return 1;
}

int32_t ZP_SetDisplayRegion(int32_t port, uint32_t region, const ZP_RECT* rect, uintptr_t wnd, int32_t enable)
{
    HB_HANDLE h;
    if (OpenPort(port, &h) == nullptr || (enable != 0 && rect == nullptr)) {
        return 0;
    }
    // Removing needs only the region number, so rect may be null in this case.
    if (enable == 0) {
        return Sdk(HB_PLAY2_RemoveViewport(h, region));
    }
    HB_VIEWPORT viewport{};
    viewport.nSize = sizeof viewport;
    viewport.nNumber = region;
    viewport.hWnd = wnd;
    viewport.rect[0] = rect->left;
    viewport.rect[1] = rect->top;
    viewport.rect[2] = rect->right;
    viewport.rect[3] = rect->bottom;
    return Sdk(HB_PLAY2_AddViewport(h, &viewport));
}

int32_t ZP_OpenSound(int32_t port)
{
    HB_HANDLE h;
    uint32_t flags = 0;
    if (OpenPort(port, &h) == nullptr || HB_PLAY2_GetEnableFlag(h, &flags) != 0) {
        return 0;
    }
    // Adds the sound bit to the flags just read, so the other flags stay as they are.
    return Sdk(HB_PLAY2_SetEnableFlag(h, flags | kSoundBit));
}

// Takes no port and mutes every one that holds a handle. Ports whose flags cannot be read are
// passed over, and the result is 1 in any case.
int32_t ZP_CloseSound()
{
    for (uint32_t i = 0; i < zp::kPorts; ++i) {
        HB_HANDLE h = Port(static_cast<int32_t>(i))->handle.load();
        uint32_t flags = 0;
        if (h != 0 && HB_PLAY2_GetEnableFlag(h, &flags) == 0) {
            HB_PLAY2_SetEnableFlag(h, flags & ~kSoundBit);
        }
    }
    return 1;
}

}  // extern "C"
