#include "gui/common/query/QQueryTagImp.h"

#include "client/media/CQueryComponent.h"
#include "client/media/QueryTypes.h"

namespace GXM {

int QQueryTagImp::Query(const QueryCondition* pCondition)
{
    const auto* pTag = As<TagQueryCondition>(pCondition, QueryCondition::kTag);
    if (pTag == nullptr || Core() == nullptr)
        return -1;
    RecordTagRequest request;
    request.nUserId = pTag->nOwnerId;
    request.strKeyWord = CutUtf8(pTag->strTagName, TagQueryCondition::kNameBytes);
    request.nSource = pTag->nSource;
    request.cameraIds = pTag->channelIds;
    request.nBegin = pTag->nBegin;
    request.nEnd = pTag->nEnd;
    request.pSubscriber = pTag->pSubscriber;
    Serve(pTag->pSubscriber);
    request.strText = CutUtf8(pTag->strText, TagQueryCondition::kTextBytes);
    // The core's own result, not -1 in every case: a busy core is then asked
    // about like the record search's, instead of a search that never went out
    // being taken for one that started.
    return m_pComponent->QueryRecordTag(&request);
}

}  // namespace GXM
