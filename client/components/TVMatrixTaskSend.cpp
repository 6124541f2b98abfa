// Sending tasks, screens and plans to the decoders of a wall, and the plans
// of the current wall kept in the project scheme.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <vector>

#include "Src/IRWSDKTvWall.h"
#include "client/components/TVMatrixTask.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kTVMatrixTaskSendMod[] = "TVMatrixTask";
const int kNameLimit = 64;

bool Blank(const char* name)
{
    for (const char* p = name; *p; ++p) {
        if (!isspace(static_cast<unsigned char>(*p)))
            return false;
    }
    return true;
}
}  // namespace

int TVMatrixTask::WallVersion(int tvWallId)
{
    wbl::DMutexGuard guard(m_wallListLock);
    auto it = m_tvWallList.find(static_cast<uint32_t>(tvWallId));
    if (it == m_tvWallList.end()) {
        WBL_LOG(kTVMatrixTaskSendMod, wbl::DPrintLog::LEVEL_ERROR,
                "SendTaskToMatrix: TVWall id = %d, Get Version is failed", tvWallId);
        return 0;
    }
    return it->second.version;
}

int TVMatrixTask::SendToDecoders(MonitorProjScheme* scheme, const MapToTvWallInfo& model)
{
    if (!scheme || !m_pDeviceInfo)
        return -1;
    // A channel held without a password gets it from the organisation now:
    // the decoder fetches that stream itself.
    for (const auto& c : scheme->ExternChannels()) {
        if (!c->password.empty())
            continue;
        DeviceInfo device;
        if (m_pDeviceInfo->GetChnlDeviceInfo(c->id, device) != 0)
            continue;
        c->username = device.m_strUser;
        c->password = device.m_strPassword;
    }
    int rc = 0;
    std::vector<char> buffer(PRINT_CAPACITY, '\0');
    std::vector<std::string> decoders;
    for (const char* d = scheme->FirstDecoder(); d; d = scheme->NextDecoder())
        decoders.push_back(d);
    for (const std::string& decoder : decoders) {
        if (!ChannelOnline(decoder))
            continue;
        std::fill(buffer.begin(), buffer.end(), '\0');
        int length = 0;
        if (scheme->toStreamOfDecoder(buffer.data(), &length, decoder.c_str()) != 0 || length < 0 ||
            length >= static_cast<int>(PRINT_CAPACITY))
            return -1;
        if (!m_pTvWall)
            continue;
        MapToTvWallInfo info;
        info.nControlType = model.nControlType;
        wbl::DStr::strcpy_x(info.szMatrixId, sizeof(info.szMatrixId), decoder.c_str());
        if (!info.SetTask(buffer.data(), length))
            return -1;
        info.nTvIndex = model.nTvIndex;
        info.nSubTvIndex = model.nSubTvIndex;
        info.nSplitNum = model.nSplitNum;
        info.nTvWallDBId = model.nTvWallDBId;
        info.nTvWallVersion = model.nTvWallVersion;
        rc = m_pTvWall->MapToTvWall(&info);
    }
    return rc;
}

bool TVMatrixTask::FillScreenRecord(int screenId, MapToTvWallInfo& info)
{
    auto it = m_screens.find(screenId);
    if (it == m_screens.end())
        return false;
    const TVWallScreen& s = it->second;
    wbl::DStr::strcpy_x(info.szMatrixId, sizeof(info.szMatrixId), s.decoderChannelId.c_str());
    info.nTvIndex = s.outputIndex == -1 ? s.screenId : s.outputIndex;
    info.nTvType = s.outputIndex == -1 ? 1 : 0;
    return true;
}

int TVMatrixTask::SendTaskToMatrix(const MatrixSendRequest* request)
{
    if (!request || WallRefused(request->tvWallId, "SendTaskToMatrix"))
        return -1;
    MapToTvWallInfo info;
    info.nControlType = request->type;
    info.nTvWallDBId = request->tvWallId;
    info.nScreenId = request->screenId;
    info.nTvWallVersion = WallVersion(request->tvWallId);
    int type = request->type;
    if (type == 0 || type == 1) {
        std::vector<int> bound;
        int count = GetBoundScreenIds(&bound);
        if (count == 0)
            return -2;
        MonitorProjScheme scheme;
        TVWallTask* task = scheme.CreateTask("matrix", type == 1 ? 1 : count, request->tvWallId);
        if (!task)
            return -1;
        if (type == 1) {
            if (SaveTVWallTaskSingleScreen(task, &scheme, request->screenId, request->wndIndex) != 0)
                return -1;
        } else {
            task->id = request->arg.value;
            if (SaveTVWallTask(task, &scheme, true) != 0)
                return -1;
            wbl::DMutexGuard guard(m_runInfoLock);
            if (task->id == -1) {
                m_runInfo.erase(request->tvWallId);
            } else {
                m_nSentTaskId = task->id;
                TVWallRunInfo run;
                run.tvwallId = request->tvWallId;
                run.type = 0;
                run.taskId = task->id;
                m_runInfo[request->tvWallId] = run;
            }
        }
        return SendToDecoders(&scheme, info);
    }
    bool oneScreen = (type >= 2 && type <= 7) || type == 12 || type == 14 || type == 18;
    if (oneScreen) {
        if (!FillScreenRecord(request->screenId, info))
            return 0;
        info.nSubTvIndex = request->wndIndex;
        if (type == 3 || type == 14 || type == 18)
            info.nSplitNum = request->arg.value;
        if (type == 4 || type == 6) {
            info.fLeft = request->arg.rect[0];
            info.fTop = request->arg.rect[1];
            info.fWidth = request->arg.rect[2];
            info.fHeight = request->arg.rect[3];
        }
        return m_pTvWall ? m_pTvWall->MapToTvWall(&info) : -1;
    }
    if (type == 15 || type == 16) {
        info.nSubTvIndex = request->wndIndex;
        if (request->screenId != -1) {
            FillScreenRecord(request->screenId, info);
            return m_pTvWall ? m_pTvWall->MapToTvWall(&info) : -1;
        }
        std::vector<int> bound;
        GetBoundScreenIds(&bound);
        for (int id : bound) {
            FillScreenRecord(id, info);
            info.nScreenId = id;
            if (m_pTvWall)
                m_pTvWall->MapToTvWall(&info);
        }
        return 0;
    }
    return 0;
}

int TVMatrixTask::SaveTVWallTaskSingleScreen(TVWallTask* task, MonitorProjScheme* target, int screenId,
                                             int wndId)
{
    std::vector<int> bound;
    GetBoundScreenIds(&bound);
    if (std::find(bound.begin(), bound.end(), screenId) == bound.end())
        return 0;
    if (!task || task->CreateScreens(1) != 0)
        return -1;
    wbl::DMutexGuard edit(m_editLock);
    TVWallTaskScreen* slot = task->ScreenAt(0);
    const TVWallScreen& screen = m_screens[screenId];
    const BandOprTaskInfo* band = nullptr;
    if (!slot || FillScreen(*slot, screen, false, true, &band) != 0)
        return -1;
    std::vector<int> ids;
    if (slot->info.screenMode == 2) {
        for (const auto& w : band->windows)
            ids.push_back(w.first);
    } else {
        for (int i = 0; i < slot->info.splitNum; ++i)
            ids.push_back(i);
    }
    for (size_t m = 0; m < ids.size() && m < slot->WindowCount(); ++m) {
        TVWallTaskWnd* wnd = slot->WindowAt(static_cast<int>(m));
        if (!wnd)
            continue;
        wnd->id = ids[m];
        if (ids[m] != wndId)
            continue;
        auto w = band->windows.find(ids[m]);
        if (w != band->windows.end())
            wnd->SetInfo(w->second);
        auto s = m_wndSources.find(WndKey(screenId, ids[m]));
        if (s == m_wndSources.end() || s->second.empty())
            continue;
        WriteSource(*wnd, s->second.back(), screen, slot->info, target);
        for (size_t i = 0; i + 1 < s->second.size(); ++i)
            WriteSource(*wnd, s->second[i], screen, slot->info, target);
    }
    return 0;
}

int TVMatrixTask::AddItems(TVWallProject* project, std::list<TVWallProjectItem>* items, int mode)
{
    if (!items)
        return 0;
    while (!items->empty()) {
        TVWallProjectItem item = items->front();
        if (!m_pProjectScheme->FindTask(item.taskId)) {
            wbl::DMutexGuard guard(m_cacheLock);
            auto it = m_taskCache.find(item.taskId);
            if (it == m_taskCache.end()) {
                items->pop_front();
                continue;
            }
            if (!it->second)
                return TVMatrixTaskResult::kMissing;
            TVWallTask* cached = it->second->FindTask(item.taskId);
            if (cached)
                m_pProjectScheme->AppendTask(cached->Clone());
            for (const auto& c : it->second->ExternChannels())
                m_pProjectScheme->CopyExternChannel(*c);
        }
        if (mode == 0) {
            if (item.beginTime == 0 && item.endTime == 0)
                project->AddItem(item.taskId, 0, 0, 0);
            else if (!project->HasItem(item.taskId, item.beginTime))
                project->AddItem(item.taskId, item.beginTime, item.endTime, 0);
        } else {
            project->AddItem(item.taskId, 0, 0, item.span);
        }
        items->pop_front();
    }
    return 0;
}

int TVMatrixTask::AddProject(const char* name, std::list<TVWallProjectItem>* items, int mode)
{
    wbl::DMutexGuard guard(m_projectLock);
    if (!m_pProjectScheme || !name)
        return TVMatrixTaskResult::kMissing;
    if (strlen(name) >= static_cast<size_t>(kNameLimit))
        return TVMatrixTaskResult::kNameTooLong;
    if (Blank(name))
        return TVMatrixTaskResult::kBlankName;
    if (m_pProjectScheme->HasProject(name))
        return TVMatrixTaskResult::kDuplicateName;
    TVWallProject* project = m_pProjectScheme->AddProject(name, mode);
    if (!project)
        return TVMatrixTaskResult::kMissing;
    int rc = AddItems(project, items, mode);
    if (rc != 0)
        return rc;
    return UploadProjectFile(0, name);
}

int TVMatrixTask::ModifyProject(const char* name, std::list<TVWallProjectItem>* items, int mode)
{
    if (!name)
        return TVMatrixTaskResult::kMissing;
    wbl::DMutexGuard guard(m_projectLock);
    if (!m_pProjectScheme)
        return TVMatrixTaskResult::kMissing;
    TVWallProject* project = m_pProjectScheme->FindProject(name);
    if (!project)
        return -1;
    project->ClearItems();
    int rc = AddItems(project, items, mode);
    if (rc != 0)
        return rc;
    return UploadProjectFile(1, name);
}

int TVMatrixTask::DeleteProject(const char* name)
{
    if (!name)
        return TVMatrixTaskResult::kMissing;
    {
        wbl::DMutexGuard guard(m_projectLock);
        if (!m_pProjectScheme || !m_pProjectScheme->HasProject(name))
            return -1;
        m_pProjectScheme->DeleteProject(name);
    }
    return UploadProjectFile(2, nullptr);
}

int TVMatrixTask::RunProject(const MatrixRunRequest* request)
{
    if (!request || WallRefused(request->tvWallId, "RunProject"))
        return -1;
    MonitorProjScheme clone;
    {
        // Copied in memory: what a print read back would hold, without the print's size limit.
        wbl::DMutexGuard guard(m_projectLock);
        if (!m_pProjectScheme)
            return -1;
        for (const auto& t : m_pProjectScheme->Tasks())
            clone.AppendTask(t->Clone());
        for (const auto& p : m_pProjectScheme->Projects())
            clone.AppendProject(p->Clone());
        for (const auto& c : m_pProjectScheme->ExternChannels())
            clone.CopyExternChannel(*c);
    }
    std::vector<std::string> others;
    std::set<int> named;
    for (const auto& p : clone.Projects()) {
        if (request->projName != p->name)
            others.push_back(p->name);
        else
            for (const TVWallProjectItem& item : p->Items())
                named.insert(item.taskId);
    }
    for (const std::string& n : others)
        clone.DeleteProject(n.c_str());
    std::vector<int> unused;
    for (const auto& t : clone.Tasks()) {
        if (!named.count(t->id))
            unused.push_back(t->id);
    }
    for (int id : unused)
        clone.DeleteTask(id);
    MapToTvWallInfo info;
    info.nControlType = request->type;
    info.nTvWallDBId = request->tvWallId;
    info.nTvWallVersion = WallVersion(request->tvWallId);
    int rc = SendToDecoders(&clone, info);
    TVWallRunInfo run;
    run.tvwallId = request->tvWallId;
    run.type = 1;
    run.projName = request->projName;
    wbl::DMutexGuard guard(m_runInfoLock);
    m_runInfo[request->tvWallId] = run;
    return rc;
}

}  // namespace GXM
