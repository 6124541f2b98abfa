/*
 * Carries a termination signal out of the handler and into Qt's event loop, over a socket pair
 * that the whole process shares. OnSignal writes to end 0, a notifier watches end 1, and
 * OnReadable emits what arrived. The pair and the notifier must exist before the handlers are
 * installed, and the destructor restores the default actions before it closes the pair.
 */
#include "gui/app/QTermSignal.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {
int g_fds[2] = {-1, -1};
const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int nSignal)
{
    // write may change errno, which the interrupted code could be about to read.
    const int nSaved = errno;
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    ssize_t n = write(g_fds[0], &byte, 1);
    (void)n;
    errno = nSaved;
}
}  // namespace

QTermSignal::QTermSignal(QObject* pParent) : QObject(pParent)
{
    if (g_fds[0] >= 0)
        return;  // one per process
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0)
        return;
    m_pNotifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &QTermSignal::OnReadable);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int nSignal : kSignals)
        sigaction(nSignal, &action, nullptr);
}

QTermSignal::~QTermSignal()
{
    if (!m_pNotifier)
        return;
    for (int nSignal : kSignals)
        signal(nSignal, SIG_DFL);
    delete m_pNotifier;
    m_pNotifier = nullptr;
    close(g_fds[0]);
    close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void QTermSignal::OnReadable()
{
    unsigned char byte = 0;
    // The non-blocking end makes read return -1 once it is drained, which ends the loop.
    while (read(g_fds[1], &byte, 1) == 1)
        emit sgnTerminate(byte);
}
