// Menu rights: which home tiles a rights list switches on, the server
// version test, and the application's handling of the SDK's messages.
#include <QFile>

#include <mutex>
#include <thread>

#include "AppTestSupport.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/LoginMsg.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QMenuRights.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QIniSettings.h"
#include "platformsim/PlatformSim.h"
#include "wbl/log/DPrintLog.h"

using namespace GXM;

namespace {

// Fills in the three settings of Localcfg.ini that the tests below vary. They call it before
// building the page or the application, so that the values are on disk by the time anything reads
// them.
void WriteLocalCfg(const apptest::ProgramDir& dir, bool bByMenuRight, int nLanguage, int nIvs)
{
    QIniSettings ini(dir.ConfigFile("Localcfg.ini"));
    ini.WriteBool("ModuleVisible", "ByMenuRight", bByMenuRight);
    ini.WriteInt("Language", "type", nLanguage);
    ini.WriteInt("IVSModule", "enable", nIvs);
}

// The enabled tiles as "row:index" texts, rows b, e, s.
QStringList EnabledTiles(const QKVAHomePage& home)
{
    // The texts come out row by row and by rising index. QStringList compares in order, so an
    // expected list must be written in the same order: tiles 1 of the basic row and 0 of the
    // settings row give "b:1", "s:0", never the reverse.
    QStringList out;
    // The two arrays run in step: r picks both the row and its letter.
    const QHomeTileRow* rows[] = {home.Basic(), home.Extended(), home.Setting()};
    const char* names[] = {"b", "e", "s"};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < rows[r]->Count(); ++i)
            if (rows[r]->IsTileEnabled(i))
                out << QString("%1:%2").arg(names[r]).arg(i);
    return out;
}

// Six basic, fourteen extended and four settings tiles, in the order EnabledTiles gives them. A
// tile added to a row of the page has to be added here too, or each comparison with the full set
// fails.
const QStringList kAllTiles = {"b:0",  "b:1",  "b:2",  "b:3",  "b:4", "b:5", "e:0", "e:1",
                               "e:2",  "e:3",  "e:4",  "e:5",  "e:6", "e:7", "e:8", "e:9",
                               "e:10", "e:11", "e:12", "e:13", "s:0", "s:1", "s:2", "s:3"};

// Needs no page, as the check works on the text alone. The rejected texts each miss one part: a
// prefix with an underscore, a high enough major or minor number, the R part or the upper case.
// The eleven-digit major does not fit 32 bits; cut down to them it would be 1215752191 and pass as
// a high version, so it has to be refused.
TEST(MenuRights, ServerVersionTest)
{
    const struct {
        const char* pszVersion;
        bool bQualifies;
    } cases[] = {
        {"KVA_V3.11.0.R.20200101", true},
        {"KVA_V3.12.0.R.x", true},
        {"A_B_V3.11.7.R.", true},
        {"KVA_V3x11y0zRw", true},   // the dots match any character
        {"KVA_V4.0.0.R.1", false},  // minor below 11
        {"KVA_V3.10.9.R.1", false},
        {"KVA_V2.11.0.R.1", false},
        {"KVA_V3.11.0", false},
        {"V3.11.0.R.1", false},
        {"kva_v3.11.0.r.1", false},  // case-sensitive
        {"KVA_V99999999999.11.0.R.1", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bQualifies, QMenuRights::ServerQualifies(c.pszVersion)) << c.pszVersion;
}

// Ties the rights table to the real page: each entry's row and index must lead to the button with
// the entry's object name. Moving or inserting a tile without changing the table fails here,
// before a right can switch on the wrong tile.
TEST(MenuRights, RightsTableNamesTheTiles)
{
    QKVAHomePage home;
    const int ids[] = {901, 902, 903, 904, 905, 906, 907, 908, 911, 912,    913,   914,
                       915, 916, 917, 918, 922, 930, 931, 932, 940, 102001, 102002};
    for (int nRight : ids) {
        const QMenuRights::TileRight* pEntry = QMenuRights::TileOf(nRight);
        // Stops the test on a missing entry, because the lines below read through the pointer.
        ASSERT_NE(nullptr, pEntry) << nRight;
        QHomeTileRow* rows[] = {home.Basic(), home.Extended(), home.Setting()};
        // The entry's row serves as the array index, so its values must keep the order basic 0,
        // extended 1, settings 2.
        QHomeTileRow* pRow = rows[pEntry->row];
        ASSERT_LT(pEntry->nIndex, pRow->Count());
        EXPECT_EQ(QString(pEntry->pszObjectName), pRow->Button(pEntry->nIndex)->objectName()) << nRight;
    }
    // 909 falls in a gap between known ids. A number without a tile gives null, which a caller has
    // to check for.
    EXPECT_EQ(nullptr, QMenuRights::TileOf(909));
    EXPECT_EQ(nullptr, QMenuRights::TileOf(0));
}

TEST(MenuRights, TilesFollowTheRights)
{
    // The full set less e:4 to e:8, the tiles that go when the IVS module is hidden.
    const QStringList kNoIvs = {"b:0", "b:1",  "b:2",  "b:3",  "b:4",  "b:5", "e:0", "e:1", "e:2", "e:3",
                                "e:9", "e:10", "e:11", "e:12", "e:13", "s:0", "s:1", "s:2", "s:3"};
    const struct {
        const char* pszName;
        bool bByMenuRight;
        int nLanguage;
        // A 0 hides the IVS tiles only together with language 2; with language 1 the cases below
        // still expect them.
        int nIvs;
        const char* pszVersion;
        QVector<int> rights;
        // What is on after Apply. When checking is off or the version does not qualify, the list
        // is ignored and all available tiles come on; otherwise the listed ones join those already
        // on. In the first case 901 adds b:0 and 102001 adds e:0, beside s:0 and s:3.
        QStringList enabled;
    } cases[] = {
        {"rights apply", true, 1, 0, "KVA_V3.11.0.R.1", {901, 102001}, {"b:0", "e:0", "s:0", "s:3"}},
        {"server too new for the test", true, 1, 0, "KVA_V4.0.0.R.1", {901}, kAllTiles},
        {"version unknown", true, 1, 0, "", {901}, kAllTiles},
        {"checking off", false, 1, 0, "KVA_V3.11.0.R.1", {901}, kAllTiles},
        {"ivs hidden by English install", true, 2, 0, "KVA_V3.11.0.R.1", {911, 914}, {"e:10", "s:0", "s:3"}},
        {"ivs shown", true, 2, 1, "KVA_V3.11.0.R.1", {911, 922, 931}, {"e:4", "e:5", "e:8", "s:0", "s:3"}},
        {"all on without ivs", false, 2, 0, "", {}, kNoIvs},
        {"unknown ids ignored", true, 1, 0, "KVA_V3.11.0.R.1", {1, 909, 918, -5}, {"s:0", "s:2", "s:3"}},
        {"empty list", true, 1, 0, "KVA_V3.11.0.R.1", {}, {"s:0", "s:3"}},
    };
    // The local configuration and local resources tiles of the settings row start on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new directory for each case keeps one case's settings from reaching the next.
        apptest::ProgramDir dir;
        WriteLocalCfg(dir, c.bByMenuRight, c.nLanguage, c.nIvs);
        QKVAHomePage home;
        QMenuRights rights;
        rights.SetServerVersion(c.pszVersion);
        rights.SetRights(c.rights);
        rights.Apply(&home, c.bByMenuRight);
        EXPECT_EQ(c.enabled, EnabledTiles(home));
    }
}

// SetRights replaces the list, but Apply never switches a tile off. After {901} and then {902},
// b:0 is still on although the second list lacks it.
TEST(MenuRights, ALaterListOnlyAddsTiles)
{
    apptest::ProgramDir dir;
    WriteLocalCfg(dir, true, 1, 0);
    QKVAHomePage home;
    home.resize(1280, 900);
    // isVisible() is true only when the parents are shown as well, so the checks below need the
    // page on screen.
    home.show();
    QMenuRights rights;
    rights.SetServerVersion("KVA_V3.11.0.R.1");
    rights.SetRights({901});
    rights.Apply(&home, true);
    EXPECT_TRUE(home.Basic()->Button(0)->isVisible());
    EXPECT_FALSE(home.Basic()->Button(1)->isVisible());
    rights.SetRights({902});
    rights.Apply(&home, true);
    // The playback right opens the record query tile as well.
    EXPECT_EQ(QStringList({"b:0", "b:1", "e:13", "s:0", "s:3"}), EnabledTiles(home));
    // The row lays out what is switched on: the second tile now shows.
    EXPECT_TRUE(home.Basic()->Button(1)->isVisible());
}

TEST(MenuRights, WithoutLocalSettingsEveryTileIsOn)
{
    apptest::ProgramDir dir;
    // Guards the premise: with a settings file present, the defaults would not be what is tested.
    ASSERT_FALSE(QFile::exists(dir.ConfigFile("Localcfg.ini")));
    EXPECT_TRUE(QKVAHomePage::IsIvsModuleEnabled());
    QKVAHomePage home;
    EXPECT_EQ(0, home.EnableAllTiles());
    EXPECT_EQ(kAllTiles, EnabledTiles(home));
}

TEST(MenuRights, SdkMessagesByType)
{
    apptest::ProgramDir dir;
    QKVAClientApp app;
    int nUpdates = 0;
    int nGroups = 0;
    // The lambdas run inside the emitting call, so the counters can be read right after each
    // message without an event loop.
    QObject::connect(&app, &QKVAClientApp::sgnUpdateMenuRights, [&] { ++nUpdates; });
    QObject::connect(&app, &QKVAClientApp::sgnGetGroup, [&] { ++nGroups; });

    // A null message, and further down a null application pointer, is answered with -1.
    EXPECT_EQ(-1, QKVAClientApp::OnSDKCallback(0, nullptr, &app));
    RWSdk::GetMenuRightMsg rights;
    EXPECT_EQ(-1, QKVAClientApp::OnSDKCallback(0, &rights, nullptr));
    // The last text shows how ids are read: the leading digits count and the rest is dropped, so
    // "12abc" becomes 12.
    rights.m_rights = {"901", "102001", "12abc"};
    EXPECT_EQ(0, QKVAClientApp::OnSDKCallback(0, &rights, &app));
    EXPECT_EQ(QVector<int>({901, 102001, 12}), app.MenuRights().Rights());
    EXPECT_TRUE(app.MenuRights().IsReceived());
    // A list without texts empties the rights and still tells of it.
    rights.m_rights.clear();
    EXPECT_EQ(0, app.HandlePlatFormSDKBack(&rights));
    EXPECT_TRUE(app.MenuRights().Rights().isEmpty());
    EXPECT_EQ(2, nUpdates);
    // A failed query is no list: what was received stays.
    app.MenuRights().SetRights({901});
    // A result other than 0 marks the query as failed. The message still counts as handled and
    // returns 0, but neither the rights nor the update count changes.
    rights.m_nResult = 1;
    EXPECT_EQ(0, app.HandlePlatFormSDKBack(&rights));
    EXPECT_EQ(QVector<int>({901}), app.MenuRights().Rights());
    EXPECT_EQ(2, nUpdates);

    RWSdk::LoginMsg login;
    std::snprintf(login.m_szPlatformVersion, sizeof login.m_szPlatformVersion, "KVA_V3.11.2.R.7");
    EXPECT_EQ(0, app.HandlePlatFormSDKBack(&login));
    EXPECT_EQ(QString("KVA_V3.11.2.R.7"), app.MenuRights().ServerVersion());
    // A version that fills its field without a NUL is read to the field's end.
    std::memset(login.m_szPlatformVersion, 'v', sizeof login.m_szPlatformVersion);
    EXPECT_EQ(0, app.HandlePlatFormSDKBack(&login));
    // 64 is the length of the version field, so reading stopped at its end and not at some later
    // zero byte.
    EXPECT_EQ(64, app.MenuRights().ServerVersion().size());

    RWSdk::RWSDKCBMessage group(RWSdk::RWSDK_CMD_GET_GROUP, RWSdk::RWSDK_MSG_KIND_RESPONSE, 1, 0);
    EXPECT_EQ(0, app.HandlePlatFormSDKBack(&group));
    EXPECT_EQ(1, nGroups);
    // These three messages each differ from the accepted one in a single argument: the result, the
    // kind or the command. Each difference alone is enough for -1 and no signal.
    RWSdk::RWSDKCBMessage failed(RWSdk::RWSDK_CMD_GET_GROUP, RWSdk::RWSDK_MSG_KIND_RESPONSE, 1, 3);
    RWSdk::RWSDKCBMessage notice(RWSdk::RWSDK_CMD_GET_GROUP, RWSdk::RWSDK_MSG_KIND_NOTIFY, 1, 0);
    RWSdk::RWSDKCBMessage other(RWSdk::RWSDK_CMD_GET_OWNER_FILE, RWSdk::RWSDK_MSG_KIND_RESPONSE, 1, 0);
    for (RWSdk::RWSDKCBMessage* pMsg : {&failed, &notice, &other})
        EXPECT_EQ(-1, app.HandlePlatFormSDKBack(pMsg));
    EXPECT_EQ(1, nGroups);
}

// The running program: lists from the SDK's thread reach the tiles 20 ms
// later, two close lists in one update with the second list.
TEST(MenuRights, ListsFromTheSdkThreadReachTheTiles)
{
    apptest::ProgramDir dir;
    WriteLocalCfg(dir, true, 1, 0);
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "R1ghts-pass");
    {
        QKVAClientApp app;
        // The port is known only once the simulator has started, so the arguments are built after
        // that.
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "R1ghts-pass"});
        ASSERT_TRUE(app.InitInstance());
        QKVAHomePage* pHome = app.HomePage();
        ASSERT_NE(nullptr, pHome);
        // The simulator's server gives no rights list: checking does not apply yet.
        EXPECT_EQ(kAllTiles, EnabledTiles(*pHome));

        // A fresh page state: everything off, then rights from the SDK thread.
        for (QHomeTileRow* pRow : {pHome->Basic(), pHome->Extended(), pHome->Setting()})
            for (int i = 0; i < pRow->Count(); ++i)
                pRow->SetTileEnabled(i, false);
        // The login goes first, because without a qualifying version the lists would switch on
        // everything. The messages live on this thread's stack and are gone before the update
        // runs, so the handler must have taken what it needs by the time each call returns.
        std::thread sdk([&] {
            RWSdk::LoginMsg login;
            std::snprintf(login.m_szPlatformVersion, sizeof login.m_szPlatformVersion, "KVA_V3.11.0.R.1");
            QKVAClientApp::OnSDKCallback(0, &login, &app);
            RWSdk::GetMenuRightMsg first;
            first.m_rights = {"902"};
            QKVAClientApp::OnSDKCallback(0, &first, &app);
            RWSdk::GetMenuRightMsg second;
            second.m_rights = {"901", "102001"};
            QKVAClientApp::OnSDKCallback(0, &second, &app);
        });
        // Joining blocks the main thread without running its events, so no update can slip in
        // between the two lists. Tiles b:1 and e:13, which 902 would open, must therefore stay
        // off.
        sdk.join();
        ASSERT_TRUE(apptest::WaitFor([&] { return pHome->Basic()->IsTileEnabled(0); }));
        EXPECT_FALSE(app.IsMenuRightUpdatePending());
        // One update, made after both lists arrived, applied the second only.
        EXPECT_EQ(QStringList({"b:0", "e:0"}), EnabledTiles(*pHome));
        // The application is shut down and destroyed while the simulator still runs, so it does
        // not see the server vanish.
        app.ExitInstance();
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Rights that are there before the start-up reaches the tiles are applied at once, with their own
// log line, and once more when the main window shows.
TEST(MenuRights, RightsBeforeTheStartAreAppliedAtOnceAndAgainAtTheShow)
{
    apptest::ProgramDir dir;
    WriteLocalCfg(dir, true, 1, 0);
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "R1ghts-pass");
    // Log lines can come from other threads than the test's, so both the hook and the counting
    // take this lock.
    std::mutex mutex;
    std::vector<std::string> lines;
    // The logger is shared by the whole process; its level is kept here and put back at the end
    // for the tests that follow.
    const int nOldLevel = wbl::DPrintLog::instance().GetLevel();
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_INFO);
    wbl::DPrintLog::instance().SetHook([&](int, const std::string& strLine) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(strLine);
    });
    // Counts lines that contain the text, one per line however often it occurs in it.
    auto count = [&](const char* pszText) {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const std::string& line : lines)
            n += line.find(pszText) != std::string::npos;
        return n;
    };
    {
        QKVAClientApp app;
        // Set before InitInstance, so the start-up finds a received list without waiting for the
        // server.
        app.MenuRights().SetRights({901});
        ASSERT_TRUE(app.MenuRights().IsReceived());
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "R1ghts-pass"});
        ASSERT_TRUE(app.InitInstance());
        // One line from the start-up and one from the show: a count of 0 means a step was skipped,
        // 2 that it ran twice.
        EXPECT_EQ(1, count("QKVAClientApp::UpdateOnceBeforeShow"));
        EXPECT_EQ(1, count("QKVAClientApp::UpdateMenuRightBeforeShow"));
        // The platform's own answer may come later; it is applied by the timer, as any list.
        EXPECT_TRUE(apptest::WaitFor([&] { return !app.IsMenuRightUpdatePending(); }));
        app.ExitInstance();
    }
    // The hook refers to the local mutex and lines, so it must be gone before they are. Removing
    // it after the application's scope still catches what is logged during shutdown.
    wbl::DPrintLog::instance().SetHook(nullptr);
    wbl::DPrintLog::instance().SetLevel(nOldLevel);
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
