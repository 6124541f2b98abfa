// "Open Content" through the desktop's file manager: a file manager of the test's own on a private
// session bus (a dbus-daemon the test starts) is asked to select the file; without one the folder opens.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "gui/modules/localres/QFileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Answers ShowItems as a file manager does, keeping what it was asked to show.
class FakeFileManager : public QDBusVirtualObject {
public:
    // Collects the first argument of each ShowItems call. Entries are added and never cleared, so
    // its size also shows whether a later request got through.
    QStringList shown;
    QString introspect(const QString&) const override
    {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.FileManager1\"><method name=\"ShowItems\">"
            "<arg type=\"as\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "</method></interface>");
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // False tells QtDBus that this object did not handle the call, so other members are never
        // recorded.
        if (message.member() != QLatin1String("ShowItems"))
            return false;
        // A call without arguments gives an invalid QVariant here, which converts to an empty list
        // and adds nothing.
        shown += message.arguments().value(0).toStringList();
        // The reply is empty because the introspection declares no outgoing argument. Without it a
        // caller waiting for an answer would get one only as a timeout.
        connection.send(message.createReply());
        return true;
    }
};

TEST(FileManagerReveal, TheFileManagerSelectsTheFileAndWithoutOneTheFolderOpens)
{
    QTemporaryDir dir;
    const QString strFile = QDir(dir.path()).filePath("shot.jpg");
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList folders;
    // Writes to a local by reference, so folders has to outlive every reveal that may still call
    // back.
    const auto fallback = [&folders](const QString& strFolder) { folders << strFolder; };

    // No bus: the folder at once.
    GXM::RevealInFileManager(strFile, QDBusConnection(QStringLiteral("none")), fallback);
    // Checked without a wait: on an unconnected bus the fallback must run before the call returns.
    EXPECT_EQ(QStringList{dir.path()}, folders);
    folders.clear();

    QProcess daemon;
    // With --nofork the daemon stays the direct child of this QProcess, so kill() below reaches
    // it. --print-address writes the address as a line to standard output.
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    ASSERT_TRUE(daemon.waitForStarted(20000)) << "dbus-daemon runs";
    ASSERT_TRUE(live_test::WaitFor([&] { return daemon.canReadLine(); }, 20000)) << "it names its address";
    // readLine keeps the line break, which must not become part of the address.
    const QString strAddress = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        // Two separate connections make the request travel through the daemon, as between two
        // programs. Their names are the keys for disconnectFromBus below.
        QDBusConnection service = QDBusConnection::connectToBus(strAddress, QStringLiteral("fm"));
        QDBusConnection client = QDBusConnection::connectToBus(strAddress, QStringLiteral("client"));
        ASSERT_TRUE(service.isConnected() && client.isConnected());
        FakeFileManager manager;
        // The object is registered before the service name, so whoever sees the name already finds
        // something answering at the path.
        ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));

        GXM::RevealInFileManager(strFile, client, fallback);
        ASSERT_TRUE(live_test::WaitFor([&] { return !manager.shown.isEmpty(); }))
            << "the file manager is asked";
        EXPECT_EQ(QStringList{QUrl::fromLocalFile(strFile).toString()}, manager.shown);
        EXPECT_TRUE(folders.isEmpty());

        // The file manager gone: the folder opens instead.
        ASSERT_TRUE(service.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
        service.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        GXM::RevealInFileManager(strFile, client, fallback);
        // Unlike the unconnected case this one needs a wait, since the client still has a working
        // bus and the fallback may come later.
        ASSERT_TRUE(live_test::WaitFor([&] { return !folders.isEmpty(); })) << "the folder opens";
        EXPECT_EQ(QStringList{dir.path()}, folders);
        // Still the one entry from the first request: the second never reached the fake.
        EXPECT_EQ(1, manager.shown.size());
    }
    // The block above has ended, so its QDBusConnection copies are gone. A connection closes only
    // when the last reference to it is dropped.
    QDBusConnection::disconnectFromBus(QStringLiteral("fm"));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    daemon.kill();
    daemon.waitForFinished(20000);
}

}  // namespace
