// The live-view page follows the platform's changes: changed rights, devices
// removed or changed (stream count, multicast address) and devices going
// offline and back, against the simulator's organisation read again by the
// group parser. The multicast case runs in a private network namespace, where
// a camera sends its bars to a group on the loopback.
#include "LivePeers.h"
#include "PageFixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>

namespace {

using page_test::PageTest;

class PageChanges : public PageTest {
protected:
    // The organisation as the platform sends it again, with the edits made.
    void Reload(const std::vector<std::pair<std::string, std::string>>& edits)
    {
        std::string org = page_test::Organisation();
        for (const auto& edit : edits) {
            const size_t at = org.find(edit.first);
            ASSERT_NE(at, std::string::npos) << edit.first;
            org.replace(at, edit.first.size(), edit.second);
        }
        ASSERT_EQ(0, m_entity->GetGroupParser(2)->LoadBuffer(org.data(), org.size(), 0));
    }
    void OpenAndPlay(int n, const QString& strChannel, int nStreamType)
    {
        ASSERT_EQ(0, Grid()->OpenVideo(strChannel, nStreamType, 1, n, true));
        ASSERT_TRUE(live_test::WaitFor([&] { return Playing(n); })) << "cell " << n << " plays";
    }
    GXM::Grid::WndInfo Info(int n)
    {
        GXM::Grid::WndInfo info;
        Grid()->CopyCell(n, info);
        return info;
    }
};

TEST(PageChangesAlone, WithoutComponentsTheRowsRefuse)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(0, page.Init());
    EXPECT_EQ(-1, page.OnGrantChange());
    EXPECT_EQ(-1, page.OnDeviceChange("DEV1", 1));
    EXPECT_EQ(-1, page.OnStatusChange("DEV1", 1, 2));
    EXPECT_EQ(-1, page.SetRWSDKEntity(nullptr));
    EXPECT_EQ(-1, page.SetIvsDrawComponent(nullptr));
    EXPECT_EQ(-1, page.SetTalkComponent(nullptr));
    EXPECT_EQ(-1, page.SetRecordComponent(nullptr));
    EXPECT_EQ(-1, page.SetAlarmComponent(nullptr));
    EXPECT_EQ(-1, page.SetPtzComponent(nullptr));
    EXPECT_EQ(0, page.SetTvWallComponent(nullptr));
    EXPECT_EQ(nullptr, page.TvWallComponent());
    page.Release();
}

TEST_F(PageChanges, AChangedDeviceReopensCellsOnStreamsItNoLongerOffers)
{
    OpenAndPlay(0, "DEV2$1$0$0", 2);
    OpenAndPlay(1, "DEV2$1$0$1", 3);
    OpenAndPlay(2, "DEV2$1$0$2", 1);
    OpenAndPlay(3, "DEV1$1$0$0", 1);
    const int nSession0 = Info(0).nSession;
    const int nSession2 = Info(2).nSession;
    const int nSession3 = Info(3).nSession;

    // DEV2 now offers two streams.
    Reload({{"streamType=\"3\"", "streamType=\"2\""}});
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV2", 2));
    EXPECT_EQ(Cell(1), "DEV2$1$0$1 1") << "the third stream is gone: the main stream opens";
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 2");
    EXPECT_EQ(nSession0, Info(0).nSession) << "the assist stream is still offered";
    EXPECT_EQ(nSession2, Info(2).nSession);
    EXPECT_EQ(nSession3, Info(3).nSession) << "another device's cell is untouched";
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }));

    // One stream left: the assist cell goes to the main stream too.
    Reload({{"streamType=\"3\"", "streamType=\"1\""}});
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV2", 2));
    EXPECT_EQ(Cell(0), "DEV2$1$0$0 1");
    EXPECT_EQ(nSession2, Info(2).nSession);

    // Other kinds change nothing.
    m_entity->GetGroupParser(2)->DeleteDevice("DEV1");
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV1", 3));
    EXPECT_EQ(nSession3, Info(3).nSession);
    // A device that is gone closes its cells when it is reported changed.
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV1", 2));
    EXPECT_EQ(Cell(3), "");
    EXPECT_TRUE(Info(3).strChannelId.isEmpty());
    EXPECT_EQ(Cell(2), "DEV2$1$0$2 1");
}

TEST_F(PageChanges, ARemovedDeviceClosesAllItsCellsAndTheOfflineOnesComeBack)
{
    OpenAndPlay(0, "DEV1$1$0$0", 1);
    OpenAndPlay(1, "DEV1$1$0$1", 1);
    OpenAndPlay(2, "DEV2$1$0$0", 1);
    const int nSession2 = Info(2).nSession;

    // Offline: the cells close and are kept; online again: they reopen.
    m_entity->GetGroupParser(2)->SetDeviceStatus("DEV1", 2);
    ASSERT_EQ(0, m_pPage->OnStatusChange("DEV1", 2, 2)) << "only devices (node type 1) count";
    EXPECT_TRUE(Playing(0));
    ASSERT_EQ(0, m_pPage->OnStatusChange("DEV1", 1, 0)) << "the status argument is not read";
    EXPECT_EQ(Cell(0), "");
    EXPECT_EQ(Info(0).strChannelId, "DEV1$1$0$0") << "kept for reopening";
    EXPECT_EQ(Info(1).strChannelId, "DEV1$1$0$1");
    EXPECT_EQ(nSession2, Info(2).nSession);
    m_entity->GetGroupParser(2)->SetDeviceStatus("DEV1", 1);
    ASSERT_EQ(0, m_pPage->OnStatusChange("DEV1", 1, 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); })) << "both cells come back";

    // Removed: a playing cell and one kept after a failed request both go.
    ASSERT_EQ(0, Grid()->CloseVideoByWnd(1));
    GXM::Grid::WndInfo kept = Info(1);
    kept.strChannelId = "DEV1$1$0$1";
    kept.nFailure = GXM::Grid::Failure_RequestFailed;
    ASSERT_EQ(0, Grid()->SetWndInfo(1, &kept));
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV1", 1));
    for (int n : {0, 1}) {
        EXPECT_EQ(Cell(n), "") << n;
        EXPECT_TRUE(Info(n).strChannelId.isEmpty()) << n;
    }
    EXPECT_EQ(nSession2, Info(2).nSession);
    EXPECT_TRUE(Playing(2));
}

TEST_F(PageChanges, ChangedRightsReopenOnlyTheChannelsStillGranted)
{
    OpenAndPlay(0, "DEV1$1$0$0", 1);
    OpenAndPlay(1, "DEV1$1$0$1", 1);
    const int nSession0 = Info(0).nSession;
    Reload({{"<Channel id=\"DEV1$1$0$1\" name=\"cam11\" channelType=\"1\" rights=\"1\"",
             "<Channel id=\"DEV1$1$0$1\" name=\"cam11\" channelType=\"1\" rights=\"0\""}});
    ASSERT_EQ(0, m_pPage->OnGrantChange());
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }));
    EXPECT_NE(nSession0, Info(0).nSession) << "closed and opened again";
    EXPECT_FALSE(Playing(1)) << "the right is gone";
    EXPECT_EQ(0, Info(1).nSession) << "no stream is asked for";
    EXPECT_EQ(Grid()->CellTitle(1), "No device right");

    // The right given back brings the cell back at the next change.
    Reload({});
    ASSERT_EQ(0, m_pPage->OnGrantChange());
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }));
    EXPECT_EQ(Cell(1), "DEV1$1$0$1 1");
}

const char kMulticastOrg[] =
    R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1" multicastIp="239.1.1.1" multicastPort="PORT0"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1" multicastIp="IP1" multicastPort="5000"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// The sockets that joined the group on the namespace's loopback (the camera
// sends without joining).
int Members(const char* pszGroup)
{
    char hex[9] = {};
    snprintf(hex, sizeof hex, "%08X", unsigned(inet_addr(pszGroup)));  // as the kernel prints it
    std::ifstream in("/proc/net/igmp");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string group;
        int nUsers = 0;
        if (fields >> group >> nUsers && group == hex)
            return nUsers;
    }
    return 0;
}

// DEV1$1$0$0 plays from a camera that only offers its group (239.1.1.1:5000,
// as the organisation first says; it keeps sending there whatever the
// organisation says later), DEV1$1$0$1 from a bars server.
class MulticastPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Outside the namespace the case only runs itself again there.
        if (!live_test::InPrivateNetwork())
            return;
        live_test::LivePeers::Server camera;
        camera.strGroup = "239.1.1.1:5000";
        m_pPeers = live_test::LivePeers::Start(Organisation("5000", "239.1.1.2"), {camera, {}});
        ASSERT_NE(m_pPeers, nullptr) << "the simulator, the camera and the bars server run";
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_pPeers->Entity()));
        ASSERT_NO_FATAL_FAILURE(gui_test::AnswerGroups(m_info, m_pPeers->Entity()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, &m_info));
        ASSERT_TRUE(live_test::Show(*m_pPage, 900, 700));
    }
    void TearDown() override
    {
        if (!m_pPeers)
            return;
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_info.UnInit();
        m_render.UnInit();
        m_pPeers->ReportFailures();
        m_pPeers.reset();
    }
    static std::string Organisation(const std::string& strPort0, const std::string& strIp1)
    {
        std::string org = kMulticastOrg;
        org.replace(org.find("PORT0"), 5, strPort0);
        org.replace(org.find("IP1"), 3, strIp1);
        return org;
    }
    // The organisation as the platform sends it again.
    void Load(const std::string& strPort0, const std::string& strIp1)
    {
        std::string org = Organisation(strPort0, strIp1);
        ASSERT_EQ(0, m_pPeers->Entity()->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0));
    }
    GXM::Grid::WndInfo Info(int n)
    {
        GXM::Grid::WndInfo info;
        m_pPage->PlayerWnd()->CopyCell(n, info);
        return info;
    }
    // The camera's requests on one line, for a failure's message.
    static std::string Log(const gui_test::MulticastCamera& camera)
    {
        std::string text;
        for (const std::string& line : camera.Requests())
            text += line + "; ";
        return text;
    }
    QImage Grab(int n) { return m_pPage->PlayerWnd()->GetWndHwnd(n)->grab().toImage(); }
    // The cell plays and draws the served bars.
    void OpenAndPlay(int n, const QString& strChannel)
    {
        ASSERT_EQ(0, m_pPage->PlayerWnd()->OpenVideo(strChannel, 1, 1, n, true));
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                return Info(n).nVideoState == GXM::Grid::OpenVideo_Result_Complete &&
                       live_test::ShowsBars(Grab(n));
            },
            60000))
            << "cell " << n << " plays";
    }

    std::unique_ptr<live_test::LivePeers> m_pPeers;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CDeviceInfoOper m_info;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(MulticastPage, ACellOpenedWithTheStreamFlagReopensWhenItsAddressChanges)
{
    if (!live_test::InPrivateNetwork()) {
        live_test::RunInPrivateNetwork();
        return;
    }
    gui_test::MulticastCamera& camera = m_pPeers->Camera(0);
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(1, "DEV1$1$0$1"));
    ASSERT_EQ(0, m_pPage->SetMultiCast(true));
    // The camera answers nothing but its group: the bars drawn came through it.
    ASSERT_NO_FATAL_FAILURE(OpenAndPlay(0, "DEV1$1$0$0"));
    EXPECT_EQ(1, Info(0).byStreamFlag);
    EXPECT_EQ(0, Info(1).byStreamFlag);
    EXPECT_EQ(1, camera.CountOf("PLAY")) << Log(camera);
    EXPECT_EQ(1, Members("239.1.1.1"));
    const int nSession0 = Info(0).nSession;
    const int nSession1 = Info(1).nSession;

    Load("5000", "239.1.1.2");
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV1", 2));
    EXPECT_EQ(nSession0, Info(0).nSession) << "the same address changes nothing";

    // A new port reopens the flagged cell on the main stream; the other cell's address is not looked at.
    Load("5002", "239.1.1.9");
    ASSERT_EQ(0, m_pPage->OnDeviceChange("DEV1", 2));
    EXPECT_NE(nSession0, Info(0).nSession);
    EXPECT_EQ(Info(0).strChannelId, "DEV1$1$0$0");
    EXPECT_EQ(Info(0).nStreamType, 1);
    EXPECT_EQ(1, Info(0).byStreamFlag);
    EXPECT_EQ(nSession1, Info(1).nSession);
    // Three live requests in all (none for the unchanged address), one of them stopped.
    EXPECT_TRUE(live_test::WaitFor([&] {
        return m_pPeers->VideoRequests() == 3 && m_pPeers->OpenStreams() == 2;
    })) << "the old session is closed: "
        << m_pPeers->VideoRequests() << " requests, " << m_pPeers->OpenStreams() << " open";
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            return Info(0).nVideoState == GXM::Grid::OpenVideo_Result_Complete &&
                   live_test::ShowsBars(Grab(0));
        },
        60000))
        << "the reopened cell plays from the group again";
    EXPECT_EQ(2, camera.CountOf("PLAY")) << Log(camera);
    EXPECT_TRUE(live_test::WaitFor([&] { return Members("239.1.1.1") == 1; }))
        << "the old receiver left the group: " << Members("239.1.1.1") << " members";
    EXPECT_EQ(3, m_pPeers->VideoRequests());
}

}  // namespace
