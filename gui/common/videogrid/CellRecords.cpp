/*
 * Sets the playback and live cell records back to their idle values and copies one live record
 * onto another. The live reset runs the playback reset first and then its own fields. The
 * constructors in the header call the same functions, so a field added to either struct needs a
 * line here as well.
 */
#include "gui/common/videogrid/CellRecords.h"

namespace GXM {
namespace Grid {

void PlayCtrlInfo::Reset()
{
    nRecordKind = 1;
    nIvsRuleShow = 1;
    nIvsObjShow = 1;
    bPlayStarted = false;
    bAudioOpen = false;
    nVolume = -1;
    strCameraId.clear();
    nSessionId = -1;
    nPlayStatus = 0;
    nSpeed = 1024;
    nStartTime = 0;
    nEndTime = 0;
    nQueryId = -1;
    nBeginTime = 0;
    nBackPlayOption = 0;
    for (int& n : anOwnerData)
        n = 0;
    bResetSpeedOnStop = true;
    bLastAudioOpen = false;
    nLastVolume = 0;
    mapRecordFile.clear();
    mapOwner.clear();
    vecRecordTag.clear();
    vecRecordLock.clear();
    bMatrixPlay = false;
    bIgnoreMatrixStop = false;
    strMatrixDevId.clear();
    strMatrixChnlId.clear();
    nMatrixParam = -1;
    nDevPlayOption = 1;
    bQueryFilled = false;
    bBackPlay = false;
    nPlayTime = 0;
}

void WndInfo::ResetWndInfo()
{
    // Of the three saved values, the record kind is the one that PlayCtrlInfo::Reset overwrites,
    // with 1.
    const int nIndex = nWndIndex;
    const int nKind = nRecordKind;
    const QDateTime dtStart = dtPlatformRecordStart;
    // Fresh values of every field, then the few that a reset keeps.
    PlayCtrlInfo::Reset();
    nPlayerType = 0;
    nPort = 0;
    // Unlike the playback reset, this one also drops player type, port and window, so a cell in
    // use needs them filled in again.
    hWnd = nullptr;
    nInstantRecording = -1;
    nInstantPort = 0;
    strRecordFile.clear();
    strInstantFile.clear();
    byLocalRecord = 0;
    byPlatformRecord = 0;
    byTalkOn = 0;
    bySoundOn = 0;
    byVideoLocked = 0;
    nSession = 0;
    nLocalRecordHandle = 0;
    nStreamType = 1;
    nDelayIndex = 0;
    nVideoState = OpenVideo_None;
    nFailure = Failure_None;
    nExchangePending = 0;
    strChannelId.clear();
    nByPreview = 0;
    nPreviewParam = 0;
    byStreamFlag = 0;
    strChannelText.clear();
    nChannelValue = -1;
    byFisheyeOn = 0;
    nCapability = 0;
    nFisheyeMode = 3;
    nFisheyeMount = 3;
    nFisheyeView = 6;
    byTaskPause = 0;
    nPlayMode = 0;
    dtLocalRecordStart = QDateTime();
    nInstantPlayState = 0;
    // In units of 1/1024, so 1024 is normal speed.
    nInstantSpeed = 1024;
    byInstantEnd = 0;
    dtInstantRecordStart = QDateTime();
    dtInstantRangeStart = QDateTime();
    dtInstantRangeEnd = QDateTime();
    nInstantLength = 0;
    nPrevStreamType = 1;
    byManualTrack = 0;
    byPointTrack = 0;
    nIvsCoverShow = 1;
    nDisplayFlag = 0;
    byOption = 0;
    nWndIndex = nIndex;
    nRecordKind = nKind;
    dtPlatformRecordStart = dtStart;
}

void WndInfo::CopyFrom(const WndInfo& other)
{
    if (&other == this)
        return;
    // Example: the target has mount 2 and the source has mode 3 with mount 5; afterwards the
    // target has mode 3 and still mount 2. With source mode 1 it would have mount 5.
    const int nMount = nFisheyeMount;
    const int nView = nFisheyeView;
    *this = other;
    if (other.nFisheyeMode != 1) {
        nFisheyeMount = nMount;
        nFisheyeView = nView;
    }
}

}  // namespace Grid
}  // namespace GXM
