#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Module/RWSDKModule.h"
#include "Module/SipSession.h"
#include "Src/RWSDKFacadeServices.h"

namespace RWSdk {

class CSIPResponse;

// The call server module: keeps the client registered with the SCS over SIP,
// reports whether the SCS is reachable, carries the SDK's JSON requests and
// calls to it, and turns what it sends into notifications.
class SCSClientMdl : public SipSession, public RWSDKModule, public IRWSDKScsState {
public:
    static constexpr int kRegisterPeriodMs = 6000;
    static constexpr int kRegisterExpires = 15;
    static constexpr int kReachableMs = 18000;
    static constexpr int kJsonLimit = 1499;
    static constexpr int kErrorBase = 1008000;
    static constexpr int kSipStatusBase = 1008500;

    explicit SCSClientMdl(IRWSDKHost* host);
    ~SCSClientMdl() override;

    // Filled in by the CMS module after each log-in.
    void SetLoginInfo(int userId, const char* localIp, const char* cmsIp);

    int Stop() override;
    bool IsScsReachable() const override { return m_bConnected.load(); }
    void OnTimer(int timerId) override;
    int OnSipPacket(CSIPPacket* packet, void* context) override;

    // The chosen SCS (empty: none); safe on any thread.
    std::string GetScsIp() const;
    int GetScsPort() const;
    // The difference mask of two dotted addresses: 8, 4, 2, 1 for the first
    // to fourth numbers that differ, 0 for equal addresses, -1 when either
    // is not four numbers.
    static int AddressMask(const std::string& a, const std::string& b);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;
    int DealWithSendJson(RWSDKMessage* msg) override;

private:
    // The CMS module stops this module from its own thread after a loss while
    // the entity may be stopping it: one stop at a time.
    std::recursive_mutex m_startStopLock;
    void OnServerList(RWSDKMessage* msg);
    void PostLogin(const std::string& ip, int port);
    void CheckKeepAlive();
    void RegisterToScs(RWSDKMessage* msg);
    int SubscribeUserStatus();
    void NotifyStatus(int status);
    void Notify(RWSDKMessage* msg);
    void DealWithSipPacket(CSIPPacket* packet);
    void OnRegisterResult(CSIPResponse* answer);
    void OnMessageAnswer(RWSDKMessage* msg, CSIPPacket* packet);
    void OnIncomingMessage(CSIPPacket* packet);
    // Calls.
    int HandleStartCall(RWSDKMessage* msg);
    int HandleStopCall(RWSDKMessage* msg);
    int HandleInviteCall(RWSDKMessage* msg);
    int HandleByeCall(RWSDKMessage* msg);
    void OnStartCallAnswer(RWSDKMessage* msg, CSIPPacket* packet);
    void OnIncomingInvite(CSIPPacket* packet);
    void OnIncomingBye(CSIPPacket* packet);
    // From user and host, server address and port of every packet.
    void Address(CSIPPacket* packet) const;
    std::string ScsHostPort() const;
    static int64_t NowMs();

    std::vector<std::pair<std::string, int>> m_lstScsServer;
    std::string m_strScsIp;
    int m_nScsPort = 0;
    std::atomic<bool> m_bConnected{false};
    int64_t m_nLastRegisterOk = -1;  // steady clock; -1: never
    int m_nUserId = 0;

    // Guards the chosen address against the timer thread, and the packets
    // the agent delivered, in order; a 5125 message in the queue stands for
    // each.
    mutable std::mutex m_packetMutex;
    std::deque<wbl::DRefPtr<CSIPPacket>> m_packets;
    std::atomic<int> m_nTimerId{-1};
};

}  // namespace RWSdk
