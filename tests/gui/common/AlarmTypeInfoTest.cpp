/*
 * Reads alarm type tables from XML files in a throwaway program folder and checks the result code
 * of a single load, the filling of a caller's map by language, and the lookup of a name by id. The
 * loaded table is shared by the whole process, so the fixture clears it before and after each
 * test. Language 1 takes the zh file and language 2 the en file, and whichever is asked for first
 * fills the table for both.
 */
#include "GuiTestSupport.h"

#include "gui/common/AlarmTypeInfo.h"

class AlarmTypeInfoTest : public ::testing::Test {
protected:
    void SetUp() override { GXM::ClearAlarmTypeInfo(); }
    void TearDown() override { GXM::ClearAlarmTypeInfo(); }
    guitest::ProgramDir m_dir{false};
};

TEST_F(AlarmTypeInfoTest, MissingAttributeStopsTheFileKeepingWhatWasRead)
{
    m_dir.WriteFile("AlarmTypeInfo_zh.xml",
                    "<AlarmTypeInfo><Type id='1' name='a' file='f1'/><Other/>"
                    "<Type id='2' name='b' file='f2'/><Type id='3' name='c'/>"
                    "<Type id='4' name='d' file='f4'/></AlarmTypeInfo>");
    // Ids 1 and 2 are kept and the Other element is skipped. Id 3 has no file attribute, so
    // reading ends there with code 4 and id 4 is never reached.
    EXPECT_EQ(GXM::LoadAlarmTypeInfoFile(m_dir.File("AlarmTypeInfo_zh.xml").toStdString()), 4);
    std::map<int, GXM::AlarmTypeInfoEntry> entries;
    GXM::GetAlarmTypeInfo(entries, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[2].strFile, "f2");
}

TEST_F(AlarmTypeInfoTest, ResultCodes)
{
    // A missing file and XML that breaks off share code 1; well-formed XML under another root
    // gives 2.
    EXPECT_EQ(GXM::LoadAlarmTypeInfoFile(m_dir.File("none.xml").toStdString()), 1);
    m_dir.WriteFile("bad.xml", "<AlarmTypeInfo><Type");
    EXPECT_EQ(GXM::LoadAlarmTypeInfoFile(m_dir.File("bad.xml").toStdString()), 1);
    m_dir.WriteFile("other.xml", "<Other><Type id='1' name='a' file='f'/></Other>");
    EXPECT_EQ(GXM::LoadAlarmTypeInfoFile(m_dir.File("other.xml").toStdString()), 2);
}

TEST_F(AlarmTypeInfoTest, WrongRootLoadsNothingAndIsTriedAgain)
{
    m_dir.WriteFile("AlarmTypeInfo_en.xml", "<Other/>");
    std::map<int, GXM::AlarmTypeInfoEntry> entries;
    GXM::GetAlarmTypeInfo(entries, 2);
    EXPECT_TRUE(entries.empty());
    // The failed load left the table empty, so the next request reads the file again.
    m_dir.WriteFile("AlarmTypeInfo_en.xml",
                    "<AlarmTypeInfo><Type id='9' name='x' file='y'/></AlarmTypeInfo>");
    GXM::GetAlarmTypeInfo(entries, 2);
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(AlarmTypeInfoTest, LaterDuplicateWinsAndTableIsNotReloaded)
{
    m_dir.WriteFile("AlarmTypeInfo_en.xml",
                    "<AlarmTypeInfo><Type id='5' name='old' file='a'/><Type id='5' name='new' "
                    "file='b'/></AlarmTypeInfo>");
    m_dir.WriteFile("AlarmTypeInfo_zh.xml",
                    QByteArray("<AlarmTypeInfo><Type id='5' name='\xe4\xb8\xad' file='c'/>"
                               "</AlarmTypeInfo>"));
    // Entry 77 belongs to the caller: filling adds to the map and does not replace it.
    std::map<int, GXM::AlarmTypeInfoEntry> entries{{77, {77, "kept", ""}}};
    GXM::GetAlarmTypeInfo(entries, 2);
    EXPECT_EQ(entries[5].strName, "new");
    EXPECT_EQ(entries[77].strName, "kept");
    std::map<int, GXM::AlarmTypeInfoEntry> chinese;
    GXM::GetAlarmTypeInfo(chinese, 1);
    // The table filled by the English request also answers the Chinese one, so the zh file's name
    // does not show up.
    EXPECT_EQ(chinese[5].strName, "new");
}

TEST_F(AlarmTypeInfoTest, NameLookupLoadsTheChineseFile)
{
    m_dir.WriteFile("AlarmTypeInfo_zh.xml",
                    QByteArray("<AlarmTypeInfo><Type id='5' name='\xe4\xb8\xad' file='c'/>"
                               "</AlarmTypeInfo>"));
    // The lookup takes no language and starts from an empty table; an id the file lacks gives an
    // empty string.
    EXPECT_EQ(GXM::GetAlarmTypeName(5), "\xe4\xb8\xad");
    EXPECT_EQ(GXM::GetAlarmTypeName(6), "");
}

TEST_F(AlarmTypeInfoTest, UnknownLanguageLeavesTheMapAlone)
{
    m_dir.WriteFile("AlarmTypeInfo_zh.xml",
                    "<AlarmTypeInfo><Type id='1' name='a' file='f'/></AlarmTypeInfo>");
    std::map<int, GXM::AlarmTypeInfoEntry> entries;
    // The zh file exists, so a silent fallback to it would show up as an entry.
    GXM::GetAlarmTypeInfo(entries, 3);
    EXPECT_TRUE(entries.empty());
}
