#pragma once

#include <map>
#include <mutex>

#include "Src/IRWSDKFuncBase.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/sync/DMutex.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace GXM {

namespace StreamWorkerResult {
// The timer cannot be made or started, or its period is not positive.
constexpr int kBadSetup = -7002;
}  // namespace StreamWorkerResult

// How a stream worker comes up and calls out: its facade callbacks, its
// message thread and periodic timer, and its listener calls.
class StreamWorkerSetup {
public:
    // Puts the worker's callback on a facade once, also when Init runs again.
    static void Subscribe(RWSdk::IRWSDKFuncBase* facade, RWSdk::RWSDKMsgCallBack callback, void* user)
    {
        facade->DelCallbackInfo(callback, user);
        facade->AddCallbackInfo(callback, user);
    }

    // Restarts the message thread, then makes and starts the periodic timer;
    // 0, or StreamWorkerResult::kBadSetup with the reason logged.
    template <class Queue, class Period>
    static int StartWorker(Queue& queue, wbl::DTimerMgr& timers, wbl::DTimerHandler* handler,
                           std::mutex& timerMutex, int& timerId, const Period& periodMs,
                           const char* logModule)
    {
        queue.Stop();
        queue.Start();
        std::lock_guard<std::mutex> lock(timerMutex);
        timerId = timers.CreateTimer(handler);
        if (timerId < 0) {
            WBL_LOG(logModule, wbl::DPrintLog::LEVEL_ERROR, "Init failed,reason: m_nRegetStreamtimerID < 0");
            return StreamWorkerResult::kBadSetup;
        }
        if (timers.StartTimer(timerId, periodMs) != 0) {
            WBL_LOG(logModule, wbl::DPrintLog::LEVEL_ERROR, "Init failed,reason: StartTimer function failed");
            return StreamWorkerResult::kBadSetup;
        }
        return 0;
    }

    // Keeps a new timer period and restarts a running timer with it; StreamWorkerResult::kBadSetup
    // for a period <= 0.
    template <class Period>
    static int SetPeriod(wbl::DTimerMgr& timers, std::mutex& timerMutex, const int& timerId, Period& periodMs,
                         int ms, const char* logModule)
    {
        if (ms <= 0) {
            WBL_LOG(logModule, wbl::DPrintLog::LEVEL_ERROR, "SetReGetStreamTime failed,reason: time<= 0");
            return StreamWorkerResult::kBadSetup;
        }
        std::lock_guard<std::mutex> lock(timerMutex);
        periodMs = ms;
        if (timerId >= 0)
            timers.StartTimer(timerId, ms);
        return 0;
    }

    // Calls fn(listener, its filter) for every listener that pick(filter)
    // takes, on a copy of the map: a listener removed by an earlier call is
    // skipped. Listeners are called under the mutex, so DeleteListen waits
    // for a call in progress.
    template <class Listener, class Pick, class Fn>
    static void CallListeners(wbl::DMutex& mutex, const std::map<Listener*, int>& listeners, const Pick& pick,
                              const Fn& fn)
    {
        wbl::DMutexGuard lock(mutex);
        const std::map<Listener*, int> snapshot = listeners;
        for (const auto& l : snapshot) {
            auto now = listeners.find(l.first);
            if (now == listeners.end())
                continue;
            if (pick(now->second))
                fn(l.first, now->second);
        }
    }
};

}  // namespace GXM
