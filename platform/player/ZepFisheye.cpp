/*
 * Maps a fish-eye picture to a flat view by looking up, for each output sample, the source sample
 * where the lens would have put it. SetParams chooses the view and the circle, Update moves the
 * virtual camera, and both mark the lookup maps stale. Apply rebuilds the maps when they are stale
 * or a picture size has changed, then copies the nearest samples through them, so the trigonometry
 * is not repeated for every frame. The class takes no lock, so callers on several threads must
 * serialise their calls.
 */
#include "player/ZepFisheye.h"

#include <algorithm>
#include <cmath>

#include "ffmpeg/FFmpegLib.h"

namespace zep {

namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kDefaultTilt = 45;
constexpr double kDefaultFov = 60;

}  // namespace

// upsideDown is written for every mode, but SourceOf reads it just in the 360-degree and dual
// panoramas, where it swaps rim and centre between top and bottom.
CFisheye::EView CFisheye::ViewOf(int mode, bool* upsideDown)
{
    *upsideDown = mode == 4 || mode == 15 || mode == 16;
    switch (mode) {
        case 2:
        case 10:
            return EView::kPanorama180;
        case 4:
        case 13:
        case 15:
            return EView::kPanorama360;
        case 14:
        case 16:
            return EView::kDualPanorama;
        case 5:
        case 11:
            return EView::kPtz;
        case 12:
            return EView::kQuad;
        default:
            return EView::kAsItIs;
    }
}

int CFisheye::SetParams(const FISHEYEPARAM& params)
{
    // A refused circle leaves the earlier settings and map in force.
    if (params.nRadius <= 0) {
        return -1;
    }
    m_params = params;
    m_bHaveParams = true;
    m_eView = ViewOf(params.nMode, &m_bUpsideDown);
    m_bMapValid = false;
    return 0;
}

int CFisheye::Update(const EPTZPARAM& step)
{
    // Steps are hundredths of a degree: 150 turns by 1.5 degrees, while zero or less means 2
    // degrees.
    double degrees = step.nStep > 0 ? step.nStep / 100.0 : 2.0;
    switch (step.nOperation) {
        case ZEP_EPTZ_ZOOM_IN:
            m_fFov -= degrees;
            break;
        case ZEP_EPTZ_ZOOM_OUT:
            m_fFov += degrees;
            break;
        case ZEP_EPTZ_UP:
            m_fTilt -= degrees;
            break;
        case ZEP_EPTZ_DOWN:
            m_fTilt += degrees;
            break;
        case ZEP_EPTZ_LEFT:
            m_fPan -= degrees;
            break;
        case ZEP_EPTZ_RIGHT:
            m_fPan += degrees;
            break;
        case ZEP_EPTZ_CENTER_AT: {
            // Look at the point of the source picture given.
            double dx = step.nX - m_params.nCenterX;
            double dy = step.nY - m_params.nCenterY;
            double rho = std::hypot(dx, dy);
            // Tilt grows linearly with the distance from the centre, so a point halfway to the rim
            // gives 45 degrees; a point outside the circle leaves the view where it was.
            if (m_params.nRadius > 0 && rho <= m_params.nRadius) {
                m_fTilt = rho / m_params.nRadius * 90.0;
                m_fPan = std::atan2(dy, dx) / kDeg;
            }
            break;
        }
        case ZEP_EPTZ_RESET:
            m_fPan = 0;
            m_fTilt = kDefaultTilt;
            m_fFov = kDefaultFov;
            break;
        case ZEP_EPTZ_STOP:
            return 0;
        default:
            return -1;
    }
    m_fFov = std::clamp(m_fFov, 10.0, 120.0);
    m_fTilt = std::clamp(m_fTilt, 0.0, 90.0);
    // Adding a turn first keeps a small step below zero positive: -2 becomes 358.
    m_fPan = std::fmod(m_fPan + 360.0, 360.0);
    m_bMapValid = false;
    return 0;
}

bool CFisheye::Project(double x, double y, double z, double* u, double* v) const
{
    double len = std::sqrt(x * x + y * y + z * z);
    if (len <= 0) {
        return false;
    }
    double theta = std::acos(std::clamp(z / len, -1.0, 1.0));
    if (theta > M_PI / 2) {
        return false;
    }
    // Equidistant lens: a direction 45 degrees off the axis lands at half the radius, one at 90
    // degrees on the rim.
    double rho = theta / (M_PI / 2) * m_params.nRadius;
    double phi = std::atan2(y, x);
    *u = m_params.nCenterX + rho * std::cos(phi);
    *v = m_params.nCenterY + rho * std::sin(phi);
    return true;
}

// A virtual camera turned pan degrees round the lens axis and tilt degrees
// away from it; (nx, ny) in -1..1 across its picture.
bool CFisheye::Perspective(double pan, double tilt, double fov, double nx, double ny, double aspect,
                           double* u, double* v) const
{
    double p = pan * kDeg;
    double t = tilt * kDeg;
    double fx = std::sin(t) * std::cos(p);
    double fy = std::sin(t) * std::sin(p);
    double fz = std::cos(t);
    double rx = -std::sin(p);
    double ry = std::cos(p);
    double rz = 0;
    // up = forward x right
    double ux = fy * rz - fz * ry;
    double uy = fz * rx - fx * rz;
    double uz = fx * ry - fy * rx;
    // The field of view spans the picture's width; the vertical reach is divided by aspect to keep
    // pixels square, so 90 degrees at 16:9 reaches 1 sideways and 0.5625 up or down.
    double s = std::tan(fov * kDeg / 2);
    double x = fx + nx * s * rx + ny * s / aspect * ux;
    double y = fy + nx * s * ry + ny * s / aspect * uy;
    double z = fz + nx * s * rz + ny * s / aspect * uz;
    return Project(x, y, z, u, v);
}

bool CFisheye::SourceOf(int ox, int oy, double* u, double* v) const
{
    double w = m_nWidth;
    double h = m_nHeight;
    double fx = (ox + 0.5) / w;
    double fy = (oy + 0.5) / h;
    switch (m_eView) {
        case EView::kPanorama360:
        case EView::kDualPanorama: {
            double phi;
            double row;
            if (m_eView == EView::kPanorama360) {
                phi = fx * 2 * M_PI;
                row = fy;
            } else {
                bool lower = fy >= 0.5;
                // The upper half covers 0 to 180 degrees and the lower 180 to 360, each with its
                // own row running from 0 to 1: fy 0.75 gives row 0.5.
                phi = (fx + (lower ? 1.0 : 0.0)) * M_PI;
                row = (fy - (lower ? 0.5 : 0.0)) * 2;
            }
            // The horizon at the top (ceiling) or the bottom (desk), 10 degrees off the axis at the other
            // edge.
            double theta = (m_bUpsideDown ? 10 + row * 80 : 90 - row * 80) * kDeg;
            double rho = theta / (M_PI / 2) * m_params.nRadius;
            *u = m_params.nCenterX + rho * std::cos(phi);
            *v = m_params.nCenterY + rho * std::sin(phi);
            return true;
        }
        case EView::kPanorama180: {
            // The view spans 180 degrees across and 120 down; its middle looks straight along the
            // lens axis.
            double lambda = (fx - 0.5) * M_PI;
            double beta = (fy - 0.5) * (120 * kDeg);
            return Project(std::cos(beta) * std::sin(lambda), std::sin(beta),
                           std::cos(beta) * std::cos(lambda), u, v);
        }
        case EView::kPtz:
            return Perspective(m_fPan, m_fTilt, m_fFov, fx * 2 - 1, fy * 2 - 1, w / h, u, v);
        case EView::kQuad: {
            int quarter = (fx >= 0.5 ? 1 : 0) + (fy >= 0.5 ? 2 : 0);
            double qx = std::fmod(fx * 2, 1.0);
            double qy = std::fmod(fy * 2, 1.0);
            // The quarters turn by 0, 90, 180 and 270 degrees from the current pan. Halving both
            // sides leaves the aspect unchanged, so w / h still fits.
            return Perspective(m_fPan + 90.0 * quarter, m_fTilt, m_fFov, qx * 2 - 1, qy * 2 - 1, w / h, u, v);
        }
        case EView::kAsItIs:
            break;
    }
    return false;
}

void CFisheye::BuildMap(int srcWidth, int srcHeight, int width, int height)
{
    m_nSrcWidth = srcWidth;
    m_nSrcHeight = srcHeight;
    m_nWidth = width;
    m_nHeight = height;
    m_lumaMap.assign(size_t(width) * height, -1);
    int cw = (width + 1) / 2;
    int ch = (height + 1) / 2;
    m_chromaMap.assign(size_t(cw) * ch, -1);
    int scw = (srcWidth + 1) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double u;
            double v;
            if (!SourceOf(x, y, &u, &v)) {
                continue;
            }
            // floor takes -0.3 to -1, which the range check rejects; a plain cast would give 0 and
            // smear the edge.
            int sx = int(std::floor(u));
            int sy = int(std::floor(v));
            if (sx < 0 || sy < 0 || sx >= srcWidth || sy >= srcHeight) {
                continue;
            }
            m_lumaMap[size_t(y) * width + x] = sy * srcWidth + sx;
            if ((x & 1) == 0 && (y & 1) == 0) {
                // One chroma sample serves a 2 x 2 block and is taken from its top-left luma
                // position. With a source 200 wide, the point (101, 51) stores 51 * 200 + 101 =
                // 10301 for luma and 25 * 100 + 50 = 2550 for chroma.
                m_chromaMap[size_t(y / 2) * cw + x / 2] = (sy / 2) * scw + sx / 2;
            }
        }
    }
    m_bMapValid = true;
}

AVFrame* CFisheye::Apply(const AVFrame* frame, int width, int height)
{
    if (!m_bHaveParams || m_eView == EView::kAsItIs || frame == nullptr || width <= 0 || height <= 0 ||
        (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P)) {
        return nullptr;
    }
    // 4:2:0 chroma is halved both ways, so odd sizes are rounded down, 641 to 640; a side of 1
    // becomes 0 and is refused.
    width &= ~1;
    height &= ~1;
    if (width == 0 || height == 0) {
        return nullptr;
    }
    if (!m_bMapValid || frame->width != m_nSrcWidth || frame->height != m_nSrcHeight || width != m_nWidth ||
        height != m_nHeight) {
        BuildMap(frame->width, frame->height, width, height);
    }
    AVFrame* out = zff::FF().av_frame_alloc();
    if (out == nullptr) {
        return nullptr;
    }
    out->format = frame->format;
    out->width = width;
    out->height = height;
    if (zff::FF().av_frame_get_buffer(out, 0) < 0) {
        zff::FF().av_frame_free(&out);
        return nullptr;
    }
    out->pts = frame->pts;
    int scw = (frame->width + 1) / 2;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = out->data[0] + size_t(y) * out->linesize[0];
        const int32_t* map = &m_lumaMap[size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            int32_t s = map[x];
            // The map was built for this source width, so the quotient is the row and the
            // remainder the column. Outside the lens, luma 16 with chroma 128 paints limited-range
            // black.
            row[x] =
                s < 0 ? 16 : frame->data[0][size_t(s / frame->width) * frame->linesize[0] + s % frame->width];
        }
    }
    int cw = width / 2;
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* ur = out->data[1] + size_t(y) * out->linesize[1];
        uint8_t* vr = out->data[2] + size_t(y) * out->linesize[2];
        const int32_t* map = &m_chromaMap[size_t(y) * cw];
        for (int x = 0; x < cw; ++x) {
            int32_t s = map[x];
            if (s < 0) {
                ur[x] = 128;
                vr[x] = 128;
            } else {
                size_t sy = size_t(s / scw);
                size_t sx = size_t(s % scw);
                ur[x] = frame->data[1][sy * frame->linesize[1] + sx];
                vr[x] = frame->data[2][sy * frame->linesize[2] + sx];
            }
        }
    }
    // The caller owns the new frame and frees it with av_frame_free.
    return out;
}

}  // namespace zep
