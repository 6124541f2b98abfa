#pragma once

#include <cstdint>

// Types of the player library's interface. Records that only live inside the
// process keep native widths.

// A video target: the value under which a video surface was registered
// (ZepRegisterSurface), 0 for none. The GUI registers its cell widget's
// surface under the widget's address.
using PlayWnd = uintptr_t;

struct ZEPRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// What the decode callback receives with each decoded frame.
struct FRAME_INFO {
    int32_t nWidth;      // 0 for audio
    int32_t nHeight;     // 0 for audio
    int32_t nStamp;      // presentation time in ms
    int32_t nType;       // ZEP_FRAME_YV12, ZEP_FRAME_AUDIO8 or ZEP_FRAME_AUDIO16
    int32_t nFrameRate;  // video frames per second; audio: the sample rate
    int32_t nChannels;   // audio only
};

enum {
    // Planar 4:2:0, Y then U then V, each plane without padding.
    ZEP_FRAME_YV12 = 3,
    ZEP_FRAME_AUDIO8 = 100,
    ZEP_FRAME_AUDIO16 = 101,
};

// The fish-eye lens circle in source pixels and the view mode.
struct FISHEYEPARAM {
    int32_t nCenterX;
    int32_t nCenterY;
    int32_t nRadius;
    int32_t nMode;
    int32_t nReserved;
};

// One electronic PTZ step of the fish-eye view: the operation, a point, the
// view size, the step in hundredths of a degree and a speed in percent.
struct EPTZPARAM {
    int32_t nOperation;
    int32_t nX;
    int32_t nY;
    int32_t nViewWidth;
    int32_t nViewHeight;
    int32_t nStep;
    int32_t nSpeed;
};

// A fixed width, so that any number a caller passes is a value of the type (and refused when unknown).
enum tZepPicFormats : int32_t {
    ZEP_PIC_BMP = 0,
    ZEP_PIC_JPEG = 1,
};

// The "device context" a draw callback gets: the picture just scaled for the
// main window, 32 bits a pixel (B, G, R, 0xFF in memory), drawn on before it
// is shown.
struct ZepDrawContext {
    uint8_t* pPixels;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStride;
};

// What input lost to a full source buffer cost a stream: the blocks and
// bytes refused and not sent again, the gaps the decoder came to (each one
// waits for the next key frame), the pictures dropped while waiting, and in a
// live view the pictures of the backlog before a gap, skipped undecoded.
struct ZepInputGaps {
    uint64_t nLostBlocks = 0;
    uint64_t nLostBytes = 0;
    uint64_t nGaps = 0;
    uint64_t nDroppedPictures = 0;
    uint64_t nSkippedPictures = 0;
};

// A picture fed whole (inputPicture): its codec, whether it decodes alone,
// and the stream's frame rate (0: unknown).
enum tZepCodec : int32_t {
    ZEP_CODEC_H264 = 1,
    ZEP_CODEC_H265 = 2,
    ZEP_CODEC_MPEG4 = 3,
};
struct ZepPictureInfo {
    tZepCodec eCodec = ZEP_CODEC_H264;
    bool bKey = false;
    int32_t nFrameRate = 0;
};

// ePTZ operations of FisheyeEptzUpdate.
enum {
    ZEP_EPTZ_ZOOM_IN = 1,
    ZEP_EPTZ_ZOOM_OUT = 2,
    ZEP_EPTZ_UP = 3,
    ZEP_EPTZ_DOWN = 4,
    ZEP_EPTZ_LEFT = 5,
    ZEP_EPTZ_RIGHT = 6,
    ZEP_EPTZ_CENTER_AT = 7,
    ZEP_EPTZ_RESET = 8,
    ZEP_EPTZ_STOP = 9,
};

using ZepFileEndCallBack = void (*)(unsigned long port, void* user);
using ZepFileRefCallBack = void (*)(unsigned long port, void* user);
using ZepDrawCallBack = void (*)(long port, ZepDrawContext* dc, void* user);
// Data frames that the stream carries beside its pictures: (data, data type, length, second length, user).
using ZepIVSCallBack = void (*)(char* data, long type, long length, long length2, void* user);
using ZepDecCallBack = void (*)(long port, char* data, long length, FRAME_INFO* info, void* user,
                                long reserved);
using ZepAudioRecordCallBack = void (*)(uint8_t* data, unsigned long length, void* user);
