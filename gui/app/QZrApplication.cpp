/*
 * Lets a second start change the log level of the running instance through a local socket. Both
 * sides work out the same path on their own: MessageName joins PrivateFolder and InstanceScope,
 * which depend only on the user and the settings folder. The running side calls
 * StartLogLevelListener, and OnConnection then applies the bytes each client sends. The other side
 * needs only the static PostLogLevel, which connects and writes one byte.
 */
#include "gui/app/QZrApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

#include "gui/common/QAppPaths.h"
#include "wbl/file/DInstanceLock.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QZrApplication::QZrApplication(int& argc, char** argv) : QApplication(argc, argv) {}

QZrApplication::~QZrApplication()
{
    if (m_pServer)
        m_pServer->close();
}

QString QZrApplication::InstanceScope()
{
    // cleanPath drops differences of spelling such as a trailing slash, so one folder gives one
    // digest.
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(QAppPaths::ConfigFile(QString())));
    const QByteArray digest = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16);
    // For user 1000 this is "1000-" and the first 16 hex digits of the digest.
    return QString("%1-%2").arg(uint(getuid())).arg(QString::fromLatin1(digest));
}

QString QZrApplication::PrivateFolder()
{
    const QString strConfig = QAppPaths::ConfigFile(QString());
    // The settings folder may not exist yet on a first start, and "run" needs its parent.
    QDir().mkpath(strConfig);
    return QFile::decodeName(
        wbl::DInstanceLock::PrivateFolder(QFile::encodeName(strConfig + "run").toStdString()).c_str());
}

QString QZrApplication::MessageName()
{
    const QString strFolder = PrivateFolder();
    return strFolder.isEmpty() ? QString() : strFolder + "/KVA_MSG_SET_LOG_LEVEL-" + InstanceScope();
}

bool QZrApplication::StartLogLevelListener()
{
    if (m_pServer)
        return true;
    const QString strName = MessageName();
    if (strName.isEmpty()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "log-level socket: no private folder for it");
        return false;
    }
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // This process holds the single-instance guard, so a socket that is
    // left is a crashed instance's.
    QLocalServer::removeServer(strName);
    if (!m_pServer->listen(strName)) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "log-level socket: %s",
                m_pServer->errorString().toUtf8().constData());
        return false;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &QZrApplication::OnConnection);
    return true;
}

void QZrApplication::OnConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        // Each accepted socket deletes itself when its client hangs up, since nothing here keeps a
        // list of them.
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
            const QByteArray bytes = pSocket->readAll();
            for (char c : bytes) {
                // Going through unsigned char keeps bytes above 127 from turning into negative
                // levels.
                const int nLevel = static_cast<unsigned char>(c);
                // An unknown value is skipped without dropping the rest of the read: of the bytes
                // 3 and 4, only 4 takes effect.
                if (!wbl::DPrintLog::IsLevel(nLevel))
                    continue;
                wbl::DPrintLog::instance().SetLevel(nLevel);
                WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "log level set to %d", nLevel);
                emit sgnLogLevel(nLevel);
            }
        });
    }
}

bool QZrApplication::PostLogLevel(int nLevel)
{
    const QString strName = MessageName();
    if (strName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(strName, QIODevice::WriteOnly);
    if (!socket.waitForConnected(3000))
        return false;
    const char byte = static_cast<char>(nLevel);
    socket.write(&byte, 1);
    // write only queues the byte. No event loop is needed to send it because this wait pushes it
    // out before the local socket object goes away.
    socket.waitForBytesWritten(3000);
    socket.disconnectFromServer();
    return true;
}

}  // namespace GXM
