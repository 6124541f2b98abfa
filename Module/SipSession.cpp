#include "Module/SipSession.h"

#include <arpa/inet.h>

#include <cstring>
#include <random>

#include "Src/RWSDKLog.h"
#include "sipua/SipStack.h"

namespace RWSdk {

namespace {

const int kListenTries = 8;
const char kNobody[] = "0.0.0.0";

}  // namespace

SipSession::SipSession() : ServerSession(kUnit)
{
    m_pSip.reset(new ISip);
    m_pSip->SetSink(this, this);
    m_pSip->Start("sipAgent");
}

SipSession::~SipSession()
{
    if (m_pSip)
        m_pSip->Stop();
    m_pSip.reset();
    DisableSip();
}

int SipSession::EnableSip()
{
    if (m_bSipEnabled.load())
        return 0;
    char localIp[sizeof m_szLocalIp];
    memcpy(localIp, m_szLocalIp, sizeof localIp);
    localIp[sizeof localIp - 1] = '\0';
    in_addr ip{};
    if (inet_pton(AF_INET, localIp, &ip) != 1 || ip.s_addr == htonl(INADDR_ANY)) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "SIP not enabled: no local address of the CMS connection [%s]", localIp);
        return -1;
    }
    if (ISip::Stack().LocalPort() > 0) {
        // Another session of this process listens already.
        m_nSipPort = ISip::Stack().LocalPort();
        m_bOwnsPort = false;
    } else {
        const bool bStarted = ISip::StackStart() == 0;
        std::random_device seed;
        std::mt19937 engine(seed());
        std::uniform_int_distribution<int> offset(0, kPortSpan - 1);
        // A taken port gets another try on a new one.
        bool bListening = false;
        for (int i = 0; i < kListenTries && !bListening; ++i) {
            m_nSipPort = kFirstPort + offset(engine);
            bListening = ISip::Listen(localIp, m_nSipPort) == 0;
        }
        if (!bListening) {
            if (bStarted)
                ISip::StackEnd();
            RWSDK_LOG(RWSDK_LOG_ERROR, "SIP not enabled: no free port on %s", localIp);
            return -1;
        }
        m_bOwnsPort = true;
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl Listen port:%d", m_nSipPort.load());
    // Nothing is heard before the first REGISTER names the SCS.
    ISip::Stack().SetTrustedPeer(kNobody);
    m_bSipEnabled = true;
    return 0;
}

void SipSession::DisableSip()
{
    // Serialised with EnableSip: both run on the module's thread or while it
    // is stopped. The flag drops once the port is closed.
    if (!m_bSipEnabled.load())
        return;
    if (m_bOwnsPort && ISip::StackRunning())
        ISip::StackEnd();
    m_bOwnsPort = false;
    m_bSipEnabled = false;
    RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl SIP port %d closed", m_nSipPort.load());
}

int SipSession::SendSip(CSIPPacket* packet)
{
    if (!packet)
        return 52;
    m_pSip->Send(packet);
    return 0;
}

}  // namespace RWSdk
