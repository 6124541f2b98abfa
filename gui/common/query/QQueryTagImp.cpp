#include "gui/common/query/QQueryTagImp.h"

#include "client/media/CQueryImp.h"

namespace GXM {

int QQueryTagImp::Query(const QueryCondition* pCondition)
{
    const auto* pTag = As<TagQueryCondition>(pCondition, QueryCondition::kTag);
    if (pTag == nullptr || m_pQuery == nullptr)
        return -1;
    RecordTagRequest request;
    request.nUserId = pTag->nOwnerId;
    request.strKeyWord = CutUtf8(pTag->strTagName, TagQueryCondition::kNameBytes);
    request.nSource = pTag->nSource;
    request.cameraIds = pTag->channelIds;
    request.nBegin = pTag->nBegin;
    request.nEnd = pTag->nEnd;
    request.pSubscriber = pTag->pSubscriber;
    request.strText = CutUtf8(pTag->strText, TagQueryCondition::kTextBytes);
    return m_pQuery->QueryRecordTag(&request);
}

}  // namespace GXM
