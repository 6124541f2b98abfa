/*
 * Queues alarms from delivering threads under a mutex and signals the GUI thread once per batch,
 * which then collects the batch with Take().
 */
#include "gui/modules/alarmcentre/QAlarmIntake.h"

namespace GXM {

QAlarmIntake::QAlarmIntake(QObject* pParent, size_t nLimit) : QObject(pParent), m_nLimit(nLimit) {}

bool QAlarmIntake::Post(Alarm_Info info)
{
    auto record = std::make_shared<Alarm_Info>(std::move(info));
    bool bSignal = false;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_waiting.size() >= m_nLimit) {
            ++m_nDropped;
            return false;
        }
        m_waiting.push_back(std::move(record));
        // Only the first alarm after a Take() signals; three posts in a row give one signal and
        // one batch of three.
        bSignal = !m_bSignalled;
        m_bSignalled = true;
    }
    // Emitted outside the lock; the receiver is connected queued.
    if (bSignal)
        emit sgnAlarmsWaiting();
    return true;
}

std::vector<AlarmInfoPtr> QAlarmIntake::Take()
{
    std::vector<AlarmInfoPtr> out;
    std::lock_guard<std::mutex> guard(m_mutex);
    out.swap(m_waiting);
    // Cleared under the same lock as the swap, so an alarm posted right after it signals again and
    // cannot be left waiting.
    m_bSignalled = false;
    return out;
}

qint64 QAlarmIntake::Dropped() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_nDropped;
}

}  // namespace GXM
