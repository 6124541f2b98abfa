#include "gui/common/query/QQueryLockRecImp.h"

#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/IPageServices.h"

#include <QTimer>
#include <QWidget>

namespace GXM {

QQueryLockRecImp::QQueryLockRecImp(QWidget* pPanel)
    : QQueryBaseImp(pPanel), m_pPanel(pPanel), m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &QQueryLockRecImp::OnTimer);
}

QQueryLockRecImp::~QQueryLockRecImp()
{
    m_pTimer->stop();
}

int QQueryLockRecImp::Query(const QueryCondition* pCondition)
{
    const auto* pLock = As<LockQueryCondition>(pCondition, QueryCondition::kLock);
    if (pLock == nullptr || Core() == nullptr) {
        StopTimeoutTimer();
        return -1;
    }
    RecordLockRequest request;
    request.channelIds = pLock->channelIds;
    request.strBeginTime = TimeText(pLock->nBegin);
    request.strEndTime = TimeText(pLock->nEnd);
    request.nOwnerId = pLock->nOwnerId;
    request.nRecordSource = pLock->nRecordSource;
    request.strReason = CutUtf8(pLock->strReason, LockQueryCondition::kReasonBytes);
    request.pSubscriber = pLock->pSubscriber;
    Serve(pLock->pSubscriber);
    const int nResult = m_pComponent->QueryRecordLock(&request);
    if (nResult == 0)
        StartTimeoutTimer();
    else
        StopTimeoutTimer();
    return nResult;
}

void QQueryLockRecImp::StartTimeoutTimer()
{
    m_bPending = true;
    m_pTimer->start(m_nTimeoutMs);
}

void QQueryLockRecImp::StopTimeoutTimer()
{
    m_bPending = false;
    m_pTimer->stop();
}

void QQueryLockRecImp::CancelQuery()
{
    StopTimeoutTimer();
    if (Core() != nullptr)
        Core()->CanncelQueryRequest();
}

bool QQueryLockRecImp::IsWaiting() const
{
    return m_bPending;
}

void QQueryLockRecImp::OnTimer()
{
    m_pTimer->stop();
    const bool bWait =
        PageServicesOf(m_pPanel).Confirm(m_pPanel, tr("Query record lock timeout,are you sure to continue!"));
    // The locks may have come while the question was open: then there is nothing to wait for.
    if (!m_bPending)
        return;
    if (bWait)
        m_pTimer->start(m_nTimeoutMs);
    else
        CancelQuery();
}

}  // namespace GXM
