#pragma once

#include "client/media/LocalResRecords.h"
#include "client/media/QueryTypes.h"

namespace GXM {

// Receives the result sets of the record query component. The sets are the
// component's: a subscriber copies what it keeps before it returns, and does
// not call back into the component from these calls.
class IQuerySubsscriber {
public:
    virtual ~IQuerySubsscriber() = default;
    // Record files and alarm records.
    virtual void OnQueryInfoNotify(const QueryRecFileSet_t*) {}
    virtual void OnQueryHasRecordDate(const char*, const char*, int, int, int) {}
    virtual void OnQueryRecordTagNotify(const QueryRecTagSet_t*) {}
    virtual void OnQueryRecordLockNotify(const QueryRecLockSet_t*) {}
    // What a search of the local database found (called on the searching
    // thread): its pictures, its recordings and the kind asked for.
    virtual int OnLocalResQueryResult(PicCaptureInfoSet, RecordInfoSet, int) { return 0; }
};

}  // namespace GXM
