#include "client/media/CRealStreamOperation.h"

#include "client/media/CRealStream.h"

namespace GXM {

CRealStreamOperation::CRealStreamOperation() : m_worker(new CRealStream) {}

CRealStreamOperation::~CRealStreamOperation() = default;

int CRealStreamOperation::Init(RWSdk::IRWSDKEntity* entity)
{
    return m_worker ? m_worker->Init(entity) : RealStreamResult::kMissing;
}

int CRealStreamOperation::SetReGetStreamTime(int ms)
{
    return m_worker ? m_worker->SetReGetStreamTime(ms) : RealStreamResult::kMissing;
}

int CRealStreamOperation::SetFirstDataTimeOut(int ms)
{
    return m_worker ? m_worker->SetFirstDataTimeOut(ms) : RealStreamResult::kMissing;
}

int CRealStreamOperation::SetNoMediaTimeOut(int ms)
{
    return m_worker ? m_worker->SetNoMediaTimeOut(ms) : RealStreamResult::kMissing;
}

int64_t CRealStreamOperation::SilenceChecksDone() const
{
    return m_worker ? m_worker->SilenceChecksDone() : -1;
}

void CRealStreamOperation::SetClock(std::function<int64_t()> nowMs)
{
    if (m_worker)
        m_worker->SetClock(std::move(nowMs));
}

int64_t CRealStreamOperation::TimeOutChecksDone() const
{
    return m_worker ? m_worker->TimeOutChecksDone() : -1;
}

int CRealStreamOperation::EnableMultiCast(bool enable)
{
    return m_worker ? m_worker->EnableMultiCast(enable) : RealStreamResult::kMissing;
}

int CRealStreamOperation::SetDefaultMediaTran(int protocolType, int dataType)
{
    return m_worker ? m_worker->SetDefaultMediaTran(protocolType, dataType) : RealStreamResult::kMissing;
}

int CRealStreamOperation::GetStream(const char* cameraId, int streamType, RWSdk::fMediaDataCallBack callback,
                                    void* user, int callbackState, bool variant)
{
    return m_worker ? m_worker->GetStream(cameraId, streamType, callback, user, callbackState, variant)
                    : RealStreamResult::kMissing;
}

int CRealStreamOperation::GetStreamPreview(const char* cameraId, int streamType, int previewArg,
                                           RWSdk::fMediaDataCallBack callback, void* user, int callbackState,
                                           bool variant)
{
    return m_worker ? m_worker->GetStreamPreview(cameraId, streamType, previewArg, callback, user,
                                                 callbackState, variant)
                    : RealStreamResult::kMissing;
}

int CRealStreamOperation::CloseStream(int session)
{
    return m_worker ? m_worker->CloseStream(session) : RealStreamResult::kMissing;
}

int CRealStreamOperation::AddListen(IRealStreamListener* listener, int callbackState)
{
    return m_worker ? m_worker->AddListen(listener, callbackState) : RealStreamResult::kMissing;
}

int CRealStreamOperation::DeleteListen(IRealStreamListener* listener, int)
{
    return m_worker ? m_worker->DeleteListen(listener) : RealStreamResult::kMissing;
}

int CRealStreamOperation::RunStatus()
{
    return m_worker ? m_worker->RunStatus() : RealStreamResult::kBadState;
}

int CRealStreamOperation::PauseVideo(int session)
{
    return m_worker ? m_worker->PauseVideo(session) : RealStreamResult::kMissing;
}

int CRealStreamOperation::ResumeVideo(int session)
{
    return m_worker ? m_worker->ResumeVideo(session) : RealStreamResult::kMissing;
}

int CRealStreamOperation::ExchangeStreamType(int oldSession, const char* cameraId, int streamType,
                                             RWSdk::fMediaDataCallBack callback, void* user,
                                             int callbackState)
{
    if (!m_worker)
        return RealStreamResult::kMissing;
    int closed = m_worker->CloseStream(oldSession);
    if (closed < 0)
        return closed;
    return m_worker->GetStream(cameraId, streamType, callback, user, callbackState, false);
}

int CRealStreamOperation::LockVideo(const char* cameraId, bool lock)
{
    return m_worker ? m_worker->LockVideo(cameraId, lock) : RealStreamResult::kMissing;
}

int CRealStreamOperation::DetachComponent()
{
    return m_worker ? m_worker->DetachComponent() : RealStreamResult::kMissing;
}

int CRealStreamOperation::QueryHDDeviceInfo(const char* deviceId)
{
    return m_worker ? m_worker->QueryHDDeviceInfo(deviceId) : -1;
}

int CRealStreamOperation::QueryHDDeviceStatus(const char* deviceId)
{
    return m_worker ? m_worker->QueryHDDeviceStatus(deviceId) : -1;
}

int CRealStreamOperation::QueryHDPlatformFlow(const char* departmentId)
{
    return m_worker ? m_worker->QueryHDPlatformFlow(departmentId) : -1;
}

}  // namespace GXM
