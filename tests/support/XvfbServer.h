#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace kva_test {

// An Xvfb server of a suite's own, for Qt's xcb platform. Header only: the
// GUI suites link Qt, the shared support library does not.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts Xvfb on a free display with one screen of the given geometry
    // ("1280x1024x24") and points DISPLAY and QT_QPA_PLATFORM at it; false
    // when Xvfb is not installed or did not come up.
    bool Start(const QString& screen)
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty())
            return false;
        // -displayfd picks a free display and writes its number to our pipe. Without
        // GLX (nothing here draws with OpenGL) the server starts in half the time.
        m_process.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-br",
                                 "-noreset", "-extension", "GLX"});
        if (!m_process.waitForStarted(30000))
            return false;
        QByteArray display;
        for (int i = 0; i < 300 && !display.contains('\n'); ++i) {
            m_process.waitForReadyRead(100);
            display += m_process.readAllStandardOutput();
        }
        if (!display.contains('\n'))
            return false;
        qputenv("DISPLAY", ":" + display.trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Video is painted, not drawn with OpenGL. The GLX integration would
        // load Mesa's software driver and unload it at exit, leaving blocks
        // whose allocating frames the leak check can no longer name.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        return true;
    }

    // Stops the server, killing it when it does not end within 10 s.
    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

}  // namespace kva_test
