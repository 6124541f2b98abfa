#pragma once

#include <QString>

namespace GXM {

// The last applied local settings that a module created later receives
// (setting numbers of the local configuration in brackets).
struct QSettingsCache {
    int nSplitNum = 0;                // 1
    bool bAutoAdapt = false;          // 2
    int nStreamType = 0;              // 3
    bool bMultiCast = false;          // 4
    int nConnectType = 0;             // 5
    int nDelayTime = 0;               // 7
    bool bPtzBtnShow = false;         // 10
    int nPlayMode = 0;                // 11
    bool bStateOffSound = false;      // 16
    int nStateOffSoundTimes = 0;      // 17
    bool bNkbEnable = false;          // 19
    int nNkbPort = 4;                 // 20
    int nStartupPreviewType = 0;      // 22
    bool bShowFps = false;            // 23
    bool bShowErrorInfo = false;      // 24
    bool bSnapSilence = false;        // 25
    int nSnapCount = 3;               // 26
    int nSnapSpanMs = 2000;           // 27
    QString strPicturePath;           // 28
    int nPictureFormat = 1;           // 29, JPEG
    int nRecordMaxSeconds = 0;        // 33, minutes times 60
    QString strRecordPath;            // 35
    bool bAutoAdjustTalk = false;     // 40
    bool bShowLastFrame = false;      // 47
    bool bAutoStartLastTask = false;  // 48
    // Which of the fields above the first sweep filled.
    bool bSwept = false;
};

}  // namespace GXM
