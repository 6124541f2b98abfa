#pragma once

#include <cstring>
#include <string>

#include "sipua/SipStack.h"

namespace sipua {

// Whether a message is a request of this method.
inline bool IsMethod(osip_message_t* msg, const char* method)
{
    return msg && msg->sip_method && strcmp(msg->sip_method, method) == 0;
}

// One call of the stack, placed or received.
struct SipStack::Call {
    ~Call()
    {
        if (invite)
            osip_message_free(invite);
        if (ack)
            osip_message_free(ack);
        if (answer2xx)
            osip_message_free(answer2xx);
        if (dialog)
            osip_dialog_free(dialog);
    }
    int cid = 0;
    int did = 0;
    bool uac = true;
    int inviteTid = 0;
    osip_message_t* invite = nullptr;
    osip_dialog_t* dialog = nullptr;
    osip_message_t* ack = nullptr;
    std::string localTag;
    std::string peerIp;
    int peerPort = 0;
    bool provisional = false;
    bool final = false;
    bool cancelWanted = false;
    bool cancelSent = false;
    bool closed = false;
    // Our 2xx to an incoming INVITE, sent again until its ACK comes.
    osip_message_t* answer2xx = nullptr;
    int64_t nextRetransmit = 0;
    int retransmitInterval = 500;
    int64_t giveUpAt = 0;
};

}  // namespace sipua
