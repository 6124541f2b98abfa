// The linkage window plays the linked videos of the chosen alarm in a pane of
// its own: GStreamer's colour bars through the simulator's media address.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AlarmCentreSimFixture.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"

namespace alarmtest {

namespace {
class AlarmLinkVideo : public AlarmCentreSim {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        AlarmCentreSim::SetUp();
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_link->SetVideoComponents(&m_stream, &m_render, m_init->OwnDeviceInfo()));
        EXPECT_EQ(-1, m_link->SetVideoComponents(&m_stream, &m_render, m_init->OwnDeviceInfo()))
            << "one pane";
    }
    void TearDown() override
    {
        // The window goes before the components it plays through, and they before the SDK.
        m_link.reset();
        m_stream.DetachComponent();
        m_render.UnInit();
        AlarmCentreSim::TearDown();
    }

    gui_test::BarsServer m_bars;
    GXM::CRealStreamOperation m_stream;
    GXM::Render m_render;
};
}  // namespace

TEST_F(AlarmLinkVideo, TheChosenAlarmsLinkedVideosPlayInTheWindowAndCloseWithIt)
{
    GXM::QRealPlayWnd* pVideo = m_link->Video();
    ASSERT_NE(nullptr, pVideo);
    EXPECT_FALSE(pVideo->isWindow()) << "a pane of the window";
    ASSERT_TRUE(live_test::WaitFor([&] {
        m_ads.Push(Motion("V-" + std::to_string(QDateTime::currentMSecsSinceEpoch())));
        return live_test::WaitFor([&] { return m_link->isVisible() && m_link->AlarmList()->count() > 0; },
                                  1000);
    }));
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->Channels().size() == 2; }));
    EXPECT_EQ((QStringList{"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1"}), pVideo->Channels());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pVideo->FrameCount(0) > 5 && pVideo->FrameCount(1) > 5; }, 60000))
        << "both linked cameras play";
    const QImage shot = skin_test::Save(m_link->grab().toImage(), "alarmcentre-linkage-video");
    const QRect cell(pVideo->Cell(0)->mapTo(m_link.get(), QPoint(0, 0)), pVideo->Cell(0)->size());
    EXPECT_GT(cell.width() * cell.height() - skin_test::CountNear(shot, cell, QColor(0, 0, 0), 16),
              cell.width() * cell.height() / 2)
        << "the colour bars fill the first cell";

    // Choosing the same alarm again keeps the streams; closing the window stops them.
    const int nFrames = pVideo->FrameCount(0);
    m_link->AlarmList()->setCurrentRow(-1);
    m_link->AlarmList()->setCurrentRow(0);
    EXPECT_EQ(2, pVideo->Channels().size());
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideo->FrameCount(0) > nFrames; }));
    QPushButton* pClose = nullptr;
    for (QPushButton* p : m_link->findChildren<QPushButton*>())
        if (p->text() == "Close")
            pClose = p;
    ASSERT_NE(nullptr, pClose);
    QTest::mouseClick(pClose, Qt::LeftButton);
    EXPECT_FALSE(m_link->isVisible());
    EXPECT_TRUE(pVideo->Channels().isEmpty());
}

}  // namespace alarmtest
