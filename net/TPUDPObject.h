#pragma once

#include <sys/socket.h>

#include "net/ITPObject.h"

// The datagram socket objects' common passes: the poll of their one socket
// and their share of a shared wait (one send attempt, then every waiting
// datagram). Each received datagram goes to OnDatagram.
class TPUDPObject : public ITPObject {
public:
    int32_t PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed) override;

protected:
    // Which pass received a datagram.
    enum class Pass {
        OWN,     // the object's own Poll: one datagram
        SHARED,  // PollSets: every datagram waiting
    };

    TPUDPObject(ITPListener* listener, CNewMutex* lock, int32_t objectId);

    int32_t PollSocket(AX_Guard<CNewMutex>& guard) override;
    // A datagram of length > 0 bytes in the receive buffer, from `from`;
    // called with the lock held, which the notices release.
    virtual void OnDatagram(const sockaddr_storage& from, int32_t fromLength, int32_t length, Pass pass) = 0;

private:
    // Send pass: the head goes out whole (through SendRaw with the item's
    // key) or stays at the head, at most `attempts` tries. An item whose peer
    // is gone is dropped. Returns the items sent.
    int32_t SendPass(TPSendQueue& queue, int32_t attempts);
    // Returns the receives that did not fail (empty datagrams count, but are
    // not handed on).
    int32_t ReceiveDatagrams(Pass pass);
};
