#pragma once
// The plug-in as the player library sees it: loaded with dlopen, every export
// resolved with dlsym, and HB streams made from the ffmpeg-made clip.

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "hbadapter/ZPExports.h"
#include "platform/player/PlayerTestUtil.h"
#include "player/ZepPlugin.h"
#include "streamparser/MakerFormatWriter.h"

namespace zp_test {

// The clip's HB packets carry this time: 2023-11-14 22:13:20 UTC.
constexpr uint32_t kClipTime = 1700000000;
// Its day number as an OLE Automation date counts it.
constexpr int32_t kClipDay = 45244;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kRate = 25;

// clang-format off
#define ZP_EXPORTS(X) \
    X(ZP_OpenStream) \
    X(ZP_Play) \
    X(ZP_InputData) \
    X(ZP_CloseStream) \
    X(ZP_Stop) \
    X(ZP_RegisterDrawFun) \
    X(ZP_SetColor) \
    X(ZP_GetColor) \
    X(ZP_SetVolume) \
    X(ZP_GetVolume) \
    X(ZP_SnapPicture) \
    X(ZP_GetPictureSize) \
    X(ZP_SetStreamOpenMode) \
    X(ZP_OpenFile) \
    X(ZP_CloseFile) \
    X(ZP_Fast) \
    X(ZP_Slow) \
    X(ZP_Pause) \
    X(ZP_SetPlayPos) \
    X(ZP_GetPlayPos) \
    X(ZP_PlayOneByOne) \
    X(ZP_PlayOneByOneBack) \
    X(ZP_SetFileEndCallBack) \
    X(ZP_SetFileRefCallBack) \
    X(ZP_GetPlayedTime) \
    X(ZP_GetCurrentFrameRate) \
    X(ZP_GetFileTime) \
    X(ZP_GetFileTotalFrames) \
    X(ZP_SetPlayedTimeEx) \
    X(ZP_GetPlayedTimeEx) \
    X(ZP_SetDecCallBackEx) \
    X(ZP_GetPort) \
    X(ZP_FreePort) \
    X(ZP_SetDisplayRegion) \
    X(ZP_OpenSound) \
    X(ZP_CloseSound)
// clang-format on

// The exports, each resolved by name.
struct Zp {
#define ZP_MEMBER(name) decltype(&::name) name = nullptr;
    ZP_EXPORTS(ZP_MEMBER)
#undef ZP_MEMBER
    std::vector<std::string> missing;
};

inline CZepPlugin& Plugin()
{
    // Never unloaded: the plug-in's threads and statics live to the end of the process.
    static CZepPlugin* plugin = new CZepPlugin();
    return *plugin;
}

// Loaded once for the process, never unloaded: the plug-in's threads may outlive a test.
inline const Zp& Load()
{
    static Zp zp;
    static std::once_flag once;
    std::call_once(once, [] {
        if (Plugin().Load("libhbadapter.so") != 0) {
            return;
        }
#define ZP_RESOLVE(name)                                                   \
    zp.name = reinterpret_cast<decltype(&::name)>(Plugin().Symbol(#name)); \
    if (zp.name == nullptr) {                                              \
        zp.missing.push_back(#name);                                       \
    }
        ZP_EXPORTS(ZP_RESOLVE)
#undef ZP_RESOLVE
    });
    return zp;
}

// The clip's elementary stream as HB packets, an A-law audio frame after every eighth packet.
inline std::vector<uint8_t> HbStream(bool withAudio = true)
{
    std::vector<uint8_t> es = player_test::ReadFile(player_test::Media("mpeg4.m4v"));
    std::vector<uint8_t> packets = HbPackets(es, kWidth, kHeight, kRate, 1, kClipTime);
    std::vector<uint8_t> out;
    for (size_t at = 0, n = 0; at < packets.size(); at += 1040, ++n) {
        out.insert(out.end(), packets.begin() + long(at), packets.begin() + long(at + 1040));
        if (withAudio && n % 8 == 7) {
            Append(out, AudioFrame(16, 7, 0, std::vector<uint8_t>(320, 0xD5)));
        }
    }
    return out;
}

inline std::string WriteHbFile(const kva_test::TempDir& dir, const std::string& name)
{
    std::string path = dir.File(name);
    std::vector<uint8_t> bytes = HbStream();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// What a port's decode callback saw.
struct Decoded {
    struct Picture {
        ZP_FrameInfo info;
        int32_t nLength;
        intptr_t nExtra;
    };
    player_test::Waiter waiter;
    std::vector<Picture> pictures;
    std::vector<ZP_FrameInfo> audio;
    std::vector<uint8_t> firstPicture;
    int32_t nPort = -1;

    static void OnDecoded(int32_t port, char* data, int32_t length, ZP_FrameInfo* info, void* user,
                          intptr_t extra)
    {
        auto* self = static_cast<Decoded*>(user);
        {
            std::lock_guard<std::mutex> lock(self->waiter.Mutex());
            self->nPort = port;
            if (info->nType == 4) {
                if (self->pictures.empty()) {
                    self->firstPicture.assign(data, data + length);
                }
                self->pictures.push_back({*info, length, extra});
            } else {
                self->audio.push_back(*info);
            }
        }
        self->waiter.Notify();
    }
    size_t Pictures()
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        return pictures.size();
    }
    bool WaitPictures(size_t n, int ms = 60000)
    {
        return waiter.WaitUntil([&] { return pictures.size() >= n; }, ms);
    }
};

}  // namespace zp_test
