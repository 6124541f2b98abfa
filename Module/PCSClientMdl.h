#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "Module/ServerModuleMdl.h"
#include "Module/ServerSession.h"
#include "Src/RWSDKFacadeServices.h"
#include "Src/msg/GetServerListMsg.h"

class CFLMessage;

namespace RWSdk {

// The checkpoint server's module ("pcsClient"): a session and a module in
// one. It finds the PCS from the CMS's list, logs in, keeps the connection
// with heartbeats of a quarter of the log-in's "expires", reconnects every
// 60 s after a loss and turns the device status pushes into notifications.
class PCSClientMdl : public ServerSession, public ServerModuleMdl, public IRWSDKPcsState {
public:
    static constexpr int kUnit = 7;  // "OP_CLIENT"
    static constexpr int kReconnectMs = 60000;
    static constexpr int kProbeMs = 3000;

    explicit PCSClientMdl(IRWSDKHost* host);
    ~PCSClientMdl() override;

    int Start() override;
    int Stop() override;
    bool IsPcsLogined() const override { return m_bLogined.load(); }
    bool IsPcsConfigured() const { return m_bConfigured.load(); }
    void SetReconnectPeriodMs(int ms) { m_nReconnectMs = ms; }

    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;
    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;

    // The result of a PCS error status.
    static int MapErrorStatus(int status);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    bool ConnectToPcsServer(bool relogin);
    void ResetConnection();
    int HandleLogin(RWSDKMessage* msg);
    int HandleLogout(RWSDKMessage* msg);
    // Traffic-flow and area-speed subscriptions, kept to be renewed.
    int HandleSubscribe(RWSDKMessage* msg);
    // After a log-in: the subscriptions held are sent again.
    void RenewSubscriptions();
    int SendAndWait(CFLMessage* packet, RWSDKMessage* msg);
    void OnLoginResponse(CFLMessage* packet, RWSDKMessage* waiting);
    void OnDeviceStatus(CFLMessage* packet);
    void HandlePacket(CFLMessage* packet, const char* body);
    // "batchGetStatus" for every checkpoint device and its channels.
    int HandleBatchStatus(RWSDKMessage* msg);
    void OnBatchStatusAnswer(CFLMessage* packet, const char* body, RWSDKMessage* waiting);
    // Our own batch query came back: the SDK user is told of a refresh.
    void OnBatchStatusDone(RWSDKMessage* msg);
    void AskBatchStatus();

    std::vector<ServerAddress> m_addrs;
    std::string m_strUserName;
    std::string m_strPassword;
    std::atomic<bool> m_bLogined{false};
    std::atomic<bool> m_bConfigured{false};
    // The CMS module restarts this module from its own thread after a loss
    // while the entity may be stopping it: one start or stop at a time.
    std::recursive_mutex m_startStopLock;
    int m_nLogoutId = 0;
    int m_nTrafficFlowSub = 0;
    int m_nAreaSpeedSub = 0;
};

}  // namespace RWSdk
