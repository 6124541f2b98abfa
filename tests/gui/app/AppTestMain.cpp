// Starts an Xvfb server of its own, runs the suite on Qt's xcb platform against
// it and stops it. Without Xvfb the suite runs offscreen and the tests that
// need the X server skip.
#include "AppTestSupport.h"

#include "support/XvfbTestMain.h"

bool g_bHaveX = false;

int main(int argc, char** argv)
{
    return kva_test::XvfbTestMain::Run(argc, argv, "1280x1024x24", true, &g_bHaveX);
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\nleak:libglib\n"
           "leak:libgio\nleak:libsecret\nleak:libgobject\n"
           // The web engine keeps its caches for the life of the process.
           "leak:libQt5WebKit\n";
}
