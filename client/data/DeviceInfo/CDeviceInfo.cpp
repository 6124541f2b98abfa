#include "client/data/DeviceInfo/CDeviceInfo.h"

#include <cstring>
#include <set>

#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPec.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "Src/msg/TalkMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kDeviceInfoModule = "DeviceInfo";

const std::set<int> kAccepted = {7,   8,   27,  83,  102, 103, 106, 238, 240, 304, 305, 306, 316, 402,
                                 403, 406, 459, 556, 557, 563, 564, 565, 567, 568, 569, 704, 705, 706};

// Ids are kept to at most 63 characters.
std::string Id(const char* text, size_t size)
{
    return std::string(text, strnlen(text, std::min<size_t>(size, 63)));
}

template <class T>
const T* As(const RWSdk::RWSDKCBMessage& m)
{
    return dynamic_cast<const T*>(&m);
}

#define ID(field) Id(field, sizeof field)

// The fields of a state notice that its rules read.
StatusNotice Copy(const RWSdk::RWSDKCBMessage& m)
{
    StatusNotice n;
    n.m_nType = m.m_nTypeId;
    n.m_nResult = m.m_nResult;
    n.m_nSequence = m.m_nSequence;
    n.m_nKind = m.m_nKind;
    if (auto* p = As<RWSdk::UserDateChangeMsg>(m)) {
        n.m_nChangeKind = static_cast<int32_t>(p->m_nParam1);
    } else if (auto* p = As<RWSdk::SessionNotfiyMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_nSessionKind = p->m_nSessionKind;
    } else if (auto* p = As<RWSdk::OpenVideoMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_strId = ID(p->m_szCameraId);
        n.m_bNoTrack = p->m_bByDevice != 0;
    } else if (auto* p = As<RWSdk::CloseVideoMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
    } else if (auto* p = As<RWSdk::VideoExpctionMsg>(m)) {
        n.m_strId = ID(p->m_szCameraId);
    } else if (auto* p = As<RWSdk::DevStatusNotifyMsg>(m)) {
        n.m_strId = ID(p->m_szDeviceId);
        n.m_nStatus = p->m_nStatus;
        n.m_nSource = p->m_nReporter;
    } else if (auto* p = As<RWSdk::ChnlStatusNotifyMsg>(m)) {
        n.m_strId = ID(p->m_szChannelId);
        n.m_nStatus = p->m_nStatus;
    } else if (auto* p = As<RWSdk::StartPbByFileMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_strId = ID(p->m_szCameraId);
    } else if (auto* p = As<RWSdk::StartPbByTimeMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_strId = ID(p->m_szCameraId);
    } else if (auto* p = As<RWSdk::StopPlaybackMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
    } else if (auto* p = As<RWSdk::StartTalkMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_strId = ID(p->m_szId);
        n.m_nTalkKind = p->m_nTalkType;
    } else if (auto* p = As<RWSdk::StopTalkMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_strId = ID(p->m_szId);
        n.m_nTalkKind = p->m_nTalkType;
    } else if (auto* p = As<RWSdk::TalkExpctionMsg>(m)) {
        n.m_strId = ID(p->m_szId);
        n.m_nTalkKind = p->m_nValue1;
    } else if (auto* p = As<RWSdk::ADSReportAlarmMsg>(m)) {
        n.m_strId = ID(p->m_szChannelId);
        n.m_nAlarmType = p->m_nAlarmType;
        n.m_nAlarmState = p->m_nStatus;
    } else if (auto* p = As<RWSdk::QueryDefInfoMsg>(m)) {
        n.m_strId = ID(p->m_szHostId);
        for (const RWSdk::DefenceAreaInfo& a : p->m_areas)
            n.m_zones.push_back({ID(a.szChannelId), a.nValue, a.nSpecial, a.bFlag1, a.bFlag2});
    } else if (auto* p = As<RWSdk::QueryDoorInfoMsg>(m)) {
        n.m_strId = ID(p->m_szDeviceId);
        for (const RWSdk::DoorStateInfo& d : p->m_doors)
            n.m_doors.push_back({ID(d.szChannelId), d.nState});
    } else if (auto* p = As<RWSdk::PecDevStatusNotifyMsg>(m)) {
        n.m_strId = ID(p->m_szDeviceId);
        n.m_nStatus = p->m_nStatus;
        WBL_LOG(kDeviceInfoModule, wbl::DPrintLog::LEVEL_DEBUG,
                "RWSDK_CMD_PEC_DEVICE_STATUS, deviceid=%s,status=%d", n.m_strId.c_str(), n.m_nStatus);
    } else if (auto* p = As<RWSdk::AHostReportMsg>(m)) {
        n.m_strId = ID(p->m_szChannelId);
        n.m_nReportType = p->m_nKind;
        n.m_nScope = p->m_nKind2;
        n.m_nMode = p->m_nValue;
    } else if (auto* p = As<RWSdk::DCtrlReportMsg>(m)) {
        n.m_strId = ID(p->m_szChannelId);
        n.m_nDoorState = p->m_nOpen;
    } else if (auto* p = As<RWSdk::GetLinkResourceMsg>(m)) {
        if (p->m_nLength > 0)
            n.m_strText = p->m_strText;
    } else if (auto* p = As<RWSdk::LinkResNotifyMsg>(m)) {
        n.m_nChangeKind = p->m_nChange;
        n.m_strText = std::string(p->m_szText, strnlen(p->m_szText, sizeof p->m_szText));
    } else if (auto* p = As<RWSdk::GetLinkChangeResourceMsg>(m)) {
        if (p->m_nLength > 0)
            n.m_strText = p->m_strText;
    } else if (auto* p = As<RWSdk::StartPicMonitorMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
        n.m_strId = ID(p->m_szChannelId);
    } else if (auto* p = As<RWSdk::StopPicMonitorMsg>(m)) {
        n.m_nSessionId = p->m_nSessionId;
    }
    return n;
}

#undef ID

}  // namespace

CDeviceInfo::CDeviceInfo()
{
    m_org.SetParserSource([this]() -> DGP::DGroupParser* {
        std::lock_guard<std::mutex> guard(m_facadeLock);
        return m_pGeneral ? m_pGeneral->GetGroupParser() : nullptr;
    });
    m_org.SetQueries(
        [this](const std::string& id) {
            std::lock_guard<std::mutex> guard(m_facadeLock);
            return m_pPec ? m_pPec->QueryDefInfo(id.c_str(), 0) : -1;
        },
        [this](const std::string& id) {
            std::lock_guard<std::mutex> guard(m_facadeLock);
            return m_pPec ? m_pPec->QueryDoorInfo(id.c_str()) : -1;
        });
    m_status.SetOnDeviceOnlined([this](const std::string& id) { m_org.OnDeviceOnlined(id); });
}

CDeviceInfo::~CDeviceInfo()
{
    UnInit();
}

int CDeviceInfo::SetIRWSDKEntity(RWSdk::IRWSDKEntity* entity)
{
    std::lock_guard<std::mutex> guard(m_facadeLock);
    if (!entity)
        return DeviceInfoResult::kMissing;
    m_pEntity = entity;
    static const int kFacades[8] = {RWSdk::RWSDK_FUNC_MDL_GENERAL, RWSdk::RWSDK_FUNC_MDL_PTZ,
                                    RWSdk::RWSDK_FUNC_MDL_REAL,    RWSdk::RWSDK_FUNC_MDL_PLAYBACK,
                                    RWSdk::RWSDK_FUNC_MDL_TALK,    RWSdk::RWSDK_FUNC_MDL_PEC,
                                    RWSdk::RWSDK_FUNC_MDL_BAY,     RWSdk::RWSDK_FUNC_MDL_ALARM};
    for (int i = 0; i < 8; ++i) {
        RWSdk::IRWSDKFuncBase* facade = entity->GetFuncMdl(kFacades[i]);
        if (!facade || facade->GetFuncType() != kFacades[i]) {
            if (i < 7)
                return DeviceInfoResult::kNoFacade;
            m_facades[i] = nullptr;
            return -1;
        }
        if (m_facades[i] != facade) {
            if (m_facades[i])
                m_facades[i]->DelCallbackInfo(&CDeviceInfo::RWSDKCallback, this);
            m_facades[i] = facade;
            facade->AddCallbackInfo(&CDeviceInfo::RWSDKCallback, this);
        }
    }
    m_pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_facades[0]);
    m_pPec = dynamic_cast<RWSdk::IRWSDKPec*>(m_facades[5]);
    std::lock_guard<std::mutex> queue(m_queueLock);
    if (!m_worker.joinable()) {
        m_bStop = false;
        m_worker = std::thread([this] { Run(); });
    }
    return 0;
}

int CDeviceInfo::SetInitCallback(IInitCallback* callback)
{
    if (!callback)
        return DeviceInfoResult::kMissing;
    m_org.SetInitCallback(callback);
    return 0;
}

int CDeviceInfo::UnInit()
{
    Stop();
    m_queries.SetGroupParser(nullptr);
    m_status.SetGroupParser(nullptr);
    for (IDeviceInfoListener* l : m_status.Listeners())
        m_status.RemoveListener(l);
    m_org.SetInitCallback(nullptr);
    std::lock_guard<std::mutex> guard(m_facadeLock);
    m_pEntity = nullptr;
    for (RWSdk::IRWSDKFuncBase*& facade : m_facades) {
        if (facade)
            facade->DelCallbackInfo(&CDeviceInfo::RWSDKCallback, this);
        facade = nullptr;
    }
    m_pGeneral = nullptr;
    m_pPec = nullptr;
    return 0;
}

int CDeviceInfo::GetOrgFromSvr()
{
    Push([this] { m_org.ResetOrgLoaded(); });
    std::lock_guard<std::mutex> guard(m_facadeLock);
    if (!m_pGeneral)
        return DeviceInfoResult::kNoFacade;
    return m_pGeneral->GetGroup("001", 0, -1);
}

int CDeviceInfo::RWSDKCallback(int, RWSdk::RWSDKCBMessage* payload, void* user)
{
    if (!payload || !user || !kAccepted.count(payload->m_nTypeId))
        return 0;
    auto* self = static_cast<CDeviceInfo*>(user);
    if (payload->m_nTypeId == 8) {
        auto* change = dynamic_cast<RWSdk::OrgChangeMsg*>(payload);
        if (!change)
            return 0;
        auto notice = std::make_shared<OrgChangeNotice>();
        notice->m_nChangeKind = change->m_nChangeKind;
        notice->m_strText = std::string(change->m_szText, strnlen(change->m_szText, sizeof change->m_szText));
        notice->m_bFlag = change->m_nParam[0] != 0;
        // What the worker needs of deleted devices, before the SDK drops them.
        if (COrgNotices::CollectDeletedDevices(
                self->m_org.GroupParser() ? self->m_org.GroupParser() : self->m_queries.GroupParser(),
                *notice) != 0)
            return DeviceInfoResult::kMissing;
        self->Push([self, notice] { self->m_org.OnOrgChange(*notice); });
        return 0;
    }
    self->Accept(*payload);
    return 0;
}

void CDeviceInfo::Accept(const RWSdk::RWSDKCBMessage& payload)
{
    if (payload.m_nTypeId == 7) {
        int result = payload.m_nResult, kind = payload.m_nKind;
        Push([this, result, kind] {
            // The queries see the organisation before the loading step is told it is there.
            if (result == 0) {
                std::lock_guard<std::mutex> guard(m_facadeLock);
                if (DGP::DGroupParser* parser = m_pGeneral ? m_pGeneral->GetGroupParser() : nullptr)
                    m_queries.SetGroupParser(parser);
            }
            m_org.OnGetGroupXmlResult(result, kind);
            m_queries.SetGroupParser(m_org.GroupParser());
        });
        return;
    }
    auto notice = std::make_shared<StatusNotice>(Copy(payload));
    Push([this, notice] { m_status.OnStatusNotify(*notice); });
}

void CDeviceInfo::Push(Work work)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    if (m_queue.size() >= kQueueLimit) {
        WBL_LOG(kDeviceInfoModule, wbl::DPrintLog::LEVEL_ERROR,
                "device information queue full, a notice is dropped");
        return;
    }
    m_queue.push_back(std::move(work));
    m_queueSignal.notify_all();
}

void CDeviceInfo::Run()
{
    std::unique_lock<std::mutex> lock(m_queueLock);
    for (;;) {
        m_queueSignal.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
        if (m_bStop)
            return;
        Work work = std::move(m_queue.front());
        m_queue.pop_front();
        m_bBusy = true;
        lock.unlock();
        work();
        lock.lock();
        m_bBusy = false;
        m_queueSignal.notify_all();
    }
}

void CDeviceInfo::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_queueLock);
    if (!m_worker.joinable())
        return;
    m_queueSignal.wait(lock, [this] { return m_bStop || (m_queue.empty() && !m_bBusy); });
}

void CDeviceInfo::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_bStop = true;
        m_queue.clear();
        m_queueSignal.notify_all();
    }
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
}

}  // namespace GXM
