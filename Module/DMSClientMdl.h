#pragma once

#include <string>
#include <vector>

#include "Module/DMSClientSession.h"
#include "Module/ServerModuleMdl.h"
#include "Src/msg/GetServerListMsg.h"

class CFLMessage;
class CFLCUGetFocuseControlValueResponse;
class CFLOptionRequest;
class CFLOptionResponse;

namespace RWSdk {

class DevRecordTimeRangeMsg;

class NetSessionOnPduMsg;

// The module of the device management servers ("pDmsMdl"): one session per
// server id, logged in with "cuConnectToDMS", kept with heartbeats every
// 15 s and retried every 60 s while a server is pending. Device requests go
// to the online session of the server id the server manager wrote into them.
class DMSClientMdl : public ServerModuleMdl {
public:
    static constexpr int kHeartbeatMs = 15000;
    static constexpr int kReconnectMs = 60000;

    DMSClientMdl(IRWSDKHost* host, wbl::DNetEngine* engine, uint32_t userId);
    ~DMSClientMdl() override;

    int StartMdl();
    // Stops the thread, the timers and every session; 0.
    int StopMdl();

    // The user name the log-in sends as "clientname" (before StartMdl).
    void SetUserName(const std::string& name) { m_strUserName = name; }
    // A received "generalJsonTransport" message; body is the text that came
    // apart (Content-Length bytes), null when the packet holds its own.
    int HandleJsonPacket(CFLMessage* packet, const char* body = nullptr);

    // The result of a DMS error status.
    static int MapErrorStatus(int status);

protected:
    // A JSON request routed here goes to the server it names (this module's
    // own when it names none); 0 whether or not it was sent.
    int DealWithSendJson(RWSDKMessage* msg) override;
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    void AddDmsServer(const char* serverId, const std::vector<ServerAddress>& addrs);
    void ModifyDmsServer(const char* serverId, const std::vector<ServerAddress>& addrs);
    void OnDmsReconnect(RWSDKMessage* tick);
    void OnDmsNetClose(RWSDKMessage* msg);
    void HandlePduDataNotify(NetSessionOnPduMsg* pdu);
    void HandleAnswer(CFLMessage* packet, const std::vector<char>& body);
    void HandleServerRequest(CFLMessage* packet, NetSessionOnPduMsg* pdu);
    void OnConnectToDmsResponse(CFLMessage* packet, RWSDKMessage* waiting);
    // A switched alarm output is told as a notice; the request gets no answer.
    void OnControlOutResponse(RWSDKMessage* waiting);
    void OnIntelligentResponse(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void OnOptionAnswer(CFLOptionResponse* option, RWSDKMessage* waiting);
    // The status or information answer of a device into the waiting message,
    // a parameter the answer lacks as an empty text.
    void FillGbtAnswer(const CFLOptionResponse& option, RWSDKMessage* waiting);
    // A "generalJsonForDMS" answer with a 2xx status, by the waiting type.
    // Face and IVS answers: counts, or data blocks (51 when undecodable).
    void OnFaceAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void OnDmsJsonAnswer(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void OnRecordPlanAnswer(CFLMessage* packet, const std::vector<char>& body, DevRecordTimeRangeMsg* plan,
                            RWSDKMessage* waiting);
    // A "cuOption" report the server pushed; the server gets no reply.
    void OnOptionRequest(CFLOptionRequest* option);
    // An alarm port of a device switched: told when the organisation knows it.
    void NotifyPortReport(const std::string& deviceId, const std::string& channel, int unitType, bool enabled,
                          uint32_t sequence);
    static bool PortReport(const std::string& name, int& unitType, bool& enabled);
    // The recorder and view queries of 239, 241 and 242 on every online
    // server; the result of the last (50 with none online).
    int QueryOnlineRecorders(RWSDKMessage* msg);
    void NotifyPushedStatus(CFLMessage* packet);
    void OnBurnerResponse(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void OnPtzCfgResponse(CFLMessage* packet, const std::vector<char>& body, RWSDKMessage* waiting);
    void OnFocusValueResponse(CFLCUGetFocuseControlValueResponse* answer, RWSDKMessage* waiting);

    wbl::DNetEngine* m_pEngine;
    const int m_nSessionNo = 0;
    const uint32_t m_nUserId;
    std::string m_strUserName;
};

}  // namespace RWSdk
