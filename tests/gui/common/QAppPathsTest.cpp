// Where the program's files live: shipped files in the program folder, which
// is only read; the user's settings, stores, recordings and pictures in the
// XDG folders; the user's settings file made from the shipped one.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSettings>

#include "GuiTestSupport.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"

using GXM::QAppPaths;

namespace {

// Paths are relative to the folder and sorted, because the iterator promises no order and the
// lists are compared as a whole. Hidden files count too.
QStringList FilesUnder(const QString& strFolder)
{
    QStringList files;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(strFolder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program folder as installed: its files and itself not writable.
void MakeReadOnly(const QString& strFolder)
{
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The folder keeps its execute bits, without which its files could not be reached. Subfolders
    // keep their own permissions.
    QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
}

// Restores only the folder itself. On POSIX systems adding and removing entries needs write
// permission on the folder, not on the files, so this is enough to remove read-only files.
void MakeWritable(const QString& strFolder)
{
    QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

TEST(QAppPathsTest, EveryUserFileIsInTheUsersFoldersAndTheProgramFileInTheProgramFolder)
{
    guitest::ProgramDir dir(false);
    const kva_test::UserFolders& user = dir.User();
    // Each row pairs a path the class answers with the one built from the test's own folders. The
    // leading "./" of the shipped file disappears, and the record and picture folders end in a
    // slash that the test's folders lack.
    const struct {
        const char* pszWhat;
        QString strActual;
        QString strExpected;
    } rows[] = {
        {"shipped file", QAppPaths::ProgramFile("./skin/a.png"), dir.File("skin/a.png")},
        {"settings file", QAppPaths::SettingsFile(), user.ConfigFile("Localcfg.ini")},
        {"log-in settings", QAppPaths::ConfigFile("loginconfig.ini"), user.ConfigFile("loginconfig.ini")},
        {"split store", QAppPaths::DataFile("WndSplit.xml"), user.DataFile("WndSplit.xml")},
        {"log folder", QAppPaths::DataFile("log/x"), user.DataFile("log/x")},
        {"record folder", QAppPaths::RecordFolder(), user.RecordFolder() + "/"},
        {"picture folder", QAppPaths::PictureFolder(), user.PictureFolder() + "/"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.strActual, row.strExpected) << row.pszWhat;

    // The data folder is the one the client layers use: their data folder setting moves both.
    kva_test::UserFolders other;
    // The variable takes effect on the very next call, so the class does not hold on to the folder
    // it answered above. The file lies directly in the named folder.
    qputenv("KVA_DATA_DIR", QFile::encodeName(other.Path("own")));
    EXPECT_EQ(QAppPaths::DataFile("WndSplit.xml"), other.Path("own") + "/WndSplit.xml");
    // The environment belongs to the process; left set, it would move the data folder of the tests
    // that follow.
    qunsetenv("KVA_DATA_DIR");
}

TEST(QAppPathsTest, FirstStartCopiesTheShippedSettingsAndLaterStartsAddOnlyTheirMissingKeys)
{
    guitest::ProgramDir dir(false);
    dir.WriteFile("Localcfg.ini", "[OEM]\napp=Guard\n[DST]\nenable=1\n");
    dir.WriteFile("Config.xml", "<SmartWnd><FrameBgClr>102030</FrameBgClr></SmartWnd>");
    // With the folder read-only, a start that relied on writing there would fail, which is how an
    // installed program finds it.
    MakeReadOnly(dir.Path());
    // Taken after the shipped files are in place, as the reference for the last check.
    const QStringList shipped = FilesUnder(dir.Path());

    // True stands for a start that found no settings file of the user.
    ASSERT_TRUE(QAppPaths::PrepareSettings()) << "the first start";
    {
        // The shipped keys, and the language of the system locale that the shipped file leaves open.
        QSettings ini(QAppPaths::SettingsFile(), QSettings::IniFormat);
        EXPECT_EQ(ini.value("OEM/app").toString(), "Guard");
        EXPECT_EQ(ini.value("DST/enable").toInt(), 1);
        EXPECT_EQ(ini.value("Language/type").toInt(), QAppPaths::LanguageOfLocale(QLocale::system()));
        // Two shipped keys plus the language make three; a further key would mean the copy brought
        // in something else.
        EXPECT_EQ(ini.allKeys().size(), 3);
    }
    // QFile::copy carries the permissions over, so a plain copy of the read-only shipped file
    // could not be written by the user.
    EXPECT_TRUE(QFile::permissions(QAppPaths::SettingsFile()) & QFile::WriteOwner)
        << "the copy is the user's, not read-only";
    EXPECT_EQ(ReadAll(QAppPaths::ConfigFile("Config.xml")), ReadAll(dir.File("Config.xml")));

    // The user's choices stay; a newer version's shipped file brings its new keys only.
    {
        // Both shipped keys get other values, so the second start shows whether it overwrites
        // them.
        GXM::QIniSettings ini(QAppPaths::SettingsFile());
        ini.WriteString("OEM", "app", "Mine");
        ini.WriteInt("DST", "enable", 0);
    }
    // The folder has to be writable again before its files can be exchanged. They are removed
    // first because they are read-only themselves and could not be opened for writing.
    MakeWritable(dir.Path());
    QFile::remove(dir.File("Localcfg.ini"));
    QFile::remove(dir.File("Config.xml"));
    dir.WriteFile("Localcfg.ini", "[OEM]\napp=Guard\nversion=6.0\n[DST]\nenable=1\n[IPC]\nShowOne=0\n");
    dir.WriteFile("Config.xml", "<SmartWnd><FrameBgClr>ffffff</FrameBgClr></SmartWnd>");
    MakeReadOnly(dir.Path());
    // False now, because the user's file exists; the new shipped keys are merged in all the same.
    EXPECT_FALSE(QAppPaths::PrepareSettings());
    {
        QSettings ini(QAppPaths::SettingsFile(), QSettings::IniFormat);
        EXPECT_EQ(ini.value("OEM/app").toString(), "Mine");
        EXPECT_EQ(ini.value("DST/enable").toInt(), 0);
        // OEM/version and IPC/ShowOne are only in the second shipped file. OEM already existed in
        // the user's file, so the merge works key by key and not by whole sections.
        EXPECT_EQ(ini.value("OEM/version").toString(), "6.0");
        EXPECT_EQ(ini.value("IPC/ShowOne").toInt(), 0);
    }
    // Config.xml is not merged: the first copy, with 102030, stays although the shipped one now
    // says ffffff.
    EXPECT_TRUE(ReadAll(QAppPaths::ConfigFile("Config.xml")).contains("102030")) << "the user's copy stays";
    EXPECT_EQ(FilesUnder(dir.Path()), shipped) << "nothing new in the program folder";
    // Given back so that the folder's contents can be removed afterwards.
    MakeWritable(dir.Path());
}

TEST(QAppPathsTest, TheFirstCopysLanguageIsChineseForAChineseLocaleAndEnglishOtherwise)
{
    // The language alone decides, not the region: the three zh locales give 1, and the others, "C"
    // among them, give 2.
    const struct {
        const char* pszLocale;
        int nLanguage;
    } rows[] = {{"zh_CN", 1}, {"zh_TW", 1}, {"zh_HK", 1}, {"en_US", 2}, {"C", 2}, {"de_DE", 2}, {"ja_JP", 2}};
    for (const auto& row : rows)
        EXPECT_EQ(QAppPaths::LanguageOfLocale(QLocale(row.pszLocale)), row.nLanguage) << row.pszLocale;
}

TEST(QAppPathsTest, WithoutShippedSettingsTheFirstStartMakesNoFileAndDefaultsHold)
{
    guitest::ProgramDir dir(false);
    // True says that the user had no settings file, not that one was made. The next start
    // therefore answers true as well.
    EXPECT_TRUE(QAppPaths::PrepareSettings());
    EXPECT_FALSE(QFile::exists(QAppPaths::SettingsFile()));
    EXPECT_FALSE(QFile::exists(QAppPaths::ConfigFile("Config.xml")));
    EXPECT_TRUE(QAppPaths::PrepareSettings()) << "still no settings file of the user";
    GXM::QIniSettings ini(QAppPaths::SettingsFile());
    // With no file behind it, the read falls back to the default the caller passes.
    EXPECT_EQ(ini.ReadString("OEM", "app", "KVA"), "KVA");
    // The first write creates the file while ini is still alive, and from then on a start counts
    // as a later one.
    ini.WriteInt("DST", "enable", 1);
    EXPECT_FALSE(QAppPaths::PrepareSettings());
    EXPECT_EQ(FilesUnder(dir.Path()), QStringList());
}
