#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {

class RWSDKModule;

// Clean-up ticks for modules whose waiting requests may never be answered:
// every tick adds the tick's period to each registered module's count, and a
// module whose count reached its span is offered a clean-up tick (through its
// filter) carrying that span.
class MsgCleanupStrategy : public wbl::DTimerHandler {
public:
    explicit MsgCleanupStrategy(int tickMs = 20000);
    ~MsgCleanupStrategy() override;

    // Registers (or re-registers with a new span) a module; -1 for a null
    // module or a span below 0.
    int Register(RWSDKModule* module, int64_t spanMs);
    // -1 when the module was not registered.
    int Unregister(RWSDKModule* module);

    void OnTimer(int timerId) override;

private:
    struct Registration {
        wbl::DRefPtr<RWSDKModule> module;
        int64_t spanMs;
        int64_t elapsedMs;
    };
    const int m_nTickMs;
    wbl::DMutex m_mutex;
    std::vector<Registration> m_registrations;
    std::unique_ptr<wbl::DTimerMgr> m_pTimerMgr;
    int m_nTimerId = -1;
};

}  // namespace RWSdk
