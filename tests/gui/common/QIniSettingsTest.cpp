/*
 * Reads and writes ini files through the wrapper and checks what each stored form turns into, for
 * the same wrapper, a second one and another program.
 */
#include "GuiTestSupport.h"

#include "gui/common/QIniSettings.h"

#include <QProcess>

using GXM::QIniSettings;

TEST(QIniSettingsTest, MissingKeysGiveEveryDefault)
{
    guitest::ProgramDir dir(false);
    // Nothing is written to a.ini here, so only the defaults can answer.
    QIniSettings ini(dir.File("a.ini"));
    EXPECT_EQ(ini.ReadInt("G", "k", 7), 7);
    EXPECT_TRUE(ini.ReadBool("G", "k", true));
    EXPECT_FALSE(ini.ReadBool("G", "k", false));
    EXPECT_EQ(ini.ReadString("G", "k", "d"), "d");
    // The value is beyond 32 bits (at most 2147483647), so a narrowing on the way would show.
    EXPECT_EQ(ini.ReadInt64("G", "k", 12345678901LL), 12345678901LL);
}

TEST(QIniSettingsTest, StoredFormsReadBack)
{
    guitest::ProgramDir dir(false);
    dir.WriteFile("a.ini", "[G]\nword=true\ntwo=2\nlist=a, b\nbig=12345678901\nletter=x\n");
    QIniSettings ini(dir.File("a.ini"));
    // A bool goes by its number: the word "true" counts as false and 2 as true. Each default is
    // the opposite of the expected answer, which proves that the stored value was used.
    EXPECT_FALSE(ini.ReadBool("G", "word", true));
    EXPECT_TRUE(ini.ReadBool("G", "two", false));
    EXPECT_EQ(ini.ReadString("G", "list", ""), "a,b");
    EXPECT_EQ(ini.ReadInt64("G", "big", 0), 12345678901LL);
    // The default 5 is for a missing key; a key that is present but holds no number gives 0.
    EXPECT_EQ(ini.ReadInt64("G", "letter", 5), 0);
}

TEST(QIniSettingsTest, WritesAreOnDiskAtOnceAndPythonReadsThem)
{
    guitest::ProgramDir dir(false);
    QIniSettings ini(dir.File("b.ini"));
    ini.WriteBool("DST", "enable", true);
    ini.WriteInt64("G", "neg", -5);
    ini.WriteInt("G", "n", 42);
    ini.WriteString("G", "name", QString::fromUtf8("\xe9\x80\x9a\xe9\x81\x93 1"));
    // Read by another program while our wrapper is still open.
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys\n"
                             "c=configparser.ConfigParser()\n"
                             "c.read(sys.argv[1],encoding='utf-8')\n"
                             "print(c['DST']['enable'],c['G']['neg'],c['G']['n'],c['G']['name'])",
                             dir.File("b.ini")});
    // This is false as well when python3 cannot be started, so the output is compared only after a
    // finished run.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QString::fromUtf8("1 -5 42 \xe9\x80\x9a\xe9\x81\x93 1"));
    EXPECT_TRUE(ini.ReadBool("DST", "enable", false));
    // A number written in this run reads back as its text, here and in
    // another wrapper of the same file, as it would from the file.
    EXPECT_EQ(ini.ReadString("G", "n", ""), "42");
    QIniSettings other(dir.File("b.ini"));
    EXPECT_EQ(other.ReadString("G", "n", ""), "42");
    EXPECT_EQ(other.ReadString("G", "neg", ""), "-5");
}
