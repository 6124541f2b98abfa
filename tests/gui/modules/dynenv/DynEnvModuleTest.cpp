// The page logged in to the simulator: the power-and-environment server
// reports its sensors through the SDK, and the grid shows what it sent.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "cfl/client/CFLCUConnectToDMS.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"
#include "gui/support/SimLoginTest.h"
#include "gui/support/SkinLook.h"
#include "platformsim/SimPowerEnv.h"

namespace {

using namespace GXM;

class DynEnvOnThePlatform : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartSim(""));
        std::vector<platformsim::SimPowerEnv::Sensor> sensors = platformsim::SimPowerEnv::DemoSensors();
        // The temperature runs above its limit all the time, the humidity never.
        sensors[0].base = 40;
        sensors[0].spread = 0.5;
        sensors[1].upper = 1000;
        m_pes.SetDevice("DEMO-ENV-01", sensors);
        ASSERT_EQ(0, m_pes.Start(0));
        m_sim.SetServers(11, {{"pes-1", m_pes.Role().Address()}});
        m_sim.SetDeviceDms("DEMO-ENV-01", "pes-1", m_pes.Role().Address());
        ASSERT_NO_FATAL_FAILURE(LogIn(""));
        ASSERT_NO_FATAL_FAILURE(ShareOrganisation());
        ASSERT_TRUE(m_pes.Role().WaitForCount(CFLCUConnectToDMSRequest::kOperation, 1));
        m_page.reset(new QDynamicEnvironmentCtrl);
        ASSERT_EQ(0, m_page->Init(m_entity.get(), &m_info));
        m_page->resize(1200, 500);
        m_page->show();
    }
    void TearDown() override
    {
        m_page.reset();
        m_pes.Stop();
        for (const std::string& failure : m_pes.Role().Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
        SimLoginTest::TearDown();
    }
    QString ValueOf(const char* channel)
    {
        QWidget* pTile = m_page->GridView()->Tile(channel);
        auto* pValue = pTile ? pTile->findChild<QLabel*>("DynEnvValue") : nullptr;
        return pValue ? pValue->text() : QString();
    }

    platformsim::SimPowerEnv m_pes;
    std::unique_ptr<QDynamicEnvironmentCtrl> m_page;
};

TEST_F(DynEnvOnThePlatform, TheGridShowsEverySensorAndFollowsItsValuesAndAlarms)
{
    const char* kTemp = "DEMO-ENV-01$10$0$0";
    QDynEnvGridView* pGrid = m_page->GridView();
    // The session may still be settling: report until the first reading is through.
    QTRY_VERIFY_WITH_TIMEOUT((m_pes.ReportAll(), QTest::qWait(100), pGrid->TileCount() == 6), 15000);
    for (int round = 0; round < 3; ++round) {
        m_pes.ReportAll();
        const QString expected = QString::number(m_pes.Value(kTemp), 'f', 1) + " °C";
        QTRY_COMPARE_WITH_TIMEOUT(ValueOf(kTemp), expected, 5000);
    }
    QWidget* pHot = pGrid->Tile(kTemp);
    QWidget* pCalm = pGrid->Tile("DEMO-ENV-01$10$0$1");
    ASSERT_TRUE(pHot && pCalm);
    EXPECT_TRUE(pHot->property("alarm").toBool());
    EXPECT_FALSE(pCalm->property("alarm").toBool());
    QTest::qWait(100);
    const QImage shot = skin_test::Save(m_page->grab().toImage(), "dynenv-grid");
    const QRect hot = skin_test::Where(pHot, m_page.get());
    const QRect calm = skin_test::Where(pCalm, m_page.get());
    // Sampled near a corner, clear of the text.
    EXPECT_TRUE(skin_test::Near(QColor(shot.pixel(hot.left() + 3, hot.bottom() - 3)), QColor("#e5484d")));
    EXPECT_TRUE(skin_test::Near(QColor(shot.pixel(calm.left() + 3, calm.bottom() - 3)), QColor("#2b2d31")));

    // The type filter keeps the temperature tile alone.
    auto* pTemperature = m_page->findChild<QRadioButton*>("DynEnvType1");
    ASSERT_TRUE(pTemperature);
    pTemperature->click();
    EXPECT_TRUE(pHot->isVisible());
    EXPECT_FALSE(pCalm->isVisible());
    skin_test::Save(m_page->grab().toImage(), "dynenv-grid-temperature");
}

}  // namespace
