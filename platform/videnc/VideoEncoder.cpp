#include "videnc/VideoEncoder.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "ffmpeg/FFmpegLib.h"
#include "wbl/log/DPrintLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

struct Encoder {
    AVCodecContext* pCtx = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    SwsContext* pSws = nullptr;
    int nInWidth = 0;
    int nInHeight = 0;
    int64_t nPts = 0;
    std::vector<uint8_t> out;

    ~Encoder()
    {
        zff::FF().avcodec_free_context(&pCtx);
        zff::FF().av_frame_free(&pFrame);
        zff::FF().av_packet_free(&pPacket);
        zff::FF().sws_freeContext(pSws);
    }
};

// Handles are checked against the open ones, so a stale or foreign value is an error, not a crash.
std::mutex g_mutex;
std::set<Encoder*>& OpenEncoders()
{
    static std::set<Encoder*> encoders;
    return encoders;
}

bool Valid(const VENC_PARAM& p)
{
    auto size = [](int w, int h) {
        return w >= 16 && h >= 16 && w <= 8192 && h <= 8192 && w % 2 == 0 && h % 2 == 0;
    };
    return size(p.nWidth, p.nHeight) && size(p.nOutWidth, p.nOutHeight) && p.nBitRate >= 10000 &&
           p.nFrameRate >= 1 && p.nFrameRate <= 240 && p.nKeyInterval >= 1 && p.nKeyInterval <= 10000 &&
           p.nQuality >= 1 && p.nQuality <= 100 && (p.nConstantRate == 0 || p.nConstantRate == 1);
}

Encoder* Find(VENC_HANDLE handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto* e = static_cast<Encoder*>(handle);
    return OpenEncoders().count(e) ? e : nullptr;
}

}  // namespace

VENC_HANDLE VENC_Open(const VENC_PARAM* param)
{
    if (param == nullptr || !Valid(*param) || !zff::Open()) {
        return nullptr;
    }
    const AVCodec* codec = zff::FF().avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr) {
        codec = zff::FF().avcodec_find_encoder(AV_CODEC_ID_H264);
    }
    if (codec == nullptr) {
        WBL_LOG("VIDENC", wbl::DPrintLog::LEVEL_ERROR, "no H.264 encoder");
        return nullptr;
    }
    auto e = std::make_unique<Encoder>();
    e->nInWidth = param->nWidth;
    e->nInHeight = param->nHeight;
    e->pCtx = zff::FF().avcodec_alloc_context3(codec);
    e->pFrame = zff::FF().av_frame_alloc();
    e->pPacket = zff::FF().av_packet_alloc();
    if (e->pCtx == nullptr || e->pFrame == nullptr || e->pPacket == nullptr) {
        return nullptr;
    }
    int fps =
        param->nMaxFrameRate > 0 ? std::min(param->nFrameRate, param->nMaxFrameRate) : param->nFrameRate;
    AVCodecContext* c = e->pCtx;
    c->width = param->nOutWidth;
    c->height = param->nOutHeight;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = AVRational{1, fps};
    c->framerate = AVRational{fps, 1};
    c->bit_rate = param->nBitRate;
    c->gop_size = param->nKeyInterval;
    c->keyint_min = param->nKeyInterval;
    c->max_b_frames = 0;
    c->thread_count = 1;
    c->qmax = 51 - param->nQuality * 31 / 100;
    c->qmin = std::min(c->qmax, 10);
    if (param->nConstantRate == 1) {
        c->rc_max_rate = param->nBitRate;
        c->rc_buffer_size = param->nBitRate;
    }
    // One picture out for each picture in.
    zff::FF().av_opt_set(c->priv_data, "tune", "zerolatency", 0);
    zff::FF().av_opt_set(c->priv_data, "preset", "veryfast", 0);
    zff::FF().av_opt_set(c->priv_data, "x264-params", "scenecut=0:log-level=none", 0);
    if (zff::FF().avcodec_open2(c, codec, nullptr) < 0) {
        WBL_LOG("VIDENC", wbl::DPrintLog::LEVEL_ERROR, "cannot open the H.264 encoder for %dx%d", c->width,
                c->height);
        return nullptr;
    }
    e->pFrame->format = AV_PIX_FMT_YUV420P;
    e->pFrame->width = c->width;
    e->pFrame->height = c->height;
    if (zff::FF().av_frame_get_buffer(e->pFrame, 0) < 0) {
        return nullptr;
    }
    if (param->nWidth != param->nOutWidth || param->nHeight != param->nOutHeight) {
        e->pSws =
            zff::FF().sws_getContext(param->nWidth, param->nHeight, AV_PIX_FMT_YUV420P, c->width, c->height,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (e->pSws == nullptr) {
            return nullptr;
        }
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    Encoder* raw = e.release();
    OpenEncoders().insert(raw);
    return raw;
}

int VENC_Encode(VENC_HANDLE handle, const VENC_INPUT* input, VENC_OUTPUT* output)
{
    Encoder* e = Find(handle);
    if (e == nullptr || input == nullptr || input->pPicture == nullptr || output == nullptr) {
        return -1;
    }
    output->pData = nullptr;
    output->nLength = 0;
    output->nFrameType = VENC_FRAME_NONKEY;
    if (zff::FF().av_frame_make_writable(e->pFrame) < 0) {
        return -2;
    }
    int w = e->nInWidth;
    int h = e->nInHeight;
    const uint8_t* planes[4] = {input->pPicture, input->pPicture + size_t(w) * h,
                                input->pPicture + size_t(w) * h + size_t(w / 2) * (h / 2), nullptr};
    int strides[4] = {w, w / 2, w / 2, 0};
    if (e->pSws != nullptr) {
        zff::FF().sws_scale(e->pSws, planes, strides, 0, h, e->pFrame->data, e->pFrame->linesize);
    } else {
        zff::FF().av_image_copy(e->pFrame->data, e->pFrame->linesize, planes, strides, AV_PIX_FMT_YUV420P, w,
                                h);
    }
    e->pFrame->pts = e->nPts++;
    if (zff::FF().avcodec_send_frame(e->pCtx, e->pFrame) < 0) {
        return -2;
    }
    e->out.clear();
    bool key = false;
    for (;;) {
        int r = zff::FF().avcodec_receive_packet(e->pCtx, e->pPacket);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) {
            break;
        }
        if (r < 0) {
            return -2;
        }
        e->out.insert(e->out.end(), e->pPacket->data, e->pPacket->data + e->pPacket->size);
        key = key || (e->pPacket->flags & AV_PKT_FLAG_KEY);
        zff::FF().av_packet_unref(e->pPacket);
    }
    output->pData = e->out.empty() ? nullptr : e->out.data();
    output->nLength = int32_t(e->out.size());
    output->nFrameType = key ? VENC_FRAME_KEY : VENC_FRAME_NONKEY;
    return 0;
}

int VENC_Close(VENC_HANDLE handle)
{
    Encoder* e;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        e = static_cast<Encoder*>(handle);
        if (OpenEncoders().erase(e) == 0) {
            return -1;
        }
    }
    delete e;
    return 0;
}
