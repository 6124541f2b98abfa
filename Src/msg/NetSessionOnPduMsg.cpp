#include "Src/msg/NetSessionOnPduMsg.h"

#include "cfl/CFLMessage.h"

namespace RWSdk {

NetSessionOnPduMsg::~NetSessionOnPduMsg()
{
    SetPacket(nullptr);
}

void NetSessionOnPduMsg::SetPacket(CFLMessage* packet)
{
    if (packet)
        packet->AddRef();
    if (m_pPacket)
        m_pPacket->Release();
    m_pPacket = packet;
}

void NetSessionOnPduMsg::SetBody(const void* body, int length)
{
    m_body.clear();
    if (body && length > 0)
        m_body.assign(static_cast<const char*>(body), static_cast<const char*>(body) + length);
}

}  // namespace RWSdk
