// The sweep runs offscreen, with the program's attributes and font.
#include <QApplication>
#include <QFont>

#include "support/XvfbTestMain.h"

bool g_bHaveX = false;

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // A combo box's list drawn whole at once, not half way through its opening.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    return kva_test::XvfbTestMain::Run(argc, argv, QString(), false, &g_bHaveX);
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\nleak:libglib\n"
           "leak:libgio\nleak:libsecret\nleak:libgobject\nleak:libQt5WebKit\n"
           // The offscreen platform's screen and its connections live as long as the process.
           "leak:libqoffscreen\nleak:QScreen::QScreen\n";
}
