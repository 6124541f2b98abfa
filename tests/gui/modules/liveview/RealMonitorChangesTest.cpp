// The live-view page follows the platform's changes: changed rights, devices
// removed or changed (stream count, multicast address) and devices going
// offline and back, against the simulator's organisation read again by the
// group parser. Multicast media cannot reach a loopback-only test, so the
// multicast case alone plays an ffmpeg-made stream through the test's own
// stream link instead of the live-stream component.
#include "Module/FacadeEnv.h"
#include "PageFixture.h"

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

class MulticastPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_render.Init());
        ASSERT_NO_FATAL_FAILURE(live_test::MakeFeed(m_pLink));
        m_env.SetLoggedIn(true);
        Load("5000", "239.1.1.2");
        ASSERT_NO_FATAL_FAILURE(gui_test::AnswerGroups(m_info, m_env.m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, m_pLink.get(), m_render, &m_info));
        ASSERT_TRUE(live_test::Show(*m_pPage, 900, 700));
    }
    void TearDown() override
    {
        page_test::ReleasePage(m_pPage);
        m_pLink.reset();
        m_info.UnInit();
        m_render.UnInit();
    }
    void Load(const std::string& strPort0, const std::string& strIp1)
    {
        std::string org = kMulticastOrg;
        org.replace(org.find("PORT0"), 5, strPort0);
        org.replace(org.find("IP1"), 3, strIp1);
        ASSERT_EQ(0, m_env.m_entity->GetGroupParser(2)->LoadBuffer(org.data(), org.size(), 0));
    }
    GXM::Grid::WndInfo Info(int n)
    {
        GXM::Grid::WndInfo info;
        m_pPage->PlayerWnd()->CopyCell(n, info);
        return info;
    }
    void OpenAndPlay(int n, const QString& strChannel)
    {
        ASSERT_EQ(0, m_pPage->PlayerWnd()->OpenVideo(strChannel, 1, 1, n, true));
        ASSERT_TRUE(live_test::WaitFor([&] {
            return Info(n).nVideoState == GXM::Grid::OpenVideo_Result_Complete;
        })) << "cell "
            << n << " plays";
    }

    rwsdktest::FacadeEnv m_env;
    GXM::Render m_render;
    std::unique_ptr<live_test::FeedStreamLink> m_pLink;
    GXM::CDeviceInfoOper m_info;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(MulticastPage, ACellOpenedWithTheStreamFlagReopensWhenItsAddressChanges)
{
    ASSERT_EQ(0, m_pPage->SetMultiCast(true));
    OpenAndPlay(0, "DEV1$1$0$0");
    ASSERT_EQ(0, m_pPage->SetMultiCast(false));
    OpenAndPlay(1, "DEV1$1$0$1");
    EXPECT_EQ(1, Info(0).byStreamFlag);
    EXPECT_EQ(0, Info(1).byStreamFlag);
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
    EXPECT_EQ(nSession1, Info(1).nSession);
    EXPECT_EQ(2, m_pLink->OpenSessions()) << "the old session is closed";
}

}  // namespace
