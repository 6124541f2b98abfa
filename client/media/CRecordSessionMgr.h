#pragma once

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <mutex>

#include "client/media/CRecordSession.h"
#include "client/media/RecordTypes.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace GXM {

// The record sessions of the record access component: data routed by play id,
// up to five stopped sessions kept for reuse, and a one-second timer that
// measures the recordings and ends them at the maximum recording time.
class CRecordSessionMgr : public wbl::DTimerHandler {
public:
    enum { kPoolLimit = 5, kTimerMs = 1000, kDefaultMaxSeconds = 1800 };

    explicit CRecordSessionMgr(IRecordAccessListen* listener);
    ~CRecordSessionMgr() override;

    // The new session id, 0 when none could be made (or the file is null).
    int CreateSession(int playId, FILE* file, int key, int provider, bool raw);
    int StartRecordSession(int id);
    int DeleteSession(int id);
    int SetSessionCallbackFlag(int id, bool on);
    int GetRecordSession(int id, Record_Status_t* status);
    int GetSessionFileType(int id, int* type);
    int OnRecordData(int playId, const uint8_t* data, int length);
    void SetRecordTime(int seconds);
    size_t PoolSize();
    bool TimerRunning();

    void OnTimer(int timerId) override;

private:
    void ClearSession();

    std::recursive_mutex m_mutex;
    IRecordAccessListen* m_pListener;
    std::map<int, std::unique_ptr<CRecordSession>> m_sessions;
    std::list<std::unique_ptr<CRecordSession>> m_pool;
    int m_nMaxSeconds = kDefaultMaxSeconds;
    int m_nNextId = 1;
    wbl::DTimerMgr m_timers;
    int m_nTimer = -1;
};

}  // namespace GXM
