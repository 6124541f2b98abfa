/*
 * Polls a serial port from a worker thread and turns its bytes into 8-byte frames. run() opens the
 * requested port, passes what it reads to Assemble, lets IsNewKey drop repeats and signals the
 * owner, who can fetch the bytes with TakeFrame. SetCOMPort merely records a request and wakes the
 * loop; run() does the switch. Separate mutexes guard the request, the descriptor, the frame and
 * the wake flag, and signals are emitted with none of them held.
 */
#include "gui/modules/liveview/QNKBDataComThread.h"

#include "gui/modules/liveview/QNKBCommunicate.h"
#include "wbl/log/DPrintLog.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace GXM {

namespace {

// About 12 s of silence: 100 turns of an 18 ms poll and a 100 ms wait. A complete frame sets the
// count back to 0.
const int kFailuresBeforeReopen = 100;

// 9600 baud, 8 data bits, no parity, one stop bit, raw bytes.
void ConfigurePort(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    // CSIZE is a field of several bits, so it has to be cleared before CS8 goes in.
    tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // With both at zero a read returns at once with whatever is there; the waiting is left to poll
    // in run().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &tio);
    tcflush(fd, TCIOFLUSH);
}

}  // namespace

// A parent of another type gives a null owner, and run() then returns at once.
QNKBDataComThread::QNKBDataComThread(QObject* pParent)
    : QThread(pParent), m_pOwner(dynamic_cast<QNKBCommunicate*>(pParent))
{
}

// Closing the descriptor does not end the loop, so run() must have returned before: Qt aborts when
// a running QThread is destroyed.
QNKBDataComThread::~QNKBDataComThread()
{
    ClosePort();
}

void QNKBDataComThread::SetCOMPort(int nPort)
{
    {
        std::lock_guard<std::mutex> lock(m_requestLock);
        m_nRequestedPort = nPort;
    }
    WBL_LOG("NKB", wbl::DPrintLog::LEVEL_INFO, "QNKBDataComThread: change port: [%d]", nPort);
    Wake();
}

void QNKBDataComThread::SetPortNameTemplate(const QString& strTemplate)
{
    std::lock_guard<std::mutex> lock(m_requestLock);
    if (!strTemplate.isEmpty())
        m_strTemplate = strTemplate;
}

// Takes no lock itself; OpenPort holds m_requestLock around the call. With the default template
// port 3 gives /dev/ttyS2.
QString QNKBDataComThread::PortName(int nPort) const
{
    return m_strTemplate.arg(nPort - 1);
}

void QNKBDataComThread::ClosePort()
{
    std::lock_guard<std::mutex> lock(m_portLock);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool QNKBDataComThread::IsPortOpen() const
{
    std::lock_guard<std::mutex> lock(m_portLock);
    return m_fd >= 0;
}

// pFrame must have room for 8 bytes, which are copied whatever the count. Once run() has accepted
// a frame the count is already 0, while the bytes stay until the next Assemble.
int QNKBDataComThread::TakeFrame(uint8_t* pFrame)
{
    std::lock_guard<std::mutex> lock(m_frameLock);
    std::memcpy(pFrame, m_frame, kFrameSize);
    return m_nCollected;
}

// The flag keeps a wake that comes before the wait: WaitMs then returns at once and clears it.
// Several wakes before one wait count as one.
void QNKBDataComThread::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_waitLock);
        m_bWake = true;
    }
    m_wake.notify_all();
}

void QNKBDataComThread::WaitMs(int nMs)
{
    std::unique_lock<std::mutex> lock(m_waitLock);
    m_wake.wait_for(lock, std::chrono::milliseconds(nMs), [this] { return m_bWake; });
    m_bWake = false;
}

// A full read replaces whatever was collected; shorter ones are appended up to the room left.
// Reads of 3 and 5 bytes make one frame.
void QNKBDataComThread::Assemble(const uint8_t* pData, int nLength)
{
    std::lock_guard<std::mutex> lock(m_frameLock);
    if (nLength >= kFrameSize) {
        std::memcpy(m_frame, pData, kFrameSize);
        m_nCollected = kFrameSize;
        return;
    }
    const int nRoom = kFrameSize - m_nCollected;
    const int n = nLength < nRoom ? nLength : nRoom;
    if (n > 0)
        std::memcpy(m_frame + m_nCollected, pData, size_t(n));
    m_nCollected = int16_t(m_nCollected + (n > 0 ? n : 0));
}

// Must run before the last key is updated. After key 0x41 with state 1, the same pair again is a
// repeat; state 0 or a key outside both ranges passes.
bool QNKBDataComThread::IsNewKey()
{
    std::lock_guard<std::mutex> lock(m_frameLock);
    const bool bHeld =
        (m_byLastKey >= 0x41 && m_byLastKey <= 0x4A) || (m_byLastKey >= 0x22 && m_byLastKey <= 0x27);
    return !(bHeld && m_frame[2] == m_byLastKey && m_frame[3] == m_byLastState && m_byLastState == 1);
}

// The caller holds m_portLock, since m_fd is written here. On failure m_fd stays negative, so the
// next turn tries again.
bool QNKBDataComThread::OpenPort(int nPort)
{
    QString strName;
    {
        std::lock_guard<std::mutex> lock(m_requestLock);
        strName = PortName(nPort);
    }
    const int fd = ::open(QFile::encodeName(strName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ConfigurePort(fd);
    m_fd = fd;
    return true;
}

void QNKBDataComThread::run()
{
    if (m_pOwner == nullptr || m_pOwner->StopRequested())
        return;
    while (!m_pOwner->StopRequested()) {
        int nRequested = -1;
        {
            std::lock_guard<std::mutex> lock(m_requestLock);
            nRequested = m_nRequestedPort;
        }
        bool bInvalid = false;
        {
            std::unique_lock<std::mutex> lock(m_portLock);
            if (nRequested != m_nCurrentPort) {
                if (m_fd >= 0)
                    ::close(m_fd);
                // Any negative value makes the code below open the new port. A requested number
                // under 1 just leaves the old one closed and the loop idling.
                m_fd = -2;
                m_nCurrentPort = nRequested;
            }
        }
        if (m_nCurrentPort < 1) {
            WaitMs(500);
            continue;
        }
        uint8_t buffer[kFrameSize] = {0};
        int nRead = -1;
        {
            std::unique_lock<std::mutex> lock(m_portLock);
            if (m_fd < 0) {
                const bool bOpened = OpenPort(m_nCurrentPort);
                const int fd = m_fd;
                // Released before the signals: a directly connected slot that calls IsPortOpen
                // would otherwise deadlock on this non-recursive mutex.
                lock.unlock();
                if (bOpened) {
                    m_nFailures = 0;
                    WBL_LOG("NKB", wbl::DPrintLog::LEVEL_INFO,
                            "QNKBDataComThread: Open NKB success, Port: [%d]", m_nCurrentPort);
                    emit sgnOpenNKBSuccess(reinterpret_cast<void*>(intptr_t(fd)));
                } else {
                    emit sgnOpenNKBFailed();
                }
                WaitMs(bOpened ? 100 : 500);
                continue;
            }
            // A read waits at most 18 ms for the frame's bytes, as the keyboard's time-outs allow.
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 18) > 0 && (p.revents & POLLIN) != 0)
                nRead = int(::read(m_fd, buffer, kFrameSize));
            else
                nRead = 0;
            WBL_LOG("NKB", wbl::DPrintLog::LEVEL_DEBUG,
                    "QNKBDataComThread: ReadFile result: [%d], nRetBufSize: [%d]", nRead >= 0 ? 1 : 0,
                    nRead > 0 ? nRead : 0);
        }
        // Silence counts here just like a read error.
        if (nRead <= 0) {
            if (++m_nFailures >= kFailuresBeforeReopen) {
                std::lock_guard<std::mutex> lock(m_portLock);
                if (m_fd >= 0) {
                    ::close(m_fd);
                    m_fd = -1;
                    bInvalid = true;
                }
            }
            if (bInvalid)
                emit sgnOpenNKBFailed();
        } else {
            Assemble(buffer, nRead);
            bool bFrame = false;
            {
                std::lock_guard<std::mutex> lock(m_frameLock);
                bFrame = m_nCollected == kFrameSize && m_frame[0] == 0x90;
                // Only the count is reset; IsNewKey and TakeFrame still need the bytes.
                if (bFrame)
                    m_nCollected = 0;
            }
            if (bFrame) {
                m_nFailures = 0;
                if (IsNewKey()) {
                    {
                        std::lock_guard<std::mutex> lock(m_frameLock);
                        m_byLastKey = m_frame[2];
                        m_byLastState = m_frame[3];
                    }
                    emit sgnReadFileSuccess();
                }
            } else if (++m_nFailures >= kFailuresBeforeReopen) {
                std::lock_guard<std::mutex> lock(m_portLock);
                if (m_fd >= 0)
                    ::close(m_fd);
                m_fd = -1;
            }
        }
        WaitMs(IsPortOpen() ? 100 : 500);
    }
}

}  // namespace GXM
