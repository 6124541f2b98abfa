// The TV-wall task's draft without widgets: the stream a step may play, the
// stream and stay a new step takes, the edits of a step and the batch changes.
#include "gui/common/tvwall/MatrixTaskDraft.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace GXM;

namespace {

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
    MatrixChannelFacts f = Unit(nDevType, nCamera, 0, bOwnDecoder);
    f.bEncoderUnit = false;
    return f;
}

MatrixWndSource Step(const std::string& strChannel, int nStream = 1, int nStay = 10)
{
    MatrixWndSource s;
    s.channelId = strChannel;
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
        EXPECT_EQ(StepAdd::NoWindow, draft.AddChannel(Step("A$1$0$0"), c.facts, false)) << c.what;
        draft.SetCurrent(MatrixTaskDraft::Key(1, 0));
        MatrixWndSource step = Step("A$1$0$0", 9, 99);
        step.presetPos = 7;
        EXPECT_EQ(c.expected, draft.AddChannel(step, c.facts, false)) << c.what;
        if (c.expected == StepAdd::OwnDecoderOnly) {
            EXPECT_TRUE(draft.CurrentSteps().empty()) << c.what;
            continue;
        }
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
    draft.AddStep(Step("A$1$0$0"));
    draft.AddStep(Step("B$1$0$0"));

    struct Stay {
        const char* text;
        StayFault fault;
        StepChange change;
        int stored;
    };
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
    EXPECT_EQ(StepChange::NoStep, draft.SetStay(2, "20").change);
    EXPECT_EQ(10, draft.CurrentStep(0)->timeSpan) << "the other step keeps its stay";

    // A stream the channel lacks is refused and kept out.
    StreamChange stream = draft.SetStream(0, 2, Unit(301, 2, 1));
    EXPECT_EQ(StreamFit::NoAssist, stream.fit);
    EXPECT_EQ(StepChange::Unchanged, stream.change);
    EXPECT_EQ(1, draft.CurrentStep(0)->subStream);
    stream = draft.SetStream(0, 2, Unit(301, 2, 2));
    EXPECT_EQ(StreamFit::Fits, stream.fit);
    EXPECT_EQ(StepChange::Changed, stream.change);
    EXPECT_EQ(2, draft.CurrentStep(0)->subStream);
    EXPECT_EQ(StepChange::Unchanged, draft.SetStream(0, 2, Unit(301, 2, 2)).change);
    EXPECT_EQ(StepChange::NoStep, draft.SetStream(5, 1, Unit(301, 2, 2)).change);

    EXPECT_EQ(StepChange::Changed, draft.SetPreset(0, 3));
    EXPECT_EQ(StepChange::Unchanged, draft.SetPreset(0, 3));
    EXPECT_EQ(StepChange::Changed, draft.SetOsd(1, true));
    EXPECT_EQ(1, draft.CurrentStep(1)->enableOsd);
    // The OSD text counts characters, not bytes.
    const std::string str80(80, 'x');
    EXPECT_EQ(StepChange::TextTooLong, draft.SetOsdText(1, str80 + "x"));
    EXPECT_EQ(StepChange::Changed, draft.SetOsdText(1, str80));
    std::string strWide;
    for (int i = 0; i < 80; ++i)
        strWide += "\xe9\x97\xa8";  // one character in three bytes
    EXPECT_EQ(StepChange::Changed, draft.SetOsdText(1, strWide));
    EXPECT_EQ(strWide, draft.CurrentStep(1)->osdText);

    // The preset a step shows: its own while the dome on an encoder unit still has it.
    MatrixChannelFacts dome = Unit(301, 1, 1);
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
    const Case cases[] = {
        {0, -1, StepMove::AtTop, "ABC"}, {2, 1, StepMove::AtBottom, "ABC"}, {0, 1, StepMove::Moved, "BAC"},
        {2, -1, StepMove::Moved, "ACB"}, {-1, 1, StepMove::NoStep, "ABC"},  {3, -1, StepMove::NoStep, "ABC"},
    };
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
    draft.AppendSteps("1-0", {Step("ONE$1$0$0"), Step("TWO$1$0$0")});
    draft.AppendSteps("1-1", {Step("TWO$1$0$0", 2)});
    draft.AppendSteps("2-0", {Step("TWO$1$0$0")});
    draft.AppendSteps("bad", {Step("TWO$1$0$0")});
    draft.SetCurrent("1-0");
    const auto all = [](const std::string&) { return true; };

    BatchChange change = draft.SetStreamOf(all, 2, facts);
    EXPECT_EQ((std::vector<std::string>{"1-0", "2-0"}), change.changed)
        << "1-1 had it, a bad key takes no part";
    EXPECT_TRUE(change.bRefused) << "the main stream alone";
    EXPECT_TRUE(change.bCurrent);
    EXPECT_EQ(1, draft.Steps("1-0")[0].subStream);
    EXPECT_EQ(2, draft.Steps("1-0")[1].subStream);
    EXPECT_EQ(1, draft.Steps("bad")[0].subStream);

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
    const auto lost = draft.RenameOrDrop(
        [](const std::string& strChannel, std::string& strName) {
            strName = "Two";
            return strChannel != "ONE$1$0$0";
        },
        &bRenamed);
    EXPECT_EQ((std::vector<std::string>{"1-0"}), lost);
    EXPECT_TRUE(bRenamed);
    EXPECT_EQ("Two", draft.Steps("2-0")[0].name);
    EXPECT_EQ((std::vector<std::string>{"1-0", "1-1", "2-0"}),
              draft.RemoveChannels([](const MatrixWndSource& s) { return s.subStream == 2; }));
    EXPECT_TRUE(draft.CurrentSteps().empty());
    EXPECT_EQ(1u, draft.Steps("bad").size());

    // A screen cleared takes its windows and, asked, its layout.
    draft.Layouts()[2].windowCount = 4;
    draft.Layouts()[12].windowCount = 1;
    draft.AppendSteps("12-0", {Step("TWO$1$0$0")});
    draft.AppendSteps("2-1", {Step("TWO$1$0$0")});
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
    EXPECT_EQ(TaskNameProblem::None, MatrixTaskDraft::CheckName("Add Task", QString(), taken))
        << "nothing reserved";
    // Counted in characters: 21 of three bytes each still fit.
    QString strWide(21, QChar(0x95e8));
    EXPECT_EQ(TaskNameProblem::None, MatrixTaskDraft::CheckName(strWide, QString(), nullptr));
    EXPECT_EQ(TaskNameProblem::TooLong, MatrixTaskDraft::CheckName(strWide + strWide[0], QString(), nullptr));
}

}  // namespace
