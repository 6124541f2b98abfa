// An alarm scheme set through the alarm analysis component, then an alarm the
// alarm server reports, matched to it and delivered with its linked videos:
// the log-in, the SDK's modules, the platform simulator and an ADS role.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ComponentsSimFixture.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLReportAlarm.h"
#include "cfl/client/CFLSetAlarmEnable.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IAlarmListener.h"
#include "client/components/XMLAlarmParser.h"

using namespace simtest;

namespace {

// One device with three channels. An alarm report names a channel by device id and number, while
// listener lines and linked videos use the full id, so channel 1 of DEV1 appears as DEV1$1$0$1.
// The ids here, in kScheme, in LastChannel and in the expected lines have to change together.
const char kAlarmOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/></Department>
<Devices>
  <Device id="DEV1" type="65537" name="Gatehouse" status="1">
    <UnitNodes type="1" index="0" channelnum="3" subType="0">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1111111"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="1111111"/>
      <Channel id="DEV1$1$0$3" name="Roof" channelType="1" status="1" rights="1111111"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

// Video loss (type 1) on the gate camera, all day at grade 2, shows the
// yard and the roof.
const char kScheme[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm>"
    "<AlarmMetadata schemeID=\"301\" templateID=\"0\" toDomain=\"\" schemeName=\"gate watch\" "
    "configType=\"0\" "
    "/>"
    "<AlarmLink schemeID=\"301\" ruleID=\"5\" toDomain=\"\"><Todo><![CDATA["
    "<AlarmConfig><Notice><AlarmType id=\"1\" name=\"loss\" file=\"loss.wav\" /></Notice>"
    "<Other><TimePeriod defaultlevel=\"4\" divide=\"1\"><Period beginhour=\"0\" beginmin=\"0\" "
    "beginsec=\"0\" "
    "endhour=\"23\" endmin=\"59\" endsec=\"59\" level=\"2\" /></TimePeriod></Other>"
    "<LinkVideo><Video ruleID=\"5\">"
    "<Content deviceid=\"DEV1$1$0$3\" staytime=\"10\" prepoint=\"2\" devicename=\"Roof\" />"
    "<Content deviceid=\"DEV1$1$0$2\" staytime=\"10\" prepoint=\"0\" devicename=\"Yard\" />"
    "</Video></LinkVideo></AlarmConfig>]]></Todo></AlarmLink>"
    "<AlarmEnable schemeID=\"301\" ruleID=\"5\" toDomain=\"\"><Type><AlarmType type=\"1\" baseType=\"1\" "
    "/></Type>"
    "<Object><Device id=\"DEV1\"><Channel num=\"1\" /></Device></Object></AlarmEnable></Alarm>";

// Turns the callbacks a test cares about into text lines, so that the test thread can wait for one
// with WaitFor instead of sharing variables with the component. The remaining callbacks just
// return 0 and leave no line.
class AlarmLines : public GXM::IAlarmListener {
public:
    int OnAlarmNotify(GXM::AlarmLinkInfo* info) override
    {
        std::string videos;
        // Ids are appended in the container's own order, not the scheme's: kScheme lists the roof
        // before the yard, yet the expected line has DEV1$1$0$2 before DEV1$1$0$3.
        for (const auto& v : info->videos)
            videos += " " + v.first;
        // Each id brings its own leading space, so an alarm without linked videos ends in the bare
        // word "videos". Tests compare this text, so a change of wording breaks their waits.
        m_lines.Add("alarm " + info->sourceId + " grade " + std::to_string(info->grade) + " scheme " +
                    info->schemeName + " videos" + videos);
        return 0;
    }
    int OnSaveAlarmScheme(int result, int64_t, const char* name) override
    {
        // A null name becomes empty text, because adding a null pointer to a std::string is
        // undefined. A successful save of "gate watch" gives "save 0 gate watch".
        m_lines.Add("save " + std::to_string(result) + " " + (name ? name : ""));
        return 0;
    }
    int OnDelAlarmScheme(int, int64_t, const char*) override { return 0; }
    int OnUpdateTimeTemplate(GXM::AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(GXM::AlarmCtrl_Notify_MsgType_e, int64_t, const char*, const char*) override
    {
        return 0;
    }
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg*) override { return 0; }
    Lines m_lines;
};

class AlarmOnSim : public ComponentsSim {
protected:
    std::string Organisation() const override { return kAlarmOrg; }
    std::string LastChannel() const override { return "DEV1$1$0$3"; }
    // The analysis is enabled, given its listener and attached to the log-in operation before the
    // log-in starts, because the first test expects the log-in itself to have subscribed with the
    // alarm server.
    void BeforeLogin() override
    {
        m_alarm = m_holder.CreateAlarmAnalyseInstance();
        m_alarm->SetAnalyseEnable(1);
        ASSERT_EQ(0, m_alarm->AddListener(&m_listener));
        ASSERT_EQ(0, m_init->SetAlarmAnalyse(m_alarm));
    }
    void StopComponents() override
    {
        // The pointer is still null if set-up ended before BeforeLogin created the instance.
        if (m_alarm)
            m_alarm->UnInit();
    }
    // Reports an alarm of the gate camera from the alarm server.
    void Report(uint32_t channel, uint32_t type)
    {
        // The message is reference counted. This reference keeps it alive through the calls below
        // and is given up by the Release at the end.
        auto* report = new CFLReportAlarmRequest;
        report->AddRef();
        report->m_strDeviceID = "DEV1";
        report->m_nChannel = channel;
        report->m_nType = type;
        // The id follows from the arguments: Report(2, 1) gives "A-2-1". Repeating a pair repeats
        // the id.
        report->m_strAlarmID = "A-" + std::to_string(channel) + "-" + std::to_string(type);
        // The fields must be set by now, since the body is built from them and its bytes and
        // length are then passed to the HTTP part. The content length has to equal that body
        // length.
        ASSERT_EQ(0, report->BuildBody());
        report->Http().SetBody(report->GetBody(), report->GetBodyLength());
        report->Http().m_nContentLength = report->GetBodyLength();
        // An EXPECT rather than an ASSERT, so that Release still runs when the result differs.
        EXPECT_EQ(1, m_ads.Push(report));
        report->Release();
    }

    GXM::CAlarmAnalyseInstance m_holder;
    GXM::IAlarmAnalyse* m_alarm = nullptr;
    AlarmLines m_listener;
};

// Another client of the same platform: its own SDK, log-in and alarm
// analysis, which loads the platform's schemes as it logs in.
class OtherClient {
public:
    void Login(int port)
    {
        // The entity comes first because the log-in operation is handed a raw pointer to it.
        // Listener and alarm analysis are attached before Login, and the function returns once the
        // steps report that initialisation has finished.
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        m_alarm = m_holder.CreateAlarmAnalyseInstance();
        m_alarm->SetAnalyseEnable(1);
        ASSERT_EQ(0, m_alarm->AddListener(&m_listener));
        ASSERT_EQ(0, m_init->SetAlarmAnalyse(m_alarm));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", port, "operator", "operator"));
        ASSERT_TRUE(m_steps.m_lines.WaitFor("Client Init OK"));
    }
    void Stop()
    {
        // Stops in reverse order of use: alarm analysis, then the log-in operation, then the
        // entity it points to. The null checks and resets make it harmless before Login or when
        // called twice.
        if (m_alarm)
            m_alarm->UnInit();
        m_alarm = nullptr;
        if (m_init)
            m_init->DetachComponent();
        m_init = nullptr;
        m_entity.reset();
    }

    // Members are destroyed in reverse order, so the listeners would go before the holders and the
    // entity. Stop therefore has to run while all of them still exist.
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    InitSteps m_steps;
    GXM::CAlarmAnalyseInstance m_holder;
    GXM::IAlarmAnalyse* m_alarm = nullptr;
    AlarmLines m_listener;
};

class LargeSchemeOnSim : public AlarmOnSim {
protected:
    void StopComponents() override
    {
        // The second client stops before the fixture's own. In a test that never logged it in, its
        // pointers are null and Stop does nothing.
        m_other.Stop();
        AlarmOnSim::StopComponents();
    }
    OtherClient m_other;
};

// A scheme of sources sources, each raising video loss and showing the roof.
std::string SchemeOfSources(int sources)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm>"
        "<AlarmMetadata schemeID=\"302\" templateID=\"0\" toDomain=\"\" schemeName=\"all sites\" "
        "configType=\"0\" />"
        "<AlarmLink schemeID=\"302\" ruleID=\"5\" toDomain=\"\"><Todo><![CDATA["
        "<AlarmConfig><Notice><AlarmType id=\"1\" name=\"loss\" file=\"loss.wav\" /></Notice>"
        "<LinkVideo><Video ruleID=\"5\">"
        "<Content deviceid=\"DEV1$1$0$3\" staytime=\"10\" prepoint=\"2\" devicename=\"Roof\" />"
        "</Video></LinkVideo></AlarmConfig>]]></Todo></AlarmLink>"
        "<AlarmEnable schemeID=\"302\" ruleID=\"5\" toDomain=\"\"><Type><AlarmType type=\"1\" "
        "baseType=\"1\" /></Type><Object>";
    // Ids start at SITE1000, so 400 sources run from SITE1000 to SITE1399. Each entry is 69
    // characters long, about 27,600 in all.
    for (int i = 0; i < sources; ++i)
        text += "<Device id=\"SITE" + std::to_string(1000 + i) +
                "\"><Channel num=\"1\" /><Channel num=\"2\" "
                "/></Device>";
    return text + "</Object></AlarmEnable></Alarm>";
}

TEST_F(AlarmOnSim, ASchemeSetMatchesTheServersAlarmAndDeliversItsLinkedVideos)
{
    // The log-in subscribed the catch-all with the alarm server.
    const uint32_t enable = CFLSetAlarmEnableRequest::kOperation;
    ASSERT_TRUE(m_ads.WaitForCount(enable, 1));
    // Counted after the wait, as the baseline against which the scheme's own subscription is
    // recognised below.
    const int subscribed = m_ads.CountOf(enable);

    GXM::AlarmSchemeData scheme;
    std::string text = kScheme;
    GXM::XMLAlarmParser reader(&scheme);
    // The parser gets a pointer into a writable copy and fills the scheme it was constructed with.
    ASSERT_EQ(0, reader.LoadFromBuffer(&text[0], text.size(), false));
    // The id 301 repeats the schemeID in kScheme. A return of 0 is not yet the outcome of the
    // save, which arrives through OnSaveAlarmScheme.
    ASSERT_EQ(0, m_alarm->SaveAlarmScheme("gate watch", 0, 1, "night shift", 301, &scheme));
    ASSERT_TRUE(m_listener.m_lines.WaitFor("save 0 gate watch"));
    {
        // The simulator's state is shared, so it is read under its mutex. The block ends before
        // the next wait, so the lock is not held while waiting.
        std::lock_guard<std::mutex> guard(State().mutex);
        ASSERT_EQ(1u, State().schemes.size()) << "the platform keeps it";
        EXPECT_EQ("gate watch", State().schemes.begin()->second.name);
        EXPECT_EQ(1, State().schemes.begin()->second.status);
    }
    ASSERT_TRUE(m_ads.WaitForCount(enable, subscribed + 1)) << "a scheme in force is subscribed";

    Report(2, 1);  // a channel the scheme does not list
    Report(1, 1);
    // Grade 2 is the level of the all-day period, not the default level 4, so the result does not
    // depend on the time the test runs. The yard may appear here as a video, which is why the
    // check below searches for its id directly after "alarm ".
    ASSERT_TRUE(m_listener.m_lines.WaitFor(
        "alarm DEV1$1$0$1 grade 2 scheme gate watch videos DEV1$1$0$2 DEV1$1$0$3"));
    // Reports are handled in order: the yard's, which no scheme lists, came to nothing.
    for (const std::string& line : m_listener.m_lines.All())
        EXPECT_EQ(std::string::npos, line.find("alarm DEV1$1$0$2")) << line;
}

// A scheme of many sources, far larger than one message body, saved by one
// client reaches the platform whole, and a client logging in later loads
// every source of it.
TEST_F(LargeSchemeOnSim, AManySourceSchemeSavedByOneClientIsLoadedWholeByAnother)
{
    const int sources = 400;
    GXM::AlarmSchemeData scheme;
    std::string text = SchemeOfSources(sources);
    GXM::XMLAlarmParser reader(&scheme);
    ASSERT_EQ(0, reader.LoadFromBuffer(&text[0], text.size(), false));
    ASSERT_EQ(0, m_alarm->SaveAlarmScheme("all sites", 0, 1, "every site", 302, &scheme));
    ASSERT_TRUE(m_listener.m_lines.WaitFor("save 0 all sites"));
    std::string stored;
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        ASSERT_EQ(1u, State().schemes.size());
        stored = State().schemes.begin()->second.file;
    }
    ASSERT_GT(stored.size(), 20000u) << "a scheme of that many sources";
    GXM::AlarmSchemeData kept;
    std::string copy = stored;
    GXM::XMLAlarmParser check(&kept);
    ASSERT_EQ(0, check.LoadFromBuffer(&copy[0], copy.size(), false)) << "the platform keeps it whole";

    // These credentials must match the ones OtherClient::Login sends.
    m_sim.SetUser("operator", "operator");
    m_other.Login(m_sim.Port());
    std::map<std::string, RWSdk::AlarmSchemeInfo> list;
    // Schemes may arrive after the log-in has finished, so the list is polled, and cleared on each
    // try to leave nothing from an earlier one.
    ASSERT_TRUE(Eventually([&] {
        list.clear();
        return m_other.m_alarm->GetAlarmSchemeList(list) == 0 && list.count("all sites") == 1;
    }));
    GXM::AlarmSchemeData loaded;
    ASSERT_TRUE(Eventually([&] {
        return m_other.m_alarm->GetAlarmSchemeById(list["all sites"].nDbId, &loaded) == 0;
    })) << "the other client loaded the scheme";
    ASSERT_EQ(1u, loaded.enables.size());
    const auto& devices = loaded.enables[0]->devices;
    EXPECT_EQ(static_cast<size_t>(sources), devices.size());
    // Checked first because at() throws for a missing key. With 400 sources this is SITE1399,
    // which a truncated scheme would lack.
    ASSERT_EQ(1u, devices.count("SITE" + std::to_string(1000 + sources - 1))) << "the last source too";
    EXPECT_EQ((std::vector<int>{1, 2}), devices.at("SITE" + std::to_string(1000 + sources - 1)).channels);
    ASSERT_EQ(1u, loaded.links.size());
    ASSERT_EQ(1u, loaded.metadata.size());
    EXPECT_EQ("all sites", loaded.metadata[0]->schemeName);
}

}  // namespace
