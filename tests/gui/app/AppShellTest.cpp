// The shell's classes in process: the command line, the saved log-in
// settings, the home tiles and the log-in dialog against the simulator.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <tuple>

#include "AppTestSupport.h"
#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgType.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "client/data/Login/IClientInitComponent.h"
#include "gui/app/QClientInitCtrl.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QLoginConfig.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/PixmapButtonEx.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

struct ArgsCase {
    QStringList args;
    bool bResult;
    const char* pszServer;
    const char* pszPort;
    const char* pszUser;
    const char* pszPassword;
    bool bRemember;
    bool bAuto;
};

TEST(ParseLoginArgs, Cases)
{
    const ArgsCase cases[] = {
        {{}, false, "", "", "", "", false, false},
        {{"-i", "10.0.0.1", "-u", "admin"}, true, "10.0.0.1", "", "admin", "", false, false},
        // A value is never read as an option.
        {{"-w", "a-i-p-u", "-i", "h"}, true, "h", "", "", "a-i-p-u", false, false},
        // Something that is no option ends the walk with false.
        {{"-i", "h", "file.txt"}, false, "", "", "", "", false, false},
        // Flags alone do not make a direct log-in.
        {{"-a"}, false, "", "", "", "", false, false},
        {{"-r", "-i", "h", "-p", "9000", "-a"}, true, "h", "9000", "", "", true, true},
        // "--ip" contains "-i".
        {{"--ip", "h"}, true, "h", "", "", "", false, false},
        // A value option at the end has no value and is not read past.
        {{"-i", "h", "-w"}, true, "h", "", "", "", false, false},
        {{"-w"}, false, "", "", "", "", false, false},
    };
    for (const ArgsCase& c : cases) {
        LoginArgs out;
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(c.bResult, QKVAClientApp::ParseLoginArgs(c.args, &out));
        EXPECT_EQ(QString(c.pszServer), out.strServer);
        EXPECT_EQ(QString(c.pszPort), out.strPort);
        EXPECT_EQ(QString(c.pszUser), out.strUser);
        EXPECT_EQ(QString(c.pszPassword), out.strPassword);
        EXPECT_EQ(c.bRemember, out.bRemember);
        EXPECT_EQ(c.bAuto, out.bAutoLogin);
    }
}

TEST(ParseLoginArgs, PasswordFromStdinAndWipe)
{
    LoginArgs out;
    ASSERT_TRUE(QKVAClientApp::ParseLoginArgs({"-i", "h", "-w", "-"}, &out));
    EXPECT_TRUE(out.bPasswordFromStdin);

    char a0[] = "KVAClient", a1[] = "-u", a2[] = "-wuser", a3[] = "-w", a4[] = "secret", a5[] = "-w",
         a6[] = "-";
    char* argv[] = {a0, a1, a2, a3, a4, a5, a6, nullptr};
    QKVAClientApp::WipePasswordArgs(7, argv);
    EXPECT_STREQ("-wuser", argv[2]);  // a user name is left alone
    EXPECT_STREQ("xxxxxx", argv[4]);
    EXPECT_STREQ("-", argv[6]);
}

TEST(LoginConfig, RotationAndNoPasswordInFile)
{
    apptest::ProgramDir dir;
    QLoginConfig config;
    config.Load();
    EXPECT_EQ("9000", config.m_strPort);
    for (int i = 0; i < 9; ++i) {
        config.PutServerFirst(QString("10.0.0.%1").arg(i));
        config.PutUserFirst(QString("user%1").arg(i), "pw", true);
    }
    EXPECT_EQ("10.0.0.8", config.m_strServerIP[0]);
    EXPECT_EQ("10.0.0.1", config.m_strServerIP[7]);
    EXPECT_EQ("user8", config.m_strUserName[0]);
    // A known server brings its account to the front.
    config.PutServerFirst("10.0.0.3");
    EXPECT_EQ("10.0.0.3", config.m_strServerIP[0]);
    EXPECT_EQ("10.0.0.8", config.m_strServerIP[1]);
    EXPECT_TRUE(config.m_strUserName[0].isEmpty());
    config.PutUserFirst("op", "secret-pw", true);
    EXPECT_EQ("op", config.m_strUserName[0]);
    EXPECT_EQ("user8", config.m_strUserName[1]);
    ASSERT_TRUE(config.Save());

    const QByteArray bytes = dir.ReadConfig("loginconfig.ini");
    EXPECT_TRUE(bytes.contains("IP1=10.0.0.3"));
    EXPECT_TRUE(bytes.contains("UserName1=op"));
    EXPECT_TRUE(bytes.contains("MemorizePwd1=1"));
    EXPECT_FALSE(bytes.contains("secret-pw"));
    EXPECT_FALSE(bytes.contains("UserPwd1=0"));
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner,
              QFile::permissions(dir.ConfigFile("loginconfig.ini")) &
                  (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    QLoginConfig again;
    again.Load();
    EXPECT_EQ("10.0.0.3", again.m_strServerIP[0]);
    EXPECT_EQ("op", again.m_strUserName[0]);
    EXPECT_TRUE(again.m_bMemorizePwd[0]);
}

// The reversible form older files kept passwords in: three digits a byte,
// read back whole; lengths it never wrote read as no password.
TEST(LoginConfig, TheOldStoredFormReadsBackAndRefusesBadLengths)
{
    apptest::ProgramDir dir;
    QString strAscii;
    for (char c = ' '; c <= '~'; ++c)
        strAscii += QLatin1Char(c);
    for (const QString& strPassword :
         {QString("a"), QString("Adm1n-pass"), strAscii.left(64), strAscii.mid(64), QString(64, 'z')}) {
        const QString strStored = QLoginConfig::EncodePassword(strPassword);
        EXPECT_EQ(3 * strPassword.size(), strStored.size()) << strPassword.toStdString();
        EXPECT_TRUE(QRegularExpression("^[0-9]*$").match(strStored).hasMatch()) << strStored.toStdString();
        EXPECT_FALSE(strStored.contains(strPassword)) << strPassword.toStdString();
        EXPECT_EQ(strPassword, QLoginConfig::DecodePassword(strStored));
    }
    EXPECT_TRUE(QLoginConfig::EncodePassword(QString(65, 'a')).isEmpty());
    const QString strStored = QLoginConfig::EncodePassword("abc");
    EXPECT_TRUE(QLoginConfig::DecodePassword(strStored.left(8)).isEmpty()) << "a short last group";
    EXPECT_TRUE(QLoginConfig::DecodePassword(QString(193, '1')).isEmpty());
    EXPECT_TRUE(QLoginConfig::DecodePassword(QString()).isEmpty());
}

TEST(LoginConfig, OldStoredPasswordIsDroppedAndOtherGroupsKept)
{
    apptest::ProgramDir dir;
    {
        QSettings ini(dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
        ini.setValue("Login_Info/IP1", "10.1.1.1");
        ini.setValue("Login_Info/UserName1", "admin");
        ini.setValue("Login_Info/UserPwd1", "101102103");
        ini.setValue("DynamicEnv/order", "3,1,2");
    }
    QLoginConfig config;
    config.Load();
    EXPECT_EQ("admin", config.m_strUserName[0]);
    EXPECT_TRUE(config.m_strUserPwd[0].isEmpty());
    QSettings ini(dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value("Login_Info/UserPwd1").toString().isEmpty());
    EXPECT_EQ("3,1,2", ini.value("DynamicEnv/order").toString());
}

TEST(HomeTiles, AbsentModulesAreDisabledWithTip)
{
    apptest::ProgramDir dir;
    int nCount = 0;
    const HomeTile* pTiles = QHomeTileRow::BasicTiles(&nCount);
    ASSERT_EQ(6, nCount);
    QModuleCreators::Instance().Register(
        "GXM::QTimePlayBackCtrl", [](QKVAClientApp*, QWidget* pParent) { return new QWidget(pParent); });
    QHomeTileRow row("QHomeBasic", "Basic", pTiles, nCount);
    for (int i = 0; i < nCount; ++i)
        row.SetTileEnabled(i, true);
    row.resize(1000, 200);
    row.show();
    EXPECT_FALSE(row.Button(0)->isEnabled());
    EXPECT_FALSE(row.Button(0)->toolTip().isEmpty());
    EXPECT_TRUE(row.Button(1)->isEnabled());
    EXPECT_TRUE(row.Button(1)->toolTip().isEmpty());
    EXPECT_EQ(-1, row.ClickTile(0));
    EXPECT_EQ(-1, row.ClickTile(6));
    EXPECT_EQ(-1, row.ClickTile(static_cast<unsigned int>(-1)));
    int nClicked = -1;
    QObject::connect(&row, &QHomeTileRow::sgnTileClicked, [&](int n) { nClicked = n; });
    EXPECT_EQ(0, row.ClickTile(1));
    EXPECT_EQ(1, nClicked);
    EXPECT_EQ(1, row.IndexOf("GXM::QTimePlayBackCtrl"));
    EXPECT_EQ(-1, row.IndexOf("GXM::QNoSuchCtrl"));
    QModuleCreators::Instance().Unregister("GXM::QTimePlayBackCtrl");
    row.RefreshAvailability();
    EXPECT_FALSE(row.Button(1)->isEnabled());
    // A creator for a class no tile names is harmless; an unknown class makes nothing.
    EXPECT_EQ(nullptr, QModuleCreators::Instance().Create("GXM::QNoSuchCtrl", nullptr, nullptr));
}

TEST(HomeTiles, PagingShowsOnlyAllowedTiles)
{
    apptest::ProgramDir dir;
    int nCount = 0;
    const HomeTile* pTiles = QHomeTileRow::ExtendedTiles(&nCount);
    ASSERT_EQ(14, nCount);
    QHomeTileRow row("QHomeExtended", "Extend", pTiles, nCount);
    // Four columns of one row: (506 - 66) / 110 and (200 - 67) / 110.
    row.resize(66 + 4 * QHomeTileRow::kPitch, 200);
    row.show();
    EXPECT_EQ(1, row.PageCount());  // every tile starts off
    for (int i = 0; i < nCount; ++i)
        row.SetTileEnabled(i, true);
    row.LayoutTiles();
    EXPECT_EQ(4, row.PageCount());
    EXPECT_TRUE(row.findChild<QPushButton*>("BTN_NEXTPAGE")->isVisible());
    EXPECT_FALSE(row.findChild<QPushButton*>("BTN_PREVPAGE")->isVisible());
    for (int i = 4; i < nCount; ++i)
        row.SetTileEnabled(i, false);
    row.LayoutTiles();
    EXPECT_EQ(1, row.PageCount());
    EXPECT_TRUE(row.Button(3)->isVisible());
    EXPECT_FALSE(row.Button(4)->isVisible());
    EXPECT_FALSE(row.findChild<QPushButton*>("BTN_NEXTPAGE")->isVisible());
    // A tile number out of the row clicks nothing.
    QSignalSpy clicked(&row, &QHomeTileRow::sgnTileClicked);
    EXPECT_EQ(-1, row.ClickTile(unsigned(-1)));
    EXPECT_EQ(-1, row.ClickTile(unsigned(nCount)));
    EXPECT_EQ(0, clicked.count());
}

TEST(HomeTiles, TilesAreLaidInRowsAndPagesOfTheWindowsSize)
{
    const QVector<bool> four = {true, false, true, true, true};
    const QVector<bool> three = {true, false, true, true, false};
    struct Case {
        QSize size;
        int nPage;
        QVector<QRect> tiles;
        bool bNext;
        bool bPrev;
        const QVector<bool>* pEnabled = nullptr;  // four when null
    } cases[] = {
        // Two columns, one row: the tiles at x 42 and 152, y 45; one more follows.
        {{300, 250}, 0, {QRect(42, 45, 92, 100), {}, QRect(152, 45, 92, 100), {}, {}}, true, false},
        {{300, 250}, 1, {{}, {}, {}, QRect(42, 45, 92, 100), QRect(152, 45, 92, 100)}, false, true},
        // Two rows of two: the third enabled tile starts the second row.
        {{300, 300},
         0,
         {QRect(42, 45, 92, 100),
          {},
          QRect(152, 45, 92, 100),
          QRect(42, 155, 92, 100),
          QRect(152, 155, 92, 100)},
         false,
         false},
        // 286 x 177: one row of two; of three tiles the third is on page 1.
        {{286, 177}, 0, {QRect(42, 45, 92, 100), {}, QRect(152, 45, 92, 100), {}, {}}, true, false, &three},
        {{286, 177}, 1, {{}, {}, {}, QRect(42, 45, 92, 100), {}}, false, true, &three},
        // Too narrow or too low for one tile: nothing at all.
        {{175, 300}, 0, {{}, {}, {}, {}, {}}, false, false},
        {{300, 176}, 0, {{}, {}, {}, {}, {}}, false, false},
    };
    for (const Case& c : cases) {
        const QHomeTileRow::Placement place =
            QHomeTileRow::PlaceTiles(c.size, c.pEnabled ? *c.pEnabled : four, c.nPage);
        EXPECT_EQ(c.tiles, place.tiles) << c.size.width() << "x" << c.size.height() << " page " << c.nPage;
        EXPECT_EQ(c.bNext, place.bNext) << c.size.width() << "x" << c.size.height() << " page " << c.nPage;
        EXPECT_EQ(c.bPrev, place.bPrev) << c.size.width() << "x" << c.size.height() << " page " << c.nPage;
    }
    // Tiles 0 and 1 off, two a page: page 1 starts at tile 4, and the middle
    // page still offers the last one.
    const QVector<bool> six = {false, false, true, true, true, true, true, true};
    const QVector<QRect> none(six.size());
    QVector<QRect> pageOne = none;
    pageOne[4] = QRect(42, 45, 92, 100);
    pageOne[5] = QRect(152, 45, 92, 100);
    QHomeTileRow::Placement place = QHomeTileRow::PlaceTiles({300, 250}, six, 1);
    EXPECT_EQ(pageOne, place.tiles);
    EXPECT_TRUE(place.bNext);
    EXPECT_TRUE(place.bPrev);
    place = QHomeTileRow::PlaceTiles({300, 250}, six, 2);
    EXPECT_TRUE(place.tiles[6].isValid());
    EXPECT_TRUE(place.tiles[7].isValid());
    EXPECT_FALSE(place.bNext);
}

// The dialog and the SDK log-in against the simulator.
class LoginDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "Adm1n-pass");
        std::unique_ptr<wbl::DTimerMgr> timers;
        if (m_bDrivenClock) {
            timers = std::make_unique<wbl::DTimerMgr>(wbl::DTimerMgr::Driven{});
            m_clock = timers.get();
        }
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory(), std::move(timers)));
        ASSERT_EQ(0, m_entity->Init());
        m_login.reset(new QSdkLogin(m_entity.get()));
    }
    void TearDown() override
    {
        m_login.reset();
        m_entity->UnInit();
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // Runs a direct log-in and returns the dialog's result; pDlg is left for checks.
    int Direct(QClientInitCtrl& dlg, const QString& strPassword)
    {
        dlg.InitDialog();
        EXPECT_EQ(0, dlg.Init(m_login.get()));
        int nResult = -1;
        // Closes the dialog when the log-in failed and it showed itself again.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (dlg.isVisible() && dlg.TipText().startsWith("Login Fail")) {
                // Where the failure left the focus, seen while the dialog shows (hiding it moves the
                // focus on when the window had become active).
                m_pFocusAtFailure = dlg.focusWidget();
                dlg.reject();
            }
        });
        watch.start(50);
        QTimer::singleShot(60000, &dlg, &QDialog::reject);
        nResult =
            dlg.LoginDirect("127.0.0.1", QString::number(m_sim.Port()), "admin", strPassword, false, false);
        return nResult;
    }

    platformsim::PlatformSim m_sim;
    // The SDK's timers on a clock the case moves on (the entity owns it).
    bool m_bDrivenClock = false;
    wbl::DTimerMgr* m_clock = nullptr;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    std::unique_ptr<QSdkLogin> m_login;
    QWidget* m_pFocusAtFailure = nullptr;
};

TEST_F(LoginDialogTest, RightPasswordAccepts)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    int nShown = 0;
    QObject::connect(&dlg, &QClientInitCtrl::sgnShown, [&] { ++nShown; });
    EXPECT_EQ(1, Direct(dlg, "Adm1n-pass"));
    // The steps that fail on the way (no favourites or alarm component here)
    // come while the log-in goes on: the dialog never showed and kept the password.
    EXPECT_EQ(0, nShown);
    EXPECT_EQ(QString("Adm1n-pass"), dlg.findChild<QLineEdit*>("leUserPwd")->text());
    EXPECT_TRUE(m_login->IsLoggedIn());
    EXPECT_EQ("admin", m_login->Info().strUser);
    EXPECT_EQ(1, m_sim.LoginCount());
    // The account is remembered, its password never in the file.
    const QByteArray ini = dir.ReadConfig("loginconfig.ini");
    EXPECT_TRUE(ini.contains("IP1=127.0.0.1"));
    EXPECT_TRUE(ini.contains("UserName1=admin"));
    EXPECT_FALSE(ini.contains("Adm1n-pass"));
}

TEST_F(LoginDialogTest, WrongPasswordShowsMappedText)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    EXPECT_EQ(0, Direct(dlg, "wrong"));
    EXPECT_FALSE(m_login->IsLoggedIn());
    EXPECT_EQ(QString("Login Fail - Invalid Password"), dlg.TipText());
    // The password field is emptied for a new try.
    auto* pPwd = dlg.findChild<QLineEdit*>("leUserPwd");
    ASSERT_NE(nullptr, pPwd);
    EXPECT_TRUE(pPwd->text().isEmpty());
    EXPECT_EQ(pPwd, m_pFocusAtFailure);
    EXPECT_EQ(QString("login"), dlg.findChild<QToolButton*>("btnLogin")->text());
}

// The SDK's timers fire only when the case moves their clock on: a session that went on by
// itself would log in again at the reconnect ticks the case brings.
class LoginDialogOnADrivenClock : public LoginDialogTest {
protected:
    LoginDialogOnADrivenClock() { m_bDrivenClock = true; }
};

TEST_F(LoginDialogOnADrivenClock, AnOrganisationDownloadCutOffEndsTheSessionWithItsReasonShown)
{
    apptest::ProgramDir dir;
    auto* cms = dynamic_cast<RWSdk::CMSClientMdl*>(m_entity->GetModule(RWSdk::RWSDK_MDL_CMS));
    ASSERT_NE(nullptr, cms);
    m_sim.SetHandler(CFLCUGetOrgTreeRequest::kOperation,
                     [](platformsim::Connection& connection, CFLMessage*, platformsim::Received&) {
                         connection.Drop();
                         return static_cast<CFLMessageResponse*>(nullptr);
                     });
    QClientInitCtrl dlg;
    dlg.InitDialog();
    ASSERT_EQ(0, dlg.Init(m_login.get()));
    const QString strReason("Init DeviceInfo Fail - Unknow");
    QStringList tips;
    QTimer watch;
    bool bMoved = false;
    wbl::DRefPtr<RWSdk::RWSDKMessage> probe(new RWSdk::RWSDKMessage(RWSdk::RWSDK_CMD_CHECK_CONN));
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (tips.isEmpty() || tips.last() != dlg.TipText())
            tips << dlg.TipText();
        // Once the session has ended, ten reconnect periods pass on the SDK's clock; the dialog
        // closes when what their ticks queued in the module has been handled.
        if (!bMoved && dlg.TipText() == strReason && !cms->IsLogined() && !cms->IsRestoringSession()) {
            bMoved = m_clock->Advance(10 * RWSdk::CMSClientMdl::kReconnectMs) >= 0;
        } else if (bMoved && cms->DispatchAtOnce(probe.get())) {
            dlg.reject();
        }
    });
    watch.start(20);
    QTimer::singleShot(60000, &dlg, &QDialog::reject);
    EXPECT_EQ(
        0, dlg.LoginDirect("127.0.0.1", QString::number(m_sim.Port()), "admin", "Adm1n-pass", false, false));
    EXPECT_TRUE(bMoved) << "the session did not end";
    EXPECT_EQ(strReason, dlg.TipText()) << tips.join(" | ").toStdString();
    EXPECT_FALSE(tips.contains("NULL")) << tips.join(" | ").toStdString();
    EXPECT_EQ(2, m_sim.CountOf(CFLCULoginRequest::kOperation)) << "the pre-log-in and the log-in only";
    EXPECT_FALSE(cms->IsLogined());
    EXPECT_FALSE(cms->IsRestoringSession());
    // A report of the idle component says nothing and leaves the reason.
    dlg.OnInitStatus(0, "NULL", -1);
    EXPECT_EQ(strReason, dlg.TipText());
}

TEST_F(LoginDialogTest, FieldsAreCheckedServerFirstAndNothingIsSentForARefusal)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    dlg.InitDialog();
    ASSERT_EQ(0, dlg.Init(m_login.get()));
    // The form's notes beside the fields are emptied; the update link is hidden.
    EXPECT_TRUE(dlg.findChild<QLabel*>("lblTipsUserName")->text().isEmpty());
    EXPECT_TRUE(dlg.findChild<QLabel*>("lblTipsUserPwd")->text().isEmpty());
    EXPECT_FALSE(dlg.findChild<QLabel*>("lbupdate")->isVisibleTo(&dlg));
    const QString strPort = QString::number(m_sim.Port());
    struct Case {
        const char* pszServer;
        QString strPort;
        const char* pszPassword;
        const char* pszTip;
    };
    const char kBadServer[] = "server IP/DNS is not right!";
    const char kEmpty[] = "login failed,Login info is empty";
    const Case cases[] = {
        {"not a host!", strPort, "x", kBadServer},
        // The server is checked before any field is found empty.
        {"", strPort, "", kBadServer},
        {"not a host!", "", "", kBadServer},
        {"10.0.0.256", strPort, "x", kBadServer},
        {"localhost", strPort, "x", kBadServer},
        {"kva.COM", strPort, "x", kBadServer},
        {"::1", strPort, "x", kBadServer},
        {"127.0.0.1", strPort, "", kEmpty},
        {"127.0.0.1", "", "x", kEmpty},
        {"127.0.0.1", "90ab", "x", "server port is not right!"},
        {"127.0.0.1", "70000", "x", "server port is not right!"},
        {"127.0.0.1", "0", "x", "server port is not right!"},
    };
    auto* pLogin = dlg.findChild<QToolButton*>("btnLogin");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszServer) + " / " + c.strPort.toStdString());
        dlg.hide();
        dlg.findChild<QComboBox*>("cbServerIP")->setEditText(c.pszServer);
        dlg.findChild<QLineEdit*>("leServerPort")->setText(c.strPort);
        dlg.findChild<QLineEdit*>("leUserName")->setText("admin");
        dlg.findChild<QLineEdit*>("leUserPwd")->setText(c.pszPassword);
        dlg.OnBtnLogin();
        EXPECT_EQ(QString(c.pszTip), dlg.TipText());
        // The operator reads why: the dialog is on screen, and stays idle.
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(QString("login"), pLogin->text());
    }
    EXPECT_EQ(0, static_cast<int>(m_sim.Requests().size()));
    dlg.reject();
}

TEST_F(LoginDialogTest, WithoutAComponentTheLogInWaitsAndCancelIsAccepted)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    dlg.InitDialog();
    dlg.findChild<QComboBox*>("cbServerIP")->setEditText("127.0.0.1");
    dlg.findChild<QLineEdit*>("leServerPort")->setText(QString::number(m_sim.Port()));
    dlg.findChild<QLineEdit*>("leUserName")->setText("admin");
    dlg.findChild<QLineEdit*>("leUserPwd")->setText("Adm1n-pass");
    auto* pLogin = dlg.findChild<QToolButton*>("btnLogin");
    dlg.OnBtnLogin();
    EXPECT_EQ(QString("Cancel"), pLogin->text());
    EXPECT_TRUE(dlg.TipText().isEmpty());
    dlg.OnBtnLogin();
    EXPECT_EQ(QString("login"), pLogin->text());
    EXPECT_TRUE(dlg.TipText().isEmpty());
    EXPECT_EQ(0, static_cast<int>(m_sim.Requests().size()));
}

// An older client than the server asks for: the status names it, a link offers
// the package under the platform's web address, and following it opens the
// browser (the desktop's opener) and ends the start-up.
TEST_F(LoginDialogTest, ARefusedVersionOffersThePackageAndItsLinkEndsTheStartUp)
{
    apptest::ProgramDir dir;
    {
        QFile version(dir.File("Version.xml"));
        ASSERT_TRUE(version.open(QIODevice::WriteOnly));
        version.write("<?xml version=\"1.0\"?><client version=\"2\"/>");
    }
    // The component reads the version file of the folder it starts in.
    m_login.reset(new QSdkLogin(m_entity.get()));
    QTemporaryDir bin;
    const QString strOpened = bin.filePath("opened.txt");
    {
        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(strOpened)
                         .toUtf8());
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);

    QClientInitCtrl dlg;
    dlg.InitDialog();
    ASSERT_EQ(0, dlg.Init(m_login.get()));
    auto* pLink = dlg.findChild<QLabel*>("lbupdate");
    ASSERT_NE(nullptr, pLink);
    QString strLinkText;
    bool bLinkShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dlg.isVisible() || dlg.TipText() != "Login Fail - Update Client Version")
            return;
        bLinkShown = pLink->isVisible();
        strLinkText = pLink->text();
        watch.stop();
        // The operator follows the link.
        emit pLink->linkActivated(strLinkText.section('"', 1, 1));
    });
    watch.start(20);
    QTimer::singleShot(60000, &dlg, &QDialog::reject);
    const int nResult =
        dlg.LoginDirect("127.0.0.1", QString::number(m_sim.Port()), "admin", "Adm1n-pass", false, false);
    qputenv("PATH", oldPath);
    EXPECT_EQ(0, nResult);
    EXPECT_TRUE(bLinkShown) << "the update link is on screen beside the status";
    const QString strWeb = QString::fromUtf8(m_login->Component()->GetWebUrl().c_str());
    ASSERT_TRUE(strWeb.startsWith("http://127.0.0.1:")) << strWeb.toStdString();
    const QString strPackage = strWeb + "/admin/KVAClient.zip";
    EXPECT_EQ(QString("<a href=\"%1\">Update</a>").arg(strPackage), strLinkText);
    EXPECT_EQ(QString("have quit loginning"), dlg.TipText());
    EXPECT_FALSE(m_login->IsLoggedIn());
    ASSERT_TRUE(apptest::WaitFor([&] { return QFile::exists(strOpened); }, "the browser opened",
                                 [&] { return QString("nothing in %1").arg(strOpened); }));
    EXPECT_EQ(strPackage + "\n", QString::fromUtf8(apptest::ReadFile(strOpened)));
    // Any other status takes the link away.
    dlg.ShowTip("login...");
    EXPECT_FALSE(pLink->isVisibleTo(&dlg));
}

// What the saved settings bring into the dialog: the server row opens where a
// server or the port is missing, with the focus on what to type first; each
// server brings its account, the password only when it was remembered.
TEST_F(LoginDialogTest, TheSavedServersAndAccountsFillTheDialog)
{
    apptest::ProgramDir dir;
    const auto widgets = [](QClientInitCtrl& dlg) {
        return std::make_tuple(dlg.findChild<QComboBox*>("cbServerIP"), dlg.findChild<QWidget*>("wgtServer"),
                               dlg.findChild<QLineEdit*>("leUserName"),
                               dlg.findChild<QLineEdit*>("leUserPwd"),
                               dlg.findChild<QCheckBox*>("cbMemorizePwd"));
    };
    {
        QClientInitCtrl dlg;
        dlg.InitDialog();
        auto [pServers, pServerRow, pUser, pPwd, pRemember] = widgets(dlg);
        ASSERT_EQ(1, pServers->count()) << "no saved server: one empty item";
        EXPECT_TRUE(pServers->itemText(0).isEmpty());
        EXPECT_TRUE(pServerRow->isVisibleTo(&dlg));
        EXPECT_EQ(pUser, dlg.focusWidget());
        EXPECT_FALSE(pRemember->isChecked());
        (void)pPwd;
    }
    {
        QSettings ini(dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
        ini.setValue("Login_Info/IP1", "127.0.0.1");
        ini.setValue("Login_Info/IP2", "10.0.0.9");
        ini.setValue("Login_Info/Port", "");
        ini.setValue("Login_Info/UserName1", "admin");
        ini.setValue("Login_Info/MemorizePwd1", 1);
        ini.setValue("Login_Info/UserPwd1", QLoginConfig::EncodePassword("Adm1n-pass"));
        ini.setValue("Login_Info/UserName2", "guest");
        ini.setValue("Login_Info/MemorizePwd2", 0);
        ini.setValue("Login_Info/UserPwd2", QLoginConfig::EncodePassword("guest-pass"));
    }
    QClientInitCtrl dlg;
    dlg.InitDialog();
    auto [pServers, pServerRow, pUser, pPwd, pRemember] = widgets(dlg);
    ASSERT_EQ(2, pServers->count());
    EXPECT_TRUE(pServerRow->isVisibleTo(&dlg)) << "the port is missing";
    EXPECT_EQ(dlg.findChild<QLineEdit*>("leServerPort"), dlg.focusWidget());
    struct Pick {
        int nIndex;
        const char* pszUser;
        const char* pszPassword;
        bool bRemembered;
    };
    for (const Pick& pick : {Pick{0, "admin", "Adm1n-pass", true}, Pick{1, "guest", "", false},
                             Pick{0, "admin", "Adm1n-pass", true}}) {
        pServers->setCurrentIndex(pick.nIndex);
        EXPECT_EQ(QString(pick.pszUser), pUser->text()) << pick.nIndex;
        EXPECT_EQ(QString(pick.pszPassword), pPwd->text()) << pick.nIndex;
        EXPECT_EQ(pick.bRemembered, pRemember->isChecked()) << pick.nIndex;
    }
}

// Auto log-in remembers the password: ticking it ticks "remember pwd", which
// stays when it is unticked; with it saved the dialog never shows itself.
TEST_F(LoginDialogTest, AutoLogInRemembersThePasswordAndKeepsTheDialogHidden)
{
    apptest::ProgramDir dir;
    {
        QClientInitCtrl dlg;
        dlg.InitDialog();
        auto* pAuto = dlg.findChild<QCheckBox*>("cbAutoLogin");
        auto* pRemember = dlg.findChild<QCheckBox*>("cbMemorizePwd");
        pAuto->click();
        EXPECT_TRUE(pAuto->isChecked());
        EXPECT_TRUE(pRemember->isChecked());
        pAuto->click();
        EXPECT_FALSE(pAuto->isChecked());
        EXPECT_TRUE(pRemember->isChecked()) << "unticking auto log-in leaves it";
    }
    {
        QSettings ini(dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
        ini.setValue("Login_Info/AutoLogin", 1);
    }
    QClientInitCtrl dlg;
    dlg.InitDialog();
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible()) << "it logs in by itself";
}

// A direct log-in asked with auto log-in ticks "remember pwd" but leaves the
// saved auto log-in as it was; the user name is saved without its blanks.
TEST_F(LoginDialogTest, ADirectAutoLogInLeavesTheSavedFlagAndSavesTheNameTrimmed)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    dlg.InitDialog();
    ASSERT_EQ(0, dlg.Init(m_login.get()));
    QTimer::singleShot(60000, &dlg, &QDialog::reject);
    EXPECT_EQ(
        1, dlg.LoginDirect("127.0.0.1", QString::number(m_sim.Port()), " admin ", "Adm1n-pass", false, true));
    EXPECT_TRUE(dlg.findChild<QCheckBox*>("cbMemorizePwd")->isChecked());
    const QByteArray ini = dir.ReadConfig("loginconfig.ini");
    EXPECT_TRUE(ini.contains("AutoLogin=0")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("UserName1=admin\n")) << ini.toStdString();
}

// The dialog is a see-through window its ground paints whole, so that no corner
// comes out black without a compositor; its two buttons keep the form's size.
TEST_F(LoginDialogTest, TheSeeThroughDialogIsPaintedWholeByItsGround)
{
    apptest::ProgramDir dir;
    QClientInitCtrl dlg;
    dlg.InitDialog();
    EXPECT_TRUE(dlg.testAttribute(Qt::WA_TranslucentBackground));
    const QImage shot = dlg.grab().toImage();
    for (const QPoint& at : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() - 1),
                             QPoint(shot.width() / 2, shot.height() - 2)})
        EXPECT_EQ(255, shot.pixelColor(at).alpha()) << at.x() << "," << at.y();
    for (const char* pszButton : {"btnLogin", "btnQuit"})
        EXPECT_EQ(QSize(72, 24), dlg.findChild<QToolButton*>(pszButton)->size()) << pszButton;
}

// Cancel while the server has not answered yet changes nothing: the log-in goes on.
TEST_F(LoginDialogTest, CancelBeforeTheServersAnswerChangesNothing)
{
    apptest::ProgramDir dir;
    m_sim.SetNoAnswer(CFLCULoginRequest::kOperation, true);
    QClientInitCtrl dlg;
    dlg.InitDialog();
    ASSERT_EQ(0, dlg.Init(m_login.get()));
    dlg.findChild<QComboBox*>("cbServerIP")->setEditText("127.0.0.1");
    dlg.findChild<QLineEdit*>("leServerPort")->setText(QString::number(m_sim.Port()));
    dlg.findChild<QLineEdit*>("leUserName")->setText("admin");
    dlg.findChild<QLineEdit*>("leUserPwd")->setText("Adm1n-pass");
    auto* pLogin = dlg.findChild<QToolButton*>("btnLogin");
    dlg.OnBtnLogin();
    ASSERT_TRUE(apptest::WaitFor([&] { return m_sim.CountOf(CFLCULoginRequest::kOperation) >= 1; }));
    ASSERT_EQ(-1, m_login->LoginState());
    const QString strTip = dlg.TipText();
    dlg.OnBtnLogin();
    EXPECT_EQ(QString("Cancel"), pLogin->text());
    EXPECT_EQ(strTip, dlg.TipText());
    EXPECT_EQ(-1, m_login->LoginState());
    dlg.OnBtnQuit();
}

}  // namespace
