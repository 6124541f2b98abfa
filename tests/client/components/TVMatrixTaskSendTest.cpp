#include "TVMatrixTaskFixture.h"

#include "Src/IRWSDKTvWall.h"
#include "wbl/log/DPrintLog.h"

using namespace matrixtest;

namespace {

const char kSendLayout[] =
    "<tvwall id=\"6\" name=\"hall\">"
    "<screen id=\"1\" type=\"0\" code=\"D1\" seq=\"2\"/>"
    "<screen id=\"2\" type=\"1\" code=\"D2\"><screen id=\"21\"/><screen id=\"22\"/></screen>"
    "</tvwall>";

class MatrixSend : public MatrixTest {
protected:
    void Build()
    {
        // The list must be loaded before anything is sent, because messages take the wall version
        // 4 from it.
        m_walls = {Wall(6, "hall", 1, 1, 4)};
        m_layout = kSendLayout;
        Sync();
        m_wall = 6;
        ASSERT_EQ(0, m_task->SelectTVWall(6));
        ASSERT_TRUE(m_gui.WaitFor("notify 603 0 wall 6"));
        ASSERT_EQ(0, m_task->BuildScreens());
        // Both bound screens get a band, since a bound screen without one makes writing a task
        // fail. Window 0 of screen 1 has the single source.
        BandOprTaskMap bands;
        bands[1].windowCount = 1;
        bands[2].windowCount = 4;
        MatrixWndSourceMap sources;
        MatrixWndSource s;
        s.channelId = "CAM$1$0$1";
        sources["1-0"] = {s};
        ASSERT_EQ(0, m_task->SetEditModel(&sources, &bands));
    }
    std::vector<MapToTvWallMsg*> Sends()
    {
        // Build waited for the line of wall 0, so the first call after it waits for a fresh line
        // of wall 6. A further call finds that line still recorded and needs m_gui.Take() before
        // it.
        Sync();
        return Requests<MapToTvWallMsg>(RWSDK_CMD_MAP_TO_TVWALL);
    }
    static MatrixSendRequest Request(int type, int wall, int screen, int wnd, int value = 0)
    {
        MatrixSendRequest r;
        r.type = type;
        r.tvWallId = wall;
        r.screenId = screen;
        r.wndIndex = wnd;
        r.arg.value = value;
        return r;
    }
};

TEST_F(MatrixSend, ScreenOperationsCarryTheScreenAndTheWallVersion)
{
    Build();
    // For type 3 the value is the number of splits and ends up in m_nSplitNum; for type 4 below
    // the rectangle is sent and that field stays 0.
    MatrixSendRequest split = Request(3, 6, 1, 0, 9);
    ASSERT_GE(m_task->SendTaskToMatrix(&split), 0);
    MatrixSendRequest rect = Request(4, 6, 2, 3);
    rect.arg.rect[0] = 0.25f;
    rect.arg.rect[3] = 0.5f;
    ASSERT_GE(m_task->SendTaskToMatrix(&rect), 0);
    MatrixSendRequest missing = Request(2, 6, 9, 0);
    EXPECT_EQ(0, m_task->SendTaskToMatrix(&missing)) << "a screen not on the wall sends nothing";
    // An operation of type 8 is accepted with 0 but posts nothing, like the one for the missing
    // screen. Because 0 does not tell whether something was sent, the messages are counted below.
    MatrixSendRequest other = Request(8, 6, 1, 0);
    EXPECT_EQ(0, m_task->SendTaskToMatrix(&other));
    // A wall absent from the list is not refused: the message goes out with version 0. That
    // differs from a listed wall lacking right or state.
    MatrixSendRequest unlisted = Request(5, 77, 1, 1);
    ASSERT_GE(m_task->SendTaskToMatrix(&unlisted), 0);
    EXPECT_EQ(-1, m_task->SendTaskToMatrix(nullptr));

    auto sends = Sends();
    // Six calls leave three messages: the split, the rectangle and the one for wall 77. Their
    // order is that of the calls.
    ASSERT_EQ(3u, sends.size());
    EXPECT_EQ(3, sends[0]->m_nControlType);
    EXPECT_STREQ("D1", sends[0]->m_szMatrixId);
    EXPECT_EQ(2, sends[0]->m_nTvIndex);
    EXPECT_EQ(0, sends[0]->m_nTvType);
    EXPECT_EQ(9, sends[0]->m_nSplitNum);
    EXPECT_EQ(4, sends[0]->m_nTvWallVersion);
    EXPECT_EQ(1, sends[0]->m_nScreenId);
    EXPECT_STREQ("D2", sends[1]->m_szMatrixId);
    EXPECT_EQ(2, sends[1]->m_nTvIndex) << "a combined screen is named by its id";
    EXPECT_EQ(1, sends[1]->m_nTvType);
    EXPECT_EQ(3, sends[1]->m_nSubTvIndex);
    EXPECT_FLOAT_EQ(0.25f, sends[1]->m_fLeft);
    EXPECT_FLOAT_EQ(0.5f, sends[1]->m_fHeight);
    EXPECT_EQ(0, sends[1]->m_nSplitNum);
    EXPECT_EQ(0, sends[2]->m_nTvWallVersion) << "wall 77 is not listed";
}

TEST_F(MatrixSend, AllScreensOperationPostsOncePerBoundScreen)
{
    Build();
    // Screen -1 addresses the bound screens together. Type 15 becomes one message for D1 and one
    // for D2, and the single request of type 16 makes the third.
    MatrixSendRequest all = Request(15, 6, -1, 0);
    EXPECT_EQ(0, m_task->SendTaskToMatrix(&all));
    MatrixSendRequest one = Request(16, 6, 1, 2);
    ASSERT_GE(m_task->SendTaskToMatrix(&one), 0);
    auto sends = Sends();
    ASSERT_EQ(3u, sends.size());
    EXPECT_STREQ("D1", sends[0]->m_szMatrixId);
    EXPECT_STREQ("D2", sends[1]->m_szMatrixId);
    EXPECT_EQ(16, sends[2]->m_nControlType);
    EXPECT_EQ(2, sends[2]->m_nSubTvIndex);
}

TEST_F(MatrixSend, WholeTasksSetWhatTheWallRuns)
{
    MatrixSendRequest task = Request(0, 6, 0, 0, 5);
    EXPECT_EQ(-2, m_task->SendTaskToMatrix(&task)) << "no screen bound";
    Build();
    EXPECT_EQ(0, m_task->SendTaskToMatrix(&task)) << "offline decoders are skipped";
    // The id is recorded even though no decoder could be reached, both as the last one sent and as
    // what wall 6 runs.
    EXPECT_EQ(5, m_task->GetSentTaskId());
    int running = 0;
    m_task->GetRunningTaskId(6, &running);
    EXPECT_EQ(5, running);
    EXPECT_TRUE(Sends().empty()) << "no decoder is online";

    // The value -1 ends what the wall runs instead of naming a task.
    MatrixSendRequest stop = Request(0, 6, 0, 0, -1);
    EXPECT_EQ(0, m_task->SendTaskToMatrix(&stop));
    // GetRunningTaskId leaves its argument alone when nothing runs, so the old 5 has to be cleared
    // for the check below to mean anything.
    running = 0;
    m_task->GetRunningTaskId(6, &running);
    EXPECT_EQ(0, running) << "the run information of the wall is gone";

    MatrixSendRequest screen = Request(1, 6, 1, 0);
    EXPECT_EQ(0, m_task->SendTaskToMatrix(&screen));
    TVWallTask single(1);
    MonitorProjScheme scheme;
    ASSERT_EQ(0, m_task->SaveTVWallTaskSingleScreen(&single, &scheme, 1, 0));
    ASSERT_EQ(1u, single.ScreenCount());
    EXPECT_STREQ("D1", single.ScreenAt(0)->info.decodeId);
    ASSERT_EQ(1u, single.ScreenAt(0)->WindowCount());
    EXPECT_EQ(1u, single.ScreenAt(0)->WindowAt(0)->ChannelCount());
    EXPECT_EQ(0, m_task->SaveTVWallTaskSingleScreen(&single, &scheme, 9, 0)) << "not a bound screen";
}

TEST_F(MatrixSend, PlanNamesAreChecked)
{
    struct Case {
        std::string name;
        int result;
    };
    // The order matters because the cases share one component: "week" is accepted once and refused
    // as a duplicate the second time. The longest accepted name has 63 characters, and a name of
    // blanks counts as empty.
    const Case cases[] = {
        {std::string(63, 'p'), 0}, {std::string(64, 'p'), -7600}, {"  \t ", -7602}, {"", -7602}, {"week", 0},
        {"week", -7603},
    };
    m_wall = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::list<TVWallProjectItem> items;
        EXPECT_EQ(c.result, m_task->AddProject(c.name.c_str(), &items, 0));
    }
    EXPECT_EQ(-7001, m_task->AddProject(nullptr, nullptr, 0));
    std::map<std::string, int> names;
    m_task->GetProjectNames(&names);
    // Just the 63-character name and "week" were stored; a refused name must leave no entry.
    EXPECT_EQ(2u, names.size());
    EXPECT_EQ(-1, m_task->DeleteProject("month"));
    EXPECT_EQ(-7001, m_task->DeleteProject(nullptr));
    EXPECT_EQ(0, m_task->DeleteProject("week"));
}

TEST_F(MatrixSend, PlansTakeTasksFromTheCacheAndRun)
{
    Build();
    ASSERT_EQ(1, m_task->CreateTask("day", 6, "", nullptr));
    TVWallProjectItem a;
    a.taskId = 1;
    a.beginTime = 100;
    a.endTime = 200;
    // Same task and same begin time as the first item, with a different end. The first one wins,
    // which is why 200 and not 300 is expected.
    TVWallProjectItem again = a;
    again.endTime = 300;
    TVWallProjectItem uncached;
    uncached.taskId = 42;
    std::list<TVWallProjectItem> items = {a, again, uncached};
    // The plan takes its own copy of the tasks from the cache, so task 1 had to be created before.
    // Task 42 has none and is dropped without an error.
    ASSERT_EQ(0, m_task->AddProject("week", &items, 0));
    EXPECT_TRUE(items.empty()) << "every item handled";
    std::vector<TVWallProjectItem> got;
    ASSERT_EQ(0, m_task->GetProjectItems("week", &got));
    ASSERT_EQ(1u, got.size()) << "same task and begin time once; a task without cached copy skipped";
    EXPECT_EQ(200, got[0].endTime);
    EXPECT_TRUE(m_task->IsTaskInProject(6, 1));
    EXPECT_FALSE(m_task->IsTaskInProject(5, 1));

    TVWallProjectItem spanned;
    spanned.taskId = 1;
    spanned.span = 30;
    std::list<TVWallProjectItem> relative = {spanned};
    // Modifying replaces the items: the entry that began at 100 is gone, and the new one carries a
    // span of 30 with begin time 0.
    ASSERT_EQ(0, m_task->ModifyProject("week", &relative, 1));
    got.clear();
    m_task->GetProjectItems("week", &got);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(30, got[0].span);
    EXPECT_EQ(0, got[0].beginTime);

    MatrixRunRequest run;
    run.type = 0;
    run.tvWallId = 6;
    run.projName = "week";
    EXPECT_EQ(0, m_task->RunProject(&run));
    std::string name;
    m_task->GetRunningProjectName(6, &name);
    EXPECT_EQ("week", name);

    Sync();
    std::lock_guard<std::mutex> guard(m_mutex);
    ASSERT_EQ(1u, m_saved.count("tvwallProj_6.xml"));
    EXPECT_EQ(0, m_savedTypes["tvwallProj_6.xml"]);
    // m_saved keeps the last save under a name, so this is the plan after ModifyProject. It must
    // also contain the task itself, not just its id.
    const std::string& plan = m_saved["tvwallProj_6.xml"];
    EXPECT_NE(std::string::npos, plan.find("name=\"week\"")) << plan;
    EXPECT_NE(std::string::npos, plan.find("span=\"30\"")) << plan;
    EXPECT_NE(std::string::npos, plan.find("<Task id=\"1\"")) << plan;
}

// The refusal lines the component logs while a case runs.
class RefusalLog {
public:
    RefusalLog()
    {
        // The hook sits in the one shared logger and may be called from other threads, so the
        // lines are guarded by a lock. Lines without "refused" are passed over.
        wbl::DPrintLog::instance().SetHook([this](int, const std::string& line) {
            if (line.find("refused") == std::string::npos)
                return;
            std::lock_guard<std::mutex> guard(m_lock);
            m_lines.push_back(line);
        });
    }
    // The hook holds a pointer to this object and must be removed before the object goes.
    ~RefusalLog() { wbl::DPrintLog::instance().SetHook(nullptr); }
    // A copy would not be the object the hook writes to, and its destructor would remove the hook
    // of the first.
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;
    Lines Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Lines out;
        out.swap(m_lines);
        return out;
    }

private:
    std::mutex m_lock;
    Lines m_lines;
};

TEST_F(MatrixSend, AWallWithoutRightOrStateIsRefusedByEveryOperation)
{
    Build();
    // Task and plan are created while wall 6 is usable, so a refusal further down cannot come from
    // a missing task or plan.
    ASSERT_EQ(1, m_task->CreateTask("day", 6, "", nullptr));
    TVWallProjectItem item;
    item.taskId = 1;
    std::list<TVWallProjectItem> items = {item};
    ASSERT_EQ(0, m_task->AddProject("week", &items, 0));
    Locked([&] {
        // Wall 7 has a good state but no right, wall 8 the right but a bad state, so each
        // condition is tested by itself.
        m_walls = {Wall(6, "hall", 1, 1, 4), Wall(7, "locked out", 1, 0, 4), Wall(8, "down", 0, 1, 4)};
    });
    m_gui.Take();  // each sync below waits for its own answer
    Sync();
    std::vector<TVWallItem> usable;
    ASSERT_EQ(1, m_task->GetUsableTvWallList(&usable));
    m_gui.Take();
    // Build, the task and the plan may have caused requests already, so the later checks compare
    // against these counts.
    const size_t sentBefore = Sends().size();
    const size_t locksBefore = Requests<TvWallLockMsg>(RWSDK_CMD_TVWALL_LOCK).size();

    RefusalLog log;
    for (int wall : {7, 8}) {
        SCOPED_TRACE(wall);
        // The blank before and the comma after the number keep a longer id such as 77 from
        // matching wall 7.
        const std::string id = " id = " + std::to_string(wall) + ",";
        EXPECT_EQ(-1, m_task->SetLock(wall, 1, 30));
        EXPECT_FALSE(m_task->IsLockPending(wall, 1));
        EXPECT_EQ(-1, m_task->CreateTask("night", wall, "", nullptr));
        std::vector<TVWallTaskItem> tasks;
        m_task->GetTaskList(&tasks);
        EXPECT_EQ(1u, tasks.size()) << "no task was added";
        MatrixSendRequest split = Request(3, wall, 1, 0, 9);
        EXPECT_EQ(-1, m_task->SendTaskToMatrix(&split));
        MatrixSendRequest whole = Request(0, wall, 0, 0, 1);
        EXPECT_EQ(-1, m_task->SendTaskToMatrix(&whole));
        // A value no task has: if it is still there after the call, the refused request recorded
        // nothing for this wall.
        int running = -7;
        m_task->GetRunningTaskId(wall, &running);
        EXPECT_EQ(-7, running);
        MatrixRunRequest run;
        run.tvWallId = wall;
        run.projName = "week";
        EXPECT_EQ(-1, m_task->RunProject(&run));
        std::string plan;
        m_task->GetRunningProjectName(wall, &plan);
        EXPECT_EQ("", plan);
        Lines lines = log.Take();
        // Five refused calls give five lines in the order of the calls, with two from
        // SendTaskToMatrix. Reading the log is not among them, and Take empties it for the next
        // wall.
        ASSERT_EQ(5u, lines.size()) << ::testing::PrintToString(lines);
        const char* operations[] = {
            "SetLock:", "CreateTask:", "SendTaskToMatrix:", "SendTaskToMatrix:", "RunProject:"};
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(std::string::npos, lines[i].find(operations[i])) << lines[i];
            EXPECT_NE(std::string::npos, lines[i].find(id)) << lines[i];
        }
    }
    EXPECT_NE(1, m_task->GetSentTaskId());

    // The counter-check: the same operations pass on wall 6, which shows that the refusals above
    // depend on the wall and not on the requests.
    MatrixSendRequest split = Request(3, 6, 1, 0, 9);
    ASSERT_GE(m_task->SendTaskToMatrix(&split), 0);
    ASSERT_GE(m_task->SetLock(6, 1, 30), 0);
    // Removes the earlier line of the wall list, so that the Sync inside Sends waits for a new
    // answer.
    m_gui.Take();
    auto sends = Sends();
    ASSERT_EQ(sentBefore + 1, sends.size()) << "only the usable wall was sent to";
    EXPECT_EQ(6, sends.back()->m_nTvWallDBId);
    auto locks = Requests<TvWallLockMsg>(RWSDK_CMD_TVWALL_LOCK);
    ASSERT_EQ(locksBefore + 1, locks.size());
    EXPECT_EQ(6, locks.back()->m_nWallId);
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
