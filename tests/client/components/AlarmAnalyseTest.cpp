/*
 * Drives the alarm analysis from scheme loading to listener callbacks, without a real server. The
 * fixture loads an organisation, answers the component's requests from a list of stored schemes,
 * and records each callback as one line of text. A test fills that list, calls Load, then pushes
 * notices and compares the lines that arrive before the answer of a query sent after them.
 * Requests are answered on other threads, so the records they share with the test are locked and
 * results are awaited with a time limit. The queue tests at the end use a component without a
 * thread and step it by hand.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <ctime>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/GetGroupMsg.h"
#include "TaskFixture.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/components/CAlarmAnalyse.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/IAlarmListener.h"
#include "client/components/XMLAlarmParser.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/DeviceInfo/IInitCallback.h"

using namespace GXM;
using namespace RWSdk;
using namespace rwsdktest;

namespace {

// Channel ids are pieces split by "$": the second repeats the type of the UnitNodes (1 for
// cameras, 3 for alarm inputs) and the last is the number a scheme names, so Channel num 10 means
// DEV1$1$0$10. The rights differ on purpose between the two inputs, because the tests on alarm
// rights depend on it.
const char kOrg[] = R"(<Organization><Department coding="001" name="root"><Department coding="001001">
<Device id="DEV9"/></Department></Department><Devices>
<Device id="DEV1" name="gate" status="1" type="65537"><UnitNodes type="1" channelnum="12">
<Channel id="DEV1$1$0$1" channelType="1" name="one" rights="1111111"/>
<Channel id="DEV1$1$0$2" channelType="1" name="two" rights="1111111"/>
<Channel id="DEV1$1$0$10" channelType="1" name="ten" rights="1111111"/>
<Channel id="DEV1$1$0$4" channelType="1" name="four" rights="1111111"/>
<Channel id="DEV1$1$0$5" channelType="1" name="five" rights="1111111"/></UnitNodes>
<UnitNodes type="3" channelnum="2"><Channel id="DEV1$3$0$1" name="zone" rights="1"/>
<Channel id="DEV1$3$0$2" name="armed" rights="1000001"/></UnitNodes></Device>
<Device id="DEV9" name="box" status="1" type="65537"/>
<Device id="DEV3" name="road" status="1" type="65537" rights="111"><UnitNodes type="1" channelnum="1">
<Channel id="DEV3$1$0$0" channelType="1" name="lane" rights="1111"/></UnitNodes></Device>
</Devices></Organization>)";

// A scheme file: metadata, one enable entry (rule 5) for DEV1's channels and
// inputs and the other devices given, further enable entries, and a link whose
// configuration has one period and the videos of rule 5 and of those given.
std::string Scheme(uint64_t id, const std::string& name, const std::vector<int>& channels, int periodLevel,
                   int defaultLevel, const std::string& types = "<AlarmType type=\"1\" baseType=\"1\" />",
                   const std::string& devices = "", const std::string& enables = "",
                   const std::string& videos = "", const std::vector<int>& inputs = {})
{
    // Cameras and inputs go into the same Device element and are told apart by the element name
    // only.
    std::string chans;
    for (int c : channels)
        chans += "<Channel num=\"" + std::to_string(c) + "\" />";
    for (int i : inputs)
        chans += "<Input num=\"" + std::to_string(i) + "\" />";
    // From 8:00:00 to 12:00:00 the grade is periodLevel, at other times defaultLevel. Video 10 is
    // listed before video 2 so that a test can tell the sorted order of the delivered videos from
    // the order in the file.
    std::string config =
        "<AlarmConfig><Notice><AlarmType id=\"1\" name=\"a\" file=\"a.wav\" /></Notice>"
        "<Other><PlaySoundLoop value=\"1\" /><LoopCount value=\"3\" /><AlarmAlwaysFlash value=\"1\" />"
        "<AutoShowPic value=\"0\" /><TimePeriod defaultlevel=\"" +
        std::to_string(defaultLevel) +
        "\" divide=\"1\"><Period beginhour=\"8\" beginmin=\"0\" beginsec=\"0\" endhour=\"12\" "
        "endmin=\"0\" endsec=\"0\" level=\"" +
        std::to_string(periodLevel) +
        "\" /></TimePeriod></Other>"
        "<LinkAction><Action ruleID=\"5\"><Content deviceid=\"DEV1$7$0$1\" staytime=\"5\" "
        "autoopen=\"1\" devicename=\"door\" /></Action></LinkAction>"
        "<LinkVideo><Video ruleID=\"5\">"
        "<Content deviceid=\"DEV1$1$0$10\" staytime=\"10\" prepoint=\"3\" devicename=\"ten\" />"
        "<Content deviceid=\"DEV1$1$0$2\" staytime=\"20\" prepoint=\"0\" devicename=\"two\" />"
        "</Video>" +
        videos + "</LinkVideo></AlarmConfig>";
    std::string sid = std::to_string(id);
    // The link configuration is a document inside a document, carried as CDATA. The same id is
    // written to the metadata, the link and the enable entry; text passed in enables has to repeat
    // it by itself.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Alarm><AlarmMetadata schemeID=\"" + sid +
           "\" templateID=\"0\" toDomain=\"\" schemeName=\"" + name + "\" configType=\"0\" />" +
           "<AlarmLink schemeID=\"" + sid + "\" ruleID=\"5\" toDomain=\"\"><Todo><![CDATA[" + config +
           "]]></Todo></AlarmLink><AlarmEnable schemeID=\"" + sid + "\" ruleID=\"5\" toDomain=\"\"><Type>" +
           types + "</Type><Object><Device id=\"DEV1\">" + chans + "</Device>" + devices +
           "</Object><Sound><AlarmSound soundfile=\"enable.wav\" /></Sound></AlarmEnable>" + enables +
           "</Alarm>";
}

// Gives the given local time of today in seconds, so that a report can be placed inside or outside
// the period whatever the time zone of the machine.
int64_t LocalSeconds(int hour, int minute, int second)
{
    time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 lets mktime find out whether daylight saving applies; the flag taken from the present
    // moment could be wrong for another hour of the day.
    t.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&t));
}

// Turns each callback into one line of text, so that a test can check kind, content, order and
// number of callbacks by comparing strings.
class Listener : public IAlarmListener, public IInitCallback {
public:
    int OnAlarmNotify(AlarmLinkInfo* info) override
    {
        // Keeps the order in which the component stores the videos, so the line also shows how
        // they were sorted.
        std::string videos;
        for (const auto& v : info->videos)
            videos += " " + v.first;
        // A full line reads for example: alarm DEV1$1$0$2 grade 2 scheme day sound
        // a.wav/enable.wav videos DEV1$1$0$2 DEV1$1$0$10 actions 1 name gate-two. The tests match
        // parts of it, so changing the wording here breaks them.
        return Add("alarm " + info->sourceId + " grade " + std::to_string(info->grade) + " scheme " +
                   info->schemeName + " sound " + info->soundFile + "/" + info->enableSoundFile + " videos" +
                   videos + " actions " + std::to_string(info->actions.size()) + " name " + info->sourceName);
    }
    int OnServerAlarmNotify(AlarmLinkInfo* info) override { return Add("server " + info->sourceId); }
    int OnSaveAlarmScheme(int result, int64_t id, const char* name) override
    {
        return Add("save " + std::to_string(result) + " " + std::to_string(id) + " " + name);
    }
    int OnDelAlarmScheme(int result, int64_t id, const char* name) override
    {
        return Add("del " + std::to_string(result) + " " + std::to_string(id) + " " + name);
    }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int id, const char* name) override
    {
        // A null name is replaced because adding a null char pointer to a std::string is
        // undefined.
        return Add("template " + std::to_string(kind) + " " + std::to_string(id) + " " +
                   (name ? name : "(null)"));
    }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, int64_t id, const char*, const char*) override
    {
        return Add("scheme " + std::to_string(kind) + " " + std::to_string(id));
    }
    int OnQueryAlarm(QueryAlarmMsg*) override { return Add("query"); }
    int OnAlarmIvsNotify(const char* id, int type, int, const char*, const char*, int64_t, const char*,
                         const char*, int, const char*, int) override
    {
        return Add("ivs " + std::string(id) + " " + std::to_string(type));
    }
    int OnADSReportAlarm(ADSReportAlarmMsg* msg) override
    {
        return Add("ads " + std::to_string(msg->m_nAlarmType));
    }
    int OnADSPeccancyAlarm(ADSPeccancyAlarmMsg* msg) override
    {
        return Add("peccancy " + std::string(msg->m_szId));
    }
    int OnQueryIvsbPicData(QueryIvsbAlarmPicMsg*) override { return Add("ivsbpic"); }
    int OnInitCallback(int type, int ret) override
    {
        // Load waits for the line "init 4 0" from here before it looks at the schemes.
        return Add("init " + std::to_string(type) + " " + std::to_string(ret));
    }

    int Add(const std::string& line) { return m_grid.Add(line); }
    tasktest::Grid m_grid;  // a thread-safe line log
};

// Compares whole lines; a line that only contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A notice of that type, its payload set by fill.
template <class T>
RWSDKMessage* Notice(int typeId, const std::function<void(T&)>& fill)
{
    auto* msg = new RWSDKMessage(typeId);
    T* payload = msg->Payload<T>();
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. The check on the next line therefore has to guard the call of fill.
    EXPECT_NE(nullptr, payload) << typeId;
    if (payload)
        fill(*payload);
    return msg;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
    // A string shorter than the prefix compares as different, so no length check is needed.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The CMS stand-in answers the alarm facade's requests from the schemes the
// test keeps; the organisation is the device component's own.
class AlarmTest : public ::testing::Test {
protected:
    // One scheme as the server knows it. dbId is the number it is fetched by, such as 11, and is
    // not the scheme id inside the file, such as 101. A status of 1 means in force, 0 stopped. A
    // result other than 0 makes each fetch of the file fail with that code.
    struct Stored {
        int dbId;
        int status;
        std::string name;
        std::string file;
        int result;
        bool hold = false;  // answered once the test lets go
    };
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        // A copy, since LoadBuffer is given a writable pointer and kOrg is constant.
        std::string org = kOrg;
        ASSERT_EQ(0, m_env.m_entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0));
        m_device = m_deviceHolder.GetComponent();
        ASSERT_EQ(0, m_device->SetIRWSDKEntity(m_env.m_entity.get()));
        ASSERT_EQ(0, m_device->SetInitCallback(&m_orgReady));
        PushNotice(new RWSDKMessage(RWSDK_CMD_GET_GROUP), 1);
        // The alarm component is handed m_device further down and resolves channels through it, so
        // the organisation has to be complete before that.
        ASSERT_TRUE(m_orgReady.Wait()) << "the organisation loaded";
        m_cms = m_env.Module(RWSDK_MDL_CMS);
        // Both modules share one handler, and it is installed before the component starts, so no
        // request can come before there is someone to answer it.
        m_cms->m_onRequest = [this](RWSDKMessage* msg) { return Answer(msg); };
        m_env.Module(RWSDK_MDL_SERVER_MGR)->m_onRequest = [this](RWSDKMessage* msg) { return Answer(msg); };
        m_alarm = static_cast<CAlarmAnalyse*>(m_holder.CreateAlarmAnalyseInstance());
        m_alarm->SetAnalyseEnable(1);
        ASSERT_EQ(0, m_alarm->AddListener(&m_rec));
        // Added twice on purpose: the report test expects a single line for each alarm, which
        // holds only if the second call does not register the listener again.
        ASSERT_EQ(0, m_alarm->AddListener(&m_rec));
        m_alarm->SetInitCallback(&m_rec);
        ASSERT_EQ(0, m_alarm->Init(m_env.m_entity.get(), m_device));
    }
    void TearDown() override
    {
        {
            // A handler may still be waiting in Answer for a held scheme. It has to be let go
            // first, since the shutdown below stops the thread it blocks.
            std::lock_guard<std::mutex> guard(m_mutex);
            m_released = true;
            m_held.notify_all();
        }
        // The alarm component goes before the device component whose pointer it was given in Init.
        m_alarm->UnInit();
        m_device->UnInit();
        // The modules' threads stop before the handlers that use this fixture go.
        m_env.m_entity->UnInit();
        m_cms->m_onRequest = nullptr;
        m_env.Module(RWSDK_MDL_SERVER_MGR)->m_onRequest = nullptr;
    }

    bool Answer(RWSDKMessage* msg)
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        RWSDKCBMessage* p = msg->GetPayload();
        if (auto* t = dynamic_cast<TimeTemplateMsg*>(p)) {
            // The one time template the server has: number 3, workdays.
            AlarmSchemeItem item;
            item.nTemplateId = 3;
            strcpy(item.szName, "workdays");
            t->m_templates.push_back(item);
            t->m_nCount = 1;
        } else if (auto* l = dynamic_cast<GetSchemeListMsg*>(p)) {
            for (const Stored& s : m_schemes) {
                AlarmSchemeInfo info;
                info.nDbId = s.dbId;
                info.nStatus = s.status;
                strcpy(info.szSchemeName, s.name.c_str());
                l->m_schemes.push_back(info);
            }
            l->m_nCount = static_cast<int32_t>(l->m_schemes.size());
        } else if (auto* f = dynamic_cast<GetSchemeFileMsg*>(p)) {
            // Recorded before any waiting, so Fetched already counts a file whose answer is still
            // being held back.
            m_fetched.push_back(f->m_nSchemeId);
            for (const Stored& s : m_schemes) {
                if (s.dbId != f->m_nSchemeId)
                    continue;
                m_held.notify_all();
                // The wait gives up the mutex, which lets the test read m_fetched and set
                // m_released meanwhile. Nothing changes hold, so only m_released ends it, and
                // since that stays true a later fetch passes straight through. The reference s
                // stays valid because the tests do not touch m_schemes after loading has begun.
                m_held.wait(guard, [&] { return !s.hold || m_released; });
                if (s.result != 0) {
                    // The failure is answered here with the stored code, hence the return of true
                    // instead of a filled payload.
                    ReturnMsg(msg, s.result);
                    return true;
                }
                f->m_nStatus = s.status;
                strcpy(f->m_szSchemeName, s.name.c_str());
                f->m_strFile = s.file;
                f->m_nFileLength = static_cast<int32_t>(s.file.size());
            }
        } else if (auto* save = dynamic_cast<SaveSchemeFileMsg*>(p)) {
            // Id 0 marks a scheme the server does not know yet. It gets 77, the number the save
            // test then finds in the list and deletes by.
            if (save->m_nSchemeId == 0)
                save->m_nSchemeId = 77;
        } else if (auto* e = dynamic_cast<SetAlarmEnableMsg*>(p)) {
            // Keeps each subscription document in order of arrival, so a test can check both which
            // schemes were subscribed and when.
            m_enabled.push_back(e->m_strDocument);
        } else if (auto* n = dynamic_cast<NotifySchemeInvalidateMsg*>(p)) {
            m_invalidated.push_back(n->m_nSchemeId);
        }
        return false;
    }
    void PushNotice(RWSDKMessage* msg, int kind = RWSDK_MSG_KIND_NOTIFY)
    {
        // The kind has to be set before the push, because from then on the message is in the hands
        // of the callback thread.
        msg->GetPayload()->m_nKind = kind;
        m_env.m_entity->GetCallbackQueue()->PushMsg(msg);
    }
    // Loads the stored schemes the way the log-in does and waits for every file.
    void Load()
    {
        ASSERT_EQ(0, m_alarm->InitAlarmScheme());
        ASSERT_TRUE(
            m_rec.m_grid.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "init 4 0"); }));
        // Expects one request per stored scheme. While a scheme is held back this count is not
        // reached, which is why the retry test does not use Load.
        ASSERT_TRUE(Fetched(m_schemes.size()));
        for (const Stored& st : m_schemes) {
            if (st.result != 0)
                continue;
            AlarmSchemeData copy;
            // That a file was asked for does not mean it has been parsed. Schemes set to fail are
            // skipped above, since for them this would never become 0.
            ASSERT_TRUE(Poll([&] { return m_alarm->GetAlarmSchemeById(st.dbId, &copy) == 0; })) << st.name;
        }
        // A query answer after the last file shows that it was handled.
        Sync();
    }
    // Polls (30 s at most) until done holds.
    static bool Poll(const std::function<bool()>& done)
    {
        for (int i = 0; i < 3000; ++i) {
            if (done())
                return true;
            usleep(10000);
        }
        // One last look after the final sleep, so a result that came during it still counts.
        return done();
    }
    // Waits (30 s at most) until that many scheme files were asked for.
    bool Fetched(size_t count)
    {
        for (int i = 0; i < 3000; ++i) {
            {
                // Locked anew in each round and released before the sleep; holding it throughout
                // would block Answer, and no further file would ever be recorded.
                std::lock_guard<std::mutex> guard(m_mutex);
                if (m_fetched.size() >= count)
                    return true;
            }
            usleep(10000);
        }
        return false;
    }
    void Sync()
    {
        // Empties the log first, so that an older query line cannot end the wait early. The new
        // query line stays in the log afterwards.
        m_rec.m_grid.Take();
        ASSERT_GT(m_alarm->QueryAlarm(&m_condition, 0, 1, ""), 0);
        ASSERT_TRUE(
            m_rec.m_grid.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "query"); }));
    }
    // What the listeners got for one report; the lines before the sync answer.
    std::vector<std::string> ReportAndSync(const char* channel, int type, int64_t time)
    {
        // The time is passed in so that a test can choose the period; the alarm id is the same for
        // all reports because no test looks at it.
        return NoticeAndSync(Notice<ADSReportAlarmMsg>(RWSDK_CMD_ADS_REPORT_ALARM, [&](ADSReportAlarmMsg& r) {
            snprintf(r.m_szChannelId, sizeof r.m_szChannelId, "%s", channel);
            r.m_nAlarmType = type;
            r.m_nAlarmTime = time;
            snprintf(r.m_szAlarmId, sizeof r.m_szAlarmId, "A-1");
        }));
    }
    // The same for any notice of the alarm servers.
    std::vector<std::string> NoticeAndSync(RWSDKMessage* msg)
    {
        // Removes the query line that Load or Sync left behind. Otherwise the wait below would be
        // satisfied before the notice had been handled.
        m_rec.m_grid.Take();
        PushNotice(msg);
        // The report is ahead of the query's answer on the callback thread.
        EXPECT_GT(m_alarm->QueryAlarm(&m_condition, 0, 1, ""), 0);
        EXPECT_TRUE(
            m_rec.m_grid.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "query"); }));
        std::vector<std::string> lines = m_rec.m_grid.Take();
        // Cuts off the query line and whatever follows it. An empty result therefore means that
        // the notice was handled and produced no callback, not that the test looked too early.
        lines.erase(std::find(lines.begin(), lines.end(), "query"), lines.end());
        return lines;
    }
    std::vector<std::string> Enabled()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Returns a copy made under the lock, since the module thread may add to the list at the
        // same time.
        return m_enabled;
    }

    FacadeEnv m_env;
    CDeviceInfoImp m_deviceHolder;
    IDeviceInfoComponent* m_device = nullptr;
    tasktest::OrgReady m_orgReady;
    StandInModule* m_cms = nullptr;
    AlarmQueryCondition m_condition;
    CAlarmAnalyseInstance m_holder;
    CAlarmAnalyse* m_alarm = nullptr;
    Listener m_rec;
    // Guards what Answer shares with the test: m_fetched, m_enabled, m_invalidated and m_released.
    // m_schemes is filled before loading starts and only read after that.
    std::mutex m_mutex;
    std::vector<Stored> m_schemes;
    std::vector<int> m_fetched;
    std::vector<std::string> m_enabled;
    std::vector<int64_t> m_invalidated;
    std::condition_variable m_held;
    bool m_released = false;
};

}  // namespace

TEST(AlarmLinkOrder, ChannelIdsComparePieceByPiece)
{
    ChannelIdLess less;
    struct Case {
        const char* a;
        const char* b;
        bool aFirst;
    };
    // Numbers compare by size, so 2 comes before 10 although plain text order has it the other way
    // round. Z$1 goes before A$1$0 because it has fewer pieces, and B goes before AB because the
    // piece is shorter.
    const Case cases[] = {
        {"DEV1$1$0$2", "DEV1$1$0$10", true},
        {"DEV1$1$0$10", "DEV1$1$0$2", false},
        {"Z$1", "A$1$0", true},
        {"AB$1$0$1", "B$1$0$1", false},
        {"A$1$0$1", "A$1$0$1", false},
        {"A$1$0$1", "B$1$0$1", true},
    };
    // Two equal ids must give false, as in the fifth row: sorted containers rely on a strict order
    // and would otherwise treat one id as two.
    for (const Case& c : cases)
        EXPECT_EQ(c.aFirst, less(c.a, c.b)) << c.a << " " << c.b;
}

TEST_F(AlarmTest, InitialLoadSubscribesTheCatchAllAndTheSchemesInForce)
{
    // The same channel in two schemes that differ in status: day is in force, off is stopped.
    m_schemes = {{11, 1, "day", Scheme(101, "day", {1}, 2, 4), 0},
                 {12, 0, "off", Scheme(102, "off", {1}, 1, 1), 0}};
    Load();
    ASSERT_TRUE(Poll([&] {
        std::map<std::string, AlarmSchemeInfo> list;
        AlarmSchemeData copy;
        return m_alarm->GetAlarmSchemeById(12, &copy) == 0 && m_alarm->GetAlarmSchemeById(11, &copy) == 0;
    }));
    std::vector<std::string> enabled = Enabled();
    // The stopped scheme was loaded as well, but it sends no subscription. The order matters too:
    // the catch-all comes first.
    ASSERT_EQ(2u, enabled.size()) << "the catch-all, then the scheme in force";
    // The catch-all is bound to the root department 001 and to type 999 instead of to single
    // channels.
    EXPECT_NE(std::string::npos, enabled[0].find("coding=\"001\"")) << enabled[0];
    EXPECT_NE(std::string::npos, enabled[0].find("type=\"999\"")) << enabled[0];
    EXPECT_NE(std::string::npos, enabled[1].find("schemeName=\"day\""));
    std::map<std::string, AlarmSchemeInfo> list;
    ASSERT_EQ(0, m_alarm->GetAlarmSchemeList(list));
    EXPECT_EQ(2u, list.size());
    std::map<int, AlarmSchemeItem> templates;
    ASSERT_EQ(0, m_alarm->GetTimeTemplates(templates));
    EXPECT_STREQ("workdays", templates[3].szName);
    AlarmSchemeData copy;
    // A stopped scheme can still be read in full by its database number, while an unknown number
    // such as 99 gives -1.
    EXPECT_EQ(0, m_alarm->GetAlarmSchemeById(12, &copy));
    ASSERT_EQ(1u, copy.metadata.size());
    EXPECT_EQ("off", copy.metadata[0]->schemeName);
    EXPECT_EQ(-1, m_alarm->GetAlarmSchemeById(99, &copy));
    AlarmConfigData config;
    EXPECT_EQ(0, m_alarm->GetAlarmConfigBySchemeName("day", config));
    // 4 is the default level given to Scheme above, not the level 2 of its period.
    EXPECT_EQ(4, config.defaultLevel);

    // A reconnected alarm server is subscribed again.
    auto* state = new RWSDKMessage(RWSDK_CMD_ADS_COMM_STATUS);
    state->Payload<ADSCommStatusMsg>()->m_nState = 1;
    PushNotice(state);
    // The two documents of the first round are sent a second time, which makes four.
    EXPECT_TRUE(Poll([&] { return Enabled().size() == 4; }));
}

TEST_F(AlarmTest, AReportedAlarmIsMatchedAndDeliveredWithItsLinkedVideos)
{
    const std::string type1 = "<AlarmType type=\"1\" baseType=\"1\" />";
    // A second enable entry for scheme 103 with rule 6. It has the same type and channel 5 as the
    // entry Scheme writes for rule 5, so that one report fits both. The scheme id is written out
    // here and must stay equal to the one passed to Scheme below.
    const std::string laterRule = "<AlarmEnable schemeID=\"103\" ruleID=\"6\" toDomain=\"\"><Type>" + type1 +
                                  "</Type><Object><Device id=\"DEV1\"><Channel num=\"5\" /></Device></Object>"
                                  "<Sound><AlarmSound soundfile=\"later.wav\" /></Sound></AlarmEnable>";
    const std::string laterVideos =
        "<Video ruleID=\"6\"><Content deviceid=\"DEV1$1$0$1\" staytime=\"5\" prepoint=\"0\" "
        "devicename=\"one\" /></Video>";
    // The schemes cover different channels: 1 and 2, then 4, then 5. A report can therefore match
    // one scheme at most, and the grade or the name in the line shows which.
    m_schemes = {
        {11, 1, "day", Scheme(101, "day", {1, 2}, 2, 4), 0},
        {12, 1, "zero", Scheme(102, "zero", {4}, 0, 5), 0},
        {13, 1, "two rules", Scheme(103, "two rules", {5}, 2, 2, type1, "", laterRule, laterVideos), 0}};
    Load();
    std::vector<std::string> first = ReportAndSync("DEV1$1$0$2", 1, LocalSeconds(9, 0, 0));
    ASSERT_EQ(1u, first.size()) << "listed once although added twice";
    // The file lists video 10 first, yet 2 is delivered before it, in the order of ChannelIdLess.
    // The name joins the device gate and the channel two.
    EXPECT_EQ(
        "alarm DEV1$1$0$2 grade 2 scheme day sound a.wav/enable.wav videos DEV1$1$0$2 DEV1$1$0$10 actions 1 "
        "name gate-two",
        first[0]);

    struct Case {
        const char* what;
        const char* channel;
        int type;
        int64_t time;
        const char* expected;  // null: no alarm
    };
    // Both ends belong to the period: 8:00:00 and 12:00:00 give level 2, 12:00:01 gives the
    // default 4. A period level of 0 suppresses the alarm instead of falling back to the default,
    // which applies only outside the period, as the 13:00 row shows. In the last row rule 6 has a
    // video but no action, hence actions 0.
    const Case cases[] = {
        {"the period's begin second", "DEV1$1$0$1", 1, LocalSeconds(8, 0, 0), "grade 2"},
        {"the period's end second", "DEV1$1$0$1", 1, LocalSeconds(12, 0, 0), "grade 2"},
        {"outside the period", "DEV1$1$0$1", 1, LocalSeconds(12, 0, 1), "grade 4"},
        {"a channel the entry does not list", "DEV1$1$0$10", 1, LocalSeconds(9, 0, 0), nullptr},
        {"a type without a kind", "DEV1$1$0$1", 14, LocalSeconds(9, 0, 0), nullptr},
        {"an unknown channel", "DEV7$1$0$1", 1, LocalSeconds(9, 0, 0), nullptr},
        {"a period level of 0", "DEV1$1$0$4", 1, LocalSeconds(9, 0, 0), nullptr},
        {"the same scheme's default level", "DEV1$1$0$4", 1, LocalSeconds(13, 0, 0), "grade 5 scheme zero"},
        {"two rules qualify: the later one's sound and videos", "DEV1$1$0$5", 1, LocalSeconds(9, 0, 0),
         "sound a.wav/later.wav videos DEV1$1$0$1 actions 0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = ReportAndSync(c.channel, c.type, c.time);
        if (!c.expected) {
            EXPECT_TRUE(lines.empty()) << c.what;
        } else {
            // Stops the test when the number is wrong, because the next line reads lines[0].
            ASSERT_EQ(1u, lines.size()) << c.what;
            EXPECT_NE(std::string::npos, lines[0].find(c.expected)) << c.what << ": " << lines[0];
        }
    }
}

TEST_F(AlarmTest, TheSmallestGradeWinsAndEqualGradesKeepTheSmallerId)
{
    // At nine the grades are 3, 1 and 1. Scheme 101 loses in spite of its smaller id, and 102 wins
    // over 103 by id. Scheme 100 would win on both counts but is stopped, so it must not take
    // part.
    m_schemes = {{11, 1, "three", Scheme(101, "three", {1}, 3, 3), 0},
                 {12, 1, "one", Scheme(102, "one", {1}, 1, 1), 0},
                 {13, 1, "one too", Scheme(103, "one too", {1}, 1, 1), 0},
                 {14, 0, "stopped", Scheme(100, "stopped", {1}, 1, 1), 0}};
    Load();
    std::vector<std::string> lines = ReportAndSync("DEV1$1$0$1", 1, LocalSeconds(9, 0, 0));
    ASSERT_EQ(1u, lines.size());
    // The word sound is part of the search text so that the scheme "one too" cannot match by its
    // beginning.
    EXPECT_NE(std::string::npos, lines[0].find("scheme one sound")) << lines[0];
    std::vector<std::string> videos;
    ASSERT_EQ(0, m_alarm->GetLinkVideoChannels("DEV1$1$0$1", 1, 0, videos));
    // Four schemes with two videos each. Duplicates are kept, and unlike the matching of reports
    // this query does not look at the status.
    EXPECT_EQ(8u, videos.size()) << "a stopped scheme still lists its videos";
    EXPECT_EQ(-1, m_alarm->GetLinkVideoChannels(nullptr, 1, 0, videos));
}

TEST_F(AlarmTest, PassThroughReportsAndAnalysisSwitchedOff)
{
    m_schemes = {{11, 1, "ivs",
                  Scheme(101, "ivs", {1}, 2, 2,
                         "<AlarmType type=\"500\" baseType=\"1\" /><AlarmType type=\"45\" baseType=\"1\" />"),
                  0}};
    Load();
    struct Case {
        int type;
        std::vector<std::string> prefixes;
    };
    // Type 1250 is in no scheme and is only passed on. Types 500 and 45 are in the scheme, so they
    // arrive twice: first as the raw report, then as the analysed alarm.
    const Case cases[] = {
        {1250, {"server DEV1$1$0$1"}},
        {500, {"ivs DEV1$1$0$1 500", "alarm DEV1$1$0$1"}},
        {45, {"ads 45", "alarm DEV1$1$0$1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = ReportAndSync("DEV1$1$0$1", c.type, LocalSeconds(9, 0, 0));
        ASSERT_EQ(c.prefixes.size(), lines.size()) << c.type << ": " << ::testing::PrintToString(lines);
        for (size_t i = 0; i < c.prefixes.size(); ++i)
            EXPECT_TRUE(StartsWith(lines[i], c.prefixes[i])) << c.type << ": " << lines[i];
    }
    m_alarm->SetAnalyseEnable(0);
    // With the analysis off, the answer of the query still gets through, otherwise the helper
    // would wait in vain; only the notices are silenced.
    EXPECT_TRUE(ReportAndSync("DEV1$1$0$1", 500, LocalSeconds(9, 0, 0)).empty())
        << "not even the pass-through calls";
}

TEST_F(AlarmTest, EveryKindOfAnalysedNoticeOnAnAlarmInputNeedsItsAlarmRight)
{
    // Both inputs are listed in the scheme, so a missing alarm can only come from the missing
    // right. DEV3 is there for the traffic violation, and both levels are 2, which keeps the time
    // of day out of the result.
    m_schemes = {{11, 1, "all",
                  Scheme(101, "all", {}, 2, 2,
                         "<AlarmType type=\"1\" baseType=\"1\" /><AlarmType type=\"2\" baseType=\"2\" />"
                         "<AlarmType type=\"81\" baseType=\"81\" />",
                         "<Device id=\"DEV3\"><Channel num=\"0\" /></Device>", "", "", {1, 2}),
                  0}};
    Load();
    const int64_t nine = LocalSeconds(9, 0, 0);
    // The three helpers build a message only when called. The rows below keep them as functions,
    // so a message is created just before it is pushed.
    auto report = [&](const char* source, int type) {
        return Notice<ADSReportAlarmMsg>(RWSDK_CMD_ADS_REPORT_ALARM, [&](ADSReportAlarmMsg& r) {
            snprintf(r.m_szChannelId, sizeof r.m_szChannelId, "%s", source);
            r.m_nAlarmType = type;
            r.m_nAlarmTime = nine;
        });
    };
    auto peccancy = [&](const char* device) {
        return Notice<ADSPeccancyAlarmMsg>(RWSDK_CMD_ADS_PECCANCY_ALARM, [&](ADSPeccancyAlarmMsg& p) {
            // A violation names the device and no channel. The expected alarm nevertheless carries
            // DEV3$1$0$0, the channel of that device.
            snprintf(p.m_szId, sizeof p.m_szId, "%s", device);
            p.m_nAlarmType = 1;
            p.m_nAlarmTime = nine;
        });
    };
    auto picture = [&](const char* source, int type) {
        return Notice<PicRwAlarmMsg>(RWSDK_CMD_PIC_RW_ALARM, [&](PicRwAlarmMsg& p) {
            snprintf(p.m_info.szChannelId, sizeof p.m_info.szChannelId, "%s", source);
            p.m_info.nAlarmType = type;
            // The time of a picture alarm is a 32-bit field, hence the narrowing.
            p.m_info.nAlarmTime = static_cast<int32_t>(nine);
        });
    };
    // DEV1$3$0$2 holds the alarm right, DEV1$3$0$1 does not; DEV3's camera has none.
    struct Case {
        const char* what;
        std::function<RWSDKMessage*()> make;
        std::vector<std::string> prefixes;
    };
    // For type 81 the raw ads line comes with or without the right; the right decides only about
    // the analysed alarm. The picture alarm of the same type has no raw line, so without the right
    // nothing arrives at all.
    const Case cases[] = {
        {"an input alarm with the right",
         [&] { return report("DEV1$3$0$2", 2); },
         {"alarm DEV1$3$0$2 grade 2"}},
        {"an input alarm without it", [&] { return report("DEV1$3$0$1", 2); }, {}},
        {"an alarm-host zone with the right",
         [&] { return report("DEV1$3$0$2", 81); },
         {"ads 81", "alarm DEV1$3$0$2 grade 2"}},
        {"an alarm-host zone without it", [&] { return report("DEV1$3$0$1", 81); }, {"ads 81"}},
        {"a picture alarm on an input with the right",
         [&] { return picture("DEV1$3$0$2", 81); },
         {"alarm DEV1$3$0$2 grade 2"}},
        {"a picture alarm on an input without it", [&] { return picture("DEV1$3$0$1", 81); }, {}},
        {"a traffic violation: its camera needs no input's right",
         [&] { return peccancy("DEV3"); },
         {"peccancy DEV3", "alarm DEV3$1$0$0 grade 2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = NoticeAndSync(c.make());
        EXPECT_EQ(c.prefixes.size(), lines.size()) << c.what << ": " << ::testing::PrintToString(lines);
        // Goes on to the next row instead of reading past the end of lines; the mismatch has been
        // reported above.
        if (lines.size() != c.prefixes.size())
            continue;
        for (size_t i = 0; i < c.prefixes.size(); ++i)
            EXPECT_TRUE(StartsWith(lines[i], c.prefixes[i])) << c.what << ": " << lines[i];
    }
}

TEST_F(AlarmTest, AFailedFileIsFetchedAgainAfterTheOthers)
{
    // Scheme a fails at each fetch, b is held until the test lets it go, and c is normal. As files
    // are fetched one at a time, holding b freezes the loading at a known point.
    m_schemes = {{11, 1, "a", Scheme(101, "a", {1}, 2, 2), 1},
                 {12, 1, "b", Scheme(102, "b", {1}, 2, 2), 0, true},
                 {13, 1, "c", Scheme(103, "c", {1}, 2, 2), 0}};
    ASSERT_EQ(0, m_alarm->InitAlarmScheme());
    ASSERT_TRUE(Fetched(2));
    // 12 is held at the server; 11 failed meanwhile and waits for its retry.
    AlarmSchemeData copy;
    // Starts at -1, the result for an unknown scheme, so the loop ends early only when the failed
    // file has really reached state 1. A loaded scheme would give 0.
    int result = -1;
    for (int i = 0; i < 3000 && result != 1; ++i) {
        result = m_alarm->GetAlarmSchemeById(11, &copy);
        if (result != 1)
            usleep(10000);
    }
    EXPECT_EQ(1, result) << "a failed file: asked for again at once";
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_released = true;
        m_held.notify_all();
    }
    // Three schemes account for three requests, so a count of five can be reached only by asking
    // again.
    ASSERT_TRUE(Fetched(5));
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        EXPECT_EQ((std::vector<int>{11, 12}), std::vector<int>(m_fetched.begin(), m_fetched.begin() + 2))
            << "one file at a time, in name order";
        // Scheme 13 got its turn although 11 keeps failing: a retry does not hold up the others.
        EXPECT_NE(m_fetched.end(), std::find(m_fetched.begin(), m_fetched.end(), 13));
    }
}

TEST_F(AlarmTest, SavingAndDeletingASchemeReachTheListeners)
{
    m_schemes = {{11, 1, "day", Scheme(101, "day", {1}, 2, 2), 0}};
    Load();
    AlarmSchemeData fresh;
    std::string text = Scheme(200, "new", {2}, 1, 1);
    // The scheme to be saved is read from text, as a loaded one would be, so that it has complete
    // content.
    XMLAlarmParser reader(&fresh);
    ASSERT_EQ(0, reader.LoadFromBuffer(&text[0], text.size(), false));
    // Saved as a new scheme: Answer sees the id 0 and assigns 77, while 200 is the scheme id
    // inside the file. The two must not be confused in the checks below.
    ASSERT_EQ(0, m_alarm->SaveAlarmScheme("new", 0, 1, "d", 200, &fresh));
    EXPECT_EQ(-1, m_alarm->SaveAlarmScheme(nullptr, 0, 1, "d", 200, &fresh));
    // The callback reports result 0 and the scheme id 200, not the database number 77.
    ASSERT_TRUE(
        m_rec.m_grid.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "save 0 200 new"); }));
    std::map<std::string, AlarmSchemeInfo> list;
    m_alarm->GetAlarmSchemeList(list);
    ASSERT_EQ(1u, list.count("new"));
    EXPECT_EQ(77, list["new"].nDbId);
    // Polled, because the subscription is recorded on another thread and may come after the save
    // callback.
    EXPECT_TRUE(Poll([&] {
        std::vector<std::string> e = Enabled();
        return !e.empty() && e.back().find("schemeName=\"new\"") != std::string::npos;
    })) << "in force: subscribed";

    EXPECT_EQ(-1, m_alarm->DeleteAlarmScheme(999));
    // Deletion takes the database number 77, but the listeners and the alarm server are told 200.
    // An unknown number fails at once with -1.
    ASSERT_GT(m_alarm->DeleteAlarmScheme(77), 0);
    ASSERT_TRUE(
        m_rec.m_grid.WaitUntil([](const std::vector<std::string>& l) { return Has(l, "del 0 200 new"); }));
    list.clear();
    m_alarm->GetAlarmSchemeList(list);
    EXPECT_EQ(0u, list.count("new"));
    EXPECT_TRUE(Poll([&] {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Compares the whole list, so a second notification or one with 77 would fail as well.
        return m_invalidated == std::vector<int64_t>{200};
    })) << "the alarm server lets go of the deleted scheme";
}

TEST(AlarmQueue, TheNewestNoticeIsDroppedAtTheLimitAnswersNeverAndTheRestHandledInOrder)
{
    CAlarmAnalyse alarm;  // no thread: the test steps it
    // Sets no pause callback; the next test installs one to watch the pauses that a full queue
    // causes.
    alarm.SetBackOff(nullptr);
    Listener rec;
    alarm.AddListener(&rec);
    for (int i = 0; i < 101; ++i) {
        auto* msg = new ADSReportAlarmMsg;
        msg->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        // The types run from 1201 to 1250, which the component passes on as server alarms. No
        // scheme is needed, and the channel S0, S1 and so on shows the order.
        msg->m_nAlarmType = 1201 + i % 50;
        snprintf(msg->m_szChannelId, sizeof(msg->m_szChannelId), "S%d", i);
        alarm.PushRWSdkMsg(msg);
    }
    // The notice with i = 100 was dropped. The newest one is lost and the 100 already queued stay.
    EXPECT_EQ(100u, alarm.QueuedCount());
    // Only alarm notices are dropped: the answer of a query asked during the flood still goes in.
    alarm.PushRWSdkMsg(new QueryAlarmMsg);
    alarm.PushRWSdkMsg(new RWSDKCBMessage(RWSDK_CMD_SET_ALARM_ENABLE, RWSDK_MSG_KIND_RESPONSE, 0, 0));
    // The limit is not one for the whole queue: the two answers go in on top of the 100 notices.
    EXPECT_EQ(102u, alarm.QueuedCount());
    auto* late = new ADSReportAlarmMsg;
    late->m_nKind = RWSDK_MSG_KIND_NOTIFY;
    alarm.PushRWSdkMsg(late);
    EXPECT_EQ(102u, alarm.QueuedCount()) << "a notice past the limit is still dropped";
    // The analysis must be on by the time the notices are handled, since a notice is discarded
    // silently when it is off.
    alarm.SetAnalyseEnable(1);
    // heartbeat handles one entry per call and returns 0 when there was nothing left to do.
    while (alarm.heartbeat() != 0) {
    }
    std::vector<std::string> lines = rec.m_grid.Take();
    // The two answers in the queue leave no line, so the log holds exactly the 100 accepted
    // notices, S0 to S99.
    ASSERT_EQ(100u, lines.size());
    EXPECT_EQ("server S0", lines.front());
    EXPECT_EQ("server S99", lines.back());
    auto* ignored = new RWSDKCBMessage(RWSDK_CMD_SET_ALARM_ENABLE, RWSDK_MSG_KIND_RESPONSE, 0, 0);
    alarm.PushRWSdkMsg(ignored);
    alarm.PushRWSdkMsg(new RWSDKCBMessage(RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE, RWSDK_MSG_KIND_RESPONSE, 0, 0));
    while (alarm.heartbeat() != 0) {
    }
    EXPECT_TRUE(rec.m_grid.Take().empty()) << "460 and 463 are dropped";
}

TEST(AlarmQueue, AFullQueuesPauseLeavesTheQueueOpenToTheCallbackThread)
{
    CAlarmAnalyse alarm;  // no thread: the test steps it
    Listener rec;
    alarm.AddListener(&rec);
    alarm.SetAnalyseEnable(1);
    std::vector<int> pauses;
    // Declared outside the callback so that the thread can be joined after heartbeat has returned.
    std::thread sdk;
    bool queuedMeanwhile = false;
    alarm.SetBackOff([&](int ms) {
        pauses.push_back(ms);
        // Only the first pause starts a thread; assigning to sdk while it is still joinable would
        // end the program.
        if (pauses.size() > 1)
            return;
        // The SDK's callback thread queues an answer during the pause.
        auto queued = std::make_shared<std::promise<void>>();
        // The promise is shared with the thread. If the wait below runs out, the callback returns
        // while the thread is still blocked, and the promise has to outlive it.
        std::future<void> done = queued->get_future();
        sdk = std::thread([&alarm, queued] {
            alarm.PushRWSdkMsg(new QueryAlarmMsg);
            queued->set_value();
        });
        // If heartbeat kept the queue locked while pausing, the push would block. The time limit
        // turns that into a false flag instead of a deadlock, and the thread can finish once the
        // pause is over.
        queuedMeanwhile = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    });
    // Fills the queue exactly to the limit, so that the first step already meets a full queue.
    for (int i = 0; i < CAlarmAnalyse::QUEUE_LIMIT; ++i) {
        auto* msg = new ADSReportAlarmMsg;
        msg->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        msg->m_nAlarmType = 1201;
        snprintf(msg->m_szChannelId, sizeof(msg->m_szChannelId), "S%d", i);
        alarm.PushRWSdkMsg(msg);
    }
    // One step pauses first and then handles the oldest notice, S0.
    EXPECT_EQ(1, alarm.heartbeat());
    if (sdk.joinable())
        sdk.join();
    EXPECT_TRUE(queuedMeanwhile) << "the lock was free during the pause";
    EXPECT_EQ(std::vector<std::string>{"server S0"}, rec.m_grid.Take()) << "the oldest is handled after it";
    // One entry was handled and one added during the pause, so the count is back at 100.
    EXPECT_EQ(100u, alarm.QueuedCount()) << "99 notices and the answer";
    EXPECT_EQ(1, alarm.heartbeat());
    // The second step still finds 100 entries and pauses; this third one finds 99 and does not.
    // That makes two pauses of 50 ms in three steps.
    EXPECT_EQ(1, alarm.heartbeat());
    EXPECT_EQ((std::vector<int>{50, 50}), pauses) << "a pause only while 100 or more are queued";
}
