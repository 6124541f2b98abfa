/*
 * Checks that window layouts survive the trip between XML and the store's fixed arrays, and that
 * bad input leaves them in a known state. Small builders put together the XML text, a temporary
 * program folder holds it, and the tests compare loaded entries or saved bytes. The folder object
 * has to outlive the loads and saves, since the paths point into it.
 */
#include "GuiTestSupport.h"

#include "gui/common/smartwnd/CWndSplitStore.h"

#include <QFile>

namespace {
// The count is written as passed, not derived from the windows, so a merged grid can say 3 while
// it holds four Wnd elements.
QByteArray SplitXml(int nRows, int nCols, int nWindows, const QByteArray& wnds)
{
    return "\t\t<Split row=\"" + QByteArray::number(nRows) + "\" col=\"" + QByteArray::number(nCols) +
           "\" count=\"" + QByteArray::number(nWindows) + "\">\n" + wnds + "\t\t</Split>\n";
}

// Spacing and attribute order matter here: the round-trip test compares bytes, so this text has to
// match what Save writes.
QByteArray WndXml(int nId, int nEnable, int nCombine, int x1, int y1, int x2, int y2)
{
    return QString(
               "\t\t\t<Wnd id=\"%1\" enable=\"%2\" combine=\"%3\" x1=\"%4\" y1=\"%5\" x2=\"%6\" y2=\"%7\" "
               "/>\n")
        .arg(nId)
        .arg(nEnable)
        .arg(nCombine)
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .toUtf8();
}

QByteArray ReadStore(const QString& strPath)
{
    QFile file(strPath);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The 2 x 2 layout with its top row merged.
QByteArray TopMerged()
{
    // Cells 0 and 1 share the rectangle (0,0)-(2,1), with cell 1 disabled because cell 0 covers
    // it. Cells 2 and 3 stay single squares and carry their own index as combine. That leaves
    // three windows on four cells.
    return SplitXml(2, 2, 3,
                    WndXml(0, 1, 0, 0, 0, 2, 1) + WndXml(1, 0, 0, 0, 0, 2, 1) + WndXml(2, 1, 2, 0, 1, 1, 2) +
                        WndXml(3, 1, 3, 1, 1, 2, 2));
}
}  // namespace

TEST(CWndSplitStoreTest, LoadThenSaveGivesTheSameFile)
{
    guitest::ProgramDir dir(false);
    QByteArray customs;
    for (int i = 0; i < 12; ++i)
        customs += TopMerged();
    // Tabs, line ends and the space before each closing slash are part of the expected output, so
    // a change in Save's formatting shows up as a failure here.
    const QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WndSplit>\n\t<NormalSplit count=\"1\">\n" +
        SplitXml(1, 1, 1, WndXml(0, 1, 0, 0, 0, 1, 1)) + "\t</NormalSplit>\n\t<CustomSplit count=\"12\">\n" +
        customs + "\t</CustomSplit>\n</WndSplit>\n";
    dir.WriteFile("WndSplit.xml", text);
    CWndSplitStore store;
    ASSERT_TRUE(store.Load(dir.File("WndSplit.xml").toLocal8Bit().constData()));
    EXPECT_EQ(store.m_nCustomCount, 12);
    // The last of the twelve slots is checked. Its count is 3, yet entry 3 is filled as well:
    // entries follow the cells of the grid, not the number of windows.
    EXPECT_EQ(store.m_custom[11].count, 3);
    EXPECT_EQ(store.m_custom[11].entries[1].combine, 0);
    EXPECT_FALSE(store.m_custom[11].entries[1].enable);
    EXPECT_EQ(store.m_custom[11].entries[3].x2, 2);
    ASSERT_TRUE(store.Save(dir.File("out.xml").toLocal8Bit().constData()));
    EXPECT_EQ(ReadStore(dir.File("out.xml")), text);
}

TEST(CWndSplitStoreTest, ShortSplitsForeignElementsAndBooleans)
{
    guitest::ProgramDir dir(false);
    const QByteArray text =
        "<WndSplit><NormalSplit/><CustomSplit count='2'>"
        "<Split row='3' col='3' count='5'><Wnd enable='true'/><Wnd enable='1'/><Wnd enable='0'/><Wnd/>"
        "<Wnd enable='yes' combine='4' x1='1' y1='1' x2='2' y2='2'/></Split>"
        "<Other/>"
        "<Split row='1' col='2' count='2'/></CustomSplit></WndSplit>";
    dir.WriteFile("WndSplit.xml", text);
    CWndSplitStore store;
    ASSERT_TRUE(store.Load(dir.File("WndSplit.xml").toLocal8Bit().constData()));
    EXPECT_EQ(store.m_nNormalCount, 0);
    const GXM::TaskWndScheme& first = store.m_custom[0];
    EXPECT_TRUE(first.entries[0].enable);
    // Both "true" and "1" enable a cell, and so does "yes" below; "0" and a missing attribute
    // leave it disabled.
    EXPECT_TRUE(first.entries[1].enable);
    EXPECT_FALSE(first.entries[2].enable);
    EXPECT_FALSE(first.entries[3].enable);
    EXPECT_TRUE(first.entries[4].enable);
    EXPECT_EQ(first.entries[4].combine, 4);
    // A 3 x 3 grid has nine cells but the file gives five, so entries 5 to 8 must read as zero.
    for (int i = 5; i < 9; ++i)
        EXPECT_EQ(first.entries[i].x2, 0) << i;
    EXPECT_EQ(store.m_custom[1].cols, 2);  // the foreign element took no slot
}

TEST(CWndSplitStoreTest, IncompleteOrBrokenFilesChangeNothing)
{
    guitest::ProgramDir dir(false);
    CWndSplitStore store;
    // Known values go in first, so that a load which fails halfway would be seen to have
    // overwritten them.
    store.m_nNormalCount = 1;
    store.m_normal[0] = GXM::TaskWndScheme::Uniform(2, 2);
    // This file is well formed but has no CustomSplit. Its count of 0 would replace the 1 set
    // above if the normal part were applied before the whole file was accepted.
    dir.WriteFile("a.xml", "<WndSplit><NormalSplit count='0'/></WndSplit>");
    EXPECT_FALSE(store.Load(dir.File("a.xml").toLocal8Bit().constData()));
    dir.WriteFile("b.xml", "<WndSplit><NormalSplit");
    EXPECT_FALSE(store.Load(dir.File("b.xml").toLocal8Bit().constData()));
    EXPECT_FALSE(store.Load(dir.File("missing.xml").toLocal8Bit().constData()));
    EXPECT_EQ(store.m_nNormalCount, 1);
    EXPECT_EQ(store.m_normal[0].count, 4);
}

TEST(CWndSplitStoreTest, OversizedGridsAreRefusedOnLoad)
{
    guitest::ProgramDir dir(false);
    dir.WriteFile("WndSplit.xml",
                  "<WndSplit><NormalSplit/><CustomSplit count='1'>"
                  "<Split row='9' col='9' count='81'/></CustomSplit></WndSplit>");
    CWndSplitStore store;
    // The load as a whole succeeds; the 9 x 9 layout is refused by leaving its slot with zero rows
    // and zero windows.
    ASSERT_TRUE(store.Load(dir.File("WndSplit.xml").toLocal8Bit().constData()));
    EXPECT_EQ(store.m_custom[0].rows, 0);
    EXPECT_EQ(store.m_custom[0].count, 0);
}

TEST(CWndSplitStoreTest, SaveWithNoLayoutsAndUnwritablePath)
{
    guitest::ProgramDir dir(false);
    CWndSplitStore store;
    ASSERT_TRUE(store.Save(dir.File("empty.xml").toLocal8Bit().constData()));
    const QByteArray text = ReadStore(dir.File("empty.xml"));
    EXPECT_TRUE(text.contains("<NormalSplit count=\"0\" />"));
    EXPECT_TRUE(text.contains("<CustomSplit count=\"0\" />"));
    EXPECT_FALSE(store.Save(dir.File("no/such/folder/x.xml").toLocal8Bit().constData()));
}
