#pragma once

#include <QColor>
#include <QString>

namespace GXM {

// What the record page takes from the program's settings files: the time
// line's colour and the split it opens with (the split only with a colour),
// the hover preview switch, the device play mode and the tag placement.
struct PlaybackPageSettings {
    static constexpr int kSlicePlacement = 3;

    bool bHasProgressColor = false;
    QColor progressColor;
    bool bPlaybackPreview = false;
    int nSplit = -1;  // none
    int nPlayMode = 2;
    int nRecordType = 2;

    // Missing or unreadable files leave the defaults.
    static PlaybackPageSettings Read(const QString& strConfigXml, const QString& strLocalIni);
    // "TransparentColor" or six hexadecimal digits RRGGBB; false for anything else.
    static bool ParseProgressColor(const QString& strText, QColor* pColor);
};

}  // namespace GXM
