// Feeds arbitrary datagrams to the SIP stack's receive path, then answers
// every event the way the SCS module does (answers, ACKs, hang-ups).
#include <cstddef>
#include <cstdint>

#include "sipua/SipStack.h"

namespace {

// Hands datagrams to one stack that is set up on first use and kept for the whole process, so
// calls and transactions from one input can still be there for the next. Each input is received in
// full before the resulting events are drained and answered.
sipua::SipStack& Stack()
{
    static sipua::SipStack* stack = [] {
        auto* s = new sipua::SipStack;
        s->Init();
        s->Listen(17, "127.0.0.1", 0, 2, 0);
        s->SetTransactionTimeout(100);
        return s;
    }();
    return *stack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sipua::SipStack& stack = Stack();
    // Up to four datagrams, separated by a zero byte.
    size_t start = 0;
    // start may equal size, so an empty input or one ending in a zero byte still delivers an empty
    // datagram. "A", zero, "B" gives two.
    for (int n = 0; n < 4 && start <= size; ++n) {
        size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        stack.ReceiveDatagram(reinterpret_cast<const char*>(data) + start, end - start, "127.0.0.1", 5080);
        start = end + 1;
    }
    while (sipua::SipEventPtr e = stack.WaitEvent(0, 0)) {
        osip_message_t* m = nullptr;
        switch (e->type) {
            case sipua::SipEventType::CallInvite:
                // The call is accepted and then ended at once, which takes it through both set-up
                // and hang-up.
                stack.CallSendAnswer(e->tid, 200, nullptr);
                stack.CallTerminate(e->cid, e->did);
                break;
            case sipua::SipEventType::CallMessageNew:
                stack.CallSendAnswer(e->tid, 200, nullptr);
                break;
            case sipua::SipEventType::InSubscriptionNew:
            case sipua::SipEventType::SubscriptionUpdate:
                if (stack.MessageBuildAnswer(e->tid, 200, &m) == 0)
                    stack.MessageSendAnswer(e->tid, 200, m);
                break;
            case sipua::SipEventType::MessageNew:
                // 486 is SIP's "Busy Here", so this path builds a refusal. m is sent only when
                // building it succeeded.
                if (stack.MessageBuildAnswer(e->tid, 486, &m) == 0)
                    stack.MessageSendAnswer(e->tid, 486, m);
                break;
            case sipua::SipEventType::CallAnswered:
                if (stack.CallBuildAck(e->did, &m) == 0)
                    stack.CallSendAck(e->did, m);
                break;
            default:
                break;
        }
    }
    return 0;
}
