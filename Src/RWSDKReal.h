#pragma once

#include "Src/IRWSDKReal.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKReal : public RWSDKFuncBaseImp<IRWSDKReal> {
public:
    explicit RWSDKReal(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_REAL; }

    int OpenVideo(const char* cameraId, int streamType, int mediaType, int transportType,
                  fMediaDataCallBack callback, void* userData, int noCheck, const char* extra) override;
    int OpenVideoEx(const char* cameraId, int streamType, int mediaType, int transportType,
                    const char* destAddr, uint16_t destPort, const char* urlSuffix, int forwardMode) override;
    int OpenVideoByDevice(const char* devCode, int streamType, int mediaType, int transportType,
                          int channelIndex, fMediaDataCallBack callback, void* userData,
                          int noCheck) override;
    int OpenVideoMulticast(const char* cameraId, int streamType, int mediaType, fMediaDataCallBack callback,
                           void* userData, int trackId) override;
    int OpenVideoMulticastByDevice(const char* devCode, int streamType, int mediaType, int channelIndex,
                                   fMediaDataCallBack callback, void* userData, int trackId) override;
    int CloseVideoWithSeq(int sessionId, int sequence) override;
    int CloseVideo(int sessionId) override;
    int PauseVideo(int sessionId) override;
    int ResumeVideo(int sessionId) override;
    int GetStreamUrl(const char* cameraId, int streamType, int mediaType, int value) override;
    int CloseStreamUrl(int sessionId) override;
    int LockVideo(const char* cameraId, int operatorType) override;
    int GetExternalStreamUrl(const ExternalStreamUrlParam* param) override;
    int OpenVideoMgw(const char* cameraId, int streamType, fMediaDataCallBack callback, void* userData,
                     int value1, int value2, int value3, int value4, int value5) override;
    int VideoRecord(int recordFlag, const char* cameraId, int subStream) override;

private:
    // The fields every open request sets.
    static void FillOpen(OpenVideoMsg& p, const char* cameraId, int streamType, int mediaType,
                         fMediaDataCallBack callback, void* userData);
    // A multicast open, by channel id or (byDevice) by device code and channel index.
    int OpenMulticast(const char* id, bool byDevice, int channelIndex, int streamType, int mediaType,
                      fMediaDataCallBack callback, void* userData, int trackId);
    // Sets the live session's play state, then posts the session request:
    // under a new sequence number, returned (or -1); or under the given one,
    // and then 0 (or -1).
    template <class T>
    int SessionRequest(int typeId, int sessionId, int state, const int* sequence);
};

}  // namespace RWSdk
