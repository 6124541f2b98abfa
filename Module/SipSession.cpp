#include "Module/SipSession.h"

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
    ISip::StackStart();
    m_pSip.reset(new ISip);
    m_pSip->SetSink(this, this);
    if (ISip::Stack().LocalPort() > 0) {
        // Another session of this process listens already.
        m_nSipPort = ISip::Stack().LocalPort();
    } else {
        std::random_device seed;
        std::mt19937 engine(seed());
        std::uniform_int_distribution<int> offset(0, kPortSpan - 1);
        // A taken port gets another try on a new one.
        for (int i = 0; i < kListenTries; ++i) {
            m_nSipPort = kFirstPort + offset(engine);
            if (ISip::Listen(m_nSipPort) == 0)
                break;
        }
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "SCSClientMdl Listen port:%d", m_nSipPort);
    // Nothing is heard before the first REGISTER names the SCS.
    ISip::Stack().SetTrustedPeer(kNobody);
    m_pSip->Start("sipAgent");
}

SipSession::~SipSession()
{
    if (m_pSip)
        m_pSip->Stop();
    m_pSip.reset();
    if (ISip::StackRunning())
        ISip::StackEnd();
}

int SipSession::SendSip(CSIPPacket* packet)
{
    if (!packet)
        return 52;
    m_pSip->Send(packet);
    return 0;
}

}  // namespace RWSdk
