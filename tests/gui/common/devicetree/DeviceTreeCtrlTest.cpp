// The device tree control: an organisation from the platform simulator built
// through the real SDK and worker, and the notices, filters and icons that
// decide what it shows.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include "../GuiTestSupport.h"
#include "SimLoginTest.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "TreeText.h"
#include "gui/common/IPageServices.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"
#include "gui/support/TestPageServices.h"

using namespace GXM;

namespace devicetree_test {

namespace {

// Device types are group * 65536 + offset: 1 is 65537, 2 is 65538, 601 is
// 196609, 701 is 524289. Rights are written in base 2.
const char kSite[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="总部">
    <Department coding="001001" name="east"><Device id="100"/><Device id="400"/></Department>
    <Department coding="001002" name="west"><Device id="300"/></Department>
    <Department coding="001003" name="empty"><Department coding="001003001" name="emptier"/></Department>
    <Device id="200"/>
  </Department>
  <Devices>
    <Device id="100" type="65538" name="gate camera" status="1" ip="10.0.0.2" port="37777" user="admin">
      <UnitNodes type="1"><Channel id="100$1$0$0" channelType="1" name="gate" rights="1" cameraType="1"/></UnitNodes>
    </Device>
    <Device id="400" type="65537" name="yard recorder" status="0" ip="10.0.0.5">
      <UnitNodes type="1">
        <Channel id="400$1$0$0" channelType="1" name="yard 1" rights="1" cameraType="0"/>
        <Channel id="400$1$0$1" channelType="1" name="yard 2" rights="1" cameraType="1"/>
      </UnitNodes>
    </Device>
    <Device id="200" type="196609" name="alarm host" status="1" ip="10.0.0.3">
      <UnitNodes type="3"><Channel id="200$3$0$0" name="zone 0" rights="1000001"/></UnitNodes>
    </Device>
    <Device id="300" type="524289" name="门禁" status="1" ip="10.0.0.4">
      <UnitNodes type="7"><Channel id="300$7$0$0" name="main door" rights="100000001"/></UnitNodes>
    </Device>
  </Devices>
</Organization>)";

// Devices and the channels below them are separate kinds, so an alarm host needs
// TREE_TYPE_ALARMHOST for its own row and TREE_TYPE_AHOST_ALARMIN for its zones. Dropping the
// alarm input kinds would also change the camera rows, since a camera device is then folded into
// its channel.
const TreeItemType kOrgKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                               TREE_TYPE_DVR | TREE_TYPE_ALARMHOST | TREE_TYPE_DOORDEV | TREE_TYPE_CAMERA |
                               TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE | TREE_TYPE_DOOR | TREE_TYPE_ALARMIN |
                               TREE_TYPE_AHOST_ALARMIN;

// Turns a whole tree into one string, a line per item with two spaces of indent per level, so that
// a single comparison covers order, nesting and text.
std::string Dump(TreeItem* pItem)
{
    return TreeText(pItem);
}

// Counts pixels by opacity, not by brightness: a pixel counts once its alpha is above 128. The
// pointer is used unchecked, so callers make sure first that there is an icon.
int BrightPixels(const QIcon* pIcon)
{
    // QIcon may hand back a pixmap smaller than the 20 by 20 asked for, so the loops run over the
    // image's own size.
    const QImage image = pIcon->pixmap(20, 20).toImage();
    int nCount = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nCount += qAlpha(image.pixel(x, y)) > 128;
    return nCount;
}

}  // namespace

// Fixture for the full way from the simulator through the worker to a control. The control itself
// is a local of the test body, so it is destroyed before TearDown stops the worker it was attached
// to.
class DeviceTreeRoad : public gui_test::SimLoginTest {
protected:
    // Runs also after a failed assertion. The worker goes first because it was given m_entity,
    // which belongs to the base fixture that is torn down next.
    void TearDown() override
    {
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    // Plays the SDK's answer to the group request by calling the worker's static callback
    // directly, with the worker as its context pointer. The tree is not there yet when this
    // returns; the test has to wait for the control's own signal.
    void GroupLoaded()
    {
        RWSdk::GetGroupMsg loaded;
        loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_worker);
    }
    CTreeMsgTransfer m_worker;
};

// Follows one control through its life: first build, a status change on one camera, painting, and
// a rebuild with empty departments shown. The later steps reuse the items and counters of the
// earlier ones, so their order matters.
TEST_F(DeviceTreeRoad, OrganisationBuiltWithCountsIconsAndHiddenEmptyDepartments)
{
    // A fatal failure inside a helper only leaves that helper, so the wrapper is what stops the
    // test here. The stream address need not answer, because the test reports the opened stream by
    // hand.
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    ASSERT_NO_FATAL_FAILURE(LogIn(kSite));
    // The worker gets its SDK entity before a control is attached to it and asks for an
    // organisation.
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));

    QDeviceTreeCtrl tree;
    // Attached while the model is still empty, so the first build and the later rebuild are both
    // checked. In fatal mode an inconsistent model ends the program at the moment it is noticed.
    QAbstractItemModelTester tester(tree.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.resize(340, 300);
    // Fixes the background, so that the colour checks further down do not depend on the palette of
    // the machine.
    tree.setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    tree.show();
    // The module takes part in the rights filter. The door's rights 100000001 in base 2 are 257,
    // which contains the 256 that module 4 accepts for a door; under module 1 the door device
    // would be left out.
    tree.SetModuleType(4);
    tree.SetTreeMsgTransfer(&m_worker);
    int nBuilds = 0;
    // Connected before the control is initialised, so the first build cannot go by uncounted.
    QObject::connect(&tree, &QDeviceTreeCtrl::sgnTreeDataChanged, [&] { ++nBuilds; });
    // Returns 0 because a worker is attached; without one the same call gives -1. The 1 after the
    // tree type lets a live stream show in the icon, which the status check below depends on.
    ASSERT_EQ(0, tree.InitDeviceTreeCtrl(kOrgKinds, false, true, kOrgTree, 1, 0, false, "", 0));
    GroupLoaded();
    // The build arrives through the event loop some time after the callback, so the test polls for
    // it, for at most 60000 ms. The root is tested too because the lines below use it without a
    // check.
    ASSERT_TRUE(guitest::WaitFor([&] { return nBuilds >= 1 && tree.GetRootItem(); }, 60000));

    tree.expandAll();
    qApp->processEvents();

    // Online and total devices per department; a camera shown as its own
    // device item because the page also shows alarm inputs.
    EXPECT_EQ(QStringLiteral("总部 (3/4)"), tree.GetRootItem()->text(0));
    ASSERT_NE(nullptr, tree.FindItemById("001001"));
    // Device 100 has status 1 and device 400 status 0, hence 1 of 2. The root's 3 of 4 adds the
    // door device of west and the alarm host that hangs directly below the root.
    EXPECT_EQ(QStringLiteral("east (1/2)"), tree.FindItemById("001001")->text(0));
    EXPECT_EQ(QStringLiteral("west (1/1)"), tree.FindItemById("001002")->text(0));
    ASSERT_NE(nullptr, tree.FindItemById("100"));
    EXPECT_EQ(QStringLiteral("gate camera"), tree.FindItemById("100")->text(0));
    // The zone passes on its rights: 1000001 in base 2 is 65, which contains the 64 required of an
    // alarm input.
    ASSERT_NE(nullptr, tree.FindItemById("200$3$0$0"));
    ASSERT_NE(nullptr, tree.FindItemById("300$7$0$0"));
    // The department without devices, and the one below it, wait in the hidden document.
    EXPECT_EQ(nullptr, tree.FindItemById("001003"));
    EXPECT_EQ(nullptr, tree.FindItemById("001003001"));
    // The hidden departments come as text in the tree's own form, where the key is the attribute
    // id, not coding as in the organisation sent by the platform.
    const std::string strHidden = tree.HiddenDepartments();
    EXPECT_NE(std::string::npos, strHidden.find("id=\"001003\""));
    EXPECT_NE(std::string::npos, strHidden.find("id=\"001003001\""));

    // Every item carries a drawn icon; online and offline cameras differ.
    std::vector<TreeItem*> stack{tree.GetRootItem()};
    int nItems = 0;
    // Walks the tree with a stack of its own instead of recursion. The visiting order is of no
    // concern, since each item is only checked and counted.
    while (!stack.empty()) {
        TreeItem* pItem = stack.back();
        stack.pop_back();
        ++nItems;
        ASSERT_NE(nullptr, pItem->GetIcon()) << pItem->GetId();
        EXPECT_GT(BrightPixels(pItem->GetIcon()), 10) << pItem->GetId();
        for (TreeItem* pChild : pItem->children())
            stack.push_back(pChild);
    }
    // Four departments less the two hidden ones would not add up by themselves, so count by
    // branch: the root, east with its 2 devices and 3 channels (6 items), west with a device and a
    // door (3), and the alarm host with its zone (2), which makes 12.
    EXPECT_EQ(12, nItems);
    EXPECT_NE(tree.FindItemById("100$1$0$0")->GetIcon(), tree.FindItemById("400$1$0$0")->GetIcon());

    // A stream opened on the gate camera: the worker's status notice redraws it as live.
    TreeItem* pGate = tree.FindItemById("100$1$0$0");
    // Kept from before the notice, because the item's icon pointer is replaced when its status
    // changes.
    const QIcon* pOnline = pGate->GetIcon();
    int nStatusNotices = 0;
    QObject::connect(&tree, &QDeviceTreeCtrl::sgnTreeDevStatusChanged, [&] { ++nStatusNotices; });
    RWSdk::OpenVideoExMsg open;
    open.m_nSessionId = 11;
    // The id goes into a fixed array; snprintf with the array's size cuts a longer id short and
    // still terminates it.
    snprintf(open.m_szCameraId, sizeof open.m_szCameraId, "100$1$0$0");
    CTreeMsgTransfer::OnRWSDKCallback(0, &open, &m_worker);
    ASSERT_TRUE(guitest::WaitFor([&] { return nStatusNotices >= 1; }, 60000));
    // Status 3 is the live state, the same number the icon table test uses for a live camera.
    EXPECT_EQ(3, pGate->GetStatus());
    EXPECT_NE(pOnline, pGate->GetIcon());
    // Icons are shared per kind and state, so comparing pointers is enough to tell that the item
    // carries the live picture.
    EXPECT_EQ(tree.GetIcon(pGate->GetType(), 3), pGate->GetIcon());
    // A live camera still counts as online: the status went from 1 to 3 and the department stays
    // at 1 of 2.
    EXPECT_EQ(QStringLiteral("east (1/2)"), tree.FindItemById("001001")->text(0));

    // Every row open, laid out and painted as it stands now: on a loaded
    // machine rows drained after the first expansion would still be folded.
    tree.expandAll();
    // The view puts its layout off until later; asking for it here makes the row rectangles match
    // the expansion just made.
    tree.doItemsLayout();
    qApp->processEvents();
    const QImage shot = guitest::Grab(&tree, QStringLiteral("devicetree_control_organisation"));
    EXPECT_TRUE(guitest::Near(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor("#2b2d31")));
    // On screen the live camera is drawn in the accent, the online device in
    // the online colour: each row brought into view and the viewport drawn,
    // so its rectangle and the picture agree however the view scrolled.
    auto Tinted = [&](TreeItem* pItem, const QColor& colour) {
        const QModelIndex index = tree.IndexFromItem(pItem);
        // Scrolling comes before both the grab and the rectangle. A rectangle taken earlier would
        // point at the place the row had before the view moved.
        tree.scrollTo(index);
        qApp->processEvents();
        const QImage view = tree.viewport()->grab().toImage();
        const QRect row = tree.visualRect(index);
        int nCount = 0;
        // The rectangle begins after the indentation, so the first 40 pixels hold the icon. It can
        // start left of or above the viewport, hence the lower bound of 0, and QRect's bottom is
        // still inside the row, hence the inclusive comparison below.
        for (int x = std::max(0, row.left()); x < row.left() + 40 && x < view.width(); ++x)
            for (int y = std::max(0, row.top()); y <= row.bottom() && y < view.height(); ++y)
                nCount += guitest::Near(view.pixelColor(x, y), colour, 40);
        return nCount;
    };
    EXPECT_GT(Tinted(pGate, QColor("#3d8bfd")), 5);
    EXPECT_GT(Tinted(tree.FindItemById("100"), QColor("#30a46c")), 5);

    // Showing empty departments asks the worker for the tree again.
    const int nBefore = nBuilds;
    // Called from a second thread, as the worker would call. Joining at once keeps the GUI thread
    // from touching the control at the same time.
    std::thread worker([&] { tree.OnShowDepWithoutDev(true); });
    worker.join();
    // The counter shows that a new build took place, and the lookup shows that this build holds
    // the department; waiting for the counter alone could end on a build without it.
    ASSERT_TRUE(guitest::WaitFor([&] { return nBuilds > nBefore && tree.FindItemById("001003"); }, 60000));
    EXPECT_EQ(QStringLiteral("empty (0/0)"), tree.FindItemById("001003")->text(0));
    EXPECT_TRUE(tree.IsShowEmptyDep());
    // Detaches the control while the worker is still running, since the control is destroyed
    // before TearDown stops the worker.
    tree.UnInitDeviceTreeCtrl();
}

// A control without worker: the tests hand it notices the way the worker does.
class DeviceTreeCtrlTest : public ::testing::Test {
protected:
    // Replaces the control and its model tester, so a test can call it again for each case and
    // start from an empty tree. The defaults describe an organisation tree with counts, without
    // check boxes, that ignores the second document.
    void Init(const TreeItemType& kinds, int nTreeType = kOrgTree, bool bHonourSecond = false,
              bool bShowCount = true, bool bCheckable = false)
    {
        m_tree.reset(new QDeviceTreeCtrl);
        m_tester.reset(new QAbstractItemModelTester(m_tree->Model(),
                                                    QAbstractItemModelTester::FailureReportingMode::Fatal));
        // Without a worker the call reports -1, yet the kinds, the tree type and the flags are in
        // force afterwards; the tests below rely on that.
        EXPECT_EQ(-1, m_tree->InitDeviceTreeCtrl(kinds, bCheckable, bShowCount, nTreeType, 0, 0,
                                                 bHonourSecond, "", 0));
        m_tree->SetModuleType(4);
    }
    // Called from another thread, as the worker calls, then drained.
    void FromWorker(const std::function<void(QDeviceTreeCtrl&)>& call)
    {
        // The calls only queue notices. Joining first guarantees that the whole batch is queued
        // before the event loop applies it on the GUI thread, and that nothing captured by
        // reference is still in use afterwards.
        std::thread worker([&] { call(*m_tree); });
        worker.join();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<QDeviceTreeCtrl> m_tree;
    // Declared after m_tree, so when the fixture is destroyed the tester goes first, while the
    // model it watches still exists.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// The form the worker hands to the control: departments carry id, types are the short numbers (2
// where the platform writes 65538) and rights are decimal. It holds a camera with one channel, a
// recorder where one of two channels has the right, and a recorder whose single channel has none.
const char kOrgA[] = R"(<Department id="001" name="A">
  <Department id="001001" name="east">
    <Device id="100" name="cam" ip="10.0.0.2" type="2" status="1">
      <Channel id="100$1$0$0" name="gate" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="2" chnl_dev_ip="10.0.0.2" status="1"/>
    </Device>
    <Device id="400" name="rec" ip="10.0.0.5" type="1" status="1">
      <Channel id="400$1$0$0" name="yard 1" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="1"/>
      <Channel id="400$1$0$1" name="yard 2" type="1" camera_type="0" chnl_right="0" unit_type="1" device_type="1" status="1"/>
    </Device>
    <Device id="500" name="no rights" ip="10.0.0.6" type="1" status="0">
      <Channel id="500$1$0$0" name="hidden" type="1" camera_type="0" chnl_right="0" unit_type="1" device_type="1" status="0"/>
    </Device>
  </Department>
</Department>)";
// The second document has a different root name and no content, so the root's text alone tells
// which document was used.
const char kOrgB[] = R"(<Department id="002" name="B"/>)";

// Has no alarm inputs, so a camera device is folded into its single channel. Tests that need the
// device row above the channel add TREE_TYPE_ALARMIN.
const TreeItemType kCameraKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL |
                                  TREE_TYPE_IPC | TREE_TYPE_DVR | TREE_TYPE_CAMERA;

// Builds one tree and then changes it by notices. Each count expected below builds on the one
// before, so the blocks cannot be reordered.
TEST_F(DeviceTreeCtrlTest, OrganisationNoticeBuildsFilteredTreeWithCountsAndFlattenedCameras)
{
    Init(kCameraKinds);
    int nReCreated = 0;
    // Adds the signal's argument, so emissions that carry false leave the counter alone.
    QObject::connect(m_tree.get(), &QDeviceTreeCtrl::sgnReCreateTree,
                     [&](bool bReCreate) { nReCreated += bReCreate; });
    FromWorker([](QDeviceTreeCtrl& tree) {
        // The flag is queued ahead of the documents because it has a say in which of the two is
        // shown.
        tree.OnSecondGroupFlag(false);
        tree.OnReCreateTree(kOrgA, kOrgB);
    });
    ASSERT_NE(nullptr, m_tree->GetRootItem());
    EXPECT_EQ(1, nReCreated);
    // The camera shows as its one channel; the channel without the right and
    // the device left with no channel are gone.
    EXPECT_EQ("A (2/2)\n  east (2/2)\n    gate\n    rec\n      yard 1\n", Dump(m_tree->GetRootItem()));
    // The camera's device has no row and cannot be looked up, but it is still one of the 2 devices
    // in the counts. Device 500 is dropped altogether and adds nothing to the total.
    EXPECT_EQ(nullptr, m_tree->FindItemById("100"));
    EXPECT_EQ(nullptr, m_tree->FindItemById("500"));
    EXPECT_EQ(nullptr, m_tree->FindItemById("500$1$0$0"));

    // Addresses in place of names for devices and for cameras shown as channels.
    EXPECT_EQ(0, m_tree->SetShowIp(1));
    // This channel stands for its device and shows the address from chnl_dev_ip. Channel yard 1
    // belongs to a recorder and keeps its name below.
    EXPECT_EQ(QStringLiteral("10.0.0.2"), m_tree->FindItemById("100$1$0$0")->text(0));
    EXPECT_EQ(QStringLiteral("10.0.0.5"), m_tree->FindItemById("400")->text(0));
    EXPECT_EQ(QStringLiteral("yard 1"), m_tree->FindItemById("400$1$0$0")->text(0));
    // Returns 1 when the setting already has that value, 0 when it changes.
    EXPECT_EQ(1, m_tree->SetShowIp(1));
    EXPECT_EQ(0, m_tree->SetShowIp(0));
    EXPECT_EQ(QStringLiteral("rec"), m_tree->FindItemById("400")->text(0));

    // Status notices: a device going offline, the same notice again, and a
    // channel that stands for its device.
    const char* pszOffline =
        R"(<Device id="400" type="1" status="0"><Channel id="400$1$0$0" status="0"/></Device>)";
    // The second round guards against counting by notice instead of by change: taking one off for
    // each notice would bring the department to 0 of 2.
    for (int i = 0; i < 2; ++i) {
        // The first argument says what the elements are: 0 for devices with their channels, 1 for
        // channels alone.
        FromWorker([&](QDeviceTreeCtrl& tree) { tree.OnStatusNotify(0, pszOffline); });
        EXPECT_EQ(QStringLiteral("east (1/2)"), m_tree->FindItemById("001001")->text(0));
        EXPECT_EQ(QStringLiteral("A (1/2)"), m_tree->GetRootItem()->text(0));
        EXPECT_EQ(0, m_tree->FindItemById("400$1$0$0")->GetStatus());
    }
    FromWorker(
        [](QDeviceTreeCtrl& tree) { tree.OnStatusNotify(1, R"(<Channel id="100$1$0$0" status="0"/>)"); });
    // Here a channel notice changes a device count, from 1 to 0, because the channel is the
    // camera's only row.
    EXPECT_EQ(QStringLiteral("east (0/2)"), m_tree->FindItemById("001001")->text(0));
    FromWorker([](QDeviceTreeCtrl& tree) {
        // The text has two top elements and no common root; both are applied, which brings the
        // count from 0 back to 2.
        tree.OnStatusNotify(
            0, R"(<Device id="100" type="2" status="1"><Channel id="100$1$0$0" status="1"/></Device>
                                  <Device id="400" type="1" status="1"/>)");
    });
    EXPECT_EQ(QStringLiteral("east (2/2)"), m_tree->FindItemById("001001")->text(0));
    FromWorker(
        [](QDeviceTreeCtrl& tree) { tree.OnStatusNotify(7, R"(<Channel id="100$1$0$0" status="0"/>)"); });
    // Kind 7 is not one the control handles, so the status 0 in that notice is ignored and the
    // channel keeps 1.
    EXPECT_EQ(1, m_tree->FindItemById("100$1$0$0")->GetStatus());

    // Removing an online device takes it out of every count.
    m_tree->RemoveItem(m_tree->FindItemById("400"));
    // Both numbers drop, from 2 of 2 to 1 of 1, here and at the root. The recorder's channels
    // leave the lookup together with it.
    EXPECT_EQ(QStringLiteral("east (1/1)"), m_tree->FindItemById("001001")->text(0));
    EXPECT_EQ(QStringLiteral("A (1/1)"), m_tree->GetRootItem()->text(0));
    EXPECT_EQ(nullptr, m_tree->FindItemById("400$1$0$0"));
}

TEST_F(DeviceTreeCtrlTest, SecondDocumentAndDeviceLevelFollowTheNoticesInOrder)
{
    // The second document is used only when the control honours it and the flag is set: honour
    // with flag gives B, and either one without the other gives A. Device level is lost in the
    // same single case, as the same flag is passed to both calls.
    struct Case {
        bool bHonour;
        bool bFlag;
        const char* pszRoot;
        bool bDeviceLevel;
    };
    for (const Case& c :
         {Case{false, true, "A", true}, Case{true, true, "B", false}, Case{true, false, "A", true}}) {
        SCOPED_TRACE(std::to_string(c.bHonour) + std::to_string(c.bFlag));
        Init(kCameraKinds | TREE_TYPE_ALARMIN, kOrgTree, c.bHonour, false);
        std::thread worker([&] {
            m_tree->OnSecondGroupFlag(c.bFlag);
            m_tree->OnGetGroupInfo(kOrgA, kOrgB, c.bFlag);
        });
        worker.join();
        // Nothing is applied on the worker's thread: both calls wait in the queue until the GUI
        // thread drains them. The test drains by hand before running the event loop, so it can
        // look between two notices.
        EXPECT_EQ(2u, m_tree->PendingCount());
        // One notice per drain, in the order queued; an empty drain does nothing.
        m_tree->OnDevTreeCtrlMsg();
        // The first drain takes the flag alone, so there is no tree yet.
        EXPECT_EQ(nullptr, m_tree->GetRootItem());
        m_tree->OnDevTreeCtrlMsg();
        m_tree->OnDevTreeCtrlMsg();
        // Runs the wake-ups the two calls may have left in the event loop; the queue is already
        // empty by then and the tree must not change.
        QCoreApplication::processEvents();
        ASSERT_NE(nullptr, m_tree->GetRootItem());
        EXPECT_EQ(QString::fromLatin1(c.pszRoot), m_tree->GetRootItem()->text(0));
        EXPECT_EQ(c.bDeviceLevel, m_tree->IsDeviceLevel());
    }
    // Without device level the channels hang below their department.
    Init(kCameraKinds | TREE_TYPE_ALARMIN, kOrgTree, true, false);
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnSecondGroupFlag(false);
        tree.OnGetGroupInfo(kOrgA, kOrgB, true);
    });
    // The flag chose document A while the last argument of OnGetGroupInfo turned device level off,
    // so the two are independent. Even with alarm inputs among the kinds, the rows of devices 100
    // and 400 are gone.
    EXPECT_EQ("A\n  east\n    gate\n    yard 1\n", Dump(m_tree->GetRootItem()));
}

TEST_F(DeviceTreeCtrlTest, FavouritesAndHistoryDocuments)
{
    struct Case {
        const char* pszDoc;
        int nNextFolder;
        const char* pszTree;
    };
    // Type 1 is a folder and type 3 a channel; the type 4 element gives no row. An empty name
    // becomes "unknown channel", and unreadable text leaves just the root. Folder ids 0, 1 and 2
    // make the next id 3, a lone 7 makes it 8, and no folder makes it 0.
    const Case cases[] = {
        {R"(<Node type="1" id="0" name="f0"><Node type="3" id="100$1$0$0" name=""/><Node type="3" id="9" name="b"/></Node>
            <Node type="1" id="1" name="f1"/><Node type="1" id="2" name="f2"/><Node type="4" version="311"/>)",
         3, "Favourite\n  f0\n    unknown channel\n    b\n  f1\n  f2\n"},
        {R"(<Node type="1" id="7" name="&lt;b&gt;x"/>)", 8, "Favourite\n  <b>x\n"},
        {R"(<Node type="3" id="1" name="c"/>)", 0, "Favourite\n  c\n"},
        {"not xml <", 0, "Favourite\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszDoc);
        Init(kCameraKinds, kFavouriteTree);
        FromWorker([&](QDeviceTreeCtrl& tree) { tree.OnFavouriteXml(c.pszDoc); });
        EXPECT_EQ(c.pszTree, Dump(m_tree->GetRootItem()));
        EXPECT_EQ(c.nNextFolder, m_tree->GetNextFolderId());
        // The root has a fixed id, so it can be looked up even when the document could not be
        // read.
        EXPECT_EQ(m_tree->GetRootItem(), m_tree->FindItemById("Favourite"));
    }
    Init(kCameraKinds, kHistoryTree);
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnHistoryXml(
            R"(<Node type="3" id="1" name="one"/><Node type="1" id="2" name="folder"/><Node type="3" id="3" name="three"/>)");
    });
    // History is a flat list: the folder element between the two channels is skipped and the
    // channels keep their order.
    EXPECT_EQ("History\n  one\n  three\n", Dump(m_tree->GetRootItem()));
    EXPECT_EQ(m_tree->GetRootItem(), m_tree->FindItemById("History"));
    // Empty departments only matter to organisation trees.
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnShowDepWithoutDev(true); });
    EXPECT_FALSE(m_tree->IsShowEmptyDep());
}

// A favourites tree follows changes, statuses and deletions of the channels it
// holds, in every folder, but never takes channels in from a notice.
TEST_F(DeviceTreeCtrlTest, FavouritesFollowChannelNoticesWithoutGrowing)
{
    // The same channel sits in two folders, so a lookup that stopped at the first match would show
    // up in each check below.
    Init(kCameraKinds, kFavouriteTree);
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnFavouriteXml(
            R"(<Node type="1" id="0" name="f0"><Node type="3" id="100$1$0$0" name="gate"/></Node>
            <Node type="1" id="1" name="f1"><Node type="3" id="100$1$0$0" name="gate"/></Node>)");
    });
    ASSERT_EQ("Favourite\n  f0\n    gate\n  f1\n    gate\n", Dump(m_tree->GetRootItem()));
    // Joins the status numbers in tree order, so "11" means that the copy in f0 and the copy in f1
    // are both at 1.
    auto Statuses = [this] {
        std::string strOut;
        for (TreeItem* pFolder : m_tree->GetRootItem()->children())
            for (TreeItem* pItem : pFolder->children())
                strOut += std::to_string(pItem->GetStatus());
        return strOut;
    };
    const char kChannel[] =
        R"(type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="2" chnl_dev_id="100")";
    FromWorker([&](QDeviceTreeCtrl& tree) {
        // Kind 2 reports a change. It renames both copies of the channel, while channel 100$1$0$9,
        // which no folder holds, is not added.
        tree.OnDeviceNotify(2,
                            std::string(R"(<Department id="001001"><Device id="100" type="2" status="1">)") +
                                R"(<Channel id="100$1$0$0" name="gate 2" status="1" )" + kChannel +
                                R"(/><Channel id="100$1$0$9" name="extra" status="1" )" + kChannel +
                                "/></Device></Department>");
    });
    EXPECT_EQ("Favourite\n  f0\n    gate 2\n  f1\n    gate 2\n", Dump(m_tree->GetRootItem()));
    EXPECT_EQ("11", Statuses());
    FromWorker(
        [](QDeviceTreeCtrl& tree) { tree.OnStatusNotify(1, R"(<Channel id="100$1$0$0" status="0"/>)"); });
    EXPECT_EQ("00", Statuses());
    FromWorker([](QDeviceTreeCtrl& tree) {
        // The channel's own status wins over that of the device around it: the device says 1, the
        // channel 5, and both copies take the 5.
        tree.OnStatusNotify(
            0, R"(<Device id="100" type="2" status="1"><Channel id="100$1$0$0" status="5"/></Device>)");
    });
    EXPECT_EQ("55", Statuses());
    FromWorker([](QDeviceTreeCtrl& tree) {
        // Kind 3 reports a deletion. It removes both copies and leaves the folders, now empty, in
        // place.
        tree.OnDeviceNotify(3, R"(<Device id="100"><Channel id="100$1$0$0"/></Device>)");
    });
    EXPECT_EQ("Favourite\n  f0\n  f1\n", Dump(m_tree->GetRootItem()));
}

// The worker's refusals, heard on its thread, reach the operator as a box on
// the GUI thread; a save that did not reach the server leaves the edits unsaved.
TEST_F(DeviceTreeCtrlTest, RefusalsOfTheWorkerAreToldAndUnsavedEditsStayMarked)
{
    Init(kCameraKinds, kFavouriteTree);
    // Takes the place of the message boxes and records the texts, so the test neither blocks on a
    // box nor needs someone to close it.
    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(m_tree.get(), pServices);
    // The texts asked since the last look.
    int nSeen = 0;
    // Returns only what was asked after nSeen. Moving nSeen up to the current size before an
    // action separates its boxes from those of earlier cases.
    const auto texts = [&] {
        QStringList asked;
        for (int n = nSeen; n < pServices->Questions().size(); ++n)
            asked << pServices->Questions()[n].strText;
        return asked;
    };
    // Failures to load or import leave the edits unmarked. Both ways a save can fail show the same
    // text and mark the favourites as modified, so the edits are not taken for stored.
    const struct {
        int nError;
        const char* pszText;  // the start of the box's text
        bool bUnsaved;
    } cases[] = {
        {ITreeMsgListener::kLoadUnreadable, "The favourites on the server could not be read", false},
        {ITreeMsgListener::kImportUnreadable, "The file is not a favourites file", false},
        {ITreeMsgListener::kImportTooLarge, "The file is too large for favourites", false},
        {ITreeMsgListener::kSaveRefused, "Saving the favourites failed", true},
        {ITreeMsgListener::kSaveFailed, "Saving the favourites failed", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nError);
        nSeen = pServices->Questions().size();
        // Also succeeds without a worker. It comes before each error, so that a case follows a
        // reload and not directly the error of the case before.
        ASSERT_EQ(0, m_tree->ReloadFavourite());
        FromWorker([&](QDeviceTreeCtrl& tree) { tree.OnFavouriteError(c.nError); });
        // A fatal check, because the next line reads the first text; it also rules out a second
        // box for the same error.
        ASSERT_EQ(1, texts().size());
        EXPECT_TRUE(texts()[0].startsWith(c.pszText)) << texts()[0].toStdString();
        EXPECT_EQ(c.bUnsaved, m_tree->IsFavouriteModified());
    }
    nSeen = pServices->Questions().size();
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnFavouriteError(99); });
    EXPECT_TRUE(texts().isEmpty()) << "an error it does not know shows nothing";
    FromWorker(
        [](QDeviceTreeCtrl& tree) { tree.OnHistoryError(std::string("/data/u--History.record.bad")); });
    // The history error carries a path, and the box has to name it.
    ASSERT_EQ(1, texts().size());
    EXPECT_TRUE(texts()[0].contains("/data/u--History.record.bad")) << texts()[0].toStdString();
}

// Channels opened go into a history tree in one insertion, at most its limit,
// the oldest going first; other trees and empty lists take nothing.
TEST_F(DeviceTreeCtrlTest, OpenedChannelsUpdateTheHistoryUpToItsLimit)
{
    // Owns the items, while the list below holds plain pointers to them. Declared first, it is
    // destroyed last, so the pointers stay valid for the whole test.
    std::vector<std::unique_ptr<TreeItem>> sources;
    QList<const TreeItem*> opened;
    // 25 items are five more than the limit of 20, so the cut can be seen.
    for (int i = 0; i < 25; ++i) {
        sources.emplace_back(new TreeItem(nullptr, nullptr));
        TreeItem* pItem = sources.back().get();
        pItem->SetType(TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO);
        pItem->SetId("100$1$0$" + std::to_string(i));
        pItem->SetName("cam " + std::to_string(i));
        pItem->SetStatus(1);
        opened.append(pItem);
    }
    Init(kCameraKinds, kFavouriteTree);
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnFavouriteXml(R"(<Node type="1" id="0" name="f0"/>)"); });
    EXPECT_EQ(-1, m_tree->UpdateHistory(opened.mid(0, 1))) << "not a history tree";

    Init(kCameraKinds, kHistoryTree);
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnHistoryXml(R"(<Node type="3" id="old" name="old"/>)"); });
    // An empty list is refused with -1 even on a history tree.
    EXPECT_EQ(-1, m_tree->UpdateHistory({}));
    // New entries go in at the end in the order given, behind the older one.
    ASSERT_EQ(0, m_tree->UpdateHistory(opened.mid(0, 3)));
    EXPECT_EQ("History\n  old\n  cam 0\n  cam 1\n  cam 2\n", Dump(m_tree->GetRootItem()));
    ASSERT_NE(nullptr, m_tree->FindItemById("100$1$0$2"));
    // Entries added this way get their icon at once, without waiting for a status notice.
    EXPECT_NE(nullptr, m_tree->FindItemById("100$1$0$2")->GetIcon());
    // The first three are already in the list. Ahead of the last twenty come "old" and cam 0 to
    // cam 4, which are dropped, so the list runs from cam 5 at row 0 to cam 24 at row 19.
    ASSERT_EQ(0, m_tree->UpdateHistory(opened));
    ASSERT_EQ(20, m_tree->GetRootItem()->childCount()) << "the last twenty of the 25";
    EXPECT_EQ("cam 5", m_tree->GetRootItem()->child(0)->GetName());
    EXPECT_EQ("cam 24", m_tree->GetRootItem()->child(19)->GetName());
    EXPECT_EQ(nullptr, m_tree->FindItemById("old"));
}

TEST_F(DeviceTreeCtrlTest, ChecksSpreadToChildrenAndParents)
{
    // Alarm inputs are added so that the camera keeps a device row above its channel, which gives
    // the check one more level to climb. The last argument turns the check boxes on.
    Init(kCameraKinds | TREE_TYPE_ALARMIN, kOrgTree, false, false, true);
    FromWorker([](QDeviceTreeCtrl& tree) { tree.OnReCreateTree(kOrgA, ""); });
    ASSERT_NE(nullptr, m_tree->FindItemById("400$1$0$0"));
    EXPECT_TRUE(m_tree->SetItemCheckById("100$1$0$0", true));
    // An empty or unknown id gives false and checks nothing.
    EXPECT_FALSE(m_tree->SetItemCheckById("", true));
    EXPECT_FALSE(m_tree->SetItemCheckById("nope", true));
    // Check states use Qt's numbers, 2 for checked and 0 for unchecked. The camera's only channel
    // is checked, so its device follows; the department, with the recorder still unchecked, stays
    // at 0 and not at a partial 1.
    EXPECT_EQ(2, m_tree->FindItemById("100")->GetCheckState());
    EXPECT_EQ(0, m_tree->FindItemById("001001")->GetCheckState());
    EXPECT_TRUE(m_tree->SetItemCheckById("400$1$0$0", true));
    // Every child checked: the parents up to the root follow.
    EXPECT_EQ(2, m_tree->FindItemById("001001")->GetCheckState());
    EXPECT_EQ(2, m_tree->GetRootItem()->GetCheckState());
    // The six are the root, east, both devices, and the channels gate and yard 1. Channel yard 2
    // and device 500 were filtered out, so they do not keep their parents from being checked.
    EXPECT_EQ(6, m_tree->GetCheckedItems().size());
    EXPECT_TRUE(m_tree->SetItemCheckById("100$1$0$0", false));
    EXPECT_EQ(0, m_tree->GetRootItem()->GetCheckState());
    // Unchecking gate also clears its device, east and the root. The recorder and yard 1 are
    // untouched and make up the two.
    EXPECT_EQ(2, m_tree->GetCheckedItems().size());
}

TEST_F(DeviceTreeCtrlTest, HiddenDepartmentTakenBackKeepsItsHiddenSiblings)
{
    Init(kCameraKinds, kOrgTree);
    FromWorker([](QDeviceTreeCtrl& tree) {
        tree.OnReCreateTree(R"(<Department id="001" name="root">
            <Department id="t" name="t"><Department id="p" name="p"><Department id="e" name="e"/><Department id="s1" name="s1"/></Department>
              <Department id="s2" name="s2"/></Department></Department>)",
                            "");
    });
    // With no device anywhere below the root, only the root itself stays visible, and t is hidden
    // with its whole branch.
    EXPECT_EQ("root (0/0)\n", Dump(m_tree->GetRootItem()));
    // A reference, not a copy: the shape is read again from the same document after the department
    // has been taken out.
    wbl::pugi::xml_document& hidden = m_tree->HiddenDocument();
    // Only the top empty department is taken out; what was below it goes with it.
    const wbl::pugi::xml_node top = hidden.first_child();
    EXPECT_STREQ("001", top.attribute("id").as_string());
    EXPECT_STREQ("t", top.first_child().attribute("id").as_string());
    EXPECT_FALSE(top.next_sibling());
    wbl::pugi::xml_node e = QDeviceTreeCtrl::FindHiddenElement(hidden, "e");
    ASSERT_TRUE(e);
    m_tree->TakeHiddenDepartment(e);
    // Writes each top element as its id followed by the ids directly below it, which makes the
    // nesting comparable as text.
    std::vector<std::string> shape;
    for (wbl::pugi::xml_node n = hidden.first_child(); n; n = n.next_sibling()) {
        std::string strOne = n.attribute("id").as_string();
        for (wbl::pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            strOne += std::string(" ") + c.attribute("id").as_string();
        shape.push_back(strOne);
    }
    // Showing e makes t and p visible as well. Their other children stay hidden and are filed
    // under their now visible parents: s1 under p and s2 under t. The entry for 001 is gone, since
    // nothing directly below it is hidden any more.
    EXPECT_EQ((std::vector<std::string>{"p s1", "t s2"}), shape);
}

// A tree of departments alone counts no devices: none of its departments is
// empty for that, however it was built or rearranged.
TEST_F(DeviceTreeCtrlTest, DepartmentsOnlyTreeKeepsEveryDepartment)
{
    // The counts stay at 0 of 0 even for east, whose device is online in the document, because
    // devices are not among the kinds of this tree.
    const char kExpected[] = "A (0/0)\n  east (0/0)\n  west (0/0)\n    deep (0/0)\n";
    const char kOrg[] = R"(<Department id="001" name="A">
      <Department id="001001" name="east">
        <Device id="100" name="cam" type="2" status="1">
          <Channel id="100$1$0$0" name="gate" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="2" status="1"/>
        </Device>
      </Department>
      <Department id="001002" name="west"><Department id="001002001" name="deep"/></Department></Department>)";
    // The two notices that can bring an organisation are built from the same document and must end
    // in the same tree.
    const struct {
        const char* pszHow;
        std::function<void(QDeviceTreeCtrl&)> build;
    } cases[] = {
        {"whole tree", [&](QDeviceTreeCtrl& tree) { tree.OnReCreateTree(kOrg, ""); }},
        {"group information", [&](QDeviceTreeCtrl& tree) { tree.OnGetGroupInfo(kOrg, "", false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszHow);
        Init(TREE_TYPE_DEPARTMENT);
        FromWorker(c.build);
        ASSERT_NE(nullptr, m_tree->GetRootItem());
        EXPECT_EQ(kExpected, Dump(m_tree->GetRootItem()));
        EXPECT_EQ(nullptr, m_tree->FindItemById("100"));
        // A sort and a department notice run the empty-department rule again.
        m_tree->SetSortOrder(1);
        // Kind 4 adds a department. The new one has no devices either, yet it has to appear like
        // the others.
        FromWorker([](QDeviceTreeCtrl& tree) {
            tree.OnDepartmentNotify(
                4, R"(<Department id="001"><Department id="001003" name="north"/></Department>)");
        });
        EXPECT_NE(nullptr, m_tree->FindItemById("001001"));
        EXPECT_NE(nullptr, m_tree->FindItemById("001002001"));
        EXPECT_NE(nullptr, m_tree->FindItemById("001003"));
        // A department wrongly taken for empty would have been moved here, so this also covers
        // those not looked up by id.
        EXPECT_EQ(nullptr, m_tree->HiddenDocument().first_child());
    }
}

// One row of the filter table. The text is held as a plain pointer, so whatever it points into has
// to outlive the table.
struct FilterCase {
    const char* pszName;
    TreeItemType kinds;
    int nModule;
    const char* pszXml;  // a Device element; the test reads it or its first Channel
    bool bChannel;
    bool bShown;
};

TEST(DeviceTreeFilters, ChannelAndDeviceNodesByKindsModuleAndRights)
{
    const TreeItemType base = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_DVR;
    // The rights are left open as %s, so the same camera can be tried with several values.
    const char* camera =
        R"(<Device type="1"><Channel unit_type="1" device_type="1" camera_type="0" type="1" chnl_right="%s"/></Device>)";
    auto Xml = [](const char* pszPattern, const char* pszRight) {
        return QString::asprintf(pszPattern, pszRight).toStdString();
    };
    // Kept in named strings because the table stores their c_str() pointers; temporaries would be
    // gone before the loop reads them.
    const std::string cam1 = Xml(camera, "1"), cam0 = Xml(camera, "0"), cam16 = Xml(camera, "16"),
                      cam4 = Xml(camera, "4");
    const std::string alarm =
        R"(<Device type="1"><Channel unit_type="3" device_type="1" chnl_right="64"/></Device>)";
    const std::string alarmNoRight =
        R"(<Device type="1"><Channel unit_type="3" device_type="1" chnl_right="1"/></Device>)";
    const std::string door =
        R"(<Device type="701"><Channel unit_type="7" device_type="701" chnl_right="256"/></Device>)";
    // Rights are decimal bits and each module looks for its own: for a camera, module 1 takes 1,
    // module 2 takes 4 and module 3 takes any value but 0. Module 12 ignores the rights. Module 15
    // shows the device without looking at its channels, but not the camera. A device otherwise
    // needs a channel that passes, as the alarm input with 64 does and the one with 1 does not.
    const FilterCase cases[] = {
        {"module 0 shows no camera", base | TREE_TYPE_CAMERA, 0, cam1.c_str(), true, false},
        {"module 0 hides its device", base | TREE_TYPE_CAMERA, 0, cam1.c_str(), false, false},
        {"module 1 right 1", base | TREE_TYPE_CAMERA, 1, cam1.c_str(), true, true},
        {"module 15 device without looking", base | TREE_TYPE_CAMERA, 15, cam0.c_str(), false, true},
        {"module 15 never a camera", base | TREE_TYPE_CAMERA, 15, cam1.c_str(), true, false},
        {"module 12 every channel", base | TREE_TYPE_CAMERA, 12, cam0.c_str(), true, true},
        {"module 3 rights 0", base | TREE_TYPE_CAMERA, 3, cam0.c_str(), true, false},
        {"module 3 any right", base | TREE_TYPE_CAMERA, 3, cam16.c_str(), true, true},
        {"module 2 right 4", base | TREE_TYPE_CAMERA, 2, cam4.c_str(), true, true},
        {"module 2 right 1", base | TREE_TYPE_CAMERA, 2, cam1.c_str(), true, false},
        {"alarm input with right, no channel kind", base, 1, alarm.c_str(), false, true},
        {"alarm input without right", base, 1, alarmNoRight.c_str(), false, false},
        {"alarm input channel right 64", base | TREE_TYPE_ALARMIN, 1, alarm.c_str(), true, true},
        {"door on module 4", base | TREE_TYPE_DOORDEV | TREE_TYPE_DOOR, 4, door.c_str(), false, true},
        {"door on module 1", base | TREE_TYPE_DOORDEV | TREE_TYPE_DOOR, 1, door.c_str(), false, false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        QDeviceTreeCtrl tree;
        // The result is not looked at: without a worker it is -1, and the filter only needs the
        // kinds stored.
        tree.InitDeviceTreeCtrl(c.kinds, false, false, kOrgTree, 0, 0, false, "", 0);
        wbl::pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.pszXml));
        // Nodes are handles into the document, which therefore has to live until the check below
        // is done.
        const wbl::pugi::xml_node device = doc.first_child();
        EXPECT_EQ(c.bShown, c.bChannel ? tree.IsChannelNodeShown(device.first_child(), c.nModule)
                                       : tree.IsDeviceNodeShown(device, c.nModule));
    }

    QDeviceTreeCtrl tree;
    tree.InitDeviceTreeCtrl(base | TREE_TYPE_DEV509 | TREE_TYPE_CAMERA, false, false, kOrgTree, 0, 0, false,
                            "", 0);
    // Type 1 maps to the recorder kind, which is in the mask, while type 2 is not. Type 509 stays
    // out although TREE_TYPE_DEV509 is set.
    EXPECT_TRUE(tree.IsDeviceKindShown(TreeItem::DeviceTypeToSet(1)));
    EXPECT_FALSE(tree.IsDeviceKindShown(TreeItem::DeviceTypeToSet(2)));
    EXPECT_FALSE(tree.IsDeviceKindShown(TreeItem::DeviceTypeToSet(509)));
    // The arguments are unit type, device type, camera type and channel type. Camera type 0 gives
    // TREE_TYPE_CAMERA, which is in the mask; camera type 1 gives another kind, which is not.
    EXPECT_TRUE(tree.IsChannelKindShown(TreeItem::ChannelToSet(1, 1, 0, 1)));
    EXPECT_FALSE(tree.IsChannelKindShown(TreeItem::ChannelToSet(1, 1, 1, 1)));
    // A kind without a row of its own.
    EXPECT_TRUE(tree.IsChannelKindShown(TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO));
    EXPECT_FALSE(tree.IsChannelKindShown(TreeItem::ChannelToSet(3, 601, 0, 0)));
    // The alarm zone refused one line above is accepted after this, since module 12 lifts the
    // filter by kind as well.
    tree.SetModuleType(12);
    EXPECT_TRUE(tree.IsChannelKindShown(TreeItem::ChannelToSet(3, 601, 0, 0)));
    // Folding needs a camera device and a page that shows nothing but its video: adding alarm
    // outputs prevents it, and so does a recorder.
    EXPECT_TRUE(QDeviceTreeCtrl::IsIpcShownAsChannel(TreeItem::DeviceTypeToSet(2), TREE_TYPE_CAMERA, true));
    EXPECT_FALSE(QDeviceTreeCtrl::IsIpcShownAsChannel(TreeItem::DeviceTypeToSet(2),
                                                      TREE_TYPE_CAMERA | TREE_TYPE_ALARMOUT, true));
    EXPECT_FALSE(QDeviceTreeCtrl::IsIpcShownAsChannel(TreeItem::DeviceTypeToSet(1), TREE_TYPE_CAMERA, true));
}

TEST(DeviceTreeIcons, KindAndStateChooseTheIcon)
{
    // key and nIndex are the expected results: the row of the icon table and the picture within
    // that row.
    struct Case {
        const char* pszName;
        TreeItemType set;
        int nStatus;
        int nOption;
        TreeItemType key;
        int nIndex;
    };
    const TreeItemType camera = TreeItem::ChannelToSet(1, 1, 0, 1);
    // The option bits decide which activities may show: 1 for live, 2 for playback, 4 for talk. A
    // recorder at status 5 gives picture 2 with option 4 and falls back to 1, online, with option
    // 0. The same status means different things per kind: 5 is playback for a camera and closed
    // for a door. A folder has the one picture 0 whatever its status.
    const Case cases[] = {
        {"recorder online", TreeItem::DeviceTypeToSet(1), 1, 0, TREE_TYPE_DVR, 1},
        {"recorder offline", TreeItem::DeviceTypeToSet(1), 0, 0, TREE_TYPE_DVR, 0},
        {"recorder talking", TreeItem::DeviceTypeToSet(1), 5, 4, TREE_TYPE_DVR, 2},
        {"recorder talk not shown", TreeItem::DeviceTypeToSet(1), 5, 0, TREE_TYPE_DVR, 1},
        {"alarm host armed", TreeItem::DeviceTypeToSet(601), 9, 0, TREE_TYPE_ALARMHOST, 2},
        {"alarm host disarmed", TreeItem::DeviceTypeToSet(601), 17, 0, TREE_TYPE_ALARMHOST, 3},
        {"alarm host ignores talk", TreeItem::DeviceTypeToSet(601), 5, 4, TREE_TYPE_ALARMHOST, 1},
        {"camera live", camera, 3, 1, TREE_TYPE_CAMERA, 2},
        {"camera live not shown", camera, 3, 0, TREE_TYPE_CAMERA, 1},
        {"camera playback", camera, 5, 2, TREE_TYPE_CAMERA, 3},
        {"zone bypassed", TreeItem::ChannelToSet(3, 601, 0, 0), 9, 0, TREE_TYPE_AHOST_ALARMIN, 4},
        {"door closed", TreeItem::ChannelToSet(7, 701, 0, 0), 5, 15, TREE_TYPE_DOOR, 3},
        {"folder", TREE_TYPE_DIRECTORY, 7, 15, TREE_TYPE_DIRECTORY, 0},
    };
    QDeviceTreeCtrl::BuildIconTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        TreeItemType key;
        // Starts at -1, which no case expects, so an index that is not filled in shows up.
        int nIndex = -1;
        QDeviceTreeCtrl::IconKey(c.set, c.nStatus, c.nOption, key, nIndex);
        EXPECT_TRUE(key == c.key);
        EXPECT_EQ(c.nIndex, nIndex);
    }
    QDeviceTreeCtrl tree;
    // Option 2 allows the playback picture, which the comparisons with status 5 below need.
    tree.InitDeviceTreeCtrl(TREE_TYPE_DEPARTMENT, false, false, kOrgTree, 2, 0, false, "", 0);
    // A kind without pictures still gets an icon, never null, so an item can be drawn whatever it
    // is.
    const QIcon* pFallback = tree.GetIcon(TREE_TYPE_DYN_OTHERS2, 0);
    ASSERT_NE(nullptr, pFallback);
    EXPECT_GT(BrightPixels(pFallback), 10);
    // A bay camera has no playback picture: the fallback.
    const TreeItemType bay = TreeItem::ChannelToSet(1, 501, 0, 1);
    // Status 5 asks for playback under option 2, and the empty place in the row leads to the
    // fallback, not to the online picture.
    EXPECT_EQ(pFallback, tree.GetIcon(bay, 5));
    EXPECT_NE(pFallback, tree.GetIcon(bay, 1));
    // A voice device looks the same online and offline; a camera does not.
    EXPECT_EQ(tree.GetIcon(TreeItem::DeviceTypeToSet(901), 0),
              tree.GetIcon(TreeItem::DeviceTypeToSet(901), 1));
    EXPECT_NE(tree.GetIcon(camera, 0), tree.GetIcon(camera, 1));
    EXPECT_NE(tree.GetIcon(camera, 1), tree.GetIcon(camera, 5));
}

// Pictures from the folder replace the drawn ones one state at a time. The icon table is shared by
// all controls in the process, so the test drops it before and after.
TEST(DeviceTreeIcons, PicturesOfTheSkinFolderStandForTheDrawnOnes)
{
    guitest::ProgramDir dir(false);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt reads and writes ICO through a plugin that may not be installed. In that case PNG bytes
    // go under the .ico name, and the reader has to recognise them by their content.
    const bool bIco = QImageWriter::supportedImageFormats().contains("ico");
    ASSERT_TRUE(red.save(&buffer, bIco ? "ICO" : "PNG"));
    // Written before the table is built, because the folder is read at that point.
    dir.WriteFile(QStringLiteral("skin/dev/DVRNormal.ico"), bytes);
    dir.WriteFile(QStringLiteral("skin/dev/dir.ico"), bytes);
    // Earlier tests may have built the table already, and without dropping it the new files would
    // go unnoticed.
    QDeviceTreeCtrl::ForgetIconTableForTest();
    QDeviceTreeCtrl::BuildIconTable();
    QDeviceTreeCtrl tree;
    // Samples the middle of the picture, away from edges that scaling could blend.
    const auto centre = [](const QIcon* pIcon) { return pIcon->pixmap(16, 16).toImage().pixelColor(8, 8); };
    EXPECT_EQ(QColor(Qt::red), centre(tree.GetIcon(TreeItem::DeviceTypeToSet(1), 1)));
    EXPECT_EQ(QColor(Qt::red), centre(tree.GetIcon(TREE_TYPE_DIRECTORY, 0)));
    // A state the folder has no picture for keeps the drawn one.
    const QIcon* pOffline = tree.GetIcon(TreeItem::DeviceTypeToSet(1), 0);
    // The online picture was replaced and the offline one was not, so this one has to be drawn and
    // must not have turned red.
    EXPECT_GT(BrightPixels(pOffline), 10);
    EXPECT_NE(QColor(Qt::red), centre(pOffline));
    // The next tables are drawn again, for the cases that follow.
    QDeviceTreeCtrl::ForgetIconTableForTest();
}

}  // namespace devicetree_test
