// Runs the suite on a real X server of its own (Xvfb) with Qt's xcb platform;
// without Xvfb it falls back to the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QProcess xvfb;
    bool bHaveX = false;
    if (qEnvironmentVariableIsEmpty("KVA_LIVE_OFFSCREEN") &&
        !QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        // -displayfd picks a free display and writes its number to our pipe.
        xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-br",
                            "-noreset"});
        if (xvfb.waitForStarted(30000)) {
            QByteArray display;
            for (int i = 0; i < 300 && !display.contains('\n'); ++i) {
                xvfb.waitForReadyRead(100);
                display += xvfb.readAllStandardOutput();
            }
            if (display.contains('\n')) {
                qputenv("DISPLAY", ":" + display.trimmed());
                qputenv("QT_QPA_PLATFORM", "xcb");
                bHaveX = true;
            }
        }
    }
    if (!bHaveX)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int nResult = 0;
    {
        QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        nResult = RUN_ALL_TESTS();
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(10000))
            xvfb.kill();
    }
    return nResult;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libxcb\nleak:libX11\nleak:libQt5XcbQpa\nleak:libdbus\n";
}
