#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/data/ToolKit/XMLLinkResource.h"
#include "client/data/ToolKit/XMLWinding.h"

using namespace RWSdkToolKit;

TEST(XMLLinkResource, ParseAppendsAndBuildRoundTrips)
{
    XMLLinkResource doc;
    std::list<ResourceBandDevice> devices;
    EXPECT_EQ(
        0,
        doc.ParseResourceBandInfo(
            R"(<ResourceBandInfo><Device id="A" type="3"><link id="L1" type="1"/><link id="L2" type="2"/></Device><Device/></ResourceBandInfo>)",
            devices));
    EXPECT_EQ(0, doc.ParseResourceBandInfo(
                     R"(<ResourceBandInfo><Device id="B" type="4"/></ResourceBandInfo>)", devices));
    EXPECT_EQ(0, doc.ParseResourceBandInfo("not xml", devices));
    EXPECT_EQ(0, doc.ParseResourceBandInfo(nullptr, devices));
    ASSERT_EQ(3u, devices.size());
    EXPECT_EQ("A", devices.front().id.str());
    EXPECT_EQ(2u, devices.front().links.size());
    EXPECT_EQ("L2", devices.front().links.back().id.str());
    auto second = std::next(devices.begin());
    EXPECT_EQ("", second->id.str());
    EXPECT_EQ(0, second->type);
    EXPECT_TRUE(second->links.empty());
    EXPECT_EQ("B", devices.back().id.str());

    wbl::DStr text;
    EXPECT_EQ(0, doc.BuildResourceBandInfo(devices, text));
    EXPECT_EQ(0u, text.str().find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_NE(std::string::npos,
              text.str().find("\n\t<Device id=\"A\" type=\"3\">\n\t\t<link id=\"L1\" type=\"1\" />"));
    std::list<ResourceBandDevice> again;
    doc.ParseResourceBandInfo(text.c_str(), again);
    EXPECT_EQ(3u, again.size());

    EXPECT_EQ(0, doc.BuildDeviceResourceBandInfo("dev\"<&", 5, text));
    std::list<ResourceBandDevice> one;
    doc.ParseResourceBandInfo(text.c_str(), one);
    ASSERT_EQ(1u, one.size());
    EXPECT_EQ("dev\"<&", one.front().id.str()) << "attribute text is escaped";
    EXPECT_EQ(5, one.front().type);
    EXPECT_TRUE(one.front().links.empty());
}

TEST(XMLWinding, BufferAndFileReads)
{
    XMLWinding winding;
    std::string text =
        R"(<WindingInfo><R ChnlId=")" + std::string(70, 'c') +
        R"(" DriveWayId="2" WindingId="7" AlarmTime="2026-12-17 10:00:00" Status="1"/><R/></WindingInfo>)";
    EXPECT_EQ(0, winding.LoadWindingBuffer(text.data(), text.size()));
    ASSERT_EQ(2u, winding.GetWindingList()->size());
    const WindingRecord& r = winding.GetWindingList()->front();
    EXPECT_EQ(std::string(63, 'c'), r.m_szChnlId);
    EXPECT_EQ(2, r.m_nDriveWayId);
    EXPECT_EQ(7, r.m_nWindingId);
    EXPECT_STREQ("2026-12-17 10:00:00", r.m_szAlarmTime);
    EXPECT_EQ(0, winding.GetWindingList()->back().m_nStatus);

    std::string empty = "<WindingInfo/>";
    EXPECT_EQ(0, winding.LoadWindingBuffer(empty.data(), empty.size()));
    EXPECT_TRUE(winding.GetWindingList()->empty());
    std::string bad = "<<<";
    EXPECT_EQ(3, winding.LoadWindingBuffer(bad.data(), bad.size()));
    EXPECT_TRUE(winding.GetWindingList()->empty());
    std::string other = "<Other/>";
    EXPECT_EQ(2, winding.LoadWindingBuffer(other.data(), other.size()));

    std::string path = testing::TempDir() + "/winding-" + std::to_string(getpid()) + ".xml";
    std::ofstream(path) << "<WindingInfo><R ChnlId=\"c1\"/></WindingInfo>";
    EXPECT_EQ(0, winding.LoadWindingFile(path.c_str()));
    EXPECT_EQ(0, winding.LoadWindingFile(path.c_str()));
    EXPECT_EQ(2u, winding.GetWindingList()->size()) << "a file load appends";
    EXPECT_EQ(8, winding.LoadWindingFile("/nonexistent.xml"));
    EXPECT_EQ(0, winding.WindingReserved(nullptr));
    remove(path.c_str());
}
