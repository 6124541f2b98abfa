// The KVAClient program on Xvfb against the platform simulator: start, direct
// log-in, the main window's pixels, the log-level message of a second start,
// the re-login after the server dropped the connection, and the return to the
// log-in dialog after the platform deleted the user.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppTestSupport.h"
#include "gui/app/CommandLineServices.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QZrApplication.h"
#include "gui/common/QSkinPalette.h"
#include "platformsim/PlatformSim.h"

using GXM::QSkinPalette;

namespace {

// xdotool's output lines; empty when it fails.
QStringList Xdo(const QStringList& args)
{
    QProcess xdo;
    xdo.start("xdotool", args);
    if (!xdo.waitForFinished(30000) || xdo.exitCode() != 0)
        return {};
    return QString::fromUtf8(xdo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool XdoRuns(const QStringList& args)
{
    QProcess xdo;
    xdo.start("xdotool", args);
    return xdo.waitForFinished(30000) && xdo.exitStatus() == QProcess::NormalExit && xdo.exitCode() == 0;
}

QSize WindowSize(const QString& strWindow)
{
    QSize size;
    for (const QString& strLine : Xdo({"getwindowgeometry", "--shell", strWindow})) {
        if (strLine.startsWith("WIDTH="))
            size.setWidth(strLine.mid(6).toInt());
        else if (strLine.startsWith("HEIGHT="))
            size.setHeight(strLine.mid(7).toInt());
    }
    return size;
}

// A shown window of the process of that size, or empty.
QString ShownWindow(qint64 nPid, const QSize& size)
{
    for (const QString& strWindow : Xdo({"search", "--onlyvisible", "--pid", QString::number(nPid)}))
        if (WindowSize(strWindow) == size)
            return strWindow;
    return QString();
}

class ClientProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "Adm1n-pass");
    }
    void TearDown() override
    {
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    QStringList Direct(const QString& strPassword)
    {
        return {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", strPassword};
    }

    platformsim::PlatformSim m_sim;
};

TEST_F(ClientProgram, LogsInAndShowsTheHomePage)
{
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start(Direct("Adm1n-pass"));
    ASSERT_TRUE(client.WaitLog("main window shown")) << client.Log().toStdString();
    EXPECT_EQ(1, m_sim.LoginCount());
    EXPECT_FALSE(client.Log().contains("Adm1n-pass"));

    // Tool bar, the current (home) tab's accent line, the page background and
    // the frame of the first tile, sampled once the window is painted.
    const QColor panel = QSkinPalette::Color(QSkinPalette::Panel);
    const QColor window = QSkinPalette::Color(QSkinPalette::Window);
    const QColor accent = QSkinPalette::Color(QSkinPalette::Accent);
    const QColor border = QSkinPalette::Color(QSkinPalette::Border);
    QImage shot;
    const bool bPainted = apptest::WaitFor(
        [&] {
            shot = apptest::GrabScreen("main-window");
            return !shot.isNull() && apptest::Near(shot.pixelColor(640, 12), panel, 6) &&
                   apptest::Near(shot.pixelColor(263, 64), accent, 12);
        },
        30000);
    ASSERT_TRUE(bPainted) << "see artefacts/main-window.png";
    EXPECT_TRUE(apptest::Near(shot.pixelColor(640, 1010), window, 6));
    EXPECT_TRUE(apptest::Near(shot.pixelColor(150, 38), panel, 6));  // left of the first tab slot
    // The first basic tile's frame: left edge at the row's tile origin; the page places its basic
    // row at (34, 25) under the 66-pixel bar, the row its first tile 42 in and 45 down.
    const int x = 34 + 42;
    const int y = 66 + 25 + 45 + 50;
    EXPECT_TRUE(apptest::Near(shot.pixelColor(x, y), border, 10))
        << shot.pixelColor(x, y).name().toStdString();
    EXPECT_TRUE(apptest::Near(shot.pixelColor(x - 4, y), window, 6));
}

// Neither the web engine, FFmpeg nor libcurl is loaded for the log-in dialog:
// the web engine comes with the web view plug-in, opened when a page first
// needs a view, FFmpeg's libraries when a player first opens a stream or a
// file, libcurl with the first FTP transfer.
TEST_F(ClientProgram, TheLogInDialogComesWithoutTheWebEngineOrTheMediaLibraries)
{
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start({});
    ASSERT_TRUE(client.WaitLog("log-in dialog shown")) << client.Log().toStdString();
    QFile maps(QStringLiteral("/proc/%1/maps").arg(client.Process().processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt5Widgets")) << "the program's own map was read";
    EXPECT_FALSE(mapped.contains("libQt5WebKit"));
    EXPECT_FALSE(mapped.contains("libkvawebview"));
    EXPECT_FALSE(mapped.contains("libavcodec"));
    EXPECT_FALSE(mapped.contains("libavformat"));
    EXPECT_FALSE(mapped.contains("libcurl")) << "the FTP transfers open it when first used";
    client.Stop();
}

// Installed, the program folder is only read: the user's copy of the shipped settings, the
// remembered account, the log folder and the local database of a session are in the user's
// folders, and nothing new is in the program folder.
TEST_F(ClientProgram, ASessionWritesIntoTheUsersFoldersOnly)
{
    apptest::ProgramDir dir;
    const QByteArray shippedSettings = "[OEM]\napp=KVA\nversion=3.0\n[LogLevel]\nlevel=4\n";
    {
        QFile file(dir.File("Localcfg.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shippedSettings);
    }
    dir.MakeReadOnly();
    const QStringList shipped = apptest::FilesUnder(dir.Path());
    const kva_test::UserFolders& user = dir.User();
    // The log-level socket goes to the temporary folder.
    ASSERT_TRUE(QDir().mkpath(user.Path("tmp")));
    QProcessEnvironment env;
    env.insert("TMPDIR", user.Path("tmp"));

    apptest::Client client(dir.Path());
    client.Start(Direct("Adm1n-pass"), env);
    ASSERT_TRUE(client.WaitLog("main window shown")) << client.Log().toStdString();
    const QColor panel = QSkinPalette::Color(QSkinPalette::Panel);
    EXPECT_TRUE(apptest::WaitFor([&] {
        const QImage shot = apptest::GrabScreen("user-folders-main-window");
        return !shot.isNull() && apptest::Near(shot.pixelColor(640, 12), panel, 6);
    })) << "see artefacts/user-folders-main-window.png";
    client.Process().terminate();
    ASSERT_TRUE(client.WaitExit()) << client.Log().toStdString();
    EXPECT_EQ(0, client.ExitCode()) << client.Log().toStdString();

    EXPECT_EQ(apptest::FilesUnder(dir.Path()), shipped) << "nothing new in the program folder";
    {
        // The shipped keys, and the language the first copy takes from the system locale.
        QSettings copy(user.ConfigFile("Localcfg.ini"), QSettings::IniFormat);
        EXPECT_EQ(copy.allKeys().size(), 4) << copy.allKeys().join(", ").toStdString();
        EXPECT_EQ(copy.value("OEM/app").toString(), "KVA");
        EXPECT_TRUE(copy.contains("Language/type"));
    }
    const QStringList written = apptest::FilesUnder(user.Root());
    for (const char* pszFile : {"config/KVAClient/Localcfg.ini", "config/KVAClient/loginconfig.ini",
                                "data/KVAClient/LocalRes/127.0.0.1.db"})
        EXPECT_TRUE(written.contains(pszFile)) << pszFile << " in " << written.join(", ").toStdString();
    EXPECT_EQ(
        1,
        written.filter(QRegularExpression("^data/KVAClient/log/[-_0-9]+/KVADump3\\.11\\.000\\.427246\\.txt$"))
            .size())
        << written.join(", ").toStdString();
}

// The shipped settings name no language: the first start writes the system
// locale's into the user's copy, and the log-in dialog speaks it; a later start
// under another locale keeps the user's.
TEST_F(ClientProgram, TheFirstStartTakesItsLanguageFromTheSystemLocale)
{
    const struct {
        const char* pszLocale;
        int nLanguage;
    } rows[] = {{"zh_CN.UTF-8", 1}, {"en_US.UTF-8", 2}, {"C", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLocale);
        apptest::ProgramDir dir;
        ASSERT_TRUE(QFile::copy(QString(KVA_CLIENT_DIR) + "/Localcfg.ini", dir.File("Localcfg.ini")));
        apptest::CopyTree(QString(KVA_CLIENT_DIR) + "/Language", dir.File("Language"));
        for (const char* pszLocale : {row.pszLocale, row.nLanguage == 1 ? "en_US.UTF-8" : "zh_CN.UTF-8"}) {
            QProcessEnvironment env;
            for (const char* pszName : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
                env.insert(pszName, pszLocale);
            apptest::Client client(dir.Path());
            client.Start({}, env);
            ASSERT_TRUE(client.WaitLog("log-in dialog shown")) << client.Log().toStdString();
            if (pszLocale == row.pszLocale)
                apptest::GrabScreen(QString("login-dialog-%1").arg(row.pszLocale));
            client.Stop();
            QSettings copy(dir.ConfigFile("Localcfg.ini"), QSettings::IniFormat);
            EXPECT_EQ(copy.value("Language/type").toInt(), row.nLanguage) << "started under " << pszLocale;
            EXPECT_EQ(copy.value("OEM/app").toString(), "KVA");
        }
    }
}

// The level goes through a socket in the user's private folder beside the
// instance lock (mode 0700), never through a name in the shared temporary
// folder, where another user could bind it first.
TEST_F(ClientProgram, SecondStartHandsItsLogLevelToTheFirst)
{
    apptest::ProgramDir dir;
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    QProcessEnvironment env;
    env.insert("TMPDIR", shared.path());
    apptest::Client first(dir.Path());
    first.Start(Direct("Adm1n-pass"), env);
    ASSERT_TRUE(first.WaitLog("main window shown")) << first.Log().toStdString();
    const QString strSocket = GXM::QZrApplication::MessageName();
    ASSERT_TRUE(strSocket.startsWith('/')) << strSocket.toStdString();
    struct stat folder {};
    ASSERT_EQ(0, stat(QFile::encodeName(QFileInfo(strSocket).path()).constData(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 0777u);
    EXPECT_EQ(geteuid(), folder.st_uid);
    struct stat socket {};
    ASSERT_EQ(0, lstat(QFile::encodeName(strSocket).constData(), &socket)) << strSocket.toStdString();
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    EXPECT_TRUE(QDir(shared.path()).entryList({"KVA_MSG*"}, QDir::AllEntries | QDir::System).isEmpty())
        << "no socket in the shared temporary folder";
    // The level is sent from a console too.
    QProcessEnvironment console = env;
    console.insert("DISPLAY", "");
    console.insert("QT_QPA_PLATFORM", "xcb");
    apptest::Client second(dir.Path());
    second.Start({"-ll", "debug"}, console);
    ASSERT_TRUE(second.WaitExit());
    EXPECT_EQ(0, second.ExitCode());
    EXPECT_TRUE(first.WaitLog("log level set to 2")) << first.Log().toStdString();
    // "5" is no level: 4 is sent.
    apptest::Client third(dir.Path());
    third.Start({"-ll", "5"}, env);
    ASSERT_TRUE(third.WaitExit());
    EXPECT_EQ(0, third.ExitCode());
    EXPECT_TRUE(first.WaitLog("log level set to 4")) << first.Log().toStdString();
}

TEST_F(ClientProgram, ASecondStartIsRefusedAndAStaleGuardIsNot)
{
    apptest::ProgramDir dir;
    apptest::Client first(dir.Path());
    first.Start(Direct("Adm1n-pass"));
    ASSERT_TRUE(first.WaitLog("main window shown")) << first.Log().toStdString();
    apptest::Client second(dir.Path());
    second.Start({});
    EXPECT_TRUE(second.WaitLog("another instance runs")) << second.Log().toStdString();
    EXPECT_FALSE(second.Log().contains("log-in dialog shown"));
    second.Stop();
    // The first ends without releasing its guard; the next start runs.
    first.Process().kill();
    ASSERT_TRUE(first.WaitExit());
    apptest::Client third(dir.Path());
    third.Start(Direct("Adm1n-pass"));
    EXPECT_TRUE(third.WaitLog("main window shown")) << third.Log().toStdString();
    EXPECT_FALSE(third.Log().contains("another instance runs"));
}

// The system may report a killed process's end before it has torn the process
// down: its guard segment is then still attached (held here in its place), yet
// its owner is gone, and the next start runs.
TEST_F(ClientProgram, AKilledInstancesGuardStillAttachedDoesNotRefuseTheNextStart)
{
    apptest::ProgramDir dir;
    apptest::Client first(dir.Path());
    first.Start({});
    ASSERT_TRUE(first.WaitLog("log-in dialog shown")) << first.Log().toStdString();
    QSharedMemory lingering;
    lingering.setNativeKey(GXM::QZrApplication::PrivateFolder() + "/" + GXM::QKVAClientApp::GuardKey());
    ASSERT_TRUE(lingering.attach(QSharedMemory::ReadOnly)) << lingering.errorString().toStdString();
    first.Process().kill();
    ASSERT_TRUE(first.WaitExit());
    apptest::Client second(dir.Path());
    second.Start({});
    EXPECT_TRUE(second.WaitLog("log-in dialog shown")) << second.Log().toStdString();
    EXPECT_FALSE(second.Log().contains("another instance runs"));
    second.Stop();
}

// Another local user who knows the key's name squats every place it could be
// kept (a shared-memory segment of that name and a held lock file of that
// name in a runtime folder both users may write into) before the owner starts.
TEST_F(ClientProgram, AnotherUserCannotTakeTheSingleInstanceKeyFirst)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    apptest::ProgramDir dir;
    char szShared[] = "/tmp/kva-shared-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(szShared));
    ASSERT_EQ(0, chmod(szShared, 01777));
    const QString strShared = QString::fromLocal8Bit(szShared);
    const QByteArray key = QFile::encodeName(GXM::QKVAClientApp::GuardKey());
    int ready[2];
    ASSERT_EQ(0, pipe(ready));
    const pid_t squatter = fork();
    if (squatter == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(1);
        qputenv("TMPDIR", szShared);
        QSharedMemory memory(QString::fromLocal8Bit(key));
        const bool bMemory = memory.create(1);
        const int fd = open((QByteArray(szShared) + "/" + key).constData(), O_RDWR | O_CREAT, 0644);
        const char taken = bMemory && fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    ASSERT_GT(squatter, 0);
    char taken = 0;
    const bool bRead = read(ready[0], &taken, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    QProcessEnvironment env;
    env.insert("TMPDIR", strShared);
    env.insert("XDG_RUNTIME_DIR", strShared);
    apptest::Client client(dir.Path());
    if (bRead && taken == 'y')
        client.Start({}, env);
    const bool bShown = bRead && taken == 'y' && client.WaitLog("log-in dialog shown");
    const QString strLog = client.Log();
    if (bRead && taken == 'y')
        client.Stop();
    kill(squatter, SIGKILL);
    waitpid(squatter, nullptr, 0);
    QDir(strShared).removeRecursively();
    ASSERT_EQ('y', taken) << "the other user did not get hold of the names";
    EXPECT_TRUE(bShown) << strLog.toStdString();
    EXPECT_FALSE(strLog.contains("another instance runs")) << strLog.toStdString();
}

// The segment's System V key is a short hash of the key file's inode: an unrelated
// folder's segment may come out the same. Held (attached) while the program starts,
// such a segment refuses nothing: the lock on the key's own file says no other runs.
TEST_F(ClientProgram, AnotherFoldersSegmentOnTheSameSystemVKeyRefusesNoStart)
{
    apptest::ProgramDir dir;
    const QString strFolder = GXM::QZrApplication::PrivateFolder();
    ASSERT_FALSE(strFolder.isEmpty());
    const QByteArray path = QFile::encodeName(strFolder + "/" + GXM::QKVAClientApp::GuardKey());
    const int fd = open(path.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    const key_t key = ftok(path.constData(), 'Q');
    ASSERT_NE(key_t(-1), key);
    const int id = shmget(key, 1, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(id, 0) << "a segment under this key already";
    void* pAttached = shmat(id, nullptr, SHM_RDONLY);
    ASSERT_NE(reinterpret_cast<void*>(-1), pAttached);

    apptest::Client client(dir.Path());
    client.Start(Direct("Adm1n-pass"));
    const bool bShown = client.WaitLog("main window shown");
    const QString strLog = client.Log();
    client.Stop();
    shmdt(pAttached);
    shmctl(id, IPC_RMID, nullptr);
    EXPECT_TRUE(bShown) << strLog.toStdString();
    EXPECT_FALSE(strLog.contains("another instance runs")) << strLog.toStdString();
    EXPECT_TRUE(strLog.contains("key is taken by another folder's")) << strLog.toStdString();
}

// Temporaries that the program's writer, killed mid-write, left in its own
// folders (settings, data, the local database's, recordings, pictures) are gone
// once it has started; the user's own files beside them stay, whatever their
// names look like, and so does everything in a folder the operator chose (here
// the home folder itself, as the settings page stores it).
TEST_F(ClientProgram, AtStartOnlyItsOwnStaleTemporariesLeaveItsOwnFolders)
{
    apptest::ProgramDir dir;
    const kva_test::UserFolders& user = dir.User();
    const QString strHome = user.Root();
    pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const QString strDead = QString::number(gone);
    const auto temporary = [&](const QString& strName) {
        return "." + strName + ".tmp-" + strDead + "-Ab12Cd";
    };
    const struct {
        QString strPath;
        bool bRemoved;
    } rows[] = {
        {user.ConfigFile(temporary("Config.xml")), true},
        {user.ConfigFile(temporary("loginconfig.ini")), true},
        {user.DataFile(temporary("downloads.json")), true},
        {user.DataFile("LocalRes/" + temporary("favourites.xml")), true},
        {user.RecordFolder() + "/" + temporary("clip.zav"), true},
        {user.PictureFolder() + "/" + temporary("snap.jpg"), true},
        {user.PictureFolder() + "/IVSPicture/" + temporary("face.jpg"), true},
        // The user's.
        {user.ConfigFile("Config.xml.backup"), false},
        {user.ConfigFile("Localcfg.ini.before"), false},
        {user.DataFile("favorite.xml.backup"), false},
        {user.PictureFolder() + "/plate.jpg.edited", false},
        {user.PictureFolder() + "/holiday.jpg", false},
        {strHome + "/Documents/work/report.xml.backup", false},
        {strHome + "/Pictures/Holiday/2026/beach.jpg.edited", false},
        // Ours, but in the operator's folder: its writer tidies it there.
        {strHome + "/2026/" + temporary("snap.jpg"), false},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(row.strPath).path()));
        QFile file(row.strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        file.flush();  // written before its time is set back
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    {
        QFile config(user.ConfigFile("Config.xml"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<WndShowInfo/>\n<PicAccessInfo><Path>" + QFile::encodeName(strHome) +
                     "</Path></PicAccessInfo>\n");
    }
    apptest::Client client(dir.Path());
    client.Start({});
    ASSERT_TRUE(client.WaitLog("log-in dialog shown")) << client.Log().toStdString();
    client.Stop();
    for (const auto& row : rows)
        EXPECT_EQ(!row.bRemoved, QFileInfo::exists(row.strPath)) << row.strPath.toStdString();
    EXPECT_TRUE(client.Log().contains("start-up sweep: 7 stale temporaries removed"))
        << client.Log().toStdString();
}

TEST_F(ClientProgram, ProgramsOfOtherSettingsFoldersRunSideBySide)
{
    // One temporary and runtime folder for both, so only the key tells the two apart.
    QTemporaryDir shared;
    QProcessEnvironment tmp;
    tmp.insert("TMPDIR", shared.path());
    tmp.insert("XDG_RUNTIME_DIR", shared.path());
    apptest::ProgramDir dir;
    apptest::Client first(dir.Path());
    first.Start({}, tmp);
    ASSERT_TRUE(first.WaitLog("log-in dialog shown")) << first.Log().toStdString();
    {
        apptest::ProgramDir other;  // its own settings folder from here on
        apptest::Client second(other.Path());
        second.Start({}, tmp);
        EXPECT_TRUE(second.WaitLog("log-in dialog shown")) << second.Log().toStdString();
        EXPECT_FALSE(second.Log().contains("another instance runs"));
        second.Stop();
    }
    apptest::Client again(dir.Path());
    again.Start({}, tmp);
    EXPECT_TRUE(again.WaitLog("another instance runs")) << again.Log().toStdString();
    again.Stop();
    first.Stop();
}

// The version print on a console: no display to open (the xcb platform without one
// would abort the program), no window, no log folder.
TEST_F(ClientProgram, VersionOptionPrintsAndEndsWithoutADisplay)
{
    QProcessEnvironment console;
    console.insert("DISPLAY", "");
    console.insert("QT_QPA_PLATFORM", "xcb");
    for (const char* pszOption : {"--VERSION", "/Version", "-V", "-version"}) {
        SCOPED_TRACE(pszOption);
        apptest::ProgramDir dir;
        apptest::Client client(dir.Path());
        client.Start({pszOption}, console);
        ASSERT_TRUE(client.WaitExit());
        EXPECT_EQ(QProcess::NormalExit, client.Process().exitStatus());
        EXPECT_EQ(0, client.ExitCode());
        EXPECT_EQ(
            "Program Name: KVAClient\nVersion: 3.11.000\nSVN Version: 427246\nBuild Date: 2015-12-18\n\n",
            client.Log().toStdString());
        EXPECT_FALSE(QFileInfo::exists(dir.Path() + "/build version"));
    }
    // Followed by anything, the option is no version option: the program starts.
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start({"-v", "more"});
    EXPECT_TRUE(client.WaitLog("log-in dialog shown")) << client.Log().toStdString();
    client.Stop();
}

TEST(CommandLine, LogLevelTextsAndOptions)
{
    const struct {
        const char* pszText;
        int nLevel;
    } levels[] = {{"debug", 2}, {"info", 4}, {"error", 6}, {"ERROR", 4}, {"Debug", 4}, {"6", 6},
                  {"2", 2},     {"3", 4},    {"10", 4},    {"6x", 6},    {"x6", 4},    {"", 4}};
    for (const auto& c : levels)
        EXPECT_EQ(c.nLevel, GXM::LogLevelOf(c.pszText)) << c.pszText;
    const auto isLogLevel = [](std::vector<const char*> args) {
        args.insert(args.begin(), "KVAClient");
        return GXM::IsLogLevelArgs(int(args.size()), const_cast<char**>(args.data()));
    };
    EXPECT_TRUE(isLogLevel({"-LogLevel", "info"}));
    EXPECT_TRUE(isLogLevel({"/LL", "2"}));
    EXPECT_TRUE(isLogLevel({"--verbose", "-ll", "2"}));
    EXPECT_FALSE(isLogLevel({"-ll"}));
    EXPECT_FALSE(isLogLevel({"-ll", "2", "3"}));
    EXPECT_FALSE(isLogLevel({"2", "-ll"}));
    // Without the application object nothing is sent.
    std::vector<const char*> args = {"KVAClient", "-ll", "2"};
    EXPECT_FALSE(GXM::HandleLogLevelArg(3, const_cast<char**>(args.data()), nullptr));
}

TEST_F(ClientProgram, LogsInAgainEveryTenSecondsUntilTheServerIsBack)
{
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start(Direct("Adm1n-pass"));
    ASSERT_TRUE(client.WaitLog("main window shown")) << client.Log().toStdString();
    ASSERT_EQ(1, m_sim.LoginCount());
    const int nPort = m_sim.Port();
    m_sim.Stop();
    ASSERT_TRUE(client.WaitLog("connection to the server lost")) << client.Log().toStdString();
    // The server session tries again, about ten seconds apart, while the server is away.
    ASSERT_TRUE(apptest::WaitFor([&] { return client.Log().count("StartTcpClient failed") >= 2; }, 90000))
        << client.Log().toStdString();
    ASSERT_EQ(0, m_sim.Start(nPort));
    m_sim.SetUser("admin", "Adm1n-pass");
    ASSERT_TRUE(apptest::WaitFor([&] { return m_sim.LoginCount() >= 2; }, 90000))
        << client.Log().toStdString();
    EXPECT_TRUE(apptest::WaitFor([&] { return client.Log().count("logged in to 127.0.0.1") >= 2; }, 30000))
        << client.Log().toStdString();
    // A lost connection is no failed log-in: the shell asked for none of its own.
    EXPECT_FALSE(client.Log().contains("logging in again")) << client.Log().toStdString();
}

// scripts/run stops the program with SIGTERM: it closes and releases
// everything as on a normal exit, from the main window or the log-in dialog.
TEST_F(ClientProgram, TermSignalEndsTheProgramCleanly)
{
    const struct {
        const char* pszName;
        bool bDirect;
        const char* pszShown;
    } cases[] = {
        {"main window", true, "main window shown"},
        {"log-in dialog", false, "log-in dialog shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        apptest::ProgramDir dir;
        apptest::Client client(dir.Path());
        client.Start(c.bDirect ? Direct("Adm1n-pass") : QStringList());
        ASSERT_TRUE(client.WaitLog(c.pszShown)) << client.Log().toStdString();
        client.Process().terminate();
        ASSERT_TRUE(client.WaitExit()) << client.Log().toStdString();
        EXPECT_EQ(0, client.ExitCode()) << client.Log().toStdString();
        EXPECT_TRUE(client.Log().contains("stopped by signal 15")) << client.Log().toStdString();
        if (c.bDirect) {
            EXPECT_TRUE(client.Log().contains("Exit KVAClient")) << client.Log().toStdString();
        }
        EXPECT_FALSE(client.Log().contains("ERROR: AddressSanitizer"));
        // Nothing restarted in its place: the next start gets the single-instance guard.
        apptest::Client next(dir.Path());
        next.Start({});
        EXPECT_TRUE(next.WaitLog("log-in dialog shown")) << next.Log().toStdString();
        EXPECT_FALSE(next.Log().contains("another instance runs"));
    }
}

// The platform deletes the user: the program shows why, and once the box is
// confirmed (the Return key on the X server) it closes its windows, logs out
// and shows the log-in dialog in the same process, so that whoever started it
// keeps waiting for it.
TEST_F(ClientProgram, ADeletedUserReturnsTheProgramToTheLogInDialog)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "no xdotool";
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start(Direct("Adm1n-pass"));
    ASSERT_TRUE(client.WaitLog("main window shown")) << client.Log().toStdString();
    ASSERT_FALSE(client.Log().contains("log-in dialog shown"));
    const qint64 nFirst = client.Process().processId();
    ASSERT_EQ(1, m_sim.PushUserNotice("admin", platformsim::PlatformSim::UserNotice::Deleted));

    QString strBox;
    ASSERT_TRUE(apptest::WaitFor([&] { return !(strBox = ShownWindow(nFirst, QSize(389, 202))).isEmpty(); }))
        << client.Log().toStdString();
    EXPECT_TRUE(client.Process().state() == QProcess::Running) << "the box waits for the operator";
    ASSERT_TRUE(XdoRuns({"windowfocus", "--sync", strBox, "key", "Return"}));
    // The next session has no log-in values: it shows the dialog.
    EXPECT_TRUE(client.WaitLog("log-in dialog shown")) << client.Log().toStdString();
    EXPECT_TRUE(client.Log().contains("Exit KVAClient")) << client.Log().toStdString();
    EXPECT_TRUE(client.Process().state() == QProcess::Running);
    EXPECT_EQ(nFirst, client.Process().processId());
    EXPECT_EQ(1, m_sim.LoginCount());
    // A stop from outside reaches the new session.
    client.Process().terminate();
    ASSERT_TRUE(client.WaitExit()) << client.Log().toStdString();
    EXPECT_EQ(0, client.ExitCode()) << client.Log().toStdString();
}

// The password changed on the platform: the notice is read, and the next session asks for the new
// password in the log-in dialog, saying why, instead of trying the old one.
TEST_F(ClientProgram, AChangedPasswordRestartsIntoTheLogInDialog)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "no xdotool";
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start(Direct("Adm1n-pass") + QStringList{"-r", "-a"});
    ASSERT_TRUE(client.WaitLog("main window shown")) << client.Log().toStdString();
    const qint64 nFirst = client.Process().processId();
    m_sim.SetUser("admin", "N3w-pass-27");
    ASSERT_EQ(1, m_sim.PushUserNotice("admin", platformsim::PlatformSim::UserNotice::PasswordChanged));
    QString strBox;
    ASSERT_TRUE(apptest::WaitFor([&] { return !(strBox = ShownWindow(nFirst, QSize(389, 202))).isEmpty(); }))
        << client.Log().toStdString();
    ASSERT_TRUE(XdoRuns({"windowfocus", "--sync", strBox, "key", "Return"}));
    // The dialog says why it asks; neither the remembered password nor the automatic log-in is tried.
    EXPECT_TRUE(client.WaitLog("log-in dialog shown, saying: ")) << client.Log().toStdString();
    const QString strSaid = client.Log().section("log-in dialog shown, saying: ", 1).section('\n', 0, 0);
    EXPECT_TRUE(strSaid.contains("new password") || strSaid.contains(QString::fromUtf8("新密码")))
        << strSaid.toStdString();
    EXPECT_EQ(nFirst, client.Process().processId());
    EXPECT_EQ(1, m_sim.LoginCount()) << client.Log().toStdString();
    EXPECT_EQ(1, client.Log().count("logged in to 127.0.0.1")) << client.Log().toStdString();
    client.Process().terminate();
    ASSERT_TRUE(client.WaitExit()) << client.Log().toStdString();
}

}  // namespace
