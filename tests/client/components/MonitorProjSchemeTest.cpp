/*
 * Checks the TV-wall scheme: its tasks, screens, windows, channels and plans as records, and their
 * XML form. Most document tests build one scheme with Fill, print it, read the text into a fresh
 * scheme and print again, so a field lost on the way shows as a difference between two texts.
 * Others feed handwritten XML to fix the defaults, the skipped elements and the error codes. A
 * scheme can be printed whole, for one decoder, or as a single task. Ids matter throughout, since
 * plans refer to tasks by number and a task may have the id -1.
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

#include "client/components/MonitorProjScheme.h"

using namespace GXM;

namespace {

// The scheme fills a buffer of STREAM_CAPACITY bytes and reports the used length, and the string
// is cut to that. EXPECT is used because an ASSERT cannot stand in a function that returns a
// value.
std::string Print(MonitorProjScheme& s)
{
    std::vector<char> buffer(MonitorProjScheme::STREAM_CAPACITY);
    int length = 0;
    EXPECT_EQ(0, s.toStream(&length, buffer.data()));
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// The per-decoder call takes the buffer first and the length second, the reverse of toStream.
std::string PrintFor(MonitorProjScheme& s, const char* decoder)
{
    std::vector<char> buffer(MonitorProjScheme::STREAM_CAPACITY);
    int length = 0;
    EXPECT_EQ(0, s.toStreamOfDecoder(buffer.data(), &length, decoder));
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// A scheme with two tasks on two decoders, a plan and an external channel.
void Fill(MonitorProjScheme& s)
{
    // The ampersand here and the angle brackets in the OSD text below are there to force escaping
    // in the XML.
    TVWallTask* t = s.CreateTask("lobby & gate", 2, 3);
    t->base.isOnlineSend = true;
    t->base.prefTime = 4;
    // Each screen gets its own decoder, DEC1 and DEC2, which the per-decoder print needs to tell
    // them apart.
    for (int i = 0; i < 2; ++i) {
        TVWallTaskScreen* screen = t->ScreenAt(static_cast<size_t>(i));
        TVWallTaskScreenInfo info;
        snprintf(info.decodeId, sizeof(info.decodeId), "DEC%d", i + 1);
        info.splitNum = 2;
        info.left = 0.5f;
        info.width = 0.25f;
        snprintf(info.name, sizeof(info.name), "screen %d", i);
        screen->SetInfo(info);
        screen->CreateWindows(2);
        // Only the second window gets a channel, so the printed scheme also holds an empty window.
        TVWallTaskWnd* w = screen->WindowAt(1);
        w->info.isAlarm = 1;
        w->AddChannelFromParams("DEV1$1$0$1", "DEV1", 1, 0, 15, 2, 0, 701, "OSD <1>", true, 0);
        CombinedScreenTV tv;
        tv.tvIdx = 7;
        tv.width = 1;
        screen->AddCombinedTV(tv);
    }
    TVWallTask* second = s.CreateTask("night", 0, 3);
    // A negative id is printed as an unsigned number, a case the round trip has to survive. The
    // plan's second item refers to the task by this -1.
    second->id = -1;
    TVWallProject* p = s.AddProject("plan", 1);
    p->AddItem(0, 100, 200, 30);
    p->AddItem(-1, 300, -1, 0);
    s.AddExternChannel("c1", "10.0.0.9", 8000, "admin", "secret", 2, 1, 4);
}

std::string TempPath(const std::string& name)
{
    // The process id keeps test runs at the same time from writing to the same file.
    return "/tmp/" + name + std::to_string(getpid());
}

}  // namespace

// Works on the records alone, without a scheme: the limits on counts, the cyclic walks, the copy
// rules and the defaults of channels.
TEST(TVWallTaskRecords, ScreensWindowsAndChannels)
{
    TVWallTask task(3);
    // No screens at all is a valid count, unlike 257 below.
    ASSERT_EQ(0, task.CreateScreens(0));
    EXPECT_EQ(0u, task.ScreenCount());
    EXPECT_EQ(0, task.base.screenCount);
    EXPECT_EQ(-1, task.CreateScreens(257)) << "more screens than a wall has";
    ASSERT_EQ(0, task.CreateScreens(2));
    EXPECT_EQ(nullptr, task.ScreenAt(2));

    TVWallTaskScreen screen(0);
    ASSERT_EQ(0, screen.CreateWindows(3));
    std::vector<int> seen;
    // Argument 0 starts at the first window and 1 steps on from the current one, so with three
    // windows the walk is 0, 1, 2, 0, 1.
    seen.push_back(screen.NextWindowCyclic(0)->id);
    for (int i = 0; i < 4; ++i)
        seen.push_back(screen.NextWindowCyclic(1)->id);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 1}), seen);

    TVWallTaskScreen four(1);
    // The split is set to 2 while four windows are made, a mismatch that CopyFrom refuses. A
    // caller that gets -1 must still expect the target's settings to have changed.
    four.info.splitNum = 2;
    four.CreateWindows(4);
    TVWallTaskScreen target(0);
    EXPECT_EQ(-1, target.CopyFrom(&four)) << "more windows than the split";
    EXPECT_EQ(0u, target.WindowCount());
    EXPECT_EQ(2, target.info.splitNum) << "the settings are copied all the same";

    TVWallTaskWnd wnd(0);
    // The parameter form keeps a preset position of -1 as given, while a channel added from
    // attributes that name none has 0.
    TVWallTaskChannel* made = wnd.AddChannelFromParams("a", "d", 1, 0, 5, -1, 0, 701, "", false, 0);
    EXPECT_EQ(-1, made->presetPos);
    TVWallTaskChannelAttrs attrs;
    attrs.id = "b";
    TVWallTaskChannel* read = wnd.AddChannel(attrs);
    EXPECT_EQ(0, read->presetPos) << "the attribute form starts at 0";
    EXPECT_EQ(0, read->no);
    EXPECT_EQ(-1, wnd.RemoveChannel("zzz"));
    EXPECT_EQ(2u, wnd.ChannelCount());
    // False goes to the first channel and true moves on, wrapping after the last: a, b, a.
    EXPECT_STREQ("a", wnd.NextChannelCyclic(false)->id);
    EXPECT_STREQ("b", wnd.NextChannelCyclic(true)->id);
    EXPECT_STREQ("a", wnd.NextChannelCyclic(true)->id);
    EXPECT_EQ(0, wnd.RemoveChannel("a"));
    std::unique_ptr<TVWallTaskWnd> copy = wnd.Clone();
    EXPECT_EQ(1u, copy->ChannelCount());
}

// Covers how ids are given out and how a deleted task is cleared from the plans, then the decoder
// set, external channels and cloning.
TEST(MonitorProjScheme, TaskIdsPlansChannelsAndDecoders)
{
    MonitorProjScheme s;
    EXPECT_EQ(0, s.CreateTask("a", 1, 1)->id);
    EXPECT_EQ(1, s.CreateTask("b", 1, 1)->id);
    TVWallProject* p1 = s.AddProject("p1", 0);
    p1->AddItem(1, 10, 20, 0);
    p1->AddItem(1, 30, 40, 0);
    s.AddProject("p2", 0)->AddItem(1, 0, 5, 0);
    EXPECT_TRUE(p1->HasItem(1, 30));
    EXPECT_FALSE(p1->HasItem(1, 31));
    // Written straight into the record; FirstDecoder still finds it, so the set is gathered from
    // the screens when asked.
    s.Tasks().front()->ScreenAt(0)->info.decodeId[0] = 'X';
    EXPECT_STREQ("X", s.FirstDecoder());
    // Deleting a task also takes its items out of every plan: both of p1's items and the one of p2
    // belong to task 1.
    ASSERT_EQ(0, s.DeleteTask(1));
    EXPECT_TRUE(p1->Items().empty());
    EXPECT_TRUE(s.FindProject("p2")->Items().empty());
    EXPECT_EQ(-1, s.DeleteTask(1));
    // Deleting an unknown plan counts as success, whereas an unknown task gives -1.
    EXPECT_EQ(0, s.DeleteProject("none"));
    ASSERT_EQ(0, s.DeleteTask(0));
    EXPECT_STREQ("X", s.FirstDecoder()) << "the decoder set only grows";
    EXPECT_EQ(nullptr, s.NextDecoder());
    // After a clear the numbering starts from 0 again, though ids 0 and 1 had been used.
    s.ClearTasks();
    EXPECT_EQ(0, s.CreateTask("c", 0, 1)->id);

    s.AddExternChannel("c1", "ip", 1, "", "", -1, 0, 0);
    // Adding a channel id that is held returns the held record, so the port is still 1 and not 2.
    EXPECT_EQ(1, s.AddExternChannel("c1", "ip", 2, "", "", -1, 0, 0)->port) << "the first one stays";

    MonitorProjScheme target;
    ASSERT_TRUE(s.CloneTaskByNameInto("c", target));
    // Cloning a task also makes a plan of this name in the target, with an item for task 0 that
    // begins at -1.
    ASSERT_NE(nullptr, target.FindProject("NewTmpName"));
    EXPECT_TRUE(target.FindProject("NewTmpName")->HasItem(0, -1));
    EXPECT_FALSE(s.CloneTaskByIdInto(42, target));
}

// The comparison of whole texts covers every field that is printed; the single checks after it
// look at values that could be wrong in the same way in both prints.
TEST(TVWallSchemeDocument, PrintsReadsBackAndPrintsTheSame)
{
    MonitorProjScheme s;
    Fill(s);
    std::string text = Print(s);
    EXPECT_NE(std::string::npos, text.find("<Task id=\"4294967295\" name=\"night\"")) << text;
    EXPECT_NE(std::string::npos, text.find("password=\"secret\"")) << "other clients send the task from it";
    MonitorProjScheme again;
    ASSERT_EQ(0, again.fromStream(text.c_str())) << again.LastError();
    EXPECT_EQ(text, Print(again));
    ASSERT_NE(nullptr, again.FindTask(-1)) << "-1 survives the unsigned text";
    // The next id is one above the highest, 0 + 1 here; the task with -1 does not raise it.
    EXPECT_EQ(1, again.NextTaskId());
    TVWallTaskChannel* c = again.FindTask(0)->ScreenAt(1)->WindowAt(1)->FirstChannel();
    ASSERT_NE(nullptr, c);
    EXPECT_STREQ("OSD <1>", c->OsdText);
    EXPECT_EQ(15, c->timeSpan);
    EXPECT_TRUE(again.FindTask(0)->base.isOnlineSend);

    std::string path = TempPath("tvwall.xml");
    ASSERT_EQ(0, s.saveToFile(path.c_str()));
    // An independent parser judges the file, so an error that the scheme's own reader would accept
    // is still found. The xmllint tool must be installed for this.
    EXPECT_EQ(0, system(("xmllint --noout " + path).c_str()));
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    // Just the owner may read or write the file; the mask drops the file type bits from the mode.
    EXPECT_EQ(0600u, st.st_mode & 0777) << "it names external devices";
    MonitorProjScheme loaded;
    ASSERT_EQ(0, loaded.loadFromFile(path.c_str()));
    EXPECT_EQ(text, Print(loaded));
    remove(path.c_str());
}

// The print for one decoder leaves out the screens of others but keeps tasks and plans.
TEST(TVWallSchemeDocument, ThePerDecoderPrintHasOnlyThatDecodersScreens)
{
    MonitorProjScheme s;
    Fill(s);
    std::string dec2 = PrintFor(s, "DEC2");
    EXPECT_EQ(std::string::npos, dec2.find("decodeId=\"DEC1\""));
    EXPECT_NE(std::string::npos, dec2.find("decodeId=\"DEC2\""));
    EXPECT_NE(std::string::npos, dec2.find("password=\"secret\"")) << "the decoder logs in with it";
    EXPECT_EQ(std::string::npos, dec2.find_first_of("\r\n")) << "it crosses the wire as one form value";
    std::string none = PrintFor(s, "NOPE");
    EXPECT_EQ(std::string::npos, none.find("<Screen"));
    // The count still says 2 although no Screen element is printed, so it describes the task and
    // not the elements that follow.
    EXPECT_NE(std::string::npos, none.find("<Task id=\"0\" name=\"lobby &amp; gate\" screen=\"2\""));
    EXPECT_NE(std::string::npos, none.find("<Project name=\"plan\""));
    std::string path = TempPath("dec.xml");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // xmllint reads it.
    std::ofstream(path) << dec2;
    EXPECT_EQ(0, system(("xmllint --noout " + path).c_str()));
    remove(path.c_str());
}

// One handwritten document packs in elements to be skipped, missing attributes and counts that do
// not agree. The results show which value wins in each case.
TEST(TVWallSchemeDocument, ReadingRulesAndDefaults)
{
    const char doc[] =
        "<TVWallScheme><Tasks>"
        "<Task id='4' screen='2'><Screen wndNo='0' splitNum='4'>"
        "<SubTv id='10'/><SubTv id='11'><Channel id='c'/></SubTv><SubTv id='12'/><SubTv id='13'/>"
        "<SubTv id='14'/><SubTv id='15'/>"
        "<CombinedScreenTV tvIdx='2' screenAlarmWall='3' screenSeq='5'/></Screen>"
        "<Screen wndNo='5' decodeId='skipped'/><Screen wndNo='1' decodeId='D'/></Task>"
        "<Task id='9'/><Task id='2'/></Tasks>"
        "<Projects><Project name='a' type='3'><ITask id='4' beginTime='1' endTime='2' span='30'/>"
        "<ITask id='4' beginTime='5'/></Project><Project name='b'><ITask "
        "id='9'/></Project><Project/></Projects>"
        "<ChnlExtern><Channel id='c1' port='1'/><Channel ip='no id'/></ChnlExtern></TVWallScheme>";
    MonitorProjScheme s;
    // Added before the read, so that the document meets a channel it must not overwrite.
    s.AddExternChannel("c1", "held", 99, "", "", -1, 0, 0);
    ASSERT_EQ(0, s.fromStream(doc)) << s.LastError();
    // Task ids come as 4, 9, 2; the next one follows the highest, 9, and not the last.
    EXPECT_EQ(10, s.NextTaskId());
    TVWallTask* t = s.FindTask(4);
    ASSERT_NE(nullptr, t);
    TVWallTaskScreen* first = t->ScreenAt(0);
    ASSERT_EQ(4u, first->WindowCount()) << "SubTv beyond splitNum are ignored";
    // Window ids are taken from the text: six SubTv elements have ids 10 to 15, the split admits
    // four, and the last of these is 13.
    EXPECT_EQ(13, first->WindowAt(3)->id);
    TVWallTaskChannel* c = first->WindowAt(1)->FirstChannel();
    // The channel has nothing but an id in the text, so this and the next two values are the
    // defaults.
    EXPECT_EQ(701, c->trackID);
    EXPECT_EQ(1, c->devType);
    EXPECT_EQ(0, c->presetPos);
    ASSERT_EQ(1u, first->info.combined.size());
    EXPECT_EQ(2, first->info.combined[0].tvIdx);
    EXPECT_EQ(0, first->info.combined[0].screenAlarmWall);
    EXPECT_STREQ("D", t->ScreenAt(1)->info.decodeId) << "wndNo 5 skipped, wndNo 1 filled";
    const std::list<TVWallProjectItem>& a = s.FindProject("a")->Items();
    ASSERT_EQ(2u, a.size());
    EXPECT_EQ(30, a.back().span) << "a missing span keeps the previous item's";
    EXPECT_EQ(0, s.FindProject("b")->Items().front().span) << "reset for each plan";
    EXPECT_EQ(3, s.FindProject("b")->type) << "a missing type keeps the previous plan's";
    EXPECT_EQ(2u, s.Projects().size()) << "a plan without name is skipped";
    EXPECT_EQ(99, s.FindExternChannel("c1")->port) << "a held channel stays";
    // The entry without an id is skipped and c1 was held already, so the count stays at one.
    EXPECT_EQ(1u, s.ExternChannels().size());

    struct Case {
        const char* text;
        int result;
        const char* error;
    };
    // The four rows are a wrong root, an element that is not closed, and counts far above what a
    // task or a screen may have. A null error means that the message is not compared.
    const Case bad[] = {
        {"<Other/>", MonitorProjScheme::ERR_NO_ROOT, "Not Found Root Node"},
        {"<TVWallScheme>", MonitorProjScheme::ERR_LIBRARY,
         "Document Parse Data Failed, Maybe Invalid XML Format"},
        {"<TVWallScheme><Tasks><Task screen='100000'/></Tasks></TVWallScheme>", MonitorProjScheme::ERR_RECORD,
         nullptr},
        {"<TVWallScheme><Tasks><Task screen='1'><Screen splitNum='999999'/></Task></Tasks></TVWallScheme>",
         MonitorProjScheme::ERR_RECORD, nullptr},
    };
    for (const Case& b : bad) {
        MonitorProjScheme m;
        EXPECT_EQ(b.result, m.fromStream(b.text)) << b.text;
        if (b.error) {
            EXPECT_STREQ(b.error, m.LastError());
        }
        // A failed read leaves no task behind, so a caller never meets a half-read scheme.
        EXPECT_TRUE(m.Tasks().empty());
    }
    MonitorProjScheme m;
    EXPECT_EQ(MonitorProjScheme::ERR_PARAM, m.fromStream(nullptr));
    EXPECT_EQ(MonitorProjScheme::ERR_LIBRARY, m.loadFromFile("/nonexistent/x.xml"));
    EXPECT_EQ(MonitorProjScheme::ERR_PARAM, m.toStream(nullptr, nullptr));
}

// Settles a seed document through print and read, as its first print need not equal the second.
TEST(TVWallSchemeDocument, TheFuzzSeedPrintsBackTheSame)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) +
                     "/tests/client/components/fuzz/tvwall_scheme/corpus/one_task.xml");
    std::stringstream text;
    text << in.rdbuf();
    MonitorProjScheme s;
    ASSERT_EQ(0, s.fromStream(text.str().c_str()));
    std::string first = Print(s);
    // Walks the decoder set until null; PrintFor checks that each per-decoder print succeeds, and
    // its text is not needed.
    for (const char* d = s.FirstDecoder(); d; d = s.NextDecoder())
        PrintFor(s, d);
    // A screen no "Screen" element filled has no window, and gets its one
    // window when its printed element is read: the second print is final.
    MonitorProjScheme again;
    ASSERT_EQ(0, again.fromStream(first.c_str()));
    std::string second = Print(again);
    MonitorProjScheme third;
    ASSERT_EQ(0, third.fromStream(second.c_str()));
    EXPECT_EQ(second, Print(third));
}

// A task can be written and read without a scheme. Here the caller passes the buffer's size, which
// the whole-scheme print does not take.
TEST(TVWallTaskRecords, ATaskAloneAsADocument)
{
    MonitorProjScheme s;
    Fill(s);
    TVWallTask* task = s.FindTask(0);
    std::vector<char> buffer(1 << 16);
    int length = 0;
    ASSERT_EQ(0, task->toStream(buffer.data(), static_cast<int>(buffer.size()), &length));
    std::string text(buffer.data(), static_cast<size_t>(length));
    // Position 0 means that the XML declaration comes first and Task is the root itself, with no
    // wrapper around it.
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Task id=\"0\""));
    // Given an id unlike the printed 0, to show that reading keeps the receiver's own.
    TVWallTask other(42);
    ASSERT_EQ(0, other.fromStream(text.c_str()));
    EXPECT_EQ(42, other.id) << "the id is not read";
    EXPECT_STREQ("lobby & gate", other.base.name);
    ASSERT_EQ(2u, other.ScreenCount());
    EXPECT_STREQ("DEC2", other.ScreenAt(1)->info.decodeId);
    EXPECT_EQ(1u, other.ScreenAt(1)->WindowAt(1)->ChannelCount());
    // A document with another root is no error for a task, unlike for a scheme, but the two
    // screens read before are gone afterwards.
    EXPECT_EQ(0, other.fromStream("<Other/>"));
    EXPECT_EQ(0u, other.ScreenCount()) << "no Task element: nothing read";
    EXPECT_EQ(MonitorProjScheme::ERR_PARAM, other.fromStream(nullptr));
    EXPECT_EQ(MonitorProjScheme::ERR_LIBRARY, other.fromStream("<Task"));
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", other.LastError());
    EXPECT_EQ(MonitorProjScheme::ERR_PARAM, other.toStream(nullptr, 10, &length));
}
