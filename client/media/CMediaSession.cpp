#include "client/media/CMediaSession.h"

#include "client/media/CMediaSocketHandler.h"
#include "wbl/net/DNetEngine.h"

namespace GXM {

CMediaSession::CMediaSession(wbl::DNetEngine* engine) : m_pEngine(engine) {}

CMediaSession::~CMediaSession() = default;

int CMediaSession::Connect(const std::string& peer, int port)
{
    if (!m_pEngine)
        return -1;
    m_handler = new CMediaSocketHandler(this);
    m_nSocket = m_pEngine->CreateSocket(m_handler.get());
    if (m_nSocket < 0)
        return -1;
    m_pEngine->SetSendBufSize(m_nSocket, kSendBuffer);
    // The engine connects at once (5 s at most); the outcome is reported
    // before this returns.
    if (m_pEngine->StartTcpClient(m_nSocket, peer.c_str(), port, kConnectTimeOutMs) != 0) {
        m_pEngine->CloseSocket(m_nSocket);
        m_nSocket = -1;
        m_handler->OnClose(-1, -1);
        return -1;
    }
    m_handler->Connected();
    return 0;
}

void CMediaSession::Close()
{
    if (m_nSocket >= 0 && m_pEngine)
        m_pEngine->CloseSocket(m_nSocket);
    m_nSocket = -1;
    if (m_handler)
        m_handler->Detach();
}

int CMediaSession::Send(const char* data, int length)
{
    if (!m_pEngine || m_nSocket < 0)
        return -1;
    return m_pEngine->Send(m_nSocket, data, length);
}

CMediaSocketHandler::CMediaSocketHandler(CMediaSession* session) : m_session(session) {}

wbl::DRefPtr<CMediaSession> CMediaSocketHandler::Session()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session;
}

void CMediaSocketHandler::Connected()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bConnected)
            return;
        m_bConnected = true;
    }
    if (wbl::DRefPtr<CMediaSession> s = Session())
        s->OnConnect();
}

void CMediaSocketHandler::OnData(int, const char* data, int length)
{
    if (wbl::DRefPtr<CMediaSession> s = Session())
        s->OnData(data, length);
}

void CMediaSocketHandler::OnClose(int, int)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bConnected = false;
    }
    if (wbl::DRefPtr<CMediaSession> s = Session())
        s->OnClose();
}

void CMediaSocketHandler::Detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_session.reset();
}

}  // namespace GXM
