#include "Module/MsgCleanupStrategy.h"

#include <new>

#include "Module/RWSDKModule.h"
#include "Src/msg/CleanupMsg.h"

namespace RWSdk {

MsgCleanupStrategy::MsgCleanupStrategy(int tickMs)
    : m_nTickMs(tickMs > 0 ? tickMs : 20000), m_pTimerMgr(std::make_unique<wbl::DTimerMgr>())
{
    m_nTimerId = m_pTimerMgr->CreateTimer(this);
    m_pTimerMgr->StartTimer(m_nTimerId, m_nTickMs);
}

MsgCleanupStrategy::~MsgCleanupStrategy()
{
    m_pTimerMgr.reset();  // no tick runs once the manager's thread has ended
}

int MsgCleanupStrategy::Register(RWSDKModule* module, int64_t spanMs)
{
    if (!module || spanMs < 0)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    for (Registration& r : m_registrations)
        if (r.module.get() == module) {
            r.spanMs = spanMs;
            return 0;
        }
    m_registrations.push_back(Registration{module, spanMs, 0});
    return 0;
}

int MsgCleanupStrategy::Unregister(RWSDKModule* module)
{
    wbl::DMutexGuard guard(m_mutex);
    for (auto it = m_registrations.begin(); it != m_registrations.end(); ++it)
        if (it->module.get() == module) {
            m_registrations.erase(it);
            return 0;
        }
    return -1;
}

void MsgCleanupStrategy::OnTimer(int)
{
    std::vector<std::pair<wbl::DRefPtr<RWSDKModule>, int64_t>> due;
    {
        wbl::DMutexGuard guard(m_mutex);
        for (Registration& r : m_registrations) {
            r.elapsedMs += m_nTickMs;
            if (r.elapsedMs >= r.spanMs) {
                r.elapsedMs = 0;
                due.emplace_back(r.module, r.spanMs);
            }
        }
    }
    for (auto& d : due) {
        wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_CLEANUP));
        CleanupMsg* tick = msg ? msg->Payload<CleanupMsg>() : nullptr;
        if (!tick)
            continue;
        tick->m_nSpan = d.second;
        PostMsg(nullptr, msg.get(), d.first.get(), false);
    }
}

}  // namespace RWSdk
