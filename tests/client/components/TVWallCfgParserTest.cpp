/*
 * Checks that wall layout text becomes walls, screens, groups and sub TVs, that it can be written
 * out and read back unchanged, and that bad input leaves no walls behind. Lookups and the
 * First/Next calls return copies owned by the caller, so a result stays valid after the parser or
 * wall is cleared. The last test builds records by hand to show who owns a record when adding it
 * is refused.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "client/components/TVWallCfgParser.h"

using namespace GXM;

namespace {

// Wall 5, screen 3 and sub TV 1 each appear twice to show which one wins, and the screen types 0,
// 1, 2, 4 and 7 cover the ways a screen is sorted. There is more than one top-level element, which
// the parser accepts although an XML document has a single root.
const char kWalls[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tvwall id=\"5\" name=\"old\" code=\"W5\"/>\n"
    "<tvwall id=\"5\" name=\"hall\" code=\"W5\" xmultiple=\"1.5\" ymultiple=\"2\" state=\"1\">\n"
    "  <screen id=\"1\" type=\"0\" code=\"A\" name=\"plain\" left=\"10\" width=\"25\"/>\n"
    "  <screen id=\"2\" type=\"1\" code=\"A\" deviceType=\"301\"/>\n"
    "  <screen id=\"3\" type=\"2\" code=\"A\" name=\"first\"/>\n"
    "  <screen id=\"3\" type=\"2\" code=\"A\" name=\"later\">\n"
    "    <screen id=\"31\" type=\"9\"><screen id=\"311\"/></screen>\n"
    "    <SubTv id=\"1\" left=\"0\" width=\"50\"/><SubTv id=\"1\" left=\"50\" width=\"50\"/><SubTv "
    "id=\"2\"/>\n"
    "  </screen>\n"
    "  <screen id=\"4\" type=\"4\" code=\"B\"/>\n"
    "  <screen id=\"7\" type=\"7\" code=\"C\"/>\n"
    "</tvwall>\n"
    "<tvwall id=\"2\" name=\"small\"/>\n";

}  // namespace

TEST(TVWallCfgParser, WallsScreensAndGroups)
{
    TVWallCfgParser parser;
    EXPECT_EQ(nullptr, parser.FirstWall());
    ASSERT_EQ(0, parser.fromStream(kWalls)) << parser.LastError();
    // Three wall elements, but two of them share id 5.
    ASSERT_EQ(2u, parser.WallCount());
    std::unique_ptr<TVWallCfg> first = parser.FirstWall();
    EXPECT_EQ(2, first->id) << "ascending ids";
    // Continues from the position FirstWall() set and returns null after the last wall.
    std::unique_ptr<TVWallCfg> wall = parser.NextWall();
    ASSERT_NE(nullptr, wall);
    EXPECT_EQ(nullptr, parser.NextWall());
    EXPECT_EQ("hall", wall->name) << "the later wall of an id is kept";
    EXPECT_FLOAT_EQ(1.5f, wall->xmultiple);
    std::vector<int> screens;
    for (auto s = wall->FirstScreen(); s; s = wall->NextScreen())
        screens.push_back(s->info.id);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), screens) << "types 0, 1 and 2";
    // Group A offers its type 1 screen through FindScreen() and its type 2 screen through
    // FindScreen2(). Type 4 is found in its group alone and not in the wall's own list.
    std::unique_ptr<TVWallCfgGroup> a = wall->FindGroup("A");
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(301, a->deviceType) << "that of the first screen of the code";
    EXPECT_NE(nullptr, a->FindScreen(2));
    EXPECT_EQ(nullptr, a->FindScreen(3));
    std::unique_ptr<TVWallCfgScreen> three = a->FindScreen2(3);
    ASSERT_NE(nullptr, three);
    EXPECT_EQ("later", three->info.name) << "the later sibling of an id is kept";
    std::unique_ptr<TVWallCfgSubTv> sub = three->GetSubTv(1);
    ASSERT_NE(nullptr, sub);
    // The two sub TVs with id 1 start at 0 and 50, so 50 shows that the later one was kept.
    EXPECT_FLOAT_EQ(50, sub->left);
    std::unique_ptr<TVWallCfgScreen> child = three->GetChild(31);
    ASSERT_NE(nullptr, child) << "children are not sorted by type";
    EXPECT_NE(nullptr, child->GetChild(311));
    std::unique_ptr<TVWallCfgGroup> b = wall->FindGroup("B");
    ASSERT_NE(nullptr, b);
    EXPECT_NE(nullptr, b->FindScreen(4));
    EXPECT_EQ(nullptr, wall->FindGroup("C")) << "type 7 goes nowhere";
    EXPECT_EQ(nullptr, wall->FindScreen(7));

    parser.Clear();
    EXPECT_EQ("hall", wall->name) << "copies outlive the parser's records";
    // Text without a wall is not an error; it just gives none.
    EXPECT_EQ(0, parser.fromStream("<?xml version=\"1.0\"?><!-- none -->"));
    EXPECT_EQ(0, parser.fromStream("<other/>"));
    EXPECT_EQ(0u, parser.WallCount());
}

TEST(TVWallCfgParser, WritesEveryScreenOnceAndReadsBack)
{
    TVWallCfgParser parser;
    ASSERT_EQ(0, parser.fromStream(kWalls));
    std::vector<char> buffer(1 << 16);
    int length = 0;
    ASSERT_EQ(0, parser.toStream(buffer.data(), static_cast<int>(buffer.size()), &length));
    std::string text(buffer.data(), static_cast<size_t>(length));
    // Screen 3 can be reached through the wall and through group A. The closing quote in the
    // searched text keeps the child with id 31 from being counted.
    EXPECT_EQ(1u, [&] {
        size_t n = 0;
        for (size_t at = text.find("<screen id=\"3\""); at != std::string::npos;
             at = text.find("<screen id=\"3\"", at + 1))
            ++n;
        return n;
    }()) << "a screen of a wall and a group is written once";
    TVWallCfgParser again;
    ASSERT_EQ(0, again.fromStream(text.c_str()));
    std::vector<char> second(1 << 16);
    int secondLength = 0;
    ASSERT_EQ(0, again.toStream(second.data(), static_cast<int>(second.size()), &secondLength));
    // Compared with the first output and not with the input, whose duplicates are gone after
    // parsing.
    EXPECT_EQ(text, std::string(second.data(), static_cast<size_t>(secondLength)));

    // Several top-level walls: xmllint wants them wrapped.
    std::string path = "/tmp/tvwallcfg" + std::to_string(getpid()) + ".xml";
    // The text up to the first line break is the XML declaration, which may stand only at the very
    // start of a document and so cannot go inside the added root.
    std::ofstream(path) << "<r>" << text.substr(text.find('\n') + 1) << "</r>";
    EXPECT_EQ(0, system(("xmllint --noout " + path).c_str()));
    // Overwrites the wrapped text, so the load below reads what the parser itself saved.
    ASSERT_EQ(0, again.saveToFile(path.c_str()));
    TVWallCfgParser loaded;
    ASSERT_EQ(0, loaded.loadFromFile(path.c_str()));
    EXPECT_EQ(2u, loaded.WallCount());
    remove(path.c_str());
}

TEST(TVWallCfgParser, BadInput)
{
    // Twenty screens inside each other, all properly closed, so the depth is the one thing wrong
    // with this text.
    std::string deep = "<tvwall id=\"1\">";
    for (int i = 0; i < 20; ++i)
        deep += "<screen id=\"" + std::to_string(i) + "\">";
    for (int i = 0; i < 20; ++i)
        deep += "</screen>";
    deep += "</tvwall>";
    struct Case {
        const char* what;
        const char* text;
        int result;
    };
    // The table keeps a pointer into deep, which must not change from here on.
    const Case cases[] = {
        {"null", nullptr, TVWallCfgParser::ERR_PARAM},
        {"not XML", "<tvwall>", TVWallCfgParser::ERR_LIBRARY},
        {"screens nested past the limit", deep.c_str(), TVWallCfgParser::ERR_DEPTH},
    };
    for (const Case& c : cases) {
        TVWallCfgParser parser;
        EXPECT_EQ(c.result, parser.fromStream(c.text)) << c.what;
        EXPECT_EQ(0u, parser.WallCount()) << c.what;
    }
    TVWallCfgParser parser;
    EXPECT_EQ(TVWallCfgParser::ERR_LIBRARY, parser.loadFromFile("/nonexistent/cfg.xml"));
    EXPECT_STREQ("Load File Failed", parser.LastError());
}

TEST(TVWallCfgRecords, AddingRefusedRecordsLeavesThemWithTheCaller)
{
    TVWallCfg wall;
    std::unique_ptr<TVWallCfgGroup> g(new TVWallCfgGroup);
    // The pointer is passed by reference and given up only when the record is accepted.
    ASSERT_EQ(0, wall.AddGroup("A", g));
    std::unique_ptr<TVWallCfgGroup> again(new TVWallCfgGroup);
    EXPECT_EQ(-1, wall.AddGroup("A", again));
    EXPECT_NE(nullptr, again) << "the refused group is still ours";
    // A group on its own adds no screen to the wall.
    EXPECT_EQ(nullptr, wall.FirstScreen());
    std::unique_ptr<TVWallCfgScreen> s(new TVWallCfgScreen);
    std::unique_ptr<TVWallCfgScreen> c(new TVWallCfgScreen);
    c->info.name = "child";
    // The child goes in first, because s is handed over to the wall below.
    ASSERT_EQ(0, s->AddChild(1, c));
    std::unique_ptr<TVWallCfgScreen> dup(new TVWallCfgScreen);
    EXPECT_EQ(-1, s->AddChild(1, dup));
    ASSERT_EQ(0, wall.AddScreen(9, s));
    std::unique_ptr<TVWallCfg> clone = wall.Clone();
    wall.Clear();
    std::unique_ptr<TVWallCfgScreen> kept = clone->FindScreen(9);
    ASSERT_NE(nullptr, kept);
    // The name also shows that the refused duplicate did not replace the first child.
    EXPECT_EQ("child", kept->GetChild(1)->info.name) << "the clone shares nothing";
    EXPECT_NE(nullptr, kept->FirstChild());
    EXPECT_EQ(nullptr, kept->NextChild());
    // Asking again after the end still gives null and does not start over.
    EXPECT_EQ(nullptr, kept->NextChild());
}
