#pragma once

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class ICCarPicInfo;

// Told on the component's threads. A delivered record is held by every
// listener that got it until that listener calls its Release.
class IANPRMonitorListener {
public:
    virtual ~IANPRMonitorListener() = default;
    virtual int OnGetANPRMonitorResult(int result, long sequence, long filter) = 0;
    virtual int OnCloseANPRMonitorResult(int result, long sequence, long filter) = 0;
    virtual int OnANPRMonitorRtpState(int result, long sequence, long filter) = 0;
    virtual int OnPushANPRData(int sequence, const char* nodeId, ICCarPicInfo* record) = 0;
    virtual int OnPCSClose(int result) = 0;
    virtual int OnPCSLogin(int result) = 0;
    virtual int OnRwalarmNotify(void*) { return 0; }
    virtual int OnWantedNotify(void*) { return 0; }
    virtual int OnGetEmapIpAddress(const char* address, int port) = 0;
};

// Live vehicle-picture monitors on checkpoint channels.
class IANPRMonitorComponent {
public:
    virtual ~IANPRMonitorComponent() = default;
    virtual int Init(RWSdk::IRWSDKEntity* entity) = 0;
    // The monitor's sequence number; -1 without facade or PCS, -2 empty id, -3 no parser.
    virtual int StartPicMonitor(const char* channelId, const char* name) = 0;
    virtual int StopPicMonitor(int sequence) = 0;
    virtual int UnInit() = 0;
    virtual int Stop() = 0;
    // Only listeners registered with -1 are called.
    virtual int AddListener(IANPRMonitorListener* listener, int filter) = 0;
    virtual int DelListener(IANPRMonitorListener* listener, int filter) = 0;
    virtual int SetRefreshPaused(bool paused) = 0;
    virtual int GetEmapAddress(char* address, int* port) = 0;
};

}  // namespace GXM
