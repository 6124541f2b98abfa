// The popup live window follows a device change: a cell playing by multicast opens its channel again
// when the channel's group address or port moved, and only then.
#include <gtest/gtest.h>
#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <memory>
#include <string>

namespace {

using GXM::QRealPlayWnd;

const char kMulticastOrg[] =
    R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1" multicastIp="IP0" multicastPort="PORT0"/>
  </UnitNodes></Device>
</Devices></Organization>)";

std::string MulticastOrganisation(const std::string& strIp, const std::string& strPort)
{
    std::string org = kMulticastOrg;
    org.replace(org.find("IP0"), 3, strIp);
    org.replace(org.find("PORT0"), 5, strPort);
    return org;
}

// A camera that offers nothing but its group (239.1.1.1:5000, whatever the organisation says later).
class PopupMulticastChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Outside the namespace the case only runs itself again there.
        if (!live_test::InPrivateNetwork())
            return;
        live_test::LivePeers::Server camera;
        camera.strGroup = "239.1.1.1:5000";
        m_pPeers = live_test::LivePeers::Start(MulticastOrganisation("239.1.1.1", "5000"), {camera});
        ASSERT_NE(m_pPeers, nullptr);
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_pPeers->Entity()));
        ASSERT_NO_FATAL_FAILURE(gui_test::AnswerGroups(m_info, m_pPeers->Entity()));
        m_pWnd = std::make_unique<QRealPlayWnd>(1, &m_stream, &m_render, &m_info);
        m_pWnd->show();
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pWnd->isVisible(); }));
    }
    void TearDown() override
    {
        if (!m_pPeers)
            return;
        m_pWnd.reset();
        m_stream.DetachComponent();
        m_info.UnInit();
        m_render.UnInit();
        m_pPeers->ReportFailures();
        m_pPeers.reset();
    }
    // The organisation as the platform sends it again.
    void Load(const std::string& strIp, const std::string& strPort)
    {
        std::string org = MulticastOrganisation(strIp, strPort);
        ASSERT_EQ(0, m_pPeers->Entity()->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0));
    }
    bool Plays(int nFrames)
    {
        return live_test::WaitFor([&] { return m_pWnd->FrameCount(0) > nFrames; }, 60000);
    }

    std::unique_ptr<live_test::LivePeers> m_pPeers;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CDeviceInfoOper m_info;
    std::unique_ptr<QRealPlayWnd> m_pWnd;
};

TEST_F(PopupMulticastChange, AMulticastCellOpensAgainOnlyWhenItsGroupMoved)
{
    if (!live_test::InPrivateNetwork()) {
        live_test::RunInPrivateNetwork();
        return;
    }
    m_pWnd->SetMultiCast(true);
    ASSERT_EQ(0, m_pWnd->OpenChannel("DEV1$1$0$0"));
    ASSERT_TRUE(Plays(5)) << "the bars come through the group";
    const int nSession = m_pWnd->CellSession(0);
    ASSERT_NE(0, nSession);

    // The same group, another device, another kind of change: the cell plays on.
    Load("239.1.1.1", "5000");
    m_pWnd->OnDeviceChange("DEV1", 2);
    m_pWnd->OnDeviceChange("DEV9", 2);
    m_pWnd->OnDeviceChange("DEV1", 3);
    EXPECT_EQ(nSession, m_pWnd->CellSession(0));

    // A moved port: the cell opens its channel again, the old session closed.
    Load("239.1.1.1", "5002");
    m_pWnd->OnDeviceChange("DEV2", 2);
    EXPECT_EQ(nSession, m_pWnd->CellSession(0)) << "another device's change";
    m_pWnd->OnDeviceChange("DEV1", 2);
    EXPECT_NE(nSession, m_pWnd->CellSession(0));
    EXPECT_NE(0, m_pWnd->CellSession(0));
    EXPECT_EQ("DEV1$1$0$0", m_pWnd->CellChannel(0).toStdString());
    EXPECT_TRUE(live_test::WaitFor([&] {
        return m_pPeers->VideoRequests() == 2 && m_pPeers->OpenStreams() == 1;
    })) << m_pPeers->VideoRequests()
        << " requests, " << m_pPeers->OpenStreams() << " open";
}

}  // namespace
