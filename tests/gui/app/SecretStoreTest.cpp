// Remembered log-in passwords: in the secret service (gnome-keyring on a bus
// of the test's own), never in loginconfig.ini; without a service the dialog
// says they will not be remembered.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QLocalModules.h"
#include "gui/app/QLoginConfig.h"
#include "gui/app/QSecretStore.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localconfig/QLocalConfigCtrl.h"

#include <memory>

using namespace GXM;

namespace {

// A session bus and an unlocked keyring, for this process only.
class KeyringEnv {
public:
    // False means that a daemon is not installed or did not start, and the calling tests skip on
    // it. The last step can also fail on time, when the store does not become available within 30
    // seconds.
    bool Start()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() ||
            QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty())
            return false;
        // The variables come before both daemons, because a child process takes over the
        // environment as it is when it starts. The keyring's files so land in the temporary home,
        // not in the user's own.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
        qputenv("XDG_RUNTIME_DIR", (m_home.path() + "/run").toUtf8());
        // The runtime directory has to exist and belong to its owner alone, as XDG_RUNTIME_DIR
        // demands.
        QDir().mkpath(m_home.path() + "/run");
        QFile::setPermissions(m_home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Without forking the daemon stays the child that m_bus holds, so the destructor can end
        // it. The address goes to descriptor 1, which is the output read below.
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_bus.waitForStarted(30000))
            return false;
        // The address can come in pieces, so the output is gathered until the newline that ends
        // it. The check after the wait decides, as the wait's own result is not used.
        QByteArray address;
        apptest::WaitFor([&] {
            address += m_bus.readAllStandardOutput();
            return address.contains('\n');
        });
        if (!address.contains('\n'))
            return false;
        // Set in this process, so that the store under test, the keyring daemon and secret-tool
        // all reach the same bus. The trim takes off the newline.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
        // The copy is taken after the address was set and so holds it.
        m_keyring.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        if (!m_keyring.waitForStarted(30000))
            return false;
        // With --unlock the daemon reads the keyring's password from its input up to the end, so
        // the channel must be closed for it to go on.
        m_keyring.write("test-keyring-pass");
        m_keyring.closeWriteChannel();
        QSecretStore::ResetAvailability();
        return apptest::WaitFor(
            [] {
                // A started process is not yet a service on the bus. Each poll drops the last
                // answer first, so a "no" from the daemon's first moments cannot decide the wait.
                QSecretStore::ResetAvailability();
                return QSecretStore::IsAvailable();
            },
            30000);
    }
    ~KeyringEnv()
    {
        // The keyring goes first, as it is a client of the bus. After a Start that gave up early,
        // a process that never ran is passed over.
        for (QProcess* p : {&m_keyring, &m_bus}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            // A polite end gets ten seconds, then the process is killed; the last wait collects it
            // before its QProcess is destroyed.
            p->terminate();
            if (!p->waitForFinished(10000))
                p->kill();
            p->waitForFinished(10000);
        }
        // Later tests run in the same process and must not be led to a bus that has ended.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    // Asks through a separate program, so what QSecretStore wrote is checked without
    // QSecretStore's own reading. The entry is found by its attributes "server" and "user"; the
    // result is empty when nothing matches.
    QString Lookup(const QString& strServer, const QString& strUser)
    {
        QProcess tool;
        tool.start("secret-tool", {"lookup", "server", strServer, "user", strUser});
        tool.waitForFinished(30000);
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

private:
    // Declared before the processes, so the directory is removed after both of them are gone.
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
    // secret-tool is optional: where it is missing, the reading back below still checks the
    // keyring.
    if (!QStandardPaths::findExecutable("secret-tool").isEmpty()) {
        EXPECT_EQ(QString("Keyr1ng-pass"), keyring.Lookup("10.2.2.2", "admin"));
    }

    // A second object stands for the next start, sharing with the first just the file and the
    // keyring.
    QLoginConfig again;
    again.Load();
    EXPECT_EQ(QString("Keyr1ng-pass"), again.m_strUserPwd[0]);

    // Not remembered any more: the keyring forgets it too.
    again.m_bMemorizePwd[0] = false;
    ASSERT_TRUE(again.Save());
    // Saving with the flag cleared has to delete the entry, not merely stop writing it.
    EXPECT_TRUE(QSecretStore::Lookup("10.2.2.2", "admin").isEmpty());

    QClientInitCtrl dlg;
    dlg.InitDialog();
    // The dialog is not shown here, so isVisible() would be false whatever the label's state.
    // isVisibleTo() tells whether the label would appear along with the dialog.
    EXPECT_FALSE(dlg.findChild<QLabel*>("lblRememberNote")->isVisibleTo(&dlg));
}

TEST(SecretStore, WithoutAServiceNothingIsRememberedAndTheDialogSaysSo)
{
    // Without the address variable, D-Bus clients look for a socket in the runtime directory. An
    // empty directory keeps them from finding the session bus of the machine that runs the test.
    QTemporaryDir runtime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Comes after the environment is changed, so that an answer from an earlier test's keyring
    // does not count.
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

// An older loginconfig.ini with a password in the reversible stored form: the
// first start moves it to the keyring and takes it out of the file; without a
// service it is there for this run only. Either way the file keeps its other keys.
void WriteOldForm(const apptest::ProgramDir& dir, const QString& strPassword)
{
    // The object writes the file out at the latest when it is destroyed on return, so the file is
    // complete before a test loads it.
    QSettings ini(dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
    ini.setValue("Login_Info/IP1", "10.4.4.4");
    ini.setValue("Login_Info/UserName1", "admin");
    ini.setValue("Login_Info/MemorizePwd1", 1);
    ini.setValue("Login_Info/UserPwd1", QLoginConfig::EncodePassword(strPassword));
    // An account whose server left the list, and one not remembered: gone from the file too.
    ini.setValue("Login_Info/UserName9", "old");
    ini.setValue("Login_Info/MemorizePwd9", 1);
    // The keys count from 1 and the arrays from 0: UserPwd1 is read back as m_strUserPwd[0],
    // UserPwd9 as m_strUserPwd[8]. No IP9 is written, which makes this the account without a
    // server.
    ini.setValue("Login_Info/UserPwd9", QLoginConfig::EncodePassword("gone-pass"));
    ini.setValue("DynamicEnv/order", "3,1,2");
}

void ExpectTakenOutOfTheFile(const apptest::ProgramDir& dir)
{
    QSettings ini(dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
    // An absent key and an empty value both pass. The user name and the remember flag must stay,
    // as the next start needs them to ask the keyring for the password.
    EXPECT_TRUE(ini.value("Login_Info/UserPwd1").toString().isEmpty());
    EXPECT_TRUE(ini.value("Login_Info/UserPwd9").toString().isEmpty());
    EXPECT_EQ("admin", ini.value("Login_Info/UserName1").toString());
    EXPECT_EQ(1, ini.value("Login_Info/MemorizePwd1").toInt());
    EXPECT_EQ("3,1,2", ini.value("DynamicEnv/order").toString());
}

TEST(SecretStore, AnOldStoredPasswordMovesToTheKeyringOnce)
{
    KeyringEnv keyring;
    if (!keyring.Start())
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring-daemon";
    apptest::ProgramDir dir;
    WriteOldForm(dir, "0ld-Form.pass");
    {
        // There is no Save here: Load alone must move the password and rewrite the file.
        QLoginConfig config;
        config.Load();
        EXPECT_EQ(QString("0ld-Form.pass"), config.m_strUserPwd[0]);
        EXPECT_TRUE(config.m_strUserPwd[8].isEmpty());
    }
    ExpectTakenOutOfTheFile(dir);
    EXPECT_EQ(QString("0ld-Form.pass"), QSecretStore::Lookup("10.4.4.4", "admin"));
    // The next start reads it from the keyring alone.
    QLoginConfig again;
    again.Load();
    EXPECT_EQ(QString("0ld-Form.pass"), again.m_strUserPwd[0]);
    QClientInitCtrl dlg;
    dlg.InitDialog();
    EXPECT_EQ(QString("0ld-Form.pass"), dlg.findChild<QLineEdit*>("leUserPwd")->text());
}

TEST(SecretStore, WithoutAServiceAnOldStoredPasswordServesThisRunOnly)
{
    QTemporaryDir runtime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QSecretStore::ResetAvailability();
    apptest::ProgramDir dir;
    WriteOldForm(dir, "0ld-Form.pass");
    // The dialog loads the configuration itself, which empties the stored password in the file
    // while the edit still shows it. The later Load then finds it in neither place.
    QClientInitCtrl dlg;
    dlg.InitDialog();
    EXPECT_EQ(QString("0ld-Form.pass"), dlg.findChild<QLineEdit*>("leUserPwd")->text());
    EXPECT_TRUE(dlg.findChild<QLabel*>("lblRememberNote")->isVisibleTo(&dlg));
    ExpectTakenOutOfTheFile(dir);
    QLoginConfig again;
    again.Load();
    EXPECT_TRUE(again.m_strUserPwd[0].isEmpty());
}

// The local settings as the program makes them: the FTP password saved goes
// to the keyring and comes back at the next start; Config.xml never holds it.
// Without a service it is gone at the next start, and the settings say so.
std::unique_ptr<QLocalConfigCtrl> SettingsModule(const QString& strPath)
{
    // The cast gives null when the module made is of another class, and then no file is loaded.
    std::unique_ptr<QLocalConfigCtrl> pModule(
        qobject_cast<QLocalConfigCtrl*>(CreateLocalConfigModule(nullptr, nullptr)));
    if (pModule)
        pModule->LoadConfigFile(strPath);
    return pModule;
}

TEST(SecretStore, TheSettingsFtpPasswordComesBackFromTheKeyringAfterARestart)
{
    KeyringEnv keyring;
    if (!keyring.Start())
        GTEST_SKIP() << "no dbus-daemon or gnome-keyring-daemon";
    apptest::ProgramDir dir;
    QTemporaryDir settings;
    const QString strPath = settings.filePath("Config.xml");
    {
        // The block ends the first module before the next is made, so the password cannot come
        // back from its memory.
        std::unique_ptr<QLocalConfigCtrl> pFirst = SettingsModule(strPath);
        ASSERT_NE(nullptr, pFirst);
        // Value 32 is the password, kept under an account made of the other two: "ftp:" plus value
        // 30 is the server, value 31 the user. The lookup below has to use that same pair.
        pFirst->Store()->SetValues({{30, "ftp://10.0.0.9"}, {31, "pics"}, {32, "Keyr1ng-ftp"}});
        ASSERT_TRUE(pFirst->Store()->WriteConfig());
    }
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole file is searched as raw bytes, so it does not matter under which element the text
    // might stand.
    EXPECT_FALSE(file.readAll().contains("Keyr1ng-ftp"));
    if (!QStandardPaths::findExecutable("secret-tool").isEmpty()) {
        EXPECT_EQ(QString("Keyr1ng-ftp"), keyring.Lookup("ftp:ftp://10.0.0.9", "pics"));
    }
    std::unique_ptr<QLocalConfigCtrl> pNext = SettingsModule(strPath);
    EXPECT_EQ("Keyr1ng-ftp", pNext->GetStrConfigInfo(32).toStdString());
    EXPECT_FALSE(pNext->findChild<QLabel*>("lblLoadProblem")->isVisibleTo(pNext.get()));
}

TEST(SecretStore, WithoutAServiceTheSettingsFtpPasswordIsForgottenAndTheSettingsSaySo)
{
    QTemporaryDir runtime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QSecretStore::ResetAvailability();
    apptest::ProgramDir dir;
    QTemporaryDir settings;
    const QString strPath = settings.filePath("Config.xml");
    {
        std::unique_ptr<QLocalConfigCtrl> pFirst = SettingsModule(strPath);
        ASSERT_NE(nullptr, pFirst);
        pFirst->Store()->SetValues({{30, "ftp://10.0.0.9"}, {31, "pics"}, {32, "pw-in-memory"}});
        // Writing succeeds although the password cannot be kept; the loss is told by the next
        // module's note, not by this result.
        ASSERT_TRUE(pFirst->Store()->WriteConfig());
        EXPECT_EQ("pw-in-memory", pFirst->GetStrConfigInfo(32).toStdString()) << "kept for the run";
    }
    // The same file is loaded again, now without the first module's memory to draw on.
    std::unique_ptr<QLocalConfigCtrl> pNext = SettingsModule(strPath);
    EXPECT_TRUE(pNext->GetStrConfigInfo(32).isEmpty());
    auto* pNote = pNext->findChild<QLabel*>("lblLoadProblem");
    ASSERT_NE(nullptr, pNote);
    EXPECT_TRUE(pNote->isVisibleTo(pNext.get()));
    EXPECT_TRUE(pNote->text().contains("FTP password was not remembered")) << pNote->text().toStdString();
}

}  // namespace
