#pragma once

#include <cstdint>

// Notices of a socket object to its owner. The first argument is always the
// object id given to the socket object's constructor. Notices run on the
// thread that polls the object.
class ITPListener {
public:
    virtual ~ITPListener() {}

    // Bytes received. connId is the socket for the two clients, the connection
    // id for a TCP server and the peer id for a UDP server. The bytes lie in
    // the object's receive buffer and are valid only during the call.
    virtual int32_t OnData(int32_t objectId, int32_t connId, const char* data, int32_t length) = 0;

    // The peer closed the connection or a receive failed (TCP only).
    virtual int32_t OnClose(int32_t objectId, int32_t connId) = 0;

    // A TCP server accepted a connection or a UDP server heard a new sender.
    // peerIp is numeric text, peerPort in host order. 0 accepts; anything
    // else refuses (the connection is closed, the sender is not recorded).
    virtual int32_t OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort) = 0;

    // A queued send made progress. sentBytes 0: the item went out whole and
    // left the queue. sentBytes > 0 (TCP): a partial send of that many bytes;
    // answer 0 keeps the rest at the head, 1 drops every item of that socket.
    virtual int32_t OnSendDone(int32_t objectId, int32_t key, int32_t sendId, int32_t sentBytes) = 0;

    // The send queue length moved by more than the watermark since the last
    // report.
    virtual int32_t OnSendQueue(int32_t objectId, int32_t, int32_t, int32_t queueLength)
    {
        (void)objectId;
        (void)queueLength;
        return 0;
    }

    // A timer fired; the answer 1 removes it.
    virtual int32_t OnTimer(int32_t timerId, int32_t userValue)
    {
        (void)timerId;
        (void)userValue;
        return 0;
    }
};
