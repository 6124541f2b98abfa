#pragma once

// What the live-view suites share: the wait helpers, the checks of the served
// colour bars, and the private network a multicast case runs in.
#include <gtest/gtest.h>

#include "gui/support/AwaitCondition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace live_test {

std::string MediaPath(const std::string& name);
// Processes events until done() holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 30000);
// The same, failing with "waited N s for: what; last seen: ..." (seen() returns text or a number).
::testing::AssertionResult WaitFor(const std::function<bool()>& done, const std::string& what,
                                   int ms = 30000);
template <class F, class = gui_wait::IfSeen<F>>
::testing::AssertionResult WaitFor(const std::function<bool()>& done, const std::string& what, F seen,
                                   int ms = 30000)
{
    return gui_wait::Await(done, what, gui_wait::MakeSeen(std::move(seen)), ms, 5);
}
// Shows the widget at this size; false if it is not visible in time.
bool Show(QWidget& widget, int nWidth, int nHeight);
// Presses Escape where the keyboard is, as the X server would deliver it, once the window has
// taken the keyboard; false (and no key) when it has not taken it in time.
bool PressEscapeIn(QWidget* pWindow, int ms = 5000);
// How many of the seven SMPTE bar colours (white, yellow, cyan, green,
// magenta, red, blue) the row at a quarter of the height shows.
int BarColoursSeen(const QImage& image);
// The served bars are drawn: most of their colours are there, wherever they scrolled.
inline bool ShowsBars(const QImage& image)
{
    return BarColoursSeen(image) >= 5;
}
// Share of sampled pixels that differ between two pictures of the same size.
double ChangedShare(const QImage& a, const QImage& b);

// Multicast needs a network of the test's own. True in the private network
// namespace the case runs again in, whose loopback carries the multicast groups.
bool InPrivateNetwork();
// Runs the current case again in such a namespace (the program's own Xvfb
// starts there too) and fails the case when that run fails; skips it where
// no namespace can be made (not root, or no unshare).
void RunInPrivateNetwork();

}  // namespace live_test
