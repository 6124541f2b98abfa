#pragma once

#include <string>
#include <vector>

#include "Module/ADSClientSession.h"
#include "Module/ServerModuleMdl.h"
#include "Src/msg/GetServerListMsg.h"

class CFLMessage;
class CFLReportAlarmRequest;
class CFLTransferAlarmRequest;
class CFLPeccancyAlarmRequest;
class CFLCUMessageRequest;
class CFLOptionRequest;

namespace RWSdk {

class NetSessionOnPduMsg;

// The module of the alarm servers ("adsMdl"): one session per server id,
// logged in with "Login", kept with heartbeats every 15 s and retried every
// 60 s while pending. Alarm requests go to the first logged-in server;
// pushed alarms become notifications for the alarm callbacks.
class ADSClientMdl : public ServerModuleMdl {
public:
    static constexpr int kHeartbeatMs = 15000;
    static constexpr int kReconnectMs = 60000;

    ADSClientMdl(IRWSDKHost* host, wbl::DNetEngine* engine, uint32_t userId);
    ~ADSClientMdl() override;

    int StartMdl();
    int StopMdl();
    void SetUserName(const std::string& name) { m_strUserName = name; }

    // The source channel id of a pushed alarm; false when it cannot be found.
    static bool ResolveSource(IRWSDKHost* host, const std::string& device, uint32_t channel, uint32_t type,
                              bool transfer, std::string& source);
    // A packet decoded on one of the sessions (module thread): pushes by the
    // server, or answers to waiting requests. body holds a large body given
    // apart, else it is empty.
    void HandlePacket(CFLMessage* packet, const std::vector<char>& body);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    void AddAdsServer(const char* serverId, const std::vector<ServerAddress>& addrs);
    void OnAdsReconnect();
    void OnAdsNetClose(RWSDKMessage* msg);
    void HandlePduDataNotify(NetSessionOnPduMsg* pdu);
    void HandleAnswer(CFLMessage* packet, const std::vector<char>& body);
    void OnQueryAlarmAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void OnQueryAlarmCountAnswer(CFLMessage* packet, RWSDKMessage* waiting);
    // The answers of the requests of HandleMoreRequest and of the extended
    // query; false for another waiting request.
    bool OnMoreAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    // Traffic-violation alarms, handled-alarm messages and duty alarms; false
    // for another packet.
    bool OnPush(CFLMessage* packet);
    void OnPeccancyAlarm(CFLPeccancyAlarmRequest* in);
    void OnHandledAlarm(CFLCUMessageRequest* in);
    void OnDutyAlarm(const CFLOptionRequest* in);
    void OnLoginAdsResponse(CFLMessage* packet, RWSDKMessage* waiting);
    int OnAlarmReportRequest(CFLReportAlarmRequest* report, const std::vector<char>& body);
    int OnTransferAlarmRequest(CFLTransferAlarmRequest* transfer, const std::vector<char>& body);
    void SendCommStatus(const std::string& serverId, const std::string& ip, int state);
    // ResolveSource, remembering the last answer while one read's packets
    // are handled: a burst mostly repeats one device's channel. The source,
    // the memo's own text or scratch, or null when there is none.
    const std::string* ResolveSourceInRead(const std::string& device, uint32_t channel, uint32_t type,
                                           bool transfer, std::string& scratch);

    // The last source looked up in the read being handled.
    struct SourceMemo {
        bool active = false;
        bool valid = false;
        std::string device;
        uint32_t channel = 0;
        uint32_t type = 0;
        bool transfer = false;
        bool found = false;
        std::string source;
    };
    SourceMemo m_sourceMemo;

    wbl::DNetEngine* m_pEngine;
    const int m_nSessionNo = 0;
    const uint32_t m_nUserId;
    std::string m_strUserName;
};

}  // namespace RWSdk
