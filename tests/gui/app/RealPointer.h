#pragma once

// The X server's own pointer (xdotool) for the cases that need what a real
// operator's mouse does: the window under the pointer takes the press, be it
// a tool tip or a popup, which events sent to a widget never find out.
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "AppTestSupport.h"

namespace apptest {

// True when the suite runs on its X server with xdotool at hand.
inline bool HaveRealPointer()
{
    return g_bHaveX && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

// Runs one xdotool script to its end while the program's events go on.
inline bool RunPointer(const QStringList& script)
{
    QProcess xdo;
    xdo.start("xdotool", script);
    if (!xdo.waitForStarted(30000))
        return false;
    return WaitFor([&] { return xdo.state() == QProcess::NotRunning; }, 60000) &&
           xdo.exitStatus() == QProcess::NormalExit && xdo.exitCode() == 0;
}

// The pointer moved onto the point and rested there, as a hand does, then one
// click, or one double click (two clicks in a tenth of a second).
inline bool ClickAt(const QPoint& at, int nClicks = 1)
{
    return RunPointer({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1", "click",
                       "--repeat", QString::number(nClicks), "--delay", "100", "1"});
}

inline bool DoubleClickAt(const QPoint& at)
{
    return ClickAt(at, 2);
}

}  // namespace apptest
