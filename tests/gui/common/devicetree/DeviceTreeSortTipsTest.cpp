// Sorting of the organisation tree by names and by addresses, the address
// comparison, and the tooltips of devices and channels.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <memory>
#include <thread>

#include "../GuiTestSupport.h"
#include "gui/common/QIpv4Text.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeModel.h"
#include "gui/common/devicetree/TreeMsgs.h"

using namespace GXM;

namespace devicetree_test {

namespace {

// Departments b, B, 北, A, 啊 and devices with addresses in that order below the
// root; the recorder keeps its channels 2, 1.
const char kSortSite[] = R"(<Department id="001" name="HQ">
  <Department id="d1" name="b"/>
  <Device id="10" name="z rec" ip="10.0.0.10" type="1" status="1">
    <Channel id="10$1$0$1" name="ch 2" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="1"/>
    <Channel id="10$1$0$0" name="ch 1" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="1"/>
  </Device>
  <Department id="d2" name="B"/>
  <Device id="9" name="a rec" ip="10.0.0.9" type="1" status="0" provider="2">
    <Channel id="9$1$0$0" name="only" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="1" status="0" ip="192.168.1.9"/>
  </Device>
  <Department id="d3" name="北"/>
  <Department id="d4" name="A"/>
  <Device id="11" name="cam" ip="10.0.1.1" type="2" status="1" provider="21">
    <Channel id="11$1$0$0" name="cam ch" type="1" camera_type="0" chnl_right="1" unit_type="1" device_type="2" chnl_dev_ip="10.0.1.1" status="1" provider="32"/>
  </Device>
  <Department id="d5" name="啊"/>
</Department>)";

const TreeItemType kSortKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                                TREE_TYPE_DVR | TREE_TYPE_CAMERA;

std::string Ids(TreeItem* pItem)
{
    std::string strOut;
    for (TreeItem* pChild : pItem->children())
        strOut += (strOut.empty() ? "" : ",") + pChild->GetId();
    return strOut;
}

}  // namespace

class DeviceTreeSort : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tree.reset(new QDeviceTreeCtrl);
        m_tester.reset(new QAbstractItemModelTester(m_tree->Model(),
                                                    QAbstractItemModelTester::FailureReportingMode::Fatal));
        EXPECT_EQ(-1, m_tree->InitDeviceTreeCtrl(kSortKinds, false, true, kOrgTree, 0, 0, false, "", 0));
        m_tree->SetModuleType(4);
        // Departments without devices stay, so their order shows.
        std::thread worker([this] {
            m_tree->OnSecondGroupFlag(false);
            m_tree->OnReCreateTree(kSortSite, "");
        });
        worker.join();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        m_tree->OnShowDepWithoutDev(true);
        QCoreApplication::processEvents();
        // Without a worker the empty departments are gone; rebuild them shown.
        std::thread again([this] { m_tree->OnReCreateTree(kSortSite, ""); });
        again.join();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        ASSERT_NE(nullptr, m_tree->GetRootItem());
    }
    std::unique_ptr<QDeviceTreeCtrl> m_tree;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(DeviceTreeSort, NamesInLocalByteOrderAndAddressesByField)
{
    ASSERT_TRUE(m_tree->IsShowEmptyDep());
    ASSERT_EQ("d1,10,d2,9,d3,d4,11$1$0$0,d5", Ids(m_tree->GetRootItem()));
    int nBuilds = 0;
    QObject::connect(m_tree.get(), &QDeviceTreeCtrl::sgnReCreateTree, [&](bool) { ++nBuilds; });
    const struct {
        int nShowIp;
        int nOrder;
        const char* pszIds;
    } cases[] = {
        // Upper case before lower, Chinese after Latin in pinyin order (their
        // UTF-8 bytes would put 北 first).
        {0, 2, "d4,d2,9,d1,cam-ch,10,d5,d3"},
        {0, 1, "d3,d5,10,cam-ch,d1,9,d2,d4"},
        // Addresses: ascending puts devices first and 10.0.0.9 before 10.0.0.10.
        {1, 2, "9,10,11$1$0$0,d4,d2,d1,d5,d3"},
        {1, 1, "d3,d5,d1,d2,d4,11$1$0$0,10,9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszIds);
        m_tree->SetShowIp(c.nShowIp);
        m_tree->SetSortOrder(c.nOrder);
        std::string strExpected = c.pszIds;
        const size_t nCam = strExpected.find("cam-ch");
        if (nCam != std::string::npos)
            strExpected.replace(nCam, 6, "11$1$0$0");
        EXPECT_EQ(strExpected, Ids(m_tree->GetRootItem()));
        // Channels below a device are never reordered.
        EXPECT_EQ("10$1$0$1,10$1$0$0", Ids(m_tree->FindItemById("10")));
        EXPECT_TRUE(m_tree->isExpanded(m_tree->IndexFromItem(m_tree->GetRootItem())));
    }
    EXPECT_EQ(0, nBuilds);
    // The same order again builds nothing.
    TreeItem* pRoot = m_tree->GetRootItem();
    m_tree->SetSortOrder(1);
    EXPECT_EQ(pRoot, m_tree->GetRootItem());
    // Counts and statuses survive the rebuild.
    EXPECT_EQ(QStringLiteral("HQ (2/3)"), m_tree->GetRootItem()->text(0));
    EXPECT_EQ(0, m_tree->FindItemById("9")->GetStatus());
    EXPECT_EQ(1, m_tree->GetSortOrder());
    // Switching between names and addresses sorts again in the same order by the other rule.
    m_tree->SetShowIp(0);
    EXPECT_EQ("d3,d5,10,11$1$0$0,d1,9,d2,d4", Ids(m_tree->GetRootItem()));
    m_tree->SetShowIp(1);
    EXPECT_EQ("d3,d5,d1,d2,d4,11$1$0$0,10,9", Ids(m_tree->GetRootItem()));
    EXPECT_EQ(1, m_tree->GetSortOrder());

    // On screen, addresses descending: the departments come first.
    m_tree->resize(300, 280);
    m_tree->setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    m_tree->show();
    m_tree->expandAll();
    QApplication::processEvents();
    const QImage shot = guitest::Grab(m_tree.get(), QStringLiteral("devicetree_sorted_by_address"));
    EXPECT_TRUE(guitest::Near(shot.pixelColor(shot.width() - 4, shot.height() - 4), QColor("#2b2d31")));
    EXPECT_LT(m_tree->visualRect(m_tree->IndexFromItem(m_tree->FindItemById("d4"))).top(),
              m_tree->visualRect(m_tree->IndexFromItem(m_tree->FindItemById("10"))).top());
}

TEST(DeviceTreeIpv4, FieldsCompareAsNumbers)
{
    const struct {
        const char* a;
        const char* b;
        int nResult;
    } cases[] = {
        {"10.0.0.9", "10.0.0.10", -1},
        {"10.0.0.10", "10.0.0.9", 1},
        {"10.0.0.9", "10.0.0.9", 1},
        {"9.255.255.255", "10.0.0.0", -1},
        {"", "0.0.0.1", -1},
        {"abc", "0.0.0.0", 1},
        {"1.2.3.4.5", "1.2.3.4.1", 1},
        {"1.2", "1.2.0.1", -1},
        {"99999999999999999999999.1", "1.1", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.nResult, CompareIpv4Text(c.a, c.b)) << c.a << " vs " << c.b;
    // Only the first 63 bytes count.
    const std::string strLong = "1.1.1." + std::string(57, '0') + "9";
    EXPECT_EQ(1, CompareIpv4Text(strLong, "1.1.1.0"));
}

TEST_F(DeviceTreeSort, TooltipsShowAddressesAndProviderLabels)
{
    const struct {
        int nLanguage;
        const char* pszId;
        QString strTip;
    } cases[] = {
        {1, "9", QStringLiteral("10.0.0.9 Provider 2")},
        {2, "9", QStringLiteral("10.0.0.9")},
        // Provider 21 has no label: no tooltip at all in Chinese, the address in English.
        {1, "11$1$0$0", QStringLiteral("10.0.1.1 Provider 32")},
        {1, "001", QString()},
        {1, "d1", QString()},
        // A recorder's channel: its own address only when the device is a network recorder.
        {1, "9$1$0$0", QString()},
        {2, "10$1$0$0", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszId);
        m_tree->SetLanguage(c.nLanguage);
        EXPECT_EQ(c.strTip, m_tree->GetItemTipText(m_tree->FindItemById(c.pszId)));
    }
    TreeItem* pChannel = m_tree->FindItemById("9$1$0$0");
    pChannel->SetDevTypeSet(pChannel->GetDevTypeSet() | TREE_TYPE_NVR);
    EXPECT_EQ(QStringLiteral("192.168.1.9"), m_tree->GetItemTipText(pChannel));
    pChannel = m_tree->FindItemById("11$1$0$0");
    pChannel->SetProvider("21");
    m_tree->SetLanguage(1);
    EXPECT_EQ(QString(), m_tree->GetItemTipText(pChannel));
    m_tree->SetLanguage(2);
    EXPECT_EQ(QStringLiteral("10.0.1.1"), m_tree->GetItemTipText(pChannel));

    // Over an item the control shows its tooltip; over nothing it hides it.
    m_tree->resize(300, 300);
    m_tree->show();
    m_tree->SetLanguage(1);
    m_tree->expandAll();
    QApplication::processEvents();
    const QPoint point = m_tree->visualRect(m_tree->IndexFromItem(m_tree->FindItemById("9"))).center();
    QHelpEvent over(QEvent::ToolTip, point, m_tree->viewport()->mapToGlobal(point));
    EXPECT_TRUE(QApplication::sendEvent(m_tree->viewport(), &over));
    EXPECT_EQ(QStringLiteral("10.0.0.9 Provider 2"), QToolTip::text());
    const QPoint empty(5, 295);
    QHelpEvent nothing(QEvent::ToolTip, empty, m_tree->viewport()->mapToGlobal(empty));
    EXPECT_TRUE(QApplication::sendEvent(m_tree->viewport(), &nothing));
    EXPECT_FALSE(nothing.isAccepted());

    const struct {
        const char* pszProvider;
        QString strName;
    } providers[] = {{"1", QStringLiteral("Provider 1")},
                     {"20", QStringLiteral("Provider 20")},
                     {"21", QString()},
                     {"31", QString()},
                     {"32", QStringLiteral("Provider 32")},
                     {"99", QStringLiteral("Other provider")},
                     {"01", QString()},
                     {"", QString()},
                     {"x", QString()},
                     {"100", QString()}};
    for (const auto& p : providers)
        EXPECT_EQ(p.strName, QDeviceTreeCtrl::ProviderName(p.pszProvider)) << p.pszProvider;
}

}  // namespace devicetree_test
