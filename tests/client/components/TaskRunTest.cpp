/*
 * Runs tasks and projects on recording grids and checks which calls each step produces. StartTask
 * prepares the grid, and the first channels open at the next heartbeat; StartProj leaves even the
 * start of a task to that step. Most tests move the tick and the second of the day by hand and
 * compare the lines from StepAt, so their steps have to stay in rising tick order. The last test
 * instead lets the worker thread run on a fast clock. The expected ids and lines rely on the
 * helpers of TaskFixture.h.
 */
#include "TaskFixture.h"

#include <algorithm>
#include <thread>

using namespace tasktest;

namespace {

// Counts whole lines that match exactly, for steps where the order of the calls is not part of the
// check.
size_t CountOf(const Lines& lines, const std::string& line)
{
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

TEST_F(TaskTest, ChannelsOfAWindowFollowTheirStayTimes)
{
    int id = AddTask("t", {{Channel("a", 10), Channel("b", 20), Channel("c", 15)}});
    // Starting at 1000 instead of 0 shows that stay times count from the first opening: 10 s for a
    // end at 11000, 20 s for b at 31000 and 15 s for c at 46000, where a returns.
    m_clock.tick = 1000;
    ASSERT_EQ(0, m_task->StartTask(id, &m_grid, nullptr));
    // No channel is open yet, and the null text passed to StartTask arrives as an empty one.
    EXPECT_EQ((Lines{"close", "split 1", "task 4 " + std::to_string(id) + " me ''"}), m_grid.Take());
    struct Step {
        uint32_t tick;
        Lines calls;
    };
    const Step steps[] = {
        {1000, {"open 0 a 0"}},  {10999, {}}, {11000, {"open 0 b 0"}}, {30999, {}},
        {31000, {"open 0 c 0"}}, {45999, {}}, {46000, {"open 0 a 0"}}, {56000, {"open 0 b 0"}},
    };
    for (const Step& s : steps)
        EXPECT_EQ(s.calls, StepAt(s.tick)) << "at " << s.tick;
}

TEST_F(TaskTest, AOneChannelWindowIsReopenedOnlyWhenItStoppedPlaying)
{
    int id = AddTask("t", {{Channel("solo", 5, 0, 1)}});
    ASSERT_EQ(0, m_task->StartTask(id, &m_grid, "x"));
    m_grid.Take();
    EXPECT_EQ((Lines{"open 0 solo 1"}), StepAt(0));
    EXPECT_EQ((Lines{"state 0"}), StepAt(5000)) << "still playing: not reopened";
    m_grid.SetStopped(0, true);
    // The check at 5000 began a new stay of 5 s, so a stopped window goes unnoticed until 10000.
    EXPECT_EQ((Lines{}), StepAt(9999));
    EXPECT_EQ((Lines{"state 0", "open 0 solo 1"}), StepAt(10000));
}

TEST_F(TaskTest, APausedWindowStopsWhileTheOthersGoOn)
{
    int id = AddTask("t", {{Channel("a1", 1), Channel("a2", 1)},
                           {Channel("b1", 1), Channel("b2", 1)},
                           {Channel("c1", 1), Channel("c2", 1)}});
    ASSERT_EQ(0, m_task->StartTask(id, &m_grid, nullptr));
    m_grid.Take();
    EXPECT_EQ((Lines{"open 0 a1 0", "open 1 b1 0", "open 2 c1 0"}), StepAt(0));
    ASSERT_EQ(0, m_task->PauseTaskByWndIndex(&m_grid, 2, true));
    // Pausing twice sends two notices, but the single call with false below is enough to resume:
    // the pause is a state and not a counter.
    ASSERT_EQ(0, m_task->PauseTaskByWndIndex(&m_grid, 2, true));
    EXPECT_EQ((Lines{"task 14 " + std::to_string(id) + " me", "task 14 " + std::to_string(id) + " me"}),
              m_grid.Take());
    EXPECT_EQ((Lines{"open 0 a2 0", "open 1 b2 0"}), StepAt(1000));
    ASSERT_EQ(0, m_task->PauseTaskByWndIndex(&m_grid, 2, false));
    m_grid.Take();
    // Window 2 missed the change at 1000 and continues with c2, the channel after the one it was
    // showing, while the others are back at their first.
    EXPECT_EQ((Lines{"open 0 a1 0", "open 1 b1 0", "open 2 c2 0"}), StepAt(2000));

    ASSERT_EQ(0, m_task->PauseTask(&m_grid));
    m_grid.Take();
    EXPECT_EQ((Lines{}), StepAt(5000));
    ASSERT_EQ(0, m_task->ResumeTask(&m_grid));
    EXPECT_EQ((Lines{"split 3", "task 15 " + std::to_string(id) + " me"}), m_grid.Take());
    // Four seconds have passed since the last change, with stays of 1 s, yet each window moves on
    // by one channel only. Changes missed during a pause are not made up.
    EXPECT_EQ((Lines{"open 0 a2 0", "open 1 b2 0", "open 2 c1 0"}), StepAt(6000)) << "cursors kept";
}

TEST_F(TaskTest, WindowSchemeStepsChangeTheGrid)
{
    std::vector<std::vector<TaskChannel>> windows;
    for (int i = 0; i < 9; ++i)
        windows.push_back({Channel("c" + std::to_string(i), 1000)});
    int id = AddTask("schemed", windows);
    // Four windows for 30 s, then nine for 60 s, so the cycle takes 90 s. The channels stay for
    // 1000 s, which leaves the scheme as the only cause of the calls seen here.
    m_task->GetWndSchemeStore()->SetScheme("schemed", {{4, 30}, {9, 60}});
    ASSERT_EQ(0, m_task->SetWndSchemeState("schemed", true));
    EXPECT_EQ(-7001, m_task->SetWndSchemeState("", true));
    m_clock.tick = 0;
    ASSERT_EQ(0, m_task->StartTask(id, &m_grid, nullptr));
    Lines start = m_grid.Take();
    // Index 0 is the close call. The grid is split for the first scheme step at once and not for
    // the nine windows of the task.
    EXPECT_EQ("split 4", start.at(1));
    Lines first = StepAt(0);
    EXPECT_EQ(4u, first.size()) << "only the windows of the current step";
    Lines nine = StepAt(30000);
    EXPECT_EQ("split 9", nine.at(0));
    EXPECT_EQ(6u, nine.size()) << "the split and windows 4 to 8";
    EXPECT_EQ((Lines{}), StepAt(89999));
    // Windows 0 to 3 kept their channels throughout, so going back to four needs a split and no
    // opening.
    EXPECT_EQ((Lines{"split 4"}), StepAt(90000));
}

TEST_F(TaskTest, AbsoluteProjectRunsItsTimedTaskAndTheDefaultAroundIt)
{
    int a = AddTask("A", {{Channel("a", 5)}});
    int b = AddTask("B", {{Channel("b", 5)}});
    std::list<SchemeProjectTask> items;
    items.push_back({static_cast<uint32_t>(a), 8 * 3600, 12 * 3600, 0});
    // Begin and end of 0 make B the default, which runs whenever the second of the day is outside
    // A's 28800 to 43200.
    items.push_back({static_cast<uint32_t>(b), 0, 0, 0});
    ASSERT_EQ(0, m_task->AddProject("day", &items, 0));
    EXPECT_TRUE(items.empty()) << "the items are consumed";
    m_clock.second = 7 * 3600;
    m_grid.Take();
    ASSERT_EQ(0, m_task->StartProj("day", &m_grid));
    EXPECT_EQ((Lines{"close", "proj 19 day me"}), m_grid.Take());
    // The code tells two cases apart: -7001 while nothing runs, and -1 further down when a task
    // runs but belongs to a project.
    EXPECT_EQ(-7001, m_task->GetRunningTaskId(&m_grid)) << "no task before the first step";

    Lines early = StepAt(0);
    EXPECT_EQ(1u, CountOf(early, "task 4 " + std::to_string(b) + " me 'day'"))
        << ::testing::PrintToString(early);
    EXPECT_EQ(1u, CountOf(early, "open 0 b 0"));
    EXPECT_EQ(b, m_task->GetProjCurTaskId(&m_grid, "day"));
    EXPECT_EQ(-1, m_task->GetRunningTaskId(&m_grid)) << "run by a project";

    m_clock.second = 8 * 3600 - 1;
    EXPECT_EQ((Lines{}), StepAt(1000));
    m_clock.second = 8 * 3600;
    // One step both stops B and opens the channel of A. The project name travels as the text of
    // the task notices.
    Lines at8 = StepAt(2000);
    EXPECT_EQ(1u, CountOf(at8, "task 5 " + std::to_string(b) + " me 'day'"));
    EXPECT_EQ(1u, CountOf(at8, "open 0 a 0"));
    m_clock.second = 12 * 3600;
    EXPECT_EQ((Lines{}), StepAt(3000)) << "the end second still belongs to the item";
    m_clock.second = 12 * 3600 + 1;
    Lines after = StepAt(4000);
    EXPECT_EQ(1u, CountOf(after, "open 0 b 0"));

    ASSERT_EQ(0, m_task->PauseTaskOrProj(&m_grid));
    EXPECT_EQ(b, m_task->GetRunningTaskId(&m_grid)) << "a paused project leaves its task";
    ASSERT_EQ(0, m_task->ResumeTaskOrProj(&m_grid));
    m_grid.Take();
    ASSERT_EQ(0, m_task->StopProj(&m_grid));
    Lines stop = m_grid.Take();
    // Stopping by hand gives the task notice an empty text, where a change of items gave 'day'.
    EXPECT_EQ(1u, CountOf(stop, "task 5 " + std::to_string(b) + " me ''"));
    EXPECT_EQ(1u, CountOf(stop, "proj 20 day me"));
    EXPECT_EQ(2u, CountOf(stop, "recover"));
    EXPECT_EQ("", m_task->GetRunningProjName(&m_grid));
}

TEST_F(TaskTest, RelativeProjectRunsItemsInTurnAndSwitchesAtMidnight)
{
    int a = AddTask("A", {{Channel("a", 1000)}});
    int b = AddTask("B", {{Channel("b", 1000)}});
    std::list<SchemeProjectTask> items;
    // The times 5 and 6 play no part in mode 1; only the run times of 300 s and 600 s count.
    items.push_back({static_cast<uint32_t>(a), 5, 6, 300});
    items.push_back({static_cast<uint32_t>(b), 0, 0, 600});
    ASSERT_EQ(0, m_task->AddProject("loop", &items, 1));
    m_clock.second = 1000;
    ASSERT_EQ(0, m_task->StartProj("loop", &m_grid));
    m_grid.Take();
    EXPECT_EQ((Lines{}), StepAt(0)) << "the same second as the start";
    m_clock.second = 1001;
    EXPECT_EQ(1u, CountOf(StepAt(1000), "open 0 a 0"));
    // An item changes once the elapsed time exceeds its run time. A began at 1001, so at 1301
    // exactly 300 s have passed and it stays; at 1302 B takes over.
    m_clock.second = 1301;
    EXPECT_EQ((Lines{}), StepAt(2000));
    m_clock.second = 1302;
    EXPECT_EQ(1u, CountOf(StepAt(3000), "open 0 b 0"));
    m_clock.second = 1302 + 600 + 1;
    EXPECT_EQ(1u, CountOf(StepAt(4000), "open 0 a 0")) << "back to the first item";
    // A began at 1903. Second 5 lies before that, so a day of 86400 s is added: 5 - 1903 + 86400 =
    // 84502, well over A's 300 s.
    m_clock.second = 5;
    EXPECT_EQ(1u, CountOf(StepAt(5000), "open 0 b 0")) << "the elapsed time wraps at midnight";
    std::vector<std::string> running;
    m_task->GetRunningProjList(&running);
    EXPECT_EQ((std::vector<std::string>{"loop"}), running);
}

TEST_F(TaskTest, StartingWhatDoesNotExist)
{
    EXPECT_EQ(-7001, m_task->StartTask(99, &m_grid, nullptr));
    EXPECT_EQ((Lines{"close"}), m_grid.Take()) << "the windows close first";
    Grid stranger;
    // A grid that was not registered gets the same code as an unknown task, so the result does not
    // tell which of the two was missing.
    EXPECT_EQ(-7001, m_task->StartTask(99, &stranger, nullptr));
    EXPECT_EQ(-7001, m_task->StartProj("none", &m_grid));
    EXPECT_EQ(-7001, m_task->StopTask(&m_grid, nullptr));
    EXPECT_EQ(-7001, m_task->StopProj(&m_grid));
    EXPECT_EQ(-7001, m_task->PauseTask(&m_grid));
    EXPECT_EQ(-7001, m_task->ResumeTaskOrProj(&m_grid));
    EXPECT_EQ(-7001, m_task->GetRunningTaskId(&m_grid));
    EXPECT_EQ(-1, m_task->GetProjCurTaskId(&m_grid, "x"));
}

TEST_F(TaskTest, ListenersKeepTheWindowCountOfTheirRegistration)
{
    std::vector<std::vector<TaskChannel>> windows;
    for (int i = 0; i < 40; ++i)
        windows.push_back({Channel("c" + std::to_string(i), 100)});
    int id = AddTask("big", windows);
    // Must come before wide is registered. m_grid registered in SetUp and stays at 36 windows, so
    // it opens 36 of the 40, while wide opens all 40.
    m_task->SetWndCount(64);
    Grid wide;
    ASSERT_EQ(0, m_task->SetListener(&wide));
    ASSERT_EQ(0, m_task->StartTask(id, &m_grid, nullptr));
    ASSERT_EQ(0, m_task->StartTask(id, &wide, nullptr));
    m_grid.Take();
    wide.Take();
    // Steps both runs at once, as each listener has its own run of the same task. This is also why
    // the id is listed twice at the end.
    m_task->heartbeat();
    size_t opens36 = 0, opens64 = 0;
    for (const std::string& l : m_grid.Take())
        opens36 += l.compare(0, 5, "open ") == 0;
    for (const std::string& l : wide.Take())
        opens64 += l.compare(0, 5, "open ") == 0;
    EXPECT_EQ(36u, opens36);
    EXPECT_EQ(40u, opens64);
    std::vector<int> ids;
    m_task->GetRunningTaskIds(&ids);
    EXPECT_EQ((std::vector<int>{id, id}), ids);
}

TEST_F(TaskTest, LiveViewLayoutIsSavedAndShownWithoutCycling)
{
    // The process id keeps test runs at the same time from sharing one file.
    std::string path = "/tmp/RealMonitorInfo" + std::to_string(getpid()) + ".xml";
    TaskInfo info;
    info.scheme.rows = 1;
    info.scheme.cols = 2;
    info.scheme.count = 2;
    info.scheme.entries[0].enable = true;
    info.scheme.entries[1].enable = true;
    info.windows = Windows({{Channel("l0", 5, 0, 1), Channel("l0b", 5)}, {}});
    ASSERT_EQ(0, m_task->SaveRealMonitorTask(path.c_str(), "live", 2, &info));
    TaskInfo again;
    // Saving under the same name replaces the stored windows, so the start below must open n0 and
    // n1 and nothing of l0.
    again.windows = Windows({{Channel("n0", 5)}, {Channel("n1", 5)}});
    ASSERT_EQ(0, m_task->SaveRealMonitorTask(path.c_str(), "live", 2, &again))
        << "same name: changed in place";
    EXPECT_EQ(-7602, m_task->SaveRealMonitorTask(path.c_str(), "  ", 2, &again));
    EXPECT_EQ(-7001, m_task->SaveRealMonitorTask(nullptr, "x", 2, &again));
    m_grid.Take();
    ASSERT_EQ(0, m_task->StartRealMonitorTask(path.c_str(), 1, &m_grid));
    // Unlike StartTask, this opens the windows at once, without waiting for a step.
    EXPECT_EQ((Lines{"close", "split 2", "open 0 n0 0", "open 1 n1 0"}), m_grid.Take());
    // 100 s is far beyond the stay of 5 s, yet there is not even the state query that a
    // one-channel window of an ordinary task gets.
    EXPECT_EQ((Lines{}), StepAt(100000));
    EXPECT_EQ(-7001, m_task->StartRealMonitorTask(path.c_str(), 7, &m_grid));
    remove(path.c_str());
}

// The worker itself, on a clock a hundred times faster than the wall clock.
TEST(TaskWorker, ThreeWindowsCycleOnACompressedClock)
{
    // Set up without the TaskTest fixture, whose step interval of an hour would keep the worker
    // from stepping.
    CTaskInstance holder;
    Task* task = static_cast<Task*>(holder.CreateTaskInstance());
    auto start = std::chrono::steady_clock::now();
    TaskClock fast;
    fast.tick = [start] {
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        // 10 ms of real time count as 1000 ticks, so a stay of 1 s lasts 10 ms.
        return static_cast<uint32_t>(ms.count() * 100);
    };
    // The second of the day can stand still because no project runs.
    fast.secondOfDay = [] { return 0; };
    task->SetClock(fast);
    Grid grid;
    ASSERT_EQ(0, task->SetListener(&grid));
    std::list<TaskWndChannels> windows = Windows({{Channel("a1", 1), Channel("a2", 2)},
                                                  {Channel("b1", 3), Channel("b2", 1), Channel("b3", 1)},
                                                  {Channel("c1", 2), Channel("c2", 2)}});
    ASSERT_EQ(0, task->AddTask("tour", 3, "", &windows));
    ASSERT_EQ(0, task->StartTask(1, &grid, nullptr));
    // 5 ms are 500 ticks, half of the shortest stay. Shortening the interval after the start lets
    // the worker begin with a task that is fully set up.
    task->SetStepInterval(5);
    // Pulls out the channel ids one window opened, in order: for window 1, "open 1 b2 0" gives
    // "b2". The blank that ends the prefix keeps window 1 apart from window 10.
    auto opensOf = [](const Lines& lines, int wnd) {
        Lines out;
        std::string prefix = "open " + std::to_string(wnd) + " ";
        for (const std::string& l : lines) {
            if (l.compare(0, prefix.size(), prefix) == 0)
                out.push_back(l.substr(prefix.size(), l.find(' ', prefix.size()) - prefix.size()));
        }
        return out;
    };
    // Six openings are three rounds of two channels, and seven are two rounds of three plus the
    // first channel again, so every window is seen starting over.
    ASSERT_TRUE(grid.WaitUntil([&](const Lines& lines) {
        return opensOf(lines, 0).size() >= 6 && opensOf(lines, 1).size() >= 7 &&
               opensOf(lines, 2).size() >= 6;
    }));
    // Stops the worker before the record is read and before grid, declared after holder, is
    // destroyed.
    task->UnInit();
    Lines all = grid.Peek();
    const std::vector<Lines> cycles = {{"a1", "a2"}, {"b1", "b2", "b3"}, {"c1", "c2"}};
    for (int w = 0; w < 3; ++w) {
        Lines seen = opensOf(all, w);
        // The expected channel follows from the position alone, so one skipped or repeated channel
        // would fail the check even if the worker ran late.
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(cycles[w][i % cycles[w].size()], seen[i]) << "window " << w << " change " << i;
    }
}
