#pragma once

#include <QApplication>

class QLocalServer;

namespace GXM {

// The program's Qt application. A running instance listens on a local socket
// of its user and settings folder for the log-level message of a second start
// (one byte: 2, 4, 6).
class QZrApplication : public QApplication {
    Q_OBJECT
public:
    QZrApplication(int& argc, char** argv);
    ~QZrApplication() override;

    // What one instance owns: the user id and a digest of the settings folder.
    // Shared memory and local sockets are machine-wide under Linux, so a name
    // without both would let one user's program (or one test run's) stand in
    // for another's.
    static QString InstanceScope();
    // The folder only this user may enter where the instance lock and the
    // log-level socket live: the runtime folder, or "run" in the settings
    // folder (mode 0700); empty when neither is such a folder.
    static QString PrivateFolder();
    // The socket's full path in that folder: the message name and the
    // instance scope. A bare name would put it in the shared temporary
    // folder, where another user could bind it first. Empty without the folder.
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
