#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "client/components/AlarmConfigData.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/XMLAlarmParser.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/AlarmStateTexts.h"
#include "gui/modules/alarmscheme/AlarmSchemeDocument.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimAlarmScheme.h"

namespace {

using namespace GXM;

// The scheme document as text and parsed back, with its configuration.
struct ParsedScheme {
    AlarmSchemeData data;
    AlarmConfigData config;
    bool ok = false;
};

void Parse(std::string text, ParsedScheme& out)
{
    XMLAlarmParser parser(&out.data);
    ASSERT_EQ(0, parser.LoadFromBuffer(&text[0], text.size(), false));
    ASSERT_FALSE(out.data.links.empty());
    ASSERT_FALSE(out.data.links.front()->todos.empty());
    const std::string& configText = out.data.links.front()->todos.front();
    ASSERT_EQ(0, out.config.Read(configText.data(), configText.size()));
    out.ok = true;
}

std::string Print(AlarmSchemeData& data)
{
    XMLAlarmParser parser(&data);
    std::string buffer(1 << 20, '\0');
    size_t length = 0;
    EXPECT_EQ(0, parser.SaveToBuffer(&buffer[0], buffer.size(), length, 15));
    buffer.resize(length);
    return buffer;
}

AlarmSchemeSource_t Source(const char* device, int channel, int input, int type)
{
    AlarmSchemeSource_t source;
    source.deviceCode = device;
    source.channelNum = channel;
    source.inputNum = input;
    source.alarmType = type;
    source.baseType = std::to_string(type);
    return source;
}

AlarmScheme_t FullScheme()
{
    AlarmScheme_t scheme;
    scheme.status = 1;
    scheme.schemeId = 1767000000123LL;
    scheme.name = "Night watch";
    scheme.description = "Doors & windows <after hours>";
    scheme.alwaysFlash = 0;
    scheme.playSoundLoop = 1;
    scheme.loopCount = 3;
    scheme.autoShowPicture = 1;
    scheme.templateId = 4;
    scheme.divide = 1;
    scheme.defaultLevel = 3;
    scheme.periods = {{0, 0, 0, 7, 59, 59, 2}, {20, 0, 0, 23, 59, 59, 4}};
    scheme.notices[1] = {1, "Video loss", "loss.wav"};
    scheme.notices[301] = {301, "Zone", "zone.wav"};

    AlarmSchemeSource_t camera = Source("NVR-1", 2, -1, 1);
    camera.soundFile = "camera.wav";
    AlarmConfigVideo video;
    video.deviceId = "NVR-1$1$0$3";
    video.deviceName = "Gate";
    video.stayTime = 15;
    video.prePoint = 2;
    camera.linkVideos = {video};
    AlarmSchemeSource_t zone = Source("AH-1", -1, 5, 301);
    AlarmConfigAction action;
    action.deviceId = "AH-1$4$0$0";
    action.deviceName = "Siren";
    action.stayTime = 30;
    action.autoOpen = 1;
    zone.linkActions = {action};
    zone.linkVideos = {video, video};
    AlarmSchemeSource_t both = Source("AH-1", 0, 1, 302);
    scheme.sources = {camera, zone, both};
    return scheme;
}

void ExpectSameSources(const AlarmScheme_t& a, const AlarmScheme_t& b)
{
    ASSERT_EQ(a.sources.size(), b.sources.size());
    auto x = a.sources.begin();
    for (auto y = b.sources.begin(); y != b.sources.end(); ++x, ++y) {
        SCOPED_TRACE(x->deviceCode);
        EXPECT_EQ(x->deviceCode, y->deviceCode);
        EXPECT_EQ(x->baseType, y->baseType);
        EXPECT_EQ(x->channelNum, y->channelNum);
        EXPECT_EQ(x->inputNum, y->inputNum);
        EXPECT_EQ(x->alarmType, y->alarmType);
        EXPECT_EQ(x->soundFile, y->soundFile);
        ASSERT_EQ(x->linkVideos.size(), y->linkVideos.size());
        for (size_t i = 0; i < x->linkVideos.size(); ++i) {
            EXPECT_EQ(x->linkVideos[i].deviceId, y->linkVideos[i].deviceId);
            EXPECT_EQ(x->linkVideos[i].stayTime, y->linkVideos[i].stayTime);
            EXPECT_EQ(x->linkVideos[i].prePoint, y->linkVideos[i].prePoint);
        }
        ASSERT_EQ(x->linkActions.size(), y->linkActions.size());
        for (size_t i = 0; i < x->linkActions.size(); ++i) {
            EXPECT_EQ(x->linkActions[i].deviceId, y->linkActions[i].deviceId);
            EXPECT_EQ(x->linkActions[i].stayTime, y->linkActions[i].stayTime);
            EXPECT_EQ(x->linkActions[i].autoOpen, y->linkActions[i].autoOpen);
        }
    }
}

TEST(SchemeDocumentTest, RecordSurvivesTheDocumentsAsText)
{
    const AlarmScheme_t sent = FullScheme();
    AlarmSchemeData data;
    ASSERT_EQ(0, BuildSchemeDocument(sent, 9, data));
    ParsedScheme parsed;
    Parse(Print(data), parsed);
    ASSERT_TRUE(parsed.ok);

    AlarmScheme_t back;
    ApplySchemeConfig(parsed.config, back);
    ASSERT_EQ(0, ApplySchemeDocument(parsed.data, parsed.config, nullptr, back));
    EXPECT_EQ(sent.schemeId, back.schemeId);
    EXPECT_EQ(sent.name, back.name);
    EXPECT_EQ(sent.description, back.description);
    EXPECT_EQ(9, back.templateId);  // the metadata's template
    EXPECT_EQ(sent.alwaysFlash, back.alwaysFlash);
    EXPECT_EQ(sent.playSoundLoop, back.playSoundLoop);
    EXPECT_EQ(sent.loopCount, back.loopCount);
    EXPECT_EQ(sent.autoShowPicture, back.autoShowPicture);
    EXPECT_EQ(sent.divide, back.divide);
    EXPECT_EQ(sent.defaultLevel, back.defaultLevel);
    ASSERT_EQ(sent.periods.size(), back.periods.size());
    for (size_t i = 0; i < sent.periods.size(); ++i) {
        EXPECT_EQ(sent.periods[i].beginHour, back.periods[i].beginHour);
        EXPECT_EQ(sent.periods[i].endMin, back.periods[i].endMin);
        EXPECT_EQ(sent.periods[i].level, back.periods[i].level);
    }
    ASSERT_EQ(sent.notices.size(), back.notices.size());
    EXPECT_EQ("zone.wav", back.notices[301].file);
    EXPECT_EQ("Video loss", back.notices[1].name);
    ExpectSameSources(sent, back);
}

TEST(SchemeDocumentTest, DocumentShapes)
{
    struct Case {
        const char* what;
        AlarmScheme_t scheme;
        size_t enables;
    };
    AlarmScheme_t empty;
    empty.name = "Empty";
    empty.schemeId = 77;
    const std::vector<Case> cases = {{"new scheme without sources", empty, 0},
                                     {"three sources", FullScheme(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlarmSchemeData data;
        ASSERT_EQ(0, BuildSchemeDocument(c.scheme, c.scheme.templateId, data));
        ASSERT_EQ(1u, data.metadata.size());
        ASSERT_EQ(1u, data.links.size());
        EXPECT_EQ(c.enables, data.enables.size());
        EXPECT_EQ(c.scheme.name, data.metadata[0]->schemeName);
        for (auto& enable : data.enables)
            EXPECT_EQ(static_cast<uint64_t>(c.scheme.schemeId), enable->schemeID);
        // Rules run from 0 in source order, and key the configuration's links.
        for (size_t i = 0; i < data.enables.size(); ++i)
            EXPECT_EQ(static_cast<int>(i), data.enables[i]->ruleID);
        AlarmConfigData config;
        const std::string& text = data.links[0]->todos.at(0);
        ASSERT_EQ(0, config.Read(text.data(), text.size()));
        EXPECT_EQ(c.enables ? 2u : 0u, config.videos.size());
        if (c.enables) {
            EXPECT_EQ(1u, config.videos.count(0));  // the first written source's rule
        }
        // The whole document reads back.
        ParsedScheme parsed;
        Parse(Print(data), parsed);
        EXPECT_TRUE(parsed.ok);
        // An absent channel or input is not written.
        for (auto& enable : data.enables) {
            const AlarmDeviceEntry& device = enable->devices.begin()->second;
            for (int n : device.channels)
                EXPECT_GE(n, 0);
            for (int n : device.inputs)
                EXPECT_GE(n, 0);
        }
    }
}

TEST(SchemeDocumentTest, EntriesWithoutTypeOrDeviceAreLeftOut)
{
    AlarmSchemeData data;
    AlarmMetadata* meta = data.AddMetadata(5);
    meta->schemeName = "S";
    AlarmEnable* noType = data.AddEnable(5);
    noType->AddDevice("D1")->channels.push_back(0);
    AlarmEnable* noDevice = data.AddEnable(5);
    noDevice->types[1] = "1";
    AlarmEnable* good = data.AddEnable(5);
    good->ruleID = 7;
    good->types[3] = "3";
    good->AddDevice("D2")->inputs.push_back(4);
    AlarmConfigData config;
    config.videos[7].resize(2);

    AlarmScheme_t scheme;
    scheme.description = "kept";
    scheme.sources.push_back(Source("OLD", 0, -1, 1));
    ASSERT_EQ(0, ApplySchemeDocument(data, config, nullptr, scheme));
    ASSERT_EQ(1u, scheme.sources.size());
    EXPECT_EQ("D2", scheme.sources.front().deviceCode);
    EXPECT_EQ(4, scheme.sources.front().inputNum);
    EXPECT_EQ(-1, scheme.sources.front().channelNum);
    EXPECT_EQ(2u, scheme.sources.front().linkVideos.size());
    EXPECT_EQ("kept", scheme.description);  // no "Other" text

    AlarmSchemeData noMeta;
    noMeta.AddEnable(5)->types[1] = "1";
    EXPECT_EQ(-1, ApplySchemeDocument(noMeta, config, nullptr, scheme));
    EXPECT_EQ("S", scheme.name);
    EXPECT_EQ(1u, scheme.sources.size());
}

TEST(SchemeDocumentTest, SourceNames)
{
    struct Case {
        const char* device;
        const char* channel;
        bool avoidDoubling;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"Host", "Zone 1", false, "Host-Zone 1"},     {"Host", "Zone 1", true, "Host_Zone 1"},
        {"Host", "Host_Zone 1", true, "Host_Zone 1"}, {"Host", "Site Host-Zone", true, "Site Host-Zone"},
        {"Host", "HostZone", true, "Host_HostZone"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, MakeAlarmSourceName(c.device, c.channel, c.avoidDoubling)) << c.channel;
}

// The simulator's stored demo scheme reads into a record and writes out again
// as the same documents.
TEST(SchemeDocumentTest, DemoSchemeAsTheSimulatorStoresIt)
{
    platformsim::GroupState state;
    platformsim::InstallDemoAlarmScheme(state);
    ASSERT_EQ(1u, state.schemes.count(901));
    ParsedScheme stored;
    Parse(state.schemes[901].file, stored);
    ASSERT_TRUE(stored.ok);

    AlarmScheme_t scheme;
    ApplySchemeConfig(stored.config, scheme);
    ASSERT_EQ(0, ApplySchemeDocument(stored.data, stored.config, nullptr, scheme));
    EXPECT_EQ("Demo watch", scheme.name);
    EXPECT_EQ(901, scheme.schemeId);
    EXPECT_EQ(2, scheme.defaultLevel);
    EXPECT_EQ(1, scheme.divide);
    ASSERT_EQ(1u, scheme.periods.size());
    EXPECT_EQ(23, scheme.periods[0].endHour);
    EXPECT_EQ(2, scheme.periods[0].level);
    ASSERT_EQ(1u, scheme.notices.count(1));
    EXPECT_EQ("loss.wav", scheme.notices[1].file);
    // One source an entry: three types on each of the recorder's four cameras.
    ASSERT_EQ(12u, scheme.sources.size());
    EXPECT_EQ(1, scheme.sources.front().alarmType);
    EXPECT_EQ(0, scheme.sources.front().channelNum);
    EXPECT_EQ(302, scheme.sources.back().alarmType);
    EXPECT_EQ(3, scheme.sources.back().channelNum);
    EXPECT_EQ(2u, scheme.sources.front().linkVideos.size());
    EXPECT_EQ(2u, scheme.sources.back().linkVideos.size());
    EXPECT_EQ("DEMO-NVR-01$1$0$0", scheme.sources.front().linkVideos[0].deviceId);

    AlarmSchemeData data;
    ASSERT_EQ(0, BuildSchemeDocument(scheme, scheme.templateId, data));
    ParsedScheme again;
    Parse(Print(data), again);
    ASSERT_TRUE(again.ok);
    AlarmScheme_t back;
    ApplySchemeConfig(again.config, back);
    ASSERT_EQ(0, ApplySchemeDocument(again.data, again.config, nullptr, back));
    EXPECT_EQ(scheme.name, back.name);
    EXPECT_EQ(scheme.notices.size(), back.notices.size());
    ExpectSameSources(scheme, back);
}

}  // namespace

namespace {

std::string OneRecorder(const char* name, int channels)
{
    std::string text =
        R"(<Organization><Department coding="001" name="Site"><Device id="NVR1"/></Department>)"
        R"(<Devices><Device id="NVR1" name=")" +
        std::string(name) + R"(" type="65542" status="1"><UnitNodes type="1" index="0">)";
    for (int c = 0; c < channels; ++c)
        text += R"(<Channel id="NVR1$1$0$)" + std::to_string(c) + R"(" name="Camera )" + std::to_string(c) +
                R"(" channelType="1" rights="1"/>)";
    return text + "</UnitNodes></Device></Devices></Organization>";
}

}  // namespace

// One pass names a channel every scheme repeats as the organisation names it,
// leaves out a channel it does not hold, and a later pass sees a renamed device.
TEST(SchemeSourceNamesTest, APassNamesRepeatedSourcesAndALaterPassSeesTheOrganisationAgain)
{
    std::string first = OneRecorder("Office", 2);
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(&first[0], first.size(), 0));
    CDeviceInfoOper info;
    info.Worker().Queries().SetGroupParser(&parser);
    AlarmSchemeSource_t camera;
    camera.deviceCode = "NVR1";
    camera.channelNum = 1;
    AlarmSchemeSource_t missing = camera;
    missing.channelNum = 5;
    {
        SchemeSourceNames names(&info);
        for (int n = 0; n < 3; ++n) {
            std::string name;
            ASSERT_EQ(0, names.Name(camera, name, InputNaming::AvoidDoubling)) << n;
            EXPECT_EQ("Office-Camera 1", name) << n;
        }
        std::string untouched = "kept";
        EXPECT_NE(0, names.Name(missing, untouched, InputNaming::AvoidDoubling));
        EXPECT_EQ("kept", untouched);
    }
    std::string second = OneRecorder("Lobby", 6);
    DGP::DGroupParser renamed;
    ASSERT_EQ(0, renamed.LoadBuffer(&second[0], second.size(), 0));
    info.Worker().Queries().SetGroupParser(&renamed);
    SchemeSourceNames names(&info);
    std::string name;
    ASSERT_EQ(0, names.Name(camera, name, InputNaming::AvoidDoubling));
    EXPECT_EQ("Lobby-Camera 1", name);
    ASSERT_EQ(0, names.Name(missing, name, InputNaming::AvoidDoubling));
    EXPECT_EQ("Lobby-Camera 5", name);
    info.Worker().Queries().SetGroupParser(nullptr);
}
