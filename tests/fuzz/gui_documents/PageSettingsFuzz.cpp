// Any bytes as the operator's Config.xml, read by the pages for their own
// settings: the live view and talk pages (stream type, adaptation, PTZ
// buttons, instant playback), each built once as the program builds it, and
// the video window, which reads its colours when it is made, and the
// start-up sweep's list of the folders the program writes into (only
// listed: nothing is swept).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "gui/app/QStartupSweep.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"

// The offscreen platform's screens and font set-up live for the run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:libfontconfig.so\nleak:libQt5Gui\nleak:libQt5Core\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's folders in a scratch folder (in memory where the system has it).
    char shm[] = "/dev/shm/page_fuzz-XXXXXX";
    char tmp[] = "/tmp/page_fuzz-XXXXXX";
    const char* home = mkdtemp(shm);
    if (home == nullptr)
        home = mkdtemp(tmp);
    if (home == nullptr)
        __builtin_trap();
    // The scratch folder goes with the run.
    static const std::string scratch = home;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
    qputenv("XDG_CONFIG_HOME", QByteArray(home) + "/config");
    qputenv("XDG_DATA_HOME", QByteArray(home) + "/data");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = [] {
        const QString file = GXM::QAppPaths::ConfigFile(QStringLiteral("Config.xml"));
        QDir().mkpath(QFileInfo(file).path());
        return file;
    }();
    static GXM::QRealMonitorCtrl* live = [] {
        auto* page = new GXM::QRealMonitorCtrl;
        page->Init();
        return page;
    }();
    static GXM::QTalkMonitorCtrl* talk = new GXM::QTalkMonitorCtrl;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    live->ReadBaseSettings(path);
    talk->LoadConfig(path);
    GXM::QSmartWnd window;
    for (const QString& folder : GXM::ProgramWriteFolders())
        if (folder.isEmpty())
            __builtin_trap();
    return 0;
}
