#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include <clocale>

#include "support/UserFolders.h"
#include "support/XvfbServer.h"

namespace kva_test {

// The body of a GUI suite's main: the suite runs on Qt's xcb platform against
// an Xvfb of its own, or offscreen when none came up (or useX is false), and
// the server is stopped after the application has gone. The program's user
// folders are temporary ones for the whole run.
class XvfbTestMain {
public:
    static int Run(int argc, char** argv, const QString& screen, bool useX, bool* haveX)
    {
        ::testing::InitGoogleTest(&argc, argv);
        // Listing the cases (CTest does it before every run) needs no display.
        if (::testing::GTEST_FLAG(list_tests))
            return RUN_ALL_TESTS();
        // No session bus: without one libdbus forks dbus-launch from Qt's bus thread, and a
        // child forked while the sanitizer's allocator is locked hangs for good.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kva-tests-have-no-session-bus");
        UserFolders user;
        XvfbServer xvfb;
        const bool onX = useX && xvfb.Start(screen);
        if (haveX)
            *haveX = onX;
        if (!onX)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int nResult = 0;
        {
            QApplication application(argc, argv);
            std::setlocale(LC_NUMERIC, "C");
            nResult = RUN_ALL_TESTS();
        }
        xvfb.Stop();
        return nResult;
    }
};

}  // namespace kva_test
