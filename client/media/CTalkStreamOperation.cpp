#include "client/media/CTalkStreamOperation.h"

#include "client/media/CTalkStream.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

CTalkStreamOperation::CTalkStreamOperation() : m_worker(new CTalkStream) {}

CTalkStreamOperation::~CTalkStreamOperation() = default;

int CTalkStreamOperation::Init(RWSdk::IRWSDKEntity* entity)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "Init:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    if (!entity)
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "Init:: RWSDKInterface is NULL");
    return m_worker->Init(entity);
}

int CTalkStreamOperation::SetReGetStreamTime(int ms)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "SetReGetStreamTime:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->SetReGetStreamTime(ms);
}

int CTalkStreamOperation::SetDefaultMediaTran(int protocol, int audioType, int bitsPerSample,
                                              int samplesPerSecond)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "SetDefaultMediaTran:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->SetDefaultMediaTran(protocol, audioType, bitsPerSample, samplesPerSecond);
}

int CTalkStreamOperation::GetDefaultMediaTran(int* audioType, int* bitsPerSample, int* samplesPerSecond)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "GetDefaultMediaTran:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->GetDefaultMediaTran(audioType, bitsPerSample, samplesPerSecond);
}

int CTalkStreamOperation::SetAutoAdjust(uint8_t flag)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "SetAutoAdjust:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->SetAutoAdjust(flag);
}

int CTalkStreamOperation::GetAutoAdjust(uint8_t* flag)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "GetAutoAdjust:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->GetAutoAdjust(flag);
}

int CTalkStreamOperation::StartTalk(const char* cameraId, int talkType,
                                    RWSdk::fMediaDataCallBack audioCallback, void* user, int callbackState)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "StartTalk:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->StartTalk(cameraId, talkType, audioCallback, user, callbackState);
}

int CTalkStreamOperation::StopTalk(const char* cameraId, int talkType)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "StopTalk:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->StopTalk(cameraId, talkType);
}

int CTalkStreamOperation::AddListen(ITalkStreamListener* listener, int callbackState)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "AddListen:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->AddListen(listener, callbackState);
}

int CTalkStreamOperation::DeleteListen(ITalkStreamListener* listener, int)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "DeleteListen:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->DeleteListen(listener);
}

int CTalkStreamOperation::RunStatus()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "RunStatus:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->RunStatus();
}

int CTalkStreamOperation::PauseTalk(int session)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "PauseTalk:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->PauseTalk(session);
}

int CTalkStreamOperation::ResumeTalk(int session)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "ResumeTalk:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->ResumeTalk(session);
}

std::string CTalkStreamOperation::GetTalkCamID()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "GetTalkCamID:: m_TalkStream is NULL");
        return std::string();
    }
    return m_worker->GetTalkCamID();
}

RWSdk::fMediaDataCallBack CTalkStreamOperation::GetSdkAudioCallback()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "GetSdkAudioCallback:: m_TalkStream is NULL");
        return nullptr;
    }
    return m_worker->GetSdkAudioCallback();
}

void* CTalkStreamOperation::GetSdkAudioUser()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "GetSdkAudioUser:: m_TalkStream is NULL");
        return nullptr;
    }
    return m_worker->GetSdkAudioUser();
}

int CTalkStreamOperation::AddBroadCastCam(const char* cameraId, int talkType)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "AddBroadCastCam:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->AddBroadCastCam(cameraId, talkType);
}

int CTalkStreamOperation::DelBroadCastCam(const char* cameraId)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "DelBroadCastCam:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->DelBroadCastCam(cameraId);
}

int CTalkStreamOperation::ClearBroadCastCam()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "ClearBroadCastCam:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->ClearBroadCastCam();
}

int CTalkStreamOperation::StartBroadCast(RWSdk::fMediaDataCallBack audioCallback, void* user,
                                         int callbackState)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "StartBroadCast:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->StartBroadCast(audioCallback, user, callbackState);
}

int CTalkStreamOperation::StopBroadCast()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "StopBroadCast:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->StopBroadCast();
}

int CTalkStreamOperation::DetachComponent()
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "DetachComponent:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->DetachComponent();
}

int CTalkStreamOperation::StartDevToDevTalk(const char* talkDev, const char* localDev, int* localSession,
                                            int* talkSession, int callbackState)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "StartDevToDevTalk:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->StartDevToDevTalk(talkDev, localDev, localSession, talkSession, callbackState);
}

int CTalkStreamOperation::StopDevToDevTalk(const char* talkDev, const char* localDev)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "StopDevToDevTalk:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->StopDevToDevTalk(talkDev, localDev);
}

int CTalkStreamOperation::SetClientComponent(IClientInitComponent* component)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "SetClientComponent:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->SetClientComponent(component);
}

int CTalkStreamOperation::UploadTalklog(int result, int talkType, int audioType, int64_t startTime,
                                        int64_t endTime, const char* cameraId, const char* message)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "UploadTalklog:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->UploadTalklog(result, talkType, audioType, startTime, endTime, cameraId, message);
}

int CTalkStreamOperation::SetTalkOrBroadCastModule(uint8_t flag)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "SetTalkOrBroadCastModule:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->SetTalkOrBroadCastModule(flag);
}

int CTalkStreamOperation::GetTalkOrBroadCastModule(uint8_t* flag)
{
    if (!m_worker) {
        WBL_LOG("media", wbl::DPrintLog::LEVEL_ERROR, "GetTalkOrBroadCastModule:: m_TalkStream is NULL");
        return TalkStreamResult::kMissing;
    }
    return m_worker->GetTalkOrBroadCastModule(flag);
}

}  // namespace GXM
