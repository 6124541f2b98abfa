#include "hbplaysdk/HBPlaySDK.h"

#include <map>
#include <memory>
#include <mutex>

#include "hbplaysdk/HBPlayHandle.h"

using hbsdk::CHBPlayHandle;

namespace {

std::mutex g_mutex;
HB_HANDLE g_nNext = 0;

std::map<HB_HANDLE, std::shared_ptr<CHBPlayHandle>>& Handles()
{
    // Never destroyed: a handle the host never closed keeps its threads to the end of the process.
    static auto* handles = new std::map<HB_HANDLE, std::shared_ptr<CHBPlayHandle>>();
    return *handles;
}

std::shared_ptr<CHBPlayHandle> Find(HB_HANDLE handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = Handles().find(handle);
    return it != Handles().end() ? it->second : nullptr;
}

int Open(HB_HANDLE* out, const char* path, bool file)
{
    if (out == nullptr || (file && (path == nullptr || *path == '\0'))) {
        return HB_ERR_PARAM;
    }
    HB_HANDLE id;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        do {
            id = ++g_nNext;
        } while (id == 0 || Handles().count(id) != 0);
    }
    auto handle = std::make_shared<CHBPlayHandle>(id);
    int r = file ? handle->OpenFile(path) : handle->OpenStream();
    if (r != HB_OK) {
        return r;
    }
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        Handles()[id] = handle;
    }
    *out = id;
    return HB_OK;
}

}  // namespace

std::shared_ptr<CHBPlayHandle> CHBPlayHandle::Lookup(HB_HANDLE id)
{
    return Find(id);
}

namespace {

template <typename F>
int With(HB_HANDLE handle, F f)
{
    std::shared_ptr<CHBPlayHandle> h = Find(handle);
    return h ? f(*h) : HB_ERR_HANDLE;
}

}  // namespace

int HB_PLAY2_OpenStream(HB_HANDLE* handle, const uint8_t*, uint32_t)
{
    return Open(handle, nullptr, false);
}

int HB_PLAY2_OpenFileA(HB_HANDLE* handle, const char* path)
{
    return Open(handle, path, true);
}

int HB_PLAY2_SetStreamMode(HB_HANDLE handle, uint32_t mode)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetStreamMode(mode); });
}

int HB_PLAY2_Close(HB_HANDLE handle)
{
    std::shared_ptr<CHBPlayHandle> h;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = Handles().find(handle);
        if (it == Handles().end()) {
            return HB_ERR_HANDLE;
        }
        h = it->second;
        Handles().erase(it);
    }
    h->Close();
    return HB_OK;
}

int HB_PLAY2_Play(HB_HANDLE handle)
{
    return With(handle, [](CHBPlayHandle& h) { return h.Play(); });
}

int HB_PLAY2_Pause(HB_HANDLE handle)
{
    return With(handle, [](CHBPlayHandle& h) { return h.Pause(); });
}

int HB_PLAY2_Stop(HB_HANDLE handle)
{
    return With(handle, [](CHBPlayHandle& h) { return h.Stop(); });
}

int HB_PLAY2_InputData(HB_HANDLE handle, const uint8_t* data, uint32_t length)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.Input(data, length); });
}

int HB_PLAY2_AddViewport(HB_HANDLE handle, const HB_VIEWPORT* viewport)
{
    if (viewport == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.AddViewport(*viewport); });
}

int HB_PLAY2_RemoveViewport(HB_HANDLE handle, uint32_t number)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.RemoveViewport(number); });
}

int HB_PLAY2_RegisterFileIndexCompletedCallback(HB_HANDLE handle, HB_FileIndexCallback fn, void* user)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetFileIndexCallback(fn, user); });
}

int HB_PLAY2_RegisterFileEndedCallback(HB_HANDLE handle, HB_FileEndCallback fn, void* user)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetFileEndCallback(fn, user); });
}

int HB_PLAY2_RegisterDcRenderCallback(HB_HANDLE handle, HB_RenderCallback fn, void* user)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetRenderCallback(fn, user); });
}

int HB_PLAY2_RegisterDecodeCallback(HB_HANDLE handle, uint32_t fourcc, HB_DecodeCallback fn, void* user)
{
    if (fourcc != HB_FOURCC_YV12) {
        return HB_ERR_UNSUPPORTED;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.SetDecodeCallback(fn, user); });
}

int HB_PLAY2_GetEnableFlag(HB_HANDLE handle, uint32_t* flags)
{
    if (flags == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) {
        *flags = h.EnableFlags();
        return HB_OK;
    });
}

int HB_PLAY2_SetEnableFlag(HB_HANDLE handle, uint32_t flags)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetEnableFlags(flags); });
}

int HB_PLAY2_SetVolume(HB_HANDLE handle, uint32_t volume)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetVolume(volume); });
}

int HB_PLAY2_GetVolume(HB_HANDLE handle, uint32_t* volume)
{
    if (volume == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) {
        *volume = h.Volume();
        return HB_OK;
    });
}

int HB_PLAY2_SetVideoColor(HB_HANDLE handle, const HB_VIDEO_COLOR* color)
{
    if (color == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.SetColor(*color); });
}

int HB_PLAY2_GetVideoColor(HB_HANDLE handle, HB_VIDEO_COLOR* color)
{
    if (color == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) {
        h.GetColor(color);
        return HB_OK;
    });
}

int HB_PLAY2_SnapshotToJpegFileA(HB_HANDLE handle, const char* path, uint32_t quality)
{
    if (path == nullptr || *path == '\0' || quality < 1 || quality > 100) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.Snapshot(path, true); });
}

int HB_PLAY2_SnapshotToBmpFileA(HB_HANDLE handle, const char* path)
{
    if (path == nullptr || *path == '\0') {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.Snapshot(path, false); });
}

int HB_PLAY2_GetPictureSize(HB_HANDLE handle, int32_t* width, int32_t* height)
{
    if (width == nullptr || height == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.PictureSize(width, height); });
}

int HB_PLAY2_GetSpeed(HB_HANDLE handle, float* speed)
{
    if (speed == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) {
        *speed = h.Speed();
        return HB_OK;
    });
}

int HB_PLAY2_SetSpeed(HB_HANDLE handle, float speed)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SetSpeed(speed); });
}

int HB_PLAY2_SeekByRatio(HB_HANDLE handle, float ratio)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SeekByRatio(ratio); });
}

int HB_PLAY2_SeekByTime(HB_HANDLE handle, uint32_t ms)
{
    return With(handle, [&](CHBPlayHandle& h) { return h.SeekByTime(ms); });
}

int HB_PLAY2_GetFileDuration(HB_HANDLE handle, uint32_t* ms)
{
    if (ms == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.FileDuration(ms); });
}

int HB_PLAY2_GetPlayDuration(HB_HANDLE handle, uint32_t* ms)
{
    if (ms == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.PlayDuration(ms); });
}

int HB_PLAY2_SeekNextIndex(HB_HANDLE handle)
{
    return With(handle, [](CHBPlayHandle& h) { return h.StepForward(); });
}

int HB_PLAY2_SeekPreviousIndex(HB_HANDLE handle)
{
    return With(handle, [](CHBPlayHandle& h) { return h.StepBack(); });
}

int HB_PLAY2_GetVideoFrameRate(HB_HANDLE handle, float* rate)
{
    if (rate == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.FrameRate(rate); });
}

int HB_PLAY2_GetFileVideoFrameCount(HB_HANDLE handle, uint32_t* count)
{
    if (count == nullptr) {
        return HB_ERR_PARAM;
    }
    return With(handle, [&](CHBPlayHandle& h) { return h.FrameCount(count); });
}
