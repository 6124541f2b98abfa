// Device and department notices applied to a shown tree: moves between
// departments with their counters, changes of unknown devices coming back as
// additions, hidden departments brought back, renames keeping the counts.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>

#include <functional>
#include <memory>
#include <thread>

#include "../GuiTestSupport.h"
#include "SimLoginTest.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PecMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"

using namespace GXM;

namespace devicetree_test {

namespace {

// The starting state behind the expected texts: A holds one online and one offline device, B one
// online, and C two empty sub-departments. That gives east (1/2), west (1/1) and HQ (2/3), with C,
// C1 and C2 left out of the shown tree. A changed status or an added device here shifts those
// numbers throughout the tests.
const char kNoticeSite[] = R"(<Department id="001" name="HQ">
  <Department id="A" name="east">
    <Device id="400" name="rec" ip="10.0.0.5" type="1" status="1">
      <Channel id="400$1$0$0" name="yard 1" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="1"/>
    </Device>
    <Device id="410" name="rec 2" ip="10.0.0.6" type="1" status="0">
      <Channel id="410$1$0$0" name="dock" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="0"/>
    </Device>
  </Department>
  <Department id="B" name="west">
    <Device id="420" name="rec 3" ip="10.0.0.7" type="1" status="1">
      <Channel id="420$1$0$0" name="lane" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="1"/>
    </Device>
  </Department>
  <Department id="C" name="north"><Department id="C1" name="north 1"/><Department id="C2" name="north 2"/></Department>
</Department>)";

const TreeItemType kNoticeKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL |
                                  TREE_TYPE_IPC | TREE_TYPE_DVR | TREE_TYPE_CAMERA;

// Builds a device with exactly one channel, whose id, name and status follow from the device.
// Device("400", "rec moved", 1) yields channel 400$1$0$0 named "rec moved ch" with status 1. The
// values are joined in without escaping, so ids and names must not contain XML special characters.
std::string Device(const char* pszId, const char* pszName, int nStatus)
{
    const std::string strId = pszId;
    const std::string strStatus = std::to_string(nStatus);
    return "<Device id=\"" + strId + "\" name=\"" + pszName + "\" ip=\"10.0.1.1\" type=\"1\" status=\"" +
           strStatus + "\"><Channel id=\"" + strId + "$1$0$0\" name=\"" + pszName +
           " ch\" type=\"1\" camera_type=\"0\" chnl_right=\"1\" unit_type=\"1\" device_type=\"1\" status=\"" +
           strStatus + "\"/></Device>";
}

// Joins the ids of the direct children in tree order, so one comparison checks membership, order
// and duplicates together. Deeper levels are not visited, and pItem must not be null.
std::string Children(TreeItem* pItem)
{
    std::string strOut;
    for (TreeItem* pChild : pItem->children())
        strOut += (strOut.empty() ? "" : ",") + pChild->GetId();
    return strOut;
}

}  // namespace

// Gives each test a fresh organisation tree built from kNoticeSite, with no SDK or worker behind
// it. Notices are passed straight to the control through FromWorker, and the results are read back
// by item id.
class DeviceTreeNotices : public ::testing::Test {
protected:
    // The model tester is attached before the first build, so that the build is checked as well as
    // the later changes. Init returns -1 here, where no CTreeMsgTransfer has been set; the tests
    // that set one first expect 0. The tree still takes its options and is filled by the
    // OnReCreateTree call.
    void SetUp() override
    {
        m_tree.reset(new QDeviceTreeCtrl);
        m_tester.reset(new QAbstractItemModelTester(m_tree->Model(),
                                                    QAbstractItemModelTester::FailureReportingMode::Fatal));
        EXPECT_EQ(-1, m_tree->InitDeviceTreeCtrl(kNoticeKinds, true, true, kOrgTree, 0, 0, false, "", 0));
        m_tree->SetModuleType(4);
        // Connected before the site is delivered, so the first build counts towards m_nChanged
        // too.
        QObject::connect(m_tree.get(), &QDeviceTreeCtrl::sgnTreeDataChanged, [this] { ++m_nChanged; });
        FromWorker([](QDeviceTreeCtrl& tree) {
            tree.OnSecondGroupFlag(false);
            tree.OnReCreateTree(kNoticeSite, "");
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, which matters because the
        // tests use the results of item lookups without checking them for null.
        ASSERT_NE(nullptr, m_tree->GetRootItem());
    }
    // From another thread, as the worker calls, then drained.
    void FromWorker(const std::function<void(QDeviceTreeCtrl&)>& call)
    {
        // The callable and whatever it captured by reference stay valid, since the thread is
        // joined before this function returns.
        std::thread worker([&] { call(*m_tree); });
        // Joining first means that everything the call posted is already queued when the draining
        // starts, and that the tests never read the tree while the call runs. A call that waited
        // for the GUI thread would hang here.
        worker.join();
        // Handling one event may post another, as when an unknown changed device is put back as an
        // addition, so a single pass is not relied on.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QString Text(const char* pszId) const
    {
        TreeItem* pItem = m_tree->FindItemById(pszId);
        return pItem ? pItem->text(0) : QStringLiteral("<none>");
    }
    // Members are destroyed in reverse order, so the tester goes before the control whose model it
    // watches. Keep m_tester declared after m_tree.
    std::unique_ptr<QDeviceTreeCtrl> m_tree;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    int m_nChanged = 0;
};

// Follows device 400 through a move and a change in place, then removes 410. The steps build on
// each other, so the expected counters are those left by the step before.
TEST_F(DeviceTreeNotices, DeviceMovedToAnotherDepartmentLeavesTheCountersAndBecomesTheLastChild)
{
    // The counters read online/total over the devices below a department: 400 is online and 410
    // offline, hence 1/2.
    EXPECT_EQ(QStringLiteral("east (1/2)"), Text("A"));
    EXPECT_EQ(QStringLiteral("west (1/1)"), Text("B"));
    EXPECT_EQ(QStringLiteral("HQ (2/3)"), Text("001"));
    // The empty north departments wait hidden.
    EXPECT_EQ(QStringLiteral("<none>"), Text("C"));

    // Type 2 is a changed device. The enclosing department is the one it belongs to now; the
    // notice does not name the old one, so the tree has to find the existing item by its id.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"B\">" + Device("400", "rec moved", 1) + "</Department>");
    });
    // The online device 400 takes one from both numbers of east, 1/2 to 0/1, and adds one to both
    // of west, 1/1 to 2/2. HQ contains both departments and must end unchanged at 2/3, which would
    // fail if the device were counted twice or dropped.
    EXPECT_EQ(QStringLiteral("east (0/1)"), Text("A"));
    EXPECT_EQ(QStringLiteral("west (2/2)"), Text("B"));
    EXPECT_EQ(QStringLiteral("HQ (2/3)"), Text("001"));
    // This pointer is used again after the next notice, so the department item itself has to
    // survive a change to one of its devices.
    TreeItem* pWest = m_tree->FindItemById("B");
    EXPECT_EQ("420,400", Children(pWest));
    EXPECT_EQ(QStringLiteral("rec moved"), Text("400"));
    EXPECT_EQ(QStringLiteral("rec moved ch"), Text("400$1$0$0"));
    // One row below the moved device shows that its channel came along and was not read in twice.
    EXPECT_EQ(1u, m_tree->Model()->rowCount(m_tree->IndexFromItem(m_tree->FindItemById("400"))));

    // Changed in place: new name, offline, the counters follow, channels read again.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"B\">" + Device("400", "rec renamed", 0) + "</Department>");
    });
    EXPECT_EQ(QStringLiteral("rec renamed"), Text("400"));
    // Going offline lowers the online number alone: west from 2/2 to 1/2 and HQ from 2/3 to 1/3.
    EXPECT_EQ(QStringLiteral("west (1/2)"), Text("B"));
    EXPECT_EQ(QStringLiteral("HQ (1/3)"), Text("001"));
    EXPECT_EQ("420,400", Children(pWest));

    // The last device of east leaves: east empties and is hidden.
    FromWorker([](QDeviceTreeCtrl& tree) {
        // Type 3 is a removal, for which the device id suffices and no enclosing department is
        // given.
        tree.OnDeviceNotify(3, R"(<Device id="410"><Channel id="410$1$0$0"/></Device>)");
    });
    EXPECT_EQ(QStringLiteral("<none>"), Text("410"));
    EXPECT_EQ(QStringLiteral("<none>"), Text("A"));
    // The removed device was offline, so HQ loses one from the total but none from the online
    // number: 1/3 becomes 1/2.
    EXPECT_EQ(QStringLiteral("HQ (1/2)"), Text("001"));
    // East is kept among the hidden departments rather than forgotten, which is what allows a
    // later device to bring it back.
    EXPECT_NE(std::string::npos, m_tree->HiddenDepartments().find("id=\"A\""));
    // The first build and the three notices account for at least four signals. The test sets a
    // lower bound, so extra signals are allowed.
    EXPECT_GE(m_nChanged, 4);
}

TEST_F(DeviceTreeNotices, UnknownChangedDeviceComesBackAsAnAdditionAfterTheWaitingNotices)
{
    // Both notices are sent in one worker call, so they are already waiting together when the GUI
    // thread starts to drain. Split over two calls, the first would be finished before the second
    // arrived and the order below would not be tested.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"B\">" + Device("500", "late", 1) + "</Department>");
        tree.OnDeviceNotify(1, "<Department id=\"B\">" + Device("510", "first", 1) + "</Department>");
    });
    // 500 was sent first but as a change. Finding no item for it, the tree queues it again as an
    // addition behind the waiting 510, so 510 is placed first.
    EXPECT_EQ("420,510,500", Children(m_tree->FindItemById("B")));
    EXPECT_EQ(QStringLiteral("west (3/3)"), Text("B"));
    // The re-queued notice has been used up as well; nothing stays behind to be applied a second
    // time.
    EXPECT_EQ(0u, m_tree->PendingCount());

    // A department that neither exists nor is hidden: nothing is added.
    FromWorker([](QDeviceTreeCtrl& tree) {
        // Z has no place in the tree, so device 520 must be dropped. The text that does not parse
        // follows directly, to show that it is passed over without stopping the handling.
        tree.OnDeviceNotify(1, "<Department id=\"Z\">" + Device("520", "nowhere", 1) + "</Department>");
        tree.OnDeviceNotify(1, "not xml <");
    });
    EXPECT_EQ(QStringLiteral("<none>"), Text("520"));
}

TEST_F(DeviceTreeNotices, DevicesAddedToAHiddenDepartmentBringItBackBeforeTheDevices)
{
    // A sub-department added to the shown root goes after its sub-departments.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(1, "<Department id=\"001\">" + Device("600", "root dev", 1) + "</Department>");
    });
    // A device directly below the root is placed behind the departments A and B.
    EXPECT_EQ("A,B,600", Children(m_tree->GetRootItem()));

    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(1, "<Department id=\"C2\">" + Device("610", "north cam", 1) + "</Department>");
    });
    // C returns between B and 600: a department brought back is inserted after the shown
    // departments but ahead of the devices of the same parent.
    EXPECT_EQ("A,B,C,600", Children(m_tree->GetRootItem()));
    EXPECT_EQ("C2", Children(m_tree->FindItemById("C")));
    EXPECT_EQ(QStringLiteral("north 2 (1/1)"), Text("C2"));
    EXPECT_EQ(QStringLiteral("north (1/1)"), Text("C"));
    // Starting from 2/3, the online devices 600 and 610 add one each to both numbers, giving 4/5.
    // The count has to pass through the newly returned C and C2 up to the root.
    EXPECT_EQ(QStringLiteral("HQ (4/5)"), Text("001"));
    // The sibling stays hidden, below a copy of its parent.
    const std::string strHidden = m_tree->HiddenDepartments();
    EXPECT_NE(std::string::npos, strHidden.find("id=\"C1\""));
    EXPECT_EQ(std::string::npos, strHidden.find("id=\"C2\""));

    // C1 comes back after the departments already shown below C.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(1, "<Department id=\"C1\">" + Device("620", "north cam 2", 0) + "</Department>");
    });
    // The site lists C1 before C2, but returning departments are ordered by when they come back,
    // so C1 ends up last.
    EXPECT_EQ("C2,C1", Children(m_tree->FindItemById("C")));
    // Device 620 is offline and raises only the total of north, from 1/1 to 1/2.
    EXPECT_EQ(QStringLiteral("north (1/2)"), Text("C"));
}

// While the organisation shows a search result, added devices wait for the
// next whole build; other trees never show one.
TEST_F(DeviceTreeNotices, DevicesAddedDuringASearchResultWaitForTheNextBuild)
{
    // Setting the flag is enough for this test; no search is run and the shown items stay those of
    // the site.
    m_tree->SetShowSearchResult(true);
    ASSERT_TRUE(m_tree->IsShowSearchResult());
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(1, "<Department id=\"001\">" + Device("600", "root dev", 1) + "</Department>");
    });
    EXPECT_EQ(nullptr, m_tree->FindItemById("600"));
    EXPECT_EQ("A,B", Children(m_tree->GetRootItem()));
    // With the flag cleared the same notice is sent again, and 600 must now appear exactly once.
    m_tree->SetShowSearchResult(false);
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(1, "<Department id=\"001\">" + Device("600", "root dev", 1) + "</Department>");
    });
    EXPECT_EQ("A,B,600", Children(m_tree->GetRootItem()));

    // A separate control of another tree kind: the same setter call has no effect on it, so the
    // flag stays false.
    QDeviceTreeCtrl favourites;
    EXPECT_EQ(-1,
              favourites.InitDeviceTreeCtrl(kNoticeKinds, true, true, kFavouriteTree, 0, 0, false, "", 0));
    favourites.SetShowSearchResult(true);
    EXPECT_FALSE(favourites.IsShowSearchResult());
}

// Runs the rows in order on one tree, each starting from the state the row before left. Reordering
// or removing a row therefore changes what the following ones should expect.
TEST_F(DeviceTreeNotices, DeviceStatusMovesTheCountersOnceAndChannelStatusLeavesThem)
{
    // Level 0 carries a device with its channels and level 1 a single channel. The strings give
    // the expected counters after the row, and channelStatus the status of 400$1$0$0. The channel
    // notice sets that status to 3 while the counters stay; the next device notice puts it back to
    // 1 and raises them.
    const struct {
        int level;
        const char* xml;
        const char* east;
        const char* hq;
        int channelStatus;
    } cases[] = {
        {0, R"(<Device id="400" type="1" status="0"><Channel id="400$1$0$0" status="0"/></Device>)",
         "east (0/2)", "HQ (1/3)", 0},
        // The same notice again changes nothing.
        {0, R"(<Device id="400" type="1" status="0"><Channel id="400$1$0$0" status="0"/></Device>)",
         "east (0/2)", "HQ (1/3)", 0},
        // A channel under its own device item is not counted.
        {1, R"(<Channel id="400$1$0$0" status="3"/>)", "east (0/2)", "HQ (1/3)", 3},
        {0, R"(<Device id="400" type="1" status="1"><Channel id="400$1$0$0" status="1"/></Device>)",
         "east (1/2)", "HQ (2/3)", 1},
        // Unknown levels and text that does not parse change nothing.
        {2, R"(<Channel id="400$1$0$0" status="0"/>)", "east (1/2)", "HQ (2/3)", 1},
        {0, R"(<Device id="400" type="1" status="0"><Channel)", "east (1/2)", "HQ (2/3)", 1},
    };
    for (const auto& c : cases) {
        // Adds the notice text to a failure message, which is how a failing row is recognised. Two
        // rows share the same text, so they look alike there.
        SCOPED_TRACE(c.xml);
        FromWorker([&](QDeviceTreeCtrl& tree) { tree.OnStatusNotify(c.level, c.xml); });
        EXPECT_EQ(QString::fromUtf8(c.east), Text("A"));
        EXPECT_EQ(QString::fromUtf8(c.hq), Text("001"));
        EXPECT_EQ(c.channelStatus, m_tree->FindItemById("400$1$0$0")->GetStatus());
    }
}

TEST_F(DeviceTreeNotices, NoticesThatCannotApplyChangeNothing)
{
    // Taken before the first row and compared as a whole string, so that a notice that leaves the
    // shown tree alone but alters the hidden departments is noticed too.
    const std::string strHidden = m_tree->HiddenDepartments();
    // A document that does move device 400 when sent with type 2. Sent with types 7 and 0 it must
    // do nothing, which shows that the type alone decides.
    const std::string strMove = "<Department id=\"B\">" + Device("400", "rec moved", 1) + "</Department>";
    // The device flag selects which of the two handlers gets the row. Type numbers belong to the
    // handler: 3 removes a device in OnDeviceNotify, but as a department notice it must be
    // ignored.
    const struct {
        bool device;
        int type;
        std::string xml;
    } cases[] = {
        {true, 2, "<Department id=\"B\"><Device id=\"400\""},
        {true, 7, strMove},
        {true, 0, strMove},
        {false, 3, R"(<Department id="A"/>)"},
        {false, 7, R"(<Department id="A"/>)"},
        {false, 6, "not a document"},
        // A department that is neither shown nor hidden.
        {false, 5, R"(<Department id="nowhere" name="x"/>)"},
        {false, 4, R"(<Department id="nowhere"><Department id="N1" name="n"/></Department>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        FromWorker([&](QDeviceTreeCtrl& tree) {
            if (c.device)
                tree.OnDeviceNotify(c.type, c.xml);
            else
                tree.OnDepartmentNotify(c.type, c.xml);
        });
        // The full state is checked after each row, so damage shows up under the notice that
        // caused it and not at the end.
        EXPECT_EQ("A,B", Children(m_tree->FindItemById("001")));
        EXPECT_EQ("400,410", Children(m_tree->FindItemById("A")));
        EXPECT_EQ(QStringLiteral("rec"), Text("400"));
        EXPECT_EQ(QStringLiteral("east (1/2)"), Text("A"));
        EXPECT_EQ(QStringLiteral("<none>"), Text("N1"));
        EXPECT_EQ(strHidden, m_tree->HiddenDepartments());
    }
}

TEST_F(DeviceTreeNotices, DeviceChangedInPlaceToNoChannelsLeavesTheTree)
{
    // The notice names the department the device is already in but carries no channel. The change
    // then acts like a removal: the online device leaves both counters, so east goes from 1/2 to
    // 0/1 and HQ from 2/3 to 1/2.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(
            2, R"(<Department id="A"><Device id="400" name="rec" type="1" status="1"/></Department>)");
    });
    EXPECT_EQ(QStringLiteral("<none>"), Text("400"));
    EXPECT_EQ(QStringLiteral("<none>"), Text("400$1$0$0"));
    // 410 still has its channel, so east keeps a device and stays shown.
    EXPECT_EQ("410", Children(m_tree->FindItemById("A")));
    EXPECT_EQ(QStringLiteral("east (0/1)"), Text("A"));
    EXPECT_EQ(QStringLiteral("HQ (1/2)"), Text("001"));
}

// Covers the tree form without a device level, where channels hang directly below departments. A
// notice about a device must then be applied to its channels, both for their place and for the
// counters.
TEST_F(DeviceTreeNotices, ChannelsStandingForTheirDeviceChangeInPlaceMoveAndComeBackAsAdded)
{
    // Honouring a second organisation that is not used: no device level.
    EXPECT_EQ(-1, m_tree->InitDeviceTreeCtrl(kNoticeKinds, true, true, kOrgTree, 0, 0, true, "", 0));
    // The control is filled again after the second Init, this time through OnGetGroupInfo, with
    // the flag saying that no second organisation is used sent first.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnSecondGroupFlag(false);
        tree.OnGetGroupInfo(kNoticeSite, "", true);
    });
    // The steps below make sense only without device items, hence the fatal check.
    ASSERT_FALSE(m_tree->IsDeviceLevel());
    EXPECT_EQ("400$1$0$0,410$1$0$0", Children(m_tree->FindItemById("A")));
    // The channels are what is counted here: 400$1$0$0 is online and 410$1$0$0 offline.
    EXPECT_EQ(QStringLiteral("east (1/2)"), Text("A"));

    // Same department: renamed and offline in place, the counters follow.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"A\">" + Device("400", "yard", 0) + "</Department>");
    });
    // The channel keeps its first position, which shows a change in place; removing and adding it
    // again would have put it behind 410$1$0$0.
    EXPECT_EQ("400$1$0$0,410$1$0$0", Children(m_tree->FindItemById("A")));
    EXPECT_EQ(QStringLiteral("yard ch"), Text("400$1$0$0"));
    EXPECT_EQ(QStringLiteral("east (0/2)"), Text("A"));
    EXPECT_EQ(QStringLiteral("HQ (1/3)"), Text("001"));

    // A device status notice reaches the channel and its counters.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnStatusNotify(
            0, R"(<Device id="400" type="1" status="1"><Channel id="400$1$0$0" status="1"/></Device>)");
    });
    // Device 400 has no item of its own, so the notice takes effect through the channel: east goes
    // from 0/2 back to 1/2. With a device level, the device's own item is what moves the counters.
    EXPECT_EQ(QStringLiteral("east (1/2)"), Text("A"));

    // Another department: the channel leaves east and is the last child of west.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"B\">" + Device("400", "yard", 1) + "</Department>");
    });
    EXPECT_EQ("410$1$0$0", Children(m_tree->FindItemById("A")));
    EXPECT_EQ("420$1$0$0,400$1$0$0", Children(m_tree->FindItemById("B")));
    // The online channel takes one from both numbers of east and adds one to both of west: 1/2
    // becomes 0/1, and 1/1 becomes 2/2.
    EXPECT_EQ(QStringLiteral("east (0/1)"), Text("A"));
    EXPECT_EQ(QStringLiteral("west (2/2)"), Text("B"));

    // A device none of whose channels is shown comes back as added.
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"A\">" + Device("430", "new", 1) + "</Department>");
    });
    // 430 arrives as type 2, but no channel of it is known, so it is added as the last child of A
    // and brings east from 0/1 to 1/2.
    EXPECT_EQ("410$1$0$0,430$1$0$0", Children(m_tree->FindItemById("A")));
    EXPECT_EQ(QStringLiteral("east (1/2)"), Text("A"));
}

// A changed device loses its check mark even though the notice repeats the name and status it
// already had.
TEST_F(DeviceTreeNotices, DeviceChangedInPlaceLeavesTheCheckedItems)
{
    // Reads the checked items anew at each call, because the notice may replace items and a list
    // kept from before could hold dead pointers.
    auto Checked = [this] {
        std::string strOut;
        for (TreeItem* pItem : m_tree->GetCheckedItems())
            strOut += (strOut.empty() ? "" : ",") + pItem->GetId();
        return strOut;
    };
    ASSERT_TRUE(m_tree->SetItemCheckById("400", true));
    // The text "400" also occurs in the channel id 400$1$0$0. Finding it proves that the device or
    // its channel is checked, and not finding it later proves that neither is.
    ASSERT_NE(std::string::npos, Checked().find("400"));
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDeviceNotify(2, "<Department id=\"A\">" + Device("400", "rec", 1) + "</Department>");
    });
    EXPECT_EQ(std::string::npos, Checked().find("400")) << Checked();
    // The items themselves are looked up again as well, since the list of checked items and the
    // state stored in an item could disagree.
    EXPECT_EQ(0, m_tree->FindItemById("400")->GetCheckState());
    EXPECT_EQ(0, m_tree->FindItemById("400$1$0$0")->GetCheckState());
}

// In the second organisation a department's notice carries its content: a
// rename reads its channels again, and a new department of a hidden parent
// brings the parent back.
TEST_F(DeviceTreeNotices, SecondOrganisationDepartmentsComeWithTheirContent)
{
    // The attributes shared by the channels of this test; id, name and status are written at each
    // use. The text leaves the element open, so whatever follows it has to supply the closing
    // slash.
    const char kChannel[] =
        R"(type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" chnl_dev_id="400")";
    // L1 has one online channel and L2 has nothing, so after the build only L1 is shown below 002.
    const std::string strSecond =
        std::string(R"(<Department id="002" name="logic"><Department id="L1" name="one">)") +
        R"(<Channel id="400$1$0$0" name="yard 1" status="1" )" + kChannel +
        R"(/></Department><Department id="L2" name="two"/></Department>)";
    EXPECT_EQ(-1, m_tree->InitDeviceTreeCtrl(kNoticeKinds, true, true, kOrgTree, 0, 0, true, "", 0));
    // Both organisations are handed over, and the flag sent beforehand makes the tree use the
    // second one, as the lookup of 002 confirms.
    FromWorker([&](QDeviceTreeCtrl& tree) {
        tree.OnSecondGroupFlag(true);
        tree.OnGetGroupInfo(kNoticeSite, strSecond, true);
    });
    ASSERT_EQ("L1", Children(m_tree->FindItemById("002")));
    EXPECT_EQ(QStringLiteral("one (1/1)"), Text("L1"));

    FromWorker([&](QDeviceTreeCtrl& tree) {
        tree.OnDepartmentNotify(5, std::string(R"(<Department id="L1" name="uno">)") +
                                       R"(<Channel id="410$1$0$0" name="dock" status="0" )" + kChannel +
                                       "/></Department>");
    });
    // The content of the notice replaces the old channels and is not merged with them: 400$1$0$0
    // is gone and the offline 410$1$0$0 stands in its place, so 1/1 becomes 0/1.
    EXPECT_EQ("410$1$0$0", Children(m_tree->FindItemById("L1")));
    EXPECT_EQ(QStringLiteral("uno (0/1)"), Text("L1"));

    FromWorker([&](QDeviceTreeCtrl& tree) {
        // In a type 4 notice the outer element names the parent and the inner ones are the new
        // departments. The parent L2 is hidden here and returns because the new L21 brings a
        // channel.
        tree.OnDepartmentNotify(4, std::string(R"(<Department id="L2"><Department id="L21" name="deep">)") +
                                       R"(<Channel id="420$1$0$0" name="lane" status="1" )" + kChannel +
                                       "/></Department></Department>");
    });
    // L2 is put back behind L1, with L21 and its channel below it.
    EXPECT_EQ("L1,L2", Children(m_tree->FindItemById("002")));
    EXPECT_EQ("L21", Children(m_tree->FindItemById("L2")));
    EXPECT_EQ("420$1$0$0", Children(m_tree->FindItemById("L21")));
}

// Goes through the department notices with a single tree: 5 renames, 4 adds and 6 deletes. Shown
// and hidden departments take different paths, so the tests look at both the items and the text of
// HiddenDepartments.
TEST_F(DeviceTreeNotices, DepartmentsAddedRenamedAndDeleted)
{
    // Renamed with counts shown: the new name keeps the counts.
    FromWorker(
        [](QDeviceTreeCtrl& tree) { tree.OnDepartmentNotify(5, R"(<Department id="A" name="east <b>"/>)"); });
    // The angle brackets must reach the item text as they are, followed by the unchanged counts.
    EXPECT_EQ(QStringLiteral("east <b> (1/2)"), Text("A"));
    // A hidden department renamed stays hidden under its new name.
    FromWorker(
        [](QDeviceTreeCtrl& tree) { tree.OnDepartmentNotify(5, R"(<Department id="C1" name="nord"/>)"); });
    EXPECT_NE(std::string::npos, m_tree->HiddenDepartments().find("name=\"nord\""));

    // New departments of a hidden parent are hidden with it; of a shown one,
    // they are read in (and hidden again while empty).
    FromWorker([](QDeviceTreeCtrl& tree) {
        // C is not in the tree, so C3 is entered below it among the hidden departments and no item
        // is created.
        tree.OnDepartmentNotify(4, R"(<Department id="C"><Department id="C3" name="north 3"/></Department>)");
    });
    EXPECT_NE(std::string::npos, m_tree->HiddenDepartments().find("id=\"C3\""));
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnDepartmentNotify(4, R"(<Department id="001"><Department id="D" name="south"/></Department>)");
    });
    // D was read in below the shown root, but it has no devices and so ends up hidden like any
    // other empty department.
    EXPECT_EQ(QStringLiteral("<none>"), Text("D"));
    EXPECT_NE(std::string::npos, m_tree->HiddenDepartments().find("id=\"D\""));

    // Deleting a shown department takes its devices out of the counts.
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnDepartmentNotify(6, R"(<Department id="A"/>)"); });
    EXPECT_EQ(QStringLiteral("<none>"), Text("A"));
    EXPECT_EQ(QStringLiteral("<none>"), Text("400"));
    // East held one online and one offline device, so HQ goes from 2/3 to 1/1, leaving just device
    // 420.
    EXPECT_EQ(QStringLiteral("HQ (1/1)"), Text("001"));
    // Deleting the last hidden child of a top-level hidden element removes that element too.
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnDepartmentNotify(6, R"(<Department id="D"/>)"); });
    EXPECT_EQ(std::string::npos, m_tree->HiddenDepartments().find("id=\"D\""));
    // C and its sub-departments form a separate hidden entry, which deleting D must leave alone.
    EXPECT_NE(std::string::npos, m_tree->HiddenDepartments().find("id=\"C3\""));
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnDepartmentNotify(6, R"(<Department id="C"/>)"); });
    EXPECT_EQ("", m_tree->HiddenDepartments());
}

// Device types are group * 65536 + offset: 1 is 65537, 2 is 65538, 701 is 524289.
const char kMoveSite[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="总部">
    <Department coding="001001" name="east"><Device id="100"/><Device id="400"/></Department>
    <Department coding="001002" name="west"><Device id="300"/></Department>
  </Department>
  <Devices>
    <Device id="100" type="65538" name="gate camera" status="1" ip="10.0.0.2">
      <UnitNodes type="1"><Channel id="100$1$0$0" channelType="1" name="gate" rights="1" cameraType="1"/></UnitNodes>
    </Device>
    <Device id="400" type="65537" name="yard recorder" status="1" ip="10.0.0.5">
      <UnitNodes type="1"><Channel id="400$1$0$0" channelType="1" name="yard 1" rights="1" cameraType="0"/></UnitNodes>
    </Device>
    <Device id="300" type="524289" name="门禁" status="1" ip="10.0.0.4">
      <UnitNodes type="7"><Channel id="300$7$0$0" name="main door" rights="100000001"/></UnitNodes>
    </Device>
  </Devices>
</Organization>)";

// What the trees of the moving site show.
const TreeItemType kMoveKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                                TREE_TYPE_DVR | TREE_TYPE_DOORDEV | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL |
                                TREE_TYPE_SPHERE | TREE_TYPE_DOOR | TREE_TYPE_ALARMIN;

// Puts a real CTreeMsgTransfer between a logged-in SDK entity and the trees, so messages take the
// whole way from the SDK callback to the items. As a member the worker outlives the trees that the
// tests create as local variables.
class DeviceTreeNoticesRoad : public gui_test::SimLoginTest {
protected:
    // The worker was given the entity of the base fixture, so it is shut down first, before the
    // base fixture takes down what it uses.
    void TearDown() override
    {
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    // Enters through the SDK callback with the worker as its context pointer. The trees catch up
    // later, so a delivery has to be followed by a wait for its effect.
    void Deliver(RWSdk::RWSDKCBMessage& msg) { CTreeMsgTransfer::OnRWSDKCallback(0, &msg, &m_worker); }
    CTreeMsgTransfer m_worker;
};

// Sends a load, a live stream, an offline device and a move through the worker, and follows them
// in an organisation tree and a history tree. The waits between the steps matter, because each
// step starts from the counts of the previous one.
TEST_F(DeviceTreeNoticesRoad, StatusReachesEveryTreeAndAMovedDeviceBecomesTheLastChild)
{
    // A failed ASSERT inside a helper ends only that helper; this wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    ASSERT_NO_FATAL_FAILURE(LogIn(kMoveSite));
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));

    QDeviceTreeCtrl org;
    QAbstractItemModelTester tester(org.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    org.resize(340, 260);
    org.setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    org.show();
    org.SetModuleType(4);
    org.SetTreeMsgTransfer(&m_worker);
    int nChanged = 0;
    int nStatus = 0;
    // Connected before Init, so the first build cannot be missed by the wait below.
    QObject::connect(&org, &QDeviceTreeCtrl::sgnTreeDataChanged, [&] { ++nChanged; });
    QObject::connect(&org, &QDeviceTreeCtrl::sgnTreeDevStatusChanged, [&] { ++nStatus; });
    ASSERT_EQ(0, org.InitDeviceTreeCtrl(kMoveKinds, false, true, kOrgTree, 1, 0, false, "", 0));
    // Only the message kind is filled in. The message announces that the groups are loaded and
    // brings no device document itself.
    RWSdk::GetGroupMsg loaded;
    loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
    Deliver(loaded);
    ASSERT_TRUE(guitest::WaitFor([&] { return nChanged >= 1 && org.FindItemById("400"); }, 60000));
    EXPECT_EQ(QStringLiteral("east (2/2)"), org.FindItemById("001001")->text(0));

    QDeviceTreeCtrl history;
    history.SetTreeMsgTransfer(&m_worker);
    ASSERT_EQ(0, history.InitDeviceTreeCtrl(kMoveKinds, false, false, kHistoryTree, 1, 0, false, "", 0));
    // The history tree gets two channels without departments or devices, so it has items whose
    // status can follow but no counters to keep.
    history.OnHistoryXml(
        R"(<Node type="3" id="100$1$0$0" name="gate"/><Node type="3" id="400$1$0$0" name="yard 1"/>)");
    ASSERT_TRUE(guitest::WaitFor([&] { return history.FindItemById("100$1$0$0") != nullptr; }, 60000));

    // A live stream on the gate camera: the live status in both trees.
    RWSdk::OpenVideoExMsg open;
    open.m_nSessionId = 21;
    // The size limit keeps the text within the fixed array of the message and always ends it with
    // a zero.
    snprintf(open.m_szCameraId, sizeof open.m_szCameraId, "100$1$0$0");
    Deliver(open);
    ASSERT_TRUE(guitest::WaitFor([&] { return history.FindItemById("100$1$0$0")->GetStatus() == 3; }, 60000));
    ASSERT_TRUE(guitest::WaitFor([&] { return org.FindItemById("100$1$0$0")->GetStatus() == 3; }, 60000));
    // The icon must match status 3 for the item's own type, which shows that the new status
    // reached the drawing as well as the stored value.
    EXPECT_EQ(org.GetIcon(org.FindItemById("100$1$0$0")->GetType(), 3),
              org.FindItemById("100$1$0$0")->GetIcon());

    // The recorder goes offline: its item in both trees, the counts in the organisation only.
    RWSdk::PecDevStatusNotifyMsg offline;
    snprintf(offline.m_szDeviceId, sizeof offline.m_szDeviceId, "400");
    // This message uses its own scale: 2 arrives in the tree as status 0.
    offline.m_nStatus = 2;
    Deliver(offline);
    ASSERT_TRUE(guitest::WaitFor([&] { return org.FindItemById("400")->GetStatus() == 0; }, 60000));
    ASSERT_TRUE(guitest::WaitFor([&] { return history.FindItemById("400$1$0$0")->GetStatus() == 0; }, 60000));
    // East drops from 2/2 to 1/2 and the root from 3/3 to 2/3; the totals stay, since an offline
    // device still belongs to its department.
    EXPECT_EQ(QStringLiteral("east (1/2)"), org.FindItemById("001001")->text(0));
    EXPECT_EQ(QStringLiteral("总部 (2/3)"), org.GetRootItem()->text(0));

    // The platform moves the recorder to west.
    RWSdk::OrgChangeMsg moved;
    // Change kind 2 is a move, and the text holds the device, the new department and the old one,
    // separated by dollar signs.
    moved.m_nChangeKind = 2;
    snprintf(moved.m_szText, sizeof moved.m_szText, "400$001002$001001");
    // Read before the delivery. Taken afterwards, it might already include the change, and the
    // wait would then run out.
    const int nBefore = nChanged;
    Deliver(moved);
    ASSERT_TRUE(guitest::WaitFor([&] { return nChanged > nBefore; }, 60000));
    TreeItem* pWest = org.FindItemById("001002");
    ASSERT_NE(nullptr, pWest);
    // Checked fatally, because the lines below use the item without a further test.
    ASSERT_NE(nullptr, org.FindItemById("400"));
    EXPECT_EQ(pWest, org.FindItemById("400")->parent());
    EXPECT_EQ(org.FindItemById("400"), pWest->child(pWest->childCount() - 1));
    // The recorder was offline when it left, so east loses it from the total alone: 1/2 becomes
    // 1/1.
    EXPECT_EQ(QStringLiteral("east (1/1)"), org.FindItemById("001001")->text(0));
    // The device comes in with the status the change document carries.
    const int nMovedOnline = org.FindItemById("400")->GetStatus() & 1;
    // West already has device 300 online. If 400 arrives online, the texts are west (2/2) and the
    // root (3/3); if offline, west (1/2) and the root (2/3). Taking the lowest bit makes the live
    // status 3 count as online too.
    EXPECT_EQ(QStringLiteral("west (%1/2)").arg(1 + nMovedOnline), pWest->text(0));
    EXPECT_EQ(QStringLiteral("总部 (%1/3)").arg(2 + nMovedOnline), org.GetRootItem()->text(0));

    // Rows below a collapsed parent have no rectangle, so the tree is expanded and its events are
    // handled before positions and pixels are read.
    org.expandAll();
    qApp->processEvents();
    const QImage shot = guitest::Grab(&org, QStringLiteral("devicetree_notices_moved"));
    // A point near the lower right corner must show the background colour of the style sheet, so
    // the tree was really painted with it.
    EXPECT_TRUE(guitest::Near(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor("#2b2d31")));
    const QRect row = org.visualRect(org.IndexFromItem(org.FindItemById("400")));
    // Compared with the channel of device 300 and not with the device itself, so 400 has to be
    // drawn below the whole expanded branch of its neighbour.
    EXPECT_GT(row.top(), org.visualRect(org.IndexFromItem(org.FindItemById("300$7$0$0"))).top());
    // Both trees are detached while the worker is still running; TearDown shuts the worker down
    // after these local controls are gone.
    history.UnInitDeviceTreeCtrl();
    org.UnInitDeviceTreeCtrl();
}

// The simulator's single changes, pushed as the CMS pushes them, reach the
// tree window through the SDK's own handling (device trees asked again) and
// the worker.
TEST_F(DeviceTreeNoticesRoad, SimulatorPushesOfSingleChangesReachTheTreeWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    // The simulator gets the same site as the login, because its push functions check and change
    // its own organisation before they send anything.
    ASSERT_TRUE(m_sim.SetOrganisation(kMoveSite));
    ASSERT_NO_FATAL_FAILURE(LogIn(kMoveSite));
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));
    QDeviceTreeWndOrg wnd;
    wnd.resize(300, 320);
    wnd.TreeCtrl()->setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    wnd.show();
    wnd.SetTreeMsgTransfer(&m_worker);
    wnd.SetFilterMode(4);
    // The organisation window takes no tree kind, so its Init has one argument less than that of
    // the control. The tree fills without a load message delivered by hand.
    ASSERT_EQ(0, wnd.InitDeviceTreeCtrl(kMoveKinds, false, true, 1, 0, false, "", 0));
    ASSERT_TRUE(guitest::WaitFor([&] { return wnd.FindItemById("400") != nullptr; }, 60000));
    // Looks the items up at each call, because a push may replace them. An empty result stands for
    // a missing item and for one without a parent alike.
    auto ParentOf = [&](const char* pszId) {
        TreeItem* pItem = wnd.FindItemById(pszId);
        return pItem && pItem->parent() ? pItem->parent()->GetId() : std::string();
    };

    // Refused before anything changes or goes out.
    EXPECT_EQ(-1, m_sim.PushDeviceMoved("NO-SUCH", "001002"));
    EXPECT_EQ(-1, m_sim.PushDeviceMoved("100", "001001")) << "already there";
    EXPECT_EQ(-1, m_sim.PushDeviceMoved("100", "009"));
    // Id 100 is already taken, and a second device with the same id must be refused even though
    // the document is well formed.
    EXPECT_EQ(-1, m_sim.PushDeviceAdded(R"(<Device id="100" type="65538" name="twice"/>)", "001001"));
    EXPECT_EQ(-1, m_sim.PushDeviceAdded("not a device <", "001001"));
    EXPECT_EQ(-1, m_sim.PushDeviceRenamed("NO-SUCH", "x"));
    EXPECT_EQ(-1, m_sim.PushDeviceRemoved("NO-SUCH"));

    // push returns how many clients were reached, and shown is asked repeatedly until the window
    // has caught up or the time runs out.
    struct Step {
        const char* pszWhat;
        std::function<int()> push;
        std::function<bool()> shown;
    };
    // The steps add up, and their order counts: recorder 400 joins west before 300 is removed, so
    // west never becomes empty and hidden. The conditions also check the channels, which must
    // move, vanish or appear together with their device.
    const Step kSteps[] = {
        {"moved", [&] { return m_sim.PushDeviceMoved("400", "001002"); },
         [&] { return ParentOf("400") == "001002" && ParentOf("400$1$0$0") == "400"; }},
        {"renamed", [&] { return m_sim.PushDeviceRenamed("100", "north gate"); },
         [&] { return wnd.FindItemById("100") && wnd.FindItemById("100")->text(0) == "north gate"; }},
        {"removed", [&] { return m_sim.PushDeviceRemoved("300"); },
         [&] { return !wnd.FindItemById("300") && !wnd.FindItemById("300$7$0$0"); }},
        {"added",
         [&] {
             return m_sim.PushDeviceAdded(
                 R"(<Device id="500" type="65538" name="new camera" status="1" ip="10.0.0.9">)"
                 R"(<UnitNodes type="1"><Channel id="500$1$0$0" channelType="1" name="new" rights="1" )"
                 R"(cameraType="1"/></UnitNodes></Device>)",
                 "001001");
         },
         [&] { return ParentOf("500") == "001001" && ParentOf("500$1$0$0") == "500"; }},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.pszWhat);
        // A failure here does not stop the loop, so the remaining steps still run and report under
        // their own names.
        EXPECT_GT(step.push(), 0) << "no client reached";
        EXPECT_TRUE(guitest::WaitFor(step.shown, 15000));
    }
    // The counts follow: east holds the renamed camera and the new one, west the recorder.
    EXPECT_EQ(QStringLiteral("east (2/2)"), wnd.FindItemById("001001")->text(0));
    // West had 300, gained 400 and then lost 300, so one online device is left.
    EXPECT_EQ(QStringLiteral("west (1/1)"), wnd.FindItemById("001002")->text(0));
    // A later download agrees with what was pushed.
    EXPECT_EQ(3, int(m_sim.DeviceIds().size()));
    // A registered server's report of a device's status reaches the tree and its counts.
    EXPECT_GT(m_sim.PushRegisteredDeviceStatus("100", 2), 0);
    EXPECT_TRUE(guitest::WaitFor([&] { return wnd.FindItemById("100")->GetStatus() == 0; }, 60000));
    // Camera 100 counts as offline while the new camera 500 stays online, so 2/2 becomes 1/2.
    EXPECT_EQ(QStringLiteral("east (1/2)"), wnd.FindItemById("001001")->text(0));

    wnd.TreeCtrl()->expandAll();
    qApp->processEvents();
    const QImage shot = guitest::Grab(&wnd, QStringLiteral("devicetree_simulator_changes"));
    const QRect row = wnd.TreeCtrl()->visualRect(wnd.TreeCtrl()->IndexFromItem(wnd.FindItemById("500")));
    // A valid rectangle shows that the pushed device has a laid-out row in the view and not just
    // an item in the model.
    EXPECT_TRUE(row.isValid());
    // Detaches the window from the worker before the window is destroyed at the end of the test.
    wnd.UnInitDeviceTreeCtrl();
}

}  // namespace devicetree_test
