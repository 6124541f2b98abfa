// Runs the suite on a real X server of its own (Xvfb) with Qt's xcb platform;
// without Xvfb it falls back to the offscreen platform.
#include "support/XvfbTestMain.h"

#include <QtGlobal>

int main(int argc, char** argv)
{
    return kva_test::XvfbTestMain::Run(argc, argv, "1600x1000x24",
                                       qEnvironmentVariableIsEmpty("KVA_LIVE_OFFSCREEN"), nullptr);
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\n"
           // The web engine keeps its caches for the life of the process.
           "leak:libQt5WebKit\n";
}
