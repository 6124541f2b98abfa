#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "client/components/IAlarmListener.h"

namespace GXM {

class IAlarmAnalyse;

// What the alarm lists read of an alarm report, copied off the SDK's thread.
struct AlarmReportCopy {
    QString strChannelId;
    QString strSourceName;
    QString strKey;
    QString strMessage;
    int nAlarmType = 0;
    int nAlarmFlag = 0;
    int nLevel = 0;
    int64_t nAlarmTime = 0;
};

// What the alarm lists read of a confirmation (the platform's answer to a handling).
struct AlarmConfirmCopy {
    int nResult = 0;
    int nSequence = 0;
    QString strChannelId;
    QString strKey;
    QString strText;
    int64_t nAlarmTime = 0;
    int64_t nHandleTime = 0;
    int64_t nStateBit = 0;
    int nAlarmType = 0;
    int nAlarmFlag = 0;
};

// Listens to the alarm analysis for the alarm types of one page and hands
// copies to the GUI thread as signals; the analysis is left before the feed
// goes, so no call runs into a freed page.
class QAlarmFeed : public QObject, public CAlarmListenerBase {
    Q_OBJECT

public:
    // Reports of types first..last (and the extra ranges) are taken.
    QAlarmFeed(int nFirstType, int nLastType, QObject* pParent = nullptr);
    ~QAlarmFeed() override;

    int Start(IAlarmAnalyse* pAlarm);
    void Stop();
    IAlarmAnalyse* Analyse() const { return m_pAlarm; }
    bool Takes(int nType) const { return nType >= m_nFirst && nType <= m_nLast; }

    int OnADSReportAlarm(RWSdk::ADSReportAlarmMsg* pMsg) override;
    int OnConfirmAlarm(RWSdk::ConfirmAlarmMsg* pMsg) override;

signals:
    void sgnReport(GXM::AlarmReportCopy report);
    void sgnConfirm(GXM::AlarmConfirmCopy confirm);

private:
    int m_nFirst;
    int m_nLast;
    IAlarmAnalyse* m_pAlarm = nullptr;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::AlarmReportCopy)
Q_DECLARE_METATYPE(GXM::AlarmConfirmCopy)
