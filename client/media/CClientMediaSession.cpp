/*
 * Turns the connect and close events of a connection into render messages for the callback given
 * at construction.
 */
#include "client/media/CClientMediaSession.h"

namespace GXM {

CClientMediaSession::CClientMediaSession(wbl::DNetEngine* engine, RenderMsgCallBack callback, void* user,
                                         int port)
    : CMediaSession(engine), m_callback(callback), m_pUser(user), m_nPort(port)
{
}

int CClientMediaSession::OnClose()
{
    Report(-1);
    return 0;
}

int CClientMediaSession::OnConnect()
{
    Report(0);
    return 0;
}

void CClientMediaSession::Report(int state)
{
    if (!m_callback)
        return;
    MediaSessionMsg msg;
    msg.nResult = 0;
    // The state travels in nPort and the play port in nPlayPort; nResult stays 0 even for a close.
    msg.nPort = state;
    msg.nPlayPort = m_nPort;
    m_callback(0, &msg, m_pUser);
}

}  // namespace GXM
