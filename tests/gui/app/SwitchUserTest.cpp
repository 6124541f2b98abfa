// Switch user against the simulator: the session logs out, the same process
// shows the log-in dialog with the saved server, and another account logs in.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "AppTestSupport.h"
#include "cfl/client/CFLCULogout.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QClientSessions.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

// Plays a user who switches accounts, from the first log-in to the end of the second session.
// RunClientSessions holds the test until the last session is over, so a timer does the user's part
// from inside the event loop, and flags keep each of its steps to one run. What it reads from the
// windows is stored in locals and checked after the sessions have ended, together with the
// requests the simulator received.
const char kAdminPassword[] = "Adm1n-pass";
const char kOperatorPassword[] = "0perator-pass";

// The log-level socket is named in the temporary folder: the test's own one,
// whatever else runs beside it.
class TempFolder {
public:
    // The old value is read in the initialiser list, before the body overwrites the variable. The
    // test creates this after the folder it names, so the variable is restored before the folder
    // goes.
    explicit TempFolder(const QString& strPath)
        : m_old(qgetenv("TMPDIR")), m_bHad(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", strPath.toLocal8Bit());
    }
    ~TempFolder()
    {
        if (m_bHad)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray m_old;
    // Tells an unset variable from an empty one, since both read as an empty array. Without it the
    // destructor would leave TMPDIR set to nothing where it had not existed.
    bool m_bHad;
};

// Accepts null, because a tick may come before the window has been made.
bool IsShown(QWidget* pWidget)
{
    return pWidget && pWidget->isVisible();
}

TEST(SwitchUser, LogsOutAndLogsInAnotherUserInTheSameProcess)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    apptest::ProgramDir dir;
    TempFolder tmp(dir.Path());
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", kAdminPassword);
    sim.SetUser("operator", kOperatorPassword);
    QStringList boxes;
    // Agrees to every message box and keeps its text, so an unexpected box shows up in the
    // comparison at the end.
    const QMessageBoxEx::Answerer answer = guitest::AsOperator([&](QMessageBoxEx& box) {
        boxes << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    });

    int nSessions = 0;
    int nLogoutsAtSwitch = -1;
    bool bSwitched = false;
    bool bTyped = false;
    bool bDone = false;
    int nShownTicks = 0;  // the window had time to paint before the shot
    QColor dialogCentre;
    QString strServer, strPort, strSecondUser;
    QTimer ticker;
    // Each tick does at most one step: click the switch button in session 1, fill in the dialog in
    // session 2, then close session 2. A tick without an application object, as between two
    // sessions, does nothing.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        QKVAClientApp* pApp = QKVAClientApp::Get();
        if (!pApp || bDone)
            return;
        if (nSessions == 1 && !bSwitched && IsShown(pApp->MainWindow()) && pApp->HomePage()) {
            auto* pButton = pApp->HomePage()->findChild<QPushButton*>("btnChangeUser");
            if (!pButton)
                return;
            // Set before the click, so a tick that arrives while the click is still being handled
            // cannot click again.
            bSwitched = true;
            nLogoutsAtSwitch = sim.CountOf(CFLCULogoutRequest::kOperation);
            pButton->click();
        } else if (nSessions == 2 && !bTyped && IsShown(pApp->LoginDialog())) {
            QClientInitCtrl* pDlg = pApp->LoginDialog();
            // Ten ticks of 50 ms give the dialog about half a second on the screen before the
            // shot.
            if (++nShownTicks < 10)
                return;
            bTyped = true;
            // Starts the count afresh for the main window of the second session, which waits in
            // the same way.
            nShownTicks = 0;
            const QImage shot = apptest::GrabScreen("switch-user-login-dialog");
            const QPoint centre = pDlg->frameGeometry().center();
            // If the centre is outside the picture, the colour stays invalid and the check at the
            // end fails.
            if (shot.rect().contains(centre))
                dialogCentre = shot.pixelColor(centre);
            // Server and port are read before anything is typed, so they are what the dialog
            // offered by itself.
            strServer = pDlg->findChild<QComboBox*>("cbServerIP")->currentText();
            strPort = pDlg->findChild<QLineEdit*>("leServerPort")->text();
            pDlg->findChild<QLineEdit*>("leUserName")->setText("operator");
            pDlg->findChild<QLineEdit*>("leUserPwd")->setText(kOperatorPassword);
            pDlg->OnBtnLogin();
        } else if (nSessions == 2 && bTyped && IsShown(pApp->MainWindow()) && pApp->HomePage()) {
            if (++nShownTicks < 10)
                return;
            bDone = true;
            apptest::GrabScreen("switch-user-second-session");
            // Read before OnTerminate, while the home page still exists.
            strSecondUser = pApp->HomePage()->LoginInfo()->UserText();
            pApp->OnTerminate(0);
        }
    });
    ticker.start(50);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // After two minutes this records a failure and ends the session, so a stuck switch cannot hold
    // the test for ever.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "switch user did not finish";
        if (QKVAClientApp* pApp = QKVAClientApp::Get())
            pApp->OnTerminate(0);
    });
    watchdog.start(120000);

    const int nResult = RunClientSessions(
        {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", kAdminPassword},
        [&](QKVAClientApp& session) {
            // Done anew for every session, as each is handed over here as its own object before
            // its boxes need an answer.
            session.PageServices().SetAnswerer(answer);
            ++nSessions;
        });

    EXPECT_EQ(0, nResult);
    EXPECT_EQ(2, nSessions);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(QStringList("Are you sure to exit the system and exchange user?"), boxes);
    // The first session logged out before the second logged in.
    EXPECT_GT(sim.CountOf(CFLCULogoutRequest::kOperation), nLogoutsAtSwitch);
    EXPECT_EQ(2, sim.LoginCount());
    QStringList users;
    for (const platformsim::Received& r : sim.Requests()) {
        auto it = r.fields.find("username");
        // Repeats in a row are folded into one: admin, admin, operator gives admin, operator. A
        // request from admin after the switch would add a third entry and fail the comparison.
        if (it != r.fields.end() && (users.isEmpty() || users.last() != QString::fromStdString(it->second)))
            users << QString::fromStdString(it->second);
    }
    EXPECT_EQ(QStringList({"admin", "operator"}), users);
    // The dialog offered the server of the first session.
    EXPECT_EQ(QString("127.0.0.1"), strServer);
    EXPECT_EQ(QString::number(sim.Port()), strPort);
    EXPECT_EQ(QString("operator"), strSecondUser);
    EXPECT_TRUE(dialogCentre.isValid() && dialogCentre != QColor(Qt::black))
        << "the dialog was painted; see artefacts/switch-user-login-dialog.png";
    EXPECT_EQ(nullptr, QKVAClientApp::Get());
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
