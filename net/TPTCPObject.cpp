#include "net/TPTCPObject.h"

#include <sys/socket.h>

#include <cerrno>

#include "net/DataRow.h"

TPTCPObject::TPTCPObject(ITPListener* listener, CNewMutex* lock, int32_t objectId, PartialSend partial)
    : ITPObject(listener, lock, objectId), m_partial(partial)
{
}

int32_t TPTCPObject::SetQueueLimit(int32_t limit)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    m_nQueueLimit = limit;
    return 0;
}

int32_t TPTCPObject::QueueWithinLimit(TPSendQueue& queue, int32_t key, const char* data, int32_t length,
                                      int32_t socket)
{
    if (m_nQueueLimit != 0 && static_cast<int32_t>(queue.size()) >= m_nQueueLimit)
        return TP_ERR_FAILED;
    return QueueRow(queue, key, data, length, socket);
}

int32_t TPTCPObject::SendStream(int32_t socket, const char* data, int32_t length)
{
    if (socket < 0)
        return -1;
    if (length <= 0)
        return 0;
    if (length > kMaxSendChunk)
        length = kMaxSendChunk;
    ssize_t sent = send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    return sent < 0 ? -1 : static_cast<int32_t>(sent);
}

int32_t TPTCPObject::ReceiveStream(int32_t socket)
{
    ssize_t received = recv(socket, m_pBuffer, static_cast<size_t>(m_nBufferLength), 0);
    if (received > 0)
        return static_cast<int32_t>(received);
    // Readiness without data (a spurious wake-up) is not a closed connection.
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return -1;
    return 0;
}

int32_t TPTCPObject::SendPass(TPSendQueue& queue, int32_t maxItems)
{
    int32_t limit = maxItems < 0 ? -1 : maxItems;
    int32_t done = 0;
    while (!queue.empty() && (limit < 0 || done < limit)) {
        DataRow* row = queue.front();
        int32_t sent = SendStream(row->m_nSocket, row->m_pData, row->m_nLength);
        if (sent < 0)
            break;
        if (sent < row->m_nLength) {
            if (m_partial == PartialSend::MARKED)
                row->m_nPartlySent = 1;
            int32_t answer =
                m_pListener ? m_pListener->OnSendDone(m_nObjectId, row->m_nKey, row->m_nSendId, sent) : 0;
            if (answer == 1) {
                ReleaseQueue(queue);
            } else if (!queue.empty() && queue.front() == row) {
                row->m_pData += sent;
                row->m_nLength -= sent;
            }
            break;
        }
        CompleteHead(queue);
        ++done;
    }
    return done;
}

int32_t TPTCPObject::SendIfWritable(int32_t socket, TPSendQueue* queue, int32_t& count, TPSocketSet& writeSet,
                                    int32_t maxItems)
{
    if (count <= 0 || !writeSet.IsSet(socket))
        return 0;
    --count;
    if (!queue || queue->empty())
        return 0;
    SendPass(*queue, maxItems);
    return 1;
}
