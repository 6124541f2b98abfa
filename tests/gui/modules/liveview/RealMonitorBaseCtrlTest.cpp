// Every live-view page driven through the base all of them share: the set-up
// calls made on the base reach the page's own work, and the base keeps what
// it is given.
#include "PageFixture.h"

#include "client/components/COprLogHandle.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorBaseCtrl.h"
#include "gui/modules/liveview/QRealMonitorISD.h"
#include "gui/modules/liveview/QRealMonitorIVSB.h"
#include "gui/modules/liveview/QRealMonitorIVSF.h"
#include "gui/modules/liveview/QRealMonitorIVSM.h"
#include "gui/modules/liveview/QRealMonitorIVSPC.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

using page_test::PageTest;

// The least page there is: the base with an InitUI that counts its calls and no grid.
class BarePage : public GXM::QRealMonitorBaseCtrl {
public:
    int InitUI() override
    {
        ++m_nInitUI;
        return 7;
    }
    int m_nInitUI = 0;
};

using BaseCtrl = PageTest;

TEST_F(BaseCtrl, TheBaseKeepsTheWorkerRunsInitUIAndRefusesWithoutAGrid)
{
    BarePage bare;
    EXPECT_EQ(bare.objectName(), "QRealMonitorBaseCtrl");
    EXPECT_EQ(bare.size(), QSize(400, 300));
    EXPECT_EQ(bare.windowTitle(), "QRealMonitorBaseCtrl");
    int nWorker = 0;
    GXM::QRealMonitorBaseCtrl* pBase = &bare;
    EXPECT_EQ(pBase->Init(&nWorker, 1, nullptr, 0), 7) << "Init answers with InitUI's result";
    EXPECT_EQ(bare.m_nInitUI, 1);
    EXPECT_EQ(pBase->TreeWorker(), &nWorker);

    EXPECT_EQ(pBase->SetIDeviceInfoComponent(&m_info), -1);
    EXPECT_EQ(pBase->SetRealStreamComponent(&m_stream, &m_render), -1);
    EXPECT_EQ(pBase->SetTreeData(nullptr), -1);
    EXPECT_EQ(pBase->DeviceInfoComponent(), nullptr);
    EXPECT_EQ(pBase->RealStreamComponent(), nullptr);
    EXPECT_EQ(pBase->RenderComponent(), nullptr);
    EXPECT_EQ(pBase->ClientInitComponent(), nullptr);
}

// Each page, its object name, and the page as the base sees it.
struct PageKind {
    const char* pszName;
    const char* pszObjectName;
    std::function<GXM::QRealMonitorCtrl*()> make;
};

TEST_F(BaseCtrl, EveryLivePageIsSetUpThroughTheBase)
{
    const PageKind kinds[] = {
        {"live view", "QRealMonitorCtrl", [] { return new GXM::QRealMonitorCtrl; }},
        {"face", "QRealMonitorCtrl", [] { return new GXM::QRealMonitorIVSF; }},
        {"behaviour", "QRealMonitorCtrl", [] { return new GXM::QRealMonitorIVSB; }},
        {"tracking", "QRealMonitorCtrl", [] { return new GXM::QRealMonitorISD; }},
        {"master-slave", "QRealMonitorCtrl", [] { return new GXM::QRealMonitorIVSM; }},
        {"people counting", "QRealMonitorIVSPC", [] { return new GXM::QRealMonitorIVSPC; }},
    };
    for (const PageKind& kind : kinds) {
        SCOPED_TRACE(kind.pszName);
        std::unique_ptr<GXM::QRealMonitorCtrl> pPage(kind.make());
        GXM::QRealMonitorBaseCtrl* pBase = qobject_cast<GXM::QRealMonitorBaseCtrl*>(pPage.get());
        ASSERT_NE(pBase, nullptr);
        EXPECT_EQ(pPage->objectName(), kind.pszObjectName) << "the page's form names it, not the base's";
        GXM::QRealMonitorWnd* pGrid = pBase->PlayerWnd();
        ASSERT_NE(pGrid, nullptr);
        GXM::Grid::WndInfo info;
        EXPECT_FALSE(pGrid->CopyCell(0, info)) << "no cells before Init";

        int nWorker = 0;
        ASSERT_EQ(pBase->Init(&nWorker, 1, nullptr, 0), 0);
        EXPECT_EQ(pBase->TreeWorker(), &nWorker);
        EXPECT_TRUE(pGrid->CopyCell(63, info));
        EXPECT_FALSE(pGrid->CopyCell(64, info));
        EXPECT_NE(pGrid->findChild<GXM::QRMRClickAction*>(), nullptr)
            << "mode 1 without an action: the grid's own menu";
        // InitUI's wiring: the grid's notices reach the page once, also after a second Init.
        QSignalSpy notices(pPage.get(), &GXM::QRealMonitorCtrl::sgnNotice);
        emit pGrid->sgnshowNotify("one");
        EXPECT_EQ(notices.count(), 1);
        EXPECT_EQ(pBase->Init(&nWorker, 1, nullptr, 0), 0);
        EXPECT_EQ(pBase->InitUI(), 0);
        emit pGrid->sgnshowNotify("two");
        EXPECT_EQ(notices.count(), 2);

        // The device information through the base also reaches the page's tree menu.
        EXPECT_EQ(pBase->SetIDeviceInfoComponent(nullptr), -1);
        ASSERT_EQ(pBase->SetIDeviceInfoComponent(&m_info), 0);
        EXPECT_EQ(pBase->DeviceInfoComponent(), &m_info);
        ASSERT_NE(pPage->TreeMenu(), nullptr);
        EXPECT_EQ(pPage->TreeMenu()->GetMenu()->GetDeviceInfo(), &m_info);

        EXPECT_EQ(pBase->SetRealStreamComponent(nullptr, &m_render), -1);
        EXPECT_EQ(pBase->RealStreamComponent(), nullptr);
        ASSERT_EQ(pBase->SetRealStreamComponent(&m_stream, &m_render), 0);
        EXPECT_EQ(pBase->RealStreamComponent(), &m_stream);
        EXPECT_EQ(pBase->RenderComponent(), &m_render);
        // The grid takes the three together; without a stream or render it keeps what it had.
        GXM::COprLogHandle oprLog;
        EXPECT_EQ(pGrid->SetRealStreamComponent(nullptr, &m_render, &oprLog), -7001);
        EXPECT_EQ(pGrid->OprLogComponent(), nullptr);
        ASSERT_EQ(pBase->SetRealStreamComponent(&m_stream, &m_render, &oprLog), 0);
        EXPECT_EQ(pGrid->OprLogComponent(), &oprLog);
        ASSERT_EQ(pBase->SetRealStreamComponent(&m_stream, &m_render), 0);
        EXPECT_EQ(pGrid->OprLogComponent(), &oprLog) << "a page given no log keeps its grid's";
        pPage->Release();
    }
}

TEST_F(BaseCtrl, WithoutARightClickModeTheGridRelaysItsRightClicks)
{
    GXM::QRealMonitorIVSB page;
    GXM::QRealMonitorBaseCtrl* pBase = &page;
    ASSERT_EQ(pBase->Init(nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(pBase->TreeWorker(), nullptr);
    GXM::QRealMonitorWnd* pGrid = page.PlayerWnd();
    EXPECT_EQ(pGrid->findChild<GXM::QRMRClickAction*>(), nullptr);
    QSignalSpy relayed(pGrid, &GXM::QBasePlayWnd::sgnWndRClick);
    emit pGrid->SmartWnd()->sgnRClick(2, 10, 20);
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(0).toInt(), 2);
    page.Release();
}

}  // namespace
