#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "cfl/CFLStreamParser.h"
#include "wbl/net/DNetEngine.h"
#include "wbl/net/DSocketHandler.h"
#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DMutex.h"

class CFLMessage;

namespace RWSdk {
struct ServerAddress;
}

namespace RWSdk {

class ServerSession;

// Relays the engine's events of one session's sockets to the session. The
// session detaches itself before it goes, so no event reaches a session that
// is being destroyed.
class XSDKSocketHandler : public wbl::DSocketHandler {
public:
    explicit XSDKSocketHandler(ServerSession* session) : m_pSession(session) {}
    void OnData(int socketId, const char* data, int length) override;
    void OnClose(int socketId, int error) override;
    // Returns once no event call into the session runs.
    void Detach();

private:
    std::mutex m_mutex;
    ServerSession* m_pSession;
};

// One TCP connection to a platform server: the socket, the CFL reassembly of
// what arrives, and the header values every request to that server carries.
// Sends run on the owning module's thread.
class ServerSession : public ICmdListener, public virtual wbl::DRefObj {
public:
    // Send results: the SDK's result codes of the same meaning, which the
    // callers hand on as the answers of their requests.
    enum {
        SEND_OK = 0,
        SEND_ENCODE_FAILED = 1,  // RWSDK_RET_SERIALIZE_PDU_FAILED
        SEND_FAILED = 2,         // RWSDK_RET_SENDDATA_FAILED
        SEND_NOT_CONNECTED = 3,  // RWSDK_RET_NET_CONNECT_FAILED: the socket closed or its connection failed
        SEND_EMPTY = 52,         // RWSDK_RET_SENDDATA_EMPTY
    };
    static constexpr int kSendBufSize = 0x200000;
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kLargeBody = 8192;

    explicit ServerSession(int unit);
    ~ServerSession() override;

    void SetNetEngine(wbl::DNetEngine* engine) { m_pEngine = engine; }
    wbl::DNetEngine* GetNetEngine() const { return m_pEngine; }

    // 0 once connected (also when connected already), -1 for a null address
    // or no engine, or when CloseSocket or another connect replaced the
    // socket meanwhile, else the engine's code. The connect runs without
    // m_sessionMutex, so the engine's close reports are not held up by it.
    int ConnectServer(const char* ip, int port);
    void CloseSocket();
    // Stamps unit, session and id, encodes and sends: 0, 1 (encoding
    // failed), 52 (no packet), or SendData's result.
    int SendPacket(CFLMessage* packet);
    // A body given apart: inside the packet below 8192 bytes, else after the
    // encoded head in one buffer. 52 for a missing packet or body.
    int SendLargePacket(CFLMessage* packet, const char* body, int length);
    // At most 11 engine calls of up to the send buffer size (halved after a
    // would-block answer), with growing pauses between them: 0 when all bytes
    // went out, 3 when the socket is closed or its connection failed, 2 for
    // any other failure (never the engine's own codes: the callers hand the
    // result on as an SDK result, where an engine code would mean another
    // failure).
    int SendData(const char* data, int length);
    // "cuHeartbeat" with the session's id and the seconds since log-in.
    int SendHeartBeat(int sequence);
    // The socket's local address (46 characters); false for a null buffer or
    // no connection.
    bool GetLocalAddr(char* buffer);

    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;
    int32_t onError(int32_t firstId, int32_t connectionId, int32_t code) override;
    // Bytes of socket socketId, on the engine's thread.
    virtual int OnData(int socketId, const char* data, int length);
    // The socket closed, on the engine's thread under the session mutex.
    virtual int DealWithNetClose(int socketId, int error);
    // The engine's close report: DealWithNetClose under the session mutex.
    void ReportClose(int socketId, int error);

    bool IsConnected() const { return m_bConnected.load(); }
    int GetSocketId() const { return m_nSocketId.load(); }
    // Other modules read the address from their own threads.
    std::string GetServerIp() const
    {
        std::lock_guard<std::mutex> guard(m_serverIpLock);
        return m_strServerIp;
    }
    int GetServerPort() const { return m_nPort; }

    wbl::DMutex m_sessionMutex;

protected:
    // Stops the engine's events reaching this session; derived destructors
    // call it first.
    void DetachSocketHandler();
    // The log lines of a probe and connect: none, or the DMS's or the PCS's.
    enum class ProbeLog { None, Dms, Pcs };
    // Probes every address at once and connects to the first reachable one in
    // list order, which becomes the current address; false when none could
    // be connected.
    bool ConnectFirstReachable(const std::vector<ServerAddress>& addrs, int probeMs, ProbeLog log);
    // The pause between send pieces; a test may shorten it.
    virtual void PauseMs(int ms);
    // Feeds received bytes to the reassembly (module thread).
    void InputData(const char* data, int length) { m_parser.InputData(data, length); }
    void ResetParser() { m_parser.Reset(); }

    // Written only through SetServerIp, on the module's own thread.
    void SetServerIp(const std::string& ip)
    {
        std::lock_guard<std::mutex> guard(m_serverIpLock);
        m_strServerIp = ip;
    }

    std::string m_strServerIp;
    mutable std::mutex m_serverIpLock;
    int m_nPort = 0;
    const int m_nUnit;
    std::atomic<uint32_t> m_nId{0};  // the user id of the log-in; other modules read it
    uint32_t m_nSession = 0;
    std::atomic<bool> m_bConnected{false};
    std::atomic<int> m_nSocketId{-1};
    // The socket of the last close report, under m_sessionMutex: a connect
    // that finds its own socket here was closed before it was published.
    int m_nLastClosed = -1;
    int m_nHeartbeatTimer = -1;
    int64_t m_nLoginTime = 0;  // seconds of the system clock
    int m_nSendBufSize = kSendBufSize;
    char m_szLocalAddr[46] = {};

private:
    CFLStreamParser m_parser;
    wbl::DNetEngine* m_pEngine = nullptr;
    wbl::DRefPtr<XSDKSocketHandler> m_pHandler;
};

}  // namespace RWSdk
