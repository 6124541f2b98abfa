#pragma once

#include <QString>

namespace GXM {

// The live-view settings every live-view module takes from the local
// settings (the live view, its intelligent variants, people counting).
class IRealMonitorCtrl {
public:
    IRealMonitorCtrl() = default;
    virtual ~IRealMonitorCtrl() = default;

    virtual int SetSplitNum(int nSplit) = 0;
    virtual int SetAutoAdapt(bool bAuto) = 0;
    virtual int SetStreamType(int nType) = 0;
    virtual int SetPlayMode(int nMode) = 0;
    virtual int SetConnectType(int nType) = 0;
    virtual int SetDelayTime(int nDelay) = 0;
    virtual int SetPtzBtnShow(bool bShow) = 0;
    virtual int SetShowFPS(bool bShow) = 0;
    virtual int SetShowErrorInfo(bool bShow) = 0;
    // Seconds.
    virtual int SetRecordMaxTime(int nSeconds) = 0;
    virtual int SetRecordPath(const QString& strFolder) = 0;
    virtual int SetMultiCast(bool bMultiCast) = 0;
};

}  // namespace GXM
