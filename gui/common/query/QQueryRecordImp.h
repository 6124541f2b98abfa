#pragma once

#include "gui/common/query/QQueryBaseImp.h"

namespace GXM {

// Record search: one request per channel in one batch, then the tags and
// locks of the same channels and span, so one search fills a panel's record
// list and its markers through the same subscriber.
class QQueryRecordImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;

    // 0 when the core took the batch; -1 for a bad condition or no core, the
    // core's busy code while a batch runs (then nothing else is asked).
    int Query(const QueryCondition* pCondition) override;
    // nSlices equal requests of the first channel, and its tags.
    int QueryTimeSlice(const QueryCondition* pCondition, int nSlices) override;
    // Drops every pending record, tag and lock request of the core.
    void CancelQuery();

private:
    int SendTags(const QueryCondition& condition, int nSource);
    int SendLocks(const QueryCondition& condition, int nSource);
};

// Record days: per channel, which days of the span hold records.
class QQueryRecordDateImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;
    // A null component is ignored: the last one stays bound. Always 0.
    int SetQueryComponent(CQueryComponent* pComponent);
    // -1 for a bad condition, else 0 whatever the core answered.
    int Query(const QueryCondition* pCondition) override;
};

}  // namespace GXM
