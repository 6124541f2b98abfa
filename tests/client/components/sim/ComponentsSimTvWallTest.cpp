// A TV-wall task built from the wall's layout, saved on the platform, sent to
// the wall's online decoders and run in a plan, through the component, the
// CMS module and the platform simulator.
#include <list>
#include <mutex>

#include "ComponentsSimFixture.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUSaveData.h"
#include "client/components/CTVMatrixTaskInstance.h"
#include "client/components/IMatrixTaskListener.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/MonitorProjScheme.h"

using namespace simtest;

namespace {

// Three decoders of the three kinds the wall tells apart: D201 and D301
// online, D101 offline; CAM1 is the source.
const char kTvWallOrg[] = R"(<Organization>
<Department coding="001" name="Site">
  <Device id="CAM1"/><Device id="D201"/><Device id="D301"/><Device id="D101"/>
</Department>
<Devices>
  <Device id="CAM1" type="65537" name="Cam" status="1">
    <UnitNodes type="1" index="0" channelnum="1" subType="1" streamType="5">
      <Channel id="CAM1$1$0$0" name="Gate" channelType="1" status="1" rights="1011"/>
    </UnitNodes>
  </Device>
  <Device id="D201" type="131073" name="Decoder" status="1">
    <UnitNodes type="2" index="0" channelnum="1" subType="2">
      <Channel id="D201$2$0$0" name="Out" status="1" maxsplitscreen="9"/>
    </UnitNodes>
  </Device>
  <Device id="D301" type="393217" name="Splicer" status="1">
    <UnitNodes type="2" index="0" channelnum="1" subType="2"><Channel id="D301$2$0$0" name="Out" status="1"/></UnitNodes>
  </Device>
  <Device id="D101" type="262145" name="Matrix" status="2">
    <UnitNodes type="6" index="0" channelnum="1" subType="2"/>
    <UnitNodes type="2" index="0" channelnum="1"><Channel id="D101$2$0$0" name="Out" status="2"/></UnitNodes>
  </Device>
</Devices></Organization>)";

// Screen 1 on the 201 decoder, screen 2 combined of two TVs on the 301
// splicer, screen 3 on the 101 matrix.
const char kLayout[] =
    "<tvwall id=\"6\" name=\"Hall\">"
    "<screen id=\"1\" type=\"0\" code=\"D201$2$0$0\" name=\"left\" seq=\"0\" unit=\"0\"/>"
    "<screen id=\"2\" type=\"1\" code=\"D301$2$0$0\" name=\"big\">"
    "<screen id=\"21\" seq=\"1\"/><screen id=\"22\" seq=\"2\"/></screen>"
    "<screen id=\"3\" type=\"0\" code=\"D101$2$0$0\" name=\"right\" seq=\"0\" unit=\"0\"/>"
    "</tvwall>";

class WallLines : public GXM::IMatrixTaskListener {
public:
    int OnTaskNotify(int type, int result, int, int wall) override
    {
        m_lines.Add("notify " + std::to_string(type) + " " + std::to_string(result) + " wall " +
                    std::to_string(wall));
        return 0;
    }
    int OnNotifyTVWallInfo(int, int) override { return 0; }
    int OnLockResult(int, int, const char*, int, int) override { return 0; }
    int OnLockNotify(int, int, int, const char*) override { return 0; }
    int OnTaskUpdate(int kind, int id, int task) override
    {
        m_lines.Add("update " + std::to_string(kind) + " " + std::to_string(id) + " " + std::to_string(task));
        return 0;
    }
    int OnUpdateTVWallInfo(int) override { return 0; }
    int OnUpdateTVTaskInfo(int, int) override { return 0; }
    Lines m_lines;
};

class TvWallOnSim : public ComponentsSim {
protected:
    std::string Organisation() const override { return kTvWallOrg; }
    std::string LastChannel() const override { return "D101$2$0$0"; }
    void StopComponents() override
    {
        if (m_wall)
            m_wall->UnInit();
    }
    // The matrix controls the simulator received, as "decoder type tvIndex tvType".
    std::vector<platformsim::Received> Controls()
    {
        std::vector<platformsim::Received> out;
        for (const auto& r : m_sim.Requests())
            if (r.operation == CFLCUMatrixControlRequest::kOperation)
                out.push_back(r);
        return out;
    }

    // Listeners outlive the components, which the fixture ends first.
    WallLines m_gui;
    GXM::CTVMatrixTaskInstance m_holder;
    GXM::ITVMatrixTaskComponent* m_wall = nullptr;
};

TEST_F(TvWallOnSim, ATaskIsBuiltSavedSentToOnlineDecodersAndItsPlanRun)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().walls = {{6, "Hall", "001", 1, 1, 3}};
        State().wallConfigs["6"] = kLayout;
    }
    m_wall = m_holder.CreateTVMatrixTaskInstance();
    ASSERT_EQ(0, m_wall->Init(m_init, m_entity.get(), m_device));
    WallLines& gui = m_gui;
    ASSERT_EQ(0, m_wall->AddListener(&gui));
    ASSERT_GE(m_wall->QueryTVWallList(), 0);
    ASSERT_TRUE(gui.m_lines.WaitFor("notify 602 0 wall 0") || gui.m_lines.WaitFor("notify 602 0 wall 6"));
    ASSERT_EQ(0, m_wall->SelectTVWall(6));
    ASSERT_TRUE(gui.m_lines.WaitFor("notify 603 0 wall 6"));
    ASSERT_EQ(0, m_wall->BuildScreens());

    // What each decoder kind lets a screen open.
    GXM::TVWallScreenMap screens;
    ASSERT_EQ(0, m_wall->GetScreenMap(&screens));
    ASSERT_EQ(3u, screens.size());
    struct Expect {
        int screen, type, maxWindows, maxSplit, online;
    };
    for (const Expect& e : {Expect{1, 201, 0, 9, 1}, Expect{2, 301, 32, 16, 1}, Expect{3, 101, 4, 0, 0}}) {
        const GXM::TVWallScreen& s = screens[e.screen];
        EXPECT_EQ(e.type, s.channelType) << e.screen;
        EXPECT_EQ(e.maxWindows, s.maxWindows) << e.screen;
        EXPECT_EQ(e.maxSplit, s.maxSplit) << e.screen;
        EXPECT_EQ(e.online, s.online) << e.screen;
    }

    GXM::BandOprTaskMap bands;
    bands[1].windowCount = 1;
    bands[2].windowCount = 4;
    bands[3].windowCount = 1;
    GXM::MatrixWndSourceMap sources;
    GXM::MatrixWndSource camera;
    camera.channelId = "CAM1$1$0$0";
    camera.deviceId = "CAM1";
    camera.subStream = 2;
    sources["1-0"] = {camera};
    camera.subStream = 3;
    sources["2-1"] = {camera};
    ASSERT_EQ(0, m_wall->SetEditModel(&sources, &bands));
    int task = m_wall->CreateTask("morning", 6, "front gate", nullptr);
    ASSERT_GT(task, 0);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUSaveDataRequest::kOperation, 1));
    std::string saved;
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> guard(State().mutex);
        for (const auto& f : State().ownerFiles)
            if (f.first.second == "morning")
                saved = f.second;
        return !saved.empty();
    }));
    // The camera's unit has two streams: the assist stream stays, the third falls back to the main one.
    EXPECT_NE(std::string::npos, saved.find("<Channel id=\"CAM1$1$0$0\" subStream=\"2\""));
    EXPECT_NE(std::string::npos, saved.find("<Channel id=\"CAM1$1$0$0\" subStream=\"1\""));
    EXPECT_NE(std::string::npos, saved.find("trackID=\"5\"")) << "the unit's code";

    GXM::MatrixSendRequest send;
    send.type = 0;
    send.tvWallId = 6;
    send.arg.value = task;
    int sent = m_wall->SendTaskToMatrix(&send);
    ASSERT_GE(sent, 0);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUMatrixControlRequest::kOperation, 2));
    std::vector<platformsim::Received> controls = Controls();
    ASSERT_EQ(2u, controls.size()) << "the offline decoder gets nothing";
    EXPECT_EQ("D201$2$0$0", controls[0].fields["matrixId"]);
    EXPECT_EQ("D301$2$0$0", controls[1].fields["matrixId"]);
    for (auto& c : controls) {
        EXPECT_EQ("0", c.fields["type"]);
        EXPECT_EQ("6", c.fields["tvWallDBId"]);
        EXPECT_EQ("3", c.fields["tvWallVersion"]);
        EXPECT_NE(std::string::npos, c.fields["task"].find("TVWallScheme"));
    }
    EXPECT_EQ(std::string::npos, controls[0].fields["task"].find("D301$2$0$0"))
        << "each decoder gets its part";
    int running = 0;
    EXPECT_EQ(0, m_wall->GetRunningTaskId(6, &running));
    EXPECT_EQ(task, running);

    std::list<GXM::TVWallProjectItem> items(1);
    items.front().taskId = task;
    ASSERT_EQ(0, m_wall->AddProject("day", &items, 1));
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> guard(State().mutex);
        for (const auto& f : State().ownerFiles)
            if (f.first.second == "tvwallProj_6.xml")
                return f.second.find("day") != std::string::npos;
        return false;
    }));
    GXM::MatrixRunRequest run;
    run.type = 0;
    run.tvWallId = 6;
    run.projName = "day";
    ASSERT_GE(m_wall->RunProject(&run), 0);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUMatrixControlRequest::kOperation, 4));
    controls = Controls();
    EXPECT_NE(std::string::npos, controls[3].fields["task"].find("day"));
    std::string plan;
    EXPECT_EQ(0, m_wall->GetRunningProjectName(6, &plan));
    EXPECT_EQ("day", plan);
}

}  // namespace
