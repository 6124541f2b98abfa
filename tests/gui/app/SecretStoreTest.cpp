// Remembered log-in passwords: in the secret service (gnome-keyring on a bus
// of the test's own), never in loginconfig.ini; without a service the dialog
// says they will not be remembered.
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QLoginConfig.h"
#include "gui/app/QSecretStore.h"

using namespace GXM;

namespace {

// A session bus and an unlocked keyring, for this process only.
class KeyringEnv {
public:
    bool Start()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() ||
            QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty())
            return false;
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", (m_home.path() + "/run").toUtf8());
        QDir().mkpath(m_home.path() + "/run");
        QFile::setPermissions(m_home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_bus.waitForStarted(30000))
            return false;
        QByteArray address;
        apptest::WaitFor([&] {
            address += m_bus.readAllStandardOutput();
            return address.contains('\n');
        });
        if (!address.contains('\n'))
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
        m_keyring.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        if (!m_keyring.waitForStarted(30000))
            return false;
        m_keyring.write("test-keyring-pass");
        m_keyring.closeWriteChannel();
        QSecretStore::ResetAvailability();
        return apptest::WaitFor(
            [] {
                QSecretStore::ResetAvailability();
                return QSecretStore::IsAvailable();
            },
            30000);
    }
    ~KeyringEnv()
    {
        for (QProcess* p : {&m_keyring, &m_bus}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(10000))
                p->kill();
            p->waitForFinished(10000);
        }
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    QString Lookup(const QString& strServer, const QString& strUser)
    {
        QProcess tool;
        tool.start("secret-tool", {"lookup", "server", strServer, "user", strUser});
        tool.waitForFinished(30000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
};

TEST(SecretStore, RememberedPasswordLivesInTheKeyringOnly)
{
    KeyringEnv keyring;
    if (!keyring.Start())
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring-daemon";
    apptest::ProgramDir dir;
    QLoginConfig config;
    config.Load();
    config.PutServerFirst("10.2.2.2");
    config.PutUserFirst("admin", "Keyr1ng-pass", true);
    ASSERT_TRUE(config.Save());
    EXPECT_FALSE(dir.ReadConfig("loginconfig.ini").contains("Keyr1ng-pass"));
    if (!QStandardPaths::findExecutable("secret-tool").isEmpty())
        EXPECT_EQ(QString("Keyr1ng-pass"), keyring.Lookup("10.2.2.2", "admin"));

    QLoginConfig again;
    again.Load();
    EXPECT_EQ(QString("Keyr1ng-pass"), again.m_strUserPwd[0]);

    // Not remembered any more: the keyring forgets it too.
    again.m_bMemorizePwd[0] = false;
    ASSERT_TRUE(again.Save());
    EXPECT_TRUE(QSecretStore::Lookup("10.2.2.2", "admin").isEmpty());

    QClientInitCtrl dlg;
    dlg.InitDialog();
    EXPECT_FALSE(dlg.findChild<QLabel*>("lblRememberNote")->isVisibleTo(&dlg));
}

TEST(SecretStore, WithoutAServiceNothingIsRememberedAndTheDialogSaysSo)
{
    QTemporaryDir runtime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QSecretStore::ResetAvailability();
    EXPECT_FALSE(QSecretStore::IsAvailable());
    apptest::ProgramDir dir;
    QLoginConfig config;
    config.PutServerFirst("10.3.3.3");
    config.PutUserFirst("admin", "pw-in-memory", false);
    ASSERT_TRUE(config.Save());
    EXPECT_FALSE(dir.ReadConfig("loginconfig.ini").contains("pw-in-memory"));
    QClientInitCtrl dlg;
    dlg.InitDialog();
    auto* pNote = dlg.findChild<QLabel*>("lblRememberNote");
    ASSERT_NE(nullptr, pNote);
    EXPECT_TRUE(pNote->isVisibleTo(&dlg));
    EXPECT_TRUE(pNote->text().contains("not be remembered"));
}

}  // namespace
