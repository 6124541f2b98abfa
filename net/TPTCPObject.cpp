#include "net/TPTCPObject.h"

#include <sys/socket.h>

#include <algorithm>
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
    ssize_t received = recv(socket, ReceiveBuffer(), static_cast<size_t>(m_nBufferLength), 0);
    if (received > 0)
        return static_cast<int32_t>(received);
    // Readiness without data (a spurious wake-up) is not a closed connection.
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return -1;
    return 0;
}

TPSendQueue* TPTCPObject::QueueOfSocket(int32_t)
{
    return &m_sendQueue;
}

int32_t TPTCPObject::SendPass(int32_t socket, int32_t maxItems)
{
    int32_t done = 0;
    while (maxItems < 0 || done < maxItems) {
        TPSendQueue* queue = QueueOfSocket(socket);
        if (!queue || queue->empty())
            break;
        DataRow* row = queue->front();
        int32_t sent = SendStream(row->m_nSocket, row->m_pData, row->m_nLength);
        if (sent < 0)
            break;
        if (sent < row->m_nLength) {
            if (m_partial == PartialSend::MARKED)
                row->m_nPartlySent = 1;
            OnPartialSend(socket, row, sent);
            break;
        }
        CompleteHead(*queue);
        ++done;
    }
    return done;
}

void TPTCPObject::OnPartialSend(int32_t socket, DataRow* row, int32_t sent)
{
    int32_t answer = 0;
    if (m_pListener) {
        // Held so that the row cannot go back to the pool and come out as
        // another send while the listener runs.
        row->AddRef();
        const int32_t key = row->m_nKey;
        const int32_t sendId = row->m_nSendId;
        answer = Unlocked([&] { return m_pListener->OnSendDone(m_nObjectId, key, sendId, sent); });
    }
    TPSendQueue* queue = QueueOfSocket(socket);
    const bool queued = queue && std::find(queue->begin(), queue->end(), row) != queue->end();
    if (answer == 1) {
        if (queued)
            ReleaseQueue(*queue);
    } else if (queued && queue->front() == row) {
        row->m_pData += sent;
        row->m_nLength -= sent;
    }
    if (m_pListener)
        row->Release();
}

int32_t TPTCPObject::SendIfWritable(int32_t socket, int32_t& count, TPSocketSet& writeSet, int32_t maxItems)
{
    if (count <= 0 || !writeSet.IsSet(socket))
        return 0;
    --count;
    TPSendQueue* queue = QueueOfSocket(socket);
    if (!queue || queue->empty())
        return 0;
    SendPass(socket, maxItems);
    return 1;
}
