#pragma once

#include <string>
#include <vector>

#include "Module/ServerModuleSession.h"
#include "wbl/doc/Json.h"

class CFLJsonPayload;
class CFLOptionRequest;

namespace RWSdk {
class DMSClientMdl;
class GeneralJsonTransportMsg;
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
    // "QueryAlarmIPCStatus" for a recorder (types 6, 10, 14); 8 for another
    // device. Nothing waits: the answers come as option reports.
    int QueryRecorderAlarmStatus(const char* deviceId);
    // The same for every recorder of the organisation.
    void QueryAllRecorderAlarmStatus();
    // "DevViewInfoRequest"; nothing waits.
    int QueryDeviceView(const char* deviceId);
    // An SDK JSON request as "generalJsonTransport" with "id" its sequence.
    int SendJsonTransport(GeneralJsonTransportMsg* json);

protected:
    // JSON answers carry their own id and go to the module at once.
    bool RelayDirect(CFLMessage* packet, int& result) override;
    // The same for one whose body came apart, read from that body.
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;

private:
    // The device id and channel index of a channel id in the organisation
    // data; 9 when it is not there.
    int LookupChannel(const char* channelId, std::string& deviceId, int& channelNo);
    // As LookupChannel, or from the id's own fields with the fourth option.
    int LookupPtzChannel(const char* channelId, std::string& deviceId, int& channelNo);
    // As LookupChannel, for an alarm-input or alarm-output channel.
    int LookupUnitChannel(const char* channelId, int unitType, std::string& deviceId, int& channelNo);
    // A "cuOption" request; one that does not wait answers 0 whatever the send gave.
    int SendOption(CFLOptionRequest* request, RWSDKMessage* msg, bool wait, bool addressed);
    int SendRecorderAlarmQuery(const std::string& deviceId);
    int HandleOptionRequest(RWSDKMessage* msg);
    // The packet's JSON written by its own writer as the body.
    int SendWithJson(CFLMessage* packet, CFLJsonPayload* payload, RWSDKMessage* msg, int sequence,
                     bool addressed);
    int HandleDmsJson(RWSDKMessage* msg);
    // Sends a "generalJsonForDMS" command; msg waits for its answer.
    int SendDmsCommand(const wbl::Json::Value& body, RWSDKMessage* msg);
    int HandleFishEye(RWSDKMessage* msg);
    int HandleFaceRequest(RWSDKMessage* msg);
    // OSD documents and device configuration of the extra module.
    int HandleExtraRequest(RWSDKMessage* msg);
    int HandlePtzSit(RWSDKMessage* msg);
    int HandleRemoteSnap(RWSDKMessage* msg);
    int HandleBurnerHeader(RWSDKMessage* msg);
    // Record plans over "generalJsonForDMS": read (1052) and written (1031
    // of sub-kind 1053).
    int HandleRecordPlan(RWSDKMessage* msg);
    static constexpr int kRecordPlanKind = 1053;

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
