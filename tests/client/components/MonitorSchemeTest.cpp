/*
 * Checks the scheme model and its XML form through googletest. The model tests build tasks,
 * projects, splits and windows by direct calls and check ids, limits, lookups and cursors. The
 * document tests feed text to fromStream or loadFromFile, then look at the resulting objects, at
 * the error code with LastError, or at the text that Print gets back from toStream. Tests share
 * nothing but the constant kExample and the two helpers, and each builds its own objects, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/components/MonitorScheme.h"
#include "support/GuardedText.h"
#include "support/Process.h"

using namespace GXM;

namespace {

// Printed the way our writer prints: a tab per level.
const char kExample[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<MonitorScheme>\n"
    "\t<OsdTxt enable=\"1\" posX=\"10\" posY=\"20\" color=\"4294967295\" fontSize=\"12\" font=\"0\" "
    "bold=\"1\" "
    "transparent=\"0\" bkcolor=\"255\" />\n"
    "\t<Tasks idCreator=\"7\">\n"
    "\t\t<Task id=\"3\" name=\"Gate &amp; yard\" windows=\"4\" text=\"night &lt;tour&gt;\" right=\"2\">\n"
    "\t\t\t<Split row=\"2\" col=\"2\" count=\"3\">\n"
    "\t\t\t\t<Wnd id=\"0\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"2\" />\n"
    "\t\t\t\t<Wnd id=\"1\" enable=\"1\" combine=\"1\" x1=\"1\" y1=\"0\" x2=\"2\" y2=\"1\" />\n"
    "\t\t\t\t<Wnd id=\"2\" enable=\"0\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />\n"
    "\t\t\t\t<Wnd id=\"3\" enable=\"1\" combine=\"3\" x1=\"1\" y1=\"1\" x2=\"2\" y2=\"2\" />\n"
    "\t\t\t</Split>\n"
    "\t\t\t<Window wndNO=\"1\">\n"
    "\t\t\t\t<Channel id=\"DEV1$1$0$1\" subStream=\"1\" timeSpan=\"10\" presetPos=\"3\" rotateDegree=\"90\" "
    "deviceId=\"DEV1\" no=\"1\" devType=\"5\" text=\"Gate\" devInfo=\"east\" nodeType=\"2\" />\n"
    "\t\t\t\t<Channel id=\"DEV1$1$0$2\" subStream=\"0\" timeSpan=\"4294967295\" presetPos=\"-1\" "
    "rotateDegree=\"0\" nodeType=\"0\" />\n"
    "\t\t\t</Window>\n"
    "\t\t\t<Window wndNO=\"2\" />\n"
    "\t\t\t<Window wndNO=\"3\" />\n"
    "\t\t\t<Window wndNO=\"4\" />\n"
    "\t\t</Task>\n"
    "\t\t<Task id=\"7\" name=\"\xE5\xA4\x9C\" windows=\"0\" right=\"0\" />\n"
    "\t</Tasks>\n"
    "\t<Projects>\n"
    "\t\t<Project name=\"day\" mode=\"0\">\n"
    "\t\t\t<ITask id=\"3\" beginTime=\"28800\" endTime=\"43200\" runtime=\"0\" />\n"
    "\t\t\t<ITask id=\"7\" beginTime=\"0\" endTime=\"0\" runtime=\"0\" />\n"
    "\t\t</Project>\n"
    "\t\t<Project name=\"loop\" mode=\"1\" />\n"
    "\t</Projects>\n"
    "</MonitorScheme>\n";

// Returns exactly the length that toStream reports, so the result does not depend on a terminator
// in the buffer. The check is an EXPECT because the ASSERT macros return without a value and
// cannot be used in a function that returns a string.
std::string Print(MonitorScheme& scheme)
{
    std::vector<char> buffer(1 << 20);
    int length = -1;
    EXPECT_EQ(0, scheme.toStream(buffer.data(), static_cast<int>(buffer.size()), &length));
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// The process id goes after the whole name, giving for example scheme.xml4711, so that test
// processes running side by side do not share a file. Nothing is created here; the caller writes
// the file and removes it.
std::string TempPath(const char* name)
{
    const char* dir = getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/" + name + std::to_string(getpid());
}

}  // namespace

TEST(MonitorSchemeModel, TaskIdsComeFromTheCreatorAndStartAgainAfterClear)
{
    MonitorScheme scheme;
    EXPECT_EQ(1u, scheme.CreateTask("a", 4)->id);
    EXPECT_EQ(2u, scheme.CreateTask("b", 4)->id);
    EXPECT_EQ(nullptr, scheme.CreateTask(nullptr, 4));
    // Clearing also sets the creator back to 0. Ids are handed out as creator plus one, so the
    // next task gets 1 again, and an id kept from before the clear may then name another task.
    scheme.ClearTasks();
    EXPECT_EQ(0u, scheme.IdCreator());
    EXPECT_EQ(1u, scheme.CreateTask("c", 1)->id);
    // Built with id 99, but "c" has already taken 1, so appending renumbers this task to 2.
    // Ownership moves into the scheme, which is why the test looks it up again instead of using
    // the old pointer.
    std::unique_ptr<SchemeTask> appended(new SchemeTask("d", 99, "", 0, 0));
    ASSERT_EQ(0, scheme.AppendTask(std::move(appended)));
    EXPECT_NE(nullptr, scheme.FindTask(2)) << "an appended task gets the next id, not its own";
    EXPECT_EQ(nullptr, scheme.FindTask(99));
}

TEST(MonitorSchemeModel, DeletingATaskRemovesItsItemsFromEveryProject)
{
    MonitorScheme scheme;
    SchemeTask* a = scheme.CreateTask("a", 1);
    SchemeTask* b = scheme.CreateTask("b", 1);
    // Task a is put into each project twice, around the item of b. A deletion that stopped at the
    // first match would leave two items instead of one.
    for (const char* name : {"p1", "p2"}) {
        SchemeProject* p = scheme.AddProject(name);
        p->AddItem(a->id, 10, 20, 0);
        p->AddItem(b->id, 30, 40, 0);
        p->AddItem(a->id, 50, 60, 0);
    }
    // Copied before the deletion, so the comparison below does not have to read through a task
    // pointer obtained earlier.
    uint32_t bId = b->id;
    EXPECT_EQ(0, scheme.DeleteTaskByName("a"));
    EXPECT_EQ(-1, scheme.DeleteTaskByName("a"));
    for (const char* name : {"p1", "p2"}) {
        SchemeProject* p = scheme.FindProject(name);
        ASSERT_EQ(1u, p->ItemCount());
        EXPECT_EQ(bId, p->FirstItem()->id);
    }
    EXPECT_EQ(-1, scheme.DeleteTask(12345));
    // The two deletions treat an unknown target differently: a task that is not there gives -1, a
    // project that is not there gives 0. Only a null project name is an error.
    EXPECT_EQ(0, scheme.DeleteProject("none")) << "deleting a missing project is not an error";
    EXPECT_EQ(-1, scheme.DeleteProject(nullptr));
}

TEST(MonitorSchemeModel, WindowCountsSplitsAndItems)
{
    SchemeTask task("t", 1, "", 0, 0);
    // The limit is 256 windows. A refused count leaves the task as it was, hence the 0 on the next
    // line.
    EXPECT_EQ(-1, task.SetWindowCount(257));
    EXPECT_EQ(0, task.windowCount);
    ASSERT_EQ(0, task.SetWindowCount(8));
    // Lowering the count from 8 to 4 changes only the count; window 7 can still be fetched.
    // ResizeWindows is the call that really drops windows: after a resize to 2, indexes 0 and 1
    // remain.
    ASSERT_EQ(0, task.SetWindowCount(4));
    EXPECT_NE(nullptr, task.GetWindow(7)) << "SetWindowCount keeps windows above the count";
    ASSERT_EQ(0, task.ResizeWindows(2));
    EXPECT_EQ(nullptr, task.GetWindow(3));
    EXPECT_NE(nullptr, task.GetWindow(1));
    EXPECT_EQ(nullptr, task.GetWindow(-1));
    EXPECT_EQ(nullptr, task.GetWindow(256));

    EXPECT_EQ(nullptr, task.CreateSplit(0, 2, 2));
    SchemeSplit* split = task.CreateSplit(4, 2, 2);
    ASSERT_NE(nullptr, split);
    // The second call returns the existing split and ignores its own arguments, so the row count
    // stays 2 and does not become 3. Changing the grid needs DeleteSplit first.
    EXPECT_EQ(split, task.CreateSplit(9, 3, 3)) << "a second split keeps the first";
    EXPECT_EQ(2, split->Row());

    SchemeProject project("p");
    project.AddItem(5, 100, 200, 0);
    project.AddItem(6, 0, 0, 300);
    EXPECT_TRUE(project.HasItem(5, 100));
    // Lookup goes by task id and begin time, but an item with a run time is passed over even when
    // both match. DeleteItem follows the same rule, so item 6 cannot be removed this way.
    EXPECT_FALSE(project.HasItem(6, 0)) << "an item with a run time is never found";
    EXPECT_EQ(-1, project.DeleteItem(6, 0));
    EXPECT_EQ(0, project.DeleteItem(5, 100));
}

TEST(MonitorSchemeModel, TourCursorCyclesThroughTheChannels)
{
    SchemeWindow window(0);
    EXPECT_EQ(nullptr, window.NextTourChannel(true));
    window.AddChannel("a", 0, 10, -1, 0);
    window.AddChannel("b", 0, 20, -1, 0);
    window.AddChannel("c", 0, 15, -1, 0);
    std::string seen;
    // Seven steps over three channels make two full turns and one step more, which shows the wrap
    // from c to a twice and leaves the cursor on a.
    for (int i = 0; i < 7; ++i)
        seen += window.NextTourChannel(true)->id;
    EXPECT_EQ("abcabca", seen);
    // The call with false does not move the cursor past a, since the next call with true gives b.
    EXPECT_STREQ("a", window.NextTourChannel(false)->id);
    EXPECT_STREQ("b", window.NextTourChannel(true)->id);
    // The cursor stands on b at this point, so this deletes the channel it refers to. The tour
    // then goes on with a, not with c, the channel that followed b.
    EXPECT_EQ(0, window.DeleteChannel("b"));
    EXPECT_EQ(-1, window.DeleteChannel("b"));
    EXPECT_STREQ("a", window.NextTourChannel(true)->id) << "a deleted cursor starts again at the first";
}

TEST(MonitorSchemeModel, CloneIsDeep)
{
    SchemeTask task("t", 4, "d", 2, 1);
    task.SetWindowCount(2);
    task.GetWindow(1)->AddChannel("x", 1, 5, 2, 0);
    task.CreateSplit(2, 1, 2)->CreateWnds();
    std::unique_ptr<SchemeTask> copy = task.Clone();
    // The source is emptied only after the copy was made. If the clone shared channels or the
    // split with it, the checks below would find them gone.
    task.GetWindow(1)->ClearChannels();
    task.DeleteSplit();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(4u, copy->id);
    EXPECT_STREQ("t", copy->name);
    ASSERT_NE(nullptr, copy->GetWindow(1));
    EXPECT_STREQ("x", copy->GetWindow(1)->FirstChannel()->id);
    ASSERT_NE(nullptr, copy->GetSplit());
    EXPECT_EQ(2u, copy->GetSplit()->WndCount());
}

TEST(MonitorSchemeModel, LongNamesAreCutWholeCharactersAndStillFound)
{
    MonitorScheme scheme;
    // The 62 letters leave one byte free under the 63-byte limit, and the next character needs
    // three. Cutting at 63 would keep a lone lead byte, which is invalid UTF-8, so the whole
    // character is dropped and 62 bytes remain.
    std::string name(62, 'a');
    name += "\xE5\xA4\x9C";  // a 3-byte character over the 63-byte limit
    SchemeTask* task = scheme.CreateTask(name.c_str(), 1);
    EXPECT_EQ(std::string(62, 'a'), task->name);
    EXPECT_EQ(task, scheme.FindTaskByName(name.c_str())) << "the searched name is cut the same way";
}

TEST(MonitorSchemeDocument, ExamplePrintsBackByteForByte)
{
    MonitorScheme scheme;
    ASSERT_EQ(0, scheme.fromStream(kExample)) << scheme.LastError();
    // Comparing the text ties down attribute order, indentation, escaping and which optional
    // attributes are written. A change to any of these in the writer has to be made in kExample
    // too.
    EXPECT_EQ(kExample, Print(scheme));
    SchemeTask* task = scheme.FindTask(3);
    ASSERT_NE(nullptr, task);
    EXPECT_STREQ("Gate & yard", task->name);
    EXPECT_EQ(2, task->right);
    // Windows are numbered from 1 in the document and from 0 in the model, so wndNO 1 is
    // GetWindow(0).
    SchemeChannel* first = task->GetWindow(0)->FirstChannel();
    EXPECT_STREQ("DEV1", first->deviceId);
    EXPECT_EQ(3, first->presetPos);
    EXPECT_EQ(2, first->nodeType);
    // NextChannel continues from the position that FirstChannel set on the same window, so the
    // order of these two calls matters.
    SchemeChannel* second = task->GetWindow(0)->NextChannel();
    // This is the largest 32-bit unsigned value; read or printed as a signed int it would come
    // back as -1.
    EXPECT_EQ(4294967295u, second->timeSpan) << "unsigned values survive the round trip";
    EXPECT_EQ(4294967295u, scheme.Osd().color);
    EXPECT_EQ(7u, scheme.IdCreator());
}

TEST(MonitorSchemeDocument, WhatWeWriteIsWellFormedForXmllint)
{
    MonitorScheme scheme;
    ASSERT_EQ(0, scheme.fromStream(kExample));
    std::string path = TempPath("scheme.xml");
    ASSERT_EQ(0, scheme.saveToFile(path.c_str()));
    // A separate parser judges the output, so a mistake that our own reader happens to accept
    // would still show. The xmllint program must be on the path, otherwise the shell returns a
    // nonzero status and the check fails.
    EXPECT_EQ(0, system(("xmllint --noout " + path).c_str()));
    MonitorScheme again;
    ASSERT_EQ(0, again.loadFromFile(path.c_str())) << again.LastError();
    // Two schemes are compared by their printed text, which covers all that the writer puts out
    // without a comparison for each type.
    EXPECT_EQ(Print(scheme), Print(again));
    remove(path.c_str());
}

TEST(MonitorSchemeDocument, EmptyRootAndMissingRoot)
{
    MonitorScheme scheme;
    ASSERT_EQ(0, scheme.fromStream("<MonitorScheme/>"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme />\n", Print(scheme));
    // A well-formed document with another root and a document that cannot be parsed give different
    // codes: the first is ERR_NO_ROOT, the unclosed root below is ERR_LIBRARY.
    EXPECT_EQ(MonitorScheme::ERR_NO_ROOT, scheme.fromStream("<Other/>"));
    EXPECT_STREQ("Not Found Root Node", scheme.LastError());
    EXPECT_EQ(MonitorScheme::ERR_LIBRARY, scheme.fromStream("<MonitorScheme>"));
    EXPECT_STREQ("Document Parse Data Failed, Maybe Invalid XML Format", scheme.LastError());
    EXPECT_EQ(MonitorScheme::ERR_PARAM, scheme.fromStream(nullptr));
    EXPECT_EQ(MonitorScheme::ERR_LIBRARY, scheme.loadFromFile("/nonexistent/task.xml"));
    EXPECT_STREQ("Load File Failed", scheme.LastError());
    EXPECT_EQ(0u, scheme.TaskCount());
    // The Project here has no mode attribute and is still accepted; only its name is required.
    ASSERT_EQ(0,
              scheme.fromStream("<MonitorScheme><Projects><Project name=\"p\"/></Projects></MonitorScheme>"));
    EXPECT_EQ(1u, scheme.ProjectCount()) << "projects read without tasks";
}

TEST(MonitorSchemeDocument, ATextOrFileEndingInsideACharacterIsRefusedWithoutReadingPastIt)
{
    kva_test::TempDir dir;
    // Each text stops inside a UTF-8 sequence: F0 announces four bytes, E4 three and C3 two. A
    // parser that steps ahead by the announced length would jump over the terminating zero and go
    // on reading behind the text.
    for (const char* cut :
         {"<a>\xf0", "<MonitorScheme><Tasks><Task name=\"\xe4\xb8", "<MonitorScheme>\xc3"}) {
        kva_test::GuardedText text(cut);
        ASSERT_NE(nullptr, text.c_str());
        MonitorScheme scheme;
        EXPECT_EQ(MonitorScheme::ERR_LIBRARY, scheme.fromStream(text.c_str())) << cut;
        const std::string path = dir.File("task.xml");
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before loadFromFile opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << cut;
        EXPECT_EQ(MonitorScheme::ERR_LIBRARY, scheme.loadFromFile(path.c_str())) << cut;
    }
}

TEST(MonitorSchemeDocument, EveryRequiredAttributeFailsWithItsName)
{
    struct Case {
        const char* doc;
        const char* missing;
    };
    // Each fragment leaves out one required attribute and keeps the others valid, so the reported
    // name can only be the one listed beside it. When an element gains a required attribute, the
    // fragments that use that element need it too.
    const Case cases[] = {
        {"<OsdTxt posX='1' posY='1' color='1' fontSize='1' font='1' bold='1' transparent='1' bkcolor='1'/>",
         "enable"},
        {"<OsdTxt enable='1' posX='1' posY='1' color='1' fontSize='1' font='1' bold='1' transparent='1'/>",
         "bkcolor"},
        {"<Tasks/>", "idCreator"},
        {"<Tasks idCreator='1'><Task name='a' windows='1'/></Tasks>", "id"},
        {"<Tasks idCreator='1'><Task id='1' name='a'/></Tasks>", "windows"},
        {"<Tasks idCreator='1'><Task id='1' windows='1'/></Tasks>", "name"},
        {"<Tasks idCreator='1'><Task id='1' name='a' windows='1'><Split row='1' col='1'/></Task></Tasks>",
         "count"},
        {"<Tasks idCreator='1'><Task id='1' name='a' windows='1'><Split row='1' col='1' count='1'>"
         "<Wnd id='0' enable='1' combine='0' x1='0' y1='0' x2='0'/></Split></Task></Tasks>",
         "y2"},
        {"<Tasks idCreator='1'><Task id='1' name='a' windows='1'><Window/></Task></Tasks>", "wndNO"},
        {"<Tasks idCreator='1'><Task id='1' name='a' windows='1'><Window wndNO='1'>"
         "<Channel id='c' subStream='0' timeSpan='1'/></Window></Task></Tasks>",
         "presetPos"},
        {"<Projects><Project/></Projects>", "name"},
        {"<Projects><Project name='p'><ITask id='1' beginTime='0'/></Project></Projects>", "endTime"},
    };
    for (const Case& c : cases) {
        // A new scheme for each case keeps an error text left by the previous case from satisfying
        // the check.
        MonitorScheme scheme;
        std::string doc = std::string("<MonitorScheme>") + c.doc + "</MonitorScheme>";
        EXPECT_EQ(MonitorScheme::ERR_ATTRIBUTE, scheme.fromStream(doc.c_str())) << c.doc;
        EXPECT_EQ(std::string("Not Found Attribute=[") + c.missing + "]", scheme.LastError()) << c.doc;
    }
}

TEST(MonitorSchemeDocument, OutOfRangeValuesAreSkippedAndDefaultsApplyPerElement)
{
    const char doc[] =
        "<MonitorScheme><Tasks idCreator='9'>"
        "<Task id='1' name='a' windows='2' right='5'>"
        "<Split row='2' col='1' count='2'><Wnd id='0' enable='2' combine='0' x1='0' y1='0' x2='1' y2='1'/>"
        "<Wnd id='7' enable='1' combine='0' x1='0' y1='0' x2='1' y2='1'/></Split>"
        "<Window wndNO='0'><Channel id='z' subStream='0' timeSpan='1' presetPos='0'/></Window>"
        "<Window wndNO='3'><Channel id='z' subStream='0' timeSpan='1' presetPos='0'/></Window>"
        "<Window wndNO='257'><Channel id='z' subStream='0' timeSpan='1' presetPos='0'/></Window>"
        "<Window wndNO='2'><Channel id='x' subStream='0' timeSpan='1' presetPos='0' rotateDegree='90'/>"
        "<Channel id='y' subStream='0' timeSpan='1' presetPos='0'/></Window></Task>"
        "<Task id='2' name='b' windows='300'><Split row='1' col='1' count='0'/>"
        "<Window wndNO='1'><Channel id='z' subStream='0' timeSpan='1' presetPos='0'/></Window></Task>"
        "</Tasks><Projects><Project name='p'><ITask id='1' beginTime='0' endTime='0' runtime='60'/>"
        "<ITask id='2' beginTime='0' endTime='0'/></Project></Projects></MonitorScheme>";
    MonitorScheme scheme;
    // The call succeeds although many values are out of range: a missing required attribute is an
    // error, whereas these values are skipped or replaced.
    ASSERT_EQ(0, scheme.fromStream(doc)) << scheme.LastError();
    SchemeTask* a = scheme.FindTask(1);
    ASSERT_NE(nullptr, a);
    // With windows set to 2, the valid numbers are 1 and 2. The channels under 0, 3 and 257 are
    // dropped, so window 0 exists but stays empty, and number 2 fills index 1.
    EXPECT_EQ(nullptr, a->GetWindow(0)->FirstChannel()) << "wndNO 0 and 3 are skipped";
    SchemeChannel* x = a->GetWindow(1)->FirstChannel();
    ASSERT_NE(nullptr, x);
    EXPECT_EQ(90, x->rotateDegree);
    // The preceding channel has 90 and this one leaves the attribute out. It would show 90 if the
    // reader carried a value over from one element to the next; right and runtime are checked the
    // same way below.
    EXPECT_EQ(0, a->GetWindow(1)->NextChannel()->rotateDegree) << "rotateDegree defaults per channel";
    ASSERT_NE(nullptr, a->GetSplit());
    EXPECT_FALSE(a->GetSplit()->FindWnd(0)->enable) << "enable 2 reads as off";
    // The grid has 2 rows and 1 column, so id 7 has no cell. There are still 2 cells although only
    // id 0 was described validly: the number of cells does not depend on the Wnd elements.
    EXPECT_EQ(2u, a->GetSplit()->WndCount()) << "a cell id outside the grid is skipped";
    SchemeTask* b = scheme.FindTask(2);
    EXPECT_EQ(0, b->right) << "right defaults per task";
    EXPECT_EQ(nullptr, b->GetSplit()) << "count 0 gives no split";
    // The limit of 256 applies to the document as well. Reading 300 as no windows also leaves the
    // channel under wndNO 1 without a place.
    EXPECT_EQ(nullptr, b->GetWindow(0)) << "300 windows read as none";
    SchemeProject* p = scheme.FindProject("p");
    SchemeProjectTask* first = p->FirstItem();
    EXPECT_EQ(60u, first->runtime);
    EXPECT_EQ(0u, p->NextItem()->runtime) << "runtime defaults per item";

    std::string printed = Print(scheme);
    // The value 2 was read as off and is written as 0, so reading and printing again normalises
    // it.
    EXPECT_NE(std::string::npos, printed.find("<Wnd id=\"0\" enable=\"0\"")) << printed;
}

TEST(MonitorSchemeDocument, OversizedSplitIsRefusedBeforeAllocating)
{
    MonitorScheme scheme;
    EXPECT_EQ(
        MonitorScheme::ERR_ATTRIBUTE,
        scheme.fromStream("<MonitorScheme><Tasks idCreator='1'><Task id='1' name='a' windows='1'>"
                          "<Split row='100000' col='100000' count='1'/></Task></Tasks></MonitorScheme>"));
    // The task is already in the scheme when its split is read, and a failure does not roll it
    // back. A caller that gets an error must not take the scheme for empty.
    EXPECT_EQ(1u, scheme.TaskCount()) << "what was read before the failure stays";
}

TEST(MonitorSchemeDocument, OptionalChannelFieldsAreWrittenOnlyWhenSet)
{
    MonitorScheme scheme;
    SchemeTask* t = scheme.CreateTask("t", 1);
    t->SetWindowCount(1);
    t->GetWindow(0)->AddChannel("c", 0, 15, -1, 0);
    std::string printed = Print(scheme);
    // The search text runs from the opening to the closing of the element, so it also proves that
    // deviceId, no, devType, text and devInfo are absent for a channel added without them.
    EXPECT_NE(
        std::string::npos,
        printed.find("<Channel id=\"c\" subStream=\"0\" timeSpan=\"15\" presetPos=\"-1\" rotateDegree=\"0\" "
                     "nodeType=\"0\" />"))
        << printed;
    EXPECT_EQ(std::string::npos, printed.find("OsdTxt")) << "OSD off is not written";
    MonitorScheme again;
    ASSERT_EQ(0, again.fromStream(printed.c_str()));
    SchemeChannel* c = again.FindTask(1)->GetWindow(0)->FirstChannel();
    // Absent attributes come back as their defaults, and these differ: -1 for no, 0 for devType.
    EXPECT_EQ(-1, c->no);
    EXPECT_EQ(0, c->devType);
}

TEST(MonitorSchemeDocument, TooSmallBufferReportsCapacityMinusOne)
{
    MonitorScheme scheme;
    scheme.CreateTask("a task with a name", 0);
    char small[32];
    int length = 0;
    EXPECT_EQ(MonitorScheme::ERR_LIBRARY, scheme.toStream(small, sizeof(small), &length));
    // Of the 32 bytes the last one holds the terminator, so 31 is reported. On this failure the
    // length tells how much room there was, not how long the document is.
    EXPECT_EQ(31, length);
    EXPECT_STREQ("Document to String Failed", scheme.LastError());
    EXPECT_EQ('\0', small[31]);
    EXPECT_EQ(MonitorScheme::ERR_PARAM, scheme.toStream(nullptr, 10, &length));
}
