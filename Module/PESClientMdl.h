#pragma once

#include <string>
#include <vector>

#include "Module/PESClientSession.h"
#include "Module/ServerModuleMdl.h"
#include "Src/msg/GetServerListMsg.h"

class CFLMessage;
class CFLMCDReportDevDataRequest;

namespace RWSdk {

class NetSessionOnPduMsg;

// The module of one peripheral-equipment server ("PESMdl"): its session,
// logged in with "cuConnectToDMS", heartbeats every 40 s and reconnect
// ticks every 60 s until a tick finds it logged in. Door and alarm-host
// requests go to the server; its status and environment reports become
// notifications.
class PESClientMdl : public ServerModuleMdl {
public:
    static constexpr int kHeartbeatMs = 40000;
    static constexpr int kReconnectMs = 60000;
    static constexpr int kLoginPauseMs = 2000;
    static constexpr int kReloginPauseMs = 3000;

    PESClientMdl(IRWSDKHost* host, wbl::DNetEngine* engine, uint32_t userId);
    ~PESClientMdl() override;

    int StartMdl();
    int StopMdl();
    // Timer periods and the pauses before a log-in; tests shorten them.
    void SetPeriods(int heartbeatMs, int reconnectMs, int pauseMs)
    {
        ServerModuleMdl::SetPeriods(heartbeatMs, reconnectMs);
        m_nLoginPauseMs = pauseMs;
        m_nReloginPauseMs = pauseMs;
    }

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;
    // A JSON request on the session; the base keeps it waiting under its "id".
    int DealWithSendJson(RWSDKMessage* msg) override;

private:
    void AddPesServer(const char* serverId, const std::vector<ServerAddress>& addrs);
    void OnPESReconnect();
    void HandlePduDataNotify(NetSessionOnPduMsg* pdu);
    void HandleAnswer(CFLMessage* packet, const std::vector<char>& body);
    void HandleServerRequest(CFLMessage* packet);
    // A "generalJsonTransport" packet: the answer of a waiting request, or a
    // server's notice for the callback queue.
    int OnJsonResponse(CFLMessage* packet, const std::vector<char>& body);
    // The first entry of an alarm-host ability answer; empty: 51.
    void OnAbilityAnswer(const std::vector<std::vector<std::string>>& entries, bool empty,
                         RWSDKMessage* waiting);
    void OnChannelStateAnswer(CFLMessage* packet, RWSDKMessage* waiting);
    // A meter data report as a notice; -1 when it does not read.
    int OnMeterData(CFLMCDReportDevDataRequest* report, const std::vector<char>& body);
    void OnEnvQueryAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void NotifyDeviceStatus(const char* deviceId, int status);
    void PauseMs(int ms);

    wbl::DRefPtr<PESClientSession> m_pSession;
    wbl::DNetEngine* m_pEngine;
    const int m_nSessionNo = 0;
    const uint32_t m_nUserId;
    int m_nLoginPauseMs = kLoginPauseMs;
    int m_nReloginPauseMs = kReloginPauseMs;
};

}  // namespace RWSdk
