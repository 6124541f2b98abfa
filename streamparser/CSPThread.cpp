/*
 * Runs one std::thread under two atomic flags, which Start raises before the launch and Join
 * clears around the wait.
 */
#include "streamparser/CSPThread.h"

#include <system_error>

CSPThread::~CSPThread()
{
    Join();
}

bool CSPThread::Start()
{
    if (m_bStarted.load())
        return false;
    // Raised before the thread exists, so a Run that polls IsRunning can't see false at its first
    // check.
    m_bStarted = true;
    m_bRunning = true;
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        m_bStarted = false;
        m_bRunning = false;
        return false;
    }
    return true;
}

int CSPThread::Join()
{
    if (!m_bStarted.load())
        return 0;
    m_bRunning = false;
    if (m_thread.joinable()) {
        try {
            m_thread.join();
        } catch (const std::system_error& error) {
            return error.code().value();
        }
    }
    m_bStarted = false;
    return 0;
}
