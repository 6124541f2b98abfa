// The IVS overlays of the live cells (bound to the ports of an analysis
// device's cells, switched from the cell, fed by the alarm listener's IVS
// alarms) and the per-channel cell marks of the live grid.
#include "PageFixture.h"

#include "Module/FacadeEnv.h"
#include "Src/msg/IntelligentMsg.h"
#include "client/components/CPtzOperation.h"
#include "client/components/ivs/CIvsDraw.h"
#include "gui/common/listeners/QAlarmListener.h"
#include "gui/common/smartwnd/QSelRegion.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "platformsim/SimAlarmServer.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cstring>
#include <functional>
#include <thread>

namespace {

using page_test::PageTest;

// Yellow pixels of the rule name in the lower left of a picture (the test
// pattern is dark blue, white and black there).
int YellowTextPixels(const QImage& image)
{
    int n = 0;
    for (int y = image.height() * 3 / 4; y < image.height(); ++y) {
        for (int x = 0; x < image.width() / 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() > 180 && c.blue() < 100)
                ++n;
        }
    }
    return n;
}

// A tripwire alarm (302) of a device, as the alarm component hands it to its listeners.
QByteArray TripwireAlarm(const char* pszRule)
{
    QByteArray data(2000, '\0');
    memcpy(data.data() + 4, pszRule, strlen(pszRule));
    return data;
}

class CellIvs : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Grid()->SetIvsDrawComponent(&m_ivs), 0);
        ConnectAlarms();
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    }
    void ConnectAlarms()
    {
        QObject::connect(&m_alarms, &GXM::QAlarmListener::sgnAlarmIvsNotify, m_pPage.get(),
                         &GXM::QRealMonitorCtrl::OnAlarmIvsNotify, Qt::QueuedConnection);
    }
    void OpenPlaying(int n, const QString& strChannel) { page_test::OpenPlaying(*m_pPage, n, strChannel, 3); }
    int Port(int n) { return page_test::Port(Grid(), n); }
    // An IVS alarm from the alarm component's own thread.
    void Alarm(const char* pszChannel, const char* pszRule)
    {
        const QByteArray data = TripwireAlarm(pszRule);
        std::thread sender([&] {
            m_alarms.OnAlarmIvsNotify(pszChannel, 302, 1, "cam", "dev", 1000, "alarm", data.constData(),
                                      data.size(), nullptr, 0);
        });
        sender.join();
    }
    // The yellow pixels of a picture drawn from now on.
    int YellowOfNextFrame(int n)
    {
        GXM::QCellVideoSurface* pSurface = Grid()->CellSurface(n);
        const int nFrames = pSurface->FrameCount();
        EXPECT_TRUE(live_test::WaitFor([&] { return pSurface->FrameCount() > nFrames + 2; }, 60000));
        return YellowTextPixels(pSurface->LastFrame());
    }
    bool YellowAppears(int n)
    {
        GXM::QCellVideoSurface* pSurface = Grid()->CellSurface(n);
        return live_test::WaitFor([&] { return YellowTextPixels(pSurface->LastFrame()) > 10; }, 20000);
    }

    GXM::CIvsDraw m_ivs;
    GXM::QAlarmListener m_alarms;
};

TEST_F(CellIvs, AnAlarmDrawsItsRuleIntoTheCellsOfItsChannelUntilTheRuleSwitchIsOff)
{
    OpenPlaying(0, "DEV5$1$0$0");
    OpenPlaying(1, "DEV1$1$0$0");
    const int nIvsPort = Port(0);
    EXPECT_NE(m_ivs.GetPortUserData(nIvsPort), nullptr) << "an analysis device's port draws overlays";
    EXPECT_EQ(m_ivs.GetPortUserData(Port(1)), nullptr) << "an ordinary camera's does not";
    EXPECT_EQ(YellowOfNextFrame(0), 0) << "nothing drawn before an alarm";

    Alarm("DEV5$1$0$0", "Tripwire");
    ASSERT_TRUE(YellowAppears(0)) << "the rule name over the picture";
    EXPECT_EQ(YellowOfNextFrame(1), 0) << "another channel's cell draws nothing";

    // Switched off from the cell (menu entry "IVS Rule"): the name goes at once and a new alarm stays hidden.
    ASSERT_EQ(Grid()->SetIvsRule(0), 0);
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(0, info));
    EXPECT_EQ(info.nIvsRuleShow, 0);
    EXPECT_EQ(YellowOfNextFrame(0), 0);
    Alarm("DEV5$1$0$0", "Tripwire");
    EXPECT_EQ(YellowOfNextFrame(0), 0);
    EXPECT_EQ(YellowOfNextFrame(0), 0);

    ASSERT_EQ(Grid()->SetIvsRule(0), 0);
    Alarm("DEV5$1$0$0", "Tripwire");
    EXPECT_TRUE(YellowAppears(0)) << "on again";

    ASSERT_EQ(Grid()->CloseVideoByWnd(0), 0);
    EXPECT_EQ(m_ivs.GetPortUserData(nIvsPort), nullptr) << "closing the cell unbinds its port";
}

TEST_F(CellIvs, AlarmsThePageDoesNotDrawAndBadData)
{
    OpenPlaying(0, "DEV5$1$0$0");
    const QByteArray data = TripwireAlarm("Face");
    EXPECT_EQ(m_pPage->OnAlarmIvsNotify("DEV5$1$0$0", 579, 1, "", "", 0, "", data, data.size(), {}, 0), -1)
        << "face alarms are the face page's";
    // A length beyond the bytes that came is cut to them; none at all draws nothing.
    EXPECT_EQ(m_pPage->OnAlarmIvsNotify("DEV5$1$0$0", 302, 1, "", "", 0, "", data, 1 << 30, {}, 0), 0);
    EXPECT_TRUE(YellowAppears(0));
    EXPECT_EQ(m_pPage->OnAlarmIvsNotify("DEV5$1$0$0", 302, 1, "", "", 0, "", {}, 0, {}, 0), 0);
    // Longer than any event: refused by the overlay, the cell plays on.
    const QByteArray huge(200000, 'x');
    EXPECT_EQ(m_pPage->OnAlarmIvsNotify("DEV5$1$0$0", 302, 1, "", "", 0, "", huge, huge.size(), {}, 0), 0);
    EXPECT_TRUE(Playing(0));
}

// The demo platform's behaviour analyser: its tripwire alarm carries the rule
// and the walker's box, drawn over an analysis device's cell and hit by a click.
TEST_F(CellIvs, TheDemoAnalysersTripwireDrawsItsRuleAndItsObject)
{
    platformsim::SimAlarmServer ads;
    platformsim::SimAlarmServer::Alarm demo = ads.NextDemoAlarm();
    for (int n = 0; n < 100 && demo.deviceId != "DEMO-IVSB-01"; ++n)
        demo = ads.NextDemoAlarm();
    ASSERT_EQ(demo.deviceId, "DEMO-IVSB-01");
    ASSERT_EQ(demo.type, 302u);
    ASSERT_FALSE(demo.data.empty()) << "the record the overlay draws";
    OpenPlaying(0, "DEV5$1$0$0");
    std::thread sender([&] {
        m_alarms.OnAlarmIvsNotify("DEV5$1$0$0", int(demo.type), 1, "Fence", "Behaviour Analyser", demo.time,
                                  demo.message.c_str(), demo.data.data(), int(demo.data.size()), nullptr, 0);
    });
    sender.join();
    ASSERT_TRUE(YellowAppears(0)) << "the rule name over the picture";
    // Somewhere along the fence, at mid-height, the object's box answers a click.
    int nObject = -1;
    for (int x = 0; x <= 1024 && nObject < 0; x += 32)
        nObject = m_ivs.GetObjectAtPoint(Port(0), x, 512);
    EXPECT_GT(nObject, 0);
}

// Pixels of the overlay's object boxes (orange, a colour the test pattern has none of).
int OrangeBoxPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 220 && c.green() > 120 && c.green() < 200 && c.blue() < 60;
        }
    return n;
}

// Pixels of the people counts (cyan) in the upper left, left of the pattern's cyan bar.
int CyanCountPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height() / 6; ++y)
        for (int x = 0; x < image.width() / 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.green() > 225 && c.blue() > 225 && c.red() < 60;
        }
    return n;
}

// Cells of analysis cameras whose streams carry intelligent-video data: the
// walker's box over a behaviour analyser's picture, and a people counter's counts.
class CellIvsData : public CellIvs {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_walker.Start(false, 320, 240));
        ASSERT_TRUE(m_counter.Start(true, 320, 240));
        CellIvs::SetUp();
        if (HasFatalFailure())
            return;
        m_sim.SetFisheyeCamera("DEV5$1$0$0", m_walker.Port());
        m_sim.SetFisheyeCamera("DEV6$1$0$0", m_counter.Port());
    }
    std::string PageOrganisation() const override
    {
        std::string org = page_test::Organisation();
        // A people counter (type 405) with one camera.
        const std::string member = "<Device id=\"DEV5\"/>";
        org.replace(org.find(member), member.size(), member + "<Device id=\"DEV6\"/>");
        org.replace(org.find("</Devices>"), 0,
                    "<Device id=\"DEV6\" name=\"dev6\" status=\"1\" type=\"458757\" manufacturer=\"1\">"
                    "<UnitNodes type=\"1\" index=\"0\" streamType=\"2\">"
                    "<Channel id=\"DEV6$1$0$0\" name=\"cam60\" channelType=\"1\" rights=\"1\"/>"
                    "</UnitNodes></Device>");
        return org;
    }
    bool Shows(int n, const std::function<int(const QImage&)>& pixels, int nAtLeast)
    {
        GXM::QCellVideoSurface* pSurface = Grid()->CellSurface(n);
        int nLast = 0;
        const bool bSeen = live_test::WaitFor(
            [&] {
                nLast = pixels(pSurface->LastFrame());
                return nLast >= nAtLeast;
            },
            60000);
        if (!bSeen) {
            pSurface->LastFrame().save(QString::fromStdString(::testing::TempDir()) + "cell-ivs-data.png");
            ADD_FAILURE() << "waited for " << nAtLeast << " overlay pixels in cell " << n << ", saw "
                          << nLast;
        }
        return bSeen;
    }

    gui_test::AnalysisCameraServer m_walker;
    gui_test::AnalysisCameraServer m_counter;
};

TEST_F(CellIvsData, TheStreamsDataDrawsTheWalkersBoxAndThePeopleCounts)
{
    OpenPlaying(0, "DEV5$1$0$0");
    OpenPlaying(1, "DEV6$1$0$0");
    OpenPlaying(2, "DEV1$1$0$0");
    EXPECT_TRUE(Shows(0, OrangeBoxPixels, 40)) << "the walker's box over the analyser's picture";
    EXPECT_TRUE(Shows(1, CyanCountPixels, 20)) << "the counts over the counter's picture";
    int nIn = 0, nOut = 0;
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return m_ivs.GetPeopleCount(Port(1), &nIn, &nOut) == 0 && nIn > 1 && nOut > 0; }, 60000))
        << nIn << " in, " << nOut << " out";
    EXPECT_EQ(YellowOfNextFrame(2), 0);
    EXPECT_EQ(OrangeBoxPixels(Grid()->CellSurface(2)->LastFrame()), 0) << "an ordinary camera draws nothing";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    Grid()->CellSurface(0)->LastFrame().save(QString(KVA_ARTEFACT_DIR) + "/live-cell-ivs-walker.png");
    Grid()->CellSurface(1)->LastFrame().save(QString(KVA_ARTEFACT_DIR) + "/live-cell-people-counts.png");

    // The cell's object switch ("IVS Object") takes the box away.
    ASSERT_EQ(Grid()->SetIvsObj(0), 0);
    EXPECT_TRUE(Shows(
        0, [](const QImage& image) { return OrangeBoxPixels(image) == 0 ? 1 : 0; }, 1));
}

// Four-region (3) and one-and-three (4) fish-eye views let a click frame a quarter of the picture.
TEST_F(CellIvs, RegionSelectFollowsTheFishEyeView)
{
    OpenPlaying(0, "DEV1$1$0$0");
    GXM::QSmartPlayMgr* pCell = Grid()->SmartWnd()->Cell(0);
    auto clickShowsQuarter = [&] {
        QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center() + QPoint(10, 10));
        GXM::QSelRegion* pMarker = GXM::QSmartPlayMgr::QuarterMarker();
        return pMarker != nullptr && pMarker->isVisible();
    };
    ASSERT_EQ(Grid()->EnableFishEye(true, 0), 0);
    EXPECT_FALSE(clickShowsQuarter());
    const struct {
        int nView;
        bool bQuarter;
    } rows[] = {{3, true}, {1, false}, {4, true}};
    for (const auto& row : rows) {
        ASSERT_EQ(Grid()->PtzControl(0, 15, 1, row.nView, 0), 0) << row.nView;
        EXPECT_EQ(clickShowsQuarter(), row.bQuarter) << row.nView;
    }
    ASSERT_EQ(Grid()->EnableFishEye(false, 0), 0);
    EXPECT_FALSE(clickShowsQuarter()) << "correction off";

    ASSERT_EQ(Grid()->EnableFishEye(true, 0), 0);
    ASSERT_EQ(Grid()->PtzControl(0, 15, 1, 3, 0), 0);
    ASSERT_EQ(Grid()->CloseVideoByWnd(0), 0);
    EXPECT_FALSE(clickShowsQuarter()) << "closed cell";
}

TEST(LiveCellIvs, SwitchesWithoutComponentOrCell)
{
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(grid.InitWndCount(4), 0);
    EXPECT_EQ(grid.SetIvsDrawComponent(nullptr), -1);
    EXPECT_EQ(grid.SwitchIvsRuleShow(0, 0), -1) << "no component";
    EXPECT_EQ(grid.SwitchIvsCoverShow(0, 0), -1);
    EXPECT_EQ(grid.SetIvsRuleConfig("DEV5$1$0$0", 302, "x", 1), -1);
    GXM::CIvsDraw ivs;
    ASSERT_EQ(grid.SetIvsDrawComponent(&ivs), 0);
    const struct {
        int nWnd;
        int nResult;
    } rows[] = {{-1, -1}, {64, -1}, {63, -1}, {0, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(grid.SwitchIvsRuleShow(row.nWnd, 0), row.nResult) << row.nWnd;
        EXPECT_EQ(grid.SwitchIvsObjShow(row.nWnd, 0), row.nResult) << row.nWnd;
        EXPECT_EQ(grid.SwitchIvsCoverShow(row.nWnd, 0), row.nResult) << row.nWnd;
    }
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(grid.CopyCell(0, info));
    EXPECT_EQ(info.nIvsRuleShow, 0);
    EXPECT_EQ(info.nIvsObjShow, 0);
    EXPECT_EQ(info.nIvsCoverShow, 0);
    EXPECT_EQ(grid.SetIvsRule(64), -1);
    EXPECT_EQ(grid.SetIvsRule(0), -1) << "nothing plays there";
    EXPECT_EQ(grid.SetAllWndOption(7), 4);
    ASSERT_TRUE(grid.CopyCell(3, info));
    EXPECT_EQ(info.byOption, 7);
}

// A rectangle dragged in a cell goes to the device's manual tracking in the 0..8192 range of the cell.
TEST(LiveRangeSelect, TheRectangleReachesTheIntelligentFacadeScaledToTheCell)
{
    rwsdktest::FacadeEnv env;
    env.SetLoggedIn(true);
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(grid.InitWndCount(4), 0);
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    ASSERT_TRUE(live_test::Show(grid, 640, 480));
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(grid.CopyCell(1, info));
    info.strChannelId = "DEV5$1$0$0";
    ASSERT_EQ(grid.SetWndInfo(1, &info), 0);
    EXPECT_EQ(grid.OnRangeSelect(1, 10, 20, 110, 90), -1) << "no intelligent facade";
    ASSERT_EQ(grid.SetRWSDKEntity(env.m_entity.get()), 0);
    const struct {
        int nWnd, x1, y1, x2, y2;
    } refused[] = {{64, 10, 20, 110, 90}, {5, 10, 20, 110, 90}, {1, 10, 20, 10, 90}, {1, 10, 20, 110, 20}};
    for (const auto& row : refused)
        EXPECT_EQ(grid.OnRangeSelect(row.nWnd, row.x1, row.y1, row.x2, row.y2), -1) << row.nWnd;

    ASSERT_EQ(grid.OnRangeSelect(1, 10, 20, 110, 90), 0);
    rwsdktest::StandInModule* pServers = env.Module(RWSdk::RWSDK_MDL_SERVER_MGR);
    // What the server manager got: camera, object and the four values.
    auto track = [&]() -> std::vector<std::string> {
        for (const rwsdktest::Received& r : pServers->All()) {
            const auto* p = dynamic_cast<const RWSdk::IntelligentManualTrackMsg*>(r.Payload());
            if (r.typeId == RWSdk::RWSDK_CMD_INTELLIGENT_MANUAL_TRACK && p != nullptr)
                return {
                    p->m_szCameraId,           std::to_string(p->m_nObject), std::to_string(p->m_nLeft),
                    std::to_string(p->m_nTop), std::to_string(p->m_nRight),  std::to_string(p->m_nBottom)};
        }
        return {};
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return !track().empty(); }));
    const QWidget* pSurface = grid.GetWndHwnd(1);
    const int w = pSurface->width();
    const int h = pSurface->height();
    const std::vector<std::string> want = {"DEV5$1$0$0",
                                           "-1",
                                           std::to_string(10 * 8192 / w),
                                           std::to_string(20 * 8192 / h),
                                           std::to_string(110 * 8192 / w),
                                           std::to_string(90 * 8192 / h)};
    EXPECT_EQ(track(), want);
    grid.UnInit();
}

// The cell marks as the cell shows them: mouse PTZ turns the wheel into zoom
// requests, rectangle selection turns a drag into a range.
class CellMarks : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, m_ptz.Init(m_entity.get()));
        m_ptz.SetDeviceInfoComponent(&m_info);
        ASSERT_EQ(Grid()->SetPtzComponent(&m_ptz), 0);
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    }
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->Release();
            m_pPage.reset();
        }
        m_ptz.UnInit();
        PageTest::TearDown();
    }
    void Open(int n, const QString& strChannel) { page_test::Open(*m_pPage, n, strChannel); }
    // The wheel gives exactly one signal: mouse PTZ when the cell steers.
    bool WheelSteers(int n)
    {
        const std::pair<int, int> counts = page_test::Wheel(Grid(), n);
        EXPECT_EQ(counts.first + counts.second, 1);
        return counts.first == 1;
    }
    bool DragSelects(int n) { return page_test::DragSelects(Grid(), n); }

    GXM::CPtzOperation m_ptz;
};

TEST_F(CellMarks, MarksFollowTheChannelIntoItsCellsAndGoWithThePtzRight)
{
    Open(0, "DEV1$1$0$0");
    Open(1, "DEV1$1$0$0");
    Open(2, "DEV2$1$0$0");
    EXPECT_FALSE(WheelSteers(0));

    EXPECT_EQ(Grid()->SetChannelMark1(true, -1, "DEV1$1$0$0"), 0);
    EXPECT_TRUE(WheelSteers(0));
    EXPECT_TRUE(WheelSteers(1)) << "every cell of the channel";
    EXPECT_FALSE(WheelSteers(2));
    EXPECT_EQ(Grid()->SetChannelMark1(true, -1, "DEV2$1$0$5"), -1) << "no cell shows it";
    EXPECT_TRUE(Grid()->IsChannelMarked1("DEV2$1$0$5")) << "kept for when it opens";

    EXPECT_EQ(Grid()->SetChannelMark2(true, -1, "DEV2$1$0$0"), 0);
    EXPECT_TRUE(DragSelects(2));
    EXPECT_FALSE(DragSelects(0));
    EXPECT_EQ(Grid()->SetChannelMark2(false, -1, "DEV2$1$0$0"), 0);
    EXPECT_FALSE(DragSelects(2));
    EXPECT_FALSE(Grid()->IsChannelMarked2("DEV2$1$0$0"));

    // The two marks of a channel exclude each other.
    EXPECT_EQ(Grid()->SetChannelMark2(true, -1, "DEV2$1$0$5"), -1);
    EXPECT_FALSE(Grid()->IsChannelMarked1("DEV2$1$0$5"));
    EXPECT_TRUE(Grid()->IsChannelMarked2("DEV2$1$0$5"));

    // A closed cell keeps no mark; opened again it takes the channel's mark.
    ASSERT_EQ(Grid()->CloseVideoByWnd(0), 0);
    EXPECT_FALSE(WheelSteers(0));
    Open(0, "DEV1$1$0$0");
    EXPECT_TRUE(WheelSteers(0));
    // A second mark is the rectangle right (8), which this user lacks on DEV2's cameras.
    Open(3, "DEV2$1$0$5");
    EXPECT_FALSE(DragSelects(3));

    EXPECT_EQ(Grid()->OnDevicePtzRightChanged("DEV1", 1), 0);
    EXPECT_TRUE(WheelSteers(0)) << "only a changed device is looked at";
    EXPECT_EQ(Grid()->OnDevicePtzRightChanged("DEV1", 2), 0);
    EXPECT_FALSE(WheelSteers(0)) << "no PTZ right on DEV1's cameras";
    EXPECT_FALSE(WheelSteers(1));
    EXPECT_FALSE(Grid()->IsChannelMarked1("DEV1$1$0$0"));
    EXPECT_TRUE(Grid()->IsChannelMarked2("DEV2$1$0$5")) << "another device's marks stay";

    EXPECT_EQ(Grid()->SetWndMark1(1, 2), 0);
    EXPECT_TRUE(WheelSteers(2));
    EXPECT_EQ(Grid()->SetWndMark1(0, -1), 0) << "the focused cell";
    EXPECT_EQ(Grid()->SmartWnd()->GetFocusWnd(), 3);
    EXPECT_TRUE(WheelSteers(2));
    EXPECT_EQ(Grid()->SetWndMark1(0, 2), 0);
    EXPECT_FALSE(WheelSteers(2));

    Grid()->UnInit();
    EXPECT_FALSE(Grid()->IsChannelMarked2("DEV2$1$0$5")) << "emptied when the grid lets go";
}

}  // namespace
