#pragma once

#include "gui/common/videogrid/BaseWndInfo.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The foundation library has its own, older PlayCtrlInfo and WndInfo; the grid
// records live in their own namespace so the two never meet in one program.
namespace GXM {
namespace Grid {

struct RecordFileEntry {
    int64_t nBegin = 0;
    int64_t nEnd = 0;
};
struct RecordTagItem {
    int64_t nTime = 0;
    QString strName;
};
struct RecordLockItem {
    int64_t nBegin = 0;
    int64_t nEnd = 0;
};

// A playback cell's record.
struct PlayCtrlInfo : BaseWndInfo {
    PlayCtrlInfo() { Reset(); }

    // Back to idle; index, player type, port, window and record source stay.
    void Reset();

    bool bPlayStarted = false;
    bool bAudioOpen = false;
    int nVolume = -1;
    QString strCameraId;
    int nSessionId = -1;
    int nPlayStatus = 0;  // 0 stopped, 1 playing, 2 paused, 3 stepping
    int nSpeed = 1024;
    int nStartTime = 0;
    int nEndTime = 0;
    int nQueryId = -1;
    int64_t nBeginTime = 0;
    int nRecordSource = 0;
    int nBackPlayOption = 0;
    int anOwnerData[7] = {0};
    bool bResetSpeedOnStop = true;
    bool bLastAudioOpen = false;
    int nLastVolume = 0;
    std::map<int, std::shared_ptr<RecordFileEntry>> mapRecordFile;
    std::map<int, int> mapOwner;
    std::vector<RecordTagItem> vecRecordTag;
    std::vector<RecordLockItem> vecRecordLock;
    bool bMatrixPlay = false;
    bool bIgnoreMatrixStop = false;
    QString strMatrixDevId;
    QString strMatrixChnlId;
    int nMatrixParam = -1;
    int nDevPlayOption = 1;
    bool bQueryFilled = false;
    bool bBackPlay = false;
    int64_t nPlayTime = 0;
};

// Video states of a live cell.
enum OpenVideoState : int {
    OpenVideo_None = 0,
    OpenVideo_Requested = 1,
    OpenVideo_Result_Succeed = 2,
    OpenVideo_Result_Complete = 3,
    OpenVideo_Result_Failed = 4,
};

// Why a live cell holds a channel without video.
enum OpenVideoFailure : int {
    Failure_None = 0,
    Failure_ClosedForReopen = 1,
    Failure_RequestFailed = 2,
    Failure_TimedOut = 3,
    Failure_OpenFailed = 4,
};

// A live cell's record.
struct WndInfo : PlayCtrlInfo {
    WndInfo() { ResetWndInfo(); }

    // Back to empty; the index, the record kind and the platform record start stay.
    void ResetWndInfo();
    // Copies every live field; the fish-eye mount and view follow only a source in fish-eye mode 1.
    void CopyFrom(const WndInfo& other);

    int nInstantRecording = -1;
    int nInstantPort = 0;
    QString strRecordFile;
    QString strInstantFile;
    uint8_t byLocalRecord = 0;
    uint8_t byPlatformRecord = 0;
    QDateTime dtPlatformRecordStart;
    uint8_t byTalkOn = 0;
    uint8_t bySoundOn = 0;
    uint8_t byVideoLocked = 0;
    int nSession = 0;
    int nLocalRecordHandle = 0;
    int nStreamType = 1;
    int nDelayIndex = 0;
    int nVideoState = OpenVideo_None;
    int nFailure = Failure_None;
    int nExchangePending = 0;
    QString strChannelId;
    int nByPreview = 0;
    int nPreviewParam = 0;
    uint8_t byStreamFlag = 0;
    QString strChannelText;
    int nChannelValue = -1;
    uint8_t byFisheyeOn = 0;
    int nCapability = 0;
    int nFisheyeMode = 3;
    int nFisheyeMount = 3;
    int nFisheyeView = 6;
    uint8_t byTaskPause = 0;
    int nPlayMode = 0;
    // When the local recording began.
    QDateTime dtLocalRecordStart;
    // Instant playback: 0 stopped, 1 playing, 2 paused; speed in 1/1024 units.
    int nInstantPlayState = 0;
    int nInstantSpeed = 1024;
    uint8_t byInstantEnd = 0;
    QDateTime dtInstantRecordStart;
    QDateTime dtInstantRangeStart;
    QDateTime dtInstantRangeEnd;
    int nInstantLength = 0;
    int nPrevStreamType = 1;
    // Click modes, mutually exclusive.
    uint8_t byManualTrack = 0;
    uint8_t byPointTrack = 0;
    int nIvsCoverShow = 1;
    int nDisplayFlag = 0;
    uint8_t byOption = 0;
};

}  // namespace Grid
}  // namespace GXM
