/*
 * Turns decoded frames into other forms: BMP and JPEG images in memory, tightly packed I420, a
 * hue-rotated copy, and scaled BGRA. The free functions build what they need and release it before
 * returning, with Convert as the shared same-size format change. CScaler instead keeps its swscale
 * contexts, a shrunken intermediate frame and the colour last applied, so repeated calls with the
 * same sizes skip the setup. That state changes during a call, so calls on one scaler must not
 * overlap.
 */
#include "player/ZepPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>

#include "ffmpeg/FFmpegLib.h"
}

namespace zep {

namespace {

void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = uint8_t(v >> (8 * i));
    }
}

void PutLe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

// Converts a whole picture into one packed or planar layout.
int Convert(const AVFrame* frame, AVPixelFormat format, uint8_t* const dst[4], const int dstStride[4])
{
    SwsContext* sws = zff::FF().sws_getContext(
        frame->width, frame->height, AVPixelFormat(frame->format), frame->width, frame->height, format,
        SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    if (sws == nullptr) {
        return -1;
    }
    int r = zff::FF().sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    zff::FF().sws_freeContext(sws);
    return r == frame->height ? 0 : -1;
}

bool IsPlanarYuv8(int format)
{
    const AVPixFmtDescriptor* d = zff::FF().av_pix_fmt_desc_get(AVPixelFormat(format));
    // Passes 8-bit formats with U in plane 1 and V in plane 2, as RotateHue addresses them. NV12
    // fails because its V shares plane 1, and grey has too few components.
    return d != nullptr &&
           !(d->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL)) &&
           (d->flags & AV_PIX_FMT_FLAG_PLANAR) && d->nb_components >= 3 && d->comp[0].depth == 8 &&
           d->comp[1].plane == 1 && d->comp[2].plane == 2;
}

}  // namespace

int EncodeBmp(const AVFrame* frame, std::vector<uint8_t>* out)
{
    if (frame == nullptr || out == nullptr || frame->width <= 0 || frame->height <= 0) {
        return -1;
    }
    int w = frame->width;
    int h = frame->height;
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16.
    int row = (w * 3 + 3) & ~3;
    uint32_t imageBytes = uint32_t(row) * uint32_t(h);
    // The 54 bytes are the 14-byte file header and the 40-byte info header. Fields not written
    // below stay zero, which for the compression field means plain RGB.
    out->assign(54 + size_t(imageBytes), 0);
    uint8_t* p = out->data();
    p[0] = 'B';
    p[1] = 'M';
    PutLe32(p + 2, 54 + imageBytes);
    PutLe32(p + 10, 54);
    PutLe32(p + 14, 40);
    PutLe32(p + 18, uint32_t(w));
    PutLe32(p + 22, uint32_t(h));
    PutLe16(p + 26, 1);
    PutLe16(p + 28, 24);
    PutLe32(p + 34, imageBytes);
    PutLe32(p + 38, 2835);
    PutLe32(p + 42, 2835);
    // Rows go bottom-up: write the last row first through a negative stride.
    uint8_t* dst[4] = {p + 54 + size_t(row) * size_t(h - 1), nullptr, nullptr, nullptr};
    int stride[4] = {-row, 0, 0, 0};
    return Convert(frame, AV_PIX_FMT_BGR24, dst, stride);
}

int EncodeJpeg(const AVFrame* frame, std::vector<uint8_t>* out)
{
    if (frame == nullptr || out == nullptr || frame->width <= 0 || frame->height <= 0) {
        return -1;
    }
    const AVCodec* codec = zff::FF().avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (codec == nullptr) {
        return -1;
    }
    AVCodecContext* ctx = zff::FF().avcodec_alloc_context3(codec);
    AVFrame* yuv = zff::FF().av_frame_alloc();
    AVPacket* pkt = zff::FF().av_packet_alloc();
    int result = -1;
    // A failed allocation or step falls through to the frees below, which accept null; out is
    // written just on success.
    if (ctx != nullptr && yuv != nullptr && pkt != nullptr) {
        ctx->width = frame->width;
        ctx->height = frame->height;
        ctx->pix_fmt = AV_PIX_FMT_YUVJ420P;
        ctx->time_base = AVRational{1, 25};
        // Fixed-quality mode: the quality is given in lambda units here and again on the frame.
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        ctx->global_quality = FF_QP2LAMBDA * 2;
        ctx->strict_std_compliance = FF_COMPLIANCE_UNOFFICIAL;
        yuv->format = AV_PIX_FMT_YUVJ420P;
        yuv->width = frame->width;
        yuv->height = frame->height;
        if (zff::FF().avcodec_open2(ctx, codec, nullptr) == 0 && zff::FF().av_frame_get_buffer(yuv, 0) == 0 &&
            Convert(frame, AV_PIX_FMT_YUVJ420P, yuv->data, yuv->linesize) == 0) {
            yuv->quality = ctx->global_quality;
            yuv->pict_type = AV_PICTURE_TYPE_I;
            // The MJPEG encoder has no frame delay, so one frame yields its packet without a
            // flush.
            if (zff::FF().avcodec_send_frame(ctx, yuv) == 0 &&
                zff::FF().avcodec_receive_packet(ctx, pkt) == 0) {
                out->assign(pkt->data, pkt->data + pkt->size);
                result = 0;
            }
        }
    }
    zff::FF().av_packet_free(&pkt);
    zff::FF().av_frame_free(&yuv);
    zff::FF().avcodec_free_context(&ctx);
    return result;
}

int CopyI420(const AVFrame* frame, std::vector<uint8_t>* out)
{
    if (frame == nullptr || out == nullptr || frame->width <= 0 || frame->height <= 0) {
        return -1;
    }
    int w = frame->width;
    int h = frame->height;
    int cw = (w + 1) / 2;
    int ch = (h + 1) / 2;
    // Odd sizes round the chroma up: 5 x 3 takes 15 luma bytes and twice 3 x 2 of chroma, 27 in
    // all.
    out->resize(size_t(w) * h + 2 * size_t(cw) * ch);
    uint8_t* dst[4] = {out->data(), out->data() + size_t(w) * h,
                       out->data() + size_t(w) * h + size_t(cw) * ch, nullptr};
    int stride[4] = {w, cw, cw, 0};
    if (frame->format == AV_PIX_FMT_YUV420P || frame->format == AV_PIX_FMT_YUVJ420P) {
        // The source's linesize may be wider than the picture, so rows are copied one by one into
        // the packed layout. Full-range samples keep their values on this path.
        zff::FF().av_image_copy_plane(dst[0], w, frame->data[0], frame->linesize[0], w, h);
        zff::FF().av_image_copy_plane(dst[1], cw, frame->data[1], frame->linesize[1], cw, ch);
        zff::FF().av_image_copy_plane(dst[2], cw, frame->data[2], frame->linesize[2], cw, ch);
        return 0;
    }
    return Convert(frame, AV_PIX_FMT_YUV420P, dst, stride);
}

AVFrame* RotateHue(const AVFrame* frame, int hue)
{
    if (frame == nullptr || !IsPlanarYuv8(frame->format)) {
        return nullptr;
    }
    AVFrame* copy = zff::FF().av_frame_alloc();
    if (copy == nullptr) {
        return nullptr;
    }
    // The copy gets its own buffers, so the caller's frame is not altered; av_frame_get_buffer
    // needs these fields set first.
    copy->format = frame->format;
    copy->width = frame->width;
    copy->height = frame->height;
    if (zff::FF().av_frame_get_buffer(copy, 0) < 0 || zff::FF().av_frame_copy(copy, frame) < 0 ||
        zff::FF().av_frame_copy_props(copy, frame) < 0) {
        zff::FF().av_frame_free(&copy);
        return nullptr;
    }
    // 0 and 128 are half a turn either way.
    double angle = (hue - 64) * M_PI / 64.0;
    // Fixed point with 8 fraction bits, undone by the shift below. Hue 64 gives c = 256 and s = 0,
    // no change; hue 96 is a quarter turn, c = 0 and s = 256, taking U 148, V 128 to U 128, V 148.
    int c = int(std::lround(std::cos(angle) * 256));
    int s = int(std::lround(std::sin(angle) * 256));
    const AVPixFmtDescriptor* d = zff::FF().av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    int cw = AV_CEIL_RSHIFT(frame->width, d->log2_chroma_w);
    int chh = AV_CEIL_RSHIFT(frame->height, d->log2_chroma_h);
    for (int y = 0; y < chh; ++y) {
        uint8_t* u = copy->data[1] + size_t(y) * copy->linesize[1];
        uint8_t* v = copy->data[2] + size_t(y) * copy->linesize[2];
        for (int x = 0; x < cw; ++x) {
            // Both values are read before either is written, as each result needs the old pair.
            int cu = u[x] - 128;
            int cv = v[x] - 128;
            // Turning can push a strong colour out of range: 127 on both axes at hue 80 gives V
            // 307, held to 255.
            u[x] = uint8_t(std::clamp(((cu * c - cv * s) >> 8) + 128, 0, 255));
            v[x] = uint8_t(std::clamp(((cu * s + cv * c) >> 8) + 128, 0, 255));
        }
    }
    return copy;
}

CScaler::~CScaler()
{
    zff::FF().sws_freeContext(m_pSws);
    zff::FF().sws_freeContext(m_pShrink);
    zff::FF().av_frame_free(&m_pSmall);
}

int CScaler::Scale(const AVFrame* frame, const int32_t* crop, int width, int height,
                   const ColorSettings& color, bool fast)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return -1;
    }
    m_out.resize(size_t(width) * height * 4);
    m_nWidth = width;
    m_nHeight = height;
    // Rows are packed at width * 4 bytes. The next Scale overwrites m_out, and its contents count
    // just when this returns 0.
    return ScaleInto(frame, crop, width, height, color, fast, m_out.data(), width * 4);
}

int CScaler::ScaleInto(const AVFrame* frame, const int32_t* crop, int width, int height,
                       const ColorSettings& color, bool fast, uint8_t* out, int outStride)
{
    if (frame == nullptr || out == nullptr || width <= 0 || height <= 0 || width > kMaxSide ||
        height > kMaxSide || outStride < width * 4) {
        return -1;
    }
    int left = 0;
    int top = 0;
    int right = frame->width;
    int bottom = frame->height;
    if (crop != nullptr) {
        // A region outside the picture or with no area shows the whole picture.
        int l = std::clamp(crop[0], 0, frame->width) & ~1;
        // Left and top are rounded down to even so that they fall on a whole chroma sample of
        // 4:2:0: a crop of 101, 51, 401, 251 starts at 100, 50 and is 301 x 201.
        int t = std::clamp(crop[1], 0, frame->height) & ~1;
        int r = std::clamp(crop[2], 0, frame->width);
        int b = std::clamp(crop[3], 0, frame->height);
        if (r - l >= 2 && b - t >= 2) {
            left = l;
            top = t;
            right = r;
            bottom = b;
        }
    }
    const AVPixFmtDescriptor* d = zff::FF().av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    if (d == nullptr) {
        return -1;
    }
    const uint8_t* src[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int i = 0; i < 4 && frame->data[i] != nullptr; ++i) {
        bool chroma = (i == 1 || i == 2) && !(d->flags & AV_PIX_FMT_FLAG_RGB);
        // Subsampled planes move by the reduced offset: 100, 50 becomes 50, 25 in planar 4:2:0
        // chroma. A fourth plane, alpha, is full size.
        int x = chroma ? left >> d->log2_chroma_w : left;
        int y = chroma ? top >> d->log2_chroma_h : top;
        // Planar formats advance by the bytes of one sample, packed ones by the whole pixel, such
        // as 3 for BGR24.
        int step = (d->flags & AV_PIX_FMT_FLAG_PLANAR) ? (d->comp[0].step > 0 ? d->comp[0].step : 1)
                                                       : zff::FF().av_get_padded_bits_per_pixel(d) / 8;
        src[i] = frame->data[i] + ptrdiff_t(y) * frame->linesize[i] + ptrdiff_t(x) * step;
    }
    int flags = fast ? SWS_FAST_BILINEAR : SWS_BICUBIC;
    int srcStride[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2], frame->linesize[3]};
    int srcWidth = right - left;
    int srcHeight = bottom - top;
    // libswscale converts to BGRA while it scales with a plain C output stage;
    // scaling a 4:2:0 picture down in its own format and converting it at the
    // target's size runs both passes in SIMD, in about two thirds of the time.
    const AVPixelFormat format = AVPixelFormat(frame->format);
    if ((format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P) && width < srcWidth &&
        height < srcHeight) {
        // sws_getCachedContext returns the same context while the parameters match and otherwise
        // frees it and makes another, so the result must replace the member.
        m_pShrink = zff::FF().sws_getCachedContext(m_pShrink, srcWidth, srcHeight, format, width, height,
                                                   format, flags, nullptr, nullptr, nullptr);
        if (m_pSmall == nullptr || m_pSmall->width != width || m_pSmall->height != height ||
            m_pSmall->format != format) {
            zff::FF().av_frame_free(&m_pSmall);
            m_pSmall = zff::FF().av_frame_alloc();
            if (m_pSmall != nullptr) {
                m_pSmall->format = format;
                m_pSmall->width = width;
                m_pSmall->height = height;
                if (zff::FF().av_frame_get_buffer(m_pSmall, 0) < 0) {
                    // av_frame_free resets the pointer to null, so the check below fails this call
                    // and a later call allocates again.
                    zff::FF().av_frame_free(&m_pSmall);
                }
            }
        }
        if (m_pShrink == nullptr || m_pSmall == nullptr ||
            zff::FF().sws_scale(m_pShrink, src, srcStride, 0, srcHeight, m_pSmall->data,
                                m_pSmall->linesize) != height) {
            return -1;
        }
        for (int i = 0; i < 4; ++i) {
            src[i] = m_pSmall->data[i];
            srcStride[i] = m_pSmall->linesize[i];
        }
        srcWidth = width;
        srcHeight = height;
    }
    SwsContext* before = m_pSws;
    m_pSws = zff::FF().sws_getCachedContext(m_pSws, srcWidth, srcHeight, format, width, height,
                                            AV_PIX_FMT_BGRA, flags, nullptr, nullptr, nullptr);
    if (m_pSws == nullptr) {
        return -1;
    }
    // A new context starts with neutral colour.
    if (m_pSws != before) {
        // Neutral settings need no call on a new context; other settings clear the flag so that
        // they are applied below.
        m_bColorSet = color.IsNeutral();
        m_color = ColorSettings();
    }
    if (!m_bColorSet || !(color == m_color)) {
        int* invTable;
        int srcRange;
        int* table;
        int dstRange;
        int brightness;
        int contrast;
        int saturation;
        if (zff::FF().sws_getColorspaceDetails(m_pSws, &invTable, &srcRange, &table, &dstRange, &brightness,
                                               &contrast, &saturation) >= 0) {
            // Current tables and ranges are passed back unchanged. swscale takes 16.16 fixed
            // point: contrast and saturation 64 give 65536, which is 1.0, and brightness 64 gives
            // 0, while 80 gives 8192, an eighth.
            zff::FF().sws_setColorspaceDetails(m_pSws, invTable, srcRange, table, dstRange,
                                               (color.nBrightness - 64) * 512, color.nContrast * 1024,
                                               color.nSaturation * 1024);
        }
        // Remembered even if the details could not be read, so that unchanged settings are not
        // tried again on each frame.
        m_color = color;
        m_bColorSet = true;
    }
    uint8_t* dst[4] = {out, nullptr, nullptr, nullptr};
    int dstStride[4] = {outStride, 0, 0, 0};
    return zff::FF().sws_scale(m_pSws, src, srcStride, 0, srcHeight, dst, dstStride) == height ? 0 : -1;
}

}  // namespace zep
