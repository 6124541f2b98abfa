#pragma once

#include <string>

#include "client/media/CMediaSession.h"
#include "client/media/RenderMsg.h"

namespace GXM {

// A forwarding connection of a play port: reports its state to the caller's
// render-message callback (0 connected, -1 closed).
class CClientMediaSession : public CMediaSession {
public:
    CClientMediaSession(wbl::DNetEngine* engine, RenderMsgCallBack callback, void* user, int port);

    int OnData(const char*, int) override { return 0; }
    int OnClose() override;
    int OnConnect() override;

    int Port() const { return m_nPort; }
    std::string m_strPeer;
    int m_nFraming = 0;  // 1: RTP wrap, else raw

private:
    void Report(int state);

    RenderMsgCallBack m_callback;
    void* m_pUser;
    int m_nPort;
};

}  // namespace GXM
