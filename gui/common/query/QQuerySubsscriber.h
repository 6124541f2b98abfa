#pragma once

#include "Src/msg/AlarmQueryMsg.h"
#include "client/components/IAlarmListener.h"
#include "client/media/IQuerySubsscriber.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <vector>

namespace GXM {

class CQueryImp;

using RecordFileSetPtr = QSharedPointer<const QueryRecFileSet_t>;
using RecordTagSetPtr = QSharedPointer<const QueryRecTagSet_t>;
using RecordLockSetPtr = QSharedPointer<const QueryRecLockSet_t>;
using QueryAlarmMsgPtr = QSharedPointer<const RWSdk::QueryAlarmMsg>;

// Orders each channel's records by begin time, earliest first, records that
// begin together in the order they came, and leaves the latest end time of
// the channel's records in its nValue. Channels in the extended form are left
// as they came.
void SortRecordFileSet(QueryRecFileSet_t& set);

// The query core's results on the GUI thread. The core calls from its own
// threads and frees its sets when the call returns, so each call copies and
// the copy travels as a shared pointer: any number of receivers, or none,
// and nobody frees it twice. Alarm query answers come the same way, from the
// alarm component's thread.
class QQuerySubsscriber : public QObject, public IQuerySubsscriber, public CAlarmListenerBase {
    Q_OBJECT
public:
    explicit QQuerySubsscriber(QObject* pParent = nullptr);
    // Each core it was handed to forgets it: no answer reaches it once it is gone.
    ~QQuerySubsscriber() override;

    // A core its queries went to (GUI thread).
    void ServedBy(const std::weak_ptr<CQueryImp>& pCore);

    void OnQueryInfoNotify(const QueryRecFileSet_t* pSet) override;
    void OnQueryHasRecordDate(const char* pszChannelId, const char* pszDays, int nYear, int nMonth,
                              int nSource) override;
    void OnQueryRecordTagNotify(const QueryRecTagSet_t* pSet) override;
    void OnQueryRecordLockNotify(const QueryRecLockSet_t* pSet) override;
    // Emits SgnQueryLocalResNotify with copies, at once; 0.
    int OnLocalResQueryResult(PicCaptureInfoSet pictures, RecordInfoSet records, int nKind) override;

    // The answer of an alarm query, copied and emitted as SgnQueryAlarmNotify;
    // -1 for none, else 0. The other alarm notices are not this adapter's.
    int OnQueryAlarm(RWSdk::QueryAlarmMsg* pMsg) override;

signals:
    void SgnQueryInfoNotify(GXM::RecordFileSetPtr pSet);
    // pszDays: the day flags of the month, "1" for a day with records, comma separated.
    void SgnQueryHasRecordDate(QString strChannelId, QString strDays, int nYear, int nMonth, int nSource);
    void SgnQueryRecordTagNotify(GXM::RecordTagSetPtr pSet);
    void SgnQueryRecordLockNotify(GXM::RecordLockSetPtr pSet);
    void SgnQueryLocalResNotify(GXM::PicCaptureInfoSet pictures, GXM::RecordInfoSet records, int nKind);
    void SgnQueryAlarmNotify(GXM::QueryAlarmMsgPtr pMsg);

private:
    std::vector<std::weak_ptr<CQueryImp>> m_cores;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::RecordFileSetPtr)
Q_DECLARE_METATYPE(GXM::RecordTagSetPtr)
Q_DECLARE_METATYPE(GXM::RecordLockSetPtr)
Q_DECLARE_METATYPE(GXM::QueryAlarmMsgPtr)
Q_DECLARE_METATYPE(GXM::PicCaptureInfoSet)
Q_DECLARE_METATYPE(GXM::RecordInfoSet)
