#include "client/media/CRecordSessionMgr.h"

#include "wbl/log/DPrintLog.h"
#include "wbl/time/DTime.h"

namespace GXM {

namespace {

const char* const kRecordSessionMgrLogModule = "media";

}  // namespace

CRecordSessionMgr::CRecordSessionMgr(IRecordAccessListen* listener) : m_pListener(listener) {}

CRecordSessionMgr::~CRecordSessionMgr()
{
    ClearSession();
}

int CRecordSessionMgr::CreateSession(int playId, FILE* file, int key, int provider, bool raw)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::unique_ptr<CRecordSession> session;
    if (!m_pool.empty()) {
        session = std::move(m_pool.front());
        m_pool.pop_front();
    } else {
        session = std::make_unique<CRecordSession>(m_pListener);
    }
    int id = m_nNextId++;
    // A session refused its file stays, inactive: its start reports the missing file.
    session->InitSessionInfo(file, id, playId, key, provider, raw);
    m_sessions[id] = std::move(session);
    WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
            "CreateSession:: create a session: sessionId = %d, playId = %d, playHandle = %p,\t\t\t   record "
            "session "
            "count = %d",
            id, playId, static_cast<void*>(file), int(m_sessions.size()));
    return id;
}

int CRecordSessionMgr::StartRecordSession(int id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_sessions.find(id);
    if (it == m_sessions.end()) {
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "StartRecordSession:: not find recordsession by nSessionId = %d", id);
        return -1;
    }
    if (it->second->IsStarted()) {
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "StartRecordSession:: Record session of nSessionId = %d is running", id);
        return 0;
    }
    if (m_nTimer < 0) {
        m_nTimer = m_timers.CreateTimer(this);
        m_timers.StartTimer(m_nTimer, kTimerMs);
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "StartRecordSession:: Start timer: timerId = %d, time = %d ms", m_nTimer, int(kTimerMs));
    }
    it->second->StartRecord();
    return 0;
}

int CRecordSessionMgr::DeleteSession(int id)
{
    int timer = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = m_sessions.find(id);
        if (it == m_sessions.end()) {
            return -1;
        }
        it->second->Stop(false);
        if (m_pool.size() < size_t(kPoolLimit)) {
            m_pool.push_back(std::move(it->second));
        }
        m_sessions.erase(it);
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "DeleteSession:: delete session by sessionId = %d, record session count = %d", id,
                int(m_sessions.size()));
        if (m_sessions.empty() && m_nTimer >= 0) {
            timer = m_nTimer;
            m_nTimer = -1;
        }
    }
    // Destroyed without the lock: the timer's handler takes it.
    if (timer >= 0) {
        m_timers.DestroyTimer(timer);
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "DeleteSession:: Stop timer: timer = %d", timer);
    }
    return 0;
}

int CRecordSessionMgr::SetSessionCallbackFlag(int id, bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_sessions.find(id);
    if (it == m_sessions.end()) {
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "SetSessionCallbackFlag:: not find session by sessionId = %d", id);
        return -1;
    }
    it->second->SetStatusFlag(on);
    WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
            on ? "SetSessionCallbackFlag:: record status callback start: nSession = %d"
               : "SetSessionCallbackFlag:: record status callback stop: nSession = %d",
            id);
    return 0;
}

int CRecordSessionMgr::GetRecordSession(int id, Record_Status_t* status)
{
    if (!status) {
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "GetRecordSession:: pRecordStatus is NULL");
        return -1;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_sessions.find(id);
    if (it == m_sessions.end()) {
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "GetRecordSession:: not find session by sessionId = %d", id);
        return -1;
    }
    *status = it->second->Status();
    return 0;
}

int CRecordSessionMgr::GetSessionFileType(int id, int* type)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_sessions.find(id);
    if (it == m_sessions.end() || !type) {
        return -1;
    }
    *type = it->second->FileType();
    return 0;
}

int CRecordSessionMgr::OnRecordData(int playId, const uint8_t* data, int length)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto& entry : m_sessions) {
        if (entry.second->PlayId() == playId) {
            if (entry.second->IsActive() && length > 0) {
                entry.second->OnHandleNetData(length, data);
            }
            break;
        }
    }
    return 0;
}

void CRecordSessionMgr::SetRecordTime(int seconds)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_nMaxSeconds = seconds;
}

size_t CRecordSessionMgr::PoolSize()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pool.size();
}

bool CRecordSessionMgr::TimerRunning()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_nTimer >= 0;
}

void CRecordSessionMgr::OnTimer(int timerId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (timerId != m_nTimer) {
        return;
    }
    int64_t now = wbl::DTime::GetTickMs();
    for (auto& entry : m_sessions) {
        bool statusDue = false;
        bool limit = false;
        Record_Status_t status;
        entry.second->Tick(now, m_nMaxSeconds, &statusDue, &status, &limit);
        if (statusDue && m_pListener) {
            m_pListener->OnRecordStatus(entry.first, status);
        }
        if (limit && m_pListener) {
            m_pListener->OnRecordResult(entry.first, {status.nSessionId, status.nPlayId, status.nKey, 0});
        }
    }
}

void CRecordSessionMgr::ClearSession()
{
    int timer;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        timer = m_nTimer;
        m_nTimer = -1;
    }
    if (timer >= 0) {
        m_timers.DestroyTimer(timer);
        WBL_LOG(kRecordSessionMgrLogModule, wbl::DPrintLog::LEVEL_INFO,
                "ClearSession:: Stop timer: timer = %d", timer);
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (auto& entry : m_sessions) {
        entry.second->Stop(false);
    }
    m_sessions.clear();
    m_pool.clear();
}

}  // namespace GXM
