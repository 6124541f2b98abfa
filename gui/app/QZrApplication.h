#pragma once

#include <QApplication>

class QLocalServer;

namespace GXM {

// The program's Qt application. A running instance listens on a per-user
// local socket for the log-level message of a second start (one byte: 2, 4, 6).
class QZrApplication : public QApplication {
    Q_OBJECT
public:
    QZrApplication(int& argc, char** argv);
    ~QZrApplication() override;

    // The socket name: the message name and the user id.
    static QString MessageName();
    // Starts listening; false when the socket could not be made.
    bool StartLogLevelListener();
    // Sends the level to a running instance; true when one took it.
    static bool PostLogLevel(int nLevel);

signals:
    void sgnLogLevel(int nLevel);

private:
    void OnConnection();

    QLocalServer* m_pServer = nullptr;
};

}  // namespace GXM
