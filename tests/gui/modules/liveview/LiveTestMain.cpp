// Runs the suite on a real X server of its own (Xvfb) with Qt's xcb platform;
// without Xvfb it falls back to the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>

#include "support/XvfbServer.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    kva_test::XvfbServer xvfb;
    const bool bHaveX = qEnvironmentVariableIsEmpty("KVA_LIVE_OFFSCREEN") && xvfb.Start("1600x1000x24");
    if (!bHaveX)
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

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\n";
}
