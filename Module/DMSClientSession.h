#pragma once

#include <string>
#include <vector>

#include "Module/ServerModuleSession.h"

namespace RWSdk {

class DMSClientMdl;
class IRWSDKHost;
class RWSDKMessage;

// The connection of a DMS module to one device management server: picks the
// first reachable address, logs in with "cuConnectToDMS", relays the
// engine's events to the module's queue and builds the device requests.
class DMSClientSession : public ServerModuleSession {
public:
    DMSClientSession(IRWSDKHost* host, DMSClientMdl* owner, const std::vector<ServerAddress>& addrs,
                     const char* serverId, uint32_t userId, wbl::DNetEngine* engine);

    // "cuConnectToDMS" with the user name of the CMS log-in.
    int SendLogin() override;
    int HandleRequest(RWSDKMessage* msg) override;
    // Whether a request type has a handler here.
    static bool Handles(int typeId);

protected:
    // JSON answers carry their own id and go to the module at once.
    bool RelayDirect(CFLMessage* packet, int& result) override;

private:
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
};

}  // namespace RWSdk
