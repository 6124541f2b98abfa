#include "Module/ServerMgrMdl.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "DGP/DGroupParser.h"
#include "Module/ADSClientMdl.h"
#include "Module/CMSClientMdl.h"
#include "Module/CMSTextHelpers.h"
#include "Module/DMSClientMdl.h"
#include "Module/PESClientMdl.h"
#include "Module/ServerModuleHelpers.h"
#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/DisConnectToDmsMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/FaceMsg.h"
#include "Src/msg/GbtMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/IntelligentMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PtzMsg.h"
#include "Src/msg/QueryDevServerMsg.h"
#include "Src/msg/ServerBaseMsg.h"
#include "Src/msg/SeverChangeNotifyMsg.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

using srvmdl::InRange;

const int kDmsServerType = 4;
const int kPesServerType = 11;
const int kAdsServerType = 16;

// Where a routed request names its device and where the chosen server's id
// goes.
struct Route {
    const char* id = nullptr;   // the id text as the request carries it
    char* serverId = nullptr;   // 32 bytes
    char* deviceOut = nullptr;  // 64 bytes: the resolved device id, when kept
    bool resolve = true;
    bool withOption = false;
    size_t idSize = 64;  // the id text's field, terminator included
};

// The DMS families and their fields; false for a type that is not one.
bool DmsRoute(RWSDKCBMessage* payload, Route& route)
{
    const int type = payload->m_nTypeId;
    if (InRange(type, 203, 233) || type == 243 || type == 244) {
        auto* base = dynamic_cast<ServerBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szChannelId[0] ? base->m_szChannelId : base->m_szDeviceId;
        route.serverId = base->m_szServerId;
        route.withOption = type <= 233;
        return true;
    }
    if (type == RWSDK_CMD_HD_DEV_INFO || type == RWSDK_CMD_HD_DEV_STATUS) {
        auto* base = dynamic_cast<HDServerBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szDeviceId;
        route.serverId = base->m_szServerId;
        route.resolve = false;
        route.idSize = sizeof base->m_szDeviceId;
        return true;
    }
    if (InRange(type, 1102, 1199)) {
        auto* base = dynamic_cast<GBTBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szDeviceId;
        route.serverId = base->m_szServerId;
        return true;
    }
    if (type == RWSDK_CMD_REQUEST_ALARM) {
        auto* alarm = dynamic_cast<RequestAlarmMsg*>(payload);
        if (!alarm)
            return false;
        route.id = alarm->m_szDeviceId;
        route.serverId = alarm->m_szServerId;
        route.resolve = false;
        return true;
    }
    if (InRange(type, 502, 549)) {
        auto* base = dynamic_cast<IntelligentBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szCameraId;
        route.serverId = base->m_szServerId;
        return true;
    }
    if (InRange(type, 1002, 1099)) {
        auto* base = dynamic_cast<MServerBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szDeviceId;
        route.serverId = base->m_szServerId;
        return true;
    }
    if (InRange(type, 1702, 1799)) {
        auto* base = dynamic_cast<FaceBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szChannelId;
        route.serverId = base->m_szServerId;
        route.deviceOut = base->m_szDeviceId;
        return true;
    }
    // Of the alarm-business family only the alarm-host control carries a
    // device and a server id; the others have neither (the facades send them
    // to the CMS), so they cannot be routed to a DMS and are refused with 50.
    if (type == RWSDK_CMD_CONTROL_ALARM_HOST) {
        auto* host = dynamic_cast<AlarmBusinessBaseMsg*>(payload);
        if (!host)
            return false;
        route.id = host->m_szDeviceId;
        route.serverId = host->m_szServerId;
        return true;
    }
    if (InRange(type, 1402, 1499)) {
        auto* base = dynamic_cast<PrisonBaseMsg*>(payload);
        if (!base)
            return false;
        route.id = base->m_szDeviceId;
        route.serverId = base->m_szServerId;
        return true;
    }
    return false;
}

}  // namespace

ServerMgrMdl::ServerMgrMdl(IRWSDKHost* host) : RWSDKModule(RWSDK_MDL_SERVER_MGR, host) {}

ServerMgrMdl::~ServerMgrMdl()
{
    StopMdlMgr();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ServerMgrMdl::~ServerMgrMdl");
}

int ServerMgrMdl::Start()
{
    std::lock_guard<std::recursive_mutex> guard(m_startStopLock);
    SetThreadName("serverMgr");
    return RWSDKModule::Start();
}

int ServerMgrMdl::Stop()
{
    std::lock_guard<std::recursive_mutex> guard(m_startStopLock);
    return StopMdlMgr();
}

int ServerMgrMdl::StopMdlMgr()
{
    RWSDKModule::Stop();
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ServerMgrMdl::StopMdlMgr");
    for (auto& entry : m_DMSClientMdlMap)
        entry.second->StopMdl();
    m_DMSClientMdlMap.clear();
    m_DMSServerIndexMap.clear();
    m_devServerMap.clear();
    for (auto& entry : m_PESClientMdlMap)
        entry.second->StopMdl();
    m_PESClientMdlMap.clear();
    ClearWaitingMsgs();
    for (auto& entry : m_ADSClientMdlMap)
        entry.second->StopMdl();
    m_ADSClientMdlMap.clear();
    m_bUserSet = false;
    return 0;
}

void ServerMgrMdl::SetUser(const std::string& name, uint32_t id)
{
    m_userName = name;
    m_userId = id;
    m_bUserSet = true;
}

void ServerMgrMdl::SetDmsPeriods(int heartbeatMs, int reconnectMs)
{
    m_nDmsHeartbeatMs = heartbeatMs;
    m_nDmsReconnectMs = reconnectMs;
}

void ServerMgrMdl::SetPesPeriods(int heartbeatMs, int reconnectMs, int pauseMs)
{
    m_nPesHeartbeatMs = heartbeatMs;
    m_nPesReconnectMs = reconnectMs;
    m_nPesPauseMs = pauseMs;
}

size_t ServerMgrMdl::ParkedCount()
{
    wbl::DMutexGuard guard(m_waitMutex);
    size_t n = 0;
    for (auto& entry : m_waitDevServerMap)
        n += entry.second.size();
    return n;
}

void ServerMgrMdl::TakeUserFromCms()
{
    if (m_bUserSet || !GetHost())
        return;
    // The lists come after a log-in of the CMS module, which knows the user.
    if (auto* cms = dynamic_cast<CMSClientMdl*>(GetHost()->GetModule(RWSDK_MDL_CMS))) {
        m_userName = cms->GetLoginUserName();
        m_userId = cms->GetSessionId();
    }
}

std::string ServerMgrMdl::ResolveDevice(const std::string& id, bool withOption)
{
    IRWSDKHost* host = GetHost();
    if (withOption && host && host->GetOption(4) == 1) {
        std::string device;
        ChnlIdToDevId(id, device);
        return device;
    }
    DGP::DGroupParser* org = host ? host->GetGroupParser(2) : nullptr;
    std::string device = id;
    if (org)
        org->GetDevIdByChnlId(id.c_str(), device);
    return device;
}

ServerMgrMdl::DmsRef ServerMgrMdl::GetDMSMdlByServerId(const std::string& serverId)
{
    auto index = m_DMSServerIndexMap.find(serverId);
    if (index == m_DMSServerIndexMap.end())
        return DmsRef();
    auto module = m_DMSClientMdlMap.find(index->second);
    return module == m_DMSClientMdlMap.end() ? DmsRef() : module->second;
}

ServerMgrMdl::DmsRef ServerMgrMdl::GetDMSMdlByDevId(const std::string& devId, std::string* serverId)
{
    auto server = m_devServerMap.find(devId);
    if (server == m_devServerMap.end())
        return DmsRef();
    DmsRef module = GetDMSMdlByServerId(server->second);
    if (module && serverId)
        *serverId = server->second;
    return module;
}

ServerMgrMdl::PesRef ServerMgrMdl::GetPESMdlByDevId(const std::string& devId)
{
    auto server = m_devServerMap.find(devId);
    if (server == m_devServerMap.end())
        return PesRef();
    auto module = m_PESClientMdlMap.find(server->second);
    return module == m_PESClientMdlMap.end() ? PesRef() : module->second;
}

int ServerMgrMdl::RoutePes(RWSDKMessage* msg, const char* id)
{
    char idText[64] = {};
    wbl::DStr::strcpy_x(idText, sizeof idText, id);
    if (PesRef module = GetPESMdlByDevId(ResolveDevice(idText, false))) {
        Forward(msg, module.get());
        return 0;
    }
    if (AddWaitingMsg(idText, msg))
        QueryDevServer(idText, msg);
    return 0;
}

void ServerMgrMdl::Forward(RWSDKMessage* msg, IRWSDKModule* module)
{
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    PostMsg(callback, msg, module, true);
}

bool ServerMgrMdl::AddWaitingMsg(const std::string& id, RWSDKMessage* msg)
{
    wbl::DMutexGuard guard(m_waitMutex);
    auto it = m_waitDevServerMap.find(id);
    const bool created = it == m_waitDevServerMap.end();
    m_waitDevServerMap[id].emplace_back(msg);
    return created;
}

int ServerMgrMdl::QueryDevServer(const std::string& id, RWSDKMessage* request)
{
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_QUERY_DEV_SERVER));
    auto* query = msg ? msg->Payload<QueryDevServerMsg>() : nullptr;
    IRWSDKHost* host = GetHost();
    if (!query || !host)
        return -1;
    const int type = request->GetPayload()->m_nTypeId;
    wbl::DStr::strcpy_x(query->m_szChannelId, sizeof query->m_szChannelId, id.c_str());
    wbl::DStr::strcpy_x(query->m_szDeviceId, sizeof query->m_szDeviceId, ResolveDevice(id, true).c_str());
    if (InRange(type, 552, 599) || InRange(type, 2003, 2004)) {
        query->m_nServerType = kPesServerType;
    } else if (type == RWSDK_CMD_GENERAL_JSON_TRANSPORT) {
        // A JSON request goes to the PES of a peripheral device, else to a DMS.
        DGP::DGroupParser* org = host->GetGroupParser(2);
        DGP::DeviceInfo info;
        const int devType = org && org->GetDeviceInfo(query->m_szDeviceId, &info) == 0 ? info.m_nDevType : 0;
        const bool pes = devType == 601 || devType == 701 || devType == 1401 || InRange(devType, 1201, 1203);
        query->m_nServerType = pes ? kPesServerType : kDmsServerType;
    } else {
        query->m_nServerType = kDmsServerType;
    }
    if (type == 218 || type == 219)
        query->m_nSubKind = 4;
    else if (type == 220 || type == 221)
        query->m_nSubKind = 3;
    query->m_nSequence = host->NewSequence();
    query->m_nKind = RWSDK_MSG_KIND_REQUEST;
    PostMsg(this, msg.get(), host->GetModule(RWSDK_MDL_CMS), false);
    return query->m_nSequence;
}

void ServerMgrMdl::SendWaitingMsgs(const std::string& id, const std::string& serverId, DMSClientMdl* dms,
                                   IRWSDKModule* module)
{
    wbl::DMutexGuard guard(m_waitMutex);
    auto it = m_waitDevServerMap.find(id);
    if (it == m_waitDevServerMap.end())
        return;
    for (auto& msg : it->second) {
        Route route;
        if (dms && DmsRoute(msg->GetPayload(), route) && route.serverId)
            wbl::DStr::strcpy_x(route.serverId, 32, serverId.c_str());
        Forward(msg.get(), module);
    }
    m_waitDevServerMap.erase(it);
}

void ServerMgrMdl::FailWaitingMsgs(const std::string& id, int result)
{
    wbl::DMutexGuard guard(m_waitMutex);
    auto it = m_waitDevServerMap.find(id);
    if (it == m_waitDevServerMap.end())
        return;
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    for (auto& msg : it->second) {
        RWSDKCBMessage* payload = msg->GetPayload();
        payload->m_nResult = result;
        if (callback)
            PostMsg(nullptr, msg.get(), callback, true);
    }
    m_waitDevServerMap.erase(it);
}

void ServerMgrMdl::ClearWaitingMsgs()
{
    wbl::DMutexGuard guard(m_waitMutex);
    m_waitDevServerMap.clear();
}

int ServerMgrMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    const int type = payload->m_nTypeId;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ServerMgrMdl::DealWithOneRequest cmd[%d]", type);

    if (type == 239 || type == 242) {
        for (auto& entry : m_DMSClientMdlMap) {
            payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            if (entry.second->Accept(payload))
                entry.second->PushMsg(msg);
        }
        return 0;
    }
    if (type == RWSDK_CMD_QUERY_NVR_CHNL_STATUS_INFO_COPY) {
        auto* query = msg->Payload<QueryNVRChnlStatusInfoMsg>();
        for (auto& entry : m_DMSClientMdlMap) {
            wbl::DRefPtr<RWSDKMessage> copy(new (std::nothrow) RWSDKMessage(type));
            auto* each = copy ? copy->Payload<QueryNVRChnlStatusInfoMsg>() : nullptr;
            if (!each || !query)
                continue;
            each->m_nTypeId = type;
            memcpy(each->m_szDevIdText, query->m_szDevIdText, sizeof each->m_szDevIdText);
            Forward(copy.get(), entry.second.get());
        }
        return 0;
    }
    if (type == RWSDK_CMD_SET_ALARM_ENABLE || type == RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE) {
        CopyToAdsModules(msg);
        return 0;
    }
    if (type == 1607 || type == 1612 || (InRange(type, 452, 499) && type != RWSDK_CMD_REQUEST_ALARM)) {
        if (!m_ADSClientMdlMap.empty()) {
            Forward(msg, m_ADSClientMdlMap.begin()->second.get());
            return 0;
        }
        if (type == 1607 || type == 1612) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] RWSDK_CMD_VIDEOALARM_QUERY m_ADSClientMdlMap is Empty!");
            return RWSDK_RET_ADSSESSION_NOT_FOUND;
        }
        return 0;  // no alarm server: no answer
    }
    if (auto* door = msg->Payload<SetDoorCmdMsg>())
        return RoutePes(msg, door->m_szChannelId);
    if (auto* areas = msg->Payload<QueryDefInfoMsg>())
        return RoutePes(msg, areas->m_szHostId);
    if (auto* doors = msg->Payload<QueryDoorInfoMsg>())
        return RoutePes(msg, doors->m_szDeviceId);
    if (auto* host = msg->Payload<SetAHostMsg>())
        return RoutePes(msg, host->m_szTargetId);
    if (auto* ability = msg->Payload<QueryAHostAbilityMsg>())
        return RoutePes(msg, ability->m_szHostId);
    if (auto* grid = msg->Payload<PowerGridControlMsg>())
        return RoutePes(msg, grid->m_szDeviceId);
    if (InRange(type, 2003, 2004))
        if (auto* power = msg->Payload<PowerEnergyPEScmdBaseMsg>())
            return RoutePes(msg, power->m_szText2);
    // A request of the PES families whose class names no device (no class
    // above) has nothing to park a server question on: answered at once
    // rather than left unanswered.
    if (InRange(type, 553, 559) || InRange(type, 2003, 2004))
        return RWSDK_RET_PESSESSION_NOT_FOUND;

    Route route;
    if (!DmsRoute(payload, route))
        return RWSDK_RET_MSG_INVALID_CMD;
    char idText[256] = {};
    wbl::DStr::strcpy_x(idText, std::min(sizeof idText, route.idSize), route.id);
    const std::string device = route.resolve ? ResolveDevice(idText, route.withOption) : std::string(idText);
    if (route.deviceOut)
        wbl::DStr::strcpy_x(route.deviceOut, 64, device.c_str());
    std::string serverId;
    DmsRef module = GetDMSMdlByDevId(device, &serverId);
    if (module) {
        wbl::DStr::strcpy_x(route.serverId, 32, serverId.c_str());
        Forward(msg, module.get());
        return 0;
    }
    if (AddWaitingMsg(idText, msg))
        QueryDevServer(idText, msg);
    return 0;
}

int ServerMgrMdl::DealWithOneResponse(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    if (auto* list = msg->Payload<GetServerListMsg>()) {
        if (list->m_nServerType == kDmsServerType)
            OnDMSServerList(list);
        else if (list->m_nServerType == kAdsServerType)
            OnADSServerList(list);
        else if (list->m_nServerType == kPesServerType)
            OnPESServerList(list);
        return 0;
    }
    if (auto* answer = msg->Payload<QueryDevServerMsg>()) {
        OnDevServerAnswer(answer);
        return 0;
    }
    payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    if (IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr)
        if (callback->Accept(payload))
            callback->PushMsg(msg);
    return 0;
}

void ServerMgrMdl::OnDevServerAnswer(QueryDevServerMsg* answer)
{
    m_devServerMap[answer->m_szDeviceId] = answer->m_szServerId;
    if (answer->m_nRecordOnly == 1)
        return;
    if (answer->m_nServerType == kDmsServerType) {
        std::string serverId;
        DmsRef module = GetDMSMdlByDevId(answer->m_szDeviceId, &serverId);
        if (module)
            SendWaitingMsgs(answer->m_szChannelId, serverId, module.get(), module.get());
        else
            FailWaitingMsgs(answer->m_szChannelId, RWSDK_RET_DMSSESSION_NOT_FOUND);
        return;
    }
    if (PesRef module = GetPESMdlByDevId(answer->m_szDeviceId))
        SendWaitingMsgs(answer->m_szChannelId, answer->m_szServerId, nullptr, module.get());
    else
        FailWaitingMsgs(answer->m_szChannelId, RWSDK_RET_PESSESSION_NOT_FOUND);
}

int ServerMgrMdl::OnDMSServerList(GetServerListMsg* list)
{
    TakeUserFromCms();
    m_devServerMap.clear();
    IRWSDKHost* host = GetHost();
    if (!host)
        return -1;
    int n = 0;
    int index = 0;
    DmsRef current;
    for (const auto& server : list->m_addrs) {
        if (m_DMSServerIndexMap.count(server.first))
            continue;
        if (n % m_serversPerDMSMdl == 0) {
            index = host->NewSequence();
            current = DmsRef(new (std::nothrow) DMSClientMdl(host, host->GetNetEngine(), m_userId));
            if (!current)
                return -1;
            current->SetUserName(m_userName);
            if (m_nDmsHeartbeatMs > 0 && m_nDmsReconnectMs > 0)
                current->SetPeriods(m_nDmsHeartbeatMs, m_nDmsReconnectMs);
            m_DMSClientMdlMap[index] = current;
            current->StartMdl();
        }
        wbl::DRefPtr<RWSDKMessage> change(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SEVER_CHANGE_NOTIFY));
        auto* notice = change ? change->Payload<SeverChangeNotifyMsg>() : nullptr;
        if (!notice)
            return -1;
        notice->m_nChange = SeverChangeNotifyMsg::CHANGE_ADDED;
        notice->m_addrs = server.second;
        notice->m_nServerType = kDmsServerType;
        wbl::DStr::strcpy_x(notice->m_szServerId, sizeof notice->m_szServerId, server.first.c_str());
        notice->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        if (current->Accept(notice))
            current->PushMsg(change.get());
        m_DMSServerIndexMap[server.first] = index;
        ++n;
    }
    return 0;
}

int ServerMgrMdl::OnADSServerList(GetServerListMsg* list)
{
    TakeUserFromCms();
    IRWSDKHost* host = GetHost();
    if (!host)
        return -1;
    for (const auto& server : list->m_addrs) {
        if (m_ADSClientMdlMap.count(server.first))
            continue;
        AdsRef module(new (std::nothrow) ADSClientMdl(host, host->GetNetEngine(), m_userId));
        if (!module)
            return -1;
        module->SetUserName(m_userName);
        if (m_nDmsHeartbeatMs > 0 && m_nDmsReconnectMs > 0)
            module->SetPeriods(m_nDmsHeartbeatMs, m_nDmsReconnectMs);
        m_ADSClientMdlMap[server.first] = module;
        module->StartMdl();
        wbl::DRefPtr<RWSDKMessage> change(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SEVER_CHANGE_NOTIFY));
        auto* notice = change ? change->Payload<SeverChangeNotifyMsg>() : nullptr;
        if (!notice)
            return -1;
        notice->m_nChange = SeverChangeNotifyMsg::CHANGE_ADDED;
        notice->m_addrs = server.second;
        notice->m_nServerType = kAdsServerType;
        wbl::DStr::strcpy_x(notice->m_szServerId, sizeof notice->m_szServerId, server.first.c_str());
        PostMsg(nullptr, change.get(), module.get(), false);
    }
    return 0;
}

int ServerMgrMdl::OnPESServerList(GetServerListMsg* list)
{
    TakeUserFromCms();
    IRWSDKHost* host = GetHost();
    if (!host)
        return -1;
    for (const auto& server : list->m_addrs) {
        if (m_PESClientMdlMap.count(server.first))
            continue;
        PesRef module(new (std::nothrow) PESClientMdl(host, host->GetNetEngine(), m_userId));
        if (!module)
            return -1;
        if (m_nPesPauseMs >= 0)
            module->SetPeriods(m_nPesHeartbeatMs, m_nPesReconnectMs, m_nPesPauseMs);
        m_PESClientMdlMap[server.first] = module;
        module->StartMdl();
        wbl::DRefPtr<RWSDKMessage> change(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SEVER_CHANGE_NOTIFY));
        auto* notice = change ? change->Payload<SeverChangeNotifyMsg>() : nullptr;
        if (!notice)
            return -1;
        notice->m_nChange = SeverChangeNotifyMsg::CHANGE_ADDED;
        notice->m_addrs = server.second;
        notice->m_nServerType = kPesServerType;
        wbl::DStr::strcpy_x(notice->m_szServerId, sizeof notice->m_szServerId, server.first.c_str());
        PostMsg(nullptr, change.get(), module.get(), false);
    }
    return 0;
}

void ServerMgrMdl::CopyToAdsModules(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    for (auto& entry : m_ADSClientMdlMap) {
        wbl::DRefPtr<RWSDKMessage> copy(new (std::nothrow) RWSDKMessage(payload->m_nTypeId));
        RWSDKCBMessage* target = copy ? copy->GetPayload() : nullptr;
        if (!target)
            continue;
        if (auto* from = msg->Payload<SetAlarmEnableMsg>()) {
            auto* to = copy->Payload<SetAlarmEnableMsg>();
            to->m_strDocument = from->m_strDocument;
            to->m_nLength = from->m_nLength;
        } else if (auto* from = msg->Payload<NotifySchemeInvalidateMsg>()) {
            auto* to = copy->Payload<NotifySchemeInvalidateMsg>();
            to->m_nSchemeId = from->m_nSchemeId;
            to->m_nNotifyType = from->m_nNotifyType;
        }
        target->m_nSequence = payload->m_nSequence;
        target->m_nResult = payload->m_nResult;
        Forward(copy.get(), entry.second.get());
    }
}

int ServerMgrMdl::DealWithSendJson(RWSDKMessage* msg)
{
    auto* json = msg ? msg->Payload<GeneralJsonTransportMsg>() : nullptr;
    if (!json)
        return RWSDK_RET_MSG_EMPTY;
    const wbl::Json::Value& request = json->m_request;
    const std::string method = request["method"].isString() ? request["method"].asString() : std::string();
    const wbl::Json::Value& params = request["params"];
    std::string device = params.isObject() && params["DevID"].isString() ? params["DevID"].asString() : "";
    if (device.size() > 63)
        device.resize(63);
    if (method == "pesSluice.controlSluice" || method == "pesLED.controlLED" ||
        method == "pesCharge.cuSendCarConsume") {
        if (method == "pesCharge.cuSendCarConsume") {
            const std::string channel = params.isObject() && params["OutSluiceChannelID"].isString()
                                            ? params["OutSluiceChannelID"].asString()
                                            : std::string();
            const size_t cut = channel.find('$');
            device = cut == std::string::npos ? std::string() : channel.substr(0, cut);
        }
        if (PesRef module = GetPESMdlByDevId(device)) {
            Forward(msg, module.get());
        } else if (AddWaitingMsg(device, msg)) {
            QueryDevServer(device, msg);
        }
        return 0;
    }
    if (method == "dmsPolice.getPoliceInfo" || method == "Message.cuSendTaskInfo") {
        std::string serverId;
        if (DmsRef module = GetDMSMdlByDevId(device, &serverId)) {
            // The JSON request's own server id names the DMS.
            if (auto* base = dynamic_cast<ServerBaseMsg*>(json))
                wbl::DStr::strcpy_x(base->m_szServerId, sizeof base->m_szServerId, serverId.c_str());
            Forward(msg, module.get());
        } else if (AddWaitingMsg(device, msg)) {
            QueryDevServer(device, msg);
        }
    }
    return 0;
}

int ServerMgrMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_SEVER_CHANGE_NOTIFY: {
            auto* change = msg->Payload<SeverChangeNotifyMsg>();
            if (!change || change->m_nServerType != kDmsServerType)
                break;
            if (DmsRef module = GetDMSMdlByServerId(change->m_szServerId))
                if (module->Accept(payload))
                    module->PushMsg(msg);
            break;
        }
        case RWSDK_CMD_DIS_CONNECT_TO_DMS: {
            auto* lost = msg->Payload<DisConnectToDmsMsg>();
            if (!lost)
                break;
            for (auto it = m_devServerMap.begin(); it != m_devServerMap.end();)
                it = it->second == lost->m_szServerId ? m_devServerMap.erase(it) : std::next(it);
            if (IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr)
                if (callback->Accept(payload))
                    callback->PushMsg(msg);
            break;
        }
        case RWSDK_CMD_ORG_CHANGE: {
            if (auto* org = msg->Payload<OrgChangeMsg>())
                m_devServerMap.erase(org->m_szText);
            break;
        }
        default:
            break;
    }
    return 0;
}

}  // namespace RWSdk
