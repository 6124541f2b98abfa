/*
 * Checks the reading and printing of alarm schemes. An XMLAlarmParser works on an AlarmSchemeData
 * it is given by pointer, so the data must outlive the parser, and the tests look at the data
 * directly. The Load and Save helpers make a new parser for each call, which shows that the scheme
 * itself is kept in the data. Further tests cover result codes, time texts, the section mask,
 * buffer limits, files, and copying and removing entries.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/components/AlarmSchemeData.h"
#include "client/components/XMLAlarmParser.h"

using namespace GXM;

namespace {
// Laid out exactly as the writer prints it, with its tabs, attribute order and spaces before "/>",
// because the test compares bytes. The two large ids are the highest unsigned 64-bit and 32-bit
// values; the second is held in a signed field and reads as -1.
const char kScheme[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Alarm>\n"
    "\t<AlarmMetadata schemeID=\"18446744073709551615\" templateID=\"4294967295\" toDomain=\"\" "
    "schemeName=\"night &amp; day\" configType=\"2\">\n"
    "\t\t<Other><![CDATA[<a>b</a>]]></Other>\n"
    "\t</AlarmMetadata>\n"
    "\t<AlarmPeriod schemeID=\"7\" toDomain=\"d\">\n"
    "\t\t<Time id=\"1\">\n"
    "\t\t\t<BeginTime>08:05:03</BeginTime>\n"
    "\t\t\t<EndTime>23:59:59</EndTime>\n"
    "\t\t\t<AlarmGrade>2</AlarmGrade>\n"
    "\t\t</Time>\n"
    "\t</AlarmPeriod>\n"
    "\t<AlarmLink schemeID=\"7\" ruleID=\"3\" toDomain=\"d\">\n"
    "\t\t<Todo><![CDATA[<AlarmConfig/>]]></Todo>\n"
    "\t</AlarmLink>\n"
    "\t<AlarmEnable schemeID=\"7\" ruleID=\"3\" toDomain=\"d\">\n"
    "\t\t<Type>\n"
    "\t\t\t<AlarmType type=\"8\" baseType=\"1\" />\n"
    "\t\t\t<AlarmType type=\"300\" baseType=\"2\" />\n"
    "\t\t</Type>\n"
    "\t\t<Object>\n"
    "\t\t\t<Device id=\"DEV1\">\n"
    "\t\t\t\t<Input num=\"1\" />\n"
    "\t\t\t\t<Channel num=\"2\" />\n"
    "\t\t\t\t<Channel num=\"10\" />\n"
    "\t\t\t</Device>\n"
    "\t\t\t<Department coding=\"001\" />\n"
    "\t\t</Object>\n"
    "\t\t<Sound>\n"
    "\t\t\t<AlarmSound soundfile=\"ring.wav\" />\n"
    "\t\t</Sound>\n"
    "\t</AlarmEnable>\n"
    "</Alarm>\n";

int Load(AlarmSchemeData& data, const std::string& text)
{
    XMLAlarmParser parser(&data);
    // The copy has no closing null, so the reader must go by the length it is given.
    std::vector<char> copy(text.begin(), text.end());
    return parser.LoadFromBuffer(copy.data(), copy.size(), false);
}

// The mask picks the sections to print: 15 has all four bits set, and 8 alone prints the metadata.
std::string Save(AlarmSchemeData& data, int mask = 15)
{
    XMLAlarmParser parser(&data);
    std::vector<char> buffer(1 << 16);
    size_t length = 0;
    EXPECT_EQ(0, parser.SaveToBuffer(buffer.data(), buffer.size(), length, mask));
    return std::string(buffer.data(), length);
}

bool AlarmXmllintAccepts(const std::string& text)
{
    char path[] = "/tmp/alarmXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return false;
    // A short write counts as a failure, so a cut file is not taken for a verdict on the text. The
    // file is closed before xmllint opens it and removed whatever the result.
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    int rc = system((std::string("xmllint --noout ") + path + " 2>/dev/null").c_str());
    remove(path);
    return ok && rc == 0;
}
}  // namespace

TEST(XMLAlarmParser, ReadsAndPrintsTheSchemeByteForByte)
{
    AlarmSchemeData data;
    ASSERT_EQ(0, Load(data, kScheme));
    ASSERT_EQ(1u, data.metadata.size());
    EXPECT_EQ(-1, data.metadata[0]->templateID) << "unsigned text reads back as its signed value";
    EXPECT_EQ(UINT64_MAX, data.metadata[0]->schemeID);
    ASSERT_EQ(1u, data.periods.size());
    EXPECT_EQ(8, data.periods[0]->times[0].beginHour);
    EXPECT_EQ(2, data.periods[0]->times[0].grade);
    EXPECT_EQ("<AlarmConfig/>", data.links[0]->todos[0]);
    ASSERT_EQ(1u, data.enables.size());
    EXPECT_EQ((std::vector<int>{2, 10}), data.enables[0]->devices["DEV1"].channels);
    std::string printed = Save(data);
    EXPECT_EQ(kScheme, printed);
    EXPECT_TRUE(AlarmXmllintAccepts(printed));
}

TEST(XMLAlarmParser, ReaderResults)
{
    struct Case {
        const char* text;
        int result;
        size_t metadata, enables;
    } cases[] = {
        {"<Other/>", 2, 0, 0},
        {"<Alarm", 3, 0, 0},
        {"<Alarm><AlarmMetadata schemeID=\"5\"/></Alarm>", 4, 1, 0},
        {"<Alarm><AlarmMetadata templateID=\"5\"/></Alarm>", 4, 0, 0},
        {"<Alarm><AlarmEnable schemeID=\"1\"><Type><AlarmType type=\"0\" "
         "baseType=\"1\"/></Type></AlarmEnable>"
         "</Alarm>",
         4, 0, 1},
        {"<Alarm><AlarmEnable schemeID=\"1\"><Sound/></AlarmEnable><alarmlink/></Alarm>", 0, 0, 1},
        {"<Alarm><AlarmEnable schemeID=\"1\"><Object><Device "
         "id=\"D\"><Channel/></Device></Object></AlarmEnable>"
         "</Alarm>",
         4, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AlarmSchemeData data;
        EXPECT_EQ(c.result, Load(data, c.text));
        EXPECT_EQ(c.metadata, data.metadata.size());
        EXPECT_EQ(c.enables, data.enables.size());
    }
}

TEST(XMLAlarmParser, TimeTexts)
{
    struct Case {
        const char* text;
        // The hour is read from the start, the minute after the first colon and the second after
        // the last one, so "1:2:3:4" gives 1, 2, 4. A part that is missing repeats the one before
        // it: "7:30" gives 7, 30, 30. An empty hour makes all three 0.
        int h, m, s;
    } cases[] = {{"8:5:3", 8, 5, 3},  {"12", 12, 12, 12},   {":1:2", 0, 0, 0},
                 {"7:30", 7, 30, 30}, {"1:2:3:4", 1, 2, 4}, {"x:y:z", 0, 0, 0}};
    for (const Case& c : cases) {
        int h = -1, m = -1, s = -1;
        XMLAlarmParser::SplitTime(c.text, h, m, s);
        EXPECT_EQ(c.h, h) << c.text;
        EXPECT_EQ(c.m, m) << c.text;
        EXPECT_EQ(c.s, s) << c.text;
    }
}

TEST(XMLAlarmParser, TodoWithMarkupAndCdataEndSurvives)
{
    AlarmSchemeData data;
    AlarmLink* link = data.AddLink(1);
    // The text contains "]]>", which would end a CDATA section early, so the writer cannot simply
    // wrap it in one.
    link->todos.push_back("<AlarmConfig name=\"a]]>b\"><x/></AlarmConfig>");
    std::string text = Save(data);
    EXPECT_TRUE(AlarmXmllintAccepts(text));
    AlarmSchemeData back;
    ASSERT_EQ(0, Load(back, text));
    ASSERT_EQ(1u, back.links.size());
    EXPECT_EQ(link->todos[0], back.links[0]->todos[0]);
}

TEST(XMLAlarmParser, WriterChoicesMaskAndBufferSize)
{
    AlarmSchemeData data;
    // An enable entry with nothing in it still prints an empty Type element, while Object and
    // Sound are left out.
    data.AddEnable(3);
    data.AddMetadata(3)->schemeName = "m";
    std::string all = Save(data);
    EXPECT_NE(std::string::npos, all.find("<Type />"));
    EXPECT_EQ(std::string::npos, all.find("<Object"));
    EXPECT_EQ(std::string::npos, all.find("<Sound"));
    std::string onlyMeta = Save(data, 8);
    EXPECT_EQ(std::string::npos, onlyMeta.find("AlarmEnable"));
    EXPECT_NE(std::string::npos, onlyMeta.find("AlarmMetadata"));

    XMLAlarmParser parser(&data);
    // One byte more than the text, for the closing null. With exactly all.size() bytes the result
    // is 5, the last character is dropped and the length still reports the whole text.
    std::vector<char> buffer(all.size() + 1);
    size_t length = 0;
    EXPECT_EQ(0, parser.SaveToBuffer(buffer.data(), buffer.size(), length));
    EXPECT_EQ(all.size(), length);
    EXPECT_EQ(5, parser.SaveToBuffer(buffer.data(), all.size(), length));
    EXPECT_EQ(all.size(), length) << "the length needed";
    EXPECT_EQ(all.substr(0, all.size() - 1), std::string(buffer.data()));
    EXPECT_EQ(2, parser.SaveToBuffer(nullptr, 10, length));
}

TEST(XMLAlarmParser, FileIsWrittenWholeAndReadBack)
{
    AlarmSchemeData data;
    ASSERT_EQ(0, Load(data, kScheme));
    char dir[] = "/tmp/alarmdirXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    std::string path = std::string(dir) + "/scheme.xml";
    XMLAlarmParser parser(&data);
    ASSERT_EQ(0, parser.SaveToFile(path.c_str()));
    // The directory does not exist, so the file cannot be written. Result 1 also stands for a file
    // that cannot be read.
    EXPECT_EQ(1, parser.SaveToFile((std::string(dir) + "/missing/x.xml").c_str()));
    AlarmSchemeData back;
    XMLAlarmParser reader(&back);
    EXPECT_EQ(0, reader.LoadFromFile(path.c_str()));
    EXPECT_EQ(kScheme, Save(back));
    EXPECT_EQ(1, reader.LoadFromFile((std::string(dir) + "/none.xml").c_str()));
    remove(path.c_str());
    rmdir(dir);
}

TEST(AlarmSchemeData, RemoveAndCopy)
{
    AlarmSchemeData data;
    data.AddLink(1)->toDomain = "a";
    data.AddLink(1)->toDomain = "b";
    data.AddPeriod(1)->toDomain = "a";
    AlarmSchemeData copy;
    // Copied before the removal, so the copy must keep both links.
    data.CopyTo(copy);
    // The mask limits the removal to links: the period with the same id and domain stays.
    data.Remove(AlarmSchemeData::MASK_LINK, 1, "a");
    EXPECT_EQ(1u, data.links.size());
    EXPECT_EQ(1u, data.periods.size());
    EXPECT_EQ(2u, copy.links.size());
    // Both are the link of domain "b", but the copy must own an object of its own.
    EXPECT_NE(copy.links[1].get(), data.links[0].get());
    AlarmEnable* e = data.AddEnable(2);
    e->AddDevice("D")->channels.push_back(1);
    e->AddDevice("D");
    EXPECT_TRUE(e->FindDevice("D")->channels.empty()) << "a new entry replaces the old";
    EXPECT_EQ(nullptr, e->FindDevice("E"));
}
