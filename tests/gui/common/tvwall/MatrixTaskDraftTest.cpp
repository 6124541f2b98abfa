// The TV-wall task's draft without widgets: the stream a step may play, the
// stream and stay a new step takes, the edits of a step and the batch changes,
// the screens' layouts and whether the task changed.
#include "gui/common/tvwall/MatrixTaskDraft.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace GXM;

namespace {

// Describes a known channel on an encoder unit. A stream count of 0 stands for a count that was
// not read, which is different from a unit with one stream.
MatrixChannelFacts Unit(int nDevType, int nCamera, int nStreams, bool bOwnDecoder = false)
{
    MatrixChannelFacts f;
    f.bKnown = true;
    f.bEncoderUnit = true;
    f.nDevType = nDevType;
    f.nCameraType = nCamera;
    f.nUnitStreams = nStreams;
    f.bOwnDecoder = bOwnDecoder;
    return f;
}

MatrixChannelFacts Device(int nDevType, int nCamera, bool bOwnDecoder = false)
{
    // Built from Unit with the count left unread, then taken off the encoder unit. What remains to
    // decide whether it can give a stream is its device type.
    MatrixChannelFacts f = Unit(nDevType, nCamera, 0, bOwnDecoder);
    f.bEncoderUnit = false;
    return f;
}

MatrixWndSource Step(const std::string& strChannel, int nStream = 1, int nStay = 10)
{
    MatrixWndSource s;
    s.channelId = strChannel;
    // The device is the part before the first '$': "A$1$0$0" gives "A". For an id without '$',
    // find returns npos and substr takes the whole id, so the short ids used in the move test work
    // too.
    s.deviceId = strChannel.substr(0, strChannel.find('$'));
    s.name = strChannel;
    s.subStream = nStream;
    s.timeSpan = nStay;
    return s;
}

// Facts by channel, the same on every screen but the decoder's own.
class FactsTable : public IMatrixChannelFacts {
public:
    std::map<std::string, MatrixChannelFacts> m_facts;
    MatrixChannelFacts Facts(const std::string& strChannel, int) const override
    {
        // A lookup through find keeps this method const. A channel not in the table gets default
        // facts, which FitStream treats as no stream source.
        auto it = m_facts.find(strChannel);
        return it == m_facts.end() ? MatrixChannelFacts() : it->second;
    }
};

TEST(MatrixTaskDraft, StreamRulesByDecoderAndCameraType)
{
    struct Case {
        int dev, camera;
        bool local, encode, kind;
    };
    // The three answers are independent of each other. 301/4 allows both the local signal and an
    // encoded stream but still fails the kind rule, while 101/4 has no encoded stream and passes
    // it. The two rows failing the kind rule, 301/3 and 301/4, are the ones AddChannel refuses
    // away from their own decoder.
    const Case cases[] = {
        {301, 1, true, true, true},  {301, 3, true, false, false}, {301, 4, true, true, false},
        {301, 2, false, true, true}, {101, 1, true, false, true},  {101, 4, true, false, true},
        {101, 2, false, true, true}, {202, 1, false, true, true},  {65537, 3, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.local, IsLocalSignalAllowed(c.dev, c.camera)) << c.dev << "/" << c.camera;
        EXPECT_EQ(c.encode, HasEncodeStream(c.dev, c.camera)) << c.dev << "/" << c.camera;
        EXPECT_EQ(c.kind, IsStreamAllowedForKind(c.dev, c.camera)) << c.dev << "/" << c.camera;
    }
}

TEST(MatrixTaskDraft, AStreamFitsTheChannelOrNamesWhatItLacks)
{
    struct Case {
        const char* what;
        MatrixChannelFacts facts;
        int stream;
        StreamFit expected;
    };
    // Stream 1 is the main one, 2 the assist, 3 the third and 5 the local signal. The unit's count
    // is not a plain "at least" test: 3 gives the third stream, but 4 gives the assist and no
    // third. An unread count of 0 lets the assist pass. Local signal on an encoder unit needs both
    // a camera type that allows it and the channel's own decoder; for type 101 FitStream leaves
    // the decoder out.
    const Case cases[] = {
        {"unknown", MatrixChannelFacts(), 1, StreamFit::NotAStreamSource},
        {"no encoder unit nor 101", Device(202, 2), 1, StreamFit::NotAStreamSource},
        {"main alone: main", Unit(301, 2, 1), 1, StreamFit::Fits},
        {"main alone: assist", Unit(301, 2, 1), 2, StreamFit::NoAssist},
        {"main alone: third", Unit(301, 2, 1), 3, StreamFit::NoThird},
        {"two: assist", Unit(301, 2, 2), 2, StreamFit::Fits},
        {"two: third", Unit(301, 2, 2), 3, StreamFit::NoThird},
        {"three: third", Unit(301, 2, 3), 3, StreamFit::Fits},
        {"four: assist", Unit(301, 2, 4), 2, StreamFit::Fits},
        {"four: third", Unit(301, 2, 4), 3, StreamFit::NoThird},
        {"unread count: assist", Unit(301, 2, 0), 2, StreamFit::Fits},
        {"a wall input on its own decoder: local", Unit(301, 3, 1, true), 5, StreamFit::Fits},
        {"a wall input elsewhere: local", Unit(301, 3, 1, false), 5, StreamFit::NoLocalSignal},
        {"a wall input: main", Unit(301, 3, 3, true), 1, StreamFit::NoStream},
        {"an encoder's camera: local", Unit(301, 2, 3, true), 5, StreamFit::NoLocalSignal},
        {"101 with local signal: local elsewhere", Device(101, 1), 5, StreamFit::Fits},
        {"101 with local signal: main", Device(101, 1), 1, StreamFit::NoStream},
        {"101 encoding: main", Device(101, 2), 1, StreamFit::Fits},
        {"101 encoding: local", Device(101, 2, true), 5, StreamFit::NoLocalSignal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FitStream(c.facts, c.stream)) << c.what;

    // The stream choice offers the local signal where the channel's own decoder drives the screen.
    EXPECT_TRUE(OffersLocalSignal(Unit(301, 3, 1, true)));
    // The offer is stricter than the fit for type 101. FitStream accepts stream 5 for Device(101,
    // 1) without its own decoder, but the choice is not offered to Device(101, 4) until the
    // decoder is its own.
    EXPECT_FALSE(OffersLocalSignal(Unit(301, 3, 1, false)));
    EXPECT_TRUE(OffersLocalSignal(Device(101, 4, true)));
    EXPECT_FALSE(OffersLocalSignal(Device(101, 4, false)));
    EXPECT_FALSE(OffersLocalSignal(Device(202, 1, true)));
}

TEST(MatrixTaskDraft, ANewStepTakesTheDefaultsOrSaysWhichStreamItTookInsteadOrWhyItStaysOut)
{
    struct Case {
        const char* what;
        MatrixChannelFacts facts;
        int defaultStream;
        int stream;
        StepAdd expected;
    };
    // A default stream that doesn't fit is replaced by 1, or by 5 for a 301/3 input on its own
    // decoder. That replacement need not pass FitStream: Device(101, 1) and Device(202, 2) both
    // end on 1, although FitStream turns that stream down for them. A 301/3 or 301/4 input
    // elsewhere gets no replacement and stays out.
    const Case cases[] = {
        {"main", Unit(301, 2, 1), 1, 1, StepAdd::Added},
        {"assist on two", Unit(301, 2, 2), 2, 2, StepAdd::Added},
        {"assist on the main alone", Unit(301, 2, 1), 2, 1, StepAdd::OtherStream},
        {"third on two", Unit(301, 2, 2), 3, 1, StepAdd::OtherStream},
        {"third on three", Unit(301, 2, 3), 3, 3, StepAdd::Added},
        {"local on its own decoder", Unit(301, 3, 1, true), 5, 5, StepAdd::Added},
        {"local elsewhere", Unit(301, 1, 1, false), 5, 1, StepAdd::OtherStream},
        {"a wall input takes its local signal", Unit(301, 3, 1, true), 1, 5, StepAdd::OtherStream},
        {"a wall input elsewhere", Unit(301, 3, 1, false), 2, 0, StepAdd::OwnDecoderOnly},
        {"a wall input of type 4 elsewhere", Unit(301, 4, 2, false), 1, 0, StepAdd::OwnDecoderOnly},
        {"a wall input of type 4 on its own decoder", Unit(301, 4, 2, true), 1, 1, StepAdd::Added},
        {"101 encoding keeps the default", Device(101, 2), 2, 2, StepAdd::Added},
        {"101 with local signal", Device(101, 1), 5, 5, StepAdd::Added},
        {"101 without an encoded stream", Device(101, 1), 2, 1, StepAdd::OtherStream},
        {"another device", Device(202, 2), 2, 1, StepAdd::OtherStream},
    };
    for (const Case& c : cases) {
        MatrixTaskDraft draft;
        draft.SetDefaults(c.defaultStream, 40);
        // The missing window is reported before the channel is judged, so even the rows that end
        // in OwnDecoderOnly answer NoWindow here.
        EXPECT_EQ(StepAdd::NoWindow, draft.AddChannel(Step("A$1$0$0"), c.facts, false)) << c.what;
        draft.SetCurrent(MatrixTaskDraft::Key(1, 0));
        // The step arrives with stream 9, stay 99 and preset 7 so that the checks below can tell
        // whether AddChannel overwrote them: the stream comes from the default or its replacement,
        // the stay becomes 40 and the preset 0.
        MatrixWndSource step = Step("A$1$0$0", 9, 99);
        step.presetPos = 7;
        EXPECT_EQ(c.expected, draft.AddChannel(step, c.facts, false)) << c.what;
        if (c.expected == StepAdd::OwnDecoderOnly) {
            EXPECT_TRUE(draft.CurrentSteps().empty()) << c.what;
            continue;
        }
        // An ASSERT, because the lines after it dereference CurrentStep(0), which has nothing to
        // point at in an empty window.
        ASSERT_EQ(1u, draft.CurrentSteps().size()) << c.what;
        EXPECT_EQ(c.stream, draft.CurrentStep(0)->subStream) << c.what;
        EXPECT_EQ(40, draft.CurrentStep(0)->timeSpan) << c.what;
        EXPECT_EQ(0, draft.CurrentStep(0)->presetPos) << c.what;
    }

    // Alone (online), the window's steps give way to the new one.
    MatrixTaskDraft draft;
    draft.SetCurrent("1-0");
    draft.AddChannel(Step("A$1$0$0"), Unit(301, 2, 1), false);
    draft.AddChannel(Step("B$1$0$0"), Unit(301, 2, 1), false);
    // The refusal has to be settled before the window is emptied. D is refused and leaves A and B
    // in place; C is accepted, and only then do the two give way, leaving one step.
    EXPECT_EQ(StepAdd::OwnDecoderOnly, draft.AddChannel(Step("D$1$0$0"), Unit(301, 3, 1), true));
    EXPECT_EQ(2u, draft.CurrentSteps().size()) << "a step refused replaces nothing";
    draft.AddChannel(Step("C$1$0$0"), Unit(301, 2, 1), true);
    ASSERT_EQ(1u, draft.CurrentSteps().size());
    EXPECT_EQ("C$1$0$0", draft.CurrentStep(0)->channelId);
}

TEST(MatrixTaskDraft, AStepsStayStreamPresetAndOsdChangeOnlyThroughTheirRules)
{
    MatrixTaskDraft draft;
    draft.SetCurrent("1-0");
    // AddStep stores a step as given, unlike AddChannel, so both start with stream 1 and a stay of
    // 10, the lowest stay that SetStay accepts.
    draft.AddStep(Step("A$1$0$0"));
    draft.AddStep(Step("B$1$0$0"));

    struct Stay {
        const char* text;
        StayFault fault;
        StepChange change;
        int stored;
    };
    // The rows share one draft, so their order counts. "65535" stores the upper limit, "0010" is
    // then a real change back to 10, and "010" right after it reads as the same 10 and changes
    // nothing. An empty text is too short rather than not digits, while a minus sign is not a
    // digit.
    for (const Stay& c : {Stay{"9", StayFault::TooShort, StepChange::Unchanged, 10},
                          Stay{"65536", StayFault::TooLong, StepChange::Unchanged, 10},
                          Stay{"", StayFault::TooShort, StepChange::Unchanged, 10},
                          Stay{"3a", StayFault::NotDigits, StepChange::Unchanged, 10},
                          Stay{"-20", StayFault::NotDigits, StepChange::Unchanged, 10},
                          Stay{"10", StayFault::None, StepChange::Unchanged, 10},
                          Stay{"65535", StayFault::None, StepChange::Changed, 65535},
                          Stay{"0010", StayFault::None, StepChange::Changed, 10},
                          Stay{"010", StayFault::None, StepChange::Unchanged, 10}}) {
        const StayChange change = draft.SetStay(1, c.text);
        EXPECT_EQ(c.fault, change.fault) << c.text;
        EXPECT_EQ(c.change, change.change) << c.text;
        EXPECT_EQ(c.stored, draft.CurrentStep(1)->timeSpan) << c.text;
    }
    // The window has steps 0 and 1, so row 2 is past the end. A valid text doesn't help when there
    // is no step to store it in.
    EXPECT_EQ(StepChange::NoStep, draft.SetStay(2, "20").change);
    EXPECT_EQ(10, draft.CurrentStep(0)->timeSpan) << "the other step keeps its stay";

    // A stream the channel lacks is refused and kept out.
    StreamChange stream = draft.SetStream(0, 2, Unit(301, 2, 1));
    // The answer has two parts: whether the stream fits and whether the step was altered. A
    // refused stream leaves the step on 1; the same request against a unit with two streams is
    // stored.
    EXPECT_EQ(StreamFit::NoAssist, stream.fit);
    EXPECT_EQ(StepChange::Unchanged, stream.change);
    EXPECT_EQ(1, draft.CurrentStep(0)->subStream);
    stream = draft.SetStream(0, 2, Unit(301, 2, 2));
    EXPECT_EQ(StreamFit::Fits, stream.fit);
    EXPECT_EQ(StepChange::Changed, stream.change);
    EXPECT_EQ(2, draft.CurrentStep(0)->subStream);
    EXPECT_EQ(StepChange::Unchanged, draft.SetStream(0, 2, Unit(301, 2, 2)).change);
    // A missing step is told apart from an unchanged one, even though the stream itself would fit.
    EXPECT_EQ(StepChange::NoStep, draft.SetStream(5, 1, Unit(301, 2, 2)).change);

    EXPECT_EQ(StepChange::Changed, draft.SetPreset(0, 3));
    EXPECT_EQ(StepChange::Unchanged, draft.SetPreset(0, 3));
    EXPECT_EQ(StepChange::Changed, draft.SetOsd(1, true));
    EXPECT_EQ(1, draft.CurrentStep(1)->enableOsd);
    // The OSD text counts characters, not bytes.
    const std::string str80(80, 'x');
    // The limit is 80 characters, so 81 are turned down as a whole and nothing is cut.
    EXPECT_EQ(StepChange::TextTooLong, draft.SetOsdText(1, str80 + "x"));
    EXPECT_EQ(StepChange::Changed, draft.SetOsdText(1, str80));
    std::string strWide;
    for (int i = 0; i < 80; ++i)
        strWide += "\xe9\x97\xa8";  // one character in three bytes
    // These 80 characters take 240 bytes; a limit on the byte length would refuse them.
    EXPECT_EQ(StepChange::Changed, draft.SetOsdText(1, strWide));
    EXPECT_EQ(strWide, draft.CurrentStep(1)->osdText);

    // The preset a step shows: its own while the dome on an encoder unit still has it.
    MatrixChannelFacts dome = Unit(301, 1, 1);
    // Step 0 asks for preset 3. It is shown only if the channel's list still holds 3 and the
    // camera is of type 1: the list {1, 8} gives 0, and so does type 2 even with 3 in its list.
    // The step itself keeps its number, as ShownPreset only reads it.
    dome.presets = {1, 3, 8};
    MatrixChannelFacts lost = dome;
    lost.presets = {1, 8};
    MatrixChannelFacts fixed = Unit(301, 2, 1);
    fixed.presets = {3};
    EXPECT_EQ(3, ShownPreset(*draft.CurrentStep(0), dome));
    EXPECT_EQ(0, ShownPreset(*draft.CurrentStep(0), lost));
    EXPECT_EQ(0, ShownPreset(*draft.CurrentStep(0), fixed)) << "no dome";
    EXPECT_EQ(0, ShownPreset(*draft.CurrentStep(1), dome)) << "no preset";
}

TEST(MatrixTaskDraft, StepsMoveOnePlaceAndGoSingleOrAll)
{
    struct Case {
        int row;
        int step;
        StepMove expected;
        std::string order;
    };
    // The row is checked before the direction. Row 3 is past the last step, so moving it up
    // answers NoStep even though its target, row 2, exists. The two edges have answers of their
    // own and leave the order alone.
    const Case cases[] = {
        {0, -1, StepMove::AtTop, "ABC"}, {2, 1, StepMove::AtBottom, "ABC"}, {0, 1, StepMove::Moved, "BAC"},
        {2, -1, StepMove::Moved, "ACB"}, {-1, 1, StepMove::NoStep, "ABC"},  {3, -1, StepMove::NoStep, "ABC"},
    };
    // Ids of one letter joined together let a whole order be compared as one string.
    auto order = [](const MatrixTaskDraft& draft) {
        std::string str;
        for (const MatrixWndSource& s : draft.CurrentSteps())
            str += s.channelId;
        return str;
    };
    for (const Case& c : cases) {
        MatrixTaskDraft draft;
        draft.SetCurrent("1-0");
        for (const char* id : {"A", "B", "C"})
            draft.AddStep(Step(id));
        EXPECT_EQ(c.expected, draft.MoveStep(c.row, c.step)) << c.row << " by " << c.step;
        EXPECT_EQ(c.order, order(draft)) << c.row << " by " << c.step;
    }
    MatrixTaskDraft draft;
    draft.SetCurrent("1-0");
    // Removing from an empty window is no error: the single form answers false, and the other
    // returns the number of steps it took, here 0 and further down 2.
    EXPECT_FALSE(draft.RemoveStep(0));
    EXPECT_EQ(0, draft.RemoveAllSteps());
    for (const char* id : {"A", "B", "C"})
        draft.AddStep(Step(id));
    EXPECT_TRUE(draft.RemoveStep(1));
    EXPECT_EQ("AC", order(draft));
    EXPECT_EQ(2, draft.RemoveAllSteps());
    EXPECT_TRUE(draft.CurrentSteps().empty());
}

TEST(MatrixTaskDraft, ABatchChangeReachesTheWindowsTakingPartAndNamesThoseThatChanged)
{
    FactsTable facts;
    facts.m_facts["ONE$1$0$0"] = Unit(301, 2, 1);
    facts.m_facts["TWO$1$0$0"] = Unit(301, 2, 2);
    MatrixTaskDraft draft;
    // AppendSteps writes to the window named by its key, whichever is current. That makes it
    // possible to fill several windows, and even one whose key names no screen and window.
    draft.AppendSteps("1-0", {Step("ONE$1$0$0"), Step("TWO$1$0$0")});
    draft.AppendSteps("1-1", {Step("TWO$1$0$0", 2)});
    draft.AppendSteps("2-0", {Step("TWO$1$0$0")});
    draft.AppendSteps("bad", {Step("TWO$1$0$0")});
    draft.SetCurrent("1-0");
    const auto all = [](const std::string&) { return true; };

    // Window 1-0 is both refused and changed. Its first step has a single stream and stays on 1,
    // while the second moves to 2, which is enough to list the window. bCurrent is set because the
    // current window, 1-0, is among those changed.
    BatchChange change = draft.SetStreamOf(all, 2, facts);
    EXPECT_EQ((std::vector<std::string>{"1-0", "2-0"}), change.changed)
        << "1-1 had it, a bad key takes no part";
    EXPECT_TRUE(change.bRefused) << "the main stream alone";
    EXPECT_TRUE(change.bCurrent);
    EXPECT_EQ(1, draft.Steps("1-0")[0].subStream);
    EXPECT_EQ(2, draft.Steps("1-0")[1].subStream);
    EXPECT_EQ(1, draft.Steps("bad")[0].subStream);

    // The predicate picks by key, so only screen 2 gets the stay of 30. The result describes this
    // call alone: the refusal reported by the batch before does not carry over.
    change = draft.SetStayOf([](const std::string& strKey) { return strKey[0] == '2'; }, 30);
    EXPECT_EQ((std::vector<std::string>{"2-0"}), change.changed);
    EXPECT_FALSE(change.bCurrent);
    EXPECT_FALSE(change.bRefused);
    EXPECT_EQ(10, draft.Steps("1-0")[0].timeSpan);
    EXPECT_EQ(30, draft.Steps("2-0")[0].timeSpan);

    EXPECT_TRUE(draft.SetOsdOfAll(true));
    EXPECT_EQ(1, draft.Steps("1-0")[1].enableOsd);
    EXPECT_EQ(0, draft.Steps("1-1")[0].enableOsd) << "the current window's steps only";

    // Channels gone from the organisation leave every window once; the others are renamed.
    bool bRenamed = false;
    // The callback answers whether the channel still exists and writes its present name. ONE is
    // dropped from 1-0, the only window listed as having lost a step; the TWO steps stay and take
    // the new name, which sets bRenamed.
    const auto lost = draft.RenameOrDrop(
        [](const std::string& strChannel, std::string& strName) {
            strName = "Two";
            return strChannel != "ONE$1$0$0";
        },
        &bRenamed);
    EXPECT_EQ((std::vector<std::string>{"1-0"}), lost);
    EXPECT_TRUE(bRenamed);
    EXPECT_EQ("Two", draft.Steps("2-0")[0].name);
    // The batch above put the steps of 1-0 and 2-0 on stream 2, and 1-1 began there, so the three
    // windows lose what they have left. The step under the bad key is still on stream 1 and stays.
    EXPECT_EQ((std::vector<std::string>{"1-0", "1-1", "2-0"}),
              draft.RemoveChannels([](const MatrixWndSource& s) { return s.subStream == 2; }));
    EXPECT_TRUE(draft.CurrentSteps().empty());
    EXPECT_EQ(1u, draft.Steps("bad").size());

    // A screen cleared takes its windows and, asked, its layout.
    BandOprTaskMap layouts;
    layouts[2].windowCount = 4;
    layouts[12].windowCount = 1;
    // Load gets a copy of the sources, so the map it reads is not the one it is replacing. The
    // windows emptied above come along with their keys, which is what lets 2-0 be checked below.
    draft.Load(MatrixWndSourceMap(draft.Sources()), layouts);
    draft.AppendSteps("12-0", {Step("TWO$1$0$0")});
    draft.AppendSteps("2-1", {Step("TWO$1$0$0")});
    // The result tells whether there was anything to clear; screen 3 has neither steps nor a
    // layout.
    EXPECT_FALSE(draft.ClearScreen(3, true));
    EXPECT_TRUE(draft.ClearScreen(2, true));
    EXPECT_EQ(0u, draft.Sources().count("2-0")) << "an empty window goes too";
    EXPECT_EQ(0u, draft.Sources().count("2-1"));
    EXPECT_EQ(1u, draft.Sources().count("12-0")) << "screen 12 is not screen 2";
    EXPECT_EQ(0u, draft.Layouts().count(2));
    EXPECT_EQ(1u, draft.Layouts().count(12));
}

TEST(MatrixTaskDraft, ATaskNameIsCheckedTrimmedInOrder)
{
    const auto taken = [](const QString& strName) { return strName == "Gate"; };
    struct Case {
        const char* name;
        TaskNameProblem expected;
    };
    // Blanks at both ends go first, so three blanks are an empty name, " Gate " is found taken,
    // and 21 letters with blanks around them still fit. Forbidden characters are looked for next,
    // then the length of at most 21, and only a name that passes these is compared with the
    // reserved and the taken ones.
    for (const Case& c : {Case{"", TaskNameProblem::Empty}, Case{"   ", TaskNameProblem::Empty},
                          Case{"A&B", TaskNameProblem::Characters}, Case{"a\\b", TaskNameProblem::Characters},
                          Case{"50%", TaskNameProblem::Characters}, Case{"'x'", TaskNameProblem::Characters},
                          Case{"abcdefghijklmnopqrstu", TaskNameProblem::None},
                          Case{"abcdefghijklmnopqrstuv", TaskNameProblem::TooLong},
                          Case{"  abcdefghijklmnopqrstu  ", TaskNameProblem::None},
                          Case{"Add Task", TaskNameProblem::Reserved}, Case{" Gate ", TaskNameProblem::Taken},
                          Case{"Gate&", TaskNameProblem::Characters}, Case{"Gates", TaskNameProblem::None}})
        EXPECT_EQ(c.expected, MatrixTaskDraft::CheckName(QString::fromUtf8(c.name), "Add Task", taken))
            << c.name;
    // An empty reserved name switches that check off, so "Add Task" becomes an ordinary name.
    EXPECT_EQ(TaskNameProblem::None, MatrixTaskDraft::CheckName("Add Task", QString(), taken))
        << "nothing reserved";
    // Counted in characters: 21 of three bytes each still fit.
    QString strWide(21, QChar(0x95e8));
    // Without a function to ask, no name counts as taken. The 21 characters are 63 bytes in UTF-8,
    // and one more character is refused.
    EXPECT_EQ(TaskNameProblem::None, MatrixTaskDraft::CheckName(strWide, QString(), nullptr));
    EXPECT_EQ(TaskNameProblem::TooLong, MatrixTaskDraft::CheckName(strWide + strWide[0], QString(), nullptr));
}

// A wall of one screen that splits into the grid's counts up to 16 cells or opens four windows.
MatrixTaskDraft WallDraft(int nMaxSplit = 16, int nMaxWindows = 4)
{
    MatrixTaskDraft draft;
    LayoutRules rules;
    // The counts go beyond the 16 cells that screen 7 takes by default. That separates the two
    // limits: 5 is refused as no count of the grid, while 36 is a valid count that the screen then
    // cuts down.
    rules.isSplitCount = [](int n) {
        for (int c : {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64, 100})
            if (c == n)
                return true;
        return false;
    };
    draft.SetLayoutRules(rules);
    // Layout edits need the screen to be known first; without this call they answer NoScreen, as
    // the tests show with screen 8.
    draft.SetScreen(7, ScreenLimits{nMaxSplit, nMaxWindows});
    return draft;
}

std::map<int, int> Levels(const MatrixTaskDraft& draft, int nScreenId)
{
    std::map<int, int> levels;
    // Layout() gives null for a screen it doesn't know, so callers must pass one that was set. The
    // result maps each window's index to its level, with 0 at the bottom.
    for (const auto& w : draft.Layout(nScreenId)->windows)
        levels[w.first] = w.second.zorder;
    return levels;
}

TEST(MatrixTaskDraft, WindowsOpenAtTheLowestFreeIndexAndStackByLevel)
{
    MatrixTaskDraft draft = WallDraft();
    ASSERT_NE(nullptr, draft.Layout(7));
    EXPECT_FALSE(draft.ShowsWindows(7)) << "a screen starts as one cell";
    for (int i = 0; i < 4; ++i) {
        // The windows overlap on purpose, each shifted by 5 percent: place plays no part in the
        // index or the level a window gets.
        const WndOpen open = draft.OpenWindow(7, WndPlace{float(5 * i), 0, 20, 20});
        ASSERT_EQ(LayoutEdit::Changed, open.edit) << i;
        EXPECT_EQ(i, open.nWndIndex);
    }
    EXPECT_TRUE(draft.ShowsWindows(7));
    // Four windows are open and the screen takes four, so the fifth is refused. An unknown screen
    // is reported as such and not as full.
    EXPECT_EQ(LayoutEdit::Full, draft.OpenWindow(7, WndPlace()).edit);
    EXPECT_EQ(LayoutEdit::NoScreen, draft.OpenWindow(8, WndPlace()).edit);
    // The index counts from 0 and the name from 1, so window 3 is called Window4.
    EXPECT_STREQ("Window4", draft.Layout(7)->windows.at(3).name);
    EXPECT_EQ((std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}), Levels(draft, 7));

    // Closing one brings those above it down a level; the next window takes its index, on top.
    EXPECT_EQ(LayoutEdit::Changed, draft.CloseWindow(7, 1));
    EXPECT_EQ(LayoutEdit::NoWindow, draft.CloseWindow(7, 1));
    // Windows 2 and 3 stood at levels 2 and 3 and each moves down by one, while their indices
    // stay. Levels so remain without gaps, and the next window opens at level 3, the number of
    // windows open before it.
    EXPECT_EQ((std::map<int, int>{{0, 0}, {2, 1}, {3, 2}}), Levels(draft, 7));
    EXPECT_EQ(3, draft.Layout(7)->windowCount);
    EXPECT_EQ(1, draft.OpenWindow(7, WndPlace()).nWndIndex);
    EXPECT_EQ(3, draft.Layout(7)->windows.at(1).zorder);

    // Raising the top window changes nothing; another one goes on top.
    EXPECT_EQ(LayoutEdit::Unchanged, draft.RaiseWindow(7, 1));
    EXPECT_EQ(LayoutEdit::Changed, draft.RaiseWindow(7, 0));
    // Window 0 goes from the bottom to level 3 and the three that were above it drop by one:
    // window 1 from 3 to 2, window 3 from 2 to 1 and window 2 from 1 to 0.
    EXPECT_EQ((std::map<int, int>{{0, 3}, {1, 2}, {2, 0}, {3, 1}}), Levels(draft, 7));
    EXPECT_EQ(LayoutEdit::NoWindow, draft.RaiseWindow(7, 9));

    // Closing the last window leaves the screen showing windows.
    for (int i = 0; i < 4; ++i)
        draft.CloseWindow(7, i);
    EXPECT_TRUE(draft.ShowsWindows(7));
    EXPECT_EQ(0, draft.Layout(7)->windowCount);
}

TEST(MatrixTaskDraft, AWindowsPlaceStaysInsideItsScreen)
{
    struct Case {
        const char* what;
        WndPlace asked, kept;
    };
    // The corner is moved inside first and the size is cut afterwards. A left of -5 becomes 0 with
    // the width still 50, not 45; a top of 10 then leaves room for 90 of the 95 asked. At 60, 70 a
    // size of 50 x 50 is cut to 40 x 30.
    const Case cases[] = {
        {"inside", {25, 50, 50, 50}, {25, 50, 50, 50}},
        {"left of the screen", {-5, 10, 50, 95}, {0, 10, 50, 90}},
        {"above it", {10, -3, 20, 20}, {10, 0, 20, 20}},
        {"past the right and bottom edges", {60, 70, 50, 50}, {60, 70, 40, 30}},
        {"the whole screen", {0, 0, 100, 100}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        MatrixTaskDraft draft = WallDraft();
        const WndOpen open = draft.OpenWindow(7, c.asked);
        ASSERT_EQ(LayoutEdit::Changed, open.edit) << c.what;
        const TVWallTaskWndInfo& w = draft.Layout(7)->windows.at(open.nWndIndex);
        EXPECT_EQ(c.kept.fLeft, w.left) << c.what;
        EXPECT_EQ(c.kept.fTop, w.top) << c.what;
        EXPECT_FLOAT_EQ(c.kept.fWidth, w.width) << c.what;
        EXPECT_FLOAT_EQ(c.kept.fHeight, w.height) << c.what;
        // The place asked for is brought inside before it is compared with the stored one. Asking
        // again for a place outside the screen therefore counts as no change.
        EXPECT_EQ(LayoutEdit::Unchanged, draft.PlaceWindow(7, open.nWndIndex, c.asked)) << c.what;
        EXPECT_EQ(LayoutEdit::Changed, draft.PlaceWindow(7, open.nWndIndex, WndPlace{1, 1, 1, 1})) << c.what;
    }
    MatrixTaskDraft split = WallDraft();
    EXPECT_EQ(LayoutEdit::NoWindow, split.PlaceWindow(7, 0, WndPlace{1, 1, 1, 1})) << "cells have no place";
}

TEST(MatrixTaskDraft, CellsKeepToTheGridsCountsAndTheScreensCapacity)
{
    struct Case {
        int asked;
        LayoutEdit edit;
        int cells;  // after the edit
    };
    MatrixTaskDraft draft = WallDraft(16);
    // The rows run on one draft and build on each other. A count the grid lacks keeps the 4 cells;
    // 36 is cut to the screen's 16, and 64 is then cut to the same 16 and so changes nothing.
    for (const Case& c : {Case{4, LayoutEdit::Changed, 4}, Case{4, LayoutEdit::Unchanged, 4},
                          Case{5, LayoutEdit::NotACount, 4}, Case{0, LayoutEdit::NotACount, 4},
                          Case{9, LayoutEdit::Changed, 9}, Case{36, LayoutEdit::Changed, 16},
                          Case{64, LayoutEdit::Unchanged, 16}}) {
        EXPECT_EQ(c.edit, draft.SetSplit(7, c.asked)) << c.asked;
        EXPECT_EQ(c.cells, draft.Layout(7)->windowCount) << c.asked;
        EXPECT_EQ(size_t(c.cells), draft.Layout(7)->windows.size()) << c.asked;
    }
    EXPECT_EQ(LayoutEdit::NoScreen, draft.SetSplit(8, 4));

    // The same count again clears the frame marks; windows go back to cells.
    EXPECT_EQ(LayoutEdit::Changed, draft.SetFrame(7, 3, true));
    // The count is the same as before, but the answer is Changed because a frame mark was wiped.
    // Without the mark, the same call would answer Unchanged, as the second 4 in the table does.
    EXPECT_EQ(LayoutEdit::Changed, draft.SetSplit(7, 16));
    EXPECT_FALSE(draft.Frame(7, 3));
    // Opening a window on a split screen replaces its cells with that window; setting a split
    // count afterwards goes the other way.
    draft.OpenWindow(7, WndPlace());
    EXPECT_EQ(LayoutEdit::Changed, draft.SetSplit(7, 1));
    EXPECT_FALSE(draft.ShowsWindows(7));
    EXPECT_EQ(1, draft.Layout(7)->windowCount);

    // A decoder taking fewer cells later: saved with no more than it takes, edited as it was.
    draft.SetSplit(7, 9);
    // Cell 2 is marked because it lies within the first four, so its mark has to survive the cut
    // made for saving.
    draft.SetFrame(7, 2, true);
    draft.SetMaxSplit(7, 4);
    const BandOprTaskMap saved = draft.LayoutsToSave();
    // The limit is applied to the saved layouts only: they hold cells 0 to 3, while the draft goes
    // on showing nine. In what is saved, an audio value of -1 marks a cell; windows carry 0 or 1.
    EXPECT_EQ(4, saved.at(7).windowCount);
    EXPECT_EQ(4u, saved.at(7).windows.size());
    EXPECT_EQ(1, saved.at(7).windows.at(2).isHighLight);
    EXPECT_EQ(-1, saved.at(7).windows.at(2).isOpenAudio) << "cells have no sound";
    EXPECT_EQ(9, draft.Layout(7)->windowCount);
}

TEST(MatrixTaskDraft, FrameMarksAndSoundBelongToCellsAndWindows)
{
    MatrixTaskDraft draft = WallDraft();
    draft.SetSplit(7, 4);
    EXPECT_EQ(LayoutEdit::Changed, draft.SetFrame(7, 3, true));
    EXPECT_EQ(LayoutEdit::Unchanged, draft.SetFrame(7, 3, true));
    EXPECT_TRUE(draft.Frame(7, 3));
    EXPECT_FALSE(draft.Frame(7, 2));
    // Four cells have the indices 0 to 3, so 4 is the first one missing. An index of -1 is
    // answered the same way, which lets a caller pass it on when nothing is focused.
    EXPECT_EQ(LayoutEdit::NoWindow, draft.SetFrame(7, 4, true)) << "no fifth cell";
    EXPECT_EQ(LayoutEdit::NoWindow, draft.SetFrame(7, -1, true)) << "no cell focused";
    EXPECT_EQ(LayoutEdit::NoWindow, draft.SetSound(7, 0, true)) << "a cell has no sound";
    EXPECT_EQ(LayoutEdit::NoScreen, draft.SetFrame(8, 0, true));

    // The first window opened turns the screen from cells to windows and drops all four cells, so
    // index 3 no longer exists when its mark is asked for.
    draft.OpenWindow(7, WndPlace{0, 0, 50, 50});
    draft.OpenWindow(7, WndPlace{50, 50, 50, 50});
    EXPECT_FALSE(draft.Frame(7, 3)) << "the cells' marks went with them";
    EXPECT_EQ(LayoutEdit::Changed, draft.SetSound(7, 1, true));
    EXPECT_EQ(LayoutEdit::Unchanged, draft.SetSound(7, 1, true));
    EXPECT_EQ(LayoutEdit::Changed, draft.SetFrame(7, 1, true));
    // Taken as a copy, this record keeps the state before window 0 takes over the sound. The mode
    // of 1 marks a screen showing windows.
    const BandOprTaskInfo saved = draft.LayoutsToSave().at(7);
    ASSERT_EQ(1, saved.mode);
    ASSERT_EQ(2, saved.windowCount);
    EXPECT_EQ(0, saved.windows.at(0).isOpenAudio);
    EXPECT_EQ(1, saved.windows.at(1).isOpenAudio);
    EXPECT_EQ(1, saved.windows.at(1).isHighLight);
    EXPECT_STREQ("Window2", saved.windows.at(1).name);

    // Turning the sound on for one window turns it off for the other in the same step, so callers
    // need not silence window 1 first.
    EXPECT_EQ(LayoutEdit::Changed, draft.SetSound(7, 0, true)) << "window 0 takes the sound";
    BandOprTaskInfo layout = draft.LayoutsToSave().at(7);
    EXPECT_EQ(1, layout.windows.at(0).isOpenAudio);
    EXPECT_EQ(0, layout.windows.at(1).isOpenAudio) << "one window of a screen has sound";
    // Switching off a window that is already silent must not touch the one that has the sound:
    // window 0 keeps it.
    EXPECT_EQ(LayoutEdit::Unchanged, draft.SetSound(7, 1, false)) << "window 1 has none to turn off";
    EXPECT_EQ(1, draft.LayoutsToSave().at(7).windows.at(0).isOpenAudio);
}

TEST(MatrixTaskDraft, ALongWindowNameIsCutWholeNeverInsideACharacter)
{
    MatrixTaskDraft draft = WallDraft();
    LayoutRules rules;
    // Three bytes each: 42 of them fit the record's 127 bytes.
    rules.windowName = [](int) { return QString(100, QChar(0x5c4f)).toStdString(); };
    // These rules replace the whole set given by WallDraft, the split counts included. That does
    // no harm here, as the test only opens a window.
    draft.SetLayoutRules(rules);
    const WndOpen open = draft.OpenWindow(7, WndPlace());
    // 42 characters take 126 bytes, and the one byte left can't hold a 43rd. Cutting at 127 bytes
    // would leave a broken character at the end, which fromUtf8 would turn into a replacement
    // character and so fail the comparison.
    EXPECT_EQ(QString(42, QChar(0x5c4f)),
              QString::fromUtf8(draft.Layout(7)->windows.at(open.nWndIndex).name));
}

TEST(MatrixTaskDraft, ALoadedLayoutIsTakenAsTheScreensCanShowIt)
{
    // Every window is saved with a frame mark and the name "saved", so that the checks can tell
    // what Load keeps and what it sets anew.
    const auto window = [](int nLevel, float fLeft, float fWidth, int nAudio) {
        TVWallTaskWndInfo w;
        w.left = fLeft;
        w.width = fWidth;
        w.height = 30;
        w.zorder = nLevel;
        w.isOpenAudio = nAudio;
        w.isHighLight = 1;
        std::snprintf(w.name, sizeof w.name, "saved");
        return w;
    };
    BandOprTaskMap loaded;
    // Two windows counted: key -1 takes a place and is skipped, the third is past the count.
    loaded[7].mode = 1;
    // The map is walked in key order, -1, 2, 3, and the count of 2 covers the first two entries.
    // The skipped key is not made up for by the third, so one window remains.
    loaded[7].windowCount = 2;
    loaded[7].windows[-1] = window(0, 0, 10, 1);
    loaded[7].windows[2] = window(1, 80, 40, -1);
    loaded[7].windows[3] = window(2, 0, 10, 1);
    loaded[9].windowCount = 4;  // not a screen of this wall: kept as it came
    MatrixTaskDraft draft = WallDraft();
    // The loaded map says nothing of screen 8, which shows what Load does with a screen of the
    // wall that has no layout.
    draft.SetScreen(8, ScreenLimits{16, 4});
    draft.Load(MatrixWndSourceMap(), loaded);

    // These references lead into the draft's layout, so they are used only before the next Load
    // replaces it.
    const BandOprTaskInfo& shown = *draft.Layout(7);
    ASSERT_EQ(1, shown.windowCount);
    const TVWallTaskWndInfo& w = shown.windows.at(2);
    // Window 2 was saved at left 80 with a width of 40, and only 20 fit. Its sound of -1 becomes
    // 0, as a window is either on or off. Its index and its level of 1 are kept, although it is
    // now alone on the screen.
    EXPECT_FLOAT_EQ(20, w.width) << "kept inside the screen";
    EXPECT_EQ(0, w.isOpenAudio);
    EXPECT_EQ(1, w.isHighLight);
    EXPECT_EQ(1, w.zorder);
    EXPECT_STREQ("Window3", w.name) << "named as the screen names it";
    EXPECT_EQ(1, draft.Layout(8)->windowCount) << "no layout: one cell";
    EXPECT_FALSE(draft.ShowsWindows(8));
    EXPECT_EQ(4, draft.Layout(9)->windowCount);

    struct Case {
        int count;
        int cells;
    };
    // A stored count that the grid lacks, 5 or 0, falls back to one cell, where SetSplit would
    // refuse it and keep the present count. Marks are taken over only for cells that exist: cell 2
    // keeps its mark with 4 or 9 cells and loses it with one, and cell 12 is outside every row.
    for (const Case& c : {Case{4, 4}, Case{5, 1}, Case{0, 1}, Case{9, 9}}) {
        BandOprTaskMap split;
        split[7].windowCount = c.count;
        split[7].windows[2].isHighLight = 1;
        split[7].windows[12].isHighLight = 1;
        draft.Load(MatrixWndSourceMap(), split);
        EXPECT_EQ(c.cells, draft.Layout(7)->windowCount) << c.count;
        EXPECT_EQ(c.cells > 2, draft.Frame(7, 2)) << c.count;
        EXPECT_FALSE(draft.Frame(7, 12)) << c.count;
    }

    // Cleared, or one screen cleared: one cell again; what is no screen of the wall goes.
    draft.SetSplit(7, 4);
    // The screen itself stays known and only its layout starts over.
    draft.ClearScreen(7, true);
    EXPECT_EQ(1, draft.Layout(7)->windowCount);
    draft.Load(MatrixWndSourceMap(), loaded);
    // Clear drops the layout kept for 9, which is no screen of this wall, but keeps the wall's own
    // screens at one cell each. ForgetScreens takes these as well, after which Layout() gives
    // null.
    draft.Clear();
    EXPECT_EQ(1, draft.Layout(7)->windowCount);
    EXPECT_FALSE(draft.ShowsWindows(7));
    EXPECT_EQ(nullptr, draft.Layout(9));
    draft.ForgetScreens();
    EXPECT_EQ(nullptr, draft.Layout(7));
}

// Screen 7 opens windows (one is stored, with a step), 8 only splits (four
// cells stored), 9 opens windows and has no stored layout.
MatrixTaskDraft StoredTask()
{
    MatrixTaskDraft draft = WallDraft();
    // The third limit says whether the screen may open windows; screen 8 may not and can only be
    // split.
    draft.SetScreen(8, ScreenLimits{16, 4, false});
    draft.SetScreen(9, ScreenLimits{16, 4});
    draft.Clear();
    draft.OpenWindow(7, WndPlace{0, 0, 50, 50});
    draft.SetSplit(8, 4);
    draft.SetCurrent(MatrixTaskDraft::Key(7, 0));
    draft.AddStep(Step("dev$1"));
    // Both maps are copied out before Clear empties the draft. Loading them back is what makes the
    // task a stored and unchanged one, since the edits above have marked it changed.
    const MatrixWndSourceMap sources = draft.Sources();
    const BandOprTaskMap layouts = draft.Layouts();
    draft.Clear();
    draft.Load(sources, layouts);
    // The current window is chosen again after the load, so that edits by step number, such as
    // SetStay(0, ...), find the step of 7-0.
    draft.SetCurrent(MatrixTaskDraft::Key(7, 0));
    return draft;
}

TEST(MatrixTaskDraft, WhichEditsMarkTheTaskChanged)
{
    using Edit = std::function<void(MatrixTaskDraft&)>;
    struct Case {
        const char* what;
        Edit edit;
        bool bChanged;
    };
    const Case cases[] = {
        {"nothing", [](MatrixTaskDraft&) {}, false},
        {"a split change", [](MatrixTaskDraft& d) { d.SetSplit(8, 9); }, true},
        {"the split it has", [](MatrixTaskDraft& d) { d.SetSplit(8, 4); }, false},
        {"the split it has, clearing a frame mark",
         [](MatrixTaskDraft& d) {
             // The mark is settled before the split, so only the split can raise the flag.
             // SetSplit answers Changed when it wipes a mark, yet the task does not count as
             // changed: the answer of an edit and the state of the task are two different things.
             d.SetFrame(8, 2, true);
             d.Settle(true);
             d.SetSplit(8, 4);
         },
         false},
        {"one cell for a screen of windows", [](MatrixTaskDraft& d) { d.SetSplit(7, 1); }, true},
        {"a window opened by the operator",
         [](MatrixTaskDraft& d) {
             // Without an origin given, a window counts as opened by the operator.
             d.OpenWindow(9, WndPlace{0, 0, 9, 9});
         },
         true},
        {"a default window on a screen as stored",
         [](MatrixTaskDraft& d) {
             // A default window is only what the picture shows for a screen left empty, so opening
             // it is no edit of the task.
             d.OpenWindow(9, WndPlace{0, 0, 9, 9}, WndOrigin::Default);
         },
         false},
        {"a default window, then moved",
         [](MatrixTaskDraft& d) {
             // Once the default window is moved, its place is the operator's choice and the task
             // counts as changed.
             d.OpenWindow(9, WndPlace{0, 0, 9, 9}, WndOrigin::Default);
             d.PlaceWindow(9, 0, WndPlace{5, 5, 9, 9});
         },
         true},
        {"a screen cleared, then given its default window",
         [](MatrixTaskDraft& d) {
             // The change comes from clearing a stored screen. The default window put back has the
             // same place as the stored one, but it doesn't take the change back.
             d.ClearScreen(7, true);
             d.OpenWindow(7, WndPlace{0, 0, 50, 50}, WndOrigin::Default);
         },
         true},
        {"a frame mark", [](MatrixTaskDraft& d) { d.SetFrame(8, 2, true); }, true},
        {"the frame mark it has", [](MatrixTaskDraft& d) { d.SetFrame(8, 2, false); }, false},
        {"a window moved",
         [](MatrixTaskDraft& d) {
             d.PlaceWindow(7, 0, WndPlace{10, 0, 50, 50});
         },
         true},
        {"a window placed where it is",
         [](MatrixTaskDraft& d) {
             d.PlaceWindow(7, 0, WndPlace{0, 0, 50, 50});
         },
         false},
        {"a window closed", [](MatrixTaskDraft& d) { d.CloseWindow(7, 0); }, true},
        {"the sound of a window", [](MatrixTaskDraft& d) { d.SetSound(7, 0, true); }, true},
        {"a step added", [](MatrixTaskDraft& d) { d.AddStep(Step("dev$2")); }, true},
        {"a step's stay", [](MatrixTaskDraft& d) { d.SetStay(0, "20"); }, true},
        {"a stay refused", [](MatrixTaskDraft& d) { d.SetStay(0, "5"); }, false},
        {"a step removed", [](MatrixTaskDraft& d) { d.RemoveStep(0); }, true},
        {"the window's steps cleared", [](MatrixTaskDraft& d) { d.ClearWindow(MatrixTaskDraft::Key(7, 0)); },
         true},
        {"the stay it has given to every step of the window",
         [](MatrixTaskDraft& d) {
             // The step already has a stay of 10, and the task still counts as changed. For a
             // batch it is enough that a window taking part has steps; the values are not compared
             // for this, unlike in SetStay.
             d.SetStayOf([](const std::string& strKey) { return strKey == "7-0"; }, 10);
         },
         true},
        {"a stay given where no window taking part has steps",
         [](MatrixTaskDraft& d) {
             // Window 9-0 has no steps, so the batch reaches nothing and the task stays as it was.
             d.SetStayOf([](const std::string& strKey) { return strKey == "9-0"; }, 20);
         },
         false},
        {"a channel the organisation took away",
         [](MatrixTaskDraft& d) { d.RemoveChannels([](const MatrixWndSource&) { return true; }); }, false},
        {"a channel the organisation renamed",
         [](MatrixTaskDraft& d) {
             // The step's name does change here, and the row before removes the step altogether.
             // Neither is an edit by the operator, so a change in the organisation alone leaves
             // the task unchanged.
             d.RenameOrDrop([](const std::string&, std::string& strName) {
                 strName = "renamed";
                 return true;
             });
         },
         false},
    };
    for (const Case& c : cases) {
        // Each row gets a task of its own, as an edit or a raised flag left over would decide the
        // next row.
        MatrixTaskDraft draft = StoredTask();
        ASSERT_FALSE(draft.IsChanged()) << "as loaded";
        c.edit(draft);
        EXPECT_EQ(c.bChanged, draft.IsChanged()) << c.what;
    }
}

TEST(MatrixTaskDraft, ALoadOrASettleLeavesTheTaskUnchangedAndClearingChangesOnlyAStoredOne)
{
    MatrixTaskDraft draft = StoredTask();
    const MatrixWndSourceMap sources = draft.Sources();
    const BandOprTaskMap layouts = draft.Layouts();
    draft.SetSplit(8, 9);
    ASSERT_TRUE(draft.IsChanged());
    // Loading replaces the nine cells with the stored four and lowers the flag with them.
    draft.Load(sources, layouts);
    EXPECT_FALSE(draft.IsChanged()) << "loaded again";
    draft.SetSplit(8, 9);
    // Settle keeps the draft's content and takes it as the new starting point. Its argument tells
    // whether the task is now a stored one, which decides what clearing means later.
    draft.Settle(true);
    EXPECT_FALSE(draft.IsChanged()) << "saved";

    // A stored task cleared, or one screen of it, lost what it held.
    draft.Clear();
    EXPECT_TRUE(draft.IsChanged());
    draft.Settle(true);
    // Clear has already left screen 8 with one cell and no steps. In a stored task, clearing a
    // screen with its layout counts as a change all the same, without a look at what was left.
    draft.ClearScreen(8, true);
    EXPECT_TRUE(draft.IsChanged());
    draft.Settle(true);
    // Steps cleared for a new layout are a change; a screen without steps loses nothing.
    draft.ClearScreen(8, false);
    EXPECT_FALSE(draft.IsChanged());
    draft.AppendSteps("8-1", {Step("dev$3")});
    // Settled after the step is added, so that only the clearing below can raise the flag.
    draft.Settle(true);
    draft.ClearScreen(8, false);
    EXPECT_TRUE(draft.IsChanged());

    // A new task has nothing to lose when it is cleared, or a screen of it.
    draft.Settle(false);
    draft.OpenWindow(9, WndPlace{0, 0, 50, 50}, WndOrigin::Default);
    EXPECT_FALSE(draft.IsChanged());
    draft.SetCurrent(MatrixTaskDraft::Key(9, 0));
    draft.AddStep(Step("dev$1"));
    EXPECT_TRUE(draft.IsChanged());
    draft.ClearScreen(9, true);
    EXPECT_FALSE(draft.IsChanged());
    draft.SetSplit(8, 4);
    ASSERT_TRUE(draft.IsChanged());
    // The same holds for clearing the whole draft: the split of screen 8 goes and nothing remains
    // to be saved.
    draft.Clear();
    EXPECT_FALSE(draft.IsChanged());
}

// What the picture asks of a screen: how many windows it may still open and
// at which index, whether a step has a window to go to, the current window.
TEST(MatrixTaskDraft, AScreensFreeWindowsAndItsCurrentWindow)
{
    MatrixTaskDraft draft = StoredTask();
    struct Case {
        int screen;
        int free;
        int freeIndex;
        bool bBind;
    };
    // Screen 7 has one of its four windows open, which leaves 3, the lowest index free being 1.
    // Screen 8 opens no windows, hence -1, but a step can go to its cells. Screen 9 could open
    // four and has none open, so a step has nowhere to go yet. Screen 5 is unknown and gets the
    // refusals throughout.
    for (const Case& c :
         {Case{7, 3, 1, true}, Case{8, -1, -1, true}, Case{9, 4, 0, false}, Case{5, -1, -1, false}}) {
        EXPECT_EQ(c.free, draft.FreeWindows(c.screen)) << c.screen;
        EXPECT_EQ(c.freeIndex, draft.FreeWindowIndex(c.screen)) << c.screen;
        EXPECT_EQ(c.bBind, draft.HasWindowToBind(c.screen)) << c.screen;
    }
    EXPECT_EQ(LayoutEdit::Full, draft.OpenWindow(8, WndPlace()).edit) << "a screen that only splits";
    for (int i = 1; i < 4; ++i)
        draft.OpenWindow(7, WndPlace());
    EXPECT_EQ(0, draft.FreeWindows(7));
    EXPECT_EQ(-1, draft.FreeWindowIndex(7));
    // Windows 0, 1 and 3 stay open, so the gap at 2 is offered and not an index past the end.
    draft.CloseWindow(7, 2);
    EXPECT_EQ(2, draft.FreeWindowIndex(7));

    struct Current {
        std::string key;
        int screen;
        int window;
    };
    // SetCurrent takes any key, and the check comes when a screen is asked. A key of another
    // screen, the closed window 7-2, the missing fifth cell 8-4 and an empty key all give -1.
    // Screen 9 still shows its one cell, so 9-0 is a current window there, although
    // HasWindowToBind answers false for that screen.
    for (const Current& c :
         {Current{"7-0", 7, 0}, Current{"7-0", 8, -1}, Current{"7-2", 7, -1}, Current{"8-3", 8, 3},
          Current{"8-4", 8, -1}, Current{"", 7, -1}, Current{"9-0", 9, 0}}) {
        draft.SetCurrent(c.key);
        EXPECT_EQ(c.window, draft.CurrentWindow(c.screen)) << c.key << " on " << c.screen;
    }
}

}  // namespace
