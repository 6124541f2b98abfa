/*
 * Drives one datagram socket and one send queue for the client and server objects. PollSocket
 * waits itself, receives, then sends; PollSets tries one send, then empties the socket. Rows leave
 * through the virtual SendRaw, whose result decides whether the head is completed, dropped or
 * kept.
 */
#include "net/TPUDPObject.h"

#include "net/DataRow.h"

TPUDPObject::TPUDPObject(ITPListener* listener, CNewMutex* lock, int32_t objectId)
    : ITPObject(listener, lock, objectId)
{
    m_bDatagram = true;
}

int32_t TPUDPObject::ReceiveDatagrams(Pass pass)
{
    int32_t received = 0;
    do {
        sockaddr_storage from{};
        int32_t fromLength = 0;
        int32_t length = RecvFrom(ReceiveBuffer(), m_nBufferLength, &from, &fromLength);
        // Here continue goes to the loop condition, so in an OWN pass a truncated datagram ends
        // the loop with 0 received.
        if (length == kRecvTruncated)
            continue;  // dropped and counted; the next datagram may be whole
        if (length < 0)
            break;
        ++received;
        if (length >= 1)
            OnDatagram(from, fromLength, length, pass);
    } while (pass == Pass::SHARED);
    return received;
}

int32_t TPUDPObject::PollSocket(AX_Guard<CNewMutex>&)
{
    bool readable = false;
    bool writable = false;
    int32_t result = WaitOnSocket(&readable, &writable);
    if (readable)
        ReceiveDatagrams(Pass::OWN);
    // The socket is tested again because notices during the receive release the lock, and it may
    // have been closed.
    if (writable && m_socket >= 0)
        SendPass(m_sendQueue, static_cast<int32_t>(m_sendQueue.size()));
    CheckWatermark(static_cast<int32_t>(m_sendQueue.size()));
    return result;
}

int32_t TPUDPObject::PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t&)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return 0;
    int32_t events = SendPass(m_sendQueue, 1);
    if (count > 0 && writeSet.IsSet(m_socket))
        --count;
    if (count > 0 && readSet.IsSet(m_socket)) {
        --count;
        events += ReceiveDatagrams(Pass::SHARED);
    }
    return events;
}

int32_t TPUDPObject::SendPass(TPSendQueue& queue, int32_t attempts)
{
    int32_t done = 0;
    while (attempts-- > 0 && !queue.empty()) {
        DataRow* row = queue.front();
        int32_t sent = SendRaw(row->m_nKey, row->m_pData, row->m_nLength);
        if (sent == TP_ERR_UNKNOWN_ID) {
            // Nobody left to send to: the item would block the queue forever.
            queue.pop_front();
            row->Release();
            continue;
        }
        // The head stays and the try is spent. A row of length 0 matches SendRaw's 0 and completes
        // without a datagram.
        if (sent != row->m_nLength)
            continue;
        CompleteHead(queue);
        ++done;
    }
    return done;
}
