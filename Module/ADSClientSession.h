#pragma once

#include <string>
#include <vector>

#include "Module/ServerModuleSession.h"

struct CFLAlarmQueryFields;

namespace RWSdk {

class ADSClientMdl;
class IRWSDKHost;
class QueryAlarmMsg;
class RWSDKMessage;

// The connection of an ADS module to one alarm server: the first reachable
// address, the "Login", the relay of the engine's events to the module's
// queue, and the alarm requests.
class ADSClientSession : public ServerModuleSession {
public:
    ADSClientSession(ADSClientMdl* owner, IRWSDKHost* host, const std::vector<ServerAddress>& addrs,
                     const char* serverId, uint32_t userId, wbl::DNetEngine* engine);

    // "Login"; the answer makes the server online.
    int SendLogin() override;
    // The empty alarm-enable document sent after each log-in; nothing waits.
    int HandleSendEmptyXml();
    int HandleRequest(RWSDKMessage* msg) override;
    static bool Handles(int typeId);
    static bool IsMoreType(int typeId);

    // Pushed alarms are decoded and passed on by the engine's thread when
    // the module is idle.
    bool ReceivesAtOnce() const override { return true; }
    int32_t onError(int32_t firstId, int32_t connectionId, int32_t code) override;
    // The reassembly runs on the module's thread, so a decoded packet goes
    // straight to the module instead of through its queue once more.
    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;

private:
    // The owner when this is its thread and the session is not stopped, else null.
    ADSClientMdl* OwnerOnThisThread();
    int SendAlarmEnable(const std::string& document, RWSDKMessage* waiting);
    int HandleSetAlarmEnable(RWSDKMessage* msg);
    int HandleSchemeInvalidate(RWSDKMessage* msg);
    int HandleConfirmAlarm(RWSDKMessage* msg);
    int HandleQueryAlarm(RWSDKMessage* msg);
    int HandleQueryAlarmCount(RWSDKMessage* msg);
    int HandleQueryAlarmEx(RWSDKMessage* msg);
    // The filters an alarm query and an extended one share.
    void FillQuery(CFLAlarmQueryFields& request, const QueryAlarmMsg& query, const std::string& device,
                   int channel) const;
    // Door counts, client alarms, combined alarms, today's alarms and their count.
    int HandleMoreRequest(RWSDKMessage* msg);
    // "cuTransferAlarm": an alarm passed on to another user.
    int HandleTransferAlarm(RWSDKMessage* msg);
    int HandleOption(RWSDKMessage* msg);

public:
    // Which request's alarm-type rules a source check applies.
    enum SourceRules { RULES_QUERY = 0, RULES_QUERY_EX = 1, RULES_COUNT = 2, RULES_TRANSFER = 3 };
    // The device and channel of an alarm query's source channel: 0, 9 for a
    // channel of another unit type or one the organisation lacks, 23 for an
    // alarm type the channel's unit cannot raise.
    static int CheckSource(IRWSDKHost* host, const char* channelId, int alarmType, SourceRules rules,
                           std::string& device, int& channel);

private:
    // The device code and channel index of the confirmed alarm's source.
    int ConfirmSource(const char* channelId, int alarmType, std::string& device, int& channel);
};

}  // namespace RWSdk
