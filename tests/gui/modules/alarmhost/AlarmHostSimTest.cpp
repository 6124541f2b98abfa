// The alarm-host page logged in to the platform simulator with the demo site,
// through the SDK, the log-in and the device information: the tree lists the
// demo alarm host, a click on its department fills the board and counters, and
// a host the server reports off line turns off line on the board.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "platformsim/PlatformSim.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

namespace {

class InitDone : public IClientInitListener {
public:
    int OnInitStatus(IClientInitListener*, int, const char* text, int) override
    {
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

class AlarmHostSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        m_page.reset(new QAlarmHostCtrl);
        ASSERT_EQ(0, m_page->Init(m_init->OwnDeviceInfo(), m_entity.get()));
    }
    void TearDown() override
    {
        m_page.reset();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
    }
    TreeItem* Find(const std::string& strId) { return m_page->TreeWnd()->Tree()->FindItemById(strId); }
    QString Counter(int nButton) { return m_page->TitleBar()->ButtonAt(nButton)->text(); }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    CClientInitInstance m_initHolder;
    CLoginOperation* m_init = nullptr;
    InitDone m_steps;
    std::unique_ptr<QAlarmHostCtrl> m_page;
};

}  // namespace

TEST_F(AlarmHostSim, TheDepartmentFillsTheBoardAndAnOfflineHostShowsOffline)
{
    ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
    ASSERT_TRUE(live_test::WaitFor([&] { return Find("DEMO-AH-01") != nullptr; }))
        << "the tree lists the demo alarm host";
    TreeItem* pHostItem = Find("DEMO-AH-01");
    EXPECT_EQ(nullptr, Find("DEMO-IPC-01")) << "the page's tree holds alarm hosts only";
    // The host's department: a click on it selects every host below.
    TreeItem* pDep = pHostItem->parent();
    ASSERT_NE(nullptr, pDep);
    QDeviceTreeWnd* pTree = m_page->TreeWnd()->Tree();
    emit pTree->sgnItemClicked(pDep, pTree);

    QStandardItemModel* pModel = m_page->Board()->Model();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Board()->FirstRowOf("DEMO-AH-01") >= 0; }));
    const int nRow = m_page->Board()->FirstRowOf("DEMO-AH-01");
    EXPECT_EQ(QString::fromUtf8("报警主机 Alarm Host"), pModel->item(nRow, 0)->text());
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(pModel->item(nRow, 1 + k)->icon().isNull()) << "zone " << k;
    EXPECT_EQ(nullptr, pModel->item(nRow, 5));
    EXPECT_GE(m_page->Counts().nAll, 4);
    EXPECT_EQ(1, m_page->Counts().nOnline);
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("All:%0").arg(m_page->Counts().nAll),
              Counter(QAlarmHostTitleControlWnd::BtnAll));
    QApplication::processEvents();
    const QImage before = skin_test::Save(m_page->grab().toImage(), "alarmhost-board");
    const QRect zone = m_page->Board()->Table()->visualRect(pModel->index(nRow, 1));
    const QPoint at = m_page->Board()->Table()->viewport()->mapTo(m_page.get(), zone.center());
    EXPECT_NE(QColor(0x6b, 0x6f, 0x76), before.pixelColor(at)) << "an online zone is not drawn off line";

    ASSERT_GE(m_sim.PushDeviceStatus("DEMO-AH-01", 2), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Counts().nOffline == 1; }));
    EXPECT_EQ(0, m_page->Counts().nOnline);
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("Offline:%0").arg(1),
              Counter(QAlarmHostTitleControlWnd::BtnOffline));
    const AHostInfo& host = *m_page->Hosts().at("DEMO-AH-01");
    for (const AHostDefenceInfo* pZone : host.vecDefence)
        EXPECT_EQ(AHOST_STATE_OFFLINE, pZone->nOnline);
    QApplication::processEvents();
    const QImage after = skin_test::Save(m_page->grab().toImage(), "alarmhost-board-offline");
    EXPECT_TRUE(skin_test::Near(after.pixelColor(at), QColor(0x6b, 0x6f, 0x76), 12))
        << "the zone is drawn in the off-line colour";

    // The online list leaves the off-line host out; all brings it back.
    m_page->TitleBar()->ButtonAt(QAlarmHostTitleControlWnd::BtnOnline)->click();
    EXPECT_EQ(-1, m_page->Board()->FirstRowOf("DEMO-AH-01"));
    m_page->TitleBar()->ButtonAt(QAlarmHostTitleControlWnd::BtnAll)->click();
    EXPECT_GE(m_page->Board()->FirstRowOf("DEMO-AH-01"), 0);
}
