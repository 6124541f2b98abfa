/*
 * Sets a play record to its idle values. The constructor goes through the same Reset, which
 * repeats the header's initialisers, so a default must be changed in both places.
 */
#include "gui/common/PlayCtrlInfo.h"

#include <cstring>

namespace GXM {

PlayCtrlInfo::PlayCtrlInfo(uint32_t nIndex) : nWndIndex(nIndex)
{
    Reset();
}

// Not virtual and limited to this class: on a WndInfo the fields that class adds keep their
// values.
void PlayCtrlInfo::Reset()
{
    nValue1 = 1;
    byPlaying = 0;
    bySoundOn = 0;
    nSoundValue = -1;
    strCameraId.clear();
    nSessionId = uint32_t(-1);
    nPlayStatus = 0;
    nSpeed = 1024;
    pPointer1 = nullptr;
    nValue5 = 0;
    nRequestValue = uint32_t(-1);
    nStartTime = 0;
    nValue6 = 0;
    std::memset(block, 0, sizeof(block));
    byFlag2 = 1;
    byFlag3 = 0;
    nValue7 = 0;
    byRecording = 0;
    byFlag4 = 0;
    strRecordText1.clear();
    strRecordText2.clear();
    nRecordValue = uint32_t(-1);
    nRequestValue2 = 1;
    byFlag6 = 0;
    byFlag7 = 0;
    nValue9 = 0;
    pPointer2 = nullptr;
    nShowRule = 1;
    nShowObject = 1;
    mapA.clear();
    mapB.clear();
    vecRecordA.clear();
    vecRecordB.clear();
}

WndInfo::WndInfo(uint32_t nIndex) : PlayCtrlInfo(nIndex)
{
    nValue2 = 0;
}

}  // namespace GXM
