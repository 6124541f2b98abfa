// A tour moves the cameras it switches to onto their presets, for cameras the
// user may steer.
#include <cstring>

#include "DGP/DGroupParser.h"
#include "Module/FacadeEnv.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PtzMsg.h"
#include "TaskFixture.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"

using namespace tasktest;
using namespace rwsdktest;

namespace {

// Camera 0 may be steered; camera 1 lacks the PTZ right, camera 2 has it but
// is not a PTZ camera.
const char kPresetOrg[] = R"(<Organization>
<Department coding="001" name="root"><Device id="D"/></Department>
<Devices><Device id="D" name="dev" type="65537" status="1">
  <UnitNodes type="1" index="0" channelnum="3">
    <Channel id="D$1$0$0" channelType="1" name="ptz" cameraType="2" rights="1000"/>
    <Channel id="D$1$0$1" channelType="1" name="fixed" cameraType="2" rights="10"/>
    <Channel id="D$1$0$2" channelType="1" name="dome" cameraType="1" rights="1000"/>
  </UnitNodes>
</Device></Devices></Organization>)";

class TaskPresetTest : public TaskTest {
protected:
    void SetUp() override
    {
        // Must run first, as it creates the m_task that is initialised at the end.
        TaskTest::SetUp();
        m_env.SetLoggedIn(true);
        // A writable copy, because the parser is given a non-const pointer.
        std::string org = kPresetOrg;
        ASSERT_EQ(0, m_parser.LoadBuffer(&org[0], org.size(), 0));
        auto* device = static_cast<CDeviceInfoOper*>(m_deviceHolder.GetComponent());
        device->Worker().Queries().SetGroupParser(&m_parser);
        m_ptz = m_ptzHolder.CreatePtzInstance();
        ASSERT_EQ(0, m_ptz->Init(m_env.m_entity.get()));
        // The facade gets its entity and its source of rights before the task component receives
        // it.
        ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(device));
        ASSERT_EQ(0, m_task->Init(&m_login, m_ptz, m_env.m_entity.get()));
    }
    void TearDown() override
    {
        // The task component was given m_ptz, so it is shut down before the facade is.
        TaskTest::TearDown();
        m_ptz->UnInit();
    }
    // The preset moves the PTZ facade sent, as "camera preset".
    std::vector<std::string> Moves(size_t count)
    {
        StandInModule* sm = m_env.Module(RWSdk::RWSDK_MDL_SERVER_MGR);
        EXPECT_TRUE(sm->WaitCount(count));
        std::vector<std::string> out;
        for (const Received& r : sm->All()) {
            // Entries without a message and payloads of another type both end up as null and are
            // skipped, so the result may be shorter than count.
            auto* move = r.msg ? dynamic_cast<RWSdk::PtzPrePointOperMsg*>(r.Payload()) : nullptr;
            if (move && move->m_nOperation == 1)
                out.push_back(std::string(move->m_szChannelId) + " " + std::to_string(move->m_nPoint));
        }
        return out;
    }

    // The holders are declared after the environment and the parser and are therefore destroyed
    // before them.
    FacadeEnv m_env;
    DGP::DGroupParser m_parser;
    GXM::CDeviceInfoImp m_deviceHolder;
    GXM::CPtzInstance m_ptzHolder;
    GXM::IPtzComponent* m_ptz = nullptr;
    LoginInfo m_login;
};

TEST_F(TaskPresetTest, SwitchedChannelsGoToTheirPresetsWhereTheUserMaySteer)
{
    // Cameras 1 and 2 each miss one condition: camera 1 has the right camera type but not the
    // right, camera 2 the reverse. An unknown device and a null id get the same -1.
    EXPECT_EQ(1, m_ptz->HasPtzRight("D$1$0$0"));
    EXPECT_EQ(-1, m_ptz->HasPtzRight("D$1$0$1"));
    EXPECT_EQ(-1, m_ptz->HasPtzRight("D$1$0$2")) << "right 8 also needs a PTZ camera";
    EXPECT_EQ(-1, m_ptz->HasPtzRight("X$1$0$0"));
    EXPECT_EQ(-1, m_ptz->HasPtzRight(nullptr));

    // Window 0 alternates between a camera that may be steered and one that may not. Window 2 uses
    // the steerable camera, so there only the preset numbers 0 and 256 can hold back a move.
    int id = AddTask("presets", {{Channel("D$1$0$0", 5, 7), Channel("D$1$0$1", 5, 3)},
                                 {Channel("D$1$0$2", 5, 4)},
                                 {Channel("D$1$0$0", 5, 0), Channel("D$1$0$0", 5, 256)}});
    ASSERT_EQ(0, m_task->StartTask(id, &m_grid, nullptr));
    m_grid.Take();
    StepAt(0);
    // Window 0 is now on camera 1, which is shown but gets no move to preset 3.
    StepAt(5000);
    StepAt(10000);
    // Only camera 0 moves, and only for presets 1 to 255: preset 7 twice
    // (steps 0 and 10 s of window 0); window 2 names 0 and 256.
    EXPECT_EQ((std::vector<std::string>{"D$1$0$0 7", "D$1$0$0 7"}), Moves(2));
}

}  // namespace
