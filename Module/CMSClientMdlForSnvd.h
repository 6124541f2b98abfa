#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "Module/RWSDKModule.h"
#include "Module/ServerSession.h"
#include "Src/RWSDKFacadeServices.h"

class CFLMessage;

namespace RWSdk {

// The second connection to a CMS ("cmsForSnvd"): the client registers as a
// soft video decoder (unit 6 "VMS") under a registration id, keeps the
// registration with heartbeats, re-registers after a loss, and hands the
// matrix commands of the CMS to the callback thread.
class CMSClientMdlForSnvd : public ServerSession, public RWSDKModule, public IRWSDKSnvdState {
public:
    static constexpr int kUnit = 6;  // "VMS"
    static constexpr int kReconnectMs = 10000;

    explicit CMSClientMdlForSnvd(IRWSDKHost* host);
    ~CMSClientMdlForSnvd() override;

    int Start() override;
    // Closes the connection and stops the thread; a registration still
    // waiting for its answer is answered RWSDK_RET_NET_CONNECT_FAILED.
    int Stop() override;
    bool IsSnvdLogined() const override { return m_bRegistered.load(); }

    void OnTimer(int timerId) override;
    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;
    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;

    // The heartbeat period of an "expires" value (seconds): expires x 2000 / 3
    // ms; -1 when that does not fit a 32-bit millisecond count.
    static int HeartbeatPeriodMs(uint32_t expires);
    void SetReconnectPeriodMs(int ms) { m_nReconnectMs = ms; }
    int GetHeartbeatPeriodMs() const { return m_nHeartbeatMs.load(); }

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    int Register(RWSDKMessage* msg);
    void OnRegisterResponse(CFLMessage* packet, RWSDKMessage* waiting);
    void SendHeartbeat();
    void OnMessage(CFLMessage* packet, const char* body);
    void OnControlMatrix(CFLMessage* packet, const char* body);
    void OnTvWallConfig(CFLMessage* packet, const char* body);
    void OnMatrixPlayback(CFLMessage* packet);
    void HandleNetClose();
    // Offers a notification to the callback thread.
    void Notify(RWSDKMessage* msg);
    bool Reply(CFLMessage* answer);

    std::atomic<bool> m_bRegistered{false};
    uint32_t m_nPendingRegister = 0;
    std::atomic<int> m_nHeartbeatTimer{-1};
    std::atomic<int> m_nReconnectTimer{-1};
    std::atomic<int> m_nHeartbeatMs{0};
    int m_nReconnectMs = kReconnectMs;
    // The registration, for the re-registration; written on the module
    // thread, read by the timer thread under the lock.
    mutable std::mutex m_registrationLock;
    std::string m_strRegisterIp;
    int m_nRegisterPort = 0;
    int32_t m_nRegisterId = 0;
};

}  // namespace RWSdk
