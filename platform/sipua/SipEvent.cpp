#include "sipua/SipEvent.h"

namespace sipua {

SipEvent::~SipEvent()
{
    if (request)
        osip_message_free(request);
    if (response)
        osip_message_free(response);
}

const char* SipEventTypeName(SipEventType type)
{
    switch (type) {
        case SipEventType::RegistrationSuccess:
            return "RegistrationSuccess";
        case SipEventType::RegistrationFailure:
            return "RegistrationFailure";
        case SipEventType::CallInvite:
            return "CallInvite";
        case SipEventType::CallReinvite:
            return "CallReinvite";
        case SipEventType::CallNoAnswer:
            return "CallNoAnswer";
        case SipEventType::CallProceeding:
            return "CallProceeding";
        case SipEventType::CallRinging:
            return "CallRinging";
        case SipEventType::CallAnswered:
            return "CallAnswered";
        case SipEventType::CallRedirected:
            return "CallRedirected";
        case SipEventType::CallRequestFailure:
            return "CallRequestFailure";
        case SipEventType::CallServerFailure:
            return "CallServerFailure";
        case SipEventType::CallGlobalFailure:
            return "CallGlobalFailure";
        case SipEventType::CallAck:
            return "CallAck";
        case SipEventType::CallCancelled:
            return "CallCancelled";
        case SipEventType::CallClosed:
            return "CallClosed";
        case SipEventType::CallReleased:
            return "CallReleased";
        case SipEventType::CallMessageNew:
            return "CallMessageNew";
        case SipEventType::CallMessageAnswered:
            return "CallMessageAnswered";
        case SipEventType::CallMessageFailure:
            return "CallMessageFailure";
        case SipEventType::MessageNew:
            return "MessageNew";
        case SipEventType::MessageAnswered:
            return "MessageAnswered";
        case SipEventType::MessageRedirected:
            return "MessageRedirected";
        case SipEventType::MessageRequestFailure:
            return "MessageRequestFailure";
        case SipEventType::MessageServerFailure:
            return "MessageServerFailure";
        case SipEventType::MessageGlobalFailure:
            return "MessageGlobalFailure";
        case SipEventType::SubscriptionAnswered:
            return "SubscriptionAnswered";
        case SipEventType::SubscriptionNotify:
            return "SubscriptionNotify";
        case SipEventType::InSubscriptionNew:
            return "InSubscriptionNew";
        case SipEventType::SubscriptionUpdate:
            return "SubscriptionUpdate";
    }
    return "?";
}

}  // namespace sipua
