// The task editor's rules on its draft, without widgets: channels into
// windows and their limits, the stream a unit allows, stay times, moves, the
// window count and layout, the checks of a save and what it stores.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gui/modules/tour/TaskDraft.h"

namespace {

using namespace GXM;

// Channels as the organisation describes them: "E<n>$..." on an encoder unit
// of n streams, "D..." a dome with presets 3 and 5, "X..." on no encoder unit.
class TableFacts : public ITaskChannelFacts {
public:
    // The answers are read from the first characters of the id, so a test picks a unit's abilities
    // by the way it spells the channel: "E3$0" sits on a unit of 3 streams. The count is a single
    // digit. A dome also has 3 streams, which keeps stream limits out of the preset tests.
    int UnitStreams(const std::string& strId) const override
    {
        return strId[0] == 'E' ? strId[1] - '0' : strId[0] == 'D' ? 3 : 0;
    }
    // The X ids and "E0$..." both have 0 streams, and this answer is what tells them apart. The
    // draft keeps stream 2 for a new "E0$0" but puts a new "X$0" on the main stream.
    bool OnEncoderUnit(const std::string& strId) const override { return strId[0] != 'X'; }
    int CameraType(const std::string& strId) const override { return strId[0] == 'D' ? 1 : 0; }
    std::string ChannelName(const std::string& strId) const override
    {
        // The empty name stands for a channel the organisation cannot name. The last test needs it
        // to see the channel's own name survive Build.
        return strId[0] == 'X' ? std::string() : "name of " + strId;
    }
    std::vector<int> Presets(const std::string& strId) const override
    {
        return strId[0] == 'D' ? std::vector<int>{3, 5} : std::vector<int>{};
    }
};

// Reduces a window to its ids in row order, so one comparison covers both which channels it holds
// and how they are sorted. Windows count from 1, rows from 0.
std::vector<std::string> Ids(const TaskDraft& draft, int nWindow)
{
    std::vector<std::string> ids;
    for (const TaskChannel& c : draft.Channels(nWindow))
        ids.push_back(c.id);
    return ids;
}

// Builds a channel as a stored task would hold it, for PutChannel and Load. The stay of 20 is
// within the limits but differs from the draft's first default of 10, so a value taken from the
// wrong place shows up.
TaskChannel Channel(const std::string& strId, int nStay = 20, int nStream = 1, int nPreset = 0)
{
    TaskChannel c;
    c.id = strId;
    c.timeSpan = nStay;
    c.subStream = nStream;
    c.presetPos = nPreset;
    return c;
}

class Draft : public ::testing::Test {
protected:
    // The draft below keeps working through a pointer to these facts, so they are declared first:
    // members are built in this order and destroyed in reverse. Googletest makes a new fixture for
    // every test, so no draft carries over.
    TableFacts m_facts;
    TaskDraft m_draft{&m_facts};
};

TEST_F(Draft, ANewChannelTakesTheDefaultsAndTheMainStreamWhereItsUnitLacksTheDefault)
{
    // AddedOnMain reports that the default could not be used. With default 3, E2 and E4 both fall
    // back to stream 1, because the third stream is played by units of exactly 3 among those
    // tried. A unit of 0 streams sets no limit, so E0 takes 2. Default 9 is refused by SetDefaults
    // and becomes 1, so E3 reports a plain Added.
    const struct {
        int defaultStream;
        const char* id;
        int stream;
        AddResult result;
    } cases[] = {{1, "E1$0", 1, AddResult::Added}, {2, "E1$0", 1, AddResult::AddedOnMain},
                 {2, "E2$0", 2, AddResult::Added}, {3, "E2$0", 1, AddResult::AddedOnMain},
                 {3, "E3$0", 3, AddResult::Added}, {3, "E4$0", 1, AddResult::AddedOnMain},
                 {2, "E0$0", 2, AddResult::Added}, {3, "X$0", 1, AddResult::AddedOnMain},
                 {9, "E3$0", 1, AddResult::Added}};
    for (const auto& c : cases) {
        // Reset empties the windows, and the count of 1 asserted below depends on it. The defaults
        // are set after it, so each case starts from its own pair.
        m_draft.Reset();
        m_draft.SetDefaults(c.defaultStream, 45);
        EXPECT_EQ(c.result, m_draft.AddChannel(1, c.id, "tree name")) << c.id << " " << c.defaultStream;
        ASSERT_EQ(1, m_draft.ChannelCount(1));
        const TaskChannel& added = m_draft.Channels(1).front();
        EXPECT_EQ(c.stream, added.subStream) << c.id << " " << c.defaultStream;
        // The stay is accepted separately from the stream: in the last case stream 9 is refused,
        // yet the 45 given with it still applies.
        EXPECT_EQ(45, added.timeSpan);
        EXPECT_EQ(0, added.presetPos);
    }
    // Refused defaults give way to the first choices.
    m_draft.SetDefaults(0, 9);
    // Both values lie just below their ranges, since streams start at 1 and stays at 10. Each
    // falls back to its first choice, not to the values of the last case.
    EXPECT_EQ(1, m_draft.DefaultStream());
    EXPECT_EQ(10, m_draft.DefaultStay());
}

TEST_F(Draft, AWindowTakesThirtySixChannelsAndOnlyTheWindowsOfTheTaskExist)
{
    m_draft.SetWindowCount(4);
    // Numbering the ids keeps them distinct, so the refusals that follow can come from the count
    // alone. ASSERT stops at the first failed insert, as a window that is not full would make
    // those checks meaningless.
    for (int n = 0; n < TaskDraft::kMaxPerWindow; ++n)
        ASSERT_EQ(AddResult::Added, m_draft.AddChannel(2, "E2$" + std::to_string(n), ""));
    EXPECT_EQ(AddResult::WindowFull, m_draft.AddChannel(2, "E2$x", ""));
    // The limit holds for both ways in: AddChannel, which applies the defaults, and PutChannel,
    // which takes a finished channel.
    EXPECT_EQ(AddResult::WindowFull, m_draft.PutChannel(2, Channel("E2$y")));
    EXPECT_EQ(36, m_draft.ChannelCount(2));
    // With 4 windows, 5 is one past the end and 0 is below the first, as window numbers start at
    // 1.
    EXPECT_EQ(AddResult::NoWindow, m_draft.AddChannel(5, "E2$z", ""));
    EXPECT_EQ(AddResult::NoWindow, m_draft.AddChannel(0, "E2$z", ""));
    // Window 1 exists here. It is the empty id that is refused, and it shares the result code of a
    // missing window, so a caller cannot tell the two apart by the code.
    EXPECT_EQ(AddResult::NoWindow, m_draft.PutChannel(1, Channel("")));
    // A stored type the editor does not offer opens the main stream.
    EXPECT_EQ(AddResult::Added, m_draft.PutChannel(1, Channel("E3$0", 20, 7)));
    // The replaced stream is reported as Added, unlike AddChannel's AddedOnMain, so a caller of
    // PutChannel gets no hint of the change.
    EXPECT_EQ(1, m_draft.Channels(1).front().subStream);
}

TEST_F(Draft, AStayIsDigitsFromTenSecondsToTwelveHoursAndSaysWhichLimitItBroke)
{
    m_draft.PutChannel(1, Channel("E2$0", 20));
    // All cases edit the same channel in turn, so the kept value carries on: the refusals leave
    // 20, "45" replaces it, and "043200" gives 43200, which is 12 hours in seconds. Leading zeros
    // are accepted, a leading blank is not, and an empty text counts as too short instead of as no
    // digits.
    const struct {
        const char* text;
        StayFault fault;
        int kept;
    } cases[] = {{"9", StayFault::TooShort, 20},    {"43201", StayFault::TooLong, 20},
                 {"2a", StayFault::NotDigits, 20},  {" 15", StayFault::NotDigits, 20},
                 {"", StayFault::TooShort, 20},     {"45", StayFault::None, 45},
                 {"043200", StayFault::None, 43200}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.fault, m_draft.SetStay(1, 0, c.text)) << c.text;
        EXPECT_EQ(c.kept, m_draft.Channels(1).front().timeSpan) << c.text;
    }
    // The default of new channels goes through the same check and keeps its value when refused.
    const struct {
        const char* text;
        StayFault fault;
        // A fresh draft has a default stay of 10, which the three refusals must leave alone. The
        // accepted 43200 comes last for that reason.
        int kept;
    } defaults[] = {{"9", StayFault::TooShort, 10},
                    {"43201", StayFault::TooLong, 10},
                    {"abc", StayFault::NotDigits, 10},
                    {"43200", StayFault::None, 43200}};
    for (const auto& c : defaults) {
        EXPECT_EQ(c.fault, m_draft.SetDefaultStay(c.text)) << c.text;
        EXPECT_EQ(c.kept, m_draft.DefaultStay()) << c.text;
    }
}

TEST_F(Draft, AStreamGoesOnlyToAnEncoderChannelWhoseUnitPlaysIt)
{
    // Unchanged covers three situations: the stream is already set (E3 to 1), the channel is on no
    // encoder unit (X), or the number is no stream at all (4). NoAssist and NoThird name the
    // stream the unit lacks. E4 refuses the third stream although it has more than three.
    const struct {
        const char* id;
        int stream;
        StreamChange result;
        int kept;
    } cases[] = {{"E1$0", 2, StreamChange::NoAssist, 1}, {"E2$0", 3, StreamChange::NoThird, 1},
                 {"E2$0", 2, StreamChange::Taken, 2},    {"E4$0", 3, StreamChange::NoThird, 1},
                 {"E3$0", 3, StreamChange::Taken, 3},    {"E3$0", 1, StreamChange::Unchanged, 1},
                 {"X$0", 2, StreamChange::Unchanged, 1}, {"E3$0", 4, StreamChange::Unchanged, 1}};
    for (const auto& c : cases) {
        // A new draft per case puts the channel at row 0 on stream 1, so a refused change must
        // show 1 afterwards.
        m_draft.Reset();
        m_draft.PutChannel(1, Channel(c.id));
        EXPECT_EQ(c.result, m_draft.SetStream(1, 0, c.stream)) << c.id << " " << c.stream;
        EXPECT_EQ(c.kept, m_draft.Channels(1).front().subStream) << c.id << " " << c.stream;
    }
}

TEST_F(Draft, TheBatchesSetEveryChannelOfTheWindowAndCountWhoseUnitRefused)
{
    // Window 2 holds one channel that no batch names. It proves at the end that the batches stay
    // inside window 1.
    m_draft.SetWindowCount(2);
    for (const char* pszId : {"E3$0", "E2$0", "E1$0", "X$0"})
        m_draft.PutChannel(1, Channel(pszId, 20));
    m_draft.PutChannel(2, Channel("E3$1", 30));
    // Of the four channels E3 goes from 1 to 3, while E2 and E1 refuse. X is in neither count, so
    // changed and refused need not add up to the number of rows.
    StreamForAll third = m_draft.SetStreamOfAll(1, UnitStream::Third);
    EXPECT_EQ(1, third.nChanged);
    EXPECT_EQ(2, third.nRefused) << "the channel of no encoder unit is neither changed nor refused";
    // E3 goes from 3 to 2 and E2 from 1 to 2. E1 refuses and stays where it was, which gives the
    // streams 2, 2, 1, 1 below.
    StreamForAll assist = m_draft.SetStreamOfAll(1, UnitStream::Assist);
    EXPECT_EQ(2, assist.nChanged);
    EXPECT_EQ(1, assist.nRefused);
    std::vector<int> streams;
    for (const TaskChannel& c : m_draft.Channels(1))
        streams.push_back(c.subStream);
    EXPECT_EQ((std::vector<int>{2, 2, 1, 1}), streams);
    m_draft.SetStayOfAll(1, 15);
    for (const TaskChannel& c : m_draft.Channels(1))
        EXPECT_EQ(15, c.timeSpan);
    EXPECT_EQ(30, m_draft.Channels(2).front().timeSpan) << "another window keeps its own";
    // The result is the number of channels removed, X included.
    EXPECT_EQ(4, m_draft.RemoveAll(1));
    EXPECT_EQ(1, m_draft.ChannelCount(2));
}

TEST_F(Draft, RowsMoveUpAndDownAsOneBlockAndAreRefusedWithAGapOrAtAnEnd)
{
    for (const char* pszId : {"E1$a", "E1$b", "E1$c", "E1$d"})
        m_draft.PutChannel(1, Channel(pszId));
    // The cases build on one another, so their order matters. The first four are refused and must
    // leave a, b, c, d. Rows 2 and 1, given out of order, then move b and c above a. Moving rows 0
    // and 1 down brings a back over both and restores the first order.
    const struct {
        std::vector<int> rows;
        int step;
        RowMove result;
        std::vector<std::string> order;
    } cases[] = {{{1, 3}, -1, RowMove::NotContinuous, {"E1$a", "E1$b", "E1$c", "E1$d"}},
                 {{0}, -1, RowMove::AtTop, {"E1$a", "E1$b", "E1$c", "E1$d"}},
                 {{3}, 1, RowMove::AtBottom, {"E1$a", "E1$b", "E1$c", "E1$d"}},
                 {{}, 1, RowMove::NoneChosen, {"E1$a", "E1$b", "E1$c", "E1$d"}},
                 {{2, 1}, -1, RowMove::Moved, {"E1$b", "E1$c", "E1$a", "E1$d"}},
                 {{0, 1}, 1, RowMove::Moved, {"E1$a", "E1$b", "E1$c", "E1$d"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, m_draft.MoveRows(1, c.rows, c.step));
        EXPECT_EQ(c.order, Ids(m_draft, 1));
    }
}

TEST_F(Draft, RowsMovedToAnotherWindowGoInOrderUntilItIsFull)
{
    m_draft.SetWindowCount(3);
    for (int n = 0; n < 5; ++n)
        m_draft.PutChannel(1, Channel("E1$" + std::to_string(n)));
    // The same id goes in 34 times: a window accepts duplicates. With 34 of 36 places taken, there
    // is room for two more.
    for (int n = 0; n < 34; ++n)
        m_draft.PutChannel(2, Channel("E2$x"));
    // The rows are taken in window order, not in the order listed: rows 0 and 1 fill the two free
    // places although 4 comes first in the list. Rows 2, 3 and 4 stay behind, and bStopped tells
    // that some were left.
    WindowMove move = m_draft.MoveToWindow(1, {4, 0, 1, 2, 3}, 2);
    EXPECT_EQ(2, move.nMoved);
    EXPECT_TRUE(move.bStopped);
    EXPECT_EQ(36, m_draft.ChannelCount(2));
    EXPECT_EQ((std::vector<std::string>{"E1$2", "E1$3", "E1$4"}), Ids(m_draft, 1));
    EXPECT_EQ("E1$1", m_draft.Channels(2).back().id);
    // A target that is full from the start is reported by bTargetFull, apart from the bStopped of
    // a move that ran out of room on the way.
    move = m_draft.MoveToWindow(1, {0}, 2);
    EXPECT_TRUE(move.bTargetFull);
    EXPECT_EQ(0, move.nMoved);
    EXPECT_EQ(3, m_draft.ChannelCount(1));
    // Not to itself, nor to a window the task lacks.
    EXPECT_EQ(0, m_draft.MoveToWindow(1, {0}, 1).nMoved);
    EXPECT_EQ(0, m_draft.MoveToWindow(1, {0}, 4).nMoved);
    // This takes E1$2 away and leaves two rows in window 1, which the next call relies on.
    EXPECT_EQ(1, m_draft.MoveToWindow(1, {0}, 3).nMoved);
    // The rows all refer to the list as it was before the call: removing 1 and 0 empties the
    // window in either order. Row 7 does not exist and is left out of the count.
    EXPECT_EQ(2, m_draft.RemoveRows(1, {1, 0, 7}));
    EXPECT_EQ(0, m_draft.ChannelCount(1));
}

TEST_F(Draft, FewerWindowsDropTheChannelsOfTheOthersAtOnceAndSayWhich)
{
    m_draft.SetWindowCount(9);
    // Window 5 gets its channel twice, so the three channels dropped at 4 windows come from two
    // windows.
    for (int n : {1, 5, 5, 9})
        m_draft.PutChannel(n, Channel("E1$" + std::to_string(n)));
    // WouldDrop gives the answer SetWindowCount will give, without acting on it, so a caller can
    // ask the user first. Going from 9 to 4 gives up windows 5 to 9.
    const DroppedChannels would = m_draft.WouldDrop(4);
    EXPECT_EQ(5, would.nFirst);
    EXPECT_EQ(9, would.nLast);
    EXPECT_EQ(3u, would.channels.size());
    EXPECT_EQ(9, m_draft.WindowCount()) << "asking changes nothing";
    const DroppedChannels dropped = m_draft.SetWindowCount(4);
    EXPECT_EQ(3u, dropped.channels.size());
    EXPECT_EQ(4, m_draft.WindowCount());
    // A count of -1 marks a task with no layout of its own, whose windows follow from the number
    // alone.
    EXPECT_EQ(-1, m_draft.Scheme().count);
    // Going back to 9 shows whether the channels were removed or merely out of view: window 5
    // returns empty, window 1 has kept its channel.
    m_draft.SetWindowCount(9);
    EXPECT_EQ(0, m_draft.ChannelCount(5)) << "gone, not hidden";
    EXPECT_EQ(1, m_draft.ChannelCount(1));
    TaskDraft big(&m_facts);
    big.SetWindowCount(100);
    EXPECT_EQ(64, big.WindowCount()) << "at most 64 windows";
}

TEST_F(Draft, ACustomLayoutSetsItsWindowsAndAnUnsoundOneChangesNothing)
{
    m_draft.SetWindowCount(9);
    m_draft.PutChannel(1, Channel("E1$1"));
    m_draft.PutChannel(7, Channel("E1$7"));
    // A grid of 2 by 3 has 6 cells. Joining two of them into one window leaves 5.
    TaskWndScheme five = TaskWndScheme::Uniform(2, 3);
    five.Merge(0, 0, 2, 1);
    // A default-built scheme holds no usable layout. The refusal must come before anything is
    // dropped, hence the count of 9 checked next.
    EXPECT_FALSE(m_draft.SetCustomLayout(TaskWndScheme()));
    EXPECT_EQ(9, m_draft.WindowCount());
    DroppedChannels dropped;
    // Going from 9 windows to 5 drops the channel of window 7 and keeps that of window 1. The
    // optional second argument receives what was lost.
    ASSERT_TRUE(m_draft.SetCustomLayout(five, &dropped));
    EXPECT_EQ(5, m_draft.WindowCount());
    EXPECT_EQ(5, m_draft.Scheme().count);
    EXPECT_TRUE(m_draft.IsCustom());
    EXPECT_EQ((std::vector<std::string>{"E1$7"}), [&] {
        std::vector<std::string> ids;
        for (const TaskChannel& c : dropped.channels)
            ids.push_back(c.id);
        return ids;
    }());
    // Choosing a plain count gives up the custom layout.
    m_draft.SetWindowCount(4);
    EXPECT_FALSE(m_draft.IsCustom());
}

TEST(TaskNames, TheEditorRefusesNamesThePlatformCannotStore)
{
    // CheckName needs no draft. Length is measured after trimming: 20 digits between two blanks
    // pass, 21 digits do not, and two blanks alone count as empty. A slash and text outside ASCII
    // are allowed.
    const struct {
        const char* name;
        TaskProblem problem;
    } cases[] = {{"Lobby", TaskProblem::None},
                 {"  ", TaskProblem::NameEmpty},
                 {"a<b", TaskProblem::NameCharacters},
                 {"50%", TaskProblem::NameCharacters},
                 {"\"q\"", TaskProblem::NameCharacters},
                 {"it's", TaskProblem::NameCharacters},
                 {"a\\b", TaskProblem::NameCharacters},
                 {"x/y", TaskProblem::None},
                 {"大厅 巡视", TaskProblem::None},
                 {"123456789012345678901", TaskProblem::NameTooLong},
                 {" 12345678901234567890 ", TaskProblem::None}};
    for (const auto& c : cases)
        EXPECT_EQ(c.problem, TaskDraft::CheckName(QString::fromUtf8(c.name))) << c.name;
}

TEST_F(Draft, ASaveChecksNameAndDescriptionInTheirOrderAndAgainstTheOtherTasks)
{
    // The numbers are task ids. They let Check leave the edited task out of the comparison of
    // names.
    const std::map<int, std::string> tasks{{3, "Front"}, {4, "Back"}};
    // Where both fields are faulty, the name's fault is the one reported. A description may have
    // 80 characters: 79 plus a line break pass, 81 fail. Names are compared trimmed but with their
    // case, so " Back " is taken and "front" is free.
    const struct {
        QString name;
        QString desc;
        TaskProblem problem;
    } cases[] = {{"a&b", "x<y", TaskProblem::NameCharacters},
                 {"ok", "a <b>", TaskProblem::DescriptionCharacters},
                 {QString(21, 'n'), QString(81, 'd'), TaskProblem::NameTooLong},
                 {"ok", QString(81, 'd'), TaskProblem::DescriptionTooLong},
                 {"ok", QString(79, 'd') + "\n", TaskProblem::None},
                 {" ", "", TaskProblem::NameEmpty},
                 {"Front", "", TaskProblem::NameTaken},
                 {" Back ", "", TaskProblem::NameTaken},
                 {"front", "", TaskProblem::None},
                 {"Side", "two\nlines", TaskProblem::None}};
    for (const auto& c : cases) {
        m_draft.SetName(c.name);
        m_draft.SetDescription(c.desc);
        EXPECT_EQ(c.problem, m_draft.Check(tasks)) << c.name.toStdString() << " / " << c.desc.toStdString();
    }
    // This reads the description left by the last case. The line break is stored as a blank.
    EXPECT_EQ("two lines", m_draft.SavedDescription());
    // Editing task 3: its own name passes.
    TaskInfo stored;
    stored.scheme.count = -1;
    // Loading with id 3 makes this draft an edit of "Front". "Back" belongs to task 4 and is still
    // refused.
    m_draft.Load(3, "Front", "", stored);
    EXPECT_EQ(TaskProblem::None, m_draft.Check(tasks));
    m_draft.SetName("Back");
    EXPECT_EQ(TaskProblem::NameTaken, m_draft.Check(tasks));
}

TEST_F(Draft, AnEditedTaskIsStoredOnlyWhenSomethingDiffersFromTheLoadedCopy)
{
    TaskInfo stored;
    stored.scheme.count = -1;
    for (int n = 0; n < 2; ++n) {
        TaskWndChannels w;
        // Stored windows count from 0 while the draft counts from 1, so the channel stored at
        // index 1 is edited as window 2.
        w.index = n;
        w.channels.push_back(Channel("E2$" + std::to_string(n)));
        stored.windows.push_back(w);
    }
    // Loads the stored task afresh before an edit, so that each one is judged alone. Checking
    // HasChanges here as well shows that loading by itself is no change.
    const auto loaded = [&] {
        const TaskLoad load = m_draft.Load(8, "Name", "Desc", stored);
        EXPECT_EQ(2, load.nWindows);
        EXPECT_FALSE(m_draft.HasChanges());
    };
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"the name", [&] { m_draft.SetName("Other"); }},
        {"the description", [&] { m_draft.SetDescription("Other"); }},
        {"the count", [&] { m_draft.SetWindowCount(2); }},
        {"a stay", [&] { m_draft.SetStay(1, 0, "30"); }},
        {"a row written back", [&] { m_draft.WriteBack(2, 0); }},
        {"a layout", [&] { m_draft.SetCustomLayout(TaskWndScheme::Uniform(1, 2)); }},
        {"a channel gone", [&] { m_draft.RemoveChannels([](const std::string&) { return true; }); }},
    };
    for (const auto& e : edits) {
        loaded();
        e.edit();
        EXPECT_TRUE(m_draft.HasChanges()) << e.what;
    }
    loaded();
    // The comparison uses the name as it would be saved, so blanks around it make no difference.
    m_draft.SetName(" Name ");
    EXPECT_FALSE(m_draft.HasChanges()) << "the saved name is trimmed";
    EXPECT_FALSE(m_draft.SetStay(1, 0, "9") == StayFault::None);
    EXPECT_FALSE(m_draft.HasChanges()) << "a refused stay changes nothing";
    m_draft.Reset();
    EXPECT_TRUE(m_draft.HasChanges()) << "a new task is always stored";
}

TEST_F(Draft, StoredCountsOpenAsTheyAreAndMoreThanSixtyFourAreCut)
{
    // The bounds are 1 and 64: a task stored without windows opens with one and is not called cut,
    // while 100 windows lose 36 and are.
    const struct {
        int stored;
        int shown;
        bool cut;
    } cases[] = {{2, 2, false}, {64, 64, false}, {100, 64, true}, {0, 1, false}};
    for (const auto& c : cases) {
        TaskInfo stored;
        stored.scheme.count = -1;
        for (int n = 0; n < c.stored; ++n) {
            TaskWndChannels w;
            w.index = n;
            w.channels.push_back(Channel("E1$" + std::to_string(n)));
            stored.windows.push_back(w);
        }
        const TaskLoad load = m_draft.Load(1, "n", "", stored);
        EXPECT_EQ(c.shown, load.nWindows) << c.stored;
        EXPECT_EQ(c.cut, load.bCut) << c.stored;
        // What was cut on loading is missing from the built task as well, so saving it stores 64
        // windows.
        EXPECT_EQ(size_t(c.shown), m_draft.Build().windows.size()) << c.stored;
    }
    // A custom layout counts by its layout.
    TaskInfo custom;
    // The layout has 3 windows but the task stores just one entry, with index 2. The layout
    // decides the count, and the entry lands in window 3 by its index, not by its place in the
    // list.
    custom.scheme = TaskWndScheme::Uniform(1, 3);
    custom.windows.resize(1);
    custom.windows.front().index = 2;
    custom.windows.front().channels.push_back(Channel("E1$c"));
    EXPECT_EQ(3, m_draft.Load(2, "c", "", custom).nWindows);
    EXPECT_TRUE(m_draft.IsCustom());
    EXPECT_EQ(1, m_draft.ChannelCount(3));
}

TEST_F(Draft, ADomesLostPresetShowsAsNoneAndIsStoredSoOnceTheRowIsWrittenBack)
{
    // The test dome has presets 3 and 5. The first channel's preset exists, the second's does not,
    // and the third asks for a valid number on a channel that is no dome.
    m_draft.PutChannel(1, Channel("D$0", 20, 1, 5));
    m_draft.PutChannel(1, Channel("D$1", 20, 1, 4));
    m_draft.PutChannel(1, Channel("E3$0", 20, 1, 5));
    std::vector<int> shown;
    for (const TaskChannel& c : m_draft.Channels(1))
        shown.push_back(m_draft.ShownPreset(c));
    EXPECT_EQ((std::vector<int>{5, 0, 0}), shown) << "a preset the dome lacks, or on no dome, shows none";
    EXPECT_EQ(4, m_draft.Channels(1)[1].presetPos) << "kept until written back";
    // Rows count from 0, so this is D$1. Its neighbour in row 0 must keep preset 5.
    m_draft.WriteBack(1, 1);
    EXPECT_EQ(0, m_draft.Channels(1)[1].presetPos);
    EXPECT_EQ(5, m_draft.Channels(1)[0].presetPos);
}

TEST_F(Draft, TheStoredTaskKeepsEveryWindowInItsPlaceWithTheOrganisationsNames)
{
    m_draft.SetWindowCount(4);
    m_draft.SetName(" Lobby ");
    m_draft.SetDescription("a\nb");
    // The two channels carry names of their own. Build replaces the first by the organisation's
    // name and keeps the second, for which the facts return an empty one.
    m_draft.AddChannel(1, "E2$0", "from the tree");
    m_draft.AddChannel(3, "X$0", "kept");
    const TaskInfo task = m_draft.Build();
    EXPECT_EQ("Lobby", task.name);
    EXPECT_EQ("a b", task.description);
    EXPECT_EQ(-1, task.scheme.count);
    ASSERT_EQ(4u, task.windows.size());
    // Pairs of index and channel count show that the empty windows 2 and 4 are stored too. Leaving
    // them out would lose the number of windows, as the scheme's -1 does not hold it.
    std::vector<std::pair<int, size_t>> shape;
    for (const TaskWndChannels& w : task.windows)
        shape.emplace_back(w.index, w.channels.size());
    EXPECT_EQ((std::vector<std::pair<int, size_t>>{{0, 1}, {1, 0}, {2, 1}, {3, 0}}), shape);
    EXPECT_EQ("name of E2$0", task.windows.front().channels.front().name);
    EXPECT_EQ("kept", std::next(task.windows.begin(), 2)->channels.front().name)
        << "a channel the organisation does not name keeps its own";
}

}  // namespace
