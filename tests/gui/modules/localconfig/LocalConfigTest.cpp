// The local settings: the store's file (defaults, missing elements, bad
// files), and the module's pages (save, announcements, range tests, restart).
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localconfig/QLocalConfigCtrl.h"
#include "gui/modules/localconfig/QSplitSlider.h"
#include "gui/support/TestPageServices.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>
#include <tuple>

namespace {

using GXM::CConfigParser;
using GXM::QLocalConfigCtrl;

// A file that cannot be opened reads as empty bytes, just as an empty file does, so a check that
// some text is absent says little unless another check finds text that must be there.
QByteArray Read(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the function it stands in, so this one must return void, and a failed
// open ends the write but not the calling test. The QFile closes on return, which puts the bytes
// on disk before a store reads them.
void Write(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// gtest builds a new fixture for each test, so Path() names a file in an empty temporary folder
// until the test or a store writes it. The folder goes away with the fixture.
class ConfigStore : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath("Config.xml"); }
    kva_test::UserFolders m_user;
    QTemporaryDir m_dir;
};

TEST_F(ConfigStore, FirstStartWritesTheDefaultsInTheFileFormat)
{
    CConfigParser store;
    // Reading a path with no file returns 0 and writes the defaults there as a side effect, which
    // is why the file can be read back without a WriteConfig().
    ASSERT_EQ(0, store.ReadConfig(Path()));
    EXPECT_TRUE(store.LoadProblem().isEmpty()) << "no file is a first start, not a fault";
    const QByteArray file = Read(Path());
    // The header is pinned byte for byte, with its capitalised attribute names and version 2.0.
    // Reading does not depend on it: other tests here load files with a lower-case 1.0 declaration
    // or with none.
    ASSERT_TRUE(file.startsWith("<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>")) << file.left(80).constData();
    // Twelve sections at the top level, in their order, indented by tabs.
    int nAt = 0;
    for (const char* pszSection : {"<WndShowInfo>", "<BaseSettingInfo>", "<PicAccessInfo>", "<RecordConfig>",
                                   "<AlarmInfo>", "<TalkConfInfo>", "<ShowSetting>", "<ProgressModule>",
                                   "<SmartWnd>", "<AlarmSchedule>", "<SMSConfig>", "<TaskConfig>"}) {
        // The search starts at the previous hit, so a section written before its predecessor is
        // not found and gives -1. The newline in front of the name demands that the element begins
        // its line, which a nested element behind a tab does not.
        const int nFound = file.indexOf(QByteArray("\n") + pszSection, nAt);
        // The same as nFound >= nAt. As nAt is never below 0, a section not found (-1) fails here,
        // even on the first round where nAt is 0 and the test is -1 > -1.
        ASSERT_GT(nFound, nAt - 1) << pszSection;
        nAt = nFound;
    }
    EXPECT_TRUE(file.contains("\n\t<SplitNum>4</SplitNum>"));
    // The defaults written for a first start hold 0, while an alarm section that lacks this
    // element reads as 1; the next test covers that second rule.
    EXPECT_TRUE(file.contains("<ShowAlarmFloatWnd>0</ShowAlarmFloatWnd>"));
    // The folders depend on the user the test runs as, so the expected text is built from the same
    // path functions instead of being spelled out.
    EXPECT_TRUE(file.contains("<Path>" + GXM::QAppPaths::PictureFolder().toUtf8() + "</Path>"));
    EXPECT_TRUE(file.contains("<RecPath>" + GXM::QAppPaths::RecordFolder().toUtf8() + "</RecPath>"));
    // No password is built in; the account name is.
    EXPECT_FALSE(file.contains("<FtpPassWord>bexol"));
    // The marker tells the next start that a password was set and should be in the secret service.
    // Written for an empty password, it would make that start report a missing entry.
    EXPECT_FALSE(file.contains("protected:")) << "no password set, none kept";
    EXPECT_EQ("", store.GetStrConfigInfo(32));
    EXPECT_EQ("bexol", store.GetStrConfigInfo(31));
}

// Two kinds of default meet here. A section that is absent leaves the values of the store's reset,
// while a section that is present but lacks an element gives that element its if-missing value.
// For key 39 these are 0 and 1. WndShowInfo opens the bodies because reading starts at that
// section.
TEST_F(ConfigStore, ElementsAndSectionsReadAsTheirRulesSay)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n";
    struct Case {
        const char* pszName;
        // The sections to read, put after the XML declaration in head. With " 12min" as a number
        // the leading blank is skipped and reading stops at the m, giving 12; "x" has no digits,
        // gives 0, and as a clock format that means 24.
        QByteArray body;
        // The number the getters take. Known keys start at 1, so 0, -1 and 50 stand for unknown
        // ones, which answer -1 as a number and an empty string as text.
        int nKey;
        int nInt;             // expected GetIntConfigInfo, unless a text key
        const char* pszText;  // expected GetStrConfigInfo, null for an int key
    } cases[] = {
        {"alarm float absent from its section reads 1",
         "<WndShowInfo/><AlarmInfo><ShowNum>5</ShowNum></AlarmInfo>", 39, 1, nullptr},
        {"alarm section absent keeps the reset's 0", "<WndShowInfo/>", 39, 0, nullptr},
        {"picture folder absent from its section is empty", "<WndShowInfo/><PicAccessInfo/>", 28, -1, ""},
        {"clock absent from its section is 12", "<WndShowInfo/><BaseSettingInfo/>", 14, 12, nullptr},
        {"clock 12", "<WndShowInfo/><BaseSettingInfo><TimeFormat>12</TimeFormat></BaseSettingInfo>", 14, 12,
         nullptr},
        {"clock 24", "<WndShowInfo/><BaseSettingInfo><TimeFormat>24</TimeFormat></BaseSettingInfo>", 14, 24,
         nullptr},
        {"clock 0 is 24", "<WndShowInfo/><BaseSettingInfo><TimeFormat>0</TimeFormat></BaseSettingInfo>", 14,
         24, nullptr},
        {"clock not a number is 24",
         "<WndShowInfo/><BaseSettingInfo><TimeFormat>x</TimeFormat></BaseSettingInfo>", 14, 24, nullptr},
        {"numbers read as atoi", "<WndShowInfo/><RecordConfig><MaxTime> 12min</MaxTime></RecordConfig>", 33,
         12, nullptr},
        {"a section before the first is ignored",
         "<BaseSettingInfo><StreamType>3</StreamType></BaseSettingInfo><WndShowInfo/>", 3, 1, nullptr},
        {"sections after the first are read",
         "<WndShowInfo/><BaseSettingInfo><StreamType>3</StreamType></BaseSettingInfo>", 3, 3, nullptr},
        {"the later of two elements wins",
         "<WndShowInfo/><TaskConfig><LastTaskId>3</LastTaskId><LastTaskId>8</LastTaskId></TaskConfig>", 49, 8,
         nullptr},
        {"an SMS section keeps what it lacks",
         "<WndShowInfo/><SMSConfig><SMS_ComSerial>7</SMS_ComSerial></SMSConfig>", 46, -1, "9600,N,8,1"},
        {"a plain old password is read",
         "<WndShowInfo/><PicAccessInfo><FtpPassWord>p4ss</FtpPassWord></PicAccessInfo>", 32, -1, "p4ss"},
        {"key 0", "<WndShowInfo/>", 0, -1, ""},
        {"key 50", "<WndShowInfo/>", 50, -1, ""},
        {"key -1", "<WndShowInfo/>", -1, -1, ""},
        {"a text key from the number getter", "<WndShowInfo/>", 35, -1, nullptr},
    };
    // Each case overwrites the file and reads it with a new store, so no value or change flag
    // carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Write(Path(), head + c.body);
        CConfigParser store;
        ASSERT_EQ(0, store.ReadConfig(Path()));
        // Checked for text keys too: the number getter must answer -1 for them instead of
        // converting their text.
        EXPECT_EQ(c.nInt, store.GetIntConfigInfo(c.nKey));
        if (c.pszText) {
            EXPECT_EQ(QString::fromUtf8(c.pszText), store.GetStrConfigInfo(c.nKey));
        }
    }
}

// A secret service of the test's own: entries by server and account, and whether it runs.
struct FakeSecrets {
    // Answers the store's question whether a service is there. Switching it off leaves the entries
    // in place, as when a service is stopped between two runs.
    bool bRuns = true;
    // When false, a secret handed over is refused and the entries stay as they were, which differs
    // from a service that does not run at all.
    bool bStores = true;
    std::map<std::pair<QString, QString>, QString> entries;
    // The functions are matched to the SecretStore's members by position: is it running, keep,
    // look up, remove. They hold this object's address, so it must stay alive and in place until
    // SetSecretStore() is given something else.
    CConfigParser::SecretStore Store()
    {
        return {[this] { return bRuns; },
                [this](const QString& strServer, const QString& strUser, const QString& strSecret) {
                    if (bStores)
                        entries[{strServer, strUser}] = strSecret;
                    return bStores;
                },
                [this](const QString& strServer, const QString& strUser) {
                    // Uses find() because operator[] would add an empty entry for an unknown pair,
                    // and the tests compare the whole map. An empty string is the answer for no
                    // entry.
                    const auto it = entries.find({strServer, strUser});
                    return it == entries.end() ? QString() : it->second;
                },
                [this](const QString& strServer, const QString& strUser) {
                    // erase() returns how many entries went, 0 or 1 in a map, so true means there
                    // was something to remove.
                    return entries.erase({strServer, strUser}) > 0;
                }};
    }
};

// The FTP password lives in the secret service, the file holding only a marker:
// saved, read back by a store of the next start; a password the service no
// longer has, or no service at all, reads as empty with a note, never a crash.
TEST_F(ConfigStore, TheFtpPasswordSurvivesARestartInTheSecretServiceOnly)
{
    FakeSecrets secrets;
    // The setter is static: the service applies to the stores created below, both the one that
    // saves and the one that stands for the next start.
    CConfigParser::SetSecretStore(secrets.Store());
    // The service can fail at the save or at the next start, and the columns set these apart. In
    // each failing case the password reads back empty and a note is expected; the first case is
    // the one with neither.
    const struct {
        const char* pszName;
        bool bRunsAtSave;
        bool bStores;
        bool bRunsAtStart;
        // Differs from a refused save: here the first run ends without a note, and the loss shows
        // at the next start.
        bool bForget;  // the service loses the entry between the runs
        const char* pszReadBack;
        bool bNote;
    } cases[] = {
        {"kept and read back", true, true, true, false, "Ftp-s3cret", false},
        {"the service lost it", true, true, true, true, "", true},
        {"the service refused it", true, false, true, false, "", true},
        {"no service at the save", false, true, true, false, "", true},
        {"no service at the start", true, true, false, false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Without clearing both the entries and the file, a password left by an earlier case could
        // make a failing case read back a value.
        secrets.entries.clear();
        QFile::remove(Path());
        secrets.bRuns = c.bRunsAtSave;
        secrets.bStores = c.bStores;
        {
            // The inner scope ends the first store before the file is examined, so what follows
            // depends on what was written and not on a store still in memory.
            CConfigParser store;
            ASSERT_EQ(0, store.ReadConfig(Path()));
            // The three keys belong together: 30 is the server and 31 the account under which the
            // password, key 32, is filed in the service.
            store.SetValues({{30, "ftp://10.0.0.9"}, {31, "pics"}, {32, "Ftp-s3cret"}});
            ASSERT_TRUE(store.WriteConfig());
            // One expression covers both ways a save can fail. A service that does not run and one
            // that refuses must each leave a note, and a good save must leave none.
            EXPECT_EQ(!c.bRunsAtSave || !c.bStores, !store.SecretNote().isEmpty())
                << store.SecretNote().toStdString();
            EXPECT_EQ("Ftp-s3cret", store.GetStrConfigInfo(32)) << "the run goes on with it";
        }
        const QByteArray file = Read(Path());
        EXPECT_FALSE(file.contains("Ftp-s3cret"));
        // The marker is expected in all cases, also when the service took nothing. That is how the
        // next start can tell a lost password from one never set.
        EXPECT_TRUE(file.contains("<FtpPassWord>protected:</FtpPassWord>"));
        if (c.bForget)
            secrets.entries.clear();
        // From here the switches describe the next start. Keeping works again in every case, so
        // the refused case fails for want of an entry and not because the service still refuses.
        secrets.bRuns = c.bRunsAtStart;
        secrets.bStores = true;
        CConfigParser next;
        ASSERT_EQ(0, next.ReadConfig(Path()));
        EXPECT_EQ(c.pszReadBack, next.GetStrConfigInfo(32).toStdString());
        EXPECT_EQ(c.bNote, !next.SecretNote().isEmpty());
        // A password that cannot be fetched must not take the rest of its section with it.
        EXPECT_EQ("pics", next.GetStrConfigInfo(31).toStdString());
    }

    // A plain password of an old file is read as it is and moves to the service at the next write;
    // a new server leaves nothing under the old one, and an emptied password leaves nothing at all.
    secrets.entries.clear();
    // The last case of the table left the service switched off.
    secrets.bRuns = true;
    Write(Path(),
          "<?xml version=\"1.0\"?>\n<WndShowInfo/><PicAccessInfo><FtpPath>ftp://a</FtpPath>"
          "<FtpUseName>u</FtpUseName><FtpPassWord>p4ss</FtpPassWord></PicAccessInfo>");
    CConfigParser old;
    ASSERT_EQ(0, old.ReadConfig(Path()));
    EXPECT_EQ("p4ss", old.GetStrConfigInfo(32).toStdString());
    ASSERT_TRUE(old.WriteConfig());
    // The write replaces the plain text by the marker, and the map compared below shows where the
    // password went.
    EXPECT_FALSE(Read(Path()).contains("p4ss"));
    // The whole map is compared, so a stray second entry fails as well as a missing one.
    EXPECT_EQ((std::map<std::pair<QString, QString>, QString>{{{"ftp:ftp://a", "u"}, "p4ss"}}),
              secrets.entries);
    // One call moves the entry: the password is filed under the new server and the old pair is
    // removed, with no WriteConfig() in between.
    old.SetStrConfigInfo(30, "ftp://b");
    EXPECT_EQ((std::map<std::pair<QString, QString>, QString>{{{"ftp:ftp://b", "u"}, "p4ss"}}),
              secrets.entries);
    old.SetStrConfigInfo(32, QString());
    EXPECT_TRUE(secrets.entries.empty());
    // An empty element may be written in either form; what counts is that neither a marker nor a
    // password is left in it.
    EXPECT_TRUE(Read(Path()).contains("<FtpPassWord />") ||
                Read(Path()).contains("<FtpPassWord></FtpPassWord>"))
        << Read(Path()).constData();
    // Replaces the functions that point into the local object before it goes out of scope. The
    // static setting would otherwise outlive it and reach later tests.
    CConfigParser::SetSecretStore({});
}

TEST_F(ConfigStore, ChangeFlagsAndTheSplitCountOfTheStart)
{
    // This file has no XML declaration at all, and still reads with result 0.
    Write(
        Path(),
        "<WndShowInfo/><BaseSettingInfo><SplitNum>9</SplitNum><StreamType>2</StreamType></BaseSettingInfo>");
    CConfigParser store;
    ASSERT_EQ(0, store.ReadConfig(Path()));
    EXPECT_TRUE(store.IsConfigChanged(3)) << "the file changed the stream against the defaults";
    EXPECT_FALSE(store.IsConfigChanged(5));
    // Key 0 is no key, and asking for its flag answers false.
    EXPECT_FALSE(store.IsConfigChanged(0));
    // A new split count is for the next start.
    store.SetValues({{1, 16}, {3, 2}});
    // The two getters part ways for key 1: this one keeps the 9 windows read at the start, while
    // Value() gives the 16 that go into the file. Code that lays out the running grid and code
    // that saves need different ones.
    EXPECT_EQ(9, store.GetIntConfigInfo(1));
    EXPECT_EQ(16, store.Value(1).toInt());
    // A flag is set anew by each store and does not add up: the read raised it for 1 to 2, and
    // storing 2 over 2 takes it down.
    EXPECT_FALSE(store.IsConfigChanged(3)) << "storing the same value clears the flag";
    // Key setters: only 18 and 41 and the five texts; the file is written either way.
    QFile::remove(Path());
    // The value is dropped but the file is written all the same. The file was removed just before,
    // so its return proves the write.
    store.SetIntConfigInfo(5, 0);
    EXPECT_EQ(1, store.GetIntConfigInfo(5)) << "key 5 has no setter of its own";
    EXPECT_TRUE(QFile::exists(Path()));
    // Key 41 is a switch, so 7 is kept as 1.
    store.SetIntConfigInfo(41, 7);
    EXPECT_EQ(1, store.GetIntConfigInfo(41));
    // This setter changes the value without raising the flag, unlike SetAutoLoginBtn(), which the
    // record test uses on the same key.
    EXPECT_FALSE(store.IsConfigChanged(41));
    // A second store stands for the next start: the 16 held back from the running store is now the
    // split count.
    CConfigParser again;
    ASSERT_EQ(0, again.ReadConfig(Path()));
    EXPECT_EQ(1, again.GetIntConfigInfo(41));
    EXPECT_EQ(16, again.GetIntConfigInfo(1));
}

// Two failures are told apart. Bytes that do not parse as XML are moved to a .bad file, defaults
// are written and the result is 0. XML that parses but has no WndShowInfo gives -1 and is not
// touched. An empty file belongs to the first kind, although a file that does not exist is no
// problem at all.
TEST_F(ConfigStore, AFileCutOrNotInTheFormatFallsBackToTheDefaultsAndSaysSo)
{
    struct Case {
        const char* pszName;
        QByteArray bytes;
        int nResult;
        bool bKeptAside;  // the bad file renamed and the defaults written
    } cases[] = {
        {"cut mid-element",
         "<?xml version=\"1.0\"?>\n<WndShowInfo>\n\t<FPS>0</FPS>\n</WndShowInfo>\n<BaseSetti", 0, true},
        {"not XML at all", "\x89PNG\r\n\x1a\n binary", 0, true},
        {"empty", "", 0, true},
        {"XML of another kind", "<?xml version=\"1.0\"?><html><body/></html>", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Otherwise the .bad file of the case before would still be there and could be mistaken
        // for this one's.
        QFile::remove(Path() + ".bad");
        Write(Path(), c.bytes);
        CConfigParser store;
        EXPECT_EQ(c.nResult, store.ReadConfig(Path()));
        EXPECT_FALSE(store.LoadProblem().isEmpty());
        // The text has to name the file, so that whoever reads it knows which one to look at.
        EXPECT_TRUE(store.LoadProblem().contains(Path()));
        // The store holds its defaults after either result, so a caller can go on even when
        // ReadConfig() returned -1.
        EXPECT_EQ(4, store.GetIntConfigInfo(1));
        EXPECT_EQ(1500, store.GetIntConfigInfo(7));
        if (c.bKeptAside) {
            EXPECT_EQ(c.bytes, Read(Path() + ".bad")) << "the operator's file is kept, not overwritten";
            // Read by another store, because the first keeps the problem it found; a clean second
            // read shows that the bad file is reported once.
            CConfigParser reread;
            EXPECT_EQ(0, reread.ReadConfig(Path()));
            EXPECT_TRUE(reread.LoadProblem().isEmpty()) << "the defaults were written in its place";
        } else {
            EXPECT_EQ(c.bytes, Read(Path())) << "a file without the first section is left alone";
        }
    }
}

// The records the store hands out and takes in, one per section: a record stored
// flags exactly the keys it changed and leaves other sections' flags alone.
TEST_F(ConfigStore, RecordsCarryTheirSectionAndFlagWhatTheyChanged)
{
    Write(Path(),
          "<?xml version=\"1.0\"?>\n<WndShowInfo/><BaseSettingInfo><StreamType>2</StreamType>"
          "</BaseSettingInfo><PicAccessInfo><ContinueNum>5</ContinueNum><Path>/p/</Path></PicAccessInfo>");
    CConfigParser store;
    ASSERT_EQ(0, store.ReadConfig(Path()));
    // The record is a copy. Changes to it reach the store when it is handed back through
    // SetBaseSettingInfo().
    GXM::BaseSettingInfo base = store.GetBaseSettingInfo();
    EXPECT_EQ(2, base.StreamType);
    EXPECT_TRUE(base.AutoAdapt) << "an element the section lacks has its if-missing value";
    const GXM::PicAccessInfo pic = store.GetPicAccessInfo();
    EXPECT_EQ(5, pic.ContinueNum);
    EXPECT_EQ("/p/", pic.Path.toStdString());
    // This section is present without the element, and yet the account name is not empty: its
    // if-missing value is the same as the default, unlike that of the picture folder.
    EXPECT_EQ("bexol", pic.FtpUseName.toStdString());

    base.PlayMode = 1;
    base.SplitNum = 16;
    // Compares the record with the stored values key by key. PlayMode (11) and SplitNum (1) differ
    // and are flagged. StreamType was flagged by the read, as 2 differs from the default, but is
    // handed back unchanged and so loses its flag (3).
    store.SetBaseSettingInfo(base);
    for (int nKey = 1; nKey <= 22; ++nKey)
        EXPECT_EQ(nKey == 1 || nKey == 11, store.IsConfigChanged(nKey)) << nKey;
    EXPECT_TRUE(store.IsConfigChanged(26)) << "the picture section's flag from the read stays";
    // The record shows the new count at once, while the key getter below goes on giving the count
    // of the start. A page that edits the setting needs the first, the running grid the second.
    EXPECT_EQ(16, store.GetBaseSettingInfo().SplitNum);
    EXPECT_EQ(4, store.GetIntConfigInfo(1)) << "the split count of the start";
    // The comparison is with what the previous call stored, so the second call finds no
    // difference.
    store.SetBaseSettingInfo(base);
    EXPECT_FALSE(store.IsConfigChanged(11)) << "the same record again clears its flags";

    store.SetAutoLoginBtn(true);
    EXPECT_TRUE(store.IsConfigChanged(41));
    EXPECT_EQ(1, store.GetIntConfigInfo(41));
    EXPECT_FALSE(store.IsConfigChanged(42));

    // The last task run, as the program keeps it, is there at the next start.
    GXM::TaskConfig task = store.GetTaskConfig();
    // The record is changed and stored as a whole, so it is fetched first; a record built fresh
    // would put its own defaults over the other fields.
    task.LastTaskId = 7;
    store.SetTaskConfig(task);
    ASSERT_TRUE(store.WriteConfig());
    CConfigParser next;
    ASSERT_EQ(0, next.ReadConfig(Path()));
    EXPECT_EQ(7, next.GetTaskConfig().LastTaskId);
    // The record and the key getter must agree, as both are ways to the same stored value.
    EXPECT_EQ(7, next.GetIntConfigInfo(49));
    // Set earlier in this test through its own setter and carried by the same WriteConfig() as the
    // task.
    EXPECT_TRUE(next.GetShowSetting().AutoLoginBtn);
}

// A record's own defaults and the store's agree key by key, so a record built
// fresh (back default) shows what a fresh store holds.
TEST_F(ConfigStore, RecordDefaultsAreTheStoresDefaults)
{
    // Collects the fields of the records under their key numbers, so that they can be compared
    // with the store's defaults one key at a time.
    QMap<int, QVariant> fresh;
    auto add = [&fresh](const QMap<int, QVariant>& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            fresh[it.key()] = it.value();
    };
    using namespace GXM::config_records;
    add(ToValues(GXM::WndShowInfo()));
    add(ToValues(GXM::BaseSettingInfo()));
    add(ToValues(GXM::PicAccessInfo()));
    add(ToValues(GXM::RecordConfig()));
    add(ToValues(GXM::AlarmInfo()));
    add(ToValues(GXM::TalkConfInfo()));
    add(ToValues(GXM::ShowSetting()));
    add(ToValues(GXM::SMSConfig()));
    add(ToValues(GXM::TaskConfig()));
    // The size check guards the loop below. Two records claiming one key would merge into one
    // entry, and a record left out would leave its keys missing; in both cases the map comes out
    // too small.
    ASSERT_EQ(CConfigParser::kKeyCount, fresh.size());
    for (int nKey = 1; nKey <= CConfigParser::kKeyCount; ++nKey) {
        // The folders start empty in a record; the floating alarm window starts shown
        // there and is switched off by the store's reset.
        if (nKey == 28 || nKey == 35 || nKey == 36 || nKey == 39)
            continue;
        EXPECT_EQ(CConfigParser::DefaultOf(nKey), fresh.value(nKey)) << nKey;
    }
}

// A module on top of a settings file in the test's own user folders, with the questions and file
// pickers answered by m_services, so no test waits for a person. The module is built in SetUp(),
// so a test that needs another file writes it and calls MakeModule() again.
class ConfigModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the module is made, as loading needs the settings in place.
        GXM::QAppPaths::PrepareSettings();
        m_pModule = MakeModule();
    }
    // Members are destroyed in reverse order, which would release m_services before the module.
    // Dropping the module here keeps the services there while it goes down.
    void TearDown() override { m_pModule.reset(); }
    // Attaches the services first, so that anything the load asks has someone to answer it. In
    // m_pModule = MakeModule() the new module loads while the old one still exists; the old one is
    // then deleted, and pointers to its controls are no longer valid.
    std::unique_ptr<QLocalConfigCtrl> MakeModule()
    {
        auto pModule = std::make_unique<QLocalConfigCtrl>();
        GXM::AttachPageServices(pModule.get(), m_services);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A cut file
        // also gives 0 here, since the store replaces it with defaults.
        EXPECT_EQ(0, pModule->LoadConfigFile(Path()));
        return pModule;
    }
    QString Path() const { return m_user.ConfigFile("Config.xml"); }
    // The type is part of the search: a control with the right name but another class is not
    // found. Hidden controls are found too. A miss is recorded as a failure and returns null, so
    // the name must be right wherever the result is used at once.
    template <class T>
    T* Find(const char* pszName) const
    {
        T* p = m_pModule->findChild<T*>(pszName);
        EXPECT_NE(nullptr, p) << pszName;
        return p;
    }
    // click() acts on a button that is not on screen, so a test can save without showing the
    // module, but it does nothing on a disabled button.
    void Save() { Find<QPushButton>("saveBtn")->click(); }

    kva_test::UserFolders m_user;
    std::unique_ptr<QLocalConfigCtrl> m_pModule;
    // The questions asked since the last ClearBoxes().
    QStringList Boxes() const
    {
        QStringList texts;
        // The services keep all questions of the test; m_nSeen marks how many of them were already
        // dealt with.
        for (int n = m_nSeen; n < m_services->Questions().size(); ++n)
            texts << m_services->Questions()[n].strText;
        return texts;
    }
    // Moves the mark and deletes nothing, so indexes into m_services->Questions() stay valid.
    void ClearBoxes() { m_nSeen = m_services->Questions().size(); }
    // Applies to the questions that follow until the next call. Tests that never call it have
    // their saves accepted.
    void Accept(bool bAccept) { m_services->AnswerAllWith(bAccept ? GXM::Answer::Ok : GXM::Answer::Cancel); }
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    int m_nSeen = 0;
};

TEST_F(ConfigModule, ASaveAnnouncesWhatChangedAndIsThereAfterARestart)
{
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    // Attached after loading, so the spy records what the save announces and nothing from the
    // start.
    QSignalSpy changes(m_pModule.get(), &QLocalConfigCtrl::sgnConfigChange);
    Find<QComboBox>("cmbTimeSet")->setCurrentIndex(1);
    Find<QCheckBox>("streamInfoChkBox")->setChecked(false);
    Find<QRadioButton>("multicastRdoBtn")->setChecked(true);
    // Position 4 stands for 9 windows, the number expected after the restart further down.
    Find<QSlider>("splitSlider")->setValue(4);
    Find<QComboBox>("cmbLanguage")->setCurrentIndex(1);
    EXPECT_FALSE(Find<QComboBox>("connTypeComboBox")->isEnabled()) << "multicast has no connection choice";
    m_pModule->SetCurrentPage(4);
    QString strNewRecords = m_user.Path("Videos/elsewhere");
    // The answer has to be ready before the button is clicked, because the picker is asked during
    // the click.
    m_services->ChoosePath(strNewRecords);
    Find<QPushButton>("recPathBtn")->click();
    ASSERT_EQ(1, m_services->FileRequests().size());
    EXPECT_EQ(guitest::TestPageServices::FileRequest::Folder, m_services->FileRequests()[0].request);
    EXPECT_EQ(GXM::FileKind::Recording, m_services->FileRequests()[0].kind);
    Find<QLineEdit>("playbackTimeEdit")->setText("45");
    m_pModule->SetCurrentPage(0);
    skin_test::Save(m_pModule->grab().toImage(), "local-settings-basic");
    Save();
    ASSERT_EQ(QStringList{"Are you sure to save!"}, Boxes());
    QList<int> keys;
    for (const QList<QVariant>& args : changes)
        keys << args.at(0).toInt();
    // The exact list also proves that settings left alone are not announced. The keys come in
    // rising order, whatever the order of the edits above: the clock (14) was changed first and
    // comes third.
    EXPECT_EQ((QList<int>{4, 9, 14, 23, 35}), keys) << "the split count (1) waits for the next start";
    // Index 1 of the clock list is the 24 hour clock. The store must already hold it when the
    // signal goes out, since a receiver gets the key and asks for the value itself.
    EXPECT_EQ(24, m_pModule->GetIntConfigInfo(14)) << "receivers read the new value as it is announced";
    EXPECT_EQ(4, m_pModule->GetIntConfigInfo(1));

    // A restart: a new module over the same files.
    m_pModule = MakeModule();
    EXPECT_EQ(1, Find<QComboBox>("cmbTimeSet")->currentIndex());
    EXPECT_FALSE(Find<QCheckBox>("streamInfoChkBox")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("multicastRdoBtn")->isChecked());
    EXPECT_EQ("45", Find<QLineEdit>("playbackTimeEdit")->text());
    // The folder gets a slash at its end. The edit shows it with the platform's separators, while
    // the store keeps forward slashes, as the next check shows.
    EXPECT_EQ(QDir::toNativeSeparators(strNewRecords + "/"), Find<QLineEdit>("recPathEdit")->text());
    EXPECT_EQ(strNewRecords + "/", m_pModule->GetStrConfigInfo(35));
    // Still 4 before the restart; the new module reads the 9 from the file as its split count of
    // the start.
    EXPECT_EQ(9, m_pModule->GetIntConfigInfo(1));
    EXPECT_EQ(1, Find<QComboBox>("cmbLanguage")->currentIndex());
    GXM::QIniSettings ini(GXM::QAppPaths::SettingsFile());
    // The list index 1 is written as 2. The fallback given here is 1, so a missing entry cannot
    // pass for the right answer.
    EXPECT_EQ(2, ini.ReadInt("Language", "type", 1)) << "the program reads the language from here at start";
}

TEST_F(ConfigModule, BadValuesAreRefusedOneByOneAndTheOthersSaved)
{
    // The values sit on the edges of the ranges, one just inside and one just outside where it
    // matters: 10 seconds of card time is refused and 11 taken, 99 ms is refused and 100 taken.
    struct Case {
        const char* pszEdit;
        const char* pszValue;
        bool bAccepted;
        const char* pszMessage;  // the refusal's text; null when none is shown
    } cases[] = {
        {"alarmEdit", "", false, "Alarm show num must be within 1-1000"},
        {"alarmEdit", "1000", true, nullptr},
        {"playbackTimeEdit", "14", false, "Instant playback time must be within 15-30s"},
        {"playbackTimeEdit", "45", true, nullptr},
        {"playbackTimeEdit", "60", true, nullptr},
        {"playbackTimeEdit", "61", false, "Instant playback time must be within 15-30s"},
        {"cardTmEdit", "10", false, "Card record time must above 10 second"},
        {"cardTmEdit", "11", true, nullptr},
        {"picTmEdit", "99", false, "Continue capture time span must be longer than 100ms"},
        {"picTmEdit", "100", true, nullptr},
        {"maxRecSizeEdit", "9", false, "Max size of each file must be within min-max"},
        {"maxRecSizeEdit", "10", true, nullptr},
        {"maxRecSizeEdit", "1500", true, nullptr},
        {"videoCushionEdit", "1501", false, "VideoCushionTime num must be within argmin-argmax"},
        {"videoCushionEdit", "", true, nullptr},
        {"picNumEdit", "1", false, "Continue pic num must between 2-10"},
        {"maxRecTmEdit", "31", false, "Max record time must be within 1-30 minutes"},
        // Its row is never shown, yet its range test speaks as every other's.
        {"stateOffTimesEdit", "0", false, "state offLine num must be lager than 0!"},
        {"stateOffTimesEdit", "1", true, nullptr},
    };
    // One module runs through all the cases, so a value accepted in one is what the next case on
    // the same edit starts from and falls back to.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszEdit) + "=" + c.pszValue);
        ClearBoxes();
        auto* pEdit = Find<QLineEdit>(c.pszEdit);
        const QString strBefore = pEdit->text();
        pEdit->setText(c.pszValue);
        // Flips the clock between index 0 and 1, which gives each save a valid change next to the
        // value under test. Without it a save that gave up at the bad value would look the same.
        Find<QComboBox>("cmbTimeSet")->setCurrentIndex(1 - Find<QComboBox>("cmbTimeSet")->currentIndex());
        const int nClock = Find<QComboBox>("cmbTimeSet")->currentIndex() == 0 ? 12 : 24;
        Save();
        QStringList expected{"Are you sure to save!"};
        if (c.pszMessage)
            expected << c.pszMessage;
        EXPECT_EQ(expected, Boxes());
        // A refused edit goes back to the text it had, and an accepted one keeps what was typed,
        // even when that is empty.
        EXPECT_EQ(c.bAccepted ? QString(c.pszValue) : strBefore, pEdit->text());
        EXPECT_EQ(nClock, m_pModule->GetIntConfigInfo(14)) << "the other values are saved";
    }
    // Several bad values: one message each, in the order of the range tests.
    ClearBoxes();
    // Three bad values in one save show that the range tests run on after the first refusal.
    Find<QLineEdit>("alarmEdit")->setText("0");
    Find<QLineEdit>("playbackTimeEdit")->setText("61");
    Find<QLineEdit>("maxRecTmEdit")->setText("0");
    Save();
    EXPECT_EQ((QStringList{"Are you sure to save!", "Alarm show num must be within 1-1000",
                           "Instant playback time must be within 15-30s",
                           "Max record time must be within 1-30 minutes"}),
              Boxes());
}

TEST_F(ConfigModule, CancelAndBackDefaultOnlyShowUntilSaved)
{
    // Kept before anything is picked, as both the picker's starting folder and the cancelled save
    // are measured against it.
    const QString strStoredPictures = Find<QLineEdit>("picPathEdit")->text();
    const QString strPicked = m_user.Path("Pictures/picked");
    m_services->ChoosePath(strPicked);
    Find<QPushButton>("picPathBtn")->click();
    // The picked folder shows in the edit straight away, before any save.
    EXPECT_EQ(QDir::toNativeSeparators(strPicked + "/"), Find<QLineEdit>("picPathEdit")->text());
    ASSERT_EQ(1, m_services->FileRequests().size());
    EXPECT_EQ(GXM::FileKind::Picture, m_services->FileRequests()[0].kind);
    EXPECT_EQ(strStoredPictures, m_services->FileRequests()[0].strSuggested) << "starts in the edit's folder";
    const QString strStoredRecords = Find<QLineEdit>("recPathEdit")->text();
    // The path chosen above served the first request, so this picker comes back cancelled. The
    // request is recorded all the same.
    Find<QPushButton>("recPathBtn")->click();
    ASSERT_EQ(2, m_services->FileRequests().size());
    EXPECT_EQ(strStoredRecords, m_services->FileRequests()[1].strSuggested);
    EXPECT_FALSE(Find<QLineEdit>("recPathEdit")->text().isEmpty()) << "a cancelled picker leaves the folder";
    Find<QComboBox>("cmbTimeSet")->setCurrentIndex(1);
    Accept(false);
    Save();
    EXPECT_EQ(0, Find<QComboBox>("cmbTimeSet")->currentIndex()) << "a cancelled save shows the stored values";
    EXPECT_EQ(strStoredPictures, Find<QLineEdit>("picPathEdit")->text()) << "the picked folder too";
    // The cancel put the stored value back in the list and left the store as it was, so what is
    // shown and what is stored agree again.
    EXPECT_EQ(12, m_pModule->GetIntConfigInfo(14));

    Accept(true);
    Find<QCheckBox>("ptzBtnShowCheckbox")->setChecked(true);
    Save();
    // Key 10 has to be 1 in the store now, so that the default of 0 can be told from the saved
    // value in the steps below.
    ASSERT_EQ(1, m_pModule->GetIntConfigInfo(10));
    // Needed for the hide() further on: a module that is not on screen would not get the hide
    // event that brings back the file's values.
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    Find<QPushButton>("resumeBtn")->click();
    EXPECT_FALSE(Find<QCheckBox>("ptzBtnShowCheckbox")->isChecked());
    EXPECT_EQ(1, m_pModule->GetIntConfigInfo(10)) << "the defaults reach the store only with a save";
    // Hidden without a save, the module shows the file's values again.
    m_pModule->hide();
    EXPECT_TRUE(Find<QCheckBox>("ptzBtnShowCheckbox")->isChecked());
    Find<QPushButton>("resumeBtn")->click();
    QSignalSpy changes(m_pModule.get(), &QLocalConfigCtrl::sgnConfigChange);
    Save();
    // Key 10 in short: saved as 1, shown as 0 by back default, 1 again after hiding, shown as 0
    // once more, and now 0 in the store because a save followed.
    EXPECT_EQ(0, m_pModule->GetIntConfigInfo(10));
    QList<int> keys;
    for (const QList<QVariant>& args : changes)
        keys << args.at(0).toInt();
    EXPECT_TRUE(keys.contains(10));
    // Both keys are looked for and not the full list, since back default can change others as
    // well.
    EXPECT_TRUE(keys.contains(41)) << "back default marks auto log-in, the unchecked box announces it";
}

TEST_F(ConfigModule, TheVersionPageAndABadFileNotice)
{
    // The text before anyone calls SetVersionInfo().
    EXPECT_EQ("3.10.000", Find<QLabel>("lblNo")->text());
    m_pModule->SetVersionInfo("3.11.000.427246", "2015-12-18");
    m_pModule->SetCurrentPage(5);
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    EXPECT_EQ("3.11.000.427246", Find<QLabel>("lblNo")->text());
    EXPECT_EQ("2015-12-18", Find<QLabel>("lblDate")->text());
    EXPECT_EQ("QPgVersionCtrl", Find<QWidget>("QPgVersionCtrl")->windowTitle().toStdString());
    // The tips 80 wide, wider only for a text that would not fit.
    for (const char* pszName : {"lblTipNo", "lblTipDate"}) {
        QLabel* pTip = Find<QLabel>(pszName);
        EXPECT_EQ(16, pTip->height()) << pszName;
        // The two extra pixels leave room around the text: one 60 wide keeps the tip at 80, one
        // 100 wide makes it 102. The width depends on the font of the machine, so it is worked out
        // and not fixed.
        EXPECT_EQ(qMax(80, pTip->fontMetrics().horizontalAdvance(pTip->text()) + 2), pTip->width())
            << pszName;
    }
    for (const char* pszName : {"lblNo", "lblDate"})
        EXPECT_EQ(QSize(190, 16), Find<QLabel>(pszName)->size()) << pszName;
    EXPECT_FALSE(Find<QWidget>("wgtActionBtn")->isVisible()) << "the version page has nothing to save";
    skin_test::Save(m_pModule->grab().toImage(), "local-settings-version");
    m_pModule->hide();

    // The file is cut inside its first section, after a 0 that must not be taken over. It has to
    // be written before MakeModule(), which does the loading.
    Write(Path(), "<?xml version=\"1.0\"?>\n<WndShowInfo><FPS>0</F");
    m_pModule = MakeModule();
    m_pModule->SetCurrentPage(0);
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    auto* pNotice = Find<QLabel>("lblLoadProblem");
    // Visible needs the module to be on screen, hence the Show() before it.
    EXPECT_TRUE(pNotice->isVisible());
    EXPECT_TRUE(pNotice->text().contains("default")) << pNotice->text().toStdString();
    EXPECT_TRUE(Find<QCheckBox>("streamInfoChkBox")->isChecked()) << "the defaults, not the cut file's 0";
    skin_test::Save(m_pModule->grab().toImage(), "local-settings-bad-file");
}

}  // namespace

// Stands after the end of the unnamed namespace, whose fixture and helpers can still be used
// within this source file.
TEST_F(ConfigModule, SmsFieldsTakePartOnlyWhileEnabledAndTheFtpSettingsAreCarried)
{
    // Values the file holds that no shown control edits.
    m_pModule->Store()->SetValues(
        {{30, "ftp://10.0.0.9"}, {31, "pics"}, {32, "s3cret"}, {44, "123456789012345"}});
    // Written and then loaded by a new module, so the values come from the file and not from the
    // store that set them.
    m_pModule->Store()->WriteConfig();
    m_pModule = MakeModule();
    // isHidden() asks whether the control itself was hidden. The module is never shown in this
    // test, so isVisible() would be false for all its controls and prove nothing.
    EXPECT_TRUE(Find<QWidget>("wgtFtpInfo")->isHidden());
    EXPECT_TRUE(Find<QLineEdit>("pEditftpPassword")->text().isEmpty())
        << "the password is never put on screen";
    EXPECT_TRUE(Find<QRadioButton>("btnSetUntitled")->isHidden());

    // The number typed while disabled is a valid one, so if it does not reach the store that is
    // due to the switch and not to a check of the text.
    const struct {
        const char* pszName;
        bool bEnable;
        const char* pszTypedSn;
        const char* pszStoredSn;
    } cases[] = {
        {"disabled: fields neither filled nor read", false, "999999999999999", "123456789012345"},
        {"enabled: filled and read back", true, "555555555555555", "555555555555555"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Called on a module already loaded, and it fills the fields itself: the stored number and
        // port settings show right after enabling, with no further load.
        m_pModule->EnableSMSSetting(c.bEnable);
        EXPECT_EQ(c.bEnable, !Find<QPushButton>("btnStrech")->isHidden());
        EXPECT_EQ(c.bEnable, !Find<QPushButton>("btnReduce")->isHidden());
        if (c.bEnable) {
            EXPECT_EQ("123456789012345", Find<QLineEdit>("SMSSNCofEdit")->text());
            EXPECT_EQ("9600,N,8,1", Find<QLineEdit>("SMSComCofEdit")->text());
        } else {
            EXPECT_TRUE(Find<QLineEdit>("SMSSNCofEdit")->text().isEmpty());
        }
        Find<QLineEdit>("SMSSNCofEdit")->setText(c.pszTypedSn);
        Save();
        // While disabled the typed number is ignored, and the stored one must survive the save
        // instead of being replaced by an empty field.
        EXPECT_EQ(c.pszStoredSn, m_pModule->GetStrConfigInfo(44).toStdString());
        // Puts the first number back for the next round, in the file too, because the module made
        // below reads it from there.
        m_pModule->Store()->SetValues({{44, "123456789012345"}});
        m_pModule->Store()->WriteConfig();
        m_pModule = MakeModule();
    }
    // The SN takes exactly 15 digits; the COM number 1 to 10.
    m_pModule->EnableSMSSetting(true);
    const QValidator* pSn = Find<QLineEdit>("SMSSNCofEdit")->validator();
    const QValidator* pCom = Find<QLineEdit>("SMSComNoEdit")->validator();
    ASSERT_TRUE(pSn && pCom);
    // Invalid, as opposed to Intermediate, means that a line edit does not let the user type the
    // text at all. The second number has a letter in the 15th place, the third has one digit too
    // many.
    for (const auto& [pValidator, strText, state] :
         {std::tuple{pSn, QString("123456789012345"), QValidator::Acceptable},
          std::tuple{pSn, QString("12345678901234a"), QValidator::Invalid},
          std::tuple{pSn, QString("1234567890123456"), QValidator::Invalid},
          std::tuple{pCom, QString("10"), QValidator::Acceptable},
          std::tuple{pCom, QString("11"), QValidator::Invalid}}) {
        // validate() takes its text by a reference it may change, while the loop's values are
        // constant.
        QString strCopy = strText;
        int nPos = 0;
        EXPECT_EQ(state, pValidator->validate(strCopy, nPos)) << strText.toStdString();
    }
    // The "+" opens the modem group, the "-" closes it.
    Find<QPushButton>("btnStrech")->click();
    EXPECT_FALSE(Find<QGroupBox>("SMSGroBox")->isHidden());
    Find<QPushButton>("btnReduce")->click();
    EXPECT_TRUE(Find<QGroupBox>("SMSGroBox")->isHidden());

    EXPECT_EQ("ftp://10.0.0.9", m_pModule->GetStrConfigInfo(30));
    EXPECT_EQ("pics", m_pModule->GetStrConfigInfo(31)) << "the saves carried the FTP settings unchanged";
    QFile file(Path());
    // Opened here with its own check, where Read() would give empty bytes for a file it could not
    // open and the search below would pass.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret")) << "the FTP password is never written in the clear";
}

// The texts the pages show are the sources their translations are looked up by;
// the English file turns them into sentences, in the context each belongs to.
TEST_F(ConfigModule, ThePagesTextsAreTheirSourcesAndReadAsSentencesInEnglish)
{
    // The source text is what a label shows with no translator installed, and also the key to its
    // translation. Changing one in the pages cuts it off from its English sentence.
    struct Case {
        const char* pszObject;
        int nItem;  // a combo box's item; -1 for a label or button
        const char* pszSource;
        const char* pszEnglish;
    } cases[] = {
        {"alarmNumLabel", -1, "records of alarm level", "Alarm records kept"},
        {"splitLabel", -1, "Launch Frame", "Windows at start"},
        {"saveBtn", -1, "save", "Save"},
        {"resumeBtn", -1, "back default", "Back to the defaults"},
        {"btnSetBasic", -1, "Basic", "Basic"},
        {"streamComboBox", 1, "Assis Stream", "Sub stream"},
        {"playmodeComboBox", 2, "Poise", "Balanced"},
        {"connTypeComboBox", 1, "UDP", "UDP"},
        {"cmbNKBCom", 3, "COM4", "COM4"},
        {"videoLabel", -1, "min-maxms", "(0-1500 ms)"},
        {"maxRecSizeRgLabel", -1, "sizemin-sizemax", "(10-1500 MB)"},
        {"picTmRgLabel", -1, "(not less 1s)", "(ms, 100 or more)"},
        {"lblTipNo", -1, "Version NO.:", "Version:"},
    };
    QTranslator english;
    ASSERT_TRUE(english.load(QString(KVA_TRANSLATIONS_DIR) + "/localconfig_en.qm"));
    // The sources come first, while no translator is installed.
    for (bool bEnglish : {false, true}) {
        SCOPED_TRACE(bEnglish ? "English" : "sources");
        if (bEnglish)
            QCoreApplication::installTranslator(&english);
        // Built after the translator went in, so the new module takes its texts with it in force.
        m_pModule = MakeModule();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.pszObject);
            // Looked up as a plain QWidget because the table mixes labels, buttons and lists; the
            // casts below find out which it is. Any other kind would leave the text empty and fail
            // the comparison.
            QWidget* pWidget = Find<QWidget>(c.pszObject);
            ASSERT_NE(nullptr, pWidget);
            QString strText;
            if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
                strText = pCombo->itemText(c.nItem);
            else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
                strText = pLabel->text();
            else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
                strText = pButton->text();
            EXPECT_EQ(bEnglish ? c.pszEnglish : c.pszSource, strText.toStdString());
        }
        ClearBoxes();
        // Questions and refusals go through the translator as well. 61 is one above the highest
        // value the range test takes.
        Find<QLineEdit>("playbackTimeEdit")->setText("61");
        Save();
        EXPECT_EQ(
            bEnglish
                ? QStringList({"Save the settings?", "The instant playback span must be within 15-60 s."})
                : QStringList({"Are you sure to save!", "Instant playback time must be within 15-30s"}),
            Boxes());
        if (bEnglish) {
            ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
            m_pModule->SetCurrentPage(1);
            skin_test::Save(m_pModule->grab().toImage(), "local-settings-video-english");
            m_pModule->hide();
        }
    }
    // The translator is installed on the application, which lives on, so later tests would
    // otherwise find English texts where they expect the sources.
    QCoreApplication::removeTranslator(&english);
}

// The split slider: the picture of the layout under the mouse while hovering,
// gone beyond its ends and on leaving; a press on the groove jumps to the value
// there, a press on the handle keeps it, a press beyond the ends is swallowed.
TEST_F(ConfigModule, TheSplitSliderShowsTheLayoutUnderTheMouseAndJumpsToAPress)
{
    // Points the program's folder at the source tree while the module is built, so that the slider
    // finds the pictures there. It is set back at once, so the hovering below must get by with
    // what was found during building.
    GXM::QAppPaths::SetProgramDir(QString(KVA_SOURCE_DIR) + "/gui/common");
    m_pModule = MakeModule();
    GXM::QAppPaths::SetProgramDir(QString());
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    auto* pSlider = Find<GXM::QSplitSlider>("splitSlider");
    ASSERT_NE(nullptr, pSlider);
    // Qt sends hover events to widgets with this attribute. The events below are sent by hand and
    // would arrive without it, so it needs a check of its own.
    EXPECT_TRUE(pSlider->testAttribute(Qt::WA_Hover));
    QLabel* pTip = nullptr;
    // The tip is a window of its own, so it is looked up by name among the application's top-level
    // widgets.
    for (QWidget* pTop : QApplication::topLevelWidgets())
        if (pTop->objectName() == "lblSplitTip")
            pTip = qobject_cast<QLabel*>(pTop);
    ASSERT_NE(nullptr, pTip);
    const int nY = pSlider->height() / 2;
    // Sent straight to the slider at half its height, so the handler has run when the call returns
    // and the real mouse plays no part.
    auto hover = [&](QEvent::Type type, int nX) {
        QHoverEvent event(type, QPointF(nX, nY), QPointF(nX, nY));
        QApplication::sendEvent(pSlider, &event);
    };
    // The picture for 36 windows, the count at the slider's last position.
    const QImage last = QImage(QString(KVA_SOURCE_DIR) + "/gui/common/skin/theme/public/tip_36.png");
    ASSERT_FALSE(last.isNull()) << "the tip pictures ship with the skins";

    hover(QEvent::HoverMove, pSlider->width() - 2);
    ASSERT_TRUE(pTip->isVisible());
    EXPECT_EQ(QSize(39, 39), pTip->size());
    // Its top: the slider's top within its parent, as a point of the module, less its height, plus 80.
    EXPECT_EQ(m_pModule->mapToGlobal(QPoint(0, pSlider->y())).y() - 39 + 80, pTip->y());
    // Images of different formats do not compare equal, so both are brought to one format without
    // transparency first.
    EXPECT_EQ(last.convertToFormat(QImage::Format_RGB32),
              pTip->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32))
        << "the layout of 36 windows at the right end";
    hover(QEvent::HoverMove, pSlider->width() + 6);
    EXPECT_FALSE(pTip->isVisible()) << "beyond the end";
    hover(QEvent::HoverMove, 2);
    // Brings the tip back, so that the leave event has something to hide.
    EXPECT_TRUE(pTip->isVisible());
    hover(QEvent::HoverLeave, 2);
    EXPECT_FALSE(pTip->isVisible()) << "left the slider";

    const struct {
        const char* pszName;
        int nStart;
        // A function and not a point, because the handle's place depends on the slider's value,
        // which is set at the start of each case.
        std::function<QPoint()> at;
        int nAfter;
    } presses[] = {
        {"the groove's right end", 1, [&] { return QPoint(pSlider->width() - 2, nY); }, 9},
        {"the groove's left end", 5, [&] { return QPoint(2, nY); }, 0},
        {"the handle", 5, [&] { return pSlider->HandleRect().center(); }, 5},
        {"beyond the left end", 5, [&] { return QPoint(-4, nY); }, 5},
        {"beyond the right end", 5, [&] { return QPoint(pSlider->width() + 4, nY); }, 5},
    };
    for (const auto& c : presses) {
        SCOPED_TRACE(c.pszName);
        pSlider->setValue(c.nStart);
        // Asked for after setValue(), when the handle stands where this case needs it.
        const QPoint pos = c.at();
        QTest::mousePress(pSlider, Qt::LeftButton, Qt::NoModifier, pos);
        // The release ends the press, so the slider does not go into the next case still held
        // down.
        QTest::mouseRelease(pSlider, Qt::LeftButton, Qt::NoModifier, pos);
        EXPECT_EQ(c.nAfter, pSlider->value());
    }
    // The slider's positions are the split counts the grid knows.
    const std::pair<int, int> positions[] = {{0, 1}, {1, 4}, {5, 13}, {9, 36}, {10, 0}, {-1, 0}};
    // The positions run from 0 to 9; 10 and -1 lie outside and give 0 windows.
    for (const auto& [nPos, nNum] : positions)
        EXPECT_EQ(nNum, QLocalConfigCtrl::SliderPosToSplitNum(nPos)) << nPos;
    const std::pair<int, int> counts[] = {{1, 0}, {4, 1}, {36, 9}, {5, 0}, {0, 0}};
    // The way back: a count the grid does not know, such as 5 or 0, gives position 0, the same as
    // one window does.
    for (const auto& [nNum, nPos] : counts)
        EXPECT_EQ(nPos, QLocalConfigCtrl::SplitNumToSliderPos(nNum)) << nNum;
    pSlider->setValue(9);
    Save();
    // Read through the record, which has the new count at once; the key getter would still give
    // the count of the start.
    EXPECT_EQ(36, m_pModule->Store()->GetBaseSettingInfo().SplitNum);
}

// Controls that steer others at once, and rows that follow the main window's switches.
TEST_F(ConfigModule, CastAndStreamChoicesSteerTheirListsAndRowsFollowTheSwitches)
{
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    m_pModule->SetCurrentPage(1);
    // Both lists belong to the module made by SetUp(), and are used until it is replaced in the
    // loop over the files below.
    auto* pConn = Find<QComboBox>("connTypeComboBox");
    auto* pStream = Find<QComboBox>("streamComboBox");
    // The order of the rows matters. Multicast sets the connection list to index 1 and locks it,
    // and the next click has to undo both; the stream buttons work on the other list in the same
    // way but leave its choice alone.
    const struct {
        const char* pszButton;
        QComboBox* pList;
        int nIndex;  // -1: the choice stays as it was
        bool bEnabled;
    } clicks[] = {
        {"multicastRdoBtn", pConn, 1, false},
        {"unitcastRdoBtn", pConn, 0, true},
        {"adaptRdoBtn", pStream, -1, false},
        {"defStreamRdoBtn", pStream, -1, true},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.pszButton);
        auto* pButton = Find<QRadioButton>(c.pszButton);
        const int nBefore = c.pList->currentIndex();
        // Clicks near the left edge, where the button's mark is. A radio button reacts on its mark
        // and text, so the middle of a wide one may miss.
        QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, pButton->height() / 2));
        EXPECT_TRUE(pButton->isChecked());
        EXPECT_EQ(c.nIndex < 0 ? nBefore : c.nIndex, c.pList->currentIndex());
        EXPECT_EQ(c.bEnabled, c.pList->isEnabled());
    }
    // Multicast stays without a connection choice through a disable and an enable.
    QTest::mouseClick(Find<QRadioButton>("multicastRdoBtn"), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    m_pModule->Disable();
    EXPECT_FALSE(Find<QPushButton>("saveBtn")->isEnabled());
    m_pModule->Enable();
    EXPECT_TRUE(Find<QPushButton>("saveBtn")->isEnabled());
    // Enable() must not simply switch on every control: the lock that comes from the multicast
    // choice has to hold.
    EXPECT_FALSE(pConn->isEnabled());
    EXPECT_EQ("UDP", pConn->currentText().toStdString());

    // An emptied buffer time gets the stored one back when the focus leaves it.
    Find<QComboBox>("playmodeComboBox")->setCurrentIndex(3);
    auto* pCushion = Find<QLineEdit>("videoCushionEdit");
    // Index 3 of the play modes opens the buffer time for editing, and index 0 closes it again
    // further down.
    ASSERT_TRUE(pCushion->isEnabled()) << "a user-defined play mode has its buffer time";
    pCushion->clear();
    // Sent by hand, so the check does not depend on which window has the focus on the test
    // machine.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(pCushion, &focusOut);
    EXPECT_EQ("1500", pCushion->text().toStdString());
    Find<QComboBox>("playmodeComboBox")->setCurrentIndex(0);
    EXPECT_FALSE(pCushion->isEnabled());
    m_pModule->hide();

    // The file asks for the floating alarm window in all three cases, so a 0 for key 39 can come
    // from the missing button alone.
    const struct {
        const char* pszName;
        QByteArray show;  // the ShowSetting section
        bool bAlarmRows;
        bool bCardRow;
        // Without the floating window button the load turns the stored 1 into 0, so the rows that
        // are hidden cannot leave the window switched on.
        int nFloat;  // key 39 after the load
    } files[] = {
        {"both switches on", "<AlarmFtWndBtn>1</AlarmFtWndBtn><ShowVideoLinkTime>1</ShowVideoLinkTime>", true,
         true, 1},
        {"no floating window button",
         "<AlarmFtWndBtn>0</AlarmFtWndBtn><ShowVideoLinkTime>1</ShowVideoLinkTime>", false, true, 0},
        {"no video link time", "<AlarmFtWndBtn>1</AlarmFtWndBtn><ShowVideoLinkTime>0</ShowVideoLinkTime>",
         true, false, 1},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.pszName);
        Write(Path(),
              "<?xml version=\"1.0\"?>\n<WndShowInfo/><AlarmInfo><ShowAlarmFloatWnd>1</ShowAlarmFloatWnd>"
              "</AlarmInfo><ShowSetting>" +
                  c.show + "</ShowSetting>");
        m_pModule = MakeModule();
        // Asked with isHidden(), since the modules made in this loop are not on screen.
        EXPECT_EQ(!c.bAlarmRows, Find<QWidget>("widget_s2")->isHidden());
        EXPECT_EQ(!c.bAlarmRows, Find<QWidget>("wgtAlarmFloat")->isHidden());
        EXPECT_EQ(!c.bCardRow, Find<QWidget>("wgtCardTm")->isHidden());
        EXPECT_EQ(c.nFloat, m_pModule->GetIntConfigInfo(39));
        // Never offered here, whatever the file says.
        EXPECT_TRUE(Find<QWidget>("wgtStartTaskChk")->isHidden());
        EXPECT_TRUE(Find<QWidget>("chkboxStateOfflineSound")->isHidden());
        EXPECT_TRUE(Find<QWidget>("wgtStateAlarm")->isHidden());
        EXPECT_TRUE(Find<QWidget>("label_3")->isHidden());
    }
    // The module is the one from the last case, which has the alarm rows but no card row.
    m_pModule->SetCurrentPage(0);
    ASSERT_TRUE(live_test::Show(*m_pModule, 972, 750));
    skin_test::Save(m_pModule->grab().toImage(), "local-settings-basic-no-card-row");
}
