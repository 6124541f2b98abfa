// The pinyin search over a tree, the pinyin list reader and the history update.
#include <QTemporaryDir>

#include <fstream>

#include "TreeCtrlFixture.h"
#include "gui/common/devicetree/CPinyinSearch.h"
#include "support/KvaTestPaths.h"

using namespace GXM;
using devicetree_test::AddChild;
using devicetree_test::TreeCtrlFixture;

namespace {

// Each test starts with a freshly read list of six lines, written to a temporary directory that
// goes away with the fixture.
class Pinyin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is shared by all tests of the process and a filled one is not read again, so
        // it has to be emptied before the load. TearDown empties it too, so that the next suite
        // does not inherit these readings.
        CPinyinSearch::ResetForTest();
        const std::string path = m_dir.filePath("Pylist.py").toStdString();
        // 张 zhang, 三 san, 重 with two readings, a repeated line, an over-long
        // field, and a last line with one field.
        std::ofstream(path) << "张 zhang\n三 san\n重 zhong,chong\n三 shan\n长 " << std::string(120, 'x')
                            << "\n门";
        // The stream above is a temporary that is destroyed at the end of its statement, so the
        // file is flushed and closed before it is read here.
        ASSERT_TRUE(CPinyinSearch::LoadPinyinList(QString::fromStdString(path)));
    }
    void TearDown() override { CPinyinSearch::ResetForTest(); }
    // True when the text fits either the initials or the full spellings of the name. Each list is
    // tried by itself.
    static bool Match(const QString& name, const QString& text)
    {
        return CPinyinSearch::MatchPinyin(CPinyinSearch::GetPinyinInitials(name), text) ||
               CPinyinSearch::MatchPinyin(CPinyinSearch::GetPinyinSpellings(name), text);
    }
    QTemporaryDir m_dir;
};

TEST_F(Pinyin, InitialsAndSpellings)
{
    // A match may start at any character and stop after any character, but not inside a spelling:
    // "zhang" and "san" fit, "zhan" and "zhangs" do not. "zh" fails because an initial is one
    // letter. "ZS" fails because this level compares case. "shan" fails because the first line for
    // a repeated character wins.
    const QString name = QStringLiteral("张三");
    const struct {
        const char* text;
        bool match;
    } cases[] = {
        {"zs", true},  {"zhangsan", true}, {"zhang", true}, {"san", true},   {"s", true}, {"zhan", false},
        {"zh", false}, {"zhangs", false},  {"ZS", false},   {"shan", false}, {"", false}, {"x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.match, Match(name, QString::fromUtf8(c.text))) << c.text;
    // Two readings give one initial and one spelling each, in the order of the list.
    EXPECT_EQ((QStringList{"z", "c"}), CPinyinSearch::GetCharInitials(QStringLiteral("重")));
    EXPECT_EQ((QStringList{"zhong", "chong"}), CPinyinSearch::GetCharSpellings(QStringLiteral("重")));
    EXPECT_TRUE(CPinyinSearch::GetCharSpellings(QStringLiteral("长")).isEmpty());  // its field was too long
    // A line with one field still makes the character known, with a single empty spelling. That
    // differs from the over-long line above, which leaves no entry at all.
    EXPECT_EQ((QStringList{""}), CPinyinSearch::GetCharSpellings(QStringLiteral("门")));
    EXPECT_TRUE(CPinyinSearch::GetCharInitials(QString()).isEmpty());
    // A character the list does not know matches only itself.
    EXPECT_TRUE(Match(QStringLiteral("张A三"), QStringLiteral("zAs")));
    // The unknown A stands between the two initials and cannot be skipped, so "zs" does not reach
    // across it.
    EXPECT_FALSE(Match(QStringLiteral("张A三"), QStringLiteral("zs")));
    EXPECT_TRUE(CPinyinSearch::GetPinyinInitials(QString()).isEmpty());
    // Cached: the second look-up is the same list.
    EXPECT_EQ(CPinyinSearch::GetPinyinInitials(name), CPinyinSearch::GetPinyinInitials(name));
    // A table already filled is not read again.
    EXPECT_TRUE(CPinyinSearch::LoadPinyinList(QStringLiteral("/nonexistent")));
}

TEST_F(Pinyin, ItemNamesMatchByTextSpellingsAndSerialNumbers)
{
    // An item without control or parent is enough here, since matching reads only its text, type
    // and serial number.
    TreeItem item(nullptr, nullptr);
    item.setData(0, QStringLiteral("张三 Gate"));
    // Plain text is found anywhere in the name without regard to case. "zs" fits the first two
    // characters although " Gate" follows, while "zsx" fails because nothing in the name supplies
    // the x.
    EXPECT_TRUE(CPinyinSearch::Matches(item, QStringLiteral("gat")));
    EXPECT_TRUE(CPinyinSearch::Matches(item, QStringLiteral("zs")));
    EXPECT_FALSE(CPinyinSearch::Matches(item, QStringLiteral("zsx")));
    item.setData(0, QStringLiteral("Gate"));
    item.SetSn("SN-9");
    // A serial number has to be given whole, though in either case: "sn-9" finds SN-9 and the
    // prefix "sn" does not.
    EXPECT_TRUE(CPinyinSearch::Matches(item, QStringLiteral("sn-9")));
    EXPECT_FALSE(CPinyinSearch::Matches(item, QStringLiteral("sn")));
}

TEST(PinyinAsciiKeys, AnAsciiNameIsSpelledWhenTheListSpellsAsciiCharacters)
{
    // This test does not use the Pinyin fixture, so it empties the shared table itself, before and
    // after.
    CPinyinSearch::ResetForTest();
    QTemporaryDir dir;
    const std::string path = dir.filePath("Pylist.py").toStdString();
    std::ofstream(path) << "A alpha\n";
    ASSERT_TRUE(CPinyinSearch::LoadPinyinList(QString::fromStdString(path)));
    TreeItem item(nullptr, nullptr);
    // A is in the list and 1 is not, so 1 stands for itself: the spelling path reads "alpha1".
    // "a1" also fits the plain text when case is ignored.
    item.setData(0, QStringLiteral("A1"));
    EXPECT_TRUE(CPinyinSearch::Matches(item, QStringLiteral("alpha1")));
    EXPECT_TRUE(CPinyinSearch::Matches(item, QStringLiteral("a1")));
    CPinyinSearch::ResetForTest();
}

TEST(PinyinShipped, ListReadsAndMatchesCommonNames)
{
    CPinyinSearch::ResetForTest();
    // The list is read from the source tree, so the test depends on KVA_SOURCE_DIR pointing at it.
    const QString path = QString::fromUtf8(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/data/Pylist.py");
    ASSERT_TRUE(CPinyinSearch::LoadPinyinList(path));
    EXPECT_TRUE(CPinyinSearch::MatchPinyin(CPinyinSearch::GetPinyinInitials(QStringLiteral("东门摄像机")),
                                           QStringLiteral("dmsxj")));
    EXPECT_TRUE(CPinyinSearch::MatchPinyin(CPinyinSearch::GetPinyinSpellings(QStringLiteral("北京")),
                                           QStringLiteral("beijing")));
    // Without this reset the table would still be filled, and loading a path that does not exist
    // would answer true.
    CPinyinSearch::ResetForTest();
    EXPECT_FALSE(CPinyinSearch::LoadPinyinList(QStringLiteral("/nonexistent/Pylist.py")));
}

// Adds a second branch to the basic tree. Under the root stand East, with a device and the
// channels 张三 and "back gate", and West, with one camera that has a serial number.
class SearchTree : public TreeCtrlFixture {
protected:
    void SetUp() override
    {
        // The base creates m_ctrl, which BuildTree and AddChild need, so it has to run first.
        TreeCtrlFixture::SetUp();
        CPinyinSearch::ResetForTest();
        BuildTree();
        // Department names carry a count suffix here, which the search has to leave out of the
        // comparison.
        m_dep->setData(0, QStringLiteral("East (1/2)"));
        m_ch0->setData(0, QStringLiteral("张三"));
        m_ch1->setData(0, QStringLiteral("back gate"));
        m_other = AddChild(*m_ctrl, m_root, "003", TREE_TYPE_DEPARTMENT);
        m_other->setData(0, QStringLiteral("West (0/1)"));
        m_cam = AddChild(*m_ctrl, m_other, "400", TreeItem::DeviceTypeToSet(2));
        m_cam->SetSn("SN-77");
    }
    TreeItem* m_other = nullptr;
    TreeItem* m_cam = nullptr;
};

TEST_F(SearchTree, KeepsMatchesWithAncestors)
{
    // The search prunes the control's own tree. Only "back gate" fits, so the path root, East,
    // device and that channel is left. Afterwards use only pointers to items that were kept, as
    // the checks below do.
    EXPECT_TRUE(CPinyinSearch::SearchTree(*m_ctrl, QStringLiteral("GATE")));
    EXPECT_EQ(1, m_root->childCount());  // West had nothing that matched
    EXPECT_EQ(1, m_dev->childCount());
    EXPECT_EQ(m_ch1, m_dev->child(0));
}

TEST_F(SearchTree, SerialNumbersAndDepartmentNames)
{
    // The camera matches by its serial number, and West stays only as its ancestor. East has no
    // match below it and goes.
    EXPECT_TRUE(CPinyinSearch::SearchTree(*m_ctrl, QStringLiteral("sn-77")));
    ASSERT_EQ(1, m_root->childCount());
    EXPECT_EQ(m_other, m_root->child(0));
    // The count suffix is not part of a department's name.
    EXPECT_FALSE(CPinyinSearch::Matches(*m_other, QStringLiteral("/1")));
    EXPECT_TRUE(CPinyinSearch::Matches(*m_other, QStringLiteral("west")));
}

TEST_F(SearchTree, MatchingDepartmentKeepsItsSubtree)
{
    // East matches by its own name, so both channels below it stay although neither contains
    // "east".
    EXPECT_TRUE(CPinyinSearch::SearchTree(*m_ctrl, QStringLiteral("east")));
    EXPECT_EQ(1, m_root->childCount());
    EXPECT_EQ(2, m_dev->childCount());
    // This runs on the tree already pruned above. With no match the answer is false and everything
    // under the root goes, but the root item itself stays.
    EXPECT_FALSE(CPinyinSearch::SearchTree(*m_ctrl, QStringLiteral("nothing at all")));
    EXPECT_EQ(0, m_root->childCount());
}

TEST_F(SearchTree, RunsOfOtherSiblingsGoInOneRemovalEach)
{
    // Under the root after East and West: four departments of nothing, one
    // that matches, two more of nothing.
    QList<TreeItem*> added;
    // Rows under the root are now 0 East, 1 West, 2 to 5 the first four added, 6 the one renamed
    // below, and 7 and 8 the last two.
    for (const char* pszId : {"010", "011", "012", "013", "020", "021", "022"}) {
        added << AddChild(*m_ctrl, m_root, pszId, TREE_TYPE_DEPARTMENT);
        added.last()->setData(0, QStringLiteral("quiet"));
    }
    added[4]->setData(0, QStringLiteral("gate house"));
    QList<std::pair<int, int>> removals;
    // Removals are recorded as the model announces them, while the row numbers still hold.
    QObject::connect(m_ctrl->Model(), &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex& parent, int nFirst, int nLast) {
                         // Keeps only removals directly under a top-level item. The channel
                         // removed below the device has a deeper parent and is not recorded.
                         if (parent.isValid() && !parent.parent().isValid())
                             removals << std::make_pair(nFirst, nLast);
                     });
    // Runs are removed from the end. Rows 7 and 8 go first, which leaves the numbers 1 to 5 valid
    // for the second removal; in the other order the later run would have moved up to 2 and 3.
    EXPECT_TRUE(CPinyinSearch::SearchTree(*m_ctrl, QStringLiteral("gate")));
    // West and the four quiet ones are one run, the last two another.
    EXPECT_EQ((QList<std::pair<int, int>>{{7, 8}, {1, 5}}), removals);
    ASSERT_EQ(2, m_root->childCount());
    EXPECT_EQ(m_dep, m_root->child(0));
    EXPECT_EQ(added[4], m_root->child(1));
    EXPECT_EQ(1, m_dev->childCount());
}

// A control whose single top-level item is the history directory, and thirty channel items to feed
// it from.
class History : public TreeCtrlFixture {
protected:
    void SetUp() override
    {
        TreeCtrlFixture::SetUp();
        // The insertion is announced before the item enters the list and closed after it, since
        // the model tester of the base fixture is fatal on a mismatch.
        m_ctrl->BeginInsertRows(m_ctrl->GetInvisibleRootItem(), 0, 0);
        m_root =
            devicetree_test::NewItem(*m_ctrl, m_ctrl->GetInvisibleRootItem(), "history", TREE_TYPE_DIRECTORY);
        m_ctrl->InsertTopLevelItem(0, m_root);
        m_ctrl->EndInsertRows();
        // The fixture owns the sources. They have no control and no parent, so they never are part
        // of the tree under test.
        for (int i = 0; i < 30; ++i)
            m_sources.emplace_back(new TreeItem(nullptr, nullptr));
        for (int i = 0; i < 30; ++i) {
            m_sources[i]->SetId("C" + std::to_string(i));
            // Only the name is set, not the display text, so the text checked in the test has to
            // come from the name.
            m_sources[i]->SetName("channel " + std::to_string(i));
            m_sources[i]->SetType(TreeItem::ChannelToSet(1, 2, 0, 1));
            m_sources[i]->SetStatus(1);
        }
    }
    QList<const TreeItem*> Sources(int from, int count)
    {
        // from + count must not exceed 30, as the index is not checked.
        QList<const TreeItem*> list;
        for (int i = from; i < from + count; ++i)
            list << m_sources[i].get();
        return list;
    }
    std::vector<std::string> Ids()
    {
        std::vector<std::string> ids;
        for (TreeItem* item : m_root->children())
            ids.push_back(item->GetId());
        return ids;
    }
    std::vector<std::unique_ptr<TreeItem>> m_sources;
};

TEST_F(History, KeepsTheLastTwenty)
{
    // Runs for each entry added. A new TreeItem starts with check state -1, so 0 here shows that
    // passing true gave the entry an unchecked box.
    int added = 0;
    auto count = [&](TreeItem* item) {
        ++added;
        EXPECT_EQ(0, item->GetCheckState());
    };
    ASSERT_EQ(0, UpdateHistory(*m_ctrl, Sources(0, 18), 20, true, count));
    EXPECT_EQ(18, added);
    // 18 and 4 make 22, two over the limit, so the oldest two, C0 and C1, drop out and C2 becomes
    // the first.
    ASSERT_EQ(0, UpdateHistory(*m_ctrl, Sources(18, 4), 20, true, count));
    std::vector<std::string> ids = Ids();
    ASSERT_EQ(20u, ids.size());
    EXPECT_EQ("C2", ids.front());
    EXPECT_EQ("C21", ids.back());
    EXPECT_EQ(QStringLiteral("channel 21"), m_root->children().back()->text(0));

    // 25 at once: only the last 20 of them.
    ASSERT_EQ(0, UpdateHistory(*m_ctrl, Sources(5, 25), 20, false, nullptr));
    // C5 to C29 are 25 items. The first five are passed over and the other twenty, C10 to C29,
    // displace all earlier entries.
    ids = Ids();
    ASSERT_EQ(20u, ids.size());
    EXPECT_EQ("C10", ids.front());
    EXPECT_EQ("C29", ids.back());
    // Opened again: another entry.
    ASSERT_EQ(0, UpdateHistory(*m_ctrl, Sources(29, 1), 20, false, nullptr));
    // C29 is not merged with the entry already there. C10 drops out at the front, and C29 stands
    // in both of the last two places.
    EXPECT_EQ("C29", Ids().back());
    EXPECT_EQ("C29", Ids()[18]);

    // An empty list, and a control that has no history directory, are both refused with -1.
    EXPECT_EQ(-1, UpdateHistory(*m_ctrl, {}, 20, false, nullptr));
    QTreeCtrlEx empty;
    EXPECT_EQ(-1, UpdateHistory(empty, Sources(0, 1), 20, false, nullptr));
}

}  // namespace
