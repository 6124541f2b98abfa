#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/components/AlarmConfigData.h"

using namespace GXM;

namespace {
const char kConfig[] =
    "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n"
    "<AlarmConfig>\n"
    "\t<Notice>\n"
    "\t\t<AlarmType id=\"8\" name=\"motion\" file=\"a.wav\" />\n"
    "\t</Notice>\n"
    "\t<Other>\n"
    "\t\t<PlaySoundLoop value=\"1\" />\n"
    "\t\t<LoopCount value=\"3\" />\n"
    "\t\t<AlarmAlwaysFlash value=\"0\" />\n"
    "\t\t<AutoShowPic value=\"1\" />\n"
    "\t\t<TimePeriod defaultlevel=\"2\" divide=\"1\">\n"
    "\t\t\t<Period beginhour=\"8\" beginmin=\"0\" beginsec=\"0\" endhour=\"18\" endmin=\"30\" endsec=\"0\" "
    "level=\"1\" />\n"
    "\t\t</TimePeriod>\n"
    "\t</Other>\n"
    "\t<LinkAction>\n"
    "\t\t<Action ruleID=\"1\">\n"
    "\t\t\t<Content deviceid=\"DEV1$7$0$1\" staytime=\"5\" autoopen=\"1\" devicename=\"door\" />\n"
    "\t\t</Action>\n"
    "\t</LinkAction>\n"
    "\t<LinkVideo>\n"
    "\t\t<Video ruleID=\"1\">\n"
    "\t\t\t<Content deviceid=\"DEV1$1$0$2\" staytime=\"10\" prepoint=\"3\" devicename=\"cam &amp; gate\" />\n"
    "\t\t</Video>\n"
    "\t</LinkVideo>\n"
    "</AlarmConfig>\n";

std::string Write(const AlarmConfigData& d)
{
    std::vector<char> buffer(1 << 16);
    size_t n = 0;
    EXPECT_EQ(0, d.Write(buffer.data(), buffer.size(), n));
    return std::string(buffer.data(), n);
}

int Xmllint(const std::string& text)
{
    char path[] = "/tmp/alarmcfgXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return -1;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    int rc = system((std::string("xmllint --noout ") + path + " 2>/dev/null").c_str());
    remove(path);
    return ok ? rc : -1;
}
}  // namespace

TEST(AlarmConfigData, ReadsAndWritesTheDocumentByteForByte)
{
    AlarmConfigData d;
    ASSERT_EQ(0, d.Read(kConfig, sizeof(kConfig) - 1));
    EXPECT_TRUE(d.playSoundLoop);
    EXPECT_EQ(3, d.loopCount);
    ASSERT_EQ(1u, d.periods.size());
    EXPECT_EQ(30, d.periods[0].endMin);
    EXPECT_EQ("cam & gate", d.videos[1][0].deviceName);
    std::string text = Write(d);
    EXPECT_EQ(kConfig, text);
    // The capitalised declaration is what peers read; xmllint refuses it, and takes the rest.
    EXPECT_NE(0, Xmllint(text));
    EXPECT_EQ(0, Xmllint(text.substr(text.find('\n') + 1)));
}

TEST(AlarmConfigData, ReaderResults)
{
    struct Case {
        const char* text;
        int result;
        size_t notices;
        size_t periods;
    } cases[] = {
        {"", 3, 0, 0},
        {"<Other/>", 2, 0, 0},
        {"<AlarmConfig><Notice><AlarmType id=\"1\" name=\"a\" file=\"f\"/><AlarmType id=\"2\" "
         "name=\"b\"/></Notice>"
         "</AlarmConfig>",
         4, 1, 0},
        {"<AlarmConfig><Other><TimePeriod defaultlevel=\"1\" divide=\"2\"><Period beginhour=\"1\" "
         "beginmin=\"0\" "
         "beginsec=\"0\" endhour=\"2\" endmin=\"0\" endsec=\"0\" level=\"1\"/><Period beginhour=\"3\"/>"
         "</TimePeriod></Other></AlarmConfig>",
         0, 0, 1},
        {"<AlarmConfig><LinkAction><Action/></LinkAction></AlarmConfig>", 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AlarmConfigData d;
        EXPECT_EQ(c.result, d.Read(c.text, strlen(c.text)));
        EXPECT_EQ(c.notices, d.notices.size());
        EXPECT_EQ(c.periods, d.periods.size());
    }
}

TEST(AlarmConfigData, OptionsRulesAndBufferSizes)
{
    const char text[] =
        "<AlarmConfig><Other><PlaySoundLoop value=\"2\"/></Other><LinkAction>"
        "<Action ruleID=\"4\"><Content deviceid=\"a\" devicename=\"A\" staytime=\"1\" "
        "autoopen=\"0\"/></Action>"
        "<Action ruleID=\"4\"><Content deviceid=\"b\" devicename=\"B\" staytime=\"2\" "
        "autoopen=\"1\"/></Action>"
        "<Action ruleID=\"5\"/></LinkAction></AlarmConfig>";
    AlarmConfigData d;
    ASSERT_EQ(0, d.Read(text, sizeof(text) - 1));
    EXPECT_TRUE(d.playSoundLoop);
    ASSERT_EQ(1u, d.actions[4].size());
    EXPECT_EQ("b", d.actions[4][0].deviceId) << "the later rule replaces the earlier";
    EXPECT_TRUE(d.actions[5].empty());
    std::string out = Write(d);
    EXPECT_NE(std::string::npos, out.find("<PlaySoundLoop value=\"1\""));
    EXPECT_EQ(std::string::npos, out.find("ruleID=\"5\"")) << "an empty rule is not written";

    for (int i = 0; i < 40; ++i)
        d.notices[i] = {i, "name" + std::to_string(i), "file.wav"};
    size_t full = 0;
    std::vector<char> small(100, 'x');
    EXPECT_EQ(3, d.Write(small.data(), small.size(), full));
    EXPECT_GT(full, 2000u);
    EXPECT_EQ(99u, strlen(small.data()));
    std::vector<char> fits(full + 1);
    size_t n = 0;
    EXPECT_EQ(0, d.Write(fits.data(), fits.size(), n));
    EXPECT_EQ(full, n);
    EXPECT_EQ(3, d.Write(fits.data(), full, n)) << "no room for the terminator";
    EXPECT_EQ(2, d.Write(nullptr, 10, n));
}
