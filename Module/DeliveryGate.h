#pragma once

#include <condition_variable>

namespace RWSdk {

// Calls out to a listener with the owner's lock released, and lets the owner
// wait until no such call is under way, say before the listener it replaced
// may be freed. A wait made from inside one of the gate's calls does not wait
// for the calls its own thread is inside.
class DeliveryGate {
public:
    // Runs call with lock (held on entry) released; held again on return.
    template <class Lock, class Call>
    auto Run(Lock& lock, Call&& call) -> decltype(call())
    {
        struct Inside {
            Inside(DeliveryGate* gate, Lock& held) : gate(gate), lock(held), frame{gate, t_frame}
            {
                ++gate->m_nInside;
                t_frame = &frame;
                lock.unlock();
            }
            ~Inside()
            {
                lock.lock();
                t_frame = frame.outer;
                --gate->m_nInside;
                gate->m_done.notify_all();
            }
            DeliveryGate* gate;
            Lock& lock;
            Frame frame;
        } inside(this, lock);
        return call();
    }

    // Waits, lock held, until the calls of other threads have ended.
    template <class Lock>
    void WaitIdle(Lock& lock)
    {
        int own = 0;
        for (const Frame* f = t_frame; f; f = f->outer)
            own += f->gate == this ? 1 : 0;
        m_done.wait(lock, [&] { return m_nInside <= own; });
    }

private:
    struct Frame {
        const DeliveryGate* gate;
        const Frame* outer;
    };

    std::condition_variable_any m_done;
    int m_nInside = 0;
    // The calls this thread is inside, innermost first.
    static inline thread_local const Frame* t_frame = nullptr;
};

}  // namespace RWSdk
