/*
 * Runs alarm schemes through a logged-in client against the simulated platform, in both
 * directions. The loading test takes a row of the component's list and builds a scheme from it and
 * the cached documents. The saving test sends a scheme, reads what the simulator stored and
 * applies those documents to a second, empty scheme. Answers arrive some time after a call, so
 * each step that depends on one is polled with WaitFor before its values are compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "SchemeSimFixture.h"
#include "client/components/AlarmConfigData.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/XMLAlarmParser.h"
#include "gui/modules/alarmscheme/AlarmSchemeDocument.h"
#include "gui/support/LiveTestSupport.h"

namespace {

using namespace GXM;

class SchemeSimTest : public schemetest::SchemeSimFixture {
protected:
    // The platform's row of a scheme, once the component lists it.
    bool Row(const std::string& name, SchemeListInfo_t& row)
    {
        // The list is fetched again on each call, so polling this sees a scheme once it is listed.
        // Without a match row keeps its old value.
        std::map<std::string, RWSdk::AlarmSchemeInfo> list;
        m_alarm->GetAlarmSchemeList(list);
        auto it = list.find(name);
        if (it == list.end())
            return false;
        row = SchemeListInfo_t(it->second);
        return true;
    }
};

TEST_F(SchemeSimTest, DemoSchemeLoadsFromTheCacheWithTheOrganisationsNames)
{
    SchemeListInfo_t row;
    ASSERT_TRUE(live_test::WaitFor([&] { return Row("Demo watch", row); }));
    AlarmScheme_t scheme;
    // A listed row does not yet mean that its documents can be read, so the update gets a wait of
    // its own.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return UpdateSchemeFromCache(m_alarm, DeviceInfo(), row, scheme) == SCHEME_UPDATE_OK; }));
    EXPECT_EQ(901, scheme.schemeId);
    EXPECT_EQ("Demo watch", scheme.name);
    EXPECT_EQ(2, scheme.defaultLevel);
    EXPECT_EQ("loss.wav", scheme.notices[1].file);
    // Every source is a camera of the organisation, named after it.
    ASSERT_EQ(12u, scheme.sources.size());
    EXPECT_NE(std::string::npos, scheme.sources.front().displayName.find("Reception"));
    EXPECT_NE(std::string::npos, scheme.sources.back().displayName.find("Server Room"));

    SchemeListInfo_t missing = row;
    // With only the id wrong the result is a missing document. Once the name is wrong too, nothing
    // matches and the result is a missing configuration, which leaves the fresh scheme at its
    // default level of 1.
    missing.dbId = 12345;
    AlarmScheme_t untouched;
    EXPECT_EQ(SCHEME_UPDATE_NO_DOCUMENT, UpdateSchemeFromCache(m_alarm, DeviceInfo(), missing, untouched));
    missing.SetName("No such scheme");
    AlarmScheme_t fresh;
    EXPECT_EQ(SCHEME_UPDATE_NO_CONFIG, UpdateSchemeFromCache(m_alarm, DeviceInfo(), missing, fresh));
    EXPECT_EQ(1, fresh.defaultLevel);
}

TEST_F(SchemeSimTest, SavedSchemeIsStoredAsItsDocumentsAndNamedFromTheOrganisation)
{
    AlarmScheme_t scheme;
    scheme.schemeId = 1767000000001LL;
    scheme.name = "Night watch";
    scheme.description = "Corridor and zone 2";
    scheme.templateId = 0;
    scheme.defaultLevel = 3;
    scheme.notices[1] = {1, "Video loss", "loss.wav"};
    AlarmSchemeSource_t camera;
    camera.deviceCode = "DEMO-NVR-01";
    camera.channelNum = 1;
    camera.alarmType = 1;
    camera.baseType = "1";
    AlarmConfigVideo video;
    video.deviceId = "DEMO-NVR-01$1$0$0";
    video.stayTime = 10;
    camera.linkVideos = {video};
    AlarmSchemeSource_t zone;
    zone.deviceCode = "DEMO-AH-01";
    // Inputs count from 0 while the displayed names count from 1: input 1 comes back below with a
    // name ending in 2.
    zone.inputNum = 1;
    zone.alarmType = 301;
    zone.baseType = "301";
    // This source is sent and stored like the others, which is why three enables are expected, but
    // applying the document keeps only two sources.
    AlarmSchemeSource_t unknown;
    unknown.deviceCode = "NO-SUCH-DEVICE";
    unknown.channelNum = 0;
    unknown.alarmType = 1;
    unknown.baseType = "1";
    scheme.sources = {camera, zone, unknown};

    ASSERT_EQ(SCHEME_SEND_OK, SendSchemeRecord(m_alarm, scheme, 1, scheme.templateId));
    platformsim::GroupState::Scheme stored;
    ASSERT_TRUE(live_test::WaitFor([&] { return Stored("Night watch", stored); }));
    EXPECT_EQ("Corridor and zone 2", stored.desc);
    EXPECT_EQ(1, stored.status);

    AlarmSchemeData data;
    XMLAlarmParser parser(&data);
    ASSERT_EQ(0, parser.LoadFromBuffer(&stored.file[0], stored.file.size(), false)) << stored.file;
    ASSERT_EQ(1u, data.links.size());
    AlarmConfigData config;
    // The scheme's configuration travels as text inside the first link's first entry, so it needs
    // a second read after the document itself is parsed.
    const std::string& text = data.links[0]->todos.at(0);
    ASSERT_EQ(0, config.Read(text.data(), text.size()));
    EXPECT_EQ(3u, data.enables.size());

    // The sources are named from the organisation, which the device component may
    // still be reading after the log-in: applied again until it knows them.
    AlarmScheme_t back;
    int nApplied = -1;
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            // Each attempt starts from an empty scheme, so nothing left by an earlier attempt can
            // satisfy the check. A result of 0 is not enough either: the sources must have been
            // filled.
            back = AlarmScheme_t();
            ApplySchemeConfig(config, back);
            nApplied = ApplySchemeDocument(data, config, DeviceInfo(), back);
            return nApplied == 0 && !back.sources.empty();
        },
        60000))
        << "result " << nApplied;
    EXPECT_EQ(scheme.schemeId, back.schemeId);
    EXPECT_EQ(3, back.defaultLevel);
    ASSERT_EQ(2u, back.sources.size());  // the unknown device is left out
    EXPECT_EQ("Office Recorder-Corridor", back.sources.front().displayName);
    EXPECT_EQ(1u, back.sources.front().linkVideos.size());
    EXPECT_EQ("\xe6\x8a\xa5\xe8\xad\xa6\xe4\xb8\xbb\xe6\x9c\xba Alarm Host_\xe9\x98\xb2\xe5\x8c\xba 2",
              back.sources.back().displayName);
    EXPECT_EQ(1, back.sources.back().inputNum);
}

TEST_F(SchemeSimTest, WithoutAComponentNothingIsSent)
{
    AlarmScheme_t scheme;
    scheme.name = "x";
    EXPECT_EQ(SCHEME_SEND_NO_COMPONENT, SendSchemeRecord(nullptr, scheme, 0, 0));
    SchemeListInfo_t row;
    EXPECT_EQ(SCHEME_UPDATE_NO_CONFIG, UpdateSchemeFromCache(nullptr, DeviceInfo(), row, scheme));
}

}  // namespace
