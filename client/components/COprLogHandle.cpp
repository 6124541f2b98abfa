#include "client/components/COprLogHandle.h"

#include <cinttypes>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kOprLogHandleMod[] = "OprLogHandle";
}

#define OPR_LOG(level, ...) WBL_LOG(kOprLogHandleMod, level, __VA_ARGS__)

COprLogHandle::~COprLogHandle()
{
    DetachComponent();
    {
        wbl::DMutexGuard guard(m_typeLock);
        m_vecOprType.clear();
    }
    DeleteAllListener();
}

int COprLogHandle::Init(IRWSDKEntity* entity)
{
    if (!entity) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "Init:: pRWSdkEntity is NULL");
        return OprLogResult::kMissing;
    }
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    if (general) {
        general->DelCallbackInfo(&COprLogHandle::RWSDKCallback, this);
        general->AddCallbackInfo(&COprLogHandle::RWSDKCallback, this);
    }
    m_pIRWSDKGeneral = general;
    wbl::DMutexGuard guard(m_typeLock);
    m_vecOprType.clear();
    for (int t = 1; t <= 11; ++t)
        m_vecOprType.push_back(t);
    return 0;
}

int COprLogHandle::AddListener(IOprLogListener* listener, int callbackValue)
{
    if (!listener) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "AddListener:: pListener is NULL");
        return OprLogResult::kMissing;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners[listener] = callbackValue;
    OPR_LOG(wbl::DPrintLog::LEVEL_DEBUG, "AddListener:: add listener, pListener = %p, callback = %d",
            static_cast<void*>(listener), callbackValue);
    return 0;
}

int COprLogHandle::DeleteListener(IOprLogListener* listener)
{
    if (!listener) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "DeleteListener:: pListener is NULL");
        return OprLogResult::kMissing;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_listeners.find(listener);
    if (it != m_listeners.end()) {
        for (auto s = m_sequences.begin(); s != m_sequences.end();) {
            if (s->second == it->second)
                s = m_sequences.erase(s);
            else
                ++s;
        }
        m_listeners.erase(it);
    }
    OPR_LOG(wbl::DPrintLog::LEVEL_DEBUG, "DeleteListener:: delete listener, pListener = %p",
            static_cast<void*>(listener));
    return 0;
}

int COprLogHandle::DeleteAllListener()
{
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners.clear();
    m_sequences.clear();
    OPR_LOG(wbl::DPrintLog::LEVEL_DEBUG, "DeleteAllListener:: delete all listener");
    return 0;
}

int COprLogHandle::UploadOprLog(int type, int64_t time, const char* cameraId, const char* description,
                                int callbackValue)
{
    if (m_nEnable == 0)
        return OprLogResult::kDisabled;
    if (!cameraId) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "UploadOprLog:: szCameraId is NULL");
        return OprLogResult::kMissing;
    }
    if (!description) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "UploadOprLog:: szOprDesc is NULL");
        return OprLogResult::kMissing;
    }
    {
        wbl::DMutexGuard guard(m_typeLock);
        bool known = false;
        for (int t : m_vecOprType)
            known = known || t == type;
        if (!known) {
            OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "UploadOprLog:: operate type = %d is not exist", type);
            return OprLogResult::kUnknownType;
        }
    }
    IRWSDKGeneral* general = m_pIRWSDKGeneral;
    if (!general)
        return -1;
    int sequence;
    {
        // Held from the call to the entry, so that a fast answer finds it.
        wbl::DMutexGuard guard(m_listenerLock);
        sequence = general->SaveOptLog(cameraId, time, type, description);
        if (sequence >= 0)
            m_sequences[sequence] = callbackValue;
    }
    OPR_LOG(wbl::DPrintLog::LEVEL_DEBUG,
            "UploadOprLog:: nOprType = %d, nOprTime = %" PRId64
            ", szCameraId = %s, szOprDesc = %s, WSDK return sequence = %d",
            type, time, cameraId, description, sequence);
    return sequence;
}

int COprLogHandle::GetOprTypeCount(int* count)
{
    if (!count) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "GetOprTypeCount:: nOprTypeCount is NULL");
        return OprLogResult::kMissing;
    }
    wbl::DMutexGuard guard(m_typeLock);
    *count = static_cast<int>(m_vecOprType.size());
    return 0;
}

int COprLogHandle::GetOprTypeInfo(int* types, int capacity)
{
    if (!types) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "GetOprTypeInfo:: nOprTypeArray is NULL");
        return OprLogResult::kMissing;
    }
    wbl::DMutexGuard guard(m_typeLock);
    OPR_LOG(wbl::DPrintLog::LEVEL_DEBUG, "GetOprTypeInfo:: m_vecOprType's size = %d and arraySize = %d",
            static_cast<int>(m_vecOprType.size()), capacity);
    int n = 0;
    for (; n < capacity && static_cast<size_t>(n) < m_vecOprType.size(); ++n)
        types[n] = m_vecOprType[static_cast<size_t>(n)];
    return n;
}

int COprLogHandle::LockOprType()
{
    m_typeLock.Lock();
    return 0;
}

int COprLogHandle::UnlockOprType()
{
    m_typeLock.Unlock();
    return 0;
}

int COprLogHandle::DetachComponent()
{
    IRWSDKGeneral* general = m_pIRWSDKGeneral.exchange(nullptr);
    if (general)
        general->DelCallbackInfo(&COprLogHandle::RWSDKCallback, this);
    OPR_LOG(wbl::DPrintLog::LEVEL_DEBUG, "DetachComponent:: detach component, m_pIRWSDKGeneral set NULL");
    return 0;
}

int COprLogHandle::RWSDKCallback(int, RWSDKCBMessage* msg, void* user)
{
    if (!msg) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "RWSDKCallback:: cbMsg is NULL");
        return OprLogResult::kBadCallback;
    }
    if (!user) {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR, "RWSDKCallback:: pUserParam is NULL");
        return OprLogResult::kBadCallback;
    }
    if (msg->m_nTypeId == RWSDK_CMD_SAVE_OPT_LOG)
        static_cast<COprLogHandle*>(user)->HandleUploadOprLogResult(msg->m_nSequence, msg->m_nResult);
    return 0;
}

void COprLogHandle::HandleUploadOprLogResult(int sequence, int serverError)
{
    int result = 0;
    if (serverError == 0) {
        OPR_LOG(wbl::DPrintLog::LEVEL_INFO,
                "HandleUploadOprLogResult:: upload oprLog success, operate sequence = %d", sequence);
    } else {
        OPR_LOG(wbl::DPrintLog::LEVEL_ERROR,
                "HandleUploadOprLogResult:: upload oprLog failed, operate sequence = %d, server err = %d",
                sequence, serverError);
        result = OprLogResult::kUploadRefused;
    }
    wbl::DMutexGuard guard(m_listenerLock);
    auto it = m_sequences.find(sequence);
    if (it == m_sequences.end())
        return;
    for (auto& l : m_listeners) {
        if (l.second == -1 || l.second == it->second)
            l.first->OnUploadOprLogResult(sequence, result, l.second);
    }
    m_sequences.erase(it);
}

COprLogHandleInstance::COprLogHandleInstance() = default;

COprLogHandleInstance::~COprLogHandleInstance() = default;

IOprLogHandleComponent* COprLogHandleInstance::CreateOprLogHandleInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new COprLogHandle);
    return m_pComponent.get();
}

}  // namespace GXM
