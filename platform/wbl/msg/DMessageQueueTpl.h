#pragma once

#include "wbl/msg/DMessageQueue.h"

namespace wbl {

// A queue whose messages go to a member function of a worker object, for
// classes that hold their queue instead of deriving from it. The worker stops
// the queue before it goes away.
template <class T>
class DMessageQueueTpl : public DMessageQueue {
public:
    using Handler = void (T::*)(DMessage*);

    DMessageQueueTpl(T* worker, Handler handler, int threadCount, int capacity)
        : DMessageQueue(threadCount, capacity), m_pWorker(worker), m_handler(handler)
    {
    }
    ~DMessageQueueTpl() override { Stop(); }

protected:
    void DispatchMsg(DMessage* msg) override
    {
        if (m_pWorker && m_handler)
            (m_pWorker->*m_handler)(msg);
    }

private:
    T* m_pWorker;
    Handler m_handler;
};

}  // namespace wbl
