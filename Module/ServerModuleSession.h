#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "Module/ServerSession.h"
#include "Src/msg/GetServerListMsg.h"

namespace RWSdk {

class IRWSDKHost;
class RWSDKMessage;
class RWSDKModule;

// The connection of a per-server module to one platform server: picks the
// first reachable address, relays the engine's events and every decoded
// packet to the owner module's queue, and sends requests that then wait in
// the owner under their sequence numbers. The log-in and the request
// handlers are the server kind's own.
class ServerModuleSession : public ServerSession {
public:
    static constexpr int kUnit = 7;  // "OP_CLIENT"
    static constexpr int kProbeMs = 3000;

    // className names the session in log lines; closeType is the message
    // type pushed to the owner when a connected socket closes.
    ServerModuleSession(const char* className, int closeType, RWSDKModule* owner, IRWSDKHost* host,
                        const std::vector<ServerAddress>& addrs, const char* serverId, uint32_t userId,
                        wbl::DNetEngine* engine);
    ~ServerModuleSession() override;

    // Closes the socket and cuts the link to the module; 0.
    int StopSession();
    // Probes every address at once and connects to the first reachable one in
    // list order; false when none could be connected.
    bool ConnectToServer();
    // The server kind's log-in; it waits in the module under its sequence.
    virtual int SendLogin() = 0;
    // One handler per request type; the module base answers a non-zero result.
    virtual int HandleRequest(RWSDKMessage* msg) = 0;

    const std::string& GetServerId() const { return m_strServerId; }
    // The user name the log-in and some requests carry.
    void SetUserName(const std::string& name) { m_strUserName = name; }
    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }
    bool IsLoggedIn() const { return m_bLoggedIn.load(); }
    void SetSessionNumber(uint32_t number) { m_nSession = number; }
    void SetLoginTime(int64_t seconds) { m_nLoginTime = seconds; }
    // Bytes that the module's thread hands back for the reassembly.
    void Input(const char* data, int length) { InputData(data, length); }

    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;
    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;

protected:
    // Sends with a new sequence number; on 0 the request (when given) waits
    // in the module. An addressed packet's request line names the current
    // server; a body given goes as a large packet.
    int SendAndWait(CFLMessage* packet, RWSDKMessage* msg, bool addressed = true, const char* body = nullptr,
                    int length = 0);
    // As SendAndWait, with a sequence number the caller took.
    int SendWithSequence(CFLMessage* packet, RWSDKMessage* msg, int sequence, bool addressed,
                         const char* body, int length);
    // True: received bytes are handled on the engine's thread when the
    // owner is idle, instead of through its queue.
    virtual bool ReceivesAtOnce() const { return false; }
    // A decoded packet the session hands on itself, under the mutex with the
    // owner set; true when it took the packet, with result for the parser.
    virtual bool RelayDirect(CFLMessage* packet, int& result);
    // The DMS's own log texts: the probe lines and "serveId" for the server id.
    void UseDmsTexts()
    {
        m_probeLog = ProbeLog::Dms;
        m_szIdKey = "serveId";
    }
    // Null once the session is stopped. Safe to use under m_mutex, or on
    // the owner's own thread, where the owner outlives the call.
    RWSDKModule* Owner() const { return m_pOwner.load(std::memory_order_acquire); }

    wbl::DMutex m_mutex;
    IRWSDKHost* const m_pHost;
    std::string m_strServerId;
    std::string m_strUserName;
    std::atomic<bool> m_bLoggedIn{false};

private:
    int Relay(CFLMessage* packet, const char* body);

    const char* const m_szClass;
    ProbeLog m_probeLog = ProbeLog::None;
    const char* m_szIdKey = "serverId";
    const int m_nCloseType;
    // Written under m_mutex; atomic so that the owner's thread may read it
    // without the lock.
    std::atomic<RWSDKModule*> m_pOwner;
    std::vector<ServerAddress> m_addrs;
};

}  // namespace RWSdk
