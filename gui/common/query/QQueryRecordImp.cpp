#include "gui/common/query/QQueryRecordImp.h"

#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "wbl/str/DStr.h"

#include <vector>

namespace GXM {

namespace {

// The channel id as the platform's 64-byte field holds it.
std::string ChannelField(const std::string& strId)
{
    char szId[64] = {};
    wbl::DStr::strcpy_x(szId, sizeof szId, strId.c_str());
    return szId;
}

QueryRecordParam RecordParam(const RecordQueryCondition& condition, const std::string& strChannel)
{
    QueryRecordParam param;
    param.strChannelId = ChannelField(strChannel);
    param.nSourceType = condition.nSource;
    param.nRecordType = condition.nRecordType;
    param.nBegin = condition.nBegin;
    param.nEnd = condition.nEnd;
    param.nStreamType = condition.nStreamType;
    param.recordTypes = condition.recordTypes;
    param.pSubscriber = condition.pSubscriber;
    return param;
}

}  // namespace

int QQueryRecordImp::Query(const QueryCondition* pCondition)
{
    const auto* pRecord = As<RecordQueryCondition>(pCondition, QueryCondition::kRecord);
    // No channel, no batch: an empty batch would wait for answers that never come
    // (the panels refuse a search without a ticked channel before this).
    if (pRecord == nullptr || Core() == nullptr || pRecord->channelIds.empty())
        return -1;
    std::vector<QueryRecordParam> params;
    for (const std::string& strChannel : pRecord->channelIds)
        params.push_back(RecordParam(*pRecord, strChannel));
    Serve(pRecord->pSubscriber);
    const int nResult = Core()->QueryRecord(params.data(), int(params.size()));
    if (nResult == 0) {
        // Their answers only add markers: a refusal changes nothing here.
        SendTags(*pRecord, pRecord->nSource);
        SendLocks(*pRecord, pRecord->nSource);
    }
    return nResult;
}

int QQueryRecordImp::QueryTimeSlice(const QueryCondition* pCondition, int nSlices)
{
    const auto* pRecord = As<RecordQueryCondition>(pCondition, QueryCondition::kRecord);
    if (pRecord == nullptr || Core() == nullptr || pRecord->channelIds.empty() || nSlices <= 0)
        return -1;
    const std::vector<QueryRecordParam> params(size_t(nSlices),
                                               RecordParam(*pRecord, pRecord->channelIds.front()));
    Serve(pRecord->pSubscriber);
    const int nResult = Core()->QueryRecord(params.data(), nSlices);
    // The tags of the condition's channels, as for a whole search (no locks).
    if (nResult == 0)
        SendTags(*pRecord, pRecord->nSource);
    return nResult;
}

void QQueryRecordImp::CancelQuery()
{
    if (Core() != nullptr)
        Core()->CanncelQueryRequest();
}

int QQueryRecordImp::SendTags(const QueryCondition& condition, int nSource)
{
    RecordTagRequest request;
    request.cameraIds = condition.channelIds;
    request.nBegin = condition.nBegin;
    request.nEnd = condition.nEnd;
    request.pSubscriber = condition.pSubscriber;
    request.nSource = nSource;
    return m_pComponent->QueryRecordTag(&request);
}

int QQueryRecordImp::SendLocks(const QueryCondition& condition, int nSource)
{
    RecordLockRequest request;
    request.nRecordSource = nSource;
    request.channelIds = condition.channelIds;
    request.strBeginTime = TimeText(condition.nBegin);
    request.strEndTime = TimeText(condition.nEnd);
    request.pSubscriber = condition.pSubscriber;
    return m_pComponent->QueryRecordLock(&request);
}

int QQueryRecordDateImp::SetQueryComponent(CQueryComponent* pComponent)
{
    if (pComponent != nullptr)
        QQueryBaseImp::SetQueryComponent(pComponent);
    return 0;
}

int QQueryRecordDateImp::Query(const QueryCondition* pCondition)
{
    const auto* pRecord = As<RecordQueryCondition>(pCondition, QueryCondition::kRecord);
    if (pRecord == nullptr)
        return -1;
    if (Core() == nullptr)
        return 0;
    Serve(pRecord->pSubscriber);
    for (const std::string& strChannel : pRecord->channelIds)
        m_pComponent->QueryRecordDate(ChannelField(strChannel).c_str(), pRecord->nSource,
                                      pRecord->nRecordType, pRecord->nBegin, pRecord->nEnd,
                                      pRecord->pSubscriber);
    return 0;
}

}  // namespace GXM
