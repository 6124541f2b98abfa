/*
 * Keeps sent lock requests by sequence number until an answer takes them or their ticks run out,
 * and turns times and operating types into the texts an operator reads. Add, Take and Tick share
 * one map under one mutex, and the last two erase what they hand out, so a request ends either
 * with its answer or with its time-out, not with both. An answer that comes after the time-out
 * finds nothing, and Take returns false for it.
 */
#include "gui/modules/playback/PendingLockOperation.h"

#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/common/QNoDstDateTime.h"

#include <QCoreApplication>

namespace GXM {

void CPendingLockBook::Add(int nSequence, const RecordLockOperation& operation, int nRow)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // The index operator makes an entry for a new number and gives back the old one for a known
    // number. That is why the three fields are set one by one: a reused number must not inherit
    // the ticks its predecessor had waited.
    PendingLockOperation& pending = m_pending[nSequence];
    pending.operation = operation;
    pending.nTicks = 0;
    pending.nRow = nRow;
}

bool CPendingLockBook::Take(int nSequence, PendingLockOperation* pPending)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_pending.find(nSequence);
    if (it == m_pending.end())
        return false;
    // Null is accepted from a caller that wants the entry gone without reading it.
    if (pPending != nullptr)
        *pPending = it->second;
    m_pending.erase(it);
    return true;
}

std::vector<PendingLockOperation> CPendingLockBook::Tick()
{
    std::vector<PendingLockOperation> expired;
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // Counted first, then compared: an entry added with 0 ticks stays through the calls that
        // make it 1 to 9 and leaves on the call that makes it 10.
        if (++it->second.nTicks < kTimeOutTicks) {
            ++it;
            continue;
        }
        expired.push_back(it->second);
        // Erasing yields the next entry, so the loop must not advance again on this path.
        it = m_pending.erase(it);
    }
    return expired;
}

void CPendingLockBook::RowRemoved(int nRemovedRow)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    // With row 3 removed, a request for row 5 now stands for row 4, while row 2 and the -1 of a
    // request without a row stay as they are.
    for (auto& entry : m_pending)
        if (entry.second.nRow > nRemovedRow)
            --entry.second.nRow;
}

bool CPendingLockBook::IsEmpty() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_pending.empty();
}

int CPendingLockBook::Count() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return int(m_pending.size());
}

void CPendingLockBook::Clear()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_pending.clear();
}

QString LockTimeText(int64_t nSeconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(nSeconds)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString LockResultText(int nOperatingType, bool bSucceeded)
{
    // These are free functions without a class of their own, so the context "QObject" is named by
    // hand; it is part of the key under which a translation is found.
    switch (nOperatingType) {
        case kLockRecord:
            return bSucceeded ? QCoreApplication::translate("QObject", "Success to Lock Record")
                              : QCoreApplication::translate("QObject", "Failed to Lock Record");
        case kUnlockRecord:
            return bSucceeded ? QCoreApplication::translate("QObject", "Success to UnLock Record")
                              : QCoreApplication::translate("QObject", "Failed to UnLock Record");
        case kForceUnlockRecord:
            return bSucceeded ? QCoreApplication::translate("QObject", "Success to ForceUnLock Record")
                              : QCoreApplication::translate("QObject", "Failed to ForceUnLock Record");
        default:
            return QString();
    }
}

QString LockTimeOutText(int nOperatingType)
{
    switch (nOperatingType) {
        case kLockRecord:
            return QCoreApplication::translate("QObject", "Lock Record timeout");
        case kUnlockRecord:
            return QCoreApplication::translate("QObject", "UnLock Record time out");
        case kForceUnlockRecord:
            return QCoreApplication::translate("QObject", "ForceUnLock Record time out");
        default:
            return QString();
    }
}

bool MayOperateLocks(IClientInitComponent* pClientInit)
{
    // A level that cannot be read does not open the locks.
    if (pClientInit == nullptr)
        return false;
    ClientInfo info;
    InitClientInfo(info);
    // The level is looked at after the call has returned 0, so a failed read refuses whatever the
    // structure holds.
    return pClientInit->GetClientInfo(&info) == 0 && info.m_nUserLevel == 1;
}

}  // namespace GXM
