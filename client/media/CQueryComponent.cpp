#include "client/media/CQueryComponent.h"

#include "client/media/CQueryImp.h"

namespace GXM {

CQueryComponent::CQueryComponent() : m_pCore(std::make_shared<CQueryImp>()) {}

CQueryComponent::CQueryComponent(std::shared_ptr<CQueryImp> pCore) : m_pCore(std::move(pCore)) {}

CQueryComponent::~CQueryComponent() = default;

int CQueryComponent::QueryRecordDate(const char* pszChannelId, int nSource, int nRecordType, int64_t nBegin,
                                     int64_t nEnd, IQuerySubsscriber* pSubscriber)
{
    return m_pCore ? m_pCore->QueryRecordDate(pszChannelId, nSource, nRecordType, nBegin, nEnd, pSubscriber)
                   : -1;
}

int CQueryComponent::QueryRecordTag(const RecordTagRequest* pRequest)
{
    return m_pCore ? m_pCore->QueryRecordTag(pRequest) : -1;
}

int CQueryComponent::QueryRecordLock(const RecordLockRequest* pRequest)
{
    return m_pCore ? m_pCore->QueryRecordLock(pRequest) : -1;
}

int CQueryComponent::SetWSdkPlayBack(RWSdk::IRWSDKEntity* pEntity)
{
    return m_pCore ? m_pCore->SetWSdkPlayBack(pEntity) : -1;
}

int CQueryComponent::SetDownUploadPicComponent(IDownUploadPicComponent* pComponent)
{
    return m_pCore ? m_pCore->SetDownUploadPicComponent(pComponent) : -1;
}

int CQueryComponent::CanncelQueryRequest()
{
    return m_pCore ? m_pCore->CanncelQueryRequest() : -1;
}

int CQueryComponent::DetachComponent()
{
    return m_pCore ? m_pCore->DetachComponent() : -1;
}

}  // namespace GXM
