#pragma once

#include "gui/common/query/QQueryBaseImp.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QTimer;
class QWidget;

namespace GXM {

class IAlarmAnalyse;
class IAlarmListener;
class IDeviceInfoComponent;

struct AlarmQueryCondition : QueryCondition {
    AlarmQueryCondition() : QueryCondition(kAlarm) {}
    int nAlarmType = 1;
    int64_t nStateMask = 0;  // handling states; -1 every state
    int nSource = 2;
    IAlarmListener* pListener = nullptr;  // where the alarm component answers
};

// The alarm search of one or more channels: one channel after the other, a
// page at a time, each request watched. A request that goes unanswered asks
// the operator whether to wait on.
class QQueryAlarmImp : public QQueryBaseImp {
    Q_OBJECT
public:
    static constexpr int kPageSize = 500;
    static constexpr int kWatchMs = 8000;
    // Device types whose alarms the server keeps apart.
    static constexpr int kDevAlarmHost = 601;
    static constexpr int kDevDoor = 701;
    static constexpr int kNoSequence = -1;

    // The panel: parent, and where the implementation's questions show.
    explicit QQueryAlarmImp(QWidget* pPanel);
    ~QQueryAlarmImp() override;

    // -1 when either is null (each is kept as given).
    int SetComponents(IDeviceInfoComponent* pDeviceInfo, IAlarmAnalyse* pAlarm);
    // The first page of the condition's first channel: 0 sent or not sent,
    // -1 while a request is outstanding (told), -2 for a null condition.
    int Query(const QueryCondition* pCondition) override;
    // nStart of the current channel, or with 0 the first page of the next one:
    // 0 sent or no channel left, -1 refused or not sent.
    // The sequence of the outstanding request, kNoSequence when none.
    int QueryNext(int nStart);
    int CurrentSequence() const { return m_nSequence; }
    bool IsBusy() const { return m_bBusy; }
    // The answer of the outstanding request: true, and the watch ends.
    bool TakeAnswer(int nSequence);
    // Forgets the listener and the outstanding request.
    void StopWatch();
    int ChannelIndex() const { return m_nChannel; }
    int ChannelCount() const { return m_channels.size(); }
    QString CurrentChannel() const;
    int FirstNo() const { return m_nFirst; }
    // 2 for a channel of an alarm host or a door controller, else 1.
    int DeviceKind(const QString& strChannelId) const;
    QTimer* Timer() const { return m_pTimer; }
    // Told when the operator stopped waiting for an answer.
    void SetOnGivenUp(std::function<void()> onGivenUp) { m_onGivenUp = std::move(onGivenUp); }

public slots:
    void OnTimer();

private:
    int Send(int nFirst, int nDeviceKind);

    IAlarmAnalyse* m_pAlarm = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QWidget* m_pPanel = nullptr;
    QTimer* m_pTimer = nullptr;
    QStringList m_channels;
    int m_nChannel = 0;
    int m_nFirst = 0;
    int64_t m_nBegin = 0;
    int64_t m_nEnd = 0;
    int64_t m_nStateMask = 0;
    int m_nAlarmType = 1;
    int m_nSource = 2;
    IAlarmListener* m_pListener = nullptr;
    bool m_bBusy = false;
    int m_nSequence = kNoSequence;
    std::function<void()> m_onGivenUp;
};

}  // namespace GXM
