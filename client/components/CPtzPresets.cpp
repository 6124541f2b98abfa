// The preset and cruise side of the PTZ worker.
#include <algorithm>
#include <cstring>

#include "Src/IRWSDKPtz.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PtzMsg.h"
#include "client/components/CPtz.h"
#include "client/components/CPtzOperation.h"
#include "client/components/CopyField.h"
#include "client/components/IPtzListener.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kPtzPresetsMod[] = "";
}

int CPtz::QueryAllPrePoint(const char* cameraId)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "QueryAllPrePoint: CameraID is %s", cameraId);
    if (!m_pPtz)
        return -1;
    {
        wbl::DMutexGuard guard(m_presetLock);
        auto it = m_presets.find(cameraId ? cameraId : "");
        if (it != m_presets.end())
            it->second.clear();
    }
    return m_pPtz->PtzPointQuery(cameraId);
}

int CPtz::PrePointOper(const char* log, const char* cameraId, int number, const char* name, int operation)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG,
            "%s: CameraID is %s, Number is %d, PrePointName is %s", log, cameraId, number, name ? name : "");
    if (!m_pPtz)
        return -1;
    return m_pPtz->PtzPrePointOper(operation, cameraId, number, name);
}

int CPtz::GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>& out)
{
    wbl::DMutexGuard guard(m_presetLock);
    auto it = m_presets.find(cameraId ? cameraId : "");
    if (it == m_presets.end())
        return -1;
    out = it->second;
    return 0;
}

int CPtz::QueryAllCruise(const char* cameraId, bool flag)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "QueryAllCruise: CameraID is %s", cameraId);
    if (!m_pPtz)
        return -1;
    {
        wbl::DMutexGuard guard(m_cruiseLock);
        auto it = m_cruises.find(cameraId ? cameraId : "");
        if (it != m_cruises.end())
            it->second.cruises.clear();
    }
    return m_pPtz->PtzCruiseQuery(cameraId, flag ? 0 : -1);
}

int CPtz::GetCruiseList(const char* cameraId, std::vector<PtzCruise>& out)
{
    wbl::DMutexGuard guard(m_cruiseLock);
    auto it = m_cruises.find(cameraId ? cameraId : "");
    if (it == m_cruises.end())
        return -1;
    out = it->second.cruises;
    return 0;
}

void CPtz::OnPrePointQuery(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzPointQueryMsg*>(msg);
    if (!m)
        return;
    const int nMax = PtzPointQueryMsg::MAX_POINTS;
    int count = m->m_nCount > nMax ? nMax : m->m_nCount;
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG,
            "OnQueryPrepointAck: m_cmd = %d,m_retVal =%d,cameraId = %s,icount = %d", m->m_nTypeId,
            m->m_nResult, m->m_szCameraId, count);
    if (m->m_nResult == 0) {
        std::vector<PtzPrePoint> points;
        for (int i = 0; i < count; ++i) {
            PtzPrePoint p;
            p.nNumber = m->m_points[i].nNumber;
            memcpy(p.reserved, m->m_points[i].reserved, sizeof(p.reserved));
            char name[sizeof(m->m_points[i].szName) + 1] = {};
            memcpy(name, m->m_points[i].szName, sizeof(m->m_points[i].szName));
            CopyField(p.szName, name);
            points.push_back(p);
        }
        wbl::DMutexGuard guard(m_presetLock);
        m_presets[m->m_szCameraId] = points;
    }
    std::string camera = m->m_szCameraId;
    ForEachListener([&](IPtzListener* l) {
        l->OnQueryPrePoint(m_pComponent);
        if (!camera.empty())
            l->OnQueryPrePointEx(m_pComponent, camera.c_str());
    });
}

void CPtz::OnPrePointOper(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzPrePointOperMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG,
            "OnPTZPrepointOperResult: m_cmd = %d,m_retVal =%d ,type_e = %d,cameraId = %s", m->m_nTypeId,
            m->m_nResult, m->m_nOperation, m->m_szChannelId);
    if (m->m_nResult == 0) {
        PtzPrePoint p;
        p.nNumber = static_cast<uint8_t>(m->m_nPoint & 0xFF);
        CopyField(p.szName, m->m_szName);
        wbl::DMutexGuard guard(m_presetLock);
        if (m->m_nOperation == 2) {
            m_presets[m->m_szChannelId].push_back(p);
        } else if (m->m_nOperation == 3) {
            auto it = m_presets.find(m->m_szChannelId);
            if (it != m_presets.end()) {
                for (auto pt = it->second.begin(); pt != it->second.end(); ++pt) {
                    if (pt->nNumber == p.nNumber) {
                        it->second.erase(pt);
                        break;
                    }
                }
            }
        }
    }
    ForEachListener([&](IPtzListener* l) {
        l->OnPrepointOperResult(m->m_szChannelId, m->m_szName, m->m_nPoint, m->m_nOperation, m->m_nResult,
                                m->m_szLockUser);
    });
}

void CPtz::OnCruiseQuery(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzCruiseQueryMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG,
            "OnQueryCruiseAck: m_cmd = %d,m_retVal =%d,cameraId = %s", m->m_nTypeId, m->m_nResult,
            m->m_szCameraId);
    if (m->m_nResult == 0) {
        char text[sizeof(m->m_szCruiseXml) + 1] = {};
        memcpy(text, m->m_szCruiseXml, sizeof(m->m_szCruiseXml));
        wbl::DMutexGuard guard(m_cruiseLock);
        CruiseEntry& entry = m_cruises[m->m_szCameraId];
        if (entry.model)
            entry.model->Clear();
        else
            entry.model.reset(new CCruiseConfig);
        entry.model->ParseText(text);  // whatever was read before a fault stays
        std::vector<PtzCruise> built;
        for (CCruise* c = entry.model->FirstCruise(); c; c = entry.model->NextCruise()) {
            PtzCruise cruise;
            cruise.nNumber = c->Number();
            CopyField(cruise.szName, c->Name());
            for (CCruisePoint* p = c->FirstPoint(); p; p = c->NextPoint())
                cruise.points.push_back({p->id, p->code, p->stay});
            built.push_back(cruise);
        }
        entry.cruises = built;
    }
    ForEachListener([&](IPtzListener* l) { l->OnQueryCruise(m_pComponent); });
}

int CPtz::SaveCruisetoSDK(bool saveType, CCruiseConfig* model, const char* cameraId)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "SaveCruisetoSDK: CameraID is %s", cameraId);
    if (!model || !m_pPtz)
        return -1;
    std::vector<char> buffer(7168);
    int length = 0;
    int ret = model->ToText(buffer.data(), static_cast<int>(buffer.size()), length);
    if (ret < 0)
        return ret;
    // The printer's line breaks and indents are layout only (it escapes them
    // inside values), and the save request's form refuses line breaks.
    length = static_cast<int>(std::remove_if(buffer.data(), buffer.data() + length,
                                             [](char c) { return c == '\n' || c == '\r' || c == '\t'; }) -
                              buffer.data());
    buffer[static_cast<size_t>(length)] = '\0';
    return saveType ? m_pPtz->PtzSaveCruiseEx(cameraId, buffer.data(), length)
                    : m_pPtz->PtzSaveCruise(cameraId, buffer.data(), length);
}

int CPtz::SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveType)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "SetCruise: CameraID is %s", cameraId);
    if (!cameraId || !cruise || !m_pPtz)
        return -1;
    {
        wbl::DMutexGuard run(m_runLock);
        if (m_running.count(cameraId))
            return -2;
    }
    wbl::DMutexGuard guard(m_cruiseLock);
    CruiseEntry& entry = m_cruises[cameraId];
    std::unique_ptr<CCruise> kept;
    if (entry.model) {
        if (CCruise* old = entry.model->FindCruise(cruise->nNumber)) {
            kept = old->Clone();
            entry.model->RemoveCruise(cruise->nNumber);
        }
    } else {
        entry.model.reset(new CCruiseConfig);
    }
    CCruise* added = entry.model->AddCruise(cruise->nNumber, cruise->szName);
    if (!added)
        return -1;
    for (const PtzCruisePoint& p : cruise->points)
        added->AddPrePoint(p.nCode, p.nStay);
    int ret = SaveCruisetoSDK(saveType, entry.model.get(), cameraId);
    if (ret < 0) {
        // Put the previous version back, at the end of the list.
        entry.model->RemoveCruise(cruise->nNumber);
        if (kept && kept->PointCount() > 0) {
            CCruise* back = entry.model->AddCruise(kept->Number(), kept->Name());
            for (CCruisePoint* p = kept->FirstPoint(); back && p; p = kept->NextPoint())
                back->AddPrePoint(p->code, p->stay);
        }
    }
    return ret;
}

int CPtz::DelCruise(const char* cameraId, int number, bool saveType)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "DelCruise: CameraID is %s, Number is %d", cameraId,
            number);
    if (!cameraId)
        return -1;
    {
        wbl::DMutexGuard run(m_runLock);
        if (m_running.count(cameraId))
            return -2;
    }
    wbl::DMutexGuard guard(m_cruiseLock);
    if (!m_pPtz)
        return -1;
    auto it = m_cruises.find(cameraId);
    CCruiseConfig* model = it == m_cruises.end() ? nullptr : it->second.model.get();
    if (model)
        model->RemoveCruise(number);
    return SaveCruisetoSDK(saveType, model, cameraId);
}

int CPtz::EnableCruise(const char* cameraId, bool open, int number, bool onDevice)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG,
            "EnalbeCrusie: CameraID is %s, bOpen is %d, Number is %d", cameraId, open, number);
    if (onDevice)
        return m_pPtz ? m_pPtz->PtzExtendControl(cameraId, number, open ? 0 : 1) : -1;
    if (!open)
        return StopCruise(cameraId);
    StartTimer();
    return StartCruise(cameraId, number);
}

int CPtz::StartCruise(const char* cameraId, int number)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "StartCruise: CameraID is %s, Cruise is %d",
            cameraId, number);
    if (!cameraId)
        return -1;
    wbl::DMutexGuard run(m_runLock);
    if (m_running.count(cameraId))
        return -1;
    std::unique_ptr<CCruise> copy;
    {
        wbl::DMutexGuard guard(m_cruiseLock);
        auto it = m_cruises.find(cameraId);
        CCruise* cruise =
            it == m_cruises.end() || !it->second.model ? nullptr : it->second.model->FindCruise(number);
        if (!cruise)
            return -1;
        copy = cruise->Clone();
        RunningCruise& entry = m_running[cameraId];
        entry.cruise = std::move(copy);
        CallPoint(cameraId, entry.cruise->FirstRunPoint());
    }
    return 0;
}

void CPtz::CallPoint(const std::string& cameraId, const CCruisePoint* point)
{
    if (!point)
        return;
    PrePointOper("GotoPrePoint", cameraId.c_str(), point->code, nullptr, 1);
    auto it = m_running.find(cameraId);
    if (it != m_running.end()) {
        it->second.ticks = 0;
        it->second.stay = point->stay;
    }
}

void CPtz::CruiseTick()
{
    wbl::DMutexGuard run(m_runLock);
    for (auto& entry : m_running) {
        RunningCruise& r = entry.second;
        if (!r.cruise || r.cruise->PointCount() == 0)
            continue;
        if (++r.ticks >= r.stay)
            CallPoint(entry.first, r.cruise->NextRunPoint());
    }
}

int CPtz::StopCruise(const char* cameraId)
{
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG, "StopCruise: CameraID is %s", cameraId);
    wbl::DMutexGuard run(m_runLock);
    auto it = m_running.find(cameraId ? cameraId : "");
    if (it == m_running.end())
        return -1;
    m_running.erase(it);
    return 0;
}

bool CPtz::GetRunningCruise(const char* cameraId, int& number)
{
    if (!cameraId)
        return false;
    wbl::DMutexGuard run(m_runLock);
    auto it = m_running.find(cameraId);
    if (it == m_running.end() || !it->second.cruise)
        return false;
    number = it->second.cruise->Number();
    return true;
}

void CPtz::OnCruiseSave(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<PtzSaveCruiseMsg*>(msg);
    if (!m)
        return;
    WBL_LOG(kPtzPresetsMod, wbl::DPrintLog::LEVEL_DEBUG,
            "OnPTZCruiseOperResult: m_cmd = %d,m_retVal =%d ,cameraId = %s", m->m_nTypeId, m->m_nResult,
            m->m_szChannelId);
    if (m->m_nResult == RET_CAMERA_OCCUPY) {
        int result = m->m_nResult;
        ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(result, nullptr); });
    }
    if (m->m_nResult == 0 && m->m_nTypeId == RWSDK_CMD_PTZ_SAVE_CRUISE)
        QueryAllCruise(m->m_szChannelId, false);
    ForEachListener(
        [&](IPtzListener* l) { l->OnCruiseOperResult(m->m_szChannelId, m->m_nLength, m->m_nResult); });
}

}  // namespace GXM
