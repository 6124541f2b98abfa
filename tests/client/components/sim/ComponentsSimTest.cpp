// PTZ, door access and the operation log, each through its component, the
// SDK's modules and the platform simulator with its device-level servers.
#include <cstring>
#include <mutex>

#include "ComponentsSimFixture.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCULoadCruise.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUPoint.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/client/CFLCUPtzNotify.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "client/components/COprLogHandle.h"
#include "client/components/CPtzInstance.h"
#include "client/components/FModulePro.h"
#include "client/components/IPtzComponent.h"
#include "client/components/IPtzListener.h"

using namespace simtest;

namespace {

// DEV1: camera 1 may be steered, camera 2 may not; DOOR1: one door.
const char kOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/><Device id="DOOR1"/></Department>
<Devices>
  <Device id="DEV1" type="65537" name="Dome" ip="127.0.0.1" port="37777" user="admin" status="1">
    <UnitNodes type="1" index="0" channelnum="2" subType="0">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1011" cameraType="2"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="11" cameraType="2"/>
    </UnitNodes>
  </Device>
  <Device id="DOOR1" type="458753" name="Doors" status="1">
    <UnitNodes type="7" index="0" channelnum="1"><Channel id="DOOR1$7$0$1" name="Front" status="1"/></UnitNodes>
  </Device>
</Devices></Organization>)";

class PtzLines : public GXM::IPtzListener {
public:
    int OnRightGrabed(const char* id, const char* name, const char* user, const char* level) override
    {
        m_lines.Add("grabbed " + std::string(id) + " " + name + " " + user + " " + level);
        return 0;
    }
    int OnQueryPrePoint(GXM::IPtzComponent*) override { return 0; }
    int OnQueryCruise(GXM::IPtzComponent*) override { return 0; }
    int OnPtzAutoUnlock(const char*) override { return 0; }
    int OnPtzLockResult(int, const char*, const char*, int) override { return 0; }
    int OnPtzLockByUser(int, const char*) override { return 0; }
    int OnPrepointOperResult(const char* id, const char* name, int number, int op, int result,
                             const char*) override
    {
        m_lines.Add("preset " + std::string(id) + " " + (name ? name : "") + " " + std::to_string(number) +
                    " " + std::to_string(op) + " " + std::to_string(result));
        return 0;
    }
    int OnCruiseOperResult(const char*, int, int) override { return 0; }
    int OnQuerySitInfoResult(const char*, int, int, int, int, int) override { return 0; }
    int OnDeviceInfoResult(GXM::DeviceInfoMsg_s*, int) override { return 0; }
    int OnDeviceStatusInfoResult(GXM::DeviceStatusInfoMsg_s*, int) override { return 0; }
    int OnDeviceOperationResult1(int) override { return 0; }
    int OnDeviceOperationResult2(int) override { return 0; }
    int OnDeviceOperationResult3(int) override { return 0; }
    int OnDeviceOperationResult4(int) override { return 0; }
    int OnDeviceOperationResult5(int) override { return 0; }
    int OnDeviceOperationResult6(int) override { return 0; }
    int OnDeviceOperationResult7(int) override { return 0; }
    Lines m_lines;
};

class DoorLines : public GXM::FModuleListener {
public:
    int OnModuleResult(const GXM::FModuleResult* r) override
    {
        std::string line = "kind " + std::to_string(r->kind) + " result " + std::to_string(r->result);
        if (r->kind == 0)
            line += " " + std::string(r->channelId);
        if (r->kind == 3)
            line +=
                " " + std::string(r->queriedId) + " " + r->holderName + " " + r->department + " " + r->mobile;
        m_lines.Add(line);
        return 0;
    }
    int OnCameraLinkChanged(const char*) override { return 0; }
    Lines m_lines;
};

class LogLines : public GXM::IOprLogListener {
public:
    int OnUploadOprLogResult(int sequence, int result, int value) override
    {
        m_lines.Add(std::to_string(sequence) + " " + std::to_string(result) + " " + std::to_string(value));
        return 0;
    }
    Lines m_lines;
};

// What a role simulator's handler saw, in order.
struct Seen {
    std::mutex mutex;
    std::vector<std::string> lines;
    void Add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(mutex);
        lines.push_back(line);
    }
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return lines;
    }
};

class ComponentsOnSim : public ComponentsSim {
protected:
    std::string Organisation() const override { return kOrg; }
    std::string LastChannel() const override { return "DOOR1$7$0$1"; }
    void StopComponents() override
    {
        if (m_ptz)
            m_ptz->UnInit();
        if (m_door)
            m_door->UnInit();
        if (m_oprLog)
            m_oprLog->DetachComponent();
    }

    // Listeners outlive the components, which the fixture ends first.
    PtzLines m_ptzLines;
    DoorLines m_asked, m_other;
    LogLines m_logLines;
    GXM::CPtzInstance m_ptzHolder;
    GXM::IPtzComponent* m_ptz = nullptr;
    GXM::FModuleInstance m_doorHolder;
    GXM::FModuleComponent* m_door = nullptr;
    GXM::COprLogHandleInstance m_logHolder;
    GXM::IOprLogHandleComponent* m_oprLog = nullptr;
};

TEST_F(ComponentsOnSim, PtzCommandsReachTheDeviceServerAndPresetAnswersTheListener)
{
    Seen seen;
    m_dms.SetHandler(CFLCUPtzRequest::kOperation, [&](CFLMessage* request) {
        if (auto* p = dynamic_cast<CFLCUPtzRequest*>(request))
            seen.Add(std::string("ptz ") + p->m_szId + " " + std::to_string(p->m_nChannelNo) + " direct " +
                     std::to_string(p->m_nDirect) + " step " + std::to_string(p->m_nStepX) + "," +
                     std::to_string(p->m_nStepY) + " stop " + std::to_string(p->m_nStop));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_dms.SetHandler(CFLCUPointRequest::kOperation, [&](CFLMessage* request) {
        if (auto* p = dynamic_cast<CFLCUPointRequest*>(request))
            seen.Add(std::string("point ") + p->m_szDevId + " " + std::to_string(p->m_nChannelNo) + " " +
                     std::to_string(p->m_nPoint) + " type " + std::to_string(p->m_nType));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_ptz = m_ptzHolder.CreatePtzInstance();
    ASSERT_EQ(0, m_ptz->Init(m_entity.get()));
    ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(m_device));
    PtzLines& listener = m_ptzLines;
    int id = -1;
    ASSERT_EQ(0, m_ptz->AddListener(&listener, id));

    EXPECT_EQ(1, m_ptz->HasPtzRight("DEV1$1$0$1"));
    EXPECT_EQ(-1, m_ptz->HasPtzRight("DEV1$1$0$2"));
    ASSERT_EQ(0, m_ptz->SetStep("DEV1$1$0$1", 6));
    ASSERT_GT(m_ptz->ControlDirection("DEV1$1$0$1", 3, false), 0);
    ASSERT_GT(m_ptz->ControlDirection("DEV1$1$0$1", 3, true), 0);
    ASSERT_GT(m_ptz->GotoPrePoint("DEV1$1$0$1", 7, "gate"), 0);
    ASSERT_TRUE(listener.m_lines.WaitFor("preset DEV1$1$0$1 gate 7 1 0"));
    EXPECT_EQ((std::vector<std::string>{"ptz DEV1 1 direct 3 step 6,6 stop 0",
                                        "ptz DEV1 1 direct 3 step 6,6 stop 1", "point DEV1 1 7 type 1"}),
              seen.All());
}

// Another user taking a locked dome releases it here and tells the listeners;
// a change of the channel's user data asks for its cruises again.
TEST_F(ComponentsOnSim, PtzNoticesOfTheDeviceServerAndTheCmsReachTheComponent)
{
    m_ptz = m_ptzHolder.CreatePtzInstance();
    ASSERT_EQ(0, m_ptz->Init(m_entity.get()));
    ASSERT_EQ(0, m_ptz->SetDeviceInfoComponent(m_device));
    PtzLines& listener = m_ptzLines;
    int id = -1;
    ASSERT_EQ(0, m_ptz->AddListener(&listener, id));
    ASSERT_GT(m_ptz->SetLock("DEV1$1$0$1", 1, 0), 0);
    ASSERT_TRUE(Eventually([&] { return m_ptz->IsPtzLocked("DEV1$1$0$1"); }));

    auto push = [&](uint32_t type, uint32_t channel) {
        auto* notice = new CFLCUPtzNotifyRequest;
        notice->AddRef();
        snprintf(notice->m_szId, sizeof notice->m_szId, "DEV1");
        snprintf(notice->m_szClientName, sizeof notice->m_szClientName, "operator");
        notice->m_nChannelNo = channel;
        notice->m_nMsgType = type;
        notice->m_nLevel = 3;
        EXPECT_EQ(1, m_dms.Push(notice));
        notice->Release();
    };
    push(2, 1);  // another kind of notice
    push(1, 9);  // a channel the device does not have
    push(1, 1);
    ASSERT_TRUE(listener.m_lines.WaitFor("grabbed DEV1$1$0$1 Gate operator 3"));
    EXPECT_FALSE(m_ptz->IsPtzLocked("DEV1$1$0$1"));
    EXPECT_EQ(1u, listener.m_lines.All().size());

    auto change = [&](uint64_t subType, uint64_t channel) {
        auto* notice = new CFLCUMessageRequest;
        notice->AddRef();
        notice->m_nCode = 79;
        notice->m_nParam1 = subType;
        notice->m_nParam2 = channel;
        snprintf(notice->m_szMsg1, sizeof notice->m_szMsg1, "DEV1");
        EXPECT_EQ(1, m_sim.Push(notice));
        notice->Release();
    };
    // Notices are handled in order: only the sub-type 2 ones ask.
    change(1, 1);
    change(2, 1);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCULoadCruiseRequest::kOperation, 1));
    change(2, 1);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCULoadCruiseRequest::kOperation, 2));
    std::vector<std::string> asked;
    for (const auto& r : m_sim.Requests())
        if (r.operation == CFLCULoadCruiseRequest::kOperation)
            asked.push_back(r.fields.at("devid") + " " + r.fields.at("channelno"));
    EXPECT_EQ((std::vector<std::string>{"DEV1 1", "DEV1 1"}), asked);
}

TEST_F(ComponentsOnSim, ADoorCommandAndACardQueryAnswerTheModuleThatAsked)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        platformsim::GroupState::Holder h;
        h.name = "Li Ming";
        h.department = "Security";
        h.mobile = "13800000000";
        State().holders["C-100"] = h;
    }
    Seen seen;
    m_pes.SetHandler(CFLCUDoorProgramRequest::kOperation, [&](CFLMessage* request) {
        if (auto* d = dynamic_cast<CFLCUDoorProgramRequest*>(request))
            seen.Add(std::string(d->m_szDeviceId) + " type " + std::to_string(d->m_nType));
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
    m_door = m_doorHolder.CreateFModuleInstance();
    ASSERT_EQ(0, m_door->Init(m_entity.get(), m_device));
    DoorLines& asked = m_asked;
    DoorLines& other = m_other;
    ASSERT_EQ(0, m_door->AddListener(&asked));
    ASSERT_EQ(0, m_door->AddListener(&other));
    ASSERT_GT(m_door->SetDoorCmd("DOOR1$7$0$1", 1, 0, 0, &asked), 0);
    ASSERT_TRUE(asked.m_lines.WaitFor("kind 0 result 0 DOOR1$7$0$1"));
    EXPECT_EQ((std::vector<std::string>{"DOOR1$1 type 1"}), seen.All());
    ASSERT_GT(m_door->QueryCardInfo("C-100", &asked), 0);
    ASSERT_TRUE(asked.m_lines.WaitFor("kind 3 result 0 C-100 Li Ming Security 13800000000"));
    ASSERT_GT(m_door->QueryCardInfo("C-404", &asked), 0);
    ASSERT_TRUE(Eventually([&] { return asked.m_lines.All().size() == 3; }));
    EXPECT_NE(0, asked.m_lines.All().back().find("kind 3 result 0")) << "an unknown card fails";
    EXPECT_TRUE(other.m_lines.All().empty()) << "answers go to the module that asked";
}

TEST_F(ComponentsOnSim, AnOperatorActionIsUploadedAsALogRecord)
{
    m_oprLog = m_logHolder.CreateOprLogHandleInstance();
    ASSERT_EQ(0, m_oprLog->Init(m_entity.get()));
    m_oprLog->SetEnable(1);
    LogLines& listener = m_logLines;
    ASSERT_EQ(0, m_oprLog->AddListener(&listener, 42));
    int seq = m_oprLog->UploadOprLog(3, 1700000000, "DEV1$1$0$1", "opened the gate camera", 42);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(listener.m_lines.WaitFor(std::to_string(seq) + " 0 42"));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUOptNotifyRequest::kOperation, 1));
    platformsim::Received log;
    for (const auto& r : m_sim.Requests())
        if (r.operation == CFLCUOptNotifyRequest::kOperation)
            log = r;
    EXPECT_EQ("1700000000", log.fields["time"]);
    EXPECT_EQ("3", log.fields["type"]);
    EXPECT_EQ("DEV1$1$0$1", log.fields["channelid"]);
    EXPECT_EQ("opened the gate camera", log.fields["msg1"]);
}

}  // namespace
