#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "client/data/ToolKit/XMLArea.h"
#include "wbl/base64/DBase64.h"

using namespace RWSdkToolKit;

namespace {

int Parse(XMLArea& area, int (XMLArea::*op)(char*, size_t), std::string text)
{
    return (area.*op)(text.data(), text.size());
}

int ParsePos(XMLArea& area, const char* id, std::string text)
{
    return area.ParseAreaPosition(id, text.data(), text.size());
}

std::string Built(int (*build)(XMLArea&, char*, size_t, int&), XMLArea& area, int* result = nullptr)
{
    std::vector<char> out(65536);
    int length = -1;
    int r = build(area, out.data(), out.size(), length);
    if (result)
        *result = r;
    return std::string(out.data(), length > 0 ? length : 0);
}

bool XmllintAccepts(const std::string& text)
{
    std::string path = testing::TempDir() + "/area-" + std::to_string(getpid()) + ".xml";
    std::ofstream(path) << text;
    bool ok = system(("xmllint --noout '" + path + "' 2>/dev/null").c_str()) == 0;
    remove(path.c_str());
    return ok;
}

const char* kPositions =
    R"(<AreaPosition><posCount>2</posCount><pos dwLongitude="120.5" dwLatidude="30.25"/><pos dwLongitude="121" dwLatidude="31"/></AreaPosition>
<time enable="1"><weekdays value="3"><period beginTime="08:00" endTime="09:00"/></weekdays>
<weekdays value="3"><period beginTime="10:00" endTime="11:00"/></weekdays><weekdays value="7"/><weekdays value="-1"/></time>)";

}  // namespace

TEST(XMLArea, AreasPositionsAndSchedules)
{
    XMLArea area;
    std::string list =
        "<AreaInfos count=\"2\"><a areaid=\"A1\" areatype=\"2\" areaname=\"north\" area_xml=\"" +
        wbl::DBase64::Encode(std::string(kPositions)) + "\"/><a areaid=\"A2\" areaname=\"" +
        std::string(80, 'n') + "\"/></AreaInfos>";
    EXPECT_EQ(0, Parse(area, &XMLArea::ParseAreaInfos, list));
    AreaInfo a1;
    ASSERT_EQ(0, area.GetAreaInfo("A1", a1));
    EXPECT_EQ(2, a1.m_nAreaType);
    ASSERT_EQ(2u, a1.m_positions.size());
    EXPECT_DOUBLE_EQ(30.25, a1.m_positions.front().m_dLatitude);
    EXPECT_EQ(3, a1.m_schedule.m_days[3].m_nWeekday);
    EXPECT_EQ("10:00", a1.m_schedule.m_days[3].m_periods.front().m_strBeginTime) << "a later day replaces";
    EXPECT_EQ(-1, a1.m_schedule.m_days[0].m_nWeekday);
    AreaInfo a2;
    ASSERT_EQ(0, area.GetAreaInfo("A2", a2));
    EXPECT_EQ(63u, strlen(a2.m_szAreaName));
    EXPECT_EQ(1, area.GetAreaCountByType(2));
    EXPECT_TRUE(area.IsAreaNameExist("north"));

    // posCount 0: no positions and the schedule kept.
    EXPECT_EQ(0, ParsePos(area, "A1",
                          R"(<AreaPosition><posCount>0</posCount><pos dwLongitude="1"/></AreaPosition>)"));
    ASSERT_EQ(0, area.GetAreaInfo("A1", a1));
    EXPECT_TRUE(a1.m_positions.empty());
    EXPECT_EQ(3, a1.m_schedule.m_days[3].m_nWeekday);

    EXPECT_EQ(0,
              Parse(area, &XMLArea::ParseAreaInfos, R"(<AreaInfos count="0"><a areaid="X"/></AreaInfos>)"));
    EXPECT_TRUE(area.GetAreaMap().empty());
    EXPECT_EQ(1, Parse(area, &XMLArea::ParseAreaInfos, "not xml <"));
    EXPECT_EQ(2, Parse(area, &XMLArea::ParseAreaInfos, "<Other/>"));
    EXPECT_EQ(-1, area.GetAreaInfo("A1", a1));
}

TEST(XMLArea, RelationsAndTheirText)
{
    XMLArea area;
    for (const char* id : {"A1", "A2", "A3"})
        area.AddAreaInfo(id, AreaInfo());
    EXPECT_EQ(
        0,
        Parse(
            area, &XMLArea::ParseDeviceAreaRelations,
            R"(<DeviceAreaRelations count="2"><r deviceid="D1" areatype="4" areaids="A1$A2$A3"/><r deviceid="D2" areatype="2" areaids="A1$X$"/></DeviceAreaRelations>)"));
    EXPECT_EQ(2, area.GetRelationCount("D1"));
    EXPECT_EQ(1, area.GetRelationCount("D2"));
    EXPECT_EQ(0, area.GetRelationCount("D9"));

    int result = 0;
    auto build = [](XMLArea& a, char* o, size_t s, int& l) { return a.BuildDeviceAreaRelations(o, s, l); };
    EXPECT_EQ("", Built(build, area, &result));
    EXPECT_EQ(-1, result) << "nothing changed";
    area.AddRelation("D1", "A3", 4);
    std::string text = Built(build, area, &result);
    EXPECT_EQ(0, result);
    EXPECT_NE(std::string::npos,
              text.find("<relation deviceid=\"D1\" areatype=\"4\" areaids=\"A1$A2$A3$\" />"));
    EXPECT_TRUE(XmllintAccepts(text));
    Built(build, area, &result);
    EXPECT_EQ(-1, result) << "a second build has nothing";
    area.DelRelation("D1", "A1");
    EXPECT_EQ(1, area.GetChangedRelationCount());
    area.DelRelation("D1", "nope");
    EXPECT_EQ(1, area.GetChangedRelationCount());
}

TEST(XMLArea, RightConfig)
{
    XMLArea area;
    EXPECT_EQ(
        2,
        Parse(
            area, &XMLArea::ParseRightConfig,
            R"(<RightConfig><area><LocalLimitSpeed enable="1"/><AllowRunArea enable="0"/><ForbidRunArea enable="1"/></area><ConfigOCX/></RightConfig>)"));
    EXPECT_TRUE(area.IsRightEnabled(1));
    EXPECT_FALSE(area.IsRightEnabled(2));
    EXPECT_TRUE(area.IsRightEnabled(4));
    EXPECT_FALSE(area.IsRightEnabled(8));
    EXPECT_EQ(4, Parse(area, &XMLArea::ParseRightConfig,
                       R"(<RightConfig><area><LocalLimitSpeed/></area><ConfigOCX/></RightConfig>)"));
    EXPECT_EQ(
        0,
        Parse(
            area, &XMLArea::ParseRightConfig,
            R"(<RightConfig><area><LocalLimitSpeed enable="1"/><AllowRunArea enable="1"/><ForbidRunArea enable="1"/><LeaveArea enable="1"/><DestinationArea enable="1"/><CrossOverSpeed enable="1"/></area><ConfigOCX><Show enable="1"/></ConfigOCX></RightConfig>)"));
    EXPECT_TRUE(area.IsRightEnabled(64));
}

TEST(XMLArea, PositionTextsAndCutOutput)
{
    XMLArea area;
    std::list<AreaPos> positions{{120.5, 30.25}};
    AreaSchedule schedule;
    schedule.m_days[2].m_nWeekday = 2;
    schedule.m_days[2].m_periods.push_back({"08:00", "18:00"});
    std::vector<char> out(4096);
    int length = 0;
    EXPECT_EQ(-1, area.BuildAreaPosition({}, out.data(), out.size(), length));
    ASSERT_EQ(0, area.BuildAreaPositionTime(positions, schedule, out.data(), out.size(), length));
    std::string text(out.data(), length);
    EXPECT_NE(std::string::npos, text.find("dwLongitude=\"120.500000\" dwLatidude=\"30.250000\""));
    EXPECT_NE(std::string::npos, text.find("<weekdays value=\"2\">"));
    ASSERT_EQ(0, ParsePos(area, "Z", text));
    AreaInfo z;
    area.GetAreaInfo("Z", z);
    EXPECT_EQ(2, z.m_schedule.m_days[2].m_nWeekday);

    char small[16];
    EXPECT_EQ(-2, area.BuildAreaPosition(positions, small, sizeof small, length))
        << "a cut text is not success";
    EXPECT_EQ(15, length);
    EXPECT_EQ(std::string(text, 0, 15), small);
    EXPECT_EQ(-2, area.BuildAreaPosition(positions, small, 0, length));
    EXPECT_EQ(0, length);
}

TEST(XMLArea, OverlayLinesInTheLocalCodePage)
{
    auto lines = XMLArea::OsdLines(std::string(70, 'a'));
    std::vector<size_t> sizes;
    for (const std::string& l : lines)
        sizes.push_back(l.size());
    EXPECT_EQ((std::vector<size_t>{34, 34, 2}), sizes);

    // 33 single bytes then a two-byte character: it starts the next line.
    std::string mixed = std::string(33, 'b') + "\xe4\xb8\xad";
    lines = XMLArea::OsdLines(mixed);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(std::string(33, 'b'), lines.front());
    EXPECT_EQ("\xe4\xb8\xad", lines.back()) << "converted back to UTF-8";
    EXPECT_EQ(1u, XMLArea::OsdLines("").size());

    XMLArea area;
    std::vector<char> out(65536);
    int length = 0;
    std::string seven(34 * 7, 'c');
    ASSERT_EQ(0, area.BuildOsdConfig("DEV", seven, out.data(), out.size(), length));
    std::string text(out.data(), length);
    EXPECT_TRUE(XmllintAccepts(text));
    size_t second = text.find("<ChannelNo>2</ChannelNo>");
    ASSERT_NE(std::string::npos, second);
    EXPECT_NE(std::string::npos, text.find("<Index>2</Index>", second));
    EXPECT_NE(std::string::npos, text.find("<ID>DEV</ID>"));
    ASSERT_EQ(0, area.BuildChannelOsdConfig("DEV", 4, "hi", out.data(), out.size(), length));
    EXPECT_NE(std::string::npos, std::string(out.data(), length).find("<ChannelNo>5</ChannelNo>"));
}
