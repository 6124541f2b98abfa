#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "Module/ServerSession.h"
#include "Src/msg/GetServerListMsg.h"

namespace RWSdk {

class PESClientMdl;
class IRWSDKHost;
class RWSDKMessage;

// The connection of a PES module to its peripheral-equipment server: the
// first reachable address, the log-in, the relay of the engine's events to
// the module's queue, and the door and alarm-host requests.
class PESClientSession : public ServerSession {
public:
    static constexpr int kUnit = 7;  // "OP_CLIENT"
    static constexpr int kProbeMs = 3000;

    PESClientSession(PESClientMdl* owner, IRWSDKHost* host, const std::vector<ServerAddress>& addrs,
                     const char* serverId, uint32_t userId, wbl::DNetEngine* engine);
    ~PESClientSession() override;

    int StopSession();
    bool ConnectToPesServer();
    int SendLogin();
    int HandleRequest(RWSDKMessage* msg);
    static bool Handles(int typeId);

    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }
    bool IsLoggedIn() const { return m_bLoggedIn.load(); }
    void SetLoginTime(int64_t seconds) { m_nLoginTime = seconds; }
    void SetSessionNumber(uint32_t number) { m_nSession = number; }
    void Input(const char* data, int length) { InputData(data, length); }
    // The channel id of a "device$index" source of the kind (7 door, 3
    // alarm input); the text itself when it has another form, empty when the
    // organisation lacks it.
    static std::string ResolveSource(IRWSDKHost* host, const char* id, int unitType);

    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;
    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;

private:
    int Relay(CFLMessage* packet, const char* body);
    int SendAndWait(CFLMessage* packet, RWSDKMessage* msg, const char* body = nullptr, int length = 0);
    int HandleDoorCmd(RWSDKMessage* msg);
    int HandleEnvQuery(RWSDKMessage* msg, const char* id, uint32_t devType, uint32_t subType);

    wbl::DMutex m_mutex;
    PESClientMdl* m_pOwner;
    std::vector<ServerAddress> m_addrs;
    IRWSDKHost* const m_pHost;
    std::string m_strServerId;
    std::atomic<bool> m_bLoggedIn{false};
};

}  // namespace RWSdk
