#include "client/components/FModulePro.h"

#include <cstring>
#include <sstream>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPec.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PecMsg.h"
#include "client/components/CopyField.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kFModuleProMod[] = "";
const int kMaxDepth = 64;

enum { OP_RESULT = 2, OP_LINK_CHANGE = 3 };

// The worker's own message.
class FModuleOperateMessage : public wbl::DMessage {
public:
    FModuleOperateMessage(int op, const std::string& text) : wbl::DMessage(op), m_strText(text) {}
    std::string m_strText;
};

template <class T>
RWSDKCBMessage* CopyAs(RWSDKCBMessage* p)
{
    T* typed = dynamic_cast<T*>(p);
    return typed ? new T(*typed) : nullptr;
}

int64_t Join(int low, int high)
{
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) |
                                static_cast<uint32_t>(low));
}
}  // namespace

#define DOOR_LOG(level, ...) WBL_LOG(kFModuleProMod, level, __VA_ARGS__)

FModulePro::FModulePro() : wbl::DMessageQueue(1, 1024)
{
    Start();
}

FModulePro::~FModulePro()
{
    UnInit();
}

int FModulePro::Init(IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo)
{
    IRWSDKPec* pec = entity ? dynamic_cast<IRWSDKPec*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_PEC)) : nullptr;
    if (pec)
        pec->AddCallbackInfo(&FModulePro::RWSDKCallback, this);
    m_pRWSDKPec = pec;
    m_pDeviceInfo = deviceInfo;
    if (deviceInfo)
        deviceInfo->AddListener(this);
    m_pLinkResource.reset(new RWSdkToolKit::XMLLinkResource);
    Start();
    return 0;
}

int FModulePro::UnInit()
{
    if (IDeviceInfoComponent* info = m_pDeviceInfo.exchange(nullptr))
        info->RemoveListener(this);
    m_bLinkRequest = true;
    Stop();
    if (IRWSDKPec* pec = m_pRWSDKPec.exchange(nullptr))
        pec->DelCallbackInfo(&FModulePro::RWSDKCallback, this);
    m_pLinkResource.reset();
    return 0;
}

int FModulePro::AddListener(FModuleListener* listener)
{
    if (!listener)
        return 0;
    wbl::DMutexGuard guard(m_listenerLock);
    m_listeners[listener] = 0;
    return 0;
}

int FModulePro::DelListener(FModuleListener* listener)
{
    {
        wbl::DMutexGuard guard(m_listenerLock);
        m_listeners.erase(listener);
    }
    // A module that went before its answer is never called.
    wbl::DMutexGuard guard(m_sequenceLock);
    for (auto* table : {&m_mapCtrlDoorListener, &m_mapQueryCardListener}) {
        for (auto it = table->begin(); it != table->end();) {
            if (it->second == listener)
                it = table->erase(it);
            else
                ++it;
        }
    }
    return 0;
}

bool FModulePro::BelowOrSame(const std::string& top, const std::string& dep, int depth)
{
    if (top == dep)
        return true;
    IDeviceInfoComponent* info = m_pDeviceInfo;
    if (!info || depth >= kMaxDepth)
        return false;
    int children = info->GetDepMemberCount(top.c_str(), 0);
    for (int i = 0; i < children; ++i) {
        DepInfo child;
        if (info->GetChildDepInfo(top.c_str(), i, child) == 0 &&
            BelowOrSame(child.m_strCoding, dep, depth + 1))
            return true;
    }
    return false;
}

bool FModulePro::IsInSameBranch(const char* depA, const char* depB)
{
    if (!depA || !depB)
        return false;
    return BelowOrSame(depA, depB, 0) || BelowOrSame(depB, depA, 0);
}

bool FModulePro::HasNoAtSign(const char* text)
{
    return text && !strchr(text, '@');
}

int FModulePro::SetAHostCmd(const char* channelId, int targetKind, int command, int beginLow, int beginHigh,
                            int endLow, int endHigh)
{
    IRWSDKPec* pec = m_pRWSDKPec;
    if (!channelId || !pec)
        return -1;
    return pec->SetAHost(channelId, targetKind, command, Join(beginLow, beginHigh), Join(endLow, endHigh));
}

int FModulePro::SetDoorCmd(const char* channelId, int command, int64_t begin, int64_t end,
                           FModuleListener* listener)
{
    IRWSDKPec* pec = m_pRWSDKPec;
    if (!channelId || !pec)
        return -1;
    wbl::DMutexGuard guard(m_sequenceLock);
    int sequence = pec->SetDoorCmd(channelId, command, begin, end);
    if (sequence >= 0)
        m_mapCtrlDoorListener[sequence] = listener;
    DOOR_LOG(wbl::DPrintLog::LEVEL_INFO, "SetDoorCmd:: m_mapCtrlDoorListener[nSeq = %d] == pListener = %p",
             sequence, static_cast<void*>(listener));
    return sequence;
}

int FModulePro::QueryCardInfo(const char* id, FModuleListener* listener)
{
    IRWSDKPec* pec = m_pRWSDKPec;
    if (!id || !pec)
        return -1;
    wbl::DMutexGuard guard(m_sequenceLock);
    int sequence = pec->QueryCardInfo(id);
    if (sequence >= 0)
        m_mapQueryCardListener[sequence] = listener;
    return sequence;
}

int FModulePro::RequestLinkResource()
{
    IRWSDKPec* pec = m_pRWSDKPec;
    if (!pec)
        return -1;
    bool armed = true;
    if (!m_bLinkRequest.compare_exchange_strong(armed, false))
        return -1;
    pec->GetLinkResource();
    return 0;
}

int FModulePro::GetLinkResource(const char* channelId, std::list<std::string>& linked)
{
    if (!channelId)
        return -1;
    linked.clear();
    // The device information keeps the platform's link resources per source.
    IDeviceInfoComponent* info = m_pDeviceInfo;
    if (!info || info->GetLinkResource(channelId, linked) != 0 || linked.empty()) {
        linked.clear();
        return FModuleComponentResult::kNoLinkResource;
    }
    return 0;
}

int FModulePro::SaveDoorInfo(const FModuleDoorInfo& info)
{
    IRWSDKPec* pec = m_pRWSDKPec;
    if (!pec)
        return -1;
    DoorAccessInfo d = {};
    CopyField(d.szDoorId, info.doorId);
    CopyField(d.szDoorName, info.name);
    CopyField(d.szOrgCode, info.orgCode);
    CopyField(d.szOrgName, info.orgName);
    CopyField(d.szCardId, info.cardId);
    CopyField(d.szSwipeName, info.swipeName);
    d.nTime = info.time;
    CopyField(d.szUserName, info.userName);
    d.nOpen = info.open;
    d.nOperation = info.operation;
    for (int i = 0; i < 4; ++i)
        CopyField(d.szUrl[i], info.url[i]);
    CopyField(d.szRemark, info.remark);
    return pec->SaveDoorInfo(d);
}

int FModulePro::SavePicUrl(int operation, const char* address, const char* path)
{
    IRWSDKPec* pec = m_pRWSDKPec;
    if (!pec) {
        DOOR_LOG(wbl::DPrintLog::LEVEL_ERROR, "SavePic:: m_pRWSDKPec is NULL");
        return -1;
    }
    if (!address) {
        DOOR_LOG(wbl::DPrintLog::LEVEL_ERROR, "SavePic:: url is NULL");
        return -1;
    }
    if (!path) {
        DOOR_LOG(wbl::DPrintLog::LEVEL_ERROR, "SavePic:: path is NULL");
        return -1;
    }
    return pec->SavePicUrl(operation, address, path);
}

int FModulePro::RWSDKCallback(int, RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user)
        return -1;
    return static_cast<FModulePro*>(user)->OnRWSDKMsg(msg);
}

int FModulePro::OnRWSDKMsg(RWSDKCBMessage* msg)
{
    RWSDKCBMessage* copy = nullptr;
    switch (msg->m_nTypeId) {
        case RWSDK_CMD_SET_DOOR_CMD:
            copy = CopyAs<SetDoorCmdMsg>(msg);
            break;
        case RWSDK_CMD_SET_AHOST:
            copy = CopyAs<SetAHostMsg>(msg);
            break;
        case RWSDK_CMD_SAVE_DOOR_INFO:
            copy = CopyAs<SaveDoorInfoMsg>(msg);
            break;
        case RWSDK_CMD_QUERY_CARD_INFO:
            copy = CopyAs<QueryCardInfoMsg>(msg);
            break;
        case RWSDK_CMD_SAVE_PIC_URL:
            copy = CopyAs<SavePicUrlMsg>(msg);
            break;
        case RWSDK_CMD_LINK_RES_NOTIFY:
            copy = CopyAs<LinkResNotifyMsg>(msg);
            break;
        default:
            return 0;
    }
    if (!copy)
        return 0;
    {
        std::lock_guard<std::mutex> guard(m_pendingLock);
        m_pending.push_back(wbl::DRefPtr<RWSDKCBMessage>(copy));
    }
    std::lock_guard<std::mutex> guard(m_queueLock);
    wbl::DRefPtr<FModuleOperateMessage> op(new FModuleOperateMessage(OP_RESULT, ""));
    PushMsg(op.get());
    return 0;
}

int FModulePro::OnGrantChange()
{
    if (IRWSDKPec* pec = m_pRWSDKPec)
        pec->GetLinkResource();
    return 0;
}

int FModulePro::OnLinkResourceChange(const std::string* text)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    wbl::DRefPtr<FModuleOperateMessage> op(new FModuleOperateMessage(OP_LINK_CHANGE, text ? *text : ""));
    PushMsg(op.get());
    return 0;
}

void FModulePro::DispatchMsg(wbl::DMessage* raw)
{
    auto* op = dynamic_cast<FModuleOperateMessage*>(raw);
    if (!op)
        return;
    if (op->GetMsgType() == OP_LINK_CHANGE) {
        wbl::DMutexGuard guard(m_listenerLock);
        for (auto& l : m_listeners)
            l.first->OnCameraLinkChanged(op->m_strText.c_str());
    } else if (op->GetMsgType() == OP_RESULT) {
        ProcessRWSDKMsg();
    }
}

void FModulePro::ProcessRWSDKMsg()
{
    wbl::DRefPtr<RWSDKCBMessage> msg;
    {
        std::lock_guard<std::mutex> guard(m_pendingLock);
        if (m_pending.empty())
            return;
        msg = m_pending.front();
        m_pending.pop_front();
    }
    FModuleResult result;
    result.msgKind = msg->m_nKind;
    result.sequence = msg->m_nSequence;
    result.result = msg->m_nResult;
    auto broadcast = [&] {
        wbl::DMutexGuard guard(m_listenerLock);
        for (auto& l : m_listeners)
            l.first->OnModuleResult(&result);
    };
    auto toAsker = [&](std::map<int, FModuleListener*>& table, const char* what) {
        wbl::DMutexGuard guard(m_sequenceLock);
        auto it = table.find(result.sequence);
        if (it == table.end()) {
            DOOR_LOG(wbl::DPrintLog::LEVEL_INFO, "processRWSDKMsg %s:: seq =%d ,listener not find", what,
                     result.sequence);
            return;
        }
        if (it->second)
            it->second->OnModuleResult(&result);
        table.erase(it);
    };
    switch (msg->m_nTypeId) {
        case RWSDK_CMD_SET_DOOR_CMD: {
            auto& m = static_cast<SetDoorCmdMsg&>(*msg);
            result.kind = 0;
            CopyField(result.channelId, m.m_szChannelId);
            toAsker(m_mapCtrlDoorListener, "SetDoorCmdMsg");
            break;
        }
        case RWSDK_CMD_SET_AHOST: {
            auto& m = static_cast<SetAHostMsg&>(*msg);
            result.kind = 1;
            CopyField(result.channelId, m.m_szTargetId);
            result.command = m.m_nCommand;
            broadcast();
            break;
        }
        case RWSDK_CMD_SAVE_DOOR_INFO: {
            const DoorAccessInfo& d = static_cast<SaveDoorInfoMsg&>(*msg).m_info;
            result.kind = 2;
            FModuleDoorInfo& o = result.door;
            CopyField(o.doorId, d.szDoorId);
            CopyField(o.name, d.szDoorName);
            CopyField(o.orgCode, d.szOrgCode);
            CopyField(o.orgName, d.szOrgName);
            CopyField(o.cardId, d.szCardId);
            CopyField(o.swipeName, d.szSwipeName);
            o.time = d.nTime;
            CopyField(o.userName, d.szUserName);
            o.open = d.nOpen;
            o.operation = d.nOperation;
            for (int i = 0; i < 4; ++i)
                CopyField(o.url[i], d.szUrl[i]);
            CopyField(o.remark, d.szRemark);
            broadcast();
            break;
        }
        case RWSDK_CMD_QUERY_CARD_INFO: {
            auto& m = static_cast<QueryCardInfoMsg&>(*msg);
            result.kind = 3;
            CopyField(result.queriedId, m.m_szCardId);
            CopyField(result.holderName, m.m_holder.szName);
            result.gender = m.m_holder.nGender;
            CopyField(result.department, m.m_holder.szDepartment);
            CopyField(result.mobile, m.m_holder.szMobile);
            CopyField(result.phone, m.m_holder.szPhone);
            CopyField(result.remark, m.m_holder.szRemark);
            CopyField(result.picUrl, m.m_holder.szPicUrl);
            toAsker(m_mapQueryCardListener, "QueryCard");
            break;
        }
        case RWSDK_CMD_SAVE_PIC_URL: {
            auto& m = static_cast<SavePicUrlMsg&>(*msg);
            result.kind = RWSDK_CMD_SAVE_PIC_URL;
            result.operation = m.m_nOperation;
            CopyField(result.address, m.m_szRemoteName);
            CopyField(result.path, m.m_szLocalPath);
            broadcast();
            break;
        }
        case RWSDK_CMD_LINK_RES_NOTIFY: {
            auto& m = static_cast<LinkResNotifyMsg&>(*msg);
            IRWSDKPec* pec = m_pRWSDKPec;
            if (!pec)
                break;
            if (m.m_nChange == 1 || m.m_nChange == 2) {
                std::stringstream ids(std::string(m.m_szText, strnlen(m.m_szText, sizeof(m.m_szText))));
                std::string id;
                while (std::getline(ids, id, ',')) {
                    if (id.empty() || !m_pLinkResource)
                        continue;
                    // The unit type is the id's second piece.
                    int unitType = -1;
                    size_t first = id.find('$');
                    if (first != std::string::npos)
                        unitType = wbl::DStr::atoi(id.c_str() + first + 1);
                    wbl::DStr text;
                    m_pLinkResource->BuildDeviceResourceBandInfo(id.c_str(), unitType, text);
                    pec->GetLinkChangeResource(text.c_str(), static_cast<int>(text.length()));
                }
            } else if (m.m_nChange == 4) {
                pec->GetLinkResource();
            }
            break;
        }
        default:
            break;
    }
}

FModuleInstance::FModuleInstance() = default;

FModuleInstance::~FModuleInstance()
{
    if (m_pComponent)
        m_pComponent->UnInit();
}

FModuleComponent* FModuleInstance::CreateFModuleInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new FModulePro);
    return m_pComponent.get();
}

}  // namespace GXM
