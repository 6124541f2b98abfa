#include "TVMatrixTaskFixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

using namespace matrixtest;

namespace {

// Screen 1 plain on decoder D1 output 2; screen 2 combined of three TVs on
// D2; screen 4 plain and also in its group's first map (so combined);
// screen 3 without decoder.
const char kLayout[] =
    "<tvwall id=\"6\" name=\"hall\">"
    "<screen id=\"1\" type=\"0\" code=\"D1\" name=\"left\" seq=\"2\" unit=\"1\" left=\"0\" width=\"10\"/>"
    "<screen id=\"2\" type=\"1\" code=\"D2\" name=\"big\">"
    "<screen id=\"21\" seq=\"1\"/><screen id=\"22\" seq=\"2\"/><screen id=\"23\" seq=\"3\"/></screen>"
    "<screen id=\"3\" type=\"0\" name=\"dark\"/>"
    "</tvwall>";

TVWallTaskWndInfo Rect(float left, float width)
{
    TVWallTaskWndInfo w;
    w.left = left;
    w.width = width;
    w.top = 0;
    w.height = 1;
    return w;
}

// Device and time span are fixed, so cases tell sources apart by channel and stream; the 15 is
// looked for again in the written channel.
MatrixWndSource Source(const char* channel, int stream)
{
    MatrixWndSource s;
    s.channelId = channel;
    s.deviceId = "DEV";
    s.subStream = stream;
    s.timeSpan = 15;
    return s;
}

class MatrixEdit : public MatrixTest {
protected:
    void Build()
    {
        m_layout = kLayout;
        m_wall = 6;
        ASSERT_EQ(0, m_task->SelectTVWall(6));
        ASSERT_TRUE(m_gui.WaitFor("notify 603 0 wall 6"));
        ASSERT_EQ(0, m_task->BuildScreens());
        m_gui.Take();
        m_other.Take();
    }
    // Screen 1: a split band of 4 holding window 1; screen 2: a free band
    // of 2 holding windows 2 and 5, window 5 with two sources.
    void SetModel()
    {
        BandOprTaskMap bands;
        // Four windows are announced but a rectangle is given for window 1 alone, which lets a
        // case see what the writer does for the other three.
        bands[1].windowCount = 4;
        bands[1].mode = 0;
        bands[1].windows[1] = Rect(0.5f, 0.5f);
        bands[2].windowCount = 2;
        bands[2].mode = 1;
        bands[2].windows[2] = Rect(0.1f, 0.2f);
        bands[2].windows[5] = Rect(0.3f, 0.4f);
        MatrixWndSourceMap sources;
        // Source keys read "screen-window": "2-5" is window 5 of screen 2, and its list holds two
        // sources in playing order.
        sources["1-1"] = {Source("CAM$1$0$1", 1)};
        sources["2-5"] = {Source("CAM$1$0$2", 2), Source("CAM$1$0$3", 3)};
        ASSERT_EQ(0, m_task->SetEditModel(&sources, &bands));
    }
    void Import(const std::string& text)
    {
        // The process id in the name keeps test processes running side by side from overwriting
        // each other's file.
        std::string path = "/tmp/tvedit" + std::to_string(getpid()) + ".xml";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the import opens it.
        std::ofstream(path) << text;
        ASSERT_EQ(0, m_task->ImportTaskFile(path.c_str()));
        remove(path.c_str());
    }
};

TEST_F(MatrixEdit, ScreensComeFromTheLayout)
{
    EXPECT_EQ(-1, m_task->BuildScreens()) << "no layout yet";
    Build();
    TVWallScreenMap screens;
    ASSERT_EQ(0, m_task->GetScreenMap(&screens));
    // The nested screens 21 to 23 are no entries of their own in the map; they are reached through
    // subScreens of screen 2.
    ASSERT_EQ(3u, screens.size());
    const TVWallScreen& plain = screens[1];
    EXPECT_EQ(0, plain.combined);
    EXPECT_EQ(1, plain.enabled);
    EXPECT_EQ("D1", plain.decoderChannelId);
    EXPECT_EQ("left", plain.name);
    EXPECT_EQ(2, plain.outputIndex);
    EXPECT_EQ(1, plain.unit);
    EXPECT_EQ(1, plain.maxSplit);
    EXPECT_FLOAT_EQ(10, plain.width);
    const TVWallScreen& big = screens[2];
    EXPECT_EQ(1, big.combined) << "a wall screen in a group's first map ends up combined";
    EXPECT_EQ(-1, big.outputIndex);
    EXPECT_EQ(16, big.maxSplit);
    EXPECT_EQ(4, big.maxWindows);
    ASSERT_EQ(3u, big.subScreens.size());
    EXPECT_EQ(22, big.subScreens[1].screenId);
    EXPECT_EQ(2, big.subScreens[1].seq);
    std::vector<int> bound;
    // The return value is the number of ids. Screen 3 has no code attribute, so it is in the map
    // but not bound.
    EXPECT_EQ(2, m_task->GetBoundScreenIds(&bound));
    EXPECT_EQ((std::vector<int>{1, 2}), bound);
}

// Saving has two refusals that must stay distinct: -2 when no screen is bound at all, and -1 when
// a bound screen has no band in the model.
TEST_F(MatrixEdit, WritingBandsIntoATask)
{
    TVWallTask task(1);
    EXPECT_EQ(-2, m_task->SaveTVWallTask(&task, nullptr, false)) << "no screen bound yet";
    Build();
    SetModel();
    ASSERT_EQ(0, m_task->SaveTVWallTask(&task, nullptr, false));
    ASSERT_EQ(2u, task.ScreenCount());

    TVWallTaskScreen* split = task.ScreenAt(0);
    EXPECT_STREQ("D1", split->info.decodeId);
    EXPECT_EQ(2, split->info.tvIdx);
    EXPECT_FALSE(split->info.isCombined);
    // The task counts modes from one: band mode 0 is written as screenMode 1, and mode 1 of the
    // free band below as 2.
    EXPECT_EQ(1, split->info.screenMode);
    EXPECT_EQ(4, split->info.splitNum);
    // A split band is written with a window for each split, ids 0 to 3, although the model holds
    // window 1 alone. The free band further down gets just the windows it holds and keeps their
    // ids 2 and 5.
    ASSERT_EQ(4u, split->WindowCount());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i, split->WindowAt(i)->id);
    EXPECT_FLOAT_EQ(0.5f, split->WindowAt(1)->info.left) << "rectangles only for windows the band holds";
    EXPECT_FLOAT_EQ(0, split->WindowAt(2)->info.left);
    ASSERT_EQ(1u, split->WindowAt(1)->ChannelCount());
    const TVWallTaskChannel* c = split->WindowAt(1)->Channels().front().get();
    EXPECT_STREQ("CAM$1$0$1", c->id);
    EXPECT_EQ(15, c->timeSpan);
    // No organisation is loaded in these cases, so no device can name a track and 701 is written
    // instead.
    EXPECT_EQ(701, c->trackID);
    EXPECT_EQ(-1, c->connType);
    EXPECT_EQ(1, c->devType);

    TVWallTaskScreen* free = task.ScreenAt(1);
    EXPECT_TRUE(free->info.isCombined);
    EXPECT_EQ(2, free->info.tvIdx) << "a combined screen is named by its id";
    EXPECT_EQ(2, free->info.screenMode);
    ASSERT_EQ(2u, free->WindowCount());
    EXPECT_EQ(2, free->WindowAt(0)->id);
    EXPECT_EQ(5, free->WindowAt(1)->id);
    EXPECT_FLOAT_EQ(0.3f, free->WindowAt(1)->info.left);
    ASSERT_EQ(2u, free->WindowAt(1)->ChannelCount());
    EXPECT_EQ(3, free->WindowAt(1)->Channels().back()->subStream);

    // A bound screen without band stops the writing.
    BandOprTaskMap bands;
    bands[1].windowCount = 1;
    MatrixWndSourceMap none;
    ASSERT_EQ(0, m_task->SetEditModel(&none, &bands));
    EXPECT_EQ(-1, m_task->SaveTVWallTask(&task, nullptr, false));
}

TEST_F(MatrixEdit, LoadingSkipsScreensThatNoLongerFitAndLimitsSplits)
{
    Build();
    // The last argument raises the split limit of screen 1 from its default of 1 to 4. Without it
    // the load below would keep a single window.
    ASSERT_EQ(0, m_task->SetScreenState(1, 0, 1, 1, 4));
    std::string windows;
    // Nine windows against a limit of 4, each with its own channel name, so the result shows which
    // ones were kept.
    for (int i = 0; i < 9; ++i)
        windows += "<SubTv id='" + std::to_string(i) + "'><Channel id='C" + std::to_string(i) + "'/></SubTv>";
    Import(
        "<TVWallScheme><Tasks><Task id='8' screen='3'>"
        "<Screen wndNo='0' decodeId='D1' tvIdx='2' screenId='1' screenMode='1' splitNum='9'>" +
        windows +
        "</Screen>"
        "<Screen wndNo='1' decodeId='OTHER' screenId='2' screenMode='2' splitNum='1'><SubTv id='0'/></Screen>"
        "<Screen wndNo='2' decodeId='D1' tvIdx='7' screenId='1' screenMode='1' splitNum='1'/>"
        "</Task></Tasks></TVWallScheme>");
    EXPECT_EQ(-1, m_task->LoadTaskEditModel(9));
    ASSERT_EQ(0, m_task->LoadTaskEditModel(8));
    MatrixWndSourceMap sources;
    BandOprTaskMap bands;
    ASSERT_EQ(0, m_task->GetEditModel(&sources, &bands));
    ASSERT_EQ(1u, bands.size()) << "screen 2 has another decoder, the third slot another output";
    EXPECT_EQ(4, bands[1].windowCount);
    EXPECT_EQ(0, bands[1].mode);
    // Windows are kept from the front: 0 to 3 stay, making C3 the last source, and window 4 goes
    // together with its source.
    EXPECT_EQ(4u, bands[1].windows.size());
    EXPECT_EQ(4u, sources.size());
    EXPECT_EQ("C3", sources["1-3"].at(0).channelId);
    EXPECT_EQ(0u, sources.count("1-4"));
}

TEST_F(MatrixEdit, CreatingAndSavingTasks)
{
    // The -2 is the same result that saving gives without bound screens, and the failed creation
    // must leave no entry in the task list.
    EXPECT_EQ(-2, m_task->CreateTask("none", 6, "", &m_gui)) << "no screen has a decoder";
    std::vector<TVWallTaskItem> items;
    m_task->GetTaskList(&items);
    EXPECT_TRUE(items.empty());

    Build();
    SetModel();
    int first = m_task->CreateTask("morning", 6, "first task", &m_gui);
    ASSERT_EQ(1, first);
    // The recorder writes kind, id and task, so this is kind 0 for wall 6 and task 1. The listener
    // passed to CreateTask is treated as the origin and skipped; the other one is told.
    EXPECT_EQ((Lines{"update 0 6 1"}), Updates(m_other.Take()));
    EXPECT_TRUE(Updates(m_gui.Take()).empty()) << "the origin is not told";
    EXPECT_EQ(6, m_task->GetTaskTVWallCfgId(1));
    BandOprTaskMap cached;
    ASSERT_EQ(0, m_task->GetCachedTaskLayout(1, &cached));
    EXPECT_EQ(2u, cached.size());
    EXPECT_TRUE(cached[1].windows.empty()) << "cached split bands carry no rectangles";
    EXPECT_EQ(2u, cached[2].windows.size());
    EXPECT_EQ(-1, m_task->GetCachedTaskLayout(7, &cached));

    // The editing model comes back from the task.
    BandOprTaskMap empty;
    MatrixWndSourceMap none;
    // Emptying the model first proves that what is read back below came from the task and is no
    // remainder of SetModel.
    ASSERT_EQ(0, m_task->SetEditModel(&none, &empty));
    ASSERT_EQ(0, m_task->LoadTaskEditModel(1));
    MatrixWndSourceMap sources;
    BandOprTaskMap limited;
    m_task->GetEditModel(&sources, &limited);
    // The task stores a band of 4, but screen 1 still has the limit 1, so loading keeps window 0
    // alone and the source of window 1 is lost with its window.
    EXPECT_EQ(1, limited[1].windowCount) << "a split screen takes no more than its maxSplit";
    EXPECT_EQ(0u, sources.count("1-1"));
    sources.clear();
    // With the limit at 4 the same task loads in full, which shows that the cut above changed the
    // model and left the task as it was.
    ASSERT_EQ(0, m_task->SetScreenState(1, 0, 1, 1, 4));
    ASSERT_EQ(0, m_task->LoadTaskEditModel(1));
    BandOprTaskMap bands;
    m_task->GetEditModel(&sources, &bands);
    EXPECT_EQ(4, bands[1].windowCount);
    EXPECT_EQ(1, bands[2].mode);
    ASSERT_EQ(2u, sources["2-5"].size());
    EXPECT_EQ("CAM$1$0$3", sources["2-5"][1].channelId);
    EXPECT_EQ(3, sources["2-5"][1].subStream);

    // A second task replaces the first in the working scheme; the list keeps both.
    int second = m_task->CreateTask("evening", 7, "", nullptr);
    ASSERT_EQ(2, second);
    // Two stores are told apart here: the working scheme now holds task 2 alone, while the task
    // list still has both entries.
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(1));
    EXPECT_EQ(7, m_task->GetTaskTVWallCfgId(2));
    m_task->GetTaskList(&items);
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ("first task", items[0].desc);

    EXPECT_EQ(-1, m_task->SaveTask(1)) << "no longer in the working scheme";
    EXPECT_EQ(2, m_task->SaveTask(2));
    Sync();
    auto saves = Requests<SaveOwnerFileMsg>(RWSDK_CMD_SAVE_OWNER_FILE);
    // Two creations and SaveTask(2) make three saves. The first two entries are in order of
    // creation, which the checks by index rely on.
    ASSERT_GE(saves.size(), 3u);
    EXPECT_STREQ("morning", saves[0]->m_szFileName);
    EXPECT_EQ(1, saves[0]->m_nTaskId);
    EXPECT_STREQ("first task", saves[0]->m_szDesc);
    EXPECT_STREQ("evening", saves[1]->m_szFileName);
    EXPECT_NE(std::string::npos, saves[1]->m_strData.find("decodeId=\"D2\""));
}

}  // namespace

namespace {

// A task whose text grows too large must leave nothing behind: no list entry, no task in the
// working scheme, no listener line, no save request, and its id is free for the next task.
TEST_F(MatrixEdit, ATaskPrintingPastOneMebibyteIsRolledBack)
{
    Build();
    SetModel();
    MatrixWndSourceMap sources;
    BandOprTaskMap bands;
    m_task->GetEditModel(&sources, &bands);
    MatrixWndSource big = Source("CAM$1$0$9", 1);
    big.osdText = std::string(250, 'o');
    // 5000 sources with 250 characters of display text make 1,250,000 bytes from that text alone,
    // above the limit of 1,048,576.
    sources["1-1"].assign(5000, big);
    ASSERT_EQ(0, m_task->SetEditModel(&sources, &bands));
    EXPECT_EQ(-1, m_task->CreateTask("huge", 6, "", &m_gui));
    std::vector<TVWallTaskItem> items;
    m_task->GetTaskList(&items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(1));
    EXPECT_TRUE(Updates(m_other.Take()).empty());

    SetModel();
    EXPECT_EQ(1, m_task->CreateTask("small", 6, "", &m_gui)) << "the id was given back";
    Sync();
    for (SaveOwnerFileMsg* save : Requests<SaveOwnerFileMsg>(RWSDK_CMD_SAVE_OWNER_FILE))
        EXPECT_STRNE("huge", save->m_szFileName);
}

}  // namespace
