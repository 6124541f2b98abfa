// The demo site's analysis devices answer a live cell's rule request through
// their device server: the cell of the behaviour analyser draws its fence line
// and gate zone over the picture, until the cell's rule switch is off.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "client/components/ivs/CIvsDraw.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "platformsim/SimIvsDemo.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <cstdlib>

namespace {

// Pixels of the rules' light blue (the test pattern has a few where its bars meet).
int RulePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - 0x50) < 30 && std::abs(c.green() - 0xA0) < 30 && c.blue() > 225;
        }
    return n;
}

class DemoIvsRules : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartDemoSite());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        platformsim::InstallDemoIvsRules(m_dms);
        ASSERT_NO_FATAL_FAILURE(LogIn("DEMO-IVSB-01$1$0$0"));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice, [this] {
            ASSERT_EQ(0, m_pPage->SetRWSDKEntity(m_entity.get()));
            ASSERT_EQ(0, m_pPage->SetIvsDrawComponent(&m_ivs));
        }));
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    }
    void TearDown() override
    {
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    // Waits for a picture of cell n with (or without) the rules drawn: more than
    // the pattern's own pixels of their colour in cell nPlain, which plays the same
    // bars at the same size, by a line's worth, or no more than those.
    bool Shows(int n, int nPlain, bool bRules, int* pLast, int* pBase)
    {
        GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();
        return live_test::WaitFor(
            [&] {
                *pBase = RulePixels(pGrid->CellSurface(nPlain)->LastFrame());
                *pLast = RulePixels(pGrid->CellSurface(n)->LastFrame());
                return bRules ? *pLast > *pBase + 300 : *pLast <= *pBase + 30;
            },
            60000);
    }

    gui_test::BarsServer m_server;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CIvsDraw m_ivs;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(DemoIvsRules, TheAnalysersCellDrawsTheRulesItsDeviceAnswers)
{
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, "DEMO-IVSB-01$1$0$0", 3));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, "DEMO-IPC-01$1$0$0", 3));
    int nLast = 0, nBase = 0;
    EXPECT_TRUE(Shows(0, 1, true, &nLast, &nBase))
        << "the fence line and the gate zone; saw " << nLast << " beside " << nBase;
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPage->PlayerWnd()->CellSurface(0)->LastFrame().save(QString(KVA_ARTEFACT_DIR) +
                                                           "/live-cell-ivs-rules.png");
    ASSERT_EQ(m_pPage->PlayerWnd()->SetIvsRule(0), 0);
    EXPECT_TRUE(Shows(0, 1, false, &nLast, &nBase))
        << "rules switched off; saw " << nLast << " beside " << nBase;
}

}  // namespace
