#pragma once

#include <cstdint>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/OpenVideoMsg.h"

namespace RWSdk {

// Facade of function module 2: live video of a channel. A stream's session id
// is the sequence number of the request that opened it; frames go to the
// media callback with that id and media kind 1.
class IRWSDKReal : public IRWSDKFuncBase {
public:
    virtual int OpenVideo(const char* cameraId, int streamType, int mediaType, int transportType,
                          fMediaDataCallBack callback, void* userData, int noCheck, const char* extra) = 0;
    virtual int OpenVideoEx(const char* cameraId, int streamType, int mediaType, int transportType,
                            const char* destAddr, uint16_t destPort, const char* urlSuffix,
                            int forwardMode) = 0;
    virtual int OpenVideoByDevice(const char* devCode, int streamType, int mediaType, int transportType,
                                  int channelIndex, fMediaDataCallBack callback, void* userData,
                                  int noCheck) = 0;
    virtual int OpenVideoMulticast(const char* cameraId, int streamType, int mediaType,
                                   fMediaDataCallBack callback, void* userData, int trackId) = 0;
    virtual int OpenVideoMulticastByDevice(const char* devCode, int streamType, int mediaType,
                                           int channelIndex, fMediaDataCallBack callback, void* userData,
                                           int trackId) = 0;
    // Closes with the caller's own sequence number; 0 or -1.
    virtual int CloseVideoWithSeq(int sessionId, int sequence) = 0;
    virtual int CloseVideo(int sessionId) = 0;
    virtual int PauseVideo(int sessionId) = 0;
    virtual int ResumeVideo(int sessionId) = 0;
    virtual int GetStreamUrl(const char* cameraId, int streamType, int mediaType, int value) = 0;
    virtual int CloseStreamUrl(int sessionId) = 0;
    virtual int LockVideo(const char* cameraId, int operatorType) = 0;
    virtual int GetExternalStreamUrl(const ExternalStreamUrlParam* param) = 0;
    virtual int OpenVideoMgw(const char* cameraId, int streamType, fMediaDataCallBack callback,
                             void* userData, int value1, int value2, int value3, int value4, int value5) = 0;
    virtual int VideoRecord(int recordFlag, const char* cameraId, int subStream) = 0;
};

}  // namespace RWSdk
