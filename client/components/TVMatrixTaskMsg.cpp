// The answers and notices of the TV-wall and general facades, turned into
// the component's state and told to its listeners.
#include <cstring>
#include <ctime>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/TvWallMsg.h"
#include "client/components/IMatrixTaskListener.h"
#include "client/components/TVMatrixTask.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kMod[] = "TVMatrixTask";
const int kOrgChangeWalls = 9;

TVWallInfo ToWall(const TvWallItem& item)
{
    TVWallInfo w;
    w.dbid = static_cast<uint32_t>(item.nId);
    wbl::DStr::strcpy_x(w.name, sizeof(w.name), item.szName);
    wbl::DStr::strcpy_x(w.orgCode, sizeof(w.orgCode), item.szOrgCode);
    w.stat = item.nStat;
    w.right = item.nRight;
    w.version = item.nVersion;
    return w;
}

template <size_t N>
std::string Field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}
}  // namespace

int TVMatrixTask::SdkCallback(int, RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user)
        return 0;
    int type = msg->m_nTypeId;
    bool ours = (type >= 602 && type <= 649) || type == RWSDK_CMD_ORG_CHANGE ||
                type == RWSDK_CMD_GET_OWNER_FILE || type == RWSDK_CMD_SAVE_OWNER_FILE;
    if (ours)
        static_cast<TVMatrixTask*>(user)->DealWithMsg(msg);
    return 0;
}

void TVMatrixTask::DealWithMsg(RWSDKCBMessage* msg)
{
    int type = msg->m_nTypeId;
    if (type == RWSDK_CMD_SAVE_OWNER_FILE) {
        auto* save = dynamic_cast<SaveOwnerFileMsg*>(msg);
        if (save && save->m_nType == 0)
            return;
    }
    int result = msg->m_nResult;
    bool notify = true;
    if (result == 0) {
        switch (type) {
            case RWSDK_CMD_ORG_CHANGE: {
                auto* m = dynamic_cast<OrgChangeMsg*>(msg);
                if (!m || m->m_nChangeKind != kOrgChangeWalls)
                    return;
                wbl::DMutexGuard guard(m_wallListLock);
                m_tvWallList.clear();
                break;
            }
            case RWSDK_CMD_GET_OWNER_FILE:
                result = OnOwnerFile(msg, &notify);
                break;
            case RWSDK_CMD_GET_TVWALL_LIST: {
                auto* m = dynamic_cast<GetTvWallListMsg*>(msg);
                if (!m)
                    return;
                wbl::DMutexGuard guard(m_wallListLock);
                for (const TvWallItem& item : m->m_walls)
                    m_tvWallList[static_cast<uint32_t>(item.nId)] = ToWall(item);
                break;
            }
            case RWSDK_CMD_GET_TVWALL_INFO: {
                auto* m = dynamic_cast<GetTvWallInfoMsg*>(msg);
                if (!m)
                    return;
                wbl::DMutexGuard guard(m_taskListLock);
                if (m->m_nWallId == m_nCurrentTvWallId) {
                    int rc = m_layout.fromStream(m->m_strConfig.c_str());
                    if (rc != 0)
                        result = rc;
                }
                break;
            }
            case RWSDK_CMD_TVWALL_NOTIFY: {
                auto* m = dynamic_cast<TvWallNotifyMsg*>(msg);
                if (m)
                    OnWallNotify(m->m_nOperation, ToWall(m->m_wall));
                return;
            }
            case RWSDK_CMD_GET_TVWALL_SCHEME_LIST: {
                auto* m = dynamic_cast<GetTvWallSchemeListMsg*>(msg);
                if (!m)
                    return;
                wbl::DMutexGuard guard(m_taskListLock);
                m_nNextTaskId = 1;
                m_nCurrentTaskId = 0;
                m_taskList.clear();
                if (m->m_nWallId != m_nCurrentTvWallId)
                    return;
                int highest = 0;
                for (const TvWallSchemeItem& item : m->m_schemes) {
                    TVWallTaskBrief b;
                    b.id = item.nId;
                    wbl::DStr::strcpy_x(b.name, sizeof(b.name), Field(item.szName).c_str());
                    wbl::DStr::strcpy_x(b.desc, sizeof(b.desc), Field(item.szDesc).c_str());
                    m_taskList.push_back(b);
                    if (item.nId > highest)
                        highest = item.nId;
                }
                m_nNextTaskId = highest + 1;
                break;
            }
            case RWSDK_CMD_GET_TVWALL_SCHEME_INFO:
                result = OnSchemeInfo(msg, &notify);
                break;
            case RWSDK_CMD_TVWALL_LOCK:
                OnLockAnswer(msg);
                return;
            case RWSDK_CMD_NOTIFY_LOCK_TVWALL: {
                auto* m = dynamic_cast<NotifyLockTvwallMsg*>(msg);
                if (!m)
                    return;
                {
                    wbl::DMutexGuard guard(m_lockListLock);
                    m_lockedWalls.remove_if(
                        [&](const std::pair<int, int64_t>& l) { return l.first == m->m_nWallId; });
                }
                std::string name = Field(m->m_szClientName);
                ForEachListener(nullptr, [&](IMatrixTaskListener* l) {
                    l->OnLockNotify(m->m_nWallId, m->m_nLockStatus, m->m_nClientId, name.c_str());
                });
                return;
            }
            case RWSDK_CMD_TVWALL_CURRENT_TASK:
                OnCurrentTasks(msg);
                return;
            default:
                break;
        }
    } else if (type == RWSDK_CMD_TVWALL_LOCK) {
        OnLockAnswer(msg);
        return;
    }
    if (!notify)
        return;
    int wallId, currentTask;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        wallId = m_nCurrentTvWallId;
        currentTask = m_nCurrentTaskId;
    }
    if (type == RWSDK_CMD_GET_TVWALL_SCHEME_INFO && msg->m_nResult == ERR_NO_RECORD) {
        auto* m = dynamic_cast<GetTvWallSchemeInfoMsg*>(msg);
        if (m && m->m_nWallId == wallId) {
            {
                wbl::DMutexGuard guard(m_cacheLock);
                m_taskCache.erase(m->m_nTaskId);
            }
            if (m->m_nTaskId == currentTask) {
                wbl::DMutexGuard guard(m_schemeLock);
                if (m_pTaskScheme) {
                    m_pTaskScheme->ClearTasks();
                    m_pTaskScheme->ClearExternChannels();
                }
            }
            ForEachListener(nullptr,
                            [&](IMatrixTaskListener* l) { l->OnTaskUpdate(2, wallId, currentTask); });
            return;
        }
    }
    int seq = msg->m_nSequence;
    ForEachListener(nullptr, [&](IMatrixTaskListener* l) { l->OnTaskNotify(type, result, seq, wallId); });
}

int TVMatrixTask::OnOwnerFile(RWSDKCBMessage* msg, bool* notify)
{
    auto* m = dynamic_cast<GetOwnerFileMsg*>(msg);
    if (!m || strncmp(m->m_szFileName, "tvwallProj", 10) != 0) {
        *notify = false;
        return 0;
    }
    wbl::DMutexGuard guard(m_projectLock);
    if (!m_pProjectScheme)
        return 0;
    m_pProjectScheme->ClearExternChannels();
    m_pProjectScheme->ClearTasks();
    m_pProjectScheme->ClearProjects();
    if (m->m_strData.size() > 1 && m_pProjectScheme->fromStream(m->m_strData.c_str()) != 0) {
        WBL_LOG(kMod, wbl::DPrintLog::LEVEL_INFO, "MonitorProjScheme fromStream failed!");
        return 6;
    }
    return 0;
}

int TVMatrixTask::OnSchemeInfo(RWSDKCBMessage* msg, bool* notify)
{
    auto* m = dynamic_cast<GetTvWallSchemeInfoMsg*>(msg);
    int wallId, currentTask;
    {
        wbl::DMutexGuard guard(m_taskListLock);
        wallId = m_nCurrentTvWallId;
        currentTask = m_nCurrentTaskId;
    }
    if (!m || m->m_nType != 1 || m->m_nWallId != wallId) {
        *notify = false;
        return 0;
    }
    bool haveScheme;
    {
        wbl::DMutexGuard guard(m_schemeLock);
        haveScheme = m_pTaskScheme != nullptr;
    }
    if (haveScheme) {
        std::unique_ptr<MonitorProjScheme> copy(new MonitorProjScheme);
        copy->fromStream(m->m_strTask.c_str());
        wbl::DMutexGuard guard(m_cacheLock);
        m_taskCache[m->m_nTaskId] = std::move(copy);
    }
    if (m->m_nTaskId != currentTask) {
        *notify = false;
        return 0;
    }
    wbl::DMutexGuard guard(m_schemeLock);
    if (!m_pTaskScheme)
        return 0;
    m_pTaskScheme->ClearTasks();
    m_pTaskScheme->ClearExternChannels();
    int rc = m_pTaskScheme->fromStream(m->m_strTask.c_str());
    if (rc != 0) {
        m_pTaskScheme->ClearTasks();
        m_pTaskScheme->ClearExternChannels();
    }
    return rc;
}

void TVMatrixTask::OnWallNotify(int operation, const TVWallInfo& wall)
{
    int code = -1;
    {
        wbl::DMutexGuard guard(m_wallListLock);
        auto it = m_tvWallList.find(wall.dbid);
        bool listed = it != m_tvWallList.end();
        switch (operation) {
            case TvWallNotifyMsg::WALL_ADDED:
                m_tvWallList[wall.dbid] = wall;
                if (wall.right != 0 && wall.stat != 0)
                    code = 0;
                break;
            case TvWallNotifyMsg::WALL_CHANGED: {
                if (!listed)
                    break;
                int oldStat = it->second.stat;
                int oldRight = it->second.right;
                it->second.stat = wall.stat;
                memcpy(it->second.name, wall.name, sizeof(wall.name));
                memcpy(it->second.orgCode, wall.orgCode, sizeof(wall.orgCode));
                it->second.version = wall.version;
                if (oldRight == 0)
                    break;
                if (oldStat != 0)
                    code = wall.stat != 0 ? 1 : 3;
                else if (wall.stat != 0)
                    code = 0;
                break;
            }
            case TvWallNotifyMsg::WALL_DELETED:
                if (listed) {
                    m_tvWallList.erase(it);
                    code = 2;
                }
                break;
            case TvWallNotifyMsg::RIGHT_CHANGED: {
                if (!listed)
                    break;
                int oldRight = it->second.right;
                it->second.right = wall.right;
                if (it->second.stat != 0 && (oldRight != 0 || wall.right != 0))
                    code = oldRight == 0 ? 0 : (wall.right != 0 ? 1 : 3);
                break;
            }
            default:
                break;
        }
    }
    if (code < 0)
        return;
    int id = static_cast<int>(wall.dbid);
    ForEachListener(nullptr, [&](IMatrixTaskListener* l) { l->OnNotifyTVWallInfo(code, id); });
}

void TVMatrixTask::OnLockAnswer(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<TvWallLockMsg*>(msg);
    if (!m)
        return;
    // The CMS module reads the answer's JSON into the message: the common
    // result is the error code, 0 when the server granted the request.
    bool granted = m->m_nResult == 0;
    int errorCode = granted ? 0 : m->m_nResult;
    int wallId = m->m_nWallId;
    int lock = m->m_nLock;
    if (granted) {
        wbl::DMutexGuard guard(m_lockListLock);
        if (lock == 1) {
            int64_t now = static_cast<int64_t>(time(nullptr));
            bool found = false;
            for (auto& l : m_lockedWalls) {
                if (l.first == wallId) {
                    l.second = now;
                    found = true;
                }
            }
            if (!found)
                m_lockedWalls.push_back(std::make_pair(wallId, now));
        } else if (lock == 0) {
            m_lockedWalls.remove_if([&](const std::pair<int, int64_t>& l) { return l.first == wallId; });
        }
    }
    std::string name = Field(m->m_szClientName);
    int seq = m->m_nSequence;
    ForEachListener(nullptr, [&](IMatrixTaskListener* l) {
        l->OnLockResult(wallId, lock, name.c_str(), errorCode, seq);
    });
    wbl::DMutexGuard guard(m_pendingLock);
    m_pendingLocks.erase(wallId);
}

void TVMatrixTask::OnCurrentTasks(RWSDKCBMessage* msg)
{
    auto* m = dynamic_cast<TvWallCurrentTaskMsg*>(msg);
    if (!m || !m->m_answer.isObject())
        return;
    const Json::Value& params = m->m_answer["params"];
    if (!params.isObject())
        return;
    const Json::Value& walls = params["TvWall"];
    if (!walls.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < walls.size(); ++i) {
        const Json::Value& e = walls[i];
        if (!e.isObject() || !e["Type"].isNumeric() || !e["TvWallID"].isNumeric())
            continue;
        TVWallRunInfo info;
        info.type = e["Type"].asInt();
        info.tvwallId = e["TvWallID"].asInt();
        if (info.type == 0) {
            if (!e["TaskID"].isNumeric() || e["TaskID"].asInt() == -1)
                continue;
            info.taskId = e["TaskID"].asInt();
        } else if (info.type == 1) {
            if (e["ProjName"].isString())
                info.projName = e["ProjName"].asString();
        } else {
            continue;
        }
        wbl::DMutexGuard guard(m_runInfoLock);
        m_runInfo[info.tvwallId] = info;
    }
}

}  // namespace GXM
