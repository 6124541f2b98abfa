/*
 * Feeds organisation XML to a DGroupParser through a buffer or a file, then compares what the
 * queries and the saved text give back. Most tests load kTwoTrees through Load, and Save turns the
 * parser's state back into text, so loading and saving can be checked against each other. The
 * tests share no parser: each builds its own, and those that write a file name it through TempPath
 * and remove it at the end. Return values follow one pattern here: 0 is success and a negative
 * number is a failure.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "DGP/DGroupParser.h"

namespace {

// Takes the text by value, so the parser gets a writable private copy and the constant documents
// can be loaded again and again. With reset at 1 the first top department is read into the main
// root whatever its code; at 0 its code has to be known already.
int Load(DGP::DGroupParser& p, std::string text, int reset = 0)
{
    return p.LoadBuffer(text.data(), text.size(), reset);
}

std::string Save(DGP::DGroupParser& p)
{
    std::string text;
    EXPECT_EQ(0, p.SaveToString(text));
    return text;
}

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files.
std::string TempPath(const char* name)
{
    const char* dir = getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/dgp-" + std::to_string(getpid()) + "-" + name;
}

// False also when xmllint is not installed, because the shell then returns a non-zero status too.
bool XmllintAccepts(const std::string& path)
{
    std::string command = "xmllint --noout '" + path + "' 2>/dev/null";
    return system(command.c_str()) == 0;
}

// The first top is coded 005, not the 001 of the main root, which is what makes the reset flag
// matter. D1 has its rights twice, as 11 in Devices and as 101 in ChannelRight.
const char* kTwoTrees = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="005" name="top">
    <Department coding="005001" name="a"><Device id="D1"/></Department>
  </Department>
  <Department coding="002" name="second">
    <Department coding="002001" name="s"/>
  </Department>
  <Devices MaxDevID="1500">
    <Device id="D1" name="cam" status="1" rights="11"/>
  </Devices>
  <ChannelRight><R id="D1" right="101"/></ChannelRight>
</Organization>)";

}  // namespace

TEST(DGroupParserDocument, ResetFlagReadsTheTopIntoTheMainRoot)
{
    DGP::DGroupParser p;
    ASSERT_EQ(0, Load(p, kTwoTrees, 1));
    DGP::DepInfo root;
    ASSERT_EQ(0, p.GetRootDepInfo(root));
    // The root keeps its own code 001 and takes just the name from the text, so the child is
    // counted under 001 and not under 005.
    EXPECT_EQ("001", root.m_strCoding);
    EXPECT_EQ("top", root.m_strName);
    EXPECT_EQ(1, p.GetDepMemberCount("001", 0));
    EXPECT_TRUE(p.HasSecondTree());
    DGP::DepInfo second;
    ASSERT_EQ(0, p.GetSecondRootDepInfo(second));
    EXPECT_EQ("002", second.m_strCoding);
    EXPECT_EQ(1, p.GetDepMemberCountInSecondTree("002", 0));
    DGP::DeviceInfo dev;
    ASSERT_EQ(0, p.GetDeviceInfo("D1", &dev));
    // Rights are strings of binary digits: 101 gives 5, replacing the 11 (3) read earlier from
    // Devices.
    EXPECT_EQ(5, dev.m_nRights) << "ChannelRight comes after Devices";
    EXPECT_EQ(1, dev.m_nStatus);
}

TEST(DGroupParserDocument, WithoutTheResetAnUnknownTopIsSkippedButDevicesAreRead)
{
    DGP::DGroupParser p;
    ASSERT_EQ(0, Load(p, kTwoTrees, 0));
    EXPECT_EQ(0, p.GetDepMemberCount("001", 0));
    // -1 means the department is unknown, while the 0 for 001 means it exists and has no children.
    EXPECT_EQ(-1, p.GetDepMemberCount("005", 0));
    EXPECT_TRUE(p.IsExist("D1", true));

    // Once a second tree is known, a one-department text goes into both.
    std::string one = R"(<Organization><Department coding="002001" name="renamed"/></Organization>)";
    ASSERT_EQ(0, Load(p, one, 0));
    DGP::DepInfo info;
    ASSERT_EQ(0, p.GetDepInfoInSecondTree("002001", info));
    EXPECT_EQ("renamed", info.m_strName);
}

TEST(DGroupParserDocument, LoadFileIgnoresTheSecondDepartment)
{
    std::string path = TempPath("two.xml");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadFile opens it.
    std::ofstream(path) << kTwoTrees;
    DGP::DGroupParser p;
    ASSERT_EQ(0, p.LoadFile(path.c_str()));
    EXPECT_FALSE(p.HasSecondTree());
    EXPECT_TRUE(p.IsExist("D1", true));
    // A missing file, a cut-off file and badly nested tags share the code -102.
    EXPECT_EQ(-102, p.LoadFile((path + ".missing").c_str()));
    std::ofstream(path) << "<Organization><Department";
    EXPECT_EQ(-102, p.LoadFile(path.c_str()));
    EXPECT_EQ(-102, Load(p, "<a><b></a>"));
    EXPECT_TRUE(p.IsExist("D1", true)) << "a failed parse changes nothing";
    remove(path.c_str());
}

TEST(DGroupParserDocument, SavesOnlyTheMainTreeAndDevices)
{
    DGP::DGroupParser p;
    ASSERT_EQ(0, Load(p, kTwoTrees, 1));
    std::string text = Save(p);
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_NE(std::string::npos, text.find("\n\t<Department coding=\"001\""));
    EXPECT_EQ(std::string::npos, text.find("coding=\"002\""));
    EXPECT_EQ(std::string::npos, text.find("ChannelRight"));
    EXPECT_NE(std::string::npos, text.find("<Devices MaxDevID=\"1500\">"));

    std::string path = TempPath("saved.xml");
    EXPECT_EQ(-101, p.SaveFile(nullptr));
    ASSERT_EQ(0, p.SaveFile(path.c_str()));
    std::ifstream in(path);
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_EQ(text, file.str());
    EXPECT_TRUE(XmllintAccepts(path));
    EXPECT_EQ(-102, p.SaveFile("/nonexistent-dir/x.xml"));
    remove(path.c_str());

    // What was written reads back to the same text.
    DGP::DGroupParser again;
    // No reset is needed here, because the saved top department already has the code 001.
    ASSERT_EQ(0, Load(again, text, 0));
    EXPECT_EQ(text, Save(again));
}

TEST(DGroupParserDocument, ClearKeepsTheRootAndTheDeviceCounter)
{
    DGP::DGroupParser p;
    ASSERT_EQ(0, Load(p, kTwoTrees, 1));
    p.Clear();
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_FALSE(p.HasSecondTree());
    EXPECT_FALSE(p.IsExist("D1", true));
    DGP::DepInfo root;
    ASSERT_EQ(0, p.GetRootDepInfo(root));
    EXPECT_EQ("001", root.m_strCoding);
    EXPECT_EQ("top", root.m_strName) << "the root keeps its attributes";
    DGP::DeviceInfo info;
    std::string code;
    ASSERT_EQ(0, p.AddDevice(&info, code));
    // MaxDevID was 1500 in the loaded text, so the next code is 1501; a counter cleared with the
    // devices could hand out a code already used.
    EXPECT_EQ("1501", code);
    EXPECT_EQ(0, p.GetDeviceCount());
}

TEST(DGroupParserDocument, FreshRootIsNamedRoot)
{
    DGP::DGroupParser p;
    DGP::DepInfo root;
    ASSERT_EQ(0, p.GetRootDepInfo(root));
    EXPECT_EQ("root", root.m_strName);
    EXPECT_FALSE(p.IsLoaded());
}
