// Starts an Xvfb server of its own, runs the suite on Qt's xcb platform against
// it and stops it. Without Xvfb every test is skipped.
#include "../GuiTestSupport.h"

#include <QApplication>

#include <clocale>

#include "support/XvfbServer.h"

bool g_bHaveX = false;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    kva_test::XvfbServer xvfb;
    g_bHaveX = xvfb.Start("1280x1024x24");
    if (!g_bHaveX)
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
