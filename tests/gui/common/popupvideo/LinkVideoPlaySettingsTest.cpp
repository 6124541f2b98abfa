// The client's video settings on the linked-video window's cells, which play
// GStreamer's bars through the real live-stream component logged in to the
// platform simulator: the stream each cell asks the platform for, its delay
// level and what the cells say of themselves.
#include <gtest/gtest.h>

#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using GXM::QLinkVideoPopup;

// DEV2 has a main and an assist stream, DEV1 only a main one, DEV3 does not say, DEV4 has three;
// ten cameras each.
std::string SettingsOrganisation()
{
    std::string devices;
    // The digit of the device doubles as its stream count except for DEV4, which states 3, and
    // DEV3, whose streamType attribute is left out altogether. So d = 2 gives streamType="2" and d
    // = 3 gives nothing.
    for (int d = 1; d <= 4; ++d) {
        const std::string dev = "DEV" + std::to_string(d);
        const std::string streams =
            d != 3 ? " streamType=\"" + std::to_string(d == 4 ? 3 : d) + "\"" : std::string();
        devices += "<Device id=\"" + dev + "\" name=\"dev" + std::to_string(d) +
                   "\" status=\"1\" type=\"1\"><UnitNodes type=\"1\" index=\"0\"" + streams + ">";
        // Ids end in the channel number and names join both digits: device 2, channel 3 is
        // DEV2$1$0$3, named cam23.
        for (int c = 0; c < 10; ++c)
            devices += "<Channel id=\"" + dev + "$1$0$" + std::to_string(c) + "\" name=\"cam" +
                       std::to_string(d) + std::to_string(c) + "\" channelType=\"1\" rights=\"1\"/>";
        devices += "</UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\" name=\"Site\"><Device id=\"DEV1\"/><Device id=\"DEV2\"/>"
           "<Device id=\"DEV3\"/><Device id=\"DEV4\"/>"
           "</Department><Devices>" +
           devices + "</Devices></Organization>";
}

// Builds the id in the form SettingsOrganisation() writes, so the two must change together. Only n
// from 0 to 9 names a channel that exists.
std::string Camera(int nDevice, int n)
{
    return "DEV" + std::to_string(nDevice) + "$1$0$" + std::to_string(n);
}

// The class hands itself to the base template, which lets the base reach the static Organisation()
// and Servers() without an object.
class LinkVideoPlaySettings : public live_test::LivePeersTest<LinkVideoPlaySettings> {
public:
    static std::string Organisation() { return SettingsOrganisation(); }
    static std::vector<live_test::LivePeers::Server> Servers() { return {live_test::LivePeers::Server()}; }

protected:
    void SetUp() override
    {
        // The base goes first because the components given to the window below are its members; a
        // fatal failure there ends this set-up too.
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        ASSERT_TRUE(live_test::Show(m_wnd, 900, 560));
        ASSERT_EQ(0, m_wnd.SetVideoComponents(&m_stream, &m_render, &m_info));
    }
    void TearDown() override
    {
        // The cells are closed and the simulator's streams given time to end while the base's
        // components still work; only then does the base take them down.
        m_wnd.CloseAll();
        Peers().WaitOpenStreams(0);
        LivePeersTest::TearDown();
    }
    // The stream types of the last n live requests the simulator got.
    std::vector<int> LastTypes(size_t n)
    {
        // The simulator's list covers all requests so far, so the tail is cut off it: {1, 2, 1}
        // with n = 2 gives {2, 1}. A list shorter than n comes back whole, which keeps the
        // iterator inside the vector and makes the caller's comparison fail on size.
        const std::vector<int> all = Peers().StreamTypes();
        return n <= all.size() ? std::vector<int>(all.end() - n, all.end()) : all;
    }
    bool Plays(int nCell)
    {
        // State and frames must hold in the same poll. nState starts at 0 again each time, so a
        // value from an earlier poll cannot count. The frame count is compared with zero, not with
        // an earlier reading.
        return live_test::WaitFor([&] {
            int nState = 0;
            return m_wnd.PtzCellInfo(nCell, nullptr, &nState, nullptr) && nState == 3 &&
                   m_wnd.FrameCount(nCell) > 0;
        });
    }
    void Picture(const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        // The result of the save is not checked: the picture is for people to look at, and a
        // missing one fails no test.
        m_wnd.grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png");
    }

    // As a member of the derived class the window is destroyed before the base's components, whose
    // addresses it was given.
    QLinkVideoPopup m_wnd;
};

TEST_F(LinkVideoPlaySettings, TheCellsOpenedAskForTheStreamTheSettingsChoose)
{
    struct Case {
        const char* why;
        bool bAuto;
        int nType;
        int nDevice;
        int nCameras;
        int nAsked;  // of every cell
    };
    // Without auto-adapt the type decides, falling back to 1 where the unit does not offer it:
    // type 3 asks for 1 on DEV2 but for 3 on DEV4. With auto-adapt the number of cells decides and
    // the type is ignored: nine cells ask for 1 although type 2 is set, ten ask for 2 although
    // type 1 is set, provided the unit states two streams.
    const Case cases[] = {
        {"main stream", false, 1, 2, 2, 1},
        {"assist stream of a unit that has one", false, 2, 2, 2, 2},
        {"assist stream of a unit without one", false, 2, 1, 2, 1},
        {"assist stream of a unit whose streams cannot be read", false, 2, 3, 2, 1},
        {"auto-adapt, ten cells of a unit whose streams cannot be read", true, 1, 3, 10, 1},
        {"third stream of a unit of two", false, 3, 2, 1, 1},
        {"an unknown type", false, 7, 2, 1, 1},
        {"auto-adapt, nine cells", true, 2, 2, 9, 1},
        {"auto-adapt, ten cells", true, 1, 2, 10, 2},
        {"auto-adapt, ten cells without assist", true, 1, 1, 10, 1},
        // The assist stream only where the unit states exactly two streams.
        {"assist stream of a unit of three", false, 2, 4, 2, 1},
        {"auto-adapt, ten cells of a unit of three", true, 1, 4, 10, 1},
        {"third stream of a unit of three", false, 3, 4, 1, 3},
    };
    for (const Case& c : cases) {
        // Read before the settings change, so a notice raised by the setters would be caught as
        // well as one raised by the opening.
        const int nNotices = m_wnd.NoticeCount();
        m_wnd.SetAutoAdapt(c.bAuto);
        m_wnd.SetStreamType(c.nType);
        std::vector<std::string> ids;
        for (int i = 0; i < c.nCameras; ++i)
            ids.push_back(Camera(c.nDevice, i));
        // The request count runs on through the cases, so each case measures from its own start.
        const int nBefore = Requests();
        ASSERT_EQ(0, m_wnd.OpenLinkVideo(ids)) << c.why;
        // The types may be read only after all requests have arrived; before that the tail would
        // still hold those of the case before.
        ASSERT_TRUE(live_test::WaitFor([&] { return Requests() - nBefore == c.nCameras; })) << c.why;
        EXPECT_EQ(std::vector<int>(size_t(c.nCameras), c.nAsked), LastTypes(size_t(c.nCameras))) << c.why;
        for (int i = 0; i < c.nCameras; ++i)
            EXPECT_EQ(c.nAsked, m_wnd.CellStreamType(i)) << c.why << " cell " << i;
        // An opening drops to the main stream without a word.
        EXPECT_EQ(nNotices, m_wnd.NoticeCount()) << c.why << ": " << m_wnd.NoticeText().toStdString();
        // The streams go before the type returns to 1, since a change of type reopens playing
        // cells and would add requests. Waiting for zero open streams keeps one case out of the
        // next.
        m_wnd.CloseVideos();
        m_wnd.SetStreamType(1);
        ASSERT_TRUE(Peers().WaitOpenStreams(0)) << c.why;
    }
}

TEST_F(LinkVideoPlaySettings, AChangedStreamTypeReopensThePlayingCellsThatCanTakeIt)
{
    m_wnd.SetStreamType(1);
    ASSERT_EQ(0, m_wnd.OpenLinkVideo({Camera(2, 0), Camera(1, 0)}));
    ASSERT_TRUE(Plays(0) && Plays(1));
    struct Step {
        const char* why;
        bool bAuto;
        int nType;
        int nNewRequests;
        int nFirst, nSecond;  // the streams the cells then play
        bool bNotice;
    };
    // Each step starts from the state the last one left. From type 1, the first step moves only
    // the DEV2 cell to stream 2, hence one request, while the DEV1 cell stays on 1 and causes the
    // notice. Setting 2 again asks for nothing but still gives the notice. The auto-adapt steps
    // show that two playing cells go to the assist stream, though an opening of so few would take
    // the main one.
    const Step steps[] = {
        {"to assist: the second unit has none", false, 2, 1, 2, 1, true},
        {"the same type again", false, 2, 0, 2, 1, true},
        {"back to main", false, 1, 1, 1, 1, false},
        {"auto-adapt on: the playing cells still follow the type", true, 2, 1, 2, 1, true},
        {"auto-adapt on, back to main", true, 1, 1, 1, 1, false},
    };
    QAbstractItemModel* pRows = m_wnd.CameraTable()->model();
    for (const Step& s : steps) {
        // Set ahead of the readings below, so that they measure the change of type.
        m_wnd.SetAutoAdapt(s.bAuto);
        const int nNotices = m_wnd.NoticeCount();
        const int nBefore = Requests();
        // A new spy for each step, so its count starts at zero.
        QSignalSpy closed(&m_wnd, &QLinkVideoPopup::sgnCloseLinkVideo);
        m_wnd.SetStreamType(s.nType);
        ASSERT_TRUE(live_test::WaitFor([&] { return Requests() - nBefore == s.nNewRequests; })) << s.why;
        if (s.nNewRequests > 0) {
            EXPECT_EQ(std::vector<int>{s.nFirst}, LastTypes(1)) << s.why;
            // The switching cell closes as any closed cell does: the owner is told, the row loses its cell.
            ASSERT_EQ(1, closed.count()) << s.why;
            EXPECT_EQ(Camera(2, 0), closed.at(0).at(0).toString().toStdString()) << s.why;
            EXPECT_EQ("", pRows->index(0, QLinkVideoPopup::ColWndNo).data().toString()) << s.why;
        } else {
            EXPECT_EQ(0, closed.count()) << s.why;
        }
        // The table numbers cells from 1, so the untouched cell 1 reads "2" in every step.
        EXPECT_EQ("2", pRows->index(1, QLinkVideoPopup::ColWndNo).data().toString()) << s.why;
        EXPECT_EQ(s.nFirst, m_wnd.CellStreamType(0)) << s.why;
        EXPECT_EQ(s.nSecond, m_wnd.CellStreamType(1)) << s.why;
        EXPECT_EQ(s.bNotice, m_wnd.NoticeCount() > nNotices) << s.why;
        if (s.bNotice) {
            // tr() falls back to its source text when there is no translation, so this string must
            // match the window's own letter for letter, spelling included.
            EXPECT_EQ(QLinkVideoPopup::tr("No AssisStream Right"), m_wnd.NoticeText()) << s.why;
            // Fatal on null, because the next line dereferences the toast.
            ASSERT_NE(nullptr, m_wnd.Toast()) << s.why << ": the notice is a toast";
            EXPECT_TRUE(m_wnd.Toast()->isVisible()) << s.why;
        }
        EXPECT_TRUE(Plays(0) && Plays(1)) << s.why;
        EXPECT_TRUE(Peers().WaitOpenStreams(2)) << s.why << ": the stream left is closed";
    }
    Picture("linkvideo_stream_type");
}

TEST_F(LinkVideoPlaySettings, AChangedStreamTypeLeavesACellWhoseStreamHasNotCome)
{
    m_wnd.SetAutoAdapt(false);
    m_wnd.SetStreamType(1);
    QSignalSpy closed(&m_wnd, &QLinkVideoPopup::sgnCloseLinkVideo);
    const int nBefore = Requests();
    ASSERT_EQ(0, m_wnd.OpenLinkVideo({Camera(2, 0)}));
    // The stream's result is queued: the cell has asked but does not play yet.
    m_wnd.SetStreamType(2);
    // Nothing may wait or process events between the opening and the change of type, or the queued
    // result would arrive and the cell would count as playing.
    EXPECT_EQ(0, closed.count());
    EXPECT_EQ(1, m_wnd.CellStreamType(0));
    ASSERT_TRUE(Plays(0));
    // Checked again once the cell plays, so a switch put off until the stream's arrival would show
    // up here as a second request.
    EXPECT_EQ(1, Requests() - nBefore) << "asked once";
    EXPECT_EQ(1, m_wnd.CellStreamType(0));
    EXPECT_EQ(0, closed.count());
}

TEST_F(LinkVideoPlaySettings, PlayModeDelayErrorTextsAndStreamLines)
{
    // The play mode is taken by the cells opened next.
    const std::pair<int, int> modes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 2}, {9, 2}};
    // Pairs of play mode and expected delay level. Modes 1 to 4 give the mode less one; 0 and 9
    // lie outside that range and give 2, the level of mode 3.
    for (const auto& m : modes) {
        m_wnd.SetPlayMode(m.first);
        ASSERT_EQ(0, m_wnd.OpenLinkVideo({Camera(1, 0)}));
        EXPECT_EQ(m.second, m_wnd.CellDelayLevel(0)) << "play mode " << m.first;
        // Mode 3 means level 2, so a cell opened in mode 1 would jump from 0 to 2 here if playing
        // cells followed the setting.
        m_wnd.SetPlayMode(3);
        EXPECT_EQ(m.second, m_wnd.CellDelayLevel(0)) << "a playing cell keeps its mode " << m.first;
    }
    m_wnd.SetDelayTime(-5);
    EXPECT_NE(-5, m_wnd.Settings().nDelayTime) << "a negative delay is refused";
    m_wnd.SetDelayTime(800);
    EXPECT_EQ(800, m_wnd.Settings().nDelayTime);
    ASSERT_TRUE(Plays(0));

    // The stream line follows the FPS setting at once.
    m_wnd.SetShowFps(true);
    EXPECT_TRUE(live_test::WaitFor([&] { return m_wnd.CellInfo(0).contains("fps"); }))
        << m_wnd.CellInfo(0).toStdString();
    // DEV1 states a single stream, so its cell can only be on the main one.
    EXPECT_TRUE(m_wnd.CellInfo(0).startsWith(QLinkVideoPopup::tr("Main Stream")));
    m_wnd.SetShowFps(false);
    EXPECT_TRUE(m_wnd.CellInfo(0).isEmpty());

    // A camera the platform refuses says so only while error texts are shown.
    // The platform names a camera by its device and channel index.
    Peers().Sim().RefuseVideo("DEV1$1", 555);
    // The refusal is in place before the opening and matches Camera(1, 1), whose id starts with
    // DEV1 and ends in channel 1. Cell 0 is the control that must go on playing.
    ASSERT_EQ(0, m_wnd.OpenLinkVideo({Camera(1, 0), Camera(1, 1)}));
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_wnd.CellNote(1).isEmpty(); }));
    EXPECT_EQ(QLinkVideoPopup::tr("Video open failed"), m_wnd.CellNote(1));
    EXPECT_TRUE(m_wnd.CellNote(0).isEmpty()) << m_wnd.CellNote(0).toStdString();
    EXPECT_TRUE(Plays(0)) << "the other camera plays";
    Picture("linkvideo_error_info");
    m_wnd.SetShowErrorInfo(false);
    EXPECT_TRUE(m_wnd.CellNote(1).isEmpty());
    // The text returns without a new opening, so hiding it did not lose the cell's failure.
    m_wnd.SetShowErrorInfo(true);
    EXPECT_EQ(QLinkVideoPopup::tr("Video open failed"), m_wnd.CellNote(1));
}

// A camera that offers nothing but its multicast group: a cell opened under
// the multicast setting draws its bars, so they came through the group.
class LinkVideoMulticast : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Outside the namespace the case only runs itself again there.
        if (!live_test::InPrivateNetwork())
            return;
        live_test::LivePeers::Server camera;
        // The same group and port as in the channel's multicast attributes below; the two have to
        // agree for the cell to find the stream.
        camera.strGroup = "239.1.1.1:5000";
        m_pPeers = live_test::LivePeers::Start(
            R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1" multicastIp="239.1.1.1" multicastPort="5000"/>
  </UnitNodes></Device></Devices></Organization>)",
            {camera});
        ASSERT_NE(m_pPeers, nullptr);
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_pPeers->Entity()));
        ASSERT_NO_FATAL_FAILURE(gui_test::AnswerGroups(m_info, m_pPeers->Entity()));
        ASSERT_TRUE(live_test::Show(m_wnd, 700, 500));
        ASSERT_EQ(0, m_wnd.SetVideoComponents(&m_stream, &m_render, &m_info));
    }
    void TearDown() override
    {
        // Null when SetUp() returned early or the peers did not start. GoogleTest runs TearDown()
        // even after a fatal failure in SetUp(), so this check is needed.
        if (!m_pPeers)
            return;
        // The peers go last, because the stream component was initialised with their entity.
        m_wnd.CloseAll();
        m_stream.DetachComponent();
        m_info.UnInit();
        m_render.UnInit();
        m_pPeers->ReportFailures();
        m_pPeers.reset();
    }

    std::unique_ptr<live_test::LivePeers> m_pPeers;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CDeviceInfoOper m_info;
    QLinkVideoPopup m_wnd;
};

TEST_F(LinkVideoMulticast, ACellOpenedUnderTheMulticastSettingPlaysFromTheGroup)
{
    if (!live_test::InPrivateNetwork()) {
        live_test::RunInPrivateNetwork();
        return;
    }
    ASSERT_EQ(0, m_wnd.SetMultiCast(true));
    ASSERT_EQ(0, m_wnd.OpenLinkVideo({"DEV1$1$0$0"}));
    // The picture is grabbed only once more than five frames have come, since the frame count is
    // tested first.
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return m_wnd.FrameCount(0) > 5 && live_test::ShowsBars(m_wnd.Cell(0)->grab().toImage()); },
        60000))
        << "the bars come through the group";
    // Camera 0 is the one server started in SetUp(); a single PLAY means the cell's session was
    // started once and not retried.
    EXPECT_EQ(1, m_pPeers->Camera(0).CountOf("PLAY"));
}

}  // namespace
