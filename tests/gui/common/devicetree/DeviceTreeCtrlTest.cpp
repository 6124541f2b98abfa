// The device tree control: an organisation from the platform simulator built
// through the real SDK and worker, and the notices, filters and icons that
// decide what it shows.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>

#include <iostream>
#include <thread>

#include "../GuiTestSupport.h"
#include "SimLoginTest.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"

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

const TreeItemType kOrgKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                               TREE_TYPE_DVR | TREE_TYPE_ALARMHOST | TREE_TYPE_DOORDEV | TREE_TYPE_CAMERA |
                               TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE | TREE_TYPE_DOOR | TREE_TYPE_ALARMIN |
                               TREE_TYPE_AHOST_ALARMIN;

std::string Dump(TreeItem* pItem, int nDepth = 0)
{
    if (!pItem)
        return "";
    std::string strOut = std::string(nDepth * 2, ' ') + pItem->text(0).toStdString() + "\n";
    for (TreeItem* pChild : pItem->children())
        strOut += Dump(pChild, nDepth + 1);
    return strOut;
}

int BrightPixels(const QIcon* pIcon)
{
    const QImage image = pIcon->pixmap(20, 20).toImage();
    int nCount = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nCount += qAlpha(image.pixel(x, y)) > 128;
    return nCount;
}

}  // namespace

class DeviceTreeRoad : public gui_test::SimLoginTest {
protected:
    void TearDown() override
    {
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    void GroupLoaded()
    {
        RWSdk::GetGroupMsg loaded;
        loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_worker);
    }
    CTreeMsgTransfer m_worker;
};

TEST_F(DeviceTreeRoad, OrganisationBuiltWithCountsIconsAndHiddenEmptyDepartments)
{
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    ASSERT_NO_FATAL_FAILURE(LogIn(kSite));
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));

    QDeviceTreeCtrl tree;
    QAbstractItemModelTester tester(tree.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    tree.resize(340, 300);
    tree.setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    tree.show();
    tree.SetModuleType(4);
    tree.SetTreeMsgTransfer(&m_worker);
    int nBuilds = 0;
    QObject::connect(&tree, &QDeviceTreeCtrl::sgnTreeDataChanged, [&] { ++nBuilds; });
    ASSERT_EQ(0, tree.InitDeviceTreeCtrl(kOrgKinds, false, true, kOrgTree, 0, 0, false, "", 0));
    GroupLoaded();
    ASSERT_TRUE(guitest::WaitFor([&] { return nBuilds >= 1 && tree.GetRootItem(); }, 10000));

    tree.expandAll();
    qApp->processEvents();

    // Online and total devices per department; a camera shown as its own
    // device item because the page also shows alarm inputs.
    EXPECT_EQ(QStringLiteral("总部 (3/4)"), tree.GetRootItem()->text(0));
    ASSERT_NE(nullptr, tree.FindItemById("001001"));
    EXPECT_EQ(QStringLiteral("east (1/2)"), tree.FindItemById("001001")->text(0));
    EXPECT_EQ(QStringLiteral("west (1/1)"), tree.FindItemById("001002")->text(0));
    ASSERT_NE(nullptr, tree.FindItemById("100"));
    EXPECT_EQ(QStringLiteral("gate camera"), tree.FindItemById("100")->text(0));
    ASSERT_NE(nullptr, tree.FindItemById("200$3$0$0"));
    ASSERT_NE(nullptr, tree.FindItemById("300$7$0$0"));
    // The department without devices, and the one below it, wait in the hidden document.
    EXPECT_EQ(nullptr, tree.FindItemById("001003"));
    EXPECT_EQ(nullptr, tree.FindItemById("001003001"));
    const std::string strHidden = tree.HiddenDepartments();
    EXPECT_NE(std::string::npos, strHidden.find("id=\"001003\""));
    EXPECT_NE(std::string::npos, strHidden.find("id=\"001003001\""));

    // Every item carries a drawn icon; online and offline cameras differ.
    std::vector<TreeItem*> stack{tree.GetRootItem()};
    int nItems = 0;
    while (!stack.empty()) {
        TreeItem* pItem = stack.back();
        stack.pop_back();
        ++nItems;
        ASSERT_NE(nullptr, pItem->GetIcon()) << pItem->GetId();
        EXPECT_GT(BrightPixels(pItem->GetIcon()), 10) << pItem->GetId();
        for (TreeItem* pChild : pItem->children())
            stack.push_back(pChild);
    }
    EXPECT_EQ(12, nItems);
    EXPECT_NE(tree.FindItemById("100$1$0$0")->GetIcon(), tree.FindItemById("400$1$0$0")->GetIcon());

    const QImage shot = guitest::Grab(&tree, QStringLiteral("devicetree_control_organisation"));
    EXPECT_TRUE(guitest::Near(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor("#2b2d31")));
    // The online camera's icon is drawn in the online colour on screen.
    const QRect row = tree.visualRect(tree.IndexFromItem(tree.FindItemById("100$1$0$0")));
    int nGreen = 0;
    for (int x = row.left(); x < row.left() + 40 && x < shot.width(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            nGreen += guitest::Near(shot.pixelColor(x, y), QColor("#30a46c"), 40);
    EXPECT_GT(nGreen, 5);

    // Showing empty departments asks the worker for the tree again.
    const int nBefore = nBuilds;
    std::thread worker([&] { tree.OnShowDepWithoutDev(true); });
    worker.join();
    ASSERT_TRUE(guitest::WaitFor([&] { return nBuilds > nBefore && tree.FindItemById("001003"); }, 10000));
    EXPECT_EQ(QStringLiteral("empty (0/0)"), tree.FindItemById("001003")->text(0));
    EXPECT_TRUE(tree.IsShowEmptyDep());
    tree.UnInitDeviceTreeCtrl();
}

}  // namespace devicetree_test
