#pragma once

#include <QObject>

#include <mutex>
#include <vector>

#include "gui/modules/alarmcentre/Alarm_Info.h"

namespace GXM {

// Carries alarms from the delivering thread to the GUI thread. Alarms wait in
// a bounded queue and one queued call drains them, so a burst costs one
// event-loop pass per batch instead of one per alarm; what arrives while the
// queue is full is dropped and counted.
class QAlarmIntake : public QObject {
    Q_OBJECT
public:
    static constexpr size_t kDefaultLimit = 5000;

    explicit QAlarmIntake(QObject* pParent = nullptr, size_t nLimit = kDefaultLimit);

    // Any thread. False when the alarm was dropped.
    bool Post(Alarm_Info info);
    // GUI thread: what waits, oldest first.
    std::vector<AlarmInfoPtr> Take();
    qint64 Dropped() const;

signals:
    void sgnAlarmsWaiting();

private:
    mutable std::mutex m_mutex;
    std::vector<AlarmInfoPtr> m_waiting;
    size_t m_nLimit;
    qint64 m_nDropped = 0;
    bool m_bSignalled = false;
};

}  // namespace GXM
