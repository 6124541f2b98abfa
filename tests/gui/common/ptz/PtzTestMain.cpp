// Runs the suite on an Xvfb of its own, or offscreen without one.
#include "support/XvfbTestMain.h"

int main(int argc, char** argv)
{
    return kva_test::XvfbTestMain::Run(argc, argv, "1280x800x24", true, nullptr);
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\n";
}
