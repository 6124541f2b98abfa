#pragma once

#include <QColor>
#include <QString>

namespace GXM {

// Object names of the buttons of a playback cell, in declaration order.
extern const QString BTN_BACK;
extern const QString BTN_TAG_MGR;
extern const QString BTN_TAG;
extern const QString BTN_DOWNLOAD;
extern const QString BTN_PIC;
extern const QString BTN_CLOSE;
// ... and of a live cell (BTN_PIC and BTN_CLOSE shared).
extern const QString BTN_VIDEOSEISE;
extern const QString BTN_VOICE;
extern const QString BTN_TALK;
extern const QString BTN_RECORD;
extern const QString BTN_QUICKPLAY;
extern const QString BTN_PAUSETASK;

// The stored value of pi the direction tangents are computed from.
constexpr double kStoredPi = 3.1415926;
// tan 22.5 and tan 67.5 degrees: a mouse drag's slope against them sorts it
// into one of eight directions.
extern const double g_dTan22_5;
extern const double g_dTan67_5;

// The people-counting captions drawn over a picture, before the IVS drawing
// component is given others: heights in 1024ths of the picture width (at
// least 10 px), positions in 1024ths of its width and 768ths of its height.
struct PeopleCountCaptions {
    int nFontFactor = 32;
    int nInX = 0;
    int nInY = 0;
    int nOutX = 0;
    int nOutY = 48;
    QString strIn;
    QString strOut;
    QColor colour{0, 255, 255};
    // The caption text height for a picture of that width.
    int FontHeight(int nPictureWidth) const;
};
const PeopleCountCaptions& DefaultPeopleCountCaptions();

}  // namespace GXM
