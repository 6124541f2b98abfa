#pragma once

#include <mutex>

#include "wbl/net/DSocketHandler.h"
#include "wbl/ref/DRefObj.h"

namespace GXM {

class CMediaSession;

// Passes the engine's socket events to its session until detached.
class CMediaSocketHandler : public wbl::DSocketHandler {
public:
    explicit CMediaSocketHandler(CMediaSession* session);
    // The connect outcome, reported by the session's connect call.
    void Connected();
    void OnData(int socketId, const char* data, int length) override;
    void OnClose(int socketId, int error) override;
    // Forgets the session: no more calls reach it.
    void Detach();

private:
    wbl::DRefPtr<CMediaSession> Session();

    std::mutex m_mutex;
    wbl::DRefPtr<CMediaSession> m_session;
    bool m_bConnected = false;
};

}  // namespace GXM
