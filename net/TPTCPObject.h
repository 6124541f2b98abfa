#pragma once

#include "net/ITPObject.h"

// The stream socket objects' common steps: the queue limit of Send, one
// system send or receive, and the send passes over a queue.
class TPTCPObject : public ITPObject {
public:
    // Refuse sends while this many items are queued (a server: on that
    // connection); 0: no limit.
    int32_t SetQueueLimit(int32_t limit);

protected:
    // Whether a partial send marks its item, so that ClearSendQueue can keep
    // it and no connection gets half a message.
    enum class PartialSend { UNMARKED, MARKED };

    TPTCPObject(ITPListener* listener, CNewMutex* lock, int32_t objectId, PartialSend partial);

    // Send's queueing step (lock held): TP_ERR_FAILED while the queue is at
    // its limit, else QueueRow's result.
    int32_t QueueWithinLimit(TPSendQueue& queue, int32_t key, const char* data, int32_t length,
                             int32_t socket);
    // Send pass over the queue of socket, at most maxItems items (-1: until
    // the queue is empty or a send is partial or fails). The queue is looked
    // up again after every notice, as the listener may close the connection.
    // Returns the number of items that went out whole.
    int32_t SendPass(int32_t socket, int32_t maxItems);
    // The queue that holds the sends of socket, or nullptr; lock held.
    virtual TPSendQueue* QueueOfSocket(int32_t socket);
    // PollSets' send step for one socket: when a ready pair is left and the
    // socket is in writeSet, uses it up and runs a send pass of at most
    // maxItems over its queue. 1 when items were waiting, else 0.
    int32_t SendIfWritable(int32_t socket, int32_t& count, TPSocketSet& writeSet, int32_t maxItems);
    // One stream send with MSG_NOSIGNAL of at most kMaxSendChunk bytes.
    static int32_t SendStream(int32_t socket, const char* data, int32_t length);
    // One receive into the object's buffer: bytes (> 0), 0 when the peer closed
    // or the receive failed, -1 when nothing was there after all.
    int32_t ReceiveStream(int32_t socket);

private:
    // A partial send of sent bytes of row, the head of socket's queue: the
    // listener is asked (lock released) whether to keep the rest or drop the
    // queue.
    void OnPartialSend(int32_t socket, DataRow* row, int32_t sent);

    int32_t m_nQueueLimit = 0;
    PartialSend m_partial;
};
