#include "Src/RWSDKEntityImpl.h"

#include <climits>
#include <cstring>
#include <mutex>
#include <new>

#include "Src/IRWSDKModuleFactory.h"
#include "Src/RWSDKAlarm.h"
#include "Src/RWSDKAlarmBusiness.h"
#include "Src/RWSDKBay.h"
#include "Src/RWSDKCall.h"
#include "Src/RWSDKDiagnose.h"
#include "Src/RWSDKExtra_A.h"
#include "Src/RWSDKExtra_M.h"
#include "Src/RWSDKGbt28181.h"
#include "Src/RWSDKGeneral.h"
#include "Src/RWSDKIntelligent.h"
#include "Src/RWSDKIvspcStat.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKModuleServices.h"
#include "Src/RWSDKPec.h"
#include "Src/RWSDKPlayback.h"
#include "Src/RWSDKPowerEnergy.h"
#include "Src/RWSDKPrison.h"
#include "Src/RWSDKPtz.h"
#include "Src/RWSDKReal.h"
#include "Src/RWSDKServerInfo.h"
#include "Src/RWSDKSnvd.h"
#include "Src/RWSDKTalk.h"
#include "Src/RWSDKTvWall.h"
#include "cfl/registry/CFLCatalogues.h"

namespace RWSdk {

namespace {
std::atomic<int> g_nLiveEntities{0};
// Facades made with the entity; the others on their first request.
const int kEagerFuncs[] = {1, 2, 3, 4, 5, 6, 7, 9, 16, 10, 11, 12, 13};

// The modules the entity owns, in the order they are made.
const int kOwnedModules[] = {
    RWSDK_MDL_FTP,      RWSDK_MDL_CMS,   RWSDK_MDL_PCS,      RWSDK_MDL_SERVER_MGR, RWSDK_MDL_TRANSIT,
    RWSDK_MDL_CALLBACK, RWSDK_MDL_EXTRA, RWSDK_MDL_CMS_SNVD, RWSDK_MDL_SCS,
};

// The order they start in, with the names of their threads (the extra
// module's stays unnamed).
const struct StartedModule {
    int kind;
    const char* threadName;
} kStartOrder[] = {
    {RWSDK_MDL_CALLBACK, "msgCallBack"}, {RWSDK_MDL_TRANSIT, "transitMdl"},
    {RWSDK_MDL_CMS, "cmsClient"},        {RWSDK_MDL_FTP, "ftpClientCommMdl"},
    {RWSDK_MDL_PCS, "pcsClient"},        {RWSDK_MDL_SERVER_MGR, "serverMgr"},
    {RWSDK_MDL_EXTRA, nullptr},          {RWSDK_MDL_CMS_SNVD, "cmsForSnvd"},
    {RWSDK_MDL_SCS, "scsmdl"},
};

// The order they stop in.
const int kStopOrder[] = {
    RWSDK_MDL_PCS, RWSDK_MDL_SERVER_MGR, RWSDK_MDL_CALLBACK, RWSDK_MDL_TRANSIT,  RWSDK_MDL_CMS,
    RWSDK_MDL_FTP, RWSDK_MDL_SCS,        RWSDK_MDL_EXTRA,    RWSDK_MDL_CMS_SNVD,
};
}  // namespace

RWSDKEntityImpl::RWSDKEntityImpl(int clientType, IRWSDKModuleFactory* factory)
    : RWSDKEntityImpl(clientType, factory, nullptr)
{
}

RWSDKEntityImpl::RWSDKEntityImpl(int clientType, IRWSDKModuleFactory* factory,
                                 std::unique_ptr<wbl::DTimerMgr> timers)
    : m_pFactory(factory), m_nClientType(clientType)
{
    for (auto& f : m_pFuncs)
        f.store(nullptr, std::memory_order_relaxed);
    ++g_nLiveEntities;

    // The modules decode what their servers send through the receive factory.
    if (CFLRegisterCatalogues() != 0)
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] a packet catalogue disagrees with the operation rows");

    // Before the modules, so that one may start a timer as it is made.
    m_pTimerMgr = timers ? std::move(timers) : std::make_unique<wbl::DTimerMgr>();
    if (factory) {
        for (int kind : kOwnedModules)
            m_modules[kind] = factory->CreateModule(kind, this);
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
    // The last entity frees the process-wide packet pools of the media stack.
    if (g_nLiveEntities.load() <= 0 && m_pFactory)
        m_pFactory->OnLastEntityGone();
}

int RWSDKEntityImpl::GetLiveCount()
{
    return g_nLiveEntities.load();
}

int RWSDKEntityImpl::Init()
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] init");
    for (const StartedModule& started : kStartOrder) {
        if (IRWSDKModule* module = GetModule(started.kind)) {
            if (started.threadName)
                module->SetThreadName(started.threadName);
            module->Start();
        }
    }
    return 0;
}

int RWSDKEntityImpl::UnInit()
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] uninit");
    for (int kind : kStopOrder) {
        if (IRWSDKModule* module = GetModule(kind))
            module->Stop();
    }
    // A log-in answer the CMS module handled before it stopped may have
    // started the modules it brings up (PCS, servers) again: stop them once
    // more, now that nothing can start them.
    for (int kind : kStopOrder) {
        if (kind == RWSDK_MDL_CMS)
            break;
        if (IRWSDKModule* module = GetModule(kind))
            module->Stop();
    }
    return 0;
}

IRWSDKModule* RWSDKEntityImpl::GetModule(int kind) const
{
    return kind >= 0 && kind < RWSDK_MDL_KIND_COUNT ? m_modules[kind].get() : nullptr;
}

namespace {
template <class F>
IRWSDKFuncBase* MakeFacade(RWSDKEntityImpl* entity)
{
    return new (std::nothrow) F(entity);
}

// One row per function module.
const struct FacadeMaker {
    int funcMdl;
    IRWSDKFuncBase* (*make)(RWSDKEntityImpl* entity);
} kFacadeMakers[] = {
    {RWSDK_FUNC_MDL_GENERAL, MakeFacade<RWSDKGeneral>},
    {RWSDK_FUNC_MDL_REAL, MakeFacade<RWSDKReal>},
    {RWSDK_FUNC_MDL_PTZ, MakeFacade<RWSDKPtz>},
    {RWSDK_FUNC_MDL_PLAYBACK, MakeFacade<RWSDKPlayback>},
    {RWSDK_FUNC_MDL_TALK, MakeFacade<RWSDKTalk>},
    {RWSDK_FUNC_MDL_INTELLIGENT, MakeFacade<RWSDKIntelligent>},
    {RWSDK_FUNC_MDL_ALARM, MakeFacade<RWSDKAlarm>},
    {RWSDK_FUNC_MDL_BAY, MakeFacade<RWSDKBay>},
    {RWSDK_FUNC_MDL_TVWALL, MakeFacade<RWSDKTvWall>},
    {RWSDK_FUNC_MDL_EXTRA_M, MakeFacade<RWSDKExtra_M>},
    {RWSDK_FUNC_MDL_PEC, MakeFacade<RWSDKPec>},
    {RWSDK_FUNC_MDL_GBT28181, MakeFacade<RWSDKGbt28181>},
    {RWSDK_FUNC_MDL_SERVERINFO, MakeFacade<RWSDKServerInfo>},
    {RWSDK_FUNC_MDL_SNVD, MakeFacade<RWSDKSnvd>},
    {RWSDK_FUNC_MDL_PRISON, MakeFacade<RWSDKPrison>},
    {RWSDK_FUNC_MDL_EXTRA_A, MakeFacade<RWSDKExtra_A>},
    {RWSDK_FUNC_MDL_ALARMBUSINESS, MakeFacade<RWSDKAlarmBusiness>},
    {RWSDK_FUNC_MDL_DIAGNOSE, MakeFacade<RWSDKDiagnose>},
    {RWSDK_FUNC_MDL_IVSPCSTAT, MakeFacade<RWSDKIvspcStat>},
    {RWSDK_FUNC_MDL_POWERENERGY, MakeFacade<RWSDKPowerEnergy>},
    {RWSDK_FUNC_MDL_CALL, MakeFacade<RWSDKCall>},
};
}  // namespace

IRWSDKFuncBase* RWSDKEntityImpl::CreateFacade(int funcMdl)
{
    for (const FacadeMaker& maker : kFacadeMakers)
        if (maker.funcMdl == funcMdl)
            return maker.make(this);
    return nullptr;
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

int RWSDKEntityImpl::SetReDealTimeKey(const char* key)
{
    // The key goes into a URL-form pair as it stands: letters and digits
    // only, so that it can never add or cut a pair.
    const size_t length = key ? std::strlen(key) : 0;
    if (length == 0 || length > 63)
        return -1;
    for (size_t i = 0; i < length; ++i) {
        const char c = key[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return -1;
    }
    std::lock_guard<std::mutex> guard(m_keyMutex);
    m_strReDealTimeKey.assign(key, length);
    return 0;
}

std::string RWSDKEntityImpl::GetReDealTimeKey() const
{
    std::lock_guard<std::mutex> guard(m_keyMutex);
    return m_strReDealTimeKey;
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

// The engine is made by the first module that asks, not started by Init nor
// stopped by UnInit: the base library's engine runs its thread from its
// construction to its destruction and has no start or stop of its own
// (nor the type and sizes a start would take). Deleting it in UnInit would
// leave the stopped modules' sessions, which close their sockets when they
// are destroyed, with a dead engine; so it goes with the entity, after the
// modules. One engine still serves every server connection.
wbl::DNetEngine* RWSDKEntityImpl::GetNetEngine()
{
    std::lock_guard<std::mutex> guard(m_engineMutex);
    if (!m_pNetEngine)
        m_pNetEngine.reset(new (std::nothrow) wbl::DNetEngine);
    return m_pNetEngine.get();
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
