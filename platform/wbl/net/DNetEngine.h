#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "wbl/net/DSocketHandler.h"
#include "wbl/thread/DThread.h"

namespace wbl {

// TCP client sockets served by one epoll thread. A socket is named by an id
// (1 or more, never reused while the engine lives); the engine reports its
// data and its close to the handler it was created with. Every operation is
// safe from any thread, including from inside a handler call.
class DNetEngine {
public:
    enum {
        ERR_WOULD_BLOCK = -16000000,  // nothing could be sent now; try again
        ERR_BAD_SOCKET = -1,          // no such socket, or already closed
        ERR_BAD_ARG = -2,
        ERR_CONNECT = -3,   // refused or unreachable
        ERR_TIMEOUT = -4,   // no connection within the limit
        ERR_SEND = -5,      // the connection failed while sending
        ERR_RESOURCE = -6,  // no descriptor, no thread
    };

    DNetEngine();
    virtual ~DNetEngine();
    DNetEngine(const DNetEngine&) = delete;
    DNetEngine& operator=(const DNetEngine&) = delete;

    // A new socket for handler (which the engine keeps a reference to until
    // the socket closes): its id, or ERR_BAD_ARG for a null handler.
    virtual int CreateSocket(DSocketHandler* handler);
    // Applied when the socket connects (and at once when it is connected).
    virtual int SetSendBufSize(int socketId, int bytes);
    // Connects to ip (IPv4 or IPv6 text) and port, waiting at most timeoutMs;
    // 0 once connected (the socket then reports its data), else an ERR_ code.
    virtual int StartTcpClient(int socketId, const char* ip, int port, int timeoutMs);
    // Sends length bytes: 0 when all went out, ERR_WOULD_BLOCK when the
    // socket could take none of them now (nothing was sent), another ERR_
    // code when the connection failed (the socket then reports its close).
    // Once part of the bytes went out the rest is waited for, so a caller
    // that retries after ERR_WOULD_BLOCK never sends a byte twice.
    virtual int Send(int socketId, const char* data, int length);
    // Closes and forgets the socket; no report follows. 0, or ERR_BAD_SOCKET.
    // What Send accepted still goes out: the engine ends only the sending
    // side and reads and drops what the peer still sends, until the peer
    // closes too or kLingerMs passed.
    virtual int CloseSocket(int socketId);
    // The local (or the peer's) address and port of a connected socket; 0 or
    // an ERR_ code.
    virtual int GetSockAddr(int socketId, char* ip, size_t ipSize, int* port, bool local = true);

    // Sockets the engine knows (open or connecting).
    int SocketCount();

    // How long Send waits for the rest of a partly sent buffer.
    static constexpr int kSendWaitMs = 30000;
    // How long a closed connection is kept for its last bytes at most.
    static constexpr int kLingerMs = 5000;

private:
    struct Socket;
    std::shared_ptr<Socket> Find(int socketId);
    void Run();
    void HandleReadable(const std::shared_ptr<Socket>& socket);
    // Forgets a failed socket and reports its close once.
    void Fail(const std::shared_ptr<Socket>& socket, int error);
    // Reads and drops a closed socket's bytes; true once the peer closed too.
    bool Drain(const std::shared_ptr<Socket>& socket);
    // Lets go of a closed socket: its descriptor closes with the last holder.
    void EndLinger(int socketId);
    // Ends the lingering sockets past their time; the wait until the next
    // one's, or -1 for none.
    int ExpireLingering();

    std::mutex m_mutex;
    std::map<int, std::shared_ptr<Socket>> m_sockets;
    std::map<int, std::shared_ptr<Socket>> m_lingering;  // closed, their last bytes leaving
    int m_nNextId = 1;
    int m_epoll = -1;
    int m_wake = -1;  // eventfd that wakes the thread: to end, or for a new linger deadline
    bool m_bQuit = false;
    DThread m_thread;
};

}  // namespace wbl
