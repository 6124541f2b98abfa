#include "wbl/thread/DThread.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace wbl {

DThread::~DThread()
{
    if (!m_thread.joinable())
        return;
    if (IsCurrent())
        m_thread.detach();
    else
        m_thread.join();
}

int DThread::Start(std::function<void()> body, const char* name)
{
    if (m_thread.joinable() || !body)
        return -1;
    std::string threadName = name ? name : "";
    try {
        m_thread = std::thread([fn = std::move(body), threadName]() {
            if (!threadName.empty())
                SetCurrentName(threadName.c_str());
            fn();
        });
    } catch (...) {
        return -1;
    }
    return 0;
}

int DThread::Join()
{
    if (!m_thread.joinable() || IsCurrent())
        return -1;
    m_thread.join();
    return 0;
}

void DThread::Detach()
{
    if (m_thread.joinable())
        m_thread.detach();
}

void DThread::SetCurrentName(const char* name)
{
    if (!name)
        return;
    char cut[16];
    std::strncpy(cut, name, sizeof cut - 1);
    cut[sizeof cut - 1] = '\0';
    pthread_setname_np(pthread_self(), cut);
}

uint64_t DThread::CurrentId()
{
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

}  // namespace wbl
