#pragma once

#include "gui/common/videogrid/BaseWndInfo.h"

#include <QString>

namespace GXM {

// The record of the local-file window's one cell.
struct LocalWndInfo : BaseWndInfo {
    LocalWndInfo() { nRecordKind = 2; }

    QString strFilePath;
    int nPlayStatus = 0;  // 0 stopped, 1 playing, 2 paused, 3 stepping
    int nSpeed = 1024;
    bool bAudioOpen = false;
    int nVolume = 0;
    bool bBackward = false;
};

}  // namespace GXM
