#include "AX_API/ThreadBase.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "AX_API/AX_Log.h"

uint32_t AX_GetCurrentThreadId()
{
    return static_cast<uint32_t>(syscall(SYS_gettid));
}

int64_t AX_GetTickMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int32_t AX_CreateThread(uint32_t* threadId, int32_t stackSize, ThreadBase* thread, pthread_t* handle)
{
    if (!thread)
        return -1;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stackSize > 0)
        pthread_attr_setstacksize(&attr,
                                  static_cast<size_t>(stackSize) < static_cast<size_t>(PTHREAD_STACK_MIN)
                                      ? PTHREAD_STACK_MIN
                                      : static_cast<size_t>(stackSize));
    if (!handle)
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t tid;
    int rc = pthread_create(&tid, &attr, &ThreadBase::ThreadProc, thread);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "_beginthreadex failed, errno %d", rc);
        return -1;
    }
    if (handle)
        *handle = tid;
    if (threadId)
        *threadId = static_cast<uint32_t>(tid);
    return 0;
}

// The object whose loop runs on this thread, so that Stop can tell a call
// from inside Run.
static thread_local ThreadBase* t_pCurrent = nullptr;

ThreadBase::~ThreadBase()
{
    Stop();
}

bool ThreadBase::Start()
{
    if (m_nState.load() != kStopped)
        return true;
    m_nState = kRunning;
    if (AX_CreateThread(&m_nThreadId, m_nStackSize, this, &m_hThread) != 0) {
        m_nState = kStopped;
        return false;
    }
    m_bHasThread = true;
    return true;
}

void* ThreadBase::ThreadProc(void* arg)
{
    ThreadBase* self = static_cast<ThreadBase*>(arg);
    t_pCurrent = self;
    while (self->m_nState.load() == kRunning) {
        if (self->Run() < 0) {
            self->m_nState = kStopping;
            break;
        }
    }
    return nullptr;
}

bool ThreadBase::Stop()
{
    if (m_nState.load() == kStopped)
        return true;
    m_nState = kStopping;
    if (t_pCurrent == this)
        return false;
    if (m_bHasThread)
        pthread_join(m_hThread, nullptr);
    m_bHasThread = false;
    m_hThread = pthread_t{};
    m_nThreadId = 0;
    m_nState = kStopped;
    return true;
}
