#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "Module/IRTPCommListener.h"
#include "Module/ServerModuleMdl.h"
#include "Module/ServerSession.h"
#include "Src/RWSDKFacadeServices.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GetServerListMsg.h"

class CFLMessage;
class CFLOptionRequest;
class CRTPServerBase;

namespace RWSdk {

class BayPicSession;
class CRTPCommUnit;
class TransitPollThread;

// The checkpoint server's module ("pcsClient"): a session and a module in
// one. It finds the PCS from the CMS's list, logs in, keeps the connection
// with heartbeats of a quarter of the log-in's "expires", reconnects every
// 60 s after a loss and turns the device status pushes into notifications.
class PCSClientMdl : public ServerSession,
                     public ServerModuleMdl,
                     public IRWSDKPcsState,
                     public IMediaSessListener {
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
    // The client's alarm code of a PCS violation type (0 for none), and back
    // (20 for a code the PCS has no type for).
    static int AlarmCodeOfType(int pcsType);
    static int TypeOfAlarmCode(int alarmCode);
    // The number between the last "(" and the last ")" of a message, when
    // they are less than 8 apart; else 0.
    static int NumberInMessage(const char* message);

    // A picture session's stream closed (kind 2).
    int OnMediaSessNotify(int kind, MediaSession* session) override;
    size_t PicSessionCount();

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

    // Picture monitors and the vehicle pushes.
    int HandleStartPicMonitor(RWSDKMessage* msg);
    int HandleStopPicMonitor(RWSDKMessage* msg);
    void OnStartCarInfoAnswer(CFLMessage* packet, RWSDKMessage* waiting, int status);
    void ClosePicSession(int sessionId);
    // "cuStopCarInfo" for the PCS's stream number; a failed send is only logged.
    void SendStopCarInfo(uint32_t serverSession, RWSDKMessage* waiting);
    int RegisterRtp(CRTPCommUnit* unit);
    void UnregisterRtp(CRTPCommUnit* unit);
    // A pushed packet of the vehicle or traffic kinds; false for another.
    bool OnVehiclePush(CFLMessage* packet, const char* body);
    void OnRwAlarm(CFLMessage* packet);
    void OnWantedAlarm(CFLMessage* packet);
    void OnMfAlarm(CFLMessage* packet);
    void OnPoliceSurvey(CFLMessage* packet, const char* body);
    void OnSpanTest(CFLMessage* packet);
    void OnFaceAlarm(CFLMessage* packet, const char* body);
    void OnOptionPush(CFLOptionRequest* option);
    // The channel id of an encoder channel of a checkpoint, or empty.
    std::string BayChannelId(const char* deviceId, int channelNo);
    // Notifies with kind 2 set.
    void NotifyNotice(RWSDKMessage* msg);
    // A new notice message of the type; its payload, or null.
    template <class T>
    static T* NewNotice(wbl::DRefPtr<RWSDKMessage>& msg, int type)
    {
        msg = wbl::DRefPtr<RWSDKMessage>(new (std::nothrow) RWSDKMessage(type));
        return msg ? msg->Payload<T>() : nullptr;
    }

    // Traffic, parking and server requests and their answers.
    int HandleTrafficRequest(RWSDKMessage* msg);
    // An answer to one of them: true when it was one.
    bool OnTrafficAnswer(CFLMessage* packet, const char* body, RWSDKMessage* waiting);
    void OnParkingPush(CFLOptionRequest* option);
    void OnTrafficFlowPush(CFLMessage* packet);
    void OnDevTrafficFlowPush(CFLMessage* packet);
    void OnServerStatusPush(CFLMessage* packet, const char* body);
    void OnJsonPush(CFLMessage* packet, const char* body);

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

    std::mutex m_picLock;  // the map; the listener runs on the poll thread
    std::map<int, wbl::DRefPtr<BayPicSession>> m_picSessions;
    std::unique_ptr<CRTPServerBase> m_rtpServer;
    std::unique_ptr<TransitPollThread> m_rtpThread;
};

}  // namespace RWSdk
