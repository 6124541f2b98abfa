#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "hbplaysdk/HBPlaySDK.h"
#include "hbplaysdk/HBSource.h"
#include "hbplaysdk/HBWidgetSurface.h"
#include "player/ZepTypes.h"

namespace zep {
class CSession;
}

namespace hbsdk {

// One play handle: a session of the player engine and the SDK's own state
// around it (speed, sound flag, volume, colour, callbacks).
class CHBPlayHandle {
public:
    explicit CHBPlayHandle(HB_HANDLE id);
    ~CHBPlayHandle();
    CHBPlayHandle(const CHBPlayHandle&) = delete;
    CHBPlayHandle& operator=(const CHBPlayHandle&) = delete;

    int OpenStream();
    int OpenFile(const char* path);
    int SetStreamMode(uint32_t mode);
    // Stops decoding and waits until no callback runs.
    void Close();
    int Play();
    int Pause();
    int Stop();
    int Input(const uint8_t* data, uint32_t length);
    int AddViewport(const HB_VIEWPORT& viewport);
    int RemoveViewport(uint32_t number);
    int SetFileIndexCallback(HB_FileIndexCallback fn, void* user);
    int SetFileEndCallback(HB_FileEndCallback fn, void* user);
    int SetRenderCallback(HB_RenderCallback fn, void* user);
    int SetDecodeCallback(HB_DecodeCallback fn, void* user);
    uint32_t EnableFlags() const;
    int SetEnableFlags(uint32_t flags);
    uint32_t Volume() const;
    int SetVolume(uint32_t volume);
    int SetColor(const HB_VIDEO_COLOR& color);
    void GetColor(HB_VIDEO_COLOR* color) const;
    int Snapshot(const char* path, bool jpeg);
    int PictureSize(int32_t* width, int32_t* height);
    float Speed() const;
    int SetSpeed(float speed);
    int SeekByRatio(float ratio);
    int SeekByTime(uint32_t ms);
    int FileDuration(uint32_t* ms);
    int PlayDuration(uint32_t* ms);
    int StepForward();
    int StepBack();
    int FrameRate(float* rate);
    int FrameCount(uint32_t* count);

    // The open handle of that number, or null once it is closed (defined with the handle table).
    static std::shared_ptr<CHBPlayHandle> Lookup(HB_HANDLE id);

private:
    static void OnDecoded(long port, char* data, long length, FRAME_INFO* info, void* user, long reserved);
    static void OnDraw(long port, ZepDrawContext* dc, void* user);
    static void OnFileEnd(unsigned long port, void* user);
    static void OnFileRef(unsigned long port, void* user);
    int Open(bool file, const char* path);
    using Surfaces = std::map<uint32_t, std::unique_ptr<CHBWidgetSurface>>;

    const HB_HANDLE m_id;
    mutable std::mutex m_mutex;
    std::shared_ptr<zep::CSession> m_pSession;
    std::shared_ptr<CClockLog> m_pLog = std::make_shared<CClockLog>();
    FileScan m_scan;
    bool m_bFile = false;
    bool m_bStarted = false;
    bool m_bLive = true;
    float m_fSpeed = 1.0f;
    uint32_t m_nFlags = 0;
    uint32_t m_nVolume = 0xFFFF;
    int32_t m_color[4] = {64, 64, 64, 64};
    // What draws into each viewport's window; let go outside the lock (it waits for a picture).
    Surfaces m_surfaces;

    HB_FileIndexCallback m_fnIndex = nullptr;
    void* m_pIndexUser = nullptr;
    HB_FileEndCallback m_fnEnd = nullptr;
    void* m_pEndUser = nullptr;
    HB_RenderCallback m_fnRender = nullptr;
    void* m_pRenderUser = nullptr;
    HB_DecodeCallback m_fnDecode = nullptr;
    void* m_pDecodeUser = nullptr;
    // Used on the decoding thread only.
    std::vector<uint8_t> m_yv12;
};

}  // namespace hbsdk
