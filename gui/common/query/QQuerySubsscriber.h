#pragma once

#include "client/media/IQuerySubsscriber.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace GXM {

using RecordFileSetPtr = QSharedPointer<const QueryRecFileSet_t>;
using RecordTagSetPtr = QSharedPointer<const QueryRecTagSet_t>;
using RecordLockSetPtr = QSharedPointer<const QueryRecLockSet_t>;

// Orders each channel's records by begin time, earliest first, records that
// begin together in the order they came, and leaves the latest end time of
// the channel's records in its nValue. Channels in the extended form are left
// as they came.
void SortRecordFileSet(QueryRecFileSet_t& set);

// The query core's results on the GUI thread. The core calls from its own
// threads and frees its sets when the call returns, so each call copies and
// the copy travels as a shared pointer: any number of receivers, or none,
// and nobody frees it twice.
class QQuerySubsscriber : public QObject, public IQuerySubsscriber {
    Q_OBJECT
public:
    explicit QQuerySubsscriber(QObject* pParent = nullptr);

    void OnQueryInfoNotify(const QueryRecFileSet_t* pSet) override;
    void OnQueryHasRecordDate(const char* pszChannelId, const char* pszDays, int nYear, int nMonth,
                              int nSource) override;
    void OnQueryRecordTagNotify(const QueryRecTagSet_t* pSet) override;
    void OnQueryRecordLockNotify(const QueryRecLockSet_t* pSet) override;
    // Emits SgnQueryLocalResNotify with copies, at once; 0.
    int OnLocalResQueryResult(PicCaptureInfoSet pictures, RecordInfoSet records, int nKind) override;

signals:
    void SgnQueryInfoNotify(GXM::RecordFileSetPtr pSet);
    // pszDays: the day flags of the month, "1" for a day with records, comma separated.
    void SgnQueryHasRecordDate(QString strChannelId, QString strDays, int nYear, int nMonth, int nSource);
    void SgnQueryRecordTagNotify(GXM::RecordTagSetPtr pSet);
    void SgnQueryRecordLockNotify(GXM::RecordLockSetPtr pSet);
    void SgnQueryLocalResNotify(GXM::PicCaptureInfoSet pictures, GXM::RecordInfoSet records, int nKind);
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::RecordFileSetPtr)
Q_DECLARE_METATYPE(GXM::RecordTagSetPtr)
Q_DECLARE_METATYPE(GXM::RecordLockSetPtr)
Q_DECLARE_METATYPE(GXM::PicCaptureInfoSet)
Q_DECLARE_METATYPE(GXM::RecordInfoSet)
