// The worker end to end: the SDK entity's facades, its group parser, and
// notices delivered through the callback as the SDK's callback thread does.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "client/data/DeviceInfo/CDeviceInfo.h"

using namespace GXM;

namespace {

// Receives both listener and init callbacks. They arrive on the worker of CDeviceInfo while the
// test runs on its own thread, so the shared fields are written under the lock; last keeps just
// the newest status of an id.
struct InfoRecorder : IDeviceInfoListener, IInitCallback {
    int OnStatusChange(const std::string& id, int, int status) override
    {
        std::lock_guard<std::mutex> guard(lock);
        last[id] = status;
        ++changes;
        return 0;
    }
    int OnGroupChange(int kind, const std::string& code) override
    {
        std::lock_guard<std::mutex> guard(lock);
        // Kind and code are joined without a separator, so kind 4 with an empty code is recorded
        // as 4.
        groups.push_back(std::to_string(kind) + code);
        return 0;
    }
    int OnGrantChange() override { return 0; }
    int OnInitCallback(int type, int ret) override
    {
        std::lock_guard<std::mutex> guard(lock);
        inits.push_back(std::to_string(type) + " " + std::to_string(ret));
        return 0;
    }
    std::mutex lock;
    std::map<std::string, int> last;
    int changes = 0;
    std::vector<std::string> groups;
    std::vector<std::string> inits;
};

const char* kInfoOrg = R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="one" status="1" type="65537"><UnitNodes type="1"><Channel id="DEV1$1$0$0" channelType="1" rights="1"/></UnitNodes></Device>
</Devices></Organization>)";

}  // namespace

TEST(CDeviceInfo, OrganisationAnswerAndAStormOfNotices)
{
    // Declared first so that it outlives info, which is given its address.
    RWSdk::RWSDKEntityImpl entity(1);
    std::string text = kInfoOrg;
    ASSERT_EQ(0, entity.GetGroupParser(2)->LoadBuffer(text.data(), text.size(), 0));

    CDeviceInfo info;
    InfoRecorder recorder;
    EXPECT_EQ(-7001, info.SetIRWSDKEntity(nullptr));
    ASSERT_EQ(0, info.SetIRWSDKEntity(&entity));
    ASSERT_EQ(0, info.SetInitCallback(&recorder));
    ASSERT_EQ(0, info.AddListener(&recorder));
    EncChannelInfo camera;
    // The parser already holds the organisation, yet the queries see nothing until the answer
    // notice below has been handled.
    EXPECT_EQ(-1, info.Queries().GetChannelInfo("DEV1$1$0$0", camera)) << "nothing before the organisation";

    RWSdk::GetGroupMsg answer;
    answer.m_nKind = 1;
    EXPECT_EQ(0, CDeviceInfo::RWSDKCallback(0, &answer, &info));
    // The callback may return before the work is done. Waiting here lets the worker finish, so the
    // recorder's lists can be compared without the lock.
    info.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"4"}), recorder.groups);
    EXPECT_EQ((std::vector<std::string>{"2 0"}), recorder.inits);
    EXPECT_EQ(0, info.Queries().GetChannelInfo("DEV1$1$0$0", camera));

    // Notices from one thread, queries from three others.
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                int state = 0;
                info.Queries().GetChannelState("CH5$1$0$0", state);
                info.Queries().GetDeviceState("DEV1", state);
                EncChannelInfo c;
                info.Queries().GetChannelInfo("DEV1$1$0$0", c);
            }
        });
    }
    std::thread sdk([&] {
        for (int i = 0; i < 10000; ++i) {
            // Odd steps report channels CH1 to CH19, even ones devices D0 to D28. A notice is a
            // local that dies with its step, so what the worker needs has to be taken from it
            // during the call.
            if (i % 2) {
                RWSdk::ChnlStatusNotifyMsg n;
                std::string id = "CH" + std::to_string(i % 20) + "$1$0$0";
                strcpy(n.m_szChannelId, id.c_str());
                // The status flips once per 20 steps: i = 9999 gives 499, which is odd, so 1, and
                // the checks below expect that to read as state 0.
                n.m_nStatus = (i / 20) % 2 ? 1 : 2;
                CDeviceInfo::RWSDKCallback(0, &n, &info);
            } else {
                RWSdk::DevStatusNotifyMsg n;
                std::string id = "D" + std::to_string(i % 30);
                strcpy(n.m_szDeviceId, id.c_str());
                n.m_nStatus = static_cast<uint8_t>(i % 4 == 0 ? 1 : 2);
                CDeviceInfo::RWSDKCallback(0, &n, &info);
            }
        }
    });
    sdk.join();
    // Joining first makes sure that the last notice has been handed over, then the wait lets the
    // worker finish them. The readers are stopped afterwards so that they run against the whole
    // storm.
    info.WaitIdle();
    stop = true;
    for (std::thread& t : readers)
        t.join();

    // The last notice of each: channels i = 9981..9999 odd, (i / 20) % 2 == 1: online.
    for (int c = 1; c < 20; c += 2) {
        int state = -1;
        ASSERT_EQ(0, info.Queries().GetChannelState(("CH" + std::to_string(c) + "$1$0$0").c_str(), state));
        EXPECT_EQ(0, state) << c;
    }
    {
        std::lock_guard<std::mutex> guard(recorder.lock);
        for (int d = 0; d < 30; d += 2) {
            // Finds the last step that reported device d, the largest i up to 9999 with i % 30 ==
            // d. For d = 2, 9997 % 30 is 7, giving 9992, a multiple of 4, so status 1; d = 0 gives
            // 9990 and status 2.
            int lastI = 9999 - ((9999 - d) % 30);
            if (lastI % 2)
                lastI -= 30;
            EXPECT_EQ(lastI % 4 == 0 ? 1 : 2, recorder.last["D" + std::to_string(d)]) << d;
        }
    }
    EXPECT_EQ(0, info.UnInit());
    EXPECT_EQ(-7003, info.GetOrgFromSvr()) << "no General facade, no request";
}

TEST(CDeviceInfo, DeletionNoticesCarryTheChannelsOfTheDevice)
{
    RWSdk::RWSDKEntityImpl entity(1);
    std::string text = kInfoOrg;
    ASSERT_EQ(0, entity.GetGroupParser(2)->LoadBuffer(text.data(), text.size(), 0));
    CDeviceInfo info;
    struct Deletions : InfoRecorder {
        int OnDeviceChange(int change, const std::string&, const std::string& dev, const std::string& name,
                           const std::string& channels) override
        {
            seen.push_back(std::to_string(change) + " " + dev + " " + name + " " + channels);
            return 0;
        }
        std::vector<std::string> seen;
    } recorder;
    ASSERT_EQ(0, info.SetIRWSDKEntity(&entity));
    info.AddListener(&recorder);

    RWSdk::OrgChangeMsg removed;
    // A change of kind 3, whose text is the device id, a dollar sign and the department, reaches
    // listeners as change 1.
    removed.m_nChangeKind = 3;
    strcpy(removed.m_szText, "DEV1$001");
    EXPECT_EQ(-7001, CDeviceInfo::RWSDKCallback(0, &removed, &info)) << "no organisation yet";

    RWSdk::GetGroupMsg answer;
    answer.m_nKind = 1;
    CDeviceInfo::RWSDKCallback(0, &answer, &info);
    info.WaitIdle();
    // The device is deleted right after this call, perhaps before the worker gets to the notice,
    // so its name and channel list have to be collected inside the callback.
    EXPECT_EQ(0, CDeviceInfo::RWSDKCallback(0, &removed, &info));
    entity.GetGroupParser(2)->DeleteDevice("DEV1");  // the SDK applies the deletion after the callback
    info.WaitIdle();
    // One entry: the notice refused before the organisation arrived was not kept for later.
    EXPECT_EQ((std::vector<std::string>{"1 DEV1 one DEV1$1$0$0"}), recorder.seen);
}
