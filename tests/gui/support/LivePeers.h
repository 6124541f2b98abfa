#pragma once

// The real peers a live suite shares among its cases: GStreamer's colour
// bars served over RTSP (or sent to a multicast group), the platform
// simulator whose live answers name those servers, and an SDK entity logged
// in to it as admin. Each case opens its own live-stream component on the entity.
#include <gtest/gtest.h>

#include "MediaServers.h"
#include "SimLoginTest.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "platformsim/PlatformSim.h"

#include <memory>
#include <string>
#include <vector>

namespace live_test {

class LivePeers {
public:
    struct Server {
        // A scrolling picture (the bars move left by 4 pixels a frame).
        bool bMoving = false;
        // No media server: the port takes connections and never answers.
        bool bSilent = false;
        // A camera sending to this multicast group ("239.1.1.1:5000") instead.
        std::string strGroup = {};
        // The options of tests/fixtures/rtsp/camera_server.py, which serves instead when given.
        std::vector<std::string> camera = {};
    };
    // The organisation's cameras take the servers in turn, in document order.
    // Null, with the failure added to the current test, when a peer does not start.
    static std::unique_ptr<LivePeers> Start(const std::string& strOrg, const std::vector<Server>& servers);
    ~LivePeers();

    RWSdk::RWSDKEntityImpl* Entity() { return m_entity.get(); }
    platformsim::PlatformSim& Sim() { return m_sim; }
    gui_test::BarsServer& Bars(size_t n) { return *m_servers.at(n); }
    gui_test::MulticastCamera& Camera(size_t n) { return *m_cameras.at(n); }
    // Restarts a stopped server on its port.
    bool Restart(size_t n);

    // Live requests the simulator got (refused ones too), and the stream type of each.
    int VideoRequests();
    std::vector<int> StreamTypes();
    // Streams the simulator handed out and was not yet told to stop.
    int OpenStreams();
    // Waits until the simulator holds this many open streams.
    bool WaitOpenStreams(int nCount, int ms = 30000);
    // What the simulator found wrong since the last call, added to the current test.
    void ReportFailures();

private:
    LivePeers() = default;

    platformsim::PlatformSim m_sim;
    std::vector<std::unique_ptr<gui_test::BarsServer>> m_servers;
    std::vector<std::unique_ptr<gui_test::MulticastCamera>> m_cameras;
    std::vector<int> m_ports;
    std::vector<int> m_silentSockets;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    size_t m_nFailuresSeen = 0;
};

// A suite on shared peers: Suite::Organisation() and Suite::Servers() say
// what they serve. Each case gets the render component, its own live-stream
// component on the entity and the device information filled from the
// organisation; a case's own SetUp runs this one first, its TearDown this one last.
template <class Suite>
class LivePeersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_pPeers = LivePeers::Start(Suite::Organisation(), Suite::Servers()); }
    static void TearDownTestSuite() { s_pPeers.reset(); }
    void SetUp() override
    {
        ASSERT_NE(s_pPeers, nullptr) << "the simulator and the media servers run";
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(Peers().Entity()));
        ASSERT_NO_FATAL_FAILURE(gui_test::AnswerGroups(m_info, Peers().Entity()));
        ASSERT_TRUE(Peers().WaitOpenStreams(0)) << "the case before closed its streams";
        m_nRequests = Peers().VideoRequests();
    }
    void TearDown() override
    {
        m_stream.DetachComponent();
        m_info.UnInit();
        m_render.UnInit();
        if (s_pPeers)
            Peers().ReportFailures();
    }

    static LivePeers& Peers() { return *s_pPeers; }
    // Live requests the simulator got in this case.
    int Requests() { return Peers().VideoRequests() - m_nRequests; }

    static std::unique_ptr<LivePeers> s_pPeers;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CDeviceInfoOper m_info;
    int m_nRequests = 0;
};

template <class Suite>
std::unique_ptr<LivePeers> LivePeersTest<Suite>::s_pPeers;

}  // namespace live_test
