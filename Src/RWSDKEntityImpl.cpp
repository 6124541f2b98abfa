#include "Src/RWSDKEntityImpl.h"

#include <climits>
#include <new>

#include "Src/IRWSDKModuleFactory.h"
#include "Src/RWSDKGeneral.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKModuleServices.h"
#include "Src/RWSDKReal.h"
#include "cfl/registry/CFLCatalogues.h"

namespace RWSdk {

namespace {
std::atomic<int> g_nLiveEntities{0};
// Facades made with the entity; the others on their first request.
const int kEagerFuncs[] = {1, 2, 3, 4, 5, 6, 7, 9, 16, 10, 11, 12, 13};

// The modules the entity owns, in the order they start and stop, with the
// names of their threads.
const struct OwnedModule {
    int kind;
    const char* threadName;
} kOwnedModules[] = {
    {RWSDK_MDL_CALLBACK, "msgCallBack"},
    {RWSDK_MDL_TRANSIT, "transitMdl"},
    {RWSDK_MDL_CMS, "cmsClient"},
};
}  // namespace

RWSDKEntityImpl::RWSDKEntityImpl(int clientType, IRWSDKModuleFactory* factory) : m_nClientType(clientType)
{
    for (auto& f : m_pFuncs)
        f.store(nullptr, std::memory_order_relaxed);
    ++g_nLiveEntities;

    // The modules decode what their servers send through the receive factory.
    if (CFLRegisterCatalogues() != 0)
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] a packet catalogue disagrees with the operation rows");

    // Before the modules, so that one may start a timer as it is made.
    m_pTimerMgr = std::make_unique<wbl::DTimerMgr>();
    if (factory) {
        for (const OwnedModule& owned : kOwnedModules)
            m_modules[owned.kind] = factory->CreateModule(owned.kind, this);
    }

    for (int n : kEagerFuncs)
        GetFuncMdl(n);
}

RWSDKEntityImpl::~RWSDKEntityImpl()
{
    --g_nLiveEntities;
    UnInit();
    for (auto& f : m_pFuncs)
        delete f.exchange(nullptr);
    for (auto& m : m_modules)
        m.reset();
    m_pTimerMgr.reset();
}

int RWSDKEntityImpl::GetLiveCount()
{
    return g_nLiveEntities.load();
}

int RWSDKEntityImpl::Init()
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] init");
    for (const OwnedModule& owned : kOwnedModules) {
        if (IRWSDKModule* module = GetModule(owned.kind)) {
            module->SetThreadName(owned.threadName);
            module->Start();
        }
    }
    return 0;
}

int RWSDKEntityImpl::UnInit()
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] uninit");
    for (const OwnedModule& owned : kOwnedModules) {
        if (IRWSDKModule* module = GetModule(owned.kind))
            module->Stop();
    }
    return 0;
}

IRWSDKModule* RWSDKEntityImpl::GetModule(int kind) const
{
    return kind >= 0 && kind < RWSDK_MDL_KIND_COUNT ? m_modules[kind].get() : nullptr;
}

IRWSDKFuncBase* RWSDKEntityImpl::CreateFacade(int funcMdl)
{
    switch (funcMdl) {
        case RWSDK_FUNC_MDL_GENERAL:
            return new (std::nothrow) RWSDKGeneral(this);
        case RWSDK_FUNC_MDL_REAL:
            return new (std::nothrow) RWSDKReal(this);
        default:
            return nullptr;  // that facade is not built yet
    }
}

IRWSDKFuncBase* RWSDKEntityImpl::GetFuncMdl(int funcMdl)
{
    int index = FuncMdlIndex(funcMdl);
    if (index < 0)
        return nullptr;
    IRWSDKFuncBase* facade = m_pFuncs[index].load(std::memory_order_acquire);
    if (facade)
        return facade;
    wbl::DMutexGuard guard(m_funcMutex);
    facade = m_pFuncs[index].load(std::memory_order_acquire);
    if (!facade) {
        facade = CreateFacade(funcMdl);
        m_pFuncs[index].store(facade, std::memory_order_release);
    }
    return facade;
}

int RWSDKEntityImpl::SetOptions(int option1, int option2, int option3, int option4)
{
    m_nOption1 = option1;
    m_nOption2 = option2;
    m_nOption4 = option4;
    if (option1 == 1) {
        m_groupParser1.SetAllIds(false);
        m_groupParser2.SetAllIds(false);
    }
    if (IRWSDKCmsState* cms = GetService<IRWSDKCmsState>()) {
        if (option3 == 1)
            cms->RemoveFollowUp(16);
        if (option4 == 1)
            cms->AppendFollowUp(4);
    }
    return 0;
}

int RWSDKEntityImpl::GetOption(int n) const
{
    switch (n) {
        case 1:
            return m_nOption1.load();
        case 2:
            return m_nOption2.load();
        case 4:
            return m_nOption4.load();
        default:
            return 0;
    }
}

void RWSDKEntityImpl::SetFlag(bool flag)
{
    m_bFlag = flag;
}

int RWSDKEntityImpl::SetDevInfoCompress(int compress)
{
    m_nDevInfoCompress = compress;
    return 0;
}

int RWSDKEntityImpl::NewSequence()
{
    // A wrapped counter would hand out -1, the failure value of every facade.
    for (;;) {
        int32_t current = m_sequence.Get();
        int32_t next = current >= INT32_MAX || current < 0 ? 1 : current + 1;
        if (m_sequence.CompareExchange(current, next))
            return next;
    }
}

int RWSDKEntityImpl::StartTimer(wbl::DTimerHandler* handler, int periodMs)
{
    if (!handler || periodMs < 0 || !m_pTimerMgr)
        return -1;
    int timerId = m_pTimerMgr->CreateTimer(handler);
    if (timerId < 0)
        return -1;
    if (m_pTimerMgr->StartTimer(timerId, periodMs) != 0) {
        m_pTimerMgr->DestroyTimer(timerId);
        return -1;
    }
    return timerId;
}

int RWSDKEntityImpl::RestartTimer(int timerId, int periodMs)
{
    return m_pTimerMgr ? m_pTimerMgr->StartTimer(timerId, periodMs) : 0;
}

int RWSDKEntityImpl::PauseTimer(int timerId)
{
    return m_pTimerMgr ? m_pTimerMgr->PauseTimer(timerId) : 0;
}

int RWSDKEntityImpl::DestroyTimer(int timerId)
{
    return m_pTimerMgr ? m_pTimerMgr->DestroyTimer(timerId) : 0;
}

DGP::DGroupParser* RWSDKEntityImpl::GetGroupParser(int n)
{
    switch (n) {
        case 1:
            return &m_groupParser1;
        case 2:
            return &m_groupParser2;
        case 3:
            return &m_groupParser3;
        case 4:
            return &m_groupParser4;
        default:
            return nullptr;
    }
}

int RWSDKEntityImpl::GetChannelInfo(const char* channelId, int rightMask, bool checkOnline)
{
    if (!channelId || !*channelId)
        return RWSDK_RET_CHANNEL_EMPTY;
    std::unique_ptr<DGP::ChannelInfo> record;
    switch (DGP::GetChnlIdField(channelId, 3)) {
        case DGP::UNIT_ENC:
            // A checkpoint camera is kept as a bay channel; any other as an encoder channel.
            if (m_groupParser2.IsExist(channelId, false)) {
                auto bay = std::make_unique<DGP::BayChannelInfo>();
                if (m_groupParser2.GetChannelInfoEx(channelId, bay.get(), sizeof *bay) == 0)
                    record = std::move(bay);
            }
            if (!record)
                record = std::make_unique<DGP::EncChannelInfo>();
            break;
        case DGP::UNIT_DEC:
            record = std::make_unique<DGP::DecChannelInfo>();
            break;
        case DGP::UNIT_ALARM_IN:
            record = std::make_unique<DGP::AlarmInChannelInfo>();
            break;
        case DGP::UNIT_ALARM_OUT:
            record = std::make_unique<DGP::AlarmOutChannelInfo>();
            break;
        case DGP::UNIT_TVWALL_IN:
            record = std::make_unique<DGP::TvWallInChannelInfo>();
            break;
        case DGP::UNIT_TVWALL_OUT:
            record = std::make_unique<DGP::TvWallOutChannelInfo>();
            break;
        case DGP::UNIT_DOOR_CTRL:
            record = std::make_unique<DGP::DoorCtrlChannelInfo>();
            break;
        case DGP::UNIT_VOICE:
            record = std::make_unique<DGP::VoiceChannelInfo>();
            break;
        default:
            return RWSDK_RET_UNKNOW_CHANNEL;
    }
    if (record->GetKind() != DGP::ChannelKind::Bay && m_groupParser2.GetChannelInfo(channelId, *record) != 0)
        return RWSDK_RET_UNKNOW_CHANNEL;
    if (rightMask != -1) {
        uint64_t mask = static_cast<uint64_t>(static_cast<int64_t>(rightMask));
        if ((mask & record->m_nRight) == 0)
            return RWSDK_RET_NODE_NO_RIGHT;
    }
    if (checkOnline) {
        int status = 0;
        if (m_groupParser2.GetDeviceStatus(record->m_strDevCode.c_str(), status) != 0 || status != 1)
            return RWSDK_RET_DEVICE_OFFLINE;
    }
    return 0;
}

}  // namespace RWSdk
