#pragma once

#include <string>
#include <vector>

#include "Module/ServerSession.h"
#include "Src/msg/GetServerListMsg.h"

namespace RWSdk {

class DMSClientMdl;
class IRWSDKHost;
class RWSDKMessage;

// The connection of a DMS module to one device management server: picks the
// first reachable address, logs in with "cuConnectToDMS", relays the
// engine's events to the module's queue and builds the device requests.
class DMSClientSession : public ServerSession {
public:
    static constexpr int kUnit = 7;  // "OP_CLIENT"
    static constexpr int kProbeMs = 3000;

    DMSClientSession(IRWSDKHost* host, DMSClientMdl* owner, const std::vector<ServerAddress>& addrs,
                     const char* serverId, uint32_t userId, wbl::DNetEngine* engine);
    ~DMSClientSession() override;

    // Closes the socket and cuts the link to the module; 0.
    int StopSession();
    // Probes every address at once and connects to the first reachable one in
    // list order; false when none could be connected.
    bool ConnectToDmsServer();
    // The log-in; it waits in the module under its sequence number.
    int SendConnectToDms(const char* serverId, const std::string& userName);
    // One handler per request type; the module base answers a non-zero result.
    int HandleRequest(RWSDKMessage* msg);
    // Whether a request type has a handler here.
    static bool Handles(int typeId);

    const std::string& GetServerId() const { return m_strServerId; }
    void SetSessionNumber(uint32_t number) { m_nSession = number; }
    void SetLoginTime(int64_t seconds) { m_nLoginTime = seconds; }

    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;
    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;
    // Bytes that the module's thread hands back for the reassembly.
    void Input(const char* data, int length) { InputData(data, length); }

private:
    int Relay(CFLMessage* packet, const char* body);
    // Sends with a new sequence number; on 0 the request waits in the module.
    // A body given goes as a large packet.
    int SendAndWait(CFLMessage* packet, RWSDKMessage* msg, bool addressed, const char* body = nullptr,
                    int length = 0);
    // The device id and channel index of a channel id in the organisation
    // data; 9 when it is not there.
    int LookupChannel(const char* channelId, std::string& deviceId, int& channelNo);
    // As LookupChannel, or from the id's own fields with the fourth option.
    int LookupPtzChannel(const char* channelId, std::string& deviceId, int& channelNo);

    int HandlePtzDirection(RWSDKMessage* msg);
    int HandlePtzOpenOper(RWSDKMessage* msg);
    int HandleCameraOperation(RWSDKMessage* msg);
    int HandleLockCamera(RWSDKMessage* msg);
    int HandlePrePoint(RWSDKMessage* msg);
    int HandleTimePrePoint(RWSDKMessage* msg);
    int HandleControlOut(RWSDKMessage* msg);
    int HandleFocuseControl(RWSDKMessage* msg);
    int HandlePtzTaskSet(RWSDKMessage* msg);
    int HandlePtzTaskQuery(RWSDKMessage* msg);
    int HandleSaveCruise(RWSDKMessage* msg);
    int HandleGetIvsRule(RWSDKMessage* msg);
    int HandlePersonCount(RWSDKMessage* msg);
    int HandlePersonCountPage(RWSDKMessage* msg);
    int HandleStopPersonCount(RWSDKMessage* msg);
    int HandleManualTrack(RWSDKMessage* msg);
    int HandleBurnerInfo(RWSDKMessage* msg);
    int HandleControlBurner(RWSDKMessage* msg);
    int HandleBurnerDiscState(RWSDKMessage* msg);
    int HandleControlAlarmHost(RWSDKMessage* msg);
    int HandleGetEncodePlan(RWSDKMessage* msg);
    int HandleRequestAlarm(RWSDKMessage* msg);
    int HandleDeviceOption(RWSDKMessage* msg);
    int HandleSetEncodePlan(RWSDKMessage* msg);
    int HandleQueryFocusControl(RWSDKMessage* msg);

    wbl::DMutex m_mutex;
    DMSClientMdl* m_pOwner;
    std::vector<ServerAddress> m_addrs;
    IRWSDKHost* const m_pHost;
    std::string m_strServerId;
};

}  // namespace RWSdk
