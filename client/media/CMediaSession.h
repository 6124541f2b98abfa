#pragma once

#include <string>

#include "wbl/ref/DRefObj.h"

namespace wbl {
class DNetEngine;
}

namespace GXM {

class CMediaSocketHandler;

// A TCP connection over the render module's network engine.
class CMediaSession : public virtual wbl::DRefObj {
public:
    explicit CMediaSession(wbl::DNetEngine* engine);
    ~CMediaSession() override;

    // Connects (5 s at most): 0 and OnConnect, or -1 and OnClose. Not to be
    // called under a lock the media data path takes.
    int Connect(const std::string& peer, int port);
    void Close();
    // The engine's send result: 0 when all went out.
    int Send(const char* data, int length);

    virtual int OnData(const char* data, int length) = 0;
    virtual int OnClose() = 0;
    virtual int OnConnect() = 0;

    enum { kSendBuffer = 5242880, kConnectTimeOutMs = 5000 };

private:
    int m_nSocket = -1;
    wbl::DNetEngine* m_pEngine;
    wbl::DRefPtr<CMediaSocketHandler> m_handler;
};

}  // namespace GXM
