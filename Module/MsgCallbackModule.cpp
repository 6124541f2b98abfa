#include "Module/MsgCallbackModule.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#include "DGP/DGroupParser.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
const size_t kCodeMax = 255;

// The function module of each type id below kRangeTableSize by its range,
// looked up rather than searched: every notification asks.
constexpr int FuncMdlOfRange(int t)
{
    if (t >= 2 && t <= 79)
        return RWSDK_FUNC_MDL_GENERAL;
    if (t >= 102 && t <= 199)
        return RWSDK_FUNC_MDL_REAL;
    if (t >= 202 && t <= 299)
        return RWSDK_FUNC_MDL_PTZ;
    if (t >= 302 && t <= 399)
        return RWSDK_FUNC_MDL_PLAYBACK;
    if (t >= 402 && t <= 449)
        return RWSDK_FUNC_MDL_TALK;
    if (t >= 452 && t <= 499)
        return RWSDK_FUNC_MDL_ALARM;
    if (t >= 502 && t <= 549)
        return RWSDK_FUNC_MDL_INTELLIGENT;
    if (t >= 552 && t <= 599)
        return RWSDK_FUNC_MDL_PEC;
    if (t >= 602 && t <= 649)
        return RWSDK_FUNC_MDL_TVWALL;
    if (t >= 701 && t <= 749)
        return RWSDK_FUNC_MDL_BAY;
    if (t >= 1002 && t <= 1099)
        return RWSDK_FUNC_MDL_EXTRA_M;
    if (t >= 1102 && t <= 1199)
        return RWSDK_FUNC_MDL_GBT28181;
    if (t >= 1202 && t <= 1299)
        return RWSDK_FUNC_MDL_SERVERINFO;
    if (t >= 1302 && t <= 1399)
        return RWSDK_FUNC_MDL_SNVD;
    if (t >= 1402 && t <= 1499)
        return RWSDK_FUNC_MDL_PRISON;
    if (t >= 1502 && t <= 1599)
        return RWSDK_FUNC_MDL_EXTRA_A;
    if (t >= 1602 && t <= 1699)
        return RWSDK_FUNC_MDL_ALARMBUSINESS;
    if (t >= 1702 && t <= 1799)
        return RWSDK_FUNC_MDL_ALARM;
    if (t >= 1802 && t <= 1899)
        return RWSDK_FUNC_MDL_DIAGNOSE;
    if (t == 1902 || t == 1903)
        return RWSDK_FUNC_MDL_IVSPCSTAT;
    if (t >= 2001 && t <= 2999)
        return RWSDK_FUNC_MDL_POWERENERGY;
    if (t >= 3002 && t <= 3099)
        return RWSDK_FUNC_MDL_CALL;
    return -1;
}

constexpr int kRangeTableSize = 3100;  // no range reaches it
struct RangeTable {
    int8_t funcMdl[kRangeTableSize] = {};
    constexpr RangeTable()
    {
        for (int t = 0; t < kRangeTableSize; ++t)
            funcMdl[t] = static_cast<int8_t>(FuncMdlOfRange(t));
    }
};
constexpr RangeTable kRangeTable;
}  // namespace

MsgCallbackModule::MsgCallbackModule(IRWSDKHost* host) : RWSDKModule(RWSDK_MDL_CALLBACK, host) {}

MsgCallbackModule::~MsgCallbackModule()
{
    Stop();
}

int MsgCallbackModule::FuncMdlOf(const RWSDKCBMessage* payload)
{
    if (!payload)
        return -1;
    const int t = payload->m_nTypeId;
    if (t == RWSDK_CMD_VIDEO_FIRST_DATA || t == RWSDK_CMD_VIDEO_RTSP_DISCONNECT) {
        const SessionNotfiyMsg* notice = dynamic_cast<const SessionNotfiyMsg*>(payload);
        switch (notice ? notice->m_nSessionKind : 0) {
            case SessionNotfiyMsg::SESSION_REAL:
                return RWSDK_FUNC_MDL_REAL;
            case SessionNotfiyMsg::SESSION_PLAYBACK:
                return RWSDK_FUNC_MDL_PLAYBACK;
            case SessionNotfiyMsg::SESSION_TALK:
                return RWSDK_FUNC_MDL_TALK;
            case SessionNotfiyMsg::SESSION_PICTURE:
                return RWSDK_FUNC_MDL_BAY;
            default:
                return -1;
        }
    }
    return t >= 0 && t < kRangeTableSize ? kRangeTable.funcMdl[t] : -1;
}

int MsgCallbackModule::AddCallbackInfo(int funcMdl, RWSDKMsgCallBack callback, void* userData)
{
    int index = FuncMdlIndex(funcMdl);
    if (index < 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] UnDefine CallBack");
        return -1;
    }
    FuncList& list = m_lists[index];
    wbl::DMutexGuard guard(list.mutex);
    for (const auto& r : list.registrations)
        if (r->callback == callback && r->userData == userData)
            return -1;
    list.registrations.push_back(std::make_shared<Registration>(callback, userData));
    list.version.fetch_add(1, std::memory_order_release);
    return 0;
}

int MsgCallbackModule::DelCallbackInfo(int funcMdl, RWSDKMsgCallBack callback, void* userData)
{
    int index = FuncMdlIndex(funcMdl);
    if (index < 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] UnDefine CallBack");
        return -1;
    }
    FuncList& list = m_lists[index];
    std::unique_lock<wbl::DMutex> lock(list.mutex);
    for (auto it = list.registrations.begin(); it != list.registrations.end(); ++it) {
        if ((*it)->callback != callback || (*it)->userData != userData)
            continue;
        std::shared_ptr<Registration> gone = *it;
        gone->removed.store(true);
        list.registrations.erase(it);
        list.version.fetch_add(1, std::memory_order_release);
        // On the callback thread itself the only call that can be running is
        // the caller's own; waiting there would never end.
        if (!IsWorkerThread() && list.running.load() == gone.get()) {
            list.waiters.fetch_add(1);
            list.idle.wait(lock, [&] { return list.running.load() != gone.get(); });
            list.waiters.fetch_sub(1);
        }
        return 0;
    }
    return -1;
}

int MsgCallbackModule::GetCallbackCount(int funcMdl)
{
    int index = FuncMdlIndex(funcMdl);
    if (index < 0)
        return -1;
    wbl::DMutexGuard guard(m_lists[index].mutex);
    return static_cast<int>(m_lists[index].registrations.size());
}

int MsgCallbackModule::DealWithOneRequest(RWSDKMessage*)
{
    return 0;  // nothing asks the callback module for work
}

int MsgCallbackModule::DealWithOneResponse(RWSDKMessage* msg)
{
    return DealWithOneMsg(msg);
}

int MsgCallbackModule::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    int index = FuncMdlIndex(FuncMdlOf(payload));
    if (index < 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] UnDefine CallBack");
        return -1;
    }

    // Callers that read a device's status from their callback see the new one.
    if (payload->m_nTypeId == RWSDK_CMD_DEV_STATUS_NOTIFY) {
        if (auto* notice = dynamic_cast<DevStatusNotifyMsg*>(payload)) {
            char code[sizeof notice->m_szDeviceId];
            wbl::DStr::strcpy_x(code, sizeof code, notice->m_szDeviceId);
            if (DGP::DGroupParser* parser = GetHost() ? GetHost()->GetGroupParser(2) : nullptr)
                parser->SetDeviceStatus(code, notice->m_nStatus);
        }
    }

    // The callbacks run without the list lock held, so that they may register
    // and unregister; a registration removed meanwhile is skipped.
    FuncList& list = m_lists[index];
    if (list.snapshotVersion != list.version.load(std::memory_order_acquire)) {
        wbl::DMutexGuard guard(list.mutex);
        list.snapshot = list.registrations;
        list.snapshotVersion = list.version.load(std::memory_order_relaxed);
    }
    for (const auto& r : list.snapshot) {
        const Registration* reg = r.get();
        list.running.store(reg);
        if (!reg->removed.load())
            reg->callback(0, payload, reg->userData);
        list.running.store(nullptr);
        // An unregistering thread waits only for a call of its own callback;
        // the lock orders this wake after its wait began.
        if (list.waiters.load() > 0) {
            wbl::DMutexGuard guard(list.mutex);
            list.idle.notify_all();
        }
    }

    if (payload->m_nTypeId == RWSDK_CMD_ORG_CHANGE) {
        auto* notice = dynamic_cast<OrgChangeMsg*>(payload);
        if (notice && notice->m_nChangeKind == OrgChangeMsg::CHANGE_DEVICES_REMOVED)
            ApplyOrgChange(notice);
    }
    return 0;
}

void MsgCallbackModule::ApplyOrgChange(const OrgChangeMsg* notice)
{
    IRWSDKHost* host = GetHost();
    if (!host)
        return;
    if (DGP::DGroupParser* first = host->GetGroupParser(1))
        first->Clear();
    DGP::DGroupParser* second = host->GetGroupParser(2);
    if (!second)
        return;
    const char* text = notice->m_szText;
    const char* end = text + strnlen(text, sizeof notice->m_szText);
    for (const char* item = text; item < end;) {
        const char* itemEnd = static_cast<const char*>(memchr(item, ',', end - item));
        if (!itemEnd)
            itemEnd = end;
        const char* dollar = static_cast<const char*>(memchr(item, '$', itemEnd - item));
        if (dollar) {
            std::string device(item, std::min<size_t>(dollar - item, kCodeMax));
            std::string dep(dollar + 1, std::min<size_t>(itemEnd - dollar - 1, kCodeMax));
            second->SetDepAttr(dep.c_str(), 1, device.c_str());
            second->DeleteDevice(device.c_str());
        }
        item = itemEnd + 1;
    }
}

}  // namespace RWSdk
