#pragma once

#include <cstdint>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

struct SwsContext;

namespace zep {

// Brightness, contrast, saturation and hue, each 0 to 128 with 64 neutral.
struct ColorSettings {
    int nBrightness = 64;
    int nContrast = 64;
    int nSaturation = 64;
    int nHue = 64;
    bool IsNeutral() const { return nBrightness == 64 && nContrast == 64 && nSaturation == 64 && nHue == 64; }
    bool operator==(const ColorSettings& o) const
    {
        return nBrightness == o.nBrightness && nContrast == o.nContrast && nSaturation == o.nSaturation &&
               nHue == o.nHue;
    }
};

// A whole picture as a 24-bit bottom-up BMP file, or as a baseline JPEG. 0, or -1.
int EncodeBmp(const AVFrame* frame, std::vector<uint8_t>* out);
int EncodeJpeg(const AVFrame* frame, std::vector<uint8_t>* out);
// The picture as planar 4:2:0 (Y, U, V planes without padding). 0, or -1.
int CopyI420(const AVFrame* frame, std::vector<uint8_t>* out);
// A copy of a planar 8-bit YUV picture with its chroma turned by the hue
// setting; null when the picture is not planar 8-bit YUV.
AVFrame* RotateHue(const AVFrame* frame, int hue);

// Scales one picture (or a part of it) to 32-bit BGRA at a target size, with
// a colour setting; keeps its scaler and output between pictures.
class CScaler {
public:
    // The widest and tallest picture it makes.
    static constexpr int kMaxSide = 16384;
    CScaler() = default;
    ~CScaler();
    CScaler(const CScaler&) = delete;
    CScaler& operator=(const CScaler&) = delete;

    // crop: left, top, right, bottom in source pixels, or null for all of it.
    // The result stays valid until the next call. 0, or -1.
    int Scale(const AVFrame* frame, const int32_t* crop, int width, int height, const ColorSettings& color,
              bool fast);
    // The same into a caller's buffer of height rows, stride bytes each (at
    // least width * 4); Pixels() does not change. 0, or -1.
    int ScaleInto(const AVFrame* frame, const int32_t* crop, int width, int height,
                  const ColorSettings& color, bool fast, uint8_t* out, int outStride);
    uint8_t* Pixels() { return m_out.data(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Stride() const { return m_nWidth * 4; }

private:
    // Converts to BGRA; for a 4:2:0 picture made smaller, m_pShrink first
    // scales it into m_pSmall in its own format.
    SwsContext* m_pSws = nullptr;
    SwsContext* m_pShrink = nullptr;
    AVFrame* m_pSmall = nullptr;
    ColorSettings m_color;
    bool m_bColorSet = false;
    std::vector<uint8_t> m_out;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

}  // namespace zep
