#pragma once

#include <atomic>
#include <cstdint>
#include <map>

#include "AX_API/AX_IAddRefAble.h"
#include "AX_API/AX_Mutex.h"
#include "RTSP/CRTSPBase.h"
#include "RTSP/CRTSPBuffer.h"
#include "RTSP/CRTSPPdu.h"
#include "RTSP/IRTSPListener.h"
#include "net/ITPListener.h"
#include "net/TPTCPClient.h"

// Control connection of one media stream: sends the requests its owner
// builds, cuts received bytes into RTSP messages and hands each one, wrapped
// in a unit, to the owner's IRTSPListener. It numbers, matches and times
// nothing; that is the owner's business.
class CRTSPClient : public CRTSPBase, public ITPListener {
public:
    explicit CRTSPClient(IRTSPListener* listener);
    ~CRTSPClient() override;

    // Serialises the unit's message and queues it; the unit is kept until the
    // bytes are out. The send id, -1 without a unit, -2 without a message,
    // -3 when the message does not fit its output buffer, or the transport's
    // negative code.
    int32_t SendRequest(int32_t key, CRTSPPdu* unit) override;
    // Sends nothing here; see CRTSPStdClient.
    int32_t SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder) override;
    // The socket, or the transport's negative code.
    int32_t Connect(const char* ip, int32_t port) override;
    int32_t Connect(const char* ip, int32_t port, int32_t reserved) override;
    int32_t Close() override;
    int32_t Close(int32_t ignored) override;
    int32_t Poll() override;
    int32_t SetTimeout(int32_t seconds, int32_t microseconds) override;

    int32_t OnData(int32_t objectId, int32_t socket, const char* data, int32_t length) override;
    int32_t OnClose(int32_t objectId, int32_t socket) override;
    int32_t OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort) override;
    int32_t OnSendDone(int32_t objectId, int32_t key, int32_t sendId, int32_t sentBytes) override;

    TPTCPClient* GetTransport() const { return m_pTransport; }
    // Units and holders whose sends have not completed yet.
    int32_t GetPendingCount();
    // Received messages refused and stepped over.
    int64_t GetRefusedCount();

protected:
    // Receive's result for a piece that did not fit beside the unread bytes
    // (the buffer emptied itself; the rest of the bytes is dropped).
    static constexpr int32_t kOverflow = -2;

    // Appends received bytes in pieces the buffer can hold and cuts what each
    // completes with CutReceived, so that a long block of bodies to step
    // over never overflows the buffer. 0, a cut's negative result, or
    // kOverflow.
    int32_t Receive(int32_t objectId, int32_t socket, const char* data, int32_t length);
    // Appends one received block whole and cuts it: kOverflow (the unread
    // bytes lost with it) when it does not fit beside the unread bytes.
    int32_t ReceiveWhole(int32_t objectId, int32_t socket, const char* data, int32_t length);
    virtual int32_t CutReceived(int32_t objectId, int32_t socket);

    // Queues bytes owned by holder and records it under the send id.
    int32_t QueueWithHolder(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder);
    // Cuts and dispatches every complete message at the head of the buffer.
    // A message that cannot be read (its head, a zero byte in it, its
    // Content-Length, a body over the cap or the buffer) is refused, logged
    // and consumed whole; a leading '$' waits for the next receive
    // (interleaved data). Returns 0, or -1 for a message of neither kind
    // (already consumed).
    int32_t DispatchMessages(int32_t objectId, int32_t socket, bool stopAtInterleave);
    // Consumes the message's total bytes and hands it on; body and
    // bodyLength are its whole body in the buffer.
    int32_t Dispatch(int32_t objectId, int32_t socket, HTTPCommon* message, const char* body,
                     int32_t bodyLength, int32_t total);
    // Steps over what is left of a refused message; true once nothing is.
    bool SkipRefused();
    // Consumes length bytes of a refused message, now or as they come.
    void Refuse(int64_t length, const char* why);

    TPTCPClient* m_pTransport = nullptr;
    IRTSPListener* m_pListener = nullptr;
    CRTSPBuffer m_buffer;
    std::map<int32_t, AX_IAddRefAble*> m_pending;
    CNewMutex* m_pPendingLock = nullptr;
    // Bytes of a refused message still to arrive and be stepped over.
    int64_t m_nSkipBytes = 0;
    std::atomic<int64_t> m_nRefused{0};
};
