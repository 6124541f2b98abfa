// The screen lock and the password change against a real log-in to the
// simulator, and their look; the lock, exit and restart rules; the platform's notices that
// the user was deleted, locked or got a new password; the autostart entry.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "AppTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCULogout.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QInputNewPasswdDlg.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QUnlockDlg.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

// The capital L, the digit and the last letter give the lock test its near misses: "l0ck-pass"
// differs only in case and "L0ck-pas" only in length.
const char kPassword[] = "L0ck-pass";

// Each test gets its own simulator and its own SDK entity, with a finished log-in on top. The
// dialogs under test are built on m_login->Component(), so they work on a live session and must be
// gone before TearDown; as locals of the test body they are.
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
        // A zero from Start does not yet mean logged in. The answer comes later, so the fixture
        // waits here and no test begins on a half-open session.
        ASSERT_TRUE(apptest::WaitFor([&] { return m_login->IsLoggedIn(); }));
    }
    void TearDown() override
    {
        // Taken down in the reverse of SetUp: the log-in holds a plain pointer to the entity, so
        // it goes first; the entity is uninitialised before it is deleted; the simulator stops
        // last, while nothing is left that talks to it.
        m_login.reset();
        m_entity->UnInit();
        m_entity.reset();
        m_sim.Stop();
    }

    // Declared first, so it is made before the simulator, the entity and the log-in, and destroyed
    // after them.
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
    // Nothing typed, a wrong case, a blank at the end and a missing last letter: the comparison
    // has to be exact, without trimming and without accepting a beginning of the password.
    for (const char* pszWrong : {"", "l0ck-pass", "L0ck-pass ", "L0ck-pas"}) {
        pEdit->setText(pszWrong);
        dlg.OnBtnClicked();
        EXPECT_EQ(QString("Invalid Password"), dlg.Message()) << pszWrong;
        EXPECT_NE(QDialog::Accepted, dlg.result());
    }
    // Escape and closing do not unlock.
    dlg.close();
    // close() is refused, so the same dialog is still up and can take the right password next.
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
    // Each row fails at one check and names the message that must win. Three empty fields give one
    // joint message, not the first field's. In the fourth row the new password has 51 characters
    // and the confirmation "a" differs as well, yet the length is reported, so length comes before
    // the comparison. The last row uses permitted characters throughout and differs only in x
    // against y, which leaves the comparison as the one thing to fail.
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
    // setText raises textChanged but not textEdited, so the message is emptied by any change of
    // the text, not just by key presses.
    EXPECT_TRUE(dlg.Message().isEmpty());
    // A full-width bracket and letters of any script pass the rule.
    pOld->setText(kPassword);
    // The two entries differ on purpose, a against b: the attempt then ends at the comparison's
    // message, where a character outside the rule would have brought up the "Can only contain"
    // text.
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

TEST_F(LoggedIn, TheLockTakesItsKeysAndReturnActsAsOk)
{
    QUnlockDlg dlg(m_login->Component());
    auto* pEdit = dlg.findChild<QLineEdit*>("LINEEDIT_PWD");
    ASSERT_NE(nullptr, pEdit);
    dlg.show();
    // The keys go to the dialog itself, not to the edit field, so they must work wherever the
    // focus is.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    pEdit->setText("l0ck-pass");
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_EQ(QString("Invalid Password"), dlg.Message());
    EXPECT_TRUE(dlg.isVisible());
    pEdit->setText(kPassword);
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return; both have to
    // unlock.
    QTest::keyClick(&dlg, Qt::Key_Enter);
    EXPECT_EQ(QDialog::Accepted, dlg.result());
}

TEST_F(LoggedIn, APasswordChangeWaitsForThePlatformWithItsButtonsOff)
{
    QInputNewPasswdDlg dlg(m_login->Component());
    auto* pOld = dlg.findChild<QLineEdit*>("lnEdOldPassw");
    auto* pNew = dlg.findChild<QLineEdit*>("lnEdNewPassw");
    auto* pConf = dlg.findChild<QLineEdit*>("lnEdNewPasswConf");
    ASSERT_TRUE(pOld && pNew && pConf);
    auto* pIcon = dlg.findChild<QLabel*>("lbIcon");
    ASSERT_NE(nullptr, pIcon);
    EXPECT_EQ(QSize(50, 51), pIcon->size());
    dlg.show();
    // Ctrl+V pastes nothing into the three fields; other keys type.
    QApplication::clipboard()->setText("pasted");
    for (QLineEdit* pEdit : {pOld, pNew, pConf}) {
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(pEdit->text().isEmpty()) << pEdit->objectName().toStdString();
        // The plain V shows that the field has the focus and takes input; without it, a field that
        // ignored every key would pass the paste check too.
        QTest::keyClick(pEdit, Qt::Key_V);
        EXPECT_EQ(QString("v"), pEdit->text());
    }
    pOld->setText(kPassword);
    pNew->setText("N3w-pass");
    pConf->setText("N3w-pass");
    const QStringList names = {"btnOK", "btnCancel", "btnClose"};
    dlg.OnBtnOKClicked();
    // Checked straight after the click, before the test waits for anything: the buttons must be
    // off from the moment the request goes out, so that it can be neither sent twice nor cancelled
    // halfway.
    for (const QString& strName : names) {
        auto* pButton = dlg.findChild<QPushButton*>(strName);
        ASSERT_NE(nullptr, pButton);
        EXPECT_FALSE(pButton->isEnabled()) << strName.toStdString();
    }
    // The simulator's account store holds another password for the user: it refuses the
    // change, and the refusal gives the buttons back with its reason.
    ASSERT_TRUE(apptest::WaitFor([&] { return dlg.findChild<QPushButton*>("btnOK")->isEnabled(); }));
    for (const QString& strName : names)
        EXPECT_TRUE(dlg.findChild<QPushButton*>(strName)->isEnabled()) << strName.toStdString();
    EXPECT_TRUE(dlg.Message().startsWith("Change password with error reason: "))
        << dlg.Message().toStdString();
    EXPECT_NE(QDialog::Accepted, dlg.result());
}

TEST_F(LoggedIn, TheLogInTileRunsThePasswordChangeAndTellsOnlyAnAcceptedOne)
{
    QHomeLoginInfo tile;
    QSignalSpy finished(&tile, &QHomeLoginInfo::sgnExchangePwdFinish);
    auto* pButton = tile.findChild<QPushButton*>("btnModifyPassw");
    ASSERT_NE(nullptr, pButton);
    EXPECT_FALSE(pButton->icon().isNull());
    pButton->click();  // no log-in yet: nothing opens
    EXPECT_EQ(0, finished.size());
    tile.SetClientInit(m_login->Component());
    // The platform's answer ends the dialog: a refusal leaves it open, so it is cancelled.
    for (int nType : {21, 20}) {
        QWidget* pParent = nullptr;
        // The click below does not return until the dialog ends, so the work on the dialog is
        // queued beforehand and runs inside the dialog's own event loop. The locals captured by
        // reference are still alive then, because the click is still on the stack. A failed ASSERT
        // in here leaves only the lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* pDlg = tile.findChild<QInputNewPasswdDlg*>();
            ASSERT_NE(nullptr, pDlg);
            pParent = pDlg->parentWidget();
            pDlg->OnChangePswCallBack(nType, 1000424);
            // After type 21 the dialog is still open and would hold the click for good; after type
            // 20 it has closed itself and must not be rejected.
            if (pDlg->isVisible())
                pDlg->reject();
        });
        pButton->click();
        EXPECT_EQ(&tile, pParent);
    }
    // Two dialogs were run but one signal is expected: the refused and cancelled round has to stay
    // silent.
    EXPECT_EQ(1, finished.size());
}

TEST_F(LoggedIn, TheLockAndPasswordDialogsAreFramedPanelsOverTheWindow)
{
    // Both float frameless over the home page: their own sheets frame them as panels,
    // on the program's common sheet.
    qApp->setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(
        m_dir.Read("skin/theme/style.qss") + m_dir.Read("skin/theme/QKVAClient/QKVAClient.qss"))));
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    QUnlockDlg lock(m_login->Component());
    QInputNewPasswdDlg password(m_login->Component());
    struct Row {
        const char* pszName;
        QDialog* pDialog;
    };
    for (const Row& row : {Row{"lock-dialog", &lock}, Row{"password-dialog", &password}}) {
        row.pDialog->show();
        ASSERT_TRUE(apptest::WaitFor([&] { return row.pDialog->isVisible(); })) << row.pszName;
        const QImage shot = row.pDialog->grab().toImage();
        QDir().mkpath(KVA_ARTEFACT_DIR);
        shot.save(QString(KVA_ARTEFACT_DIR) + "/" + row.pszName + ".png");
        // Two sample points: the left-most column at half height lies on the frame, and a point 4
        // pixels in from the left and bottom edges lies past the frame but still clear of the
        // controls.
        const QColor edge = shot.pixelColor(0, shot.height() / 2);
        const QColor inside = shot.pixelColor(4, shot.height() - 4);
        EXPECT_TRUE(apptest::Near(edge, QSkinPalette::Color(QSkinPalette::Border), 6))
            << row.pszName << " " << edge.name().toStdString() << "; see artefacts/" << row.pszName << ".png";
        EXPECT_TRUE(apptest::Near(inside, QSkinPalette::Color(QSkinPalette::Panel), 6))
            << row.pszName << " " << inside.name().toStdString();
        // Opaque to its corners: where no compositor runs a see-through corner shows black.
        for (const QPoint& at : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1)})
            EXPECT_EQ(255, shot.pixelColor(at).alpha()) << row.pszName << " " << at.x() << "," << at.y();
        row.pDialog->hide();
    }
    // The close button is small: its cross shows, not cut away by the common padding.
    auto* pClose = password.findChild<QPushButton*>("btnClose");
    ASSERT_NE(nullptr, pClose);
    password.show();
    const QImage cross = pClose->grab().toImage();
    // The lightest grey in the button stands for the cross. It must beat the panel's grey by more
    // than 80: with a panel at 40, some pixel has to exceed 120. If the cross were cut away, only
    // the dark ground would remain and the maximum would stay near the panel's.
    int nLightest = 0;
    for (int y = 0; y < cross.height(); ++y) {
        for (int x = 0; x < cross.width(); ++x)
            nLightest = qMax(nLightest, qGray(cross.pixel(x, y)));
    }
    EXPECT_GT(nLightest, qGray(QSkinPalette::Color(QSkinPalette::Panel).rgb()) + 80);
    // The sheet belongs to the application object, which the other tests in this process share, so
    // it is taken off again.
    qApp->setStyleSheet(QString());
}

TEST(AppShell, AutoStartEntryIsWrittenWhenAbsentAndRemovedWhenOff)
{
    QTemporaryDir config;
    // Set before the path is asked for, so that the entry lands in the temporary folder and the
    // autostart folder of whoever runs the test is left alone.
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
    // Switching off with no entry present also counts as success, so callers need not check for
    // the file first.
    EXPECT_TRUE(QKVAClientApp::SetAutoStart(false));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(AppShell, UserRemovedWhileLockedWaitsForTheUnlock)
{
    apptest::ProgramDir dir;
    QKVAClientApp app;
    int nBoxes = 0;
    const QMessageBoxEx::Answerer count = guitest::AsOperator([&](QMessageBoxEx&) {
        ++nBoxes;
        return GXM::Answer::Ok;
    });
    app.PageServices().SetAnswerer(count);
    int nExits = 0;
    QObject::connect(&app, &QKVAClientApp::sgnExitClientapp, [&] { ++nExits; });
    // The lock's state is set by hand here, without a dialog; the run with the real lock dialog is
    // in UserNotices below.
    app.OnLockDlg(true);
    app.OnUserDeleteLock();
    EXPECT_EQ(0, nBoxes);
    EXPECT_FALSE(app.IsRestartRequested());
    app.OnLockDlg(false);
    EXPECT_TRUE(apptest::WaitFor([&] { return nExits == 1; }));
    // Exactly one box: the notice held back during the lock is neither lost nor shown twice.
    EXPECT_EQ(1, nBoxes);
    EXPECT_TRUE(app.IsRestartRequested());
    // Without a lock the notice is shown at once; code 27 restarts too.
    QKVAClientApp other;
    other.PageServices().SetAnswerer(count);
    QObject::connect(&other, &QKVAClientApp::sgnExitClientapp, [&] { ++nExits; });
    // Neither code 5 nor code 27 with an empty text may ask for a restart; it takes code 27
    // together with a message.
    other.OnUserStateNotice(5);
    EXPECT_FALSE(other.IsRestartRequested());
    other.OnPopShowMsg(QString(), 27);
    EXPECT_FALSE(other.IsRestartRequested());
    other.OnPopShowMsg("password changed, app will restart", 27);
    EXPECT_TRUE(other.IsRestartRequested());
    // The counter is shared by both shells: one exit came from the first and one from this one, so
    // the two calls without a restart sent no exit signal.
    EXPECT_EQ(2, nExits);
}

using platformsim::PlatformSim;

// The whole shell logged in to the simulator, which tells it about the
// user's account; the program's own event loop runs until the shell ends it.
class UserNotices : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, m_sim.Start()); }
    void TearDown() override
    {
        // The shell leaves while the simulator still answers. The simulator's failures are read
        // after it has stopped, so those from the shell's exit are reported too.
        if (m_pApp)
            m_pApp->ExitInstance();
        m_pApp.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // A fresh shell: a restart request, once made, stays for the run.
    void Start()
    {
        if (m_pApp)
            m_pApp->ExitInstance();
        // The new shell is constructed before reset deletes the old one, so for a moment both
        // exist; the old one must have run ExitInstance by then.
        m_pApp.reset(new QKVAClientApp);
        m_pApp->PageServices().SetAnswerer(guitest::AsOperator([this](QMessageBoxEx& box) {
            m_boxes << box.m_txtMsg->text();
            // Noted while the box is up, because after the loop has ended the flags no longer tell
            // whether the restart was requested before or after the operator read the notice.
            m_bRestartWhileShown = m_pApp && m_pApp->IsRestartRequested();
            m_bLockedWhileShown = ShownLock() != nullptr;
            if (m_whileShown)
                m_whileShown();
            return GXM::Answer::Ok;
        }));
        // Emptied once the old shell is gone but before the new one starts, so a box that shows up
        // during start-up is counted against the test.
        m_boxes.clear();
        m_nHeard = 0;
        m_sim.SetUser("admin", kPassword);
        m_pApp->SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", kPassword});
        ASSERT_TRUE(m_pApp->InitInstance());
        // Queued behind the shell's own handling of the notice.
        QObject::connect(
            m_pApp.get(), &QKVAClientApp::sgnUserDeleteLock, m_pApp.get(), [this] { ++m_nHeard; },
            Qt::QueuedConnection);
        ASSERT_FALSE(m_pApp->IsRestartRequested());
        ASSERT_TRUE(m_pApp->MainWindow() && m_pApp->MainWindow()->isVisible());
    }
    // Runs the program's loop, step every 20 ms, until the shell ends it;
    // 1 after a minute.
    static int RunLoop(const std::function<void()>& step)
    {
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, step);
        // The ticks also arrive while a dialog runs its own nested loop, which is how a step can
        // reach the lock dialog and unlock it.
        ticker.start(20);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Ends the loop with 1, so a run that hangs differs from one the shell ended itself with
        // 0.
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(60000);
        return QApplication::exec();
    }
    static QUnlockDlg* ShownLock()
    {
        // A dialog is a window of its own even when it has a parent, so the lock is found among
        // the top-level widgets. A hidden one does not count, and null means the screen is not
        // locked.
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (auto* pLock = qobject_cast<QUnlockDlg*>(pWidget))
                if (pLock->isVisible())
                    return pLock;
        return nullptr;
    }

    apptest::ProgramDir m_dir;
    PlatformSim m_sim;
    std::unique_ptr<QKVAClientApp> m_pApp;
    QStringList m_boxes;
    bool m_bRestartWhileShown = false;
    bool m_bLockedWhileShown = false;
    int m_nHeard = 0;
    // Called from inside the answerer, so a test can act on the shell while the notice is still
    // open.
    std::function<void()> m_whileShown;
};

TEST_F(UserNotices, TheShellShowsTheNoticeThenEndsItsLoopForARestart)
{
    const struct {
        PlatformSim::UserNotice notice;
        const char* pszText;
        bool bRestartWhileShown;  // set before the box only for the password
        bool bLoggedOut;          // the password change logs out at once
    } cases[] = {
        {PlatformSim::UserNotice::Deleted, "User is deleted or locked!", false, false},
        {PlatformSim::UserNotice::Locked, "User is deleted or locked!", false, false},
        {PlatformSim::UserNotice::PasswordChanged, "password changed, app will restart", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        // An ASSERT that fails inside Start returns only from Start; the macro stops the test as
        // well, instead of letting it go on with a shell that is not running.
        ASSERT_NO_FATAL_FAILURE(Start());
        // Taken after Start, because the simulator lives through all three rounds and ending the
        // previous shell may log out too. Only log-outs beyond this number belong to the current
        // notice.
        const int nLogouts = m_sim.CountOf(CFLCULogoutRequest::kOperation);
        // Becomes null if the shell deletes the window, so the check below holds for a window
        // destroyed as well as for one merely hidden.
        QPointer<QSingleMainDlg> main(m_pApp->MainWindow());
        ASSERT_EQ(1, m_sim.PushUserNotice("admin", c.notice));
        EXPECT_EQ(0, RunLoop([] {})) << "the shell ends the loop";
        EXPECT_EQ(QStringList(c.pszText), m_boxes);
        EXPECT_EQ(c.bRestartWhileShown, m_bRestartWhileShown);
        EXPECT_TRUE(m_pApp->IsRestartRequested());
        EXPECT_TRUE(!main || !main->isVisible()) << "every window closed";
        EXPECT_EQ(c.bLoggedOut, m_sim.CountOf(CFLCULogoutRequest::kOperation) > nLogouts);
    }
}

// While the operator reads that the password changed, the connection's loss logs in no more (the
// old password would be tried), and the next session's log-in dialog says why it asks.
TEST_F(UserNotices, AChangedPasswordEndsTheSessionWithoutLoggingInAgain)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Plays the lost connection while the notice is open by calling the shell's own handlers, one
    // for the failed log-in and one for the new attempt.
    m_whileShown = [this] {
        m_pApp->OnLoginFailed();
        m_pApp->OnRelogin();
    };
    ASSERT_EQ(1, m_sim.PushUserNotice("admin", PlatformSim::UserNotice::PasswordChanged));
    EXPECT_EQ(0, RunLoop([] {})) << "the shell ends the loop";
    EXPECT_EQ(QStringList("password changed, app will restart"), m_boxes);
    EXPECT_EQ(0, m_pApp->ReloginAttempts());
    // The one log-in is the one made by Start; a second would mean that the old password had been
    // tried again.
    EXPECT_EQ(1, m_sim.LoginCount());
    EXPECT_EQ("The password was changed. Log in with the new password.",
              m_pApp->NextLoginNotice().toStdString());
}

// The operator locks the screen with the real lock dialog; the platform
// deletes the user meanwhile: nothing shows until the password unlocks it.
TEST_F(UserNotices, ARemovalWhileLockedWaitsForTheUnlock)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    int nStep = 0;
    bool bQuietWhileLocked = false;
    // Queued so that the lock opens only when the loop below is running and its ticks can work the
    // dialog.
    QTimer::singleShot(0, m_pApp.get(), [this] { m_pApp->OnLock(); });
    // Each tick does at most one step. Step 0 waits for the lock and then sends the notice; step 1
    // waits until the shell has heard it and then unlocks; from step 2 on the ticks do nothing and
    // the shell must end the loop by itself.
    const int nResult = RunLoop([&] {
        QUnlockDlg* pLock = ShownLock();
        if (nStep == 0 && pLock) {
            nStep = 1;
            // The main window's tool bar runs the lock.
            EXPECT_EQ(m_pApp->MainWindow()->GetToolBar(), pLock->parentWidget());
            EXPECT_EQ(1, m_sim.PushUserNotice("admin", PlatformSim::UserNotice::Deleted));
        } else if (nStep == 1 && m_nHeard == 1 && pLock) {
            nStep = 2;
            bQuietWhileLocked = m_boxes.isEmpty() && !m_pApp->IsRestartRequested();
            if (auto* pEdit = pLock->findChild<QLineEdit*>("LINEEDIT_PWD")) {
                pEdit->setText(kPassword);
                pLock->OnBtnClicked();
            }
        }
    });
    // The step in the message tells where a run got stuck: 0 if no lock appeared, 1 if the notice
    // was not heard under the lock, 2 if the shell did not end after the unlock.
    EXPECT_EQ(0, nResult) << "step " << nStep;
    EXPECT_EQ(2, nStep);
    EXPECT_TRUE(bQuietWhileLocked);
    EXPECT_EQ(QStringList("User is deleted or locked!"), m_boxes);
    // The flag is also false when no box was shown at all, so it says something only together with
    // the check of m_boxes above.
    EXPECT_FALSE(m_bLockedWhileShown) << "shown after the unlock";
    EXPECT_TRUE(m_pApp->IsRestartRequested());
}

}  // namespace
