#pragma once

#include "client/media/PlaybackTypes.h"
#include "client/media/QueryTypes.h"

#include <QMetaType>
#include <QString>

#include <map>
#include <mutex>
#include <vector>

namespace GXM {

class IClientInitComponent;

// The lock operations of a request.
enum LockOperatingType { kLockRecord = 1, kUnlockRecord = 2, kForceUnlockRecord = 3 };

// A lock request sent and not yet answered, with the seconds it has waited
// and the table row it stands for (-1 when none).
struct PendingLockOperation {
    RecordLockOperation operation;
    int nTicks = 0;
    int nRow = -1;
};

// The lock requests waiting for their answer, by sequence number. One tick a
// second; the tenth ends a request. Callers show texts only after the call
// returns, so no listener ever runs under the book's mutex.
class CPendingLockBook {
public:
    static constexpr int kTimeOutTicks = 10;

    // Replaces a request kept under the same number.
    void Add(int nSequence, const RecordLockOperation& operation, int nRow = -1);
    // The request of an answer, removed; false for a number not waiting.
    bool Take(int nSequence, PendingLockOperation* pPending);
    // Counts a second; the requests that ran out, removed, in number order.
    std::vector<PendingLockOperation> Tick();
    // Rows above nRemovedRow move up by one.
    void RowRemoved(int nRemovedRow);
    bool IsEmpty() const;
    int Count() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::map<int, PendingLockOperation> m_pending;
};

// "yyyy-MM-dd hh:mm:ss" of a lock request.
QString LockTimeText(int64_t nSeconds);
// What the operator reads for an answer or a time-out by operating type; empty for other types.
QString LockResultText(int nOperatingType, bool bSucceeded);
QString LockTimeOutText(int nOperatingType);
// Whether the logged-in user may lock or unlock: level 1 only.
bool MayOperateLocks(IClientInitComponent* pClientInit);

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::RecordLockItem)
