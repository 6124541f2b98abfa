// The demo site's organisation as the live view's tree window shows it,
// logged in to the simulator through the real SDK and worker: every kind of
// device and channel the site holds gets its own picture, tinted by state.
#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "../GuiTestSupport.h"
#include "SimLoginTest.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "TreeMouse.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"

using namespace GXM;

namespace devicetree_test {

namespace {

TreeItemType EveryKind()
{
    TreeItemType all;
    for (int nBit = 0; nBit < 70; ++nBit)
        all = all | TreeItemType::Bit(nBit);
    return all;
}

std::vector<TreeItem*> AllItems(TreeItem* pRoot)
{
    std::vector<TreeItem*> items;
    std::vector<TreeItem*> stack{pRoot};
    while (!stack.empty()) {
        TreeItem* pItem = stack.back();
        stack.pop_back();
        if (pItem == nullptr)
            continue;
        items.push_back(pItem);
        for (TreeItem* pChild : pItem->children())
            stack.push_back(pChild);
    }
    return items;
}

}  // namespace

class DemoTreeIcons : public gui_test::SimLoginTest {
protected:
    void TearDown() override
    {
        m_org.UnInitDeviceTreeCtrl();
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    void Deliver(RWSdk::RWSDKCBMessage& msg) { CTreeMsgTransfer::OnRWSDKCallback(0, &msg, &m_worker); }

    // Pixels near the colour in the icon column of the item's row, the row
    // brought into view and the viewport drawn as it stands.
    int Tinted(TreeItem* pItem, const QColor& colour)
    {
        QDeviceTreeCtrl* pTree = m_org.TreeCtrl();
        const QModelIndex index = pTree->IndexFromItem(pItem);
        pTree->scrollTo(index);
        qApp->processEvents();
        const QImage view = pTree->viewport()->grab().toImage();
        const QRect row = pTree->visualRect(index);
        int nCount = 0;
        for (int x = std::max(0, row.left()); x < row.left() + 24 && x < view.width(); ++x)
            for (int y = std::max(0, row.top()); y <= row.bottom() && y < view.height(); ++y)
                nCount += guitest::Near(view.pixelColor(x, y), colour, 40);
        return nCount;
    }

    CTreeMsgTransfer m_worker;
    QDeviceTreeWndOrg m_org;
};

TEST_F(DemoTreeIcons, EveryKindAndStateDrawnInItsTint)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string strOrg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(strOrg.empty());
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    ASSERT_NO_FATAL_FAILURE(LogIn(strOrg));
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));

    m_org.resize(380, 1400);
    m_org.TreeCtrl()->setStyleSheet(QStringLiteral("QTreeView { background: #2b2d31; color: #e6e6e6; }"));
    m_org.show();
    m_org.SetTreeMsgTransfer(&m_worker);
    // The module that lists every kind: nothing is filtered away.
    m_org.SetFilterMode(12);
    ASSERT_EQ(0, m_org.InitDeviceTreeCtrl(EveryKind(), false, true, 1 | 4, 0, false, "", 0));
    RWSdk::GetGroupMsg loaded;
    loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
    Deliver(loaded);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_org.FindItemById("DEMO-TRF-01$1$0$1") != nullptr; }, 60000));

    // A live stream on the reception camera.
    RWSdk::OpenVideoExMsg open;
    open.m_nSessionId = 31;
    snprintf(open.m_szCameraId, sizeof open.m_szCameraId, "DEMO-NVR-01$1$0$0");
    Deliver(open);
    ASSERT_TRUE(
        guitest::WaitFor([&] { return m_org.FindItemById("DEMO-NVR-01$1$0$0")->GetStatus() == 3; }, 60000));

    m_org.TreeCtrl()->expandAll();
    m_org.TreeCtrl()->doItemsLayout();
    qApp->processEvents();
    const QImage shot = guitest::Grab(&m_org, QStringLiteral("devicetree_demo_site_icons"));
    // The panel colour at the right edge of the first row, whose text is short.
    const QRect first = m_org.TreeCtrl()->visualRect(m_org.TreeCtrl()->IndexFromItem(m_org.GetRootItem()));
    const QImage view = m_org.TreeCtrl()->viewport()->grab().toImage();
    EXPECT_TRUE(guitest::Near(view.pixelColor(view.width() - 4, first.center().y()), QColor("#2b2d31")));

    // Every item carries a picture that is drawn.
    for (TreeItem* pItem : AllItems(m_org.GetRootItem())) {
        ASSERT_NE(nullptr, pItem->GetIcon()) << pItem->GetId();
        const QImage image = pItem->GetIcon()->pixmap(20, 20).toImage();
        int nInk = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                nInk += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(nInk, 10) << pItem->GetId();
    }

    // One kind, one picture: these online items all look different.
    const char* const kKinds[] = {
        "DEMO-NVR-02",        "DEMO-IPC-03",        "DEMO-AH-01",         "DEMO-DOOR-01",
        "DEMO-INT-01",        "DEMO-INT-02",        "DEMO-DEC-01",        "DEMO-ENV-01",
        "DEMO-ANA-01",        "DEMO-NVR-01$1$0$1",  "DEMO-ENC-01$1$0$1",  "DEMO-ENC-01$1$0$2",
        "DEMO-AH-01$3$0$0",   "DEMO-NVR-02$3$0$0",  "DEMO-NVR-02$4$0$0",  "DEMO-DOOR-01$7$0$0",
        "DEMO-INT-01$8$0$0",  "DEMO-DEC-01$6$0$0",  "DEMO-ENV-01$10$0$0", "DEMO-ENV-01$10$0$1",
        "DEMO-ENV-01$10$0$2", "DEMO-ENV-01$10$0$3", "DEMO-ENV-01$10$0$4", "DEMO-ENV-01$10$0$5"};
    std::map<const QIcon*, std::string> pictures;
    for (const char* pszId : kKinds) {
        TreeItem* pItem = m_org.FindItemById(pszId);
        ASSERT_NE(nullptr, pItem) << pszId;
        const auto known = pictures.emplace(pItem->GetIcon(), pszId);
        EXPECT_TRUE(known.second) << pszId << " looks like " << known.first->second;
    }

    // On screen each state is drawn in its own colour and in no other.
    const QColor kOnline("#30a46c"), kOffline("#6b6f76"), kLive("#3d8bfd");
    struct Case {
        const char* pszId;
        QColor colour;
    };
    const Case kStates[] = {
        {"DEMO-NVR-01$1$0$0", kLive},    {"DEMO-NVR-01$1$0$1", kOnline},  {"DEMO-IPC-04", kOffline},
        {"DEMO-IPC-04$1$0$0", kOffline}, {"DEMO-NVR-03", kOffline},       {"DEMO-NVR-03$1$0$0", kOffline},
        {"DEMO-NVR-02", kOnline},        {"DEMO-AH-01", kOnline},         {"DEMO-AH-01$3$0$0", kOnline},
        {"DEMO-DOOR-01$7$0$0", kOnline}, {"DEMO-ENV-01$10$0$0", kOnline}, {"DEMO-DEC-01$6$0$0", kOnline},
    };
    for (const Case& c : kStates) {
        SCOPED_TRACE(c.pszId);
        TreeItem* pItem = m_org.FindItemById(c.pszId);
        ASSERT_NE(nullptr, pItem);
        for (const QColor& colour : {kOnline, kOffline, kLive}) {
            const int nPixels = Tinted(pItem, colour);
            if (colour == c.colour)
                EXPECT_GT(nPixels, 20) << colour.name().toStdString();
            else
                EXPECT_LT(nPixels, 3) << colour.name().toStdString();
        }
    }
}

// The demo site as the tour editor's tree shows it: double clicks open Head
// Office and its recorder (and are told as such, with those items, to the page
// that adds what is double-clicked); the reception camera dragged next carries
// itself alone, and the drop names it back.
TEST_F(DemoTreeIcons, ADragAfterDoubleClicksCarriesThePressedCameraAlone)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string strOrg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
    ASSERT_NO_FATAL_FAILURE(LogIn(strOrg));
    ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));
    m_org.resize(320, 700);
    m_org.show();
    m_org.SetTreeMsgTransfer(&m_worker);
    m_org.SetFilterMode(12);
    ASSERT_EQ(0, m_org.InitDeviceTreeCtrl(EveryKind(), false, true, 1, 0, false, "", 0));
    RWSdk::GetGroupMsg loaded;
    loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
    Deliver(loaded);
    ASSERT_TRUE(guitest::WaitFor([&] { return m_org.FindItemById("DEMO-NVR-01$1$0$0") != nullptr; }, 60000));
    for (int i = 0; i < 3; ++i) {
        m_worker.WaitIdle();
        qApp->processEvents();
    }
    QDeviceTreeCtrl* pTree = m_org.TreeCtrl();
    TreeItem* pOffice = m_org.FindItemById("001001");
    TreeItem* pRecorder = m_org.FindItemById("DEMO-NVR-01");
    TreeItem* pReception = m_org.FindItemById("DEMO-NVR-01$1$0$0");
    ASSERT_TRUE(pOffice && pRecorder && pReception);
    ASSERT_EQ(pRecorder, pReception->parent());
    pTree->collapseAll();
    pTree->ExpandToItem(pOffice->parent());
    qApp->processEvents();

    QSignalSpy doubleClicks(&m_org, &QDeviceTreeWnd::sgnItemDbClicked);
    for (TreeItem* pParent : {pOffice, pRecorder}) {
        DoubleClick(*pTree, pParent);
        ASSERT_TRUE(pTree->isExpanded(pTree->IndexFromItem(pParent))) << pParent->GetId();
    }
    ASSERT_EQ(2, doubleClicks.count());
    EXPECT_EQ(pOffice, doubleClicks.at(0).at(0).value<TreeItem*>());
    EXPECT_EQ(pRecorder, doubleClicks.at(1).at(0).value<TreeItem*>());

    const QByteArray payload = DragFromItem(*pTree, pReception);
    EXPECT_EQ(TreeDragPayload::Build(quintptr(&m_org), quintptr(pReception)), payload);
    EXPECT_EQ(2, doubleClicks.count());
    QSignalSpy drops(&m_org, &QDeviceTreeWnd::sgnItemDrag);
    m_org.OnAcceptDropPayload(payload);
    ASSERT_EQ(1, drops.count());
    EXPECT_EQ(pReception, drops.at(0).at(0).value<TreeItem*>());
    EXPECT_EQ(0, drops.at(0).at(0).value<TreeItem*>()->childCount());
}

}  // namespace devicetree_test
