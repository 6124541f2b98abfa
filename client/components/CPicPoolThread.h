#pragma once

#include <map>
#include <mutex>
#include <string>

#include "wbl/msg/DMessageQueue.h"

namespace GXM {

class CCarPicInfo;
class IANPRMonitorListener;

// Numbers complete vehicle records 0 to 99 and hands them to the listeners.
class CPicPoolThread : public wbl::DMessageQueue {
public:
    CPicPoolThread();
    ~CPicPoolThread() override;
    void AddListener(IANPRMonitorListener* listener, int filter);
    void DelListener(IANPRMonitorListener* listener);
    // Takes the record; it goes back to its pool after its last receiver.
    int Deliver(int sequence, const std::string& nodeId, CCarPicInfo* record);

protected:
    void DispatchMsg(wbl::DMessage* msg) override;

private:
    std::mutex m_lock;
    std::map<IANPRMonitorListener*, int> m_listeners;
    int m_nCounter = 0;
};

}  // namespace GXM
