#include "RTSP/CRTSPClient.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "AX_API/AX_Log.h"
#include "AX_API/AX_ParseResult.h"
#include "AX_API/AX_Str.h"

namespace {

using Notice = int32_t (IRTSPListener::*)(int32_t, int32_t, CRTSPPdu*);

struct MethodRoute {
    int32_t method;
    Notice notice;
};

// Requests from the server by method; everything else goes to OnMessage.
const MethodRoute kRoutes[] = {
    {HTTP_METHOD_OPTIONS, &IRTSPListener::OnOptions},
    {HTTP_METHOD_DESCRIBE, &IRTSPListener::OnDescribe},
    {HTTP_METHOD_ANNOUNCE, &IRTSPListener::OnAnnounce},
    {HTTP_METHOD_SETUP, &IRTSPListener::OnSetup},
    {HTTP_METHOD_PLAY, &IRTSPListener::OnPlay},
    {HTTP_METHOD_PAUSE, &IRTSPListener::OnPause},
    {HTTP_METHOD_TEARDOWN, &IRTSPListener::OnTeardown},
    {HTTP_METHOD_GET_PARAMETER, &IRTSPListener::OnGetParameter},
    {HTTP_METHOD_SET_PARAMETER, &IRTSPListener::OnSetParameter},
    {HTTP_METHOD_RECORD, &IRTSPListener::OnRecord},
};

// The CSeq of a response head that could not be read, or -1: a plain
// "CSeq:" line of up to nine digits in an "RTSP/" status line's head.
int32_t RefusedAnswerCSeq(const char* head, int32_t length)
{
    if (length < 5 || memcmp(head, "RTSP/", 5) != 0)
        return -1;
    const char* const end = head + length;
    for (const char* line = head; line < end;) {
        const char* eol = static_cast<const char*>(memchr(line, '\n', static_cast<size_t>(end - line)));
        const char* stop = eol ? eol : end;
        if (stop - line > 5 && strncasecmp(line, "CSeq:", 5) == 0) {
            const char* p = line + 5;
            while (p < stop && (*p == ' ' || *p == '\t'))
                ++p;
            int32_t value = 0;
            int digits = 0;
            while (p < stop && *p >= '0' && *p <= '9' && digits < 9) {
                value = value * 10 + (*p - '0');
                ++p;
                ++digits;
            }
            while (p < stop && (*p == ' ' || *p == '\t' || *p == '\r'))
                ++p;
            return digits > 0 && p == stop ? value : -1;
        }
        line = stop + 1;
    }
    return -1;
}

}  // namespace

CRTSPClient::CRTSPClient(IRTSPListener* listener)
    : m_pTransport(new TPTCPClient(this, new CThreadMutex())),
      m_pListener(listener),
      m_pPendingLock(new CThreadMutex())
{
    m_pPendingLock->AddRef();
}

CRTSPClient::~CRTSPClient()
{
    delete m_pTransport;
    m_pTransport = nullptr;
    {
        AX_Guard<CNewMutex> guard(*m_pPendingLock);
        for (auto& entry : m_pending)
            entry.second->Release();
        m_pending.clear();
    }
    m_pPendingLock->Release();
}

int32_t CRTSPClient::QueueWithHolder(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder)
{
    // Holding the transport lock across Send and the record means the
    // polling thread cannot finish this send before its holder is recorded,
    // in the same lock order as OnSendDone (transport, then pending).
    AX_Guard<CNewMutex> transportGuard(*m_pTransport->GetLock());
    int32_t sendId = m_pTransport->Send(key, data, length);
    if (sendId < 0)
        return sendId;
    AX_Guard<CNewMutex> pendingGuard(*m_pPendingLock);
    holder->AddRef();
    auto [slot, inserted] = m_pending.emplace(sendId, holder);
    if (!inserted) {
        // An id reused after wrapping whose old send never completed.
        slot->second->Release();
        slot->second = holder;
    }
    return sendId;
}

int32_t CRTSPClient::SendRequest(int32_t key, CRTSPPdu* unit)
{
    if (!unit)
        return -1;
    HTTPCommon* message = unit->GetMessage();
    if (!message)
        return -2;
    // A body of kBodySize or more is not in the output buffer; sending the
    // counted length would read past it.
    if (message->m_nContentLength >= HTTPCommon::kBodySize)
        return -3;
    const char* text = message->Serialize();
    if (!text || message->m_nOutputLength <= 0 || message->m_nOutputLength > HTTPCommon::kOutputSize)
        return -3;
    return QueueWithHolder(key, text, message->m_nOutputLength, unit);
}

int32_t CRTSPClient::SendData(int32_t, const char*, int32_t, AX_IAddRefAble*)
{
    return 0;
}

int32_t CRTSPClient::Connect(const char* ip, int32_t port)
{
    return m_pTransport->Connect(ip, port);
}

int32_t CRTSPClient::Connect(const char* ip, int32_t port, int32_t)
{
    return m_pTransport->Connect(ip, port);
}

int32_t CRTSPClient::Close()
{
    return m_pTransport->Close();
}

int32_t CRTSPClient::Close(int32_t)
{
    return m_pTransport->Close();
}

int32_t CRTSPClient::Poll()
{
    return m_pTransport->Poll();
}

int32_t CRTSPClient::SetTimeout(int32_t seconds, int32_t microseconds)
{
    if (seconds < 0 || microseconds < 0)
        return -1;
    return m_pTransport->SetTimeout(seconds, microseconds);
}

int32_t CRTSPClient::GetPendingCount()
{
    AX_Guard<CNewMutex> guard(*m_pPendingLock);
    return static_cast<int32_t>(m_pending.size());
}

int32_t CRTSPClient::OnData(int32_t objectId, int32_t socket, const char* data, int32_t length)
{
    int32_t result = ReceiveWhole(objectId, socket, data, length);
    if (result == kOverflow) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtsp pdu len too large, drop!");
        return 0;
    }
    return result;
}

int32_t CRTSPClient::Receive(int32_t objectId, int32_t socket, const char* data, int32_t length)
{
    if (length < 0 || (length > 0 && !data))
        return kOverflow;  // as the buffer refuses them
    while (length > 0) {
        const int32_t room = CRTSPBuffer::kMaxUnread - m_buffer.Available();
        const int32_t piece = room > 0 && room < length ? room : length;
        if (m_buffer.Append(data, piece) != 0)
            return kOverflow;
        int32_t result = CutReceived(objectId, socket);
        if (result < 0)
            return result;
        data += piece;
        length -= piece;
    }
    return 0;
}

int32_t CRTSPClient::ReceiveWhole(int32_t objectId, int32_t socket, const char* data, int32_t length)
{
    if (m_buffer.Append(data, length) != 0)
        return kOverflow;
    return CutReceived(objectId, socket);
}

int32_t CRTSPClient::CutReceived(int32_t objectId, int32_t socket)
{
    return DispatchMessages(objectId, socket, false);
}

bool CRTSPClient::SkipRefused()
{
    if (m_nSkipBytes <= 0)
        return true;
    const int32_t available = m_buffer.Available();
    const int32_t n = m_nSkipBytes < available ? static_cast<int32_t>(m_nSkipBytes) : available;
    m_buffer.Consume(n);
    m_nSkipBytes -= n;
    return m_nSkipBytes == 0;
}

void CRTSPClient::Refuse(int64_t length, const char* why)
{
    AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtsp: message of %lld bytes refused: %s",
                static_cast<long long>(length), why);
    ++m_nRefused;
    // The bytes not there yet are stepped over as they come.
    m_nSkipBytes = length;
    SkipRefused();
}

int64_t CRTSPClient::GetRefusedCount()
{
    return m_nRefused.load();
}

int32_t CRTSPClient::DispatchMessages(int32_t objectId, int32_t socket, bool stopAtInterleave)
{
    // Every message is consumed whole, head and body, whether it is handed
    // on or refused, so the next one starts where it should.
    while (SkipRefused() && m_buffer.Available() > 0) {
        const char* text = m_buffer.ReadPointer();
        int32_t available = m_buffer.Available();
        if (stopAtInterleave && text[0] == '$')
            return 0;
        int32_t head = 0;
        int64_t body = 0;
        const int32_t framed = HTTPCommon::FrameMessage(text, available, &head, &body);
        if (framed == AX_PARSE_HEAD_INCOMPLETE)
            return 0;
        if (framed != 0) {
            Refuse(head, "Content-Length is no length");
            continue;
        }
        if (body > HTTPCommon::MaxContentLength() || head + body > CRTSPBuffer::kMaxUnread) {
            const int32_t cseq = RefusedAnswerCSeq(text, head);
            Refuse(head + body, "body too large");
            if (cseq >= 0 && m_pListener)
                m_pListener->OnRefusedAnswer(objectId, socket, cseq);
            continue;
        }
        const int32_t total = head + static_cast<int32_t>(body);
        if (available < total)
            return 0;
        HTTPCommon* message = nullptr;
        int32_t consumed = 0;
        // A zero byte would end the head's lines early and hide the rest.
        if (!memchr(text, '\0', static_cast<size_t>(head)))
            message = HTTPCommon::CreateFromWholeText(text, total, &consumed);
        if (message && message->m_nContentLength != body) {
            message->AddRef();
            message->Release();
            message = nullptr;
        }
        if (!message) {
            // A refused answer is still told, so that its request does not wait for ever.
            const int32_t cseq = RefusedAnswerCSeq(text, head);
            Refuse(total, "unreadable head");
            if (cseq >= 0 && m_pListener)
                m_pListener->OnRefusedAnswer(objectId, socket, cseq);
            continue;
        }
        int32_t result = Dispatch(objectId, socket, message, text + head, static_cast<int32_t>(body), total);
        if (result < 0)
            return result;
    }
    return 0;
}

int32_t CRTSPClient::Dispatch(int32_t objectId, int32_t socket, HTTPCommon* message, const char* body,
                              int32_t bodyLength, int32_t total)
{
    CRTSPPdu* unit = nullptr;
    if (message->m_nMessageKind == HTTP_MESSAGE_REQUEST)
        unit = new CRTSPRequestPdu(static_cast<HTTPRequest*>(message));
    else if (message->m_nMessageKind == HTTP_MESSAGE_RESPONSE)
        unit = new CRTSPResponsePdu(static_cast<HTTPResponse*>(message));
    if (unit && bodyLength > HTTPCommon::kBodySize)
        unit->SetLongBody(body, bodyLength);
    m_buffer.Consume(total);
    if (!unit) {
        message->AddRef();
        message->Release();
        return -1;
    }
    unit->AddRef();
    if (m_pListener) {
        Notice notice = &IRTSPListener::OnMessage;
        if (message->m_nMessageKind == HTTP_MESSAGE_REQUEST) {
            for (const MethodRoute& route : kRoutes) {
                if (route.method == message->m_nMethod) {
                    notice = route.notice;
                    break;
                }
            }
        }
        (m_pListener->*notice)(objectId, socket, unit);
    }
    unit->Release();
    return 0;
}

int32_t CRTSPClient::OnClose(int32_t objectId, int32_t socket)
{
    return m_pListener ? m_pListener->OnDisconnect(objectId, socket) : 0;
}

int32_t CRTSPClient::OnConnect(int32_t objectId, int32_t connId, const char* peerIp, int32_t peerPort)
{
    return m_pListener ? m_pListener->OnConnect(objectId, connId, peerIp, peerPort) : 0;
}

int32_t CRTSPClient::OnSendDone(int32_t, int32_t, int32_t sendId, int32_t sentBytes)
{
    // A partial send still points into the holder's bytes.
    if (sentBytes != 0)
        return 0;
    std::vector<AX_IAddRefAble*> done;
    {
        AX_Guard<CNewMutex> guard(*m_pPendingLock);
        // The queue is first in, first out: when sendId is out, every send
        // queued before it has left the queue too (sent or dropped). Ids more
        // than 1000 below it are taken for sends queued after the counter
        // wrapped, still waiting.
        auto end = m_pending.upper_bound(sendId);
        for (auto it = m_pending.begin(); it != end;) {
            if (it->first == sendId || it->first >= sendId - 1000) {
                done.push_back(it->second);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (AX_IAddRefAble* holder : done)
        holder->Release();
    return 0;
}
