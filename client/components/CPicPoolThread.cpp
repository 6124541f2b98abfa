#include "client/components/CPicPoolThread.h"

#include "client/components/CCarPicInfo.h"
#include "client/components/IANPRMonitorComponent.h"

namespace GXM {

namespace {
class CPushPicDataMsg : public wbl::DMessage {
public:
    CPushPicDataMsg(int sequence, const std::string& nodeId, CCarPicInfo* record)
        : wbl::DMessage(0), m_nSequence(sequence), m_strNodeId(nodeId), m_pRecord(record)
    {
    }
    ~CPushPicDataMsg() override
    {
        if (m_pRecord)
            m_pRecord->Release();
    }
    int m_nSequence;
    std::string m_strNodeId;
    CCarPicInfo* m_pRecord;
};
}  // namespace

CPicPoolThread::CPicPoolThread() : wbl::DMessageQueue(1, 1024)
{
    Start();
}

CPicPoolThread::~CPicPoolThread()
{
    Stop();
}

void CPicPoolThread::AddListener(IANPRMonitorListener* listener, int filter)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_listeners.insert(std::make_pair(listener, filter));
}

void CPicPoolThread::DelListener(IANPRMonitorListener* listener)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_listeners.erase(listener);
}

int CPicPoolThread::Deliver(int sequence, const std::string& nodeId, CCarPicInfo* record)
{
    wbl::DRefPtr<CPushPicDataMsg> msg(new CPushPicDataMsg(sequence, nodeId, record));
    return PushMsg(msg.get());
}

void CPicPoolThread::DispatchMsg(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<CPushPicDataMsg*>(raw);
    if (!msg || !msg->m_pRecord)
        return;
    if (m_nCounter > 99)
        m_nCounter = 0;
    CCarPicInfo* record = msg->m_pRecord;
    record->SetIndex(m_nCounter++);
    std::lock_guard<std::mutex> guard(m_lock);
    int receivers = 0;
    for (const auto& l : m_listeners)
        receivers += l.second == -1 ? 1 : 0;
    if (receivers == 0)
        return;  // the message lets go of it
    // Each receiver releases it once.
    record->SetReceivers(receivers);
    msg->m_pRecord = nullptr;
    for (const auto& l : m_listeners) {
        if (l.second == -1)
            l.first->OnPushANPRData(msg->m_nSequence, msg->m_strNodeId.c_str(), record);
    }
}

}  // namespace GXM
