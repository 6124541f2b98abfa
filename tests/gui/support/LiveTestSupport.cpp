/*
 * Gives the live suites their waits, a key press into a window, two measures of a picture and a
 * way to rerun a case in its own network namespace. The waits process Qt events on the calling
 * thread, so slots, timers and painting go on while a case waits. The picture measures only sample
 * pixels and return a number for the case to judge.
 */
#include "LiveTestSupport.h"

#include <QColor>
#include <QTest>
#include <QThread>

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace live_test {

std::string MediaPath(const std::string& name)
{
    return std::string(KVA_MEDIA_DIR) + "/" + name;
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is looked at before the clock, so one that already holds succeeds even with a
    // limit of 0 ms.
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

::testing::AssertionResult WaitFor(const std::function<bool()>& done, const std::string& what, int ms)
{
    return gui_wait::Await(done, what, gui_wait::Seen(), ms, 5);
}

bool Show(QWidget& widget, int nWidth, int nHeight)
{
    widget.resize(nWidth, nHeight);
    widget.show();
    return WaitFor([&] { return widget.isVisible(); });
}

bool PressEscapeIn(QWidget* pWindow, int ms)
{
    // Keyboard focus follows the active window, so the key waits until this window is the active
    // one.
    if (pWindow == nullptr || !WaitFor([&] { return QApplication::activeWindow() == pWindow; }, ms))
        return false;
    QWidget* pFocus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : pWindow;
    QTest::keyClick(pFocus, Qt::Key_Escape);
    return true;
}

int BarColoursSeen(const QImage& image)
{
    if (image.isNull())
        return 0;
    // Each row tells which of red, green and blue must be high (above 140) or low (below 70). A
    // pixel of 180, 180, 16 matches {1, 1, 0}; one with a channel at 100 matches no row, and
    // neither does black.
    static const int kBars[7][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0},
                                    {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    bool seen[7] = {false};
    const int y = image.height() / 4;
    for (int x = 0; x < image.width(); x += 2) {
        const QColor c = image.pixelColor(x, y);
        const int v[3] = {c.red(), c.green(), c.blue()};
        for (int b = 0; b < 7; ++b) {
            bool ok = true;
            for (int k = 0; k < 3 && ok; ++k)
                ok = kBars[b][k] ? v[k] > 140 : v[k] < 70;
            seen[b] = seen[b] || ok;
        }
    }
    int nSeen = 0;
    for (bool b : seen)
        nSeen += b ? 1 : 0;
    return nSeen;
}

double ChangedShare(const QImage& a, const QImage& b)
{
    // Pictures of different sizes, or null ones, give 0, the same as two equal pictures.
    if (a.size() != b.size() || a.isNull())
        return 0;
    int nChanged = 0;
    int nTotal = 0;
    for (int y = 0; y < a.height(); y += 2) {
        for (int x = 0; x < a.width(); x += 2) {
            ++nTotal;
            const QColor ca = a.pixelColor(x, y);
            const QColor cb = b.pixelColor(x, y);
            // The three differences are summed: 25 + 20 + 15 = 60 is still unchanged, 61 is a
            // change.
            if (std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
                    std::abs(ca.blue() - cb.blue()) >
                60)
                ++nChanged;
        }
    }
    return nTotal == 0 ? 0 : double(nChanged) / nTotal;
}

bool InPrivateNetwork()
{
    return std::getenv("KVA_IN_NETNS") != nullptr;
}

void RunInPrivateNetwork()
{
    if (geteuid() != 0 || std::system("command -v unshare >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and unshare for a private network namespace";
    // readlink writes no terminating zero; the cleared buffer and the byte held back supply it.
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter names just the running case. The child has KVA_IN_NETNS set, so InPrivateNetwork
    // is true there and the case can tell the two runs apart.
    const std::string strCase = std::string(pInfo->test_suite_name()) + "." + pInfo->name();
    // The groups go out on the loopback, from 127.0.0.1, as the camera is there.
    const std::string command =
        "unshare -n sh -c 'ip link set lo up && ip route add 224.0.0.0/4 dev lo src 127.0.0.1 && "
        "KVA_IN_NETNS=1 exec \"" +
        std::string(exe) + "\" --gtest_filter=" + strCase + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the run in the namespace ended by signal";
    const int nExit = WEXITSTATUS(status);
    EXPECT_EQ(0, nExit) << "the run in the namespace failed (its output is above)";
}

}  // namespace live_test
