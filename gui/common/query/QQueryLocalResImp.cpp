#include "gui/common/query/QQueryLocalResImp.h"

#include "client/media/IPicAccessComponent.h"
#include "client/media/IQuerySubsscriber.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/IPageServices.h"

#include <QWidget>

namespace GXM {

void QQueryLocalResImp::SetComponents(IPicAccessComponent* pPictures, IRecordAccessComponent* pRecords)
{
    m_pPictures = pPictures;
    m_pRecords = pRecords;
}

int QQueryLocalResImp::Query(const QueryCondition* pCondition)
{
    const auto* pCond = As<LocalResQueryCondition>(pCondition, QueryCondition::kLocalRes);
    if (pCond == nullptr)
        return -1;
    m_pictures.clear();
    m_records.clear();
    m_nFailed = 0;
    const bool bPictures = pCond->nSubKind == LocalResQueryCondition::kPictures ||
                           pCond->nSubKind == LocalResQueryCondition::kBoth;
    const bool bRecords = pCond->nSubKind == LocalResQueryCondition::kRecords ||
                          pCond->nSubKind == LocalResQueryCondition::kBoth;
    // Its notices are the panel's.
    QWidget* pPanel = qobject_cast<QWidget*>(parent());
    if (bPictures && m_pPictures != nullptr) {
        PicCaptureQueryCond request;
        request.nBegin = pCond->nBegin;
        request.nEnd = pCond->nEnd;
        request.ids = pCond->channelIds;
        if (!pCond->strRemark.empty())
            request.szRemark = CutUtf8(pCond->strRemark, kRequestBytes + 1);
        if (!pCond->strCatchReason.empty())
            request.szCatchReason = CutUtf8(pCond->strCatchReason, kRequestBytes + 1);
        if (m_pPictures->QueryPicCapture(request, m_pictures) < 0) {
            ++m_nFailed;
            PageServicesOf(pPanel).Tell(pPanel, tr("query local picture failed!"));
        }
    }
    if (bRecords && m_pRecords != nullptr) {
        LocalResQueryCond request;
        request.nBegin = pCond->nBegin;
        request.nEnd = pCond->nEnd;
        request.ids = pCond->channelIds;
        if (m_pRecords->QueryLocalRecord(request, m_records) < 0) {
            ++m_nFailed;
            // Either answer lets the search go on with what was read.
            PageServicesOf(pPanel).Ask(pPanel, tr("query local record failed!"), Buttons::OkCancel);
        }
    }
    if (pCond->pSubscriber != nullptr)
        pCond->pSubscriber->OnLocalResQueryResult(m_pictures, m_records, pCond->nSubKind);
    return 0;
}

}  // namespace GXM
