#pragma once

#include <memory>
#include <string>

#include "sipua/SipOsip.h"

namespace sipua {

// What the stack reports to its user, one event at a time.
enum class SipEventType {
    RegistrationSuccess,
    RegistrationFailure,
    CallInvite,
    CallReinvite,
    // A placed call that got no final answer in time (the event carries a
    // local 408).
    CallNoAnswer,
    CallProceeding,
    CallRinging,
    CallAnswered,
    CallRedirected,
    CallRequestFailure,
    CallServerFailure,
    CallGlobalFailure,
    CallAck,
    CallCancelled,
    CallClosed,
    CallReleased,
    CallMessageNew,
    CallMessageAnswered,
    CallMessageFailure,
    MessageNew,
    MessageAnswered,
    MessageRedirected,
    MessageRequestFailure,
    MessageServerFailure,
    MessageGlobalFailure,
    // A 2xx to a SUBSCRIBE we sent.
    SubscriptionAnswered,
    // A NOTIFY of a subscription we made, answered 200 by the stack.
    SubscriptionNotify,
    // A SUBSCRIBE that starts a subscription to us, and one that refreshes a
    // subscription we accepted (its To carries our tag).
    InSubscriptionNew,
    SubscriptionUpdate,
};

const char* SipEventTypeName(SipEventType type);

// One event with its own copies of the messages it names. The source is
// where the message that caused it came from (empty for a local time-out).
struct SipEvent {
    SipEvent() = default;
    ~SipEvent();
    SipEvent(const SipEvent&) = delete;
    SipEvent& operator=(const SipEvent&) = delete;

    SipEventType type = SipEventType::MessageNew;
    int tid = 0;
    int cid = 0;
    int did = 0;
    int rid = 0;
    osip_message_t* request = nullptr;
    osip_message_t* response = nullptr;
    std::string sourceIp;
    int sourcePort = 0;
};

using SipEventPtr = std::unique_ptr<SipEvent>;

}  // namespace sipua
