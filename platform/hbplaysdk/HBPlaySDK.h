#pragma once

#include <cstdint>

// The HB play SDK: play handles over our player engine for HB streams and
// files. Every call returns 0 on success and a positive error code otherwise.

using HB_HANDLE = uint32_t;

enum HBPlayError : int32_t {
    HB_OK = 0,
    HB_ERR_PARAM = 1,
    HB_ERR_HANDLE = 2,
    HB_ERR_OPEN = 3,
    HB_ERR_STATE = 4,
    HB_ERR_NO_PICTURE = 5,
    HB_ERR_WRITE = 6,
    HB_ERR_UNSUPPORTED = 7,
};

enum : uint32_t {
    HB_STREAM_MODE_LIVE = 10,
    HB_STREAM_MODE_FILE = 0,
    HB_ENABLE_SOUND = 0x2000,
    HB_FOURCC_YV12 = 0x32315659,
    HB_FRAME_AUDIO = 1,
    HB_FRAME_VIDEO = 2,
};

// A window the pictures go to. Number 0 is the main window; 1 to 3 show a part of the
// picture. An all-zero rectangle means the whole picture, otherwise it is the part in
// source pixels (left, top, right, bottom).
struct HB_VIEWPORT {
    uint32_t nSize;  // sizeof(HB_VIEWPORT)
    uint32_t nNumber;
    uintptr_t hWnd;
    int32_t rect[4];
};

// Brightness, contrast, saturation and hue, each 0 to 128 with 64 neutral.
struct HB_VIDEO_COLOR {
    uint32_t nSize;  // sizeof(HB_VIDEO_COLOR) to set, 0 to read
    int32_t nValues[4];
};

struct HB_SYSTEMTIME {
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek;
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};

// One decoded frame. Video: a YV12 picture (Y, then V, then U planes without padding),
// its calendar time and its presentation time in ms (nExtra). Audio: 16-bit mono PCM.
struct HB_FRAME {
    int32_t nKind;
    int32_t nWidth;
    int32_t nHeight;
    HB_SYSTEMTIME time;
    intptr_t nExtra;
    const uint8_t* pVideo;
    uint32_t nVideoLength;
    uint16_t nSampleBits;
    uint32_t nSampleRate;
    const uint8_t* pAudio;
    uint32_t nAudioLength;
};

using HB_FileIndexCallback = int (*)(HB_HANDLE handle, void* user);
using HB_FileEndCallback = int (*)(HB_HANDLE handle, void* user);
// dc: the picture about to be shown (a ZepDrawContext of the player layer).
using HB_RenderCallback = void (*)(HB_HANDLE handle, void* dc, intptr_t reserved, void* user);
using HB_DecodeCallback = void (*)(HB_HANDLE handle, const HB_FRAME* frame, void* user);

// header, headerLength: the stream's header, if any (HB streams have none).
int HB_PLAY2_OpenStream(HB_HANDLE* handle, const uint8_t* header, uint32_t headerLength);
int HB_PLAY2_OpenFileA(HB_HANDLE* handle, const char* path);
int HB_PLAY2_SetStreamMode(HB_HANDLE handle, uint32_t mode);
// Returns once no callback of the handle runs any more; not from inside one.
int HB_PLAY2_Close(HB_HANDLE handle);
int HB_PLAY2_Play(HB_HANDLE handle);
int HB_PLAY2_Pause(HB_HANDLE handle);
int HB_PLAY2_Stop(HB_HANDLE handle);
int HB_PLAY2_InputData(HB_HANDLE handle, const uint8_t* data, uint32_t length);
int HB_PLAY2_AddViewport(HB_HANDLE handle, const HB_VIEWPORT* viewport);
int HB_PLAY2_RemoveViewport(HB_HANDLE handle, uint32_t number);
int HB_PLAY2_RegisterFileIndexCompletedCallback(HB_HANDLE handle, HB_FileIndexCallback fn, void* user);
int HB_PLAY2_RegisterFileEndedCallback(HB_HANDLE handle, HB_FileEndCallback fn, void* user);
int HB_PLAY2_RegisterDcRenderCallback(HB_HANDLE handle, HB_RenderCallback fn, void* user);
int HB_PLAY2_RegisterDecodeCallback(HB_HANDLE handle, uint32_t fourcc, HB_DecodeCallback fn, void* user);
int HB_PLAY2_GetEnableFlag(HB_HANDLE handle, uint32_t* flags);
int HB_PLAY2_SetEnableFlag(HB_HANDLE handle, uint32_t flags);
int HB_PLAY2_SetVolume(HB_HANDLE handle, uint32_t volume);
int HB_PLAY2_GetVolume(HB_HANDLE handle, uint32_t* volume);
int HB_PLAY2_SetVideoColor(HB_HANDLE handle, const HB_VIDEO_COLOR* color);
int HB_PLAY2_GetVideoColor(HB_HANDLE handle, HB_VIDEO_COLOR* color);
int HB_PLAY2_SnapshotToJpegFileA(HB_HANDLE handle, const char* path, uint32_t quality);
int HB_PLAY2_SnapshotToBmpFileA(HB_HANDLE handle, const char* path);
int HB_PLAY2_GetPictureSize(HB_HANDLE handle, int32_t* width, int32_t* height);
int HB_PLAY2_GetSpeed(HB_HANDLE handle, float* speed);
int HB_PLAY2_SetSpeed(HB_HANDLE handle, float speed);
int HB_PLAY2_SeekByRatio(HB_HANDLE handle, float ratio);
int HB_PLAY2_SeekByTime(HB_HANDLE handle, uint32_t ms);
int HB_PLAY2_GetFileDuration(HB_HANDLE handle, uint32_t* ms);
int HB_PLAY2_GetPlayDuration(HB_HANDLE handle, uint32_t* ms);
int HB_PLAY2_SeekNextIndex(HB_HANDLE handle);
int HB_PLAY2_SeekPreviousIndex(HB_HANDLE handle);
int HB_PLAY2_GetVideoFrameRate(HB_HANDLE handle, float* rate);
int HB_PLAY2_GetFileVideoFrameCount(HB_HANDLE handle, uint32_t* count);
