#pragma once

#include <cstdint>
#include <memory>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CQueryImp;
class IDownUploadPicComponent;
class IQuerySubsscriber;
struct RecordLockRequest;
struct RecordTagRequest;

// The record query component handed to the query pages: it holds its core,
// shared with whoever made it, or none. Every call on a component without a
// core sends nothing and answers -1.
class CQueryComponent {
public:
    // With a core of its own.
    CQueryComponent();
    // With the given core; null makes a component that reaches none.
    explicit CQueryComponent(std::shared_ptr<CQueryImp> pCore);
    ~CQueryComponent();
    CQueryComponent(const CQueryComponent&) = delete;
    CQueryComponent& operator=(const CQueryComponent&) = delete;

    // The core, or null.
    CQueryImp* GetQueryImp() const { return m_pCore.get(); }
    // The core for whoever must outlive neither it nor this component.
    std::weak_ptr<CQueryImp> CoreHandle() const { return m_pCore; }

    int QueryRecordDate(const char* pszChannelId, int nSource, int nRecordType, int64_t nBegin, int64_t nEnd,
                        IQuerySubsscriber* pSubscriber);
    int QueryRecordTag(const RecordTagRequest* pRequest);
    int QueryRecordLock(const RecordLockRequest* pRequest);

    // The core's set-up and shut-down, for its owner.
    int SetWSdkPlayBack(RWSdk::IRWSDKEntity* pEntity);
    int SetDownUploadPicComponent(IDownUploadPicComponent* pComponent);
    int CanncelQueryRequest();
    int DetachComponent();

private:
    std::shared_ptr<CQueryImp> m_pCore;
};

}  // namespace GXM
