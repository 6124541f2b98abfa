// The screen lock and the password change against a real log-in to the
// simulator; the lock, exit and restart rules; the autostart entry.
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "AppTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QInputNewPasswdDlg.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QUnlockDlg.h"
#include "gui/common/QMessageBoxEx.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

const char kPassword[] = "L0ck-pass";

class LoggedIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", kPassword);
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_login.reset(new QSdkLogin(m_entity.get()));
        ASSERT_EQ(0, m_login->Start("127.0.0.1", m_sim.Port(), "admin", kPassword));
        ASSERT_TRUE(apptest::WaitFor([&] { return m_login->IsLoggedIn(); }));
    }
    void TearDown() override
    {
        m_login.reset();
        m_entity->UnInit();
        m_entity.reset();
        m_sim.Stop();
    }

    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    std::unique_ptr<QSdkLogin> m_login;
};

TEST_F(LoggedIn, TheLockOpensOnlyForTheLogInPassword)
{
    QUnlockDlg dlg(m_login->Component());
    auto* pEdit = dlg.findChild<QLineEdit*>("LINEEDIT_PWD");
    ASSERT_NE(nullptr, pEdit);
    dlg.show();
    for (const char* pszWrong : {"", "l0ck-pass", "L0ck-pass ", "L0ck-pas"}) {
        pEdit->setText(pszWrong);
        dlg.OnBtnClicked();
        EXPECT_EQ(QString("Invalid Password"), dlg.Message()) << pszWrong;
        EXPECT_NE(QDialog::Accepted, dlg.result());
    }
    // Escape and closing do not unlock.
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    pEdit->setText(kPassword);
    dlg.OnBtnClicked();
    EXPECT_EQ(QDialog::Accepted, dlg.result());
}

TEST_F(LoggedIn, PasswordChangeChecksInOrder)
{
    QInputNewPasswdDlg dlg(m_login->Component());
    auto* pOld = dlg.findChild<QLineEdit*>("lnEdOldPassw");
    auto* pNew = dlg.findChild<QLineEdit*>("lnEdNewPassw");
    auto* pConf = dlg.findChild<QLineEdit*>("lnEdNewPasswConf");
    struct Case {
        QString strOld, strNew, strConf;
        const char* pszMessage;
    };
    const Case cases[] = {
        {"", "", "", "Please input Old Password,New Password,Confirm!"},
        {"x", "", "y", "Please input New Password!"},
        {"x", "y", "", "Please input Confirm!"},
        {kPassword, QString(51, 'a'), "a", "New Password length less than 50-digit!"},
        {"wrong", "abc", "abc", " Invalid old password  "},
        {kPassword, "a b", "a b", "Can only contain letter, number  -_.;()\uFF08\uFF09"},
        {kPassword, "ab/c", "ab/c", "Can only contain letter, number  -_.;()\uFF08\uFF09"},
        {kPassword, "New-pass_1.(x);", "New-pass_1.(y);", "The two passwords you input are not the same!"},
    };
    for (const Case& c : cases) {
        pOld->setText(c.strOld);
        pNew->setText(c.strNew);
        pConf->setText(c.strConf);
        dlg.OnBtnOKClicked();
        EXPECT_EQ(QString::fromUtf8(c.pszMessage), dlg.Message()) << c.strNew.toStdString();
    }
    // Typing empties the message line.
    pNew->setText("other");
    EXPECT_TRUE(dlg.Message().isEmpty());
    // A full-width bracket and letters of any script pass the rule.
    pOld->setText(kPassword);
    pNew->setText(QString::fromUtf8("\u5BC6\u7801\uFF08a\uFF09"));
    pConf->setText(QString::fromUtf8("\u5BC6\u7801\uFF08b\uFF09"));
    dlg.OnBtnOKClicked();
    EXPECT_EQ(QString("The two passwords you input are not the same!"), dlg.Message());
    // The platform answers: a failure shows its reason and gives the buttons back.
    dlg.OnChangePswCallBack(21, 1000424);
    EXPECT_TRUE(dlg.Message().startsWith("Change password with error reason: "));
    EXPECT_NE(QDialog::Accepted, dlg.result());
    dlg.OnChangePswCallBack(20, 0);
    EXPECT_EQ(QDialog::Accepted, dlg.result());
}

TEST(AppShell, AutoStartEntryIsWrittenWhenAbsentAndRemovedWhenOff)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString strFile = QKVAClientApp::AutoStartFile();
    EXPECT_TRUE(strFile.startsWith(config.path() + "/autostart/"));
    ASSERT_TRUE(QKVAClientApp::SetAutoStart(true));
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("Exec=\""));
    // An existing entry is left as it is.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=kept\n");
    file.close();
    EXPECT_TRUE(QKVAClientApp::SetAutoStart(true));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Exec=kept"));
    file.close();
    EXPECT_TRUE(QKVAClientApp::SetAutoStart(false));
    EXPECT_FALSE(QFile::exists(strFile));
    EXPECT_TRUE(QKVAClientApp::SetAutoStart(false));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AppShell, UserRemovedWhileLockedWaitsForTheUnlock)
{
    apptest::ProgramDir dir;
    QKVAClientApp app;
    int nBoxes = 0;
    QMessageBoxEx::SetAnswerer([&](QMessageBoxEx&) {
        ++nBoxes;
        return int(QDialog::Accepted);
    });
    int nExits = 0;
    QObject::connect(&app, &QKVAClientApp::sgnExitClientapp, [&] { ++nExits; });
    app.OnLockDlg(true);
    app.OnUserDeleteLock();
    EXPECT_EQ(0, nBoxes);
    EXPECT_FALSE(app.IsRestartRequested());
    app.OnLockDlg(false);
    EXPECT_TRUE(apptest::WaitFor([&] { return nExits == 1; }));
    EXPECT_EQ(1, nBoxes);
    EXPECT_TRUE(app.IsRestartRequested());
    // Without a lock the notice is shown at once; code 27 restarts too.
    QKVAClientApp other;
    QObject::connect(&other, &QKVAClientApp::sgnExitClientapp, [&] { ++nExits; });
    other.OnUserStateNotice(5);
    EXPECT_FALSE(other.IsRestartRequested());
    other.OnPopShowMsg(QString(), 27);
    EXPECT_FALSE(other.IsRestartRequested());
    other.OnPopShowMsg("password changed, app will restart", 27);
    EXPECT_TRUE(other.IsRestartRequested());
    EXPECT_EQ(2, nExits);
    QMessageBoxEx::SetAnswerer(nullptr);
}

}  // namespace
