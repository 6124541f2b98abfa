#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "player/ZepTypes.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace zep {

// Turns the picture of a fish-eye lens into the view its mode asks for. The
// lens is taken as equidistant (the angle from the lens axis grows linearly
// with the distance from the circle's centre, 90 degrees at the rim).
//
// Mode codes: 0, 1, 3 the picture as it is (ceiling, wall, desk mount);
// 2 and 10 a wall's 180-degree panorama; 4 and 15 a desk's 360-degree
// panorama; 13 a ceiling's 360-degree panorama; 14 a ceiling's and 16 a
// desk's two 180-degree halves one above the other; 5 and 11 one electronic
// PTZ view; 12 four PTZ views, a quarter turn apart. Other codes: as it is.
class CFisheye {
public:
    enum class EView { kAsItIs, kPanorama180, kPanorama360, kDualPanorama, kPtz, kQuad };

    static EView ViewOf(int mode, bool* upsideDown);

    // 0, or -1 for a circle without size.
    int SetParams(const FISHEYEPARAM& params);
    // One PTZ step (ZEP_EPTZ_* operations); 0, or -1 for an unknown operation.
    int Update(const EPTZPARAM& step);
    EView View() const { return m_eView; }
    double Pan() const { return m_fPan; }
    double Tilt() const { return m_fTilt; }
    double FieldOfView() const { return m_fFov; }

    // The view at width x height as a new planar 4:2:0 picture, or null when
    // the mode shows the picture as it is or the picture is not planar 4:2:0.
    AVFrame* Apply(const AVFrame* frame, int width, int height);

private:
    // Where the lens sees the direction (x, y, z), z along the lens axis; false outside the circle.
    bool Project(double x, double y, double z, double* u, double* v) const;
    bool SourceOf(int ox, int oy, double* u, double* v) const;
    bool Perspective(double pan, double tilt, double fov, double nx, double ny, double aspect, double* u,
                     double* v) const;
    void BuildMap(int srcWidth, int srcHeight, int width, int height);

    FISHEYEPARAM m_params{0, 0, 0, 0, 0};
    bool m_bHaveParams = false;
    EView m_eView = EView::kAsItIs;
    bool m_bUpsideDown = false;
    double m_fPan = 0;
    double m_fTilt = 45;
    double m_fFov = 60;

    // Source sample of each output sample (-1: outside the lens), for the luma and the chroma planes.
    std::vector<int32_t> m_lumaMap;
    std::vector<int32_t> m_chromaMap;
    bool m_bMapValid = false;
    int m_nSrcWidth = 0;
    int m_nSrcHeight = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// A player's fish-eye setting, shared by the player and its presenter.
struct FisheyeState {
    std::mutex mutex;
    bool bEnabled = false;
    CFisheye fisheye;
};

}  // namespace zep
