#include "gui/common/query/QQuerySubsscriber.h"

#include "client/media/CQueryImp.h"

#include <QMetaType>

#include <algorithm>
#include <cstring>

namespace GXM {

namespace {

void RegisterTypes()
{
    static const bool bDone = [] {
        qRegisterMetaType<RecordFileSetPtr>("GXM::RecordFileSetPtr");
        qRegisterMetaType<RecordTagSetPtr>("GXM::RecordTagSetPtr");
        qRegisterMetaType<RecordLockSetPtr>("GXM::RecordLockSetPtr");
        qRegisterMetaType<QueryAlarmMsgPtr>("GXM::QueryAlarmMsgPtr");
        return true;
    }();
    (void)bDone;
}

// Texts from the core are bounded by their fields, not by a terminator we trust.
QString BoundedText(const char* psz, size_t nMax)
{
    if (psz == nullptr)
        return QString();
    const void* pEnd = memchr(psz, '\0', nMax);
    const size_t nLen = pEnd != nullptr ? size_t(static_cast<const char*>(pEnd) - psz) : nMax;
    return QString::fromUtf8(psz, int(nLen));
}

}  // namespace

void SortRecordFileSet(QueryRecFileSet_t& set)
{
    for (QueryRecFileChannel& channel : set.channels) {
        if (channel.bSecondForm != 0)
            continue;
        auto& records = channel.records;
        // Times are the platform's unsigned seconds.
        uint32_t nLatest = 0;
        for (const RWSdk::RecordQueryItem& r : records)
            nLatest = std::max(nLatest, uint32_t(r.nEndTime));
        channel.nValue = int(nLatest);
        std::stable_sort(records.begin(), records.end(),
                         [](const RWSdk::RecordQueryItem& a, const RWSdk::RecordQueryItem& b) {
                             return uint32_t(a.nBeginTime) < uint32_t(b.nBeginTime);
                         });
    }
}

QQuerySubsscriber::QQuerySubsscriber(QObject* pParent) : QObject(pParent)
{
    RegisterTypes();
}

QQuerySubsscriber::~QQuerySubsscriber()
{
    for (const std::weak_ptr<CQueryImp>& pCore : m_cores)
        if (std::shared_ptr<CQueryImp> pLive = pCore.lock())
            pLive->Forget(this);
}

void QQuerySubsscriber::ServedBy(const std::weak_ptr<CQueryImp>& pCore)
{
    const auto same = [&](const std::weak_ptr<CQueryImp>& pKnown) {
        return !pKnown.owner_before(pCore) && !pCore.owner_before(pKnown);
    };
    if (!pCore.expired() && std::none_of(m_cores.begin(), m_cores.end(), same))
        m_cores.push_back(pCore);
}

void QQuerySubsscriber::OnQueryInfoNotify(const QueryRecFileSet_t* pSet)
{
    if (pSet == nullptr)
        return;
    auto pCopy = QSharedPointer<QueryRecFileSet_t>::create(*pSet);
    SortRecordFileSet(*pCopy);
    emit SgnQueryInfoNotify(pCopy);
}

void QQuerySubsscriber::OnQueryHasRecordDate(const char* pszChannelId, const char* pszDays, int nYear,
                                             int nMonth, int nSource)
{
    if (pszChannelId == nullptr || pszDays == nullptr)
        return;
    // A month has at most 31 flags and commas.
    emit SgnQueryHasRecordDate(BoundedText(pszChannelId, 64), BoundedText(pszDays, 256), nYear, nMonth,
                               nSource);
}

int QQuerySubsscriber::OnLocalResQueryResult(PicCaptureInfoSet pictures, RecordInfoSet records, int nKind)
{
    emit SgnQueryLocalResNotify(pictures, records, nKind);
    return 0;
}

int QQuerySubsscriber::OnQueryAlarm(RWSdk::QueryAlarmMsg* pMsg)
{
    if (pMsg == nullptr)
        return -1;
    auto pCopy = QSharedPointer<RWSdk::QueryAlarmMsg>::create(*pMsg);
    // The plan name is the platform's text: kept within its field.
    pCopy->m_szPlanName[sizeof pCopy->m_szPlanName - 1] = '\0';
    emit SgnQueryAlarmNotify(pCopy);
    return 0;
}

void QQuerySubsscriber::OnQueryRecordTagNotify(const QueryRecTagSet_t* pSet)
{
    if (pSet != nullptr)
        emit SgnQueryRecordTagNotify(QSharedPointer<QueryRecTagSet_t>::create(*pSet));
}

void QQuerySubsscriber::OnQueryRecordLockNotify(const QueryRecLockSet_t* pSet)
{
    if (pSet != nullptr)
        emit SgnQueryRecordLockNotify(QSharedPointer<QueryRecLockSet_t>::create(*pSet));
}

}  // namespace GXM
