// The demo site that scripts/run serves and the large site of the
// benchmarks: what our group parser reads from them, and the simulator
// program's demo options seen through the SDK with its real modules.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/GeneralFileMsg.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimPowerEnv.h"
#include "support/Process.h"

namespace {

const std::string kDemo = std::string(KVA_SOURCE_DIR) + "/platformsim/demo";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Parse(DGP::DGroupParser& parser, std::string text)
{
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
}

std::vector<std::string> DeviceCodes(DGP::DGroupParser& parser)
{
    std::vector<std::string> codes(static_cast<size_t>(std::max(0, parser.GetDeviceCount())));
    if (!codes.empty()) {
        EXPECT_EQ(0, parser.GetDeviceCodes(codes.data(), static_cast<int>(codes.size())));
    }
    return codes;
}

TEST(DemoSite, HoldsEveryKindOfDeviceInDeepDepartments)
{
    DGP::DGroupParser parser;
    ASSERT_NO_FATAL_FAILURE(Parse(parser, ReadAll(kDemo + "/org.xml")));
    platformsim::PlatformSim sim;
    EXPECT_TRUE(sim.SetOrganisation(ReadAll(kDemo + "/org.xml")));

    // Device: its type, status (1 on line, 2 off) and channels per unit type.
    struct Expected {
        const char* id;
        int type;
        int status;
        std::map<int, int> units;
    };
    const Expected expected[] = {
        {"DEMO-NVR-01", 1, 1, {{1, 4}, {4, 1}}},
        {"DEMO-IPC-01", 5, 1, {{1, 2}}},
        {"DEMO-PC-01", 405, 1, {{1, 2}}},
        {"DEMO-IPC-02", 5, 1, {{1, 2}}},
        {"DEMO-PTZ-01", 5, 1, {{1, 1}}},
        {"DEMO-NVR-02", 301, 1, {{1, 4}, {3, 1}, {4, 1}}},
        {"DEMO-IPC-03", 2, 1, {{1, 2}}},
        {"DEMO-IPC-04", 2, 2, {{1, 1}}},
        {"DEMO-ENV-01", 801, 1, {{10, 6}}},
        {"DEMO-SRV-01", 101, 1, {}},
        {"DEMO-ANA-01", 505, 1, {{1, 1}}},
        {"DEMO-AH-01", 601, 1, {{3, 4}, {4, 1}}},
        {"DEMO-DOOR-01", 701, 1, {{7, 2}}},
        {"DEMO-INT-01", 901, 1, {{8, 1}}},
        {"DEMO-INT-02", 902, 2, {{8, 1}}},
        {"DEMO-DEC-01", 202, 1, {{2, 2}, {5, 1}, {6, 2}}},
        {"DEMO-DEC-02", 301, 1, {{2, 2}}},  // its first output drives a screen joined of two TVs
        {"DEMO-ENC-01", 1, 1, {{1, 3}}},
        {"DEMO-NVR-03", 3, 2, {{1, 2}}},
        {"DEMO-TRF-01", 501, 1, {{1, 2}}},
        {"DEMO-BAY-01", 501, 1, {}},  // its two channels are bays, not cameras
        {"DEMO-ENT-01", 508, 1, {}},  // an entrance and exit bay
        // One device of each kind the intelligent-analysis pages list.
        {"DEMO-IVSF-01", 404, 1, {{1, 1}}},
        {"DEMO-IVSB-01", 402, 1, {{1, 2}}},
        {"DEMO-ISD-01", 401, 1, {{1, 1}}},
        {"DEMO-IVSM-01", 406, 1, {{1, 2}}},
    };
    EXPECT_EQ(static_cast<int>(std::size(expected)), parser.GetDeviceCount());
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        DGP::DeviceInfo device;
        ASSERT_EQ(0, parser.GetDeviceInfo(e.id, &device));
        EXPECT_EQ(e.type, device.m_nDevType);
        EXPECT_EQ(e.status, device.m_nStatus);
        EXPECT_FALSE(device.m_strName.empty());
        for (int unit : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            const auto it = e.units.find(unit);
            EXPECT_EQ(it == e.units.end() ? 0 : it->second,
                      std::max(0, parser.GetUnitChannelCount(e.id, unit, 0)))
                << "unit " << unit;
        }
    }

    // The sensors of the power and environment unit, one of each kind.
    std::set<int> sensors;
    for (int i = 0; i < 6; ++i) {
        DGP::DynChannelInfo channel;
        ASSERT_EQ(0, parser.GetChannelInfo(("DEMO-ENV-01$10$0$" + std::to_string(i)).c_str(), channel));
        sensors.insert(channel.m_nChannelType);
    }
    EXPECT_EQ((std::set<int>{1850, 1855, 1881, 1882, 1884, 1899}), sensors);
    // Each sensor's code is the one the demo's power-and-environment server reports it with.
    for (const platformsim::SimPowerEnv::Sensor& sensor : platformsim::SimPowerEnv::DemoSensors()) {
        DGP::DynChannelInfo channel;
        ASSERT_EQ(0, parser.GetChannelInfo(sensor.channelId.c_str(), channel)) << sensor.channelId;
        EXPECT_EQ(std::to_string(sensor.sensorCode), channel.m_strCode) << sensor.channelId;
    }
    // Fixed, PTZ and dome cameras.
    std::set<int> cameras;
    for (const char* id : {"DEMO-IPC-03$1$0$0", "DEMO-ENC-01$1$0$1", "DEMO-ENC-01$1$0$2"}) {
        DGP::EncChannelInfo channel;
        ASSERT_EQ(0, parser.GetChannelInfo(id, channel));
        cameras.insert(channel.m_nCameraType);
    }
    EXPECT_EQ((std::set<int>{0, 1, 2}), cameras);

    // Five levels below the site, and the root keeps its two departments.
    std::string code = "001001002001001";
    int depth = 0;
    for (std::string parent; parser.GetParentDepCode(code.c_str(), parent) == 0 && !parent.empty();
         code = parent)
        ++depth;
    EXPECT_EQ(4, depth);
    EXPECT_EQ("001", code);
    EXPECT_EQ(2, parser.GetDepMemberCount("001", 0));
    DGP::DepInfo room;
    ASSERT_EQ(0, parser.GetDepInfo("001001002001001", room));
    EXPECT_EQ("机房", room.m_strName);
}

TEST(DemoSite, TheLargeSiteHasTwoThousandEncodersAndARecorderOf256)
{
    DGP::DGroupParser parser;
    ASSERT_NO_FATAL_FAILURE(Parse(parser, platformsim::PlatformSim::LargeSiteXml()));
    const std::vector<std::string> codes = DeviceCodes(parser);
    ASSERT_EQ(2001u, codes.size());
    std::map<int, int> bySize;
    long channels = 0;
    for (const std::string& code : codes) {
        const int n = parser.GetUnitChannelCount(code.c_str(), 1, 0);
        ++bySize[n];
        channels += n;
    }
    EXPECT_EQ((std::map<int, int>{{24, 2000}, {256, 1}}), bySize);
    EXPECT_EQ(2000L * 24 + 256, channels);
    EXPECT_EQ(40, parser.GetDepMemberCount("001", 0));  // the areas
    platformsim::PlatformSim sim;
    EXPECT_TRUE(sim.SetOrganisation(platformsim::PlatformSim::LargeSiteXml()));
}

// What the SDK delivers to a component: device status notices and owner files.
class Delivered {
public:
    static int OnMsg(int, RWSdk::RWSDKCBMessage* payload, void* user)
    {
        auto* self = static_cast<Delivered*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        if (auto* status = dynamic_cast<RWSdk::DevStatusNotifyMsg*>(payload))
            self->m_statuses.emplace_back(status->m_szDeviceId, status->m_nStatus);
        else if (auto* file = dynamic_cast<RWSdk::GetOwnerFileMsg*>(payload))
            self->m_files.emplace_back(file->m_nResult, file->m_strData);
        else if (payload->m_nTypeId == RWSdk::RWSDK_CMD_LOGIN)
            self->m_logins.push_back(payload->m_nResult);
        else if (payload->m_nTypeId == RWSdk::RWSDK_CMD_GET_GROUP &&
                 payload->m_nKind == RWSdk::RWSDK_MSG_KIND_RESPONSE)
            self->m_groups.push_back(payload->m_nResult);
        self->m_cond.notify_all();
        return 0;
    }
    template <class Pred>
    bool WaitFor(Pred done, int seconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::seconds(seconds), [&] { return done(*this); });
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<std::pair<std::string, int>> m_statuses;
    std::vector<std::pair<int, std::string>> m_files;
    std::vector<int> m_logins;
    std::vector<int> m_groups;
};

// The SDK with its real modules logged in as admin, what it delivers kept.
class DemoSiteProgram : public ::testing::Test {
protected:
    void TearDown() override { Close(); }
    void LogIn(int port)
    {
        m_entity = std::make_unique<RWSdk::RWSDKEntityImpl>(1, &RWSdk::GetDefaultModuleFactory());
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        // Device status notices come through the PTZ facade, as to the device tree.
        m_ptz = m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PTZ);
        ASSERT_TRUE(m_general && m_ptz);
        ASSERT_EQ(0, m_general->AddCallbackInfo(&Delivered::OnMsg, &m_seen));
        ASSERT_EQ(0, m_ptz->AddCallbackInfo(&Delivered::OnMsg, &m_seen));
        ASSERT_GT(m_general->Login("127.0.0.1", port, "admin", "admin", 1), 0);
        ASSERT_TRUE(m_seen.WaitFor([](Delivered& d) { return !d.m_logins.empty(); }, 20));
        ASSERT_EQ(0, m_seen.m_logins.front());
    }
    void Close()
    {
        if (!m_entity)
            return;
        if (m_general)
            m_general->DelCallbackInfo(&Delivered::OnMsg, &m_seen);
        if (m_ptz)
            m_ptz->DelCallbackInfo(&Delivered::OnMsg, &m_seen);
        m_entity->UnInit();
        m_entity.reset();
    }

    Delivered m_seen;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    RWSdk::IRWSDKFuncBase* m_ptz = nullptr;
};

// The program as scripts/run starts it, but toggling every second.
TEST_F(DemoSiteProgram, ServesAdminsFavouritesAndPushesTheTogglingDevice)
{
    kva_test::Process sim;
    ASSERT_TRUE(sim.Start({KVA_PLATFORMSIM_EXE, "--port", "0", "--users", kDemo + "/users.txt", "--org",
                           kDemo + "/org.xml", "--favourites", kDemo + "/favorite.xml", "--plain", "--toggle",
                           "DEMO-ENC-01:1"}));
    // It says the port it listens on once it does.
    const int port = sim.WaitForListening(60000);
    ASSERT_GT(port, 0);
    ASSERT_NO_FATAL_FAILURE(LogIn(port));

    ASSERT_GT(m_general->GetOwnerFile("favorite.xml", -1), 0);
    ASSERT_TRUE(m_seen.WaitFor([](Delivered& d) { return !d.m_files.empty(); }, 20));
    EXPECT_EQ(0, m_seen.m_files.front().first);
    // As kept, less the names of each language: the program was given none.
    platformsim::PlatformSim names;
    EXPECT_EQ(names.LocalisedNames(ReadAll(kDemo + "/favorite.xml")), m_seen.m_files.front().second);
    EXPECT_EQ(std::string::npos, m_seen.m_files.front().second.find("name_en="));

    // Off line, then back, then off again: each change arrives once, for that device.
    ASSERT_TRUE(m_seen.WaitFor([](Delivered& d) { return d.m_statuses.size() >= 3; }, 20));
    {
        std::lock_guard<std::mutex> lock(m_seen.m_mutex);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ("DEMO-ENC-01", m_seen.m_statuses[i].first);
            if (i > 0) {
                EXPECT_NE(m_seen.m_statuses[i - 1].second, m_seen.m_statuses[i].second);
            }
            EXPECT_TRUE(m_seen.m_statuses[i].second == 1 || m_seen.m_statuses[i].second == 2);
        }
    }
    Close();
    kill(sim.Pid(), SIGTERM);
    EXPECT_EQ(0, sim.Wait(10000));
    EXPECT_EQ("", sim.Errors()) << "the simulator found faults";
}

// Several toggled devices each flip at their own periods, off line first, every
// change pushed once for that device; the entrance is off line one second in three.
TEST_F(DemoSiteProgram, EachToggledDeviceFlipsOnItsOwn)
{
    kva_test::Process sim;
    ASSERT_TRUE(sim.Start({KVA_PLATFORMSIM_EXE, "--port", "0", "--users", kDemo + "/users.txt", "--org",
                           kDemo + "/org.xml", "--plain", "--toggle", "DEMO-ENC-01:1", "--toggle",
                           "DEMO-ENT-01:2:1"}));
    const int port = sim.WaitForListening(60000);
    ASSERT_GT(port, 0);
    ASSERT_NO_FATAL_FAILURE(LogIn(port));
    using Statuses = std::vector<std::pair<std::string, int>>;
    const auto of = [](const Statuses& all, const std::string& device) {
        std::vector<int> statuses;
        for (const auto& s : all)
            if (s.first == device)
                statuses.push_back(s.second);
        return statuses;
    };
    ASSERT_TRUE(
        m_seen.WaitFor([&](Delivered& d) { return of(d.m_statuses, "DEMO-ENT-01").size() >= 2; }, 20));
    Statuses all;
    {
        std::lock_guard<std::mutex> lock(m_seen.m_mutex);
        all = m_seen.m_statuses;
    }
    for (const char* device : {"DEMO-ENC-01", "DEMO-ENT-01"}) {
        const std::vector<int> statuses = of(all, device);
        ASSERT_GE(statuses.size(), 2u) << device;
        EXPECT_EQ(2, statuses[0]) << device;
        for (size_t i = 1; i < statuses.size(); ++i)
            EXPECT_EQ(statuses[i - 1] == 1 ? 2 : 1, statuses[i]) << device << " change " << i;
    }
    // The faster one has flipped more often.
    EXPECT_GT(of(all, "DEMO-ENC-01").size(), of(all, "DEMO-ENT-01").size());
    for (const auto& s : all)
        EXPECT_TRUE(s.first == "DEMO-ENC-01" || s.first == "DEMO-ENT-01") << s.first;
    Close();
    kill(sim.Pid(), SIGTERM);
    EXPECT_EQ(0, sim.Wait(10000));
    EXPECT_EQ("", sim.Errors()) << "the simulator found faults";
}

// A toggle names a device and whole seconds on line and, if given, off line.
TEST(DemoSiteToggle, AMalformedToggleIsRefusedWithTheUsage)
{
    for (const char* bad : {"DEMO-ENC-01", "DEMO-ENC-01:", ":5", "DEMO-ENC-01:0", "DEMO-ENC-01:5:",
                            "DEMO-ENC-01:5:0", "DEMO-ENC-01:5:x", "DEMO-ENC-01:5:3:1", "DEMO-ENC-01:1.5"}) {
        std::string output, errors;
        EXPECT_EQ(
            2, kva_test::RunProgram({KVA_PLATFORMSIM_EXE, "--port", "0", "--toggle", bad}, &output, &errors))
            << bad;
        EXPECT_NE(std::string::npos, errors.find("usage:")) << bad;
    }
}

// A device pushed off line stays so in a tree the client downloads later.
TEST_F(DemoSiteProgram, APushedStatusHoldsInTheTreeDownloadedAfterIt)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.SetOrganisation(ReadAll(kDemo + "/org.xml")));
    sim.SetDigest(false);
    EXPECT_FALSE(sim.SetDeviceStatus("NO-SUCH-DEVICE", 2));
    ASSERT_NO_FATAL_FAILURE(LogIn(sim.Port()));

    EXPECT_EQ(1, sim.PushDeviceStatus("DEMO-ENC-01", 2));
    ASSERT_TRUE(m_seen.WaitFor([](Delivered& d) { return !d.m_statuses.empty(); }, 20));
    EXPECT_EQ((std::pair<std::string, int>("DEMO-ENC-01", 2)), m_seen.m_statuses.front());
    ASSERT_GT(m_general->GetGroup("001", 0, -1), 0);
    ASSERT_TRUE(m_seen.WaitFor([](Delivered& d) { return !d.m_groups.empty(); }, 20));
    EXPECT_EQ(0, m_seen.m_groups.front());
    int status = 0;
    EXPECT_EQ(0, m_entity->GetGroupParser(2)->GetDeviceStatus("DEMO-ENC-01", status));
    EXPECT_EQ(2, status);
    Close();
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
