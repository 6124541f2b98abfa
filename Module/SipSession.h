#pragma once

#include <atomic>
#include <memory>

#include "Module/ISip.h"
#include "Module/ISipEvent.h"
#include "Module/ServerSession.h"

namespace RWSdk {

// The SIP side of the SCS module: owns the SIP user agent and takes its
// packets. The agent listens only while calls are enabled, on a random UDP
// port from 4000 up of the CMS connection's local address. Its TCP socket is
// never used.
class SipSession : public ServerSession, public ISipEvent {
public:
    static constexpr int kUnit = 7;
    static constexpr int kFirstPort = 4000;
    static constexpr int kPortSpan = 32768;

    SipSession();
    ~SipSession() override;

    // Opens the SIP port on the CMS connection's local address (m_szLocalIp);
    // 0, also when open already; -1 without a usable address or a free port.
    // On the module's thread, or while it is stopped.
    int EnableSip();
    // Closes the port again; nothing when it is closed.
    void DisableSip();
    bool IsSipEnabled() const { return m_bSipEnabled.load(); }

    // 52 for a null packet; otherwise hands it to the agent and returns 0.
    int SendSip(CSIPPacket* packet);

    int32_t OnCmd(int32_t, int32_t, CFLMessage*) override { return 0; }
    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage*, const char*) override { return 0; }
    int32_t onError(int32_t, int32_t, int32_t) override { return 0; }
    int OnData(int, const char*, int) override { return 0; }
    int DealWithNetClose(int, int) override { return 0; }

    int GetSipPort() const { return m_nSipPort; }
    ISip* GetSip() const { return m_pSip.get(); }

protected:
    std::unique_ptr<ISip> m_pSip;
    char m_szLocalIp[46] = {};
    std::atomic<int> m_nSipPort{0};
    char m_szCmsIp[46] = {};

private:
    std::atomic<bool> m_bSipEnabled{false};
    // This session opened the stack's port, so it closes it.
    bool m_bOwnsPort = false;
};

}  // namespace RWSdk
