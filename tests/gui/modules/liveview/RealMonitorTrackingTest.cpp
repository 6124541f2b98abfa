// Manual tracking on the tracking page, logged in as the application does with
// a device server played by a role simulator: the box follows the focused
// cell's flag, a range drawn in a tracking cell reaches the device as a
// tracking request, and any other cell's range goes to the page's positioning.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "cfl/CFLMessage.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QRealMonitorISD.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"

#include <QCheckBox>
#include <QSignalSpy>

#include <mutex>

namespace {

// DEV6 is a tracking device (401) with two cameras.
const char kTrackingOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV6"/></Department>
<Devices>
  <Device id="DEV6" type="458753" name="Tracker" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="2" streamType="1">
      <Channel id="DEV6$1$0$0" name="Gate" channelType="1" status="1" rights="1011" cameraType="2"/>
      <Channel id="DEV6$1$0$1" name="Yard" channelType="1" status="1" rights="1011" cameraType="2"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

class TrackingPage : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartSims(kTrackingOrg, {"DEV6"}));
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        m_dms.SetHandler(CFLCUConIntelliTraclerRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* t = dynamic_cast<CFLCUConIntelliTraclerRequest*>(pRequest)) {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_tracks.push_back(std::string(t->m_szDevId) + "/" + std::to_string(t->m_nChannelNo) + "/" +
                                   std::to_string(t->m_nObject));
            }
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV6$1$0$1"));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        m_pPage = std::make_unique<GXM::QRealMonitorISD>();
        ASSERT_EQ(m_pPage->Init(), 0);
        ASSERT_EQ(m_pPage->SetupVariant(), 0);
        ASSERT_EQ(m_pPage->SetRWSDKEntity(m_entity.get()), 0);
        ASSERT_EQ(m_pPage->SetRealStreamComponent(&m_stream, &m_render), 0);
        ASSERT_EQ(m_pPage->SetIDeviceInfoComponent(m_pDevice), 0);
        ASSERT_EQ(m_pPage->SetPtzComponent(m_ptz), 0);
        ASSERT_EQ(m_pPage->LoadTrees(), 0);
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    }
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->Release();
            m_pPage.reset();
        }
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    std::vector<std::string> Tracks()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_tracks;
    }
    QCheckBox* Box() { return m_pPage->ToolStrip()->TrackBox(); }
    // A click in the cell: it takes the focus and the page hears it.
    void Click(int n)
    {
        m_pPage->PlayerWnd()->SelectWnd(n);
        m_pPage->OnWndClick(n, 5, 5);
    }

    gui_test::BarsServer m_server;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    std::unique_ptr<GXM::QRealMonitorISD> m_pPage;
    std::mutex m_mutex;
    std::vector<std::string> m_tracks;
};

TEST_F(TrackingPage, TheBoxFollowsTheCellAndATrackingCellsRangeReachesTheDevice)
{
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 0, "DEV6$1$0$0", 1));
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, "DEV6$1$0$1", 1));
    GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();

    // Cell 1 tracks: its range is a tracking request.
    Click(1);
    EXPECT_FALSE(Box()->isChecked());
    EXPECT_FALSE(page_test::DragSelects(pGrid, 1)) << "no rectangle before tracking";
    Box()->click();
    EXPECT_TRUE(m_pPage->IsTracking(1));
    EXPECT_FALSE(m_pPage->IsTracking(0));
    EXPECT_TRUE(page_test::DragSelects(pGrid, 1)) << "a tracking cell draws rectangles";
    ASSERT_TRUE(live_test::WaitFor([&] { return !Tracks().empty(); }));
    EXPECT_EQ(Tracks().front(), "DEV6/1/4294967295") << "device, channel number and no object (-1)";

    // The box shows each focused cell's own flag.
    Click(0);
    EXPECT_FALSE(Box()->isChecked());
    EXPECT_FALSE(page_test::DragSelects(pGrid, 0));
    Click(1);
    EXPECT_TRUE(Box()->isChecked());

    // Another cell's range is the page's positioning, never a tracking request. The
    // tracking cell's range after it is a marker: requests reach the device in order,
    // so once the marker is there, one sent for cell 0 would be there before it.
    const size_t nTracks = Tracks().size();
    Click(0);
    m_pPage->OnWndRangeSelect(0, 10, 10, 60, 50);
    Click(1);
    m_pPage->OnWndRangeSelect(1, 10, 10, 60, 50);
    ASSERT_TRUE(live_test::WaitFor([&] { return Tracks().size() > nTracks; }));
    EXPECT_EQ(Tracks()[nTracks], "DEV6/1/4294967295") << "the marker comes first: cell 0 sent nothing";

    // Off again, and a new video in the cell does not inherit the flag.
    Click(1);
    Box()->click();
    EXPECT_FALSE(m_pPage->IsTracking(1));
    Box()->click();
    ASSERT_TRUE(m_pPage->IsTracking(1));
    pGrid->CloseVideoByWnd(1);
    ASSERT_NO_FATAL_FAILURE(page_test::OpenPlaying(*m_pPage, 1, "DEV6$1$0$0", 1));
    EXPECT_FALSE(m_pPage->IsTracking(1));
    Click(1);
    EXPECT_FALSE(Box()->isChecked());
}

}  // namespace
