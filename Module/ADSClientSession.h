#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "Module/ServerSession.h"
#include "Src/msg/GetServerListMsg.h"

namespace RWSdk {

class ADSClientMdl;
class IRWSDKHost;
class RWSDKMessage;

// The connection of an ADS module to one alarm server: the first reachable
// address, the "Login", the relay of the engine's events to the module's
// queue, and the alarm requests.
class ADSClientSession : public ServerSession {
public:
    static constexpr int kUnit = 7;  // "OP_CLIENT"
    static constexpr int kProbeMs = 3000;

    ADSClientSession(ADSClientMdl* owner, IRWSDKHost* host, const std::vector<ServerAddress>& addrs,
                     const char* serverId, uint32_t userId, wbl::DNetEngine* engine);
    ~ADSClientSession() override;

    int StopSession();
    bool ConnectToAdsServer();
    int SendLoginADSPdu(const char* serverId);
    // The empty alarm-enable document sent after each log-in; nothing waits.
    int HandleSendEmptyXml();
    int HandleRequest(RWSDKMessage* msg);
    static bool Handles(int typeId);

    const std::string& GetServerId() const { return m_strServerId; }
    void SetUserName(const std::string& name) { m_strUserName = name; }
    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }
    bool IsLoggedIn() const { return m_bLoggedIn.load(); }
    void SetSessionNumber(uint32_t number) { m_nSession = number; }
    void SetLoginTime(int64_t seconds) { m_nLoginTime = seconds; }
    void Input(const char* data, int length) { InputData(data, length); }

    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;
    int32_t onError(int32_t firstId, int32_t connectionId, int32_t code) override;
    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;

private:
    int Relay(CFLMessage* packet, const char* body);
    int SendAndWait(CFLMessage* packet, RWSDKMessage* msg);
    int SendAlarmEnable(const std::string& document, RWSDKMessage* waiting);
    int HandleSetAlarmEnable(RWSDKMessage* msg);
    int HandleSchemeInvalidate(RWSDKMessage* msg);
    int HandleConfirmAlarm(RWSDKMessage* msg);
    int HandleQueryAlarm(RWSDKMessage* msg);
    int HandleQueryAlarmCount(RWSDKMessage* msg);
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

    wbl::DMutex m_mutex;
    ADSClientMdl* m_pOwner;
    std::vector<ServerAddress> m_addrs;
    IRWSDKHost* const m_pHost;
    std::string m_strServerId;
    std::atomic<bool> m_bLoggedIn{false};
    std::string m_strUserName;
};

}  // namespace RWSdk
