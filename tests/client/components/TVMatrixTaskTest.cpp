/*
 * Drives the TV matrix task component through its public calls and checks two results: the text
 * lines its listeners record and the requests it posts to a scripted server. A test fills the
 * fixture's tables with walls, task schemes, files or result codes, makes a call and then waits,
 * because the return value mostly tells that a request went out while the outcome arrives later as
 * a message. WaitFor() serves where a line is expected, Sync() where the test must show that
 * nothing came or wants to read the posted requests. Later changes to the shared tables are made
 * under the fixture's lock.
 */
#include "TVMatrixTaskFixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Src/IRWSDKTvWall.h"
#include "Src/msg/OrgChangeMsg.h"

using namespace matrixtest;

namespace {

// Plan "week" refers to task 4 and "night" has no items, so deleting task 4 must empty the first
// plan without removing it.
const char kPlans[] =
    "<TVWallScheme><Tasks><Task id='4' name='day' screen='0'/></Tasks>"
    "<Projects><Project name='week' type='0'><ITask id='4' beginTime='10' endTime='20'/></Project>"
    "<Project name='night' type='1'/></Projects></TVWallScheme>";

// Builds a scheme with one task. The cfg value is what GetTaskTVWallCfgId() returns once the text
// is loaded, and isOnlineSend is fixed at 1 so that a loaded task can be told from one that was
// not. The name goes in unescaped, so it must not contain XML special characters.
std::string TaskText(int id, const char* name, int cfg)
{
    return "<TVWallScheme><Tasks><Task id='" + std::to_string(id) + "' name='" + name +
           "' screen='0' tvWallCfgId='" + std::to_string(cfg) + "' isOnlineSend='1'/></Tasks></TVWallScheme>";
}

// Adds nothing to the fixture; GoogleTest takes the suite name from the class, so each such
// subclass groups its tests.
class MatrixWalls : public MatrixTest {};

TEST_F(MatrixWalls, UsableWallsHaveBothRightAndState)
{
    // Starts with three blank entries to show that the call empties the vector even when it has no
    // wall to give.
    std::vector<TVWallItem> walls(3);
    EXPECT_EQ(0, m_task->GetUsableTvWallList(&walls));
    EXPECT_TRUE(walls.empty());
    // The last two arguments are state and right. Walls 9 and 3 have both, so two are usable, and
    // they come back in ascending id order although 9 is listed first.
    m_walls = {Wall(9, "hall", 1, 1), Wall(3, "gate", 1, 1), Wall(5, "no right", 1, 0),
               Wall(7, "down", 0, 1)};
    // Nothing else between the assignment and the check makes the component take over m_walls.
    Sync();
    ASSERT_EQ(2, m_task->GetUsableTvWallList(&walls));
    EXPECT_EQ(3, walls[0].id);
    EXPECT_EQ("gate", walls[0].name);
    EXPECT_EQ(9, walls[1].id);
    std::string name;
    // The name lookup is not limited to usable walls: wall 5 has no right and still gives its
    // name, while the unlisted id 6 gives -1.
    int id = 5;
    EXPECT_EQ(0, m_task->GetTVWallName(&id, &name));
    EXPECT_EQ("no right", name);
    id = 6;
    EXPECT_EQ(-1, m_task->GetTVWallName(&id, &name));
    EXPECT_EQ(-1, m_task->GetTVWallName(nullptr, &name));

    // Walls left out of a later answer stay listed.
    Locked([&] { m_walls = {Wall(3, "gate renamed", 1, 1)}; });
    m_gui.Take();
    Sync();
    // The count stays 2: wall 3 takes its new name from the second answer and wall 9 remains from
    // the first.
    ASSERT_EQ(2, m_task->GetUsableTvWallList(&walls));
    EXPECT_EQ("gate renamed", walls[0].name);
}

TEST_F(MatrixWalls, WallNoticesGiveTheirCodes)
{
    // One notice sent to a component that holds no wall or one wall, with the notification and the
    // usable count that must follow.
    struct Case {
        const char* what;
        TvWallItem before;  // nId 0: not listed
        // 0 adds, 1 changes, 2 deletes and 3 sets the right; another value, such as 7, leaves the
        // wall as it was.
        int operation;
        TvWallItem notice;
        // 0 means the wall became usable, 1 that it changed and is still usable, 2 that it was
        // deleted, 3 that it stopped being usable.
        int code;  // -1: no notification
        int usableAfter;
    };
    // Operations 1 and 3 each use one half of the notice. In "changed, still usable" the notice
    // has right 0, yet the wall stays usable because a change keeps the right already held. In
    // "right kept" the notice has state 0, yet the wall stays usable because a right notice keeps
    // the state. For the same reason a right given to a wall that is down reports nothing.
    const Case cases[] = {
        {"added usable", TvWallItem(), 0, Wall(4, "a", 1, 1), 0, 1},
        {"added without right", TvWallItem(), 0, Wall(4, "a", 1, 0), -1, 0},
        {"changed, still usable", Wall(4, "a", 1, 1), 1, Wall(4, "b", 1, 0), 1, 1},
        {"state cleared with right", Wall(4, "a", 1, 1), 1, Wall(4, "a", 0, 1), 3, 0},
        {"state cleared without right", Wall(4, "a", 1, 0), 1, Wall(4, "a", 0, 1), -1, 0},
        {"state set with right", Wall(4, "a", 0, 1), 1, Wall(4, "a", 1, 1), 0, 1},
        {"change of an unlisted wall", TvWallItem(), 1, Wall(4, "a", 1, 1), -1, 0},
        {"deleted", Wall(4, "a", 1, 1), 2, Wall(4, "", 0, 0), 2, 0},
        {"right given", Wall(4, "a", 1, 0), 3, Wall(4, "", 0, 1), 0, 1},
        {"right kept", Wall(4, "a", 1, 1), 3, Wall(4, "", 0, 1), 1, 1},
        {"right lost", Wall(4, "a", 1, 1), 3, Wall(4, "", 0, 0), 3, 0},
        {"right given to a wall that is down", Wall(4, "a", 0, 0), 3, Wall(4, "", 1, 1), -1, 0},
        {"unknown operation", Wall(4, "a", 1, 1), 7, Wall(4, "a", 0, 0), -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new component for each case keeps walls from leaking between cases. Messages go
        // straight into DealWithMsg(), so the results can be read at once without waiting.
        TVMatrixTask task;
        Recorder gui;
        task.AddListener(&gui);
        if (c.before.nId != 0) {
            GetTvWallListMsg list;
            list.m_walls = {c.before};
            task.DealWithMsg(&list);
        }
        // Drops whatever the list message reported, so that the comparison below sees the lines of
        // the notice alone.
        gui.Take();
        TvWallNotifyMsg notice;
        notice.m_nOperation = c.operation;
        notice.m_wall = c.notice;
        task.DealWithMsg(&notice);
        Lines expect;
        if (c.code >= 0)
            expect.push_back("wall " + std::to_string(c.code) + " 4");
        EXPECT_EQ(expect, gui.Take());
        std::vector<TVWallItem> walls;
        EXPECT_EQ(c.usableAfter, task.GetUsableTvWallList(&walls));
    }
}

TEST_F(MatrixWalls, AWallNoticeArrivesThroughTheSdk)
{
    Raise<TvWallNotifyMsg>(RWSDK_CMD_TVWALL_NOTIFY, [](TvWallNotifyMsg& m) {
        m.m_nOperation = 0;
        m.m_wall = Wall(8, "new", 1, 1);
    });
    ASSERT_TRUE(m_gui.WaitFor("wall 0 8"));
    ASSERT_TRUE(m_other.WaitFor("wall 0 8"));
    // An organisation change of kind 9 forgets every wall.
    Raise<OrgChangeMsg>(RWSDK_CMD_ORG_CHANGE, [](OrgChangeMsg& m) { m.m_nChangeKind = 9; });
    // The list is read right after this line, so the walls have to be dropped before the listeners
    // are told.
    ASSERT_TRUE(m_gui.WaitFor("notify 8 0 wall 0"));
    std::vector<TVWallItem> walls;
    EXPECT_EQ(0, m_task->GetUsableTvWallList(&walls));
}

TEST_F(MatrixWalls, SelectingAWallAsksForItsLayout)
{
    m_layout = "<tvwall id=\"6\" name=\"hall\"/>";
    // The wall of the answer matches the wall selected below.
    m_wall = 6;
    ASSERT_EQ(0, m_task->SelectTVWall(6));
    ASSERT_TRUE(m_gui.WaitFor("notify 603 0 wall 6"));
    // Read before the second selection, which would add another request to the record.
    auto asked = Requests<GetTvWallInfoMsg>(RWSDK_CMD_GET_TVWALL_INFO);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(6, asked[0]->m_nWallId);
    EXPECT_EQ(0, asked[0]->m_nSpare);

    // A layout that does not parse reports the parser's code.
    Locked([&] { m_layout = "<tvwall"; });
    // The return value is still 0 because it covers the sending; the parse failure comes with
    // notification 603.
    ASSERT_EQ(0, m_task->SelectTVWall(6));
    ASSERT_TRUE(m_gui.WaitFor("notify 603 -102 wall 6"));
}

class MatrixTasks : public MatrixTest {};

TEST_F(MatrixTasks, TheTaskListOfTheCurrentWall)
{
    // The ids are out of order on purpose: the list keeps the order of the answer, so the second
    // item is 7 and not 4.
    m_schemes = {Scheme(2, "day", "all cameras"), Scheme(7, "night", ""), Scheme(4, "gate", "d")};
    SelectWithTasks(3);
    std::vector<TVWallTaskItem> items(1);
    ASSERT_EQ(0, m_task->GetTaskList(&items));
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(2, items[0].id);
    EXPECT_EQ("day", items[0].name);
    EXPECT_EQ("all cameras", items[0].desc);
    EXPECT_EQ(7, items[1].id);
    EXPECT_EQ("night", m_task->GetTaskName(7));
    EXPECT_EQ("d", m_task->GetTaskDesc(4));
    // An unknown task gives an empty string here, not an error.
    EXPECT_EQ("", m_task->GetTaskName(5));
    EXPECT_EQ(0, m_task->CheckTaskName("gate"));
    // The whole name must match; "gat" is just the beginning of "gate".
    EXPECT_EQ(-1, m_task->CheckTaskName("gat"));
    EXPECT_EQ(-1, m_task->CheckTaskName(nullptr));

    // An answer for another wall empties the list and says nothing.
    Locked([&] { m_schemeListWall = 9; });
    ASSERT_GE(m_task->QueryTaskList(3), 0);
    // A missing notification cannot be waited for, so let the answer be handled first and then
    // look at what was recorded.
    Sync();
    EXPECT_FALSE(Has(m_gui.Take(), "notify 612 0 wall 3"));
    m_task->GetTaskList(&items);
    EXPECT_TRUE(items.empty());
}

TEST_F(MatrixTasks, TaskDetailsFillTheWorkingSchemeOrTheCacheOnly)
{
    m_schemes = {Scheme(2, "day", ""), Scheme(7, "night", "")};
    m_taskTexts[2] = TaskText(2, "day", 31);
    m_taskTexts[7] = TaskText(7, "night", 32);
    SelectWithTasks(3);
    EXPECT_EQ(-1, m_task->QueryTaskInfo(4, 2)) << "not the current wall";
    // A query returns a number of 0 or more when it was sent, hence the comparison with GE instead
    // of EQ.
    ASSERT_GE(m_task->QueryTaskInfo(3, 2), 0);
    ASSERT_TRUE(m_gui.WaitFor("notify 613 0 wall 3"));
    EXPECT_EQ(31, m_task->GetTaskTVWallCfgId(2));
    EXPECT_TRUE(m_task->IsTaskOnlineSend(2));
    // The text of task 7 has isOnlineSend 1 as well, but that task has not been queried, so its
    // details are unknown here.
    EXPECT_FALSE(m_task->IsTaskOnlineSend(7));

    // A task that is not the current one refreshes only its cached copy.
    auto* answer = new GetTvWallSchemeInfoMsg;
    answer->m_nWallId = 3;
    answer->m_nTaskId = 7;
    answer->m_nType = 1;
    answer->m_strTask = m_taskTexts[7];
    m_gui.Take();
    m_task->DealWithMsg(answer);
    delete answer;
    EXPECT_TRUE(m_gui.Take().empty());
    // The working scheme still holds task 2 with 31; the 32 of task 7 did not get into it.
    EXPECT_EQ(31, m_task->GetTaskTVWallCfgId(2));
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(7));
}

TEST_F(MatrixTasks, ATaskGoneFromTheServerIsDroppedAndReported)
{
    m_schemes = {Scheme(2, "day", "")};
    m_taskTexts[2] = TaskText(2, "day", 31);
    SelectWithTasks(3);
    ASSERT_GE(m_task->QueryTaskInfo(3, 2), 0);
    ASSERT_TRUE(m_gui.WaitFor("notify 613 0 wall 3"));
    // This result code is treated as a deletion and not as a plain failure of the query.
    Locked([&] { m_results[RWSDK_CMD_GET_TVWALL_SCHEME_INFO] = TVMatrixTask::ERR_NO_RECORD; });
    ASSERT_GE(m_task->QueryTaskInfo(3, 2), 0);
    // The fields are the kind of change, the wall and the task. Kind 2 is a removal, kind 1 a
    // change of name or description. No listener started this one, so both are told.
    ASSERT_TRUE(m_gui.WaitFor("update 2 3 2"));
    ASSERT_TRUE(m_other.WaitFor("update 2 3 2"));
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(2));

    // Another error only reaches the listeners.
    Locked([&] { m_results[RWSDK_CMD_GET_TVWALL_SCHEME_INFO] = 1000001; });
    ASSERT_GE(m_task->QueryTaskInfo(3, 2), 0);
    // The server's code is passed on unchanged in the second field.
    ASSERT_TRUE(m_gui.WaitFor("notify 613 1000001 wall 3"));
}

TEST_F(MatrixTasks, RenamingPostsTheChangeAndTellsTheOthers)
{
    m_schemes = {Scheme(2, "day", "old")};
    m_taskTexts[2] = TaskText(2, "day", 31);
    SelectWithTasks(3);
    ASSERT_GE(m_task->QueryTaskInfo(3, 2), 0);
    ASSERT_TRUE(m_gui.WaitFor("notify 613 0 wall 3"));
    m_gui.Take();
    // The third argument picks the text to change, 0 for the name and 1 for the description. The
    // last one is the listener that made the change.
    EXPECT_EQ(0, m_task->ModifyTaskBaseInfo(2, "morning", 0, &m_gui));
    // Texts are cut to 255 characters, so 45 of these 300 are lost.
    EXPECT_EQ(0, m_task->ModifyTaskBaseInfo(2, std::string(300, 'd').c_str(), 1, &m_gui));
    EXPECT_EQ("morning", m_task->GetTaskName(2));
    EXPECT_EQ(std::string(255, 'd'), m_task->GetTaskDesc(2));
    EXPECT_EQ((Lines{"update 1 3 2", "update 1 3 2"}), Updates(m_other.Take()));
    EXPECT_TRUE(Updates(m_gui.Take()).empty()) << "the origin is not told";
    ASSERT_TRUE(m_cms->WaitCount(m_cms->All().size()));
    Sync();
    auto posts = Requests<ModifySchemeBaseInfoMsg>(RWSDK_CMD_MODIFY_SCHEME_BASE_INFO);
    ASSERT_EQ(2u, posts.size());
    EXPECT_EQ(3, posts[0]->m_nWallId);
    EXPECT_EQ(2, posts[0]->m_nTaskId);
    EXPECT_STREQ("morning", posts[0]->m_szName);
    // A post carries both texts. The first one was sent for the rename, when the description was
    // still "old".
    EXPECT_STREQ("old", posts[0]->m_szDesc);
    // A task not in the list posts nothing.
    EXPECT_EQ(0, m_task->ModifyTaskBaseInfo(9, "x", 0, nullptr));
    Sync();
    EXPECT_EQ(2u, Requests<ModifySchemeBaseInfoMsg>(RWSDK_CMD_MODIFY_SCHEME_BASE_INFO).size());
    EXPECT_TRUE(Updates(m_other.Take()).empty());
}

TEST_F(MatrixTasks, DeletingRemovesTheTaskFromListAndPlansAndUploadsThePlanFile)
{
    m_schemes = {Scheme(4, "day", ""), Scheme(5, "night", "")};
    m_taskTexts[4] = TaskText(4, "day", 31);
    // The number in the file name is the id of the wall the plans belong to.
    m_files["tvwallProj_3.xml"] = kPlans;
    SelectWithTasks(3);
    ASSERT_EQ(0, m_task->DownloadProjects(3));
    ASSERT_TRUE(m_gui.WaitFor("notify 11 0 wall 3"));
    EXPECT_TRUE(m_task->IsTaskInProject(3, 4));
    EXPECT_FALSE(m_task->IsTaskInProject(2, 4)) << "not the current wall";
    // Loads task 4 into the working scheme; otherwise the -1 checked after the deletion would
    // prove nothing.
    ASSERT_GE(m_task->QueryTaskInfo(3, 4), 0);
    ASSERT_TRUE(m_gui.WaitFor("notify 613 0 wall 3"));
    m_other.Take();

    EXPECT_EQ(0, m_task->DeleteTask(4, &m_gui));
    // Taken without waiting, since the other listener is told before DeleteTask() returns. The
    // requests to the server do need the Sync() below.
    EXPECT_EQ((Lines{"update 2 3 4"}), Updates(m_other.Take()));
    EXPECT_EQ("", m_task->GetTaskName(4));
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(4));
    EXPECT_FALSE(m_task->IsTaskInProject(3, 4));
    Sync();
    auto deleted = Requests<DelTvWallTaskMsg>(RWSDK_CMD_DEL_TVWALL_TASK);
    ASSERT_EQ(1u, deleted.size());
    EXPECT_EQ(3, deleted[0]->m_nWallId);
    EXPECT_EQ(4, deleted[0]->m_nTaskId);
    std::lock_guard<std::mutex> guard(m_mutex);
    // count() comes first because operator[] would insert a missing entry and hide that nothing
    // was saved.
    ASSERT_EQ(1u, m_saved.count("tvwallProj_3.xml"));
    EXPECT_EQ(0, m_savedTypes["tvwallProj_3.xml"]);
    EXPECT_NE(std::string::npos, m_saved["tvwallProj_3.xml"].find("name=\"week\""));
    // Plan "week" is still in the uploaded file but has lost its one item, which named task 4.
    EXPECT_EQ(std::string::npos, m_saved["tvwallProj_3.xml"].find("<ITask")) << m_saved["tvwallProj_3.xml"];
}

TEST_F(MatrixTasks, ThePlanFileIsReadOtherUserFilesAreNot)
{
    m_files["tvwallProj_3.xml"] = kPlans;
    // Given the same content as the plan file, so its plans would show up in the names below if it
    // were read as one.
    m_files["MatrixMonitorScheme.xml"] = kPlans;
    SelectWithTasks(3);
    ASSERT_EQ(0, m_task->DownloadMonitorScheme());
    Sync();
    EXPECT_FALSE(Has(m_gui.Take(), "notify 11 0 wall 3"));
    std::map<std::string, int> names;
    EXPECT_EQ(0, m_task->GetProjectNames(&names));
    EXPECT_TRUE(names.empty());

    ASSERT_EQ(0, m_task->DownloadProjects(3));
    ASSERT_TRUE(m_gui.WaitFor("notify 11 0 wall 3"));
    EXPECT_EQ(0, m_task->GetProjectNames(&names));
    // Maps each plan name to its type.
    EXPECT_EQ((std::map<std::string, int>{{"night", 1}, {"week", 0}}), names);
    std::vector<TVWallProjectItem> items;
    EXPECT_EQ(0, m_task->GetProjectItems("week", &items));
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(4, items[0].taskId);
    EXPECT_EQ(10, items[0].beginTime);
    EXPECT_EQ(-1, m_task->GetProjectItems("", &items));
    EXPECT_EQ(-1, m_task->GetProjectItems("week", nullptr));

    // A plan file that does not parse leaves no plans and reports 6.
    Locked([&] { m_files["tvwallProj_3.xml"] = "<TVWallScheme><Projects>"; });
    ASSERT_EQ(0, m_task->DownloadProjects(3));
    ASSERT_TRUE(m_gui.WaitFor("notify 11 6 wall 3"));
    // Cleared by the test, so the check does not depend on whether the call empties the map.
    names.clear();
    m_task->GetProjectNames(&names);
    EXPECT_TRUE(names.empty());
}

TEST_F(MatrixTasks, ImportUploadsTheTaskFileExportWritesIt)
{
    m_schemes = {Scheme(2, "day", "desc of day")};
    m_taskTexts[2] = TaskText(2, "day", 31);
    SelectWithTasks(3);
    ASSERT_GE(m_task->QueryTaskInfo(3, 2), 0);
    ASSERT_TRUE(m_gui.WaitFor("notify 613 0 wall 3"));
    // The process id keeps test runs at the same time from sharing a file.
    std::string path = "/tmp/tvmatrix" + std::to_string(getpid()) + ".xml";
    ASSERT_EQ(0, m_task->ExportTaskFile(path.c_str()));
    ASSERT_EQ(0, m_task->ImportTaskFile(path.c_str()));
    // This load fails but still causes an upload, which is the second of the two saves counted
    // below.
    EXPECT_NE(0, m_task->ImportTaskFile("/nonexistent/dir/x.xml"));
    remove(path.c_str());
    Sync();
    auto saves = Requests<SaveOwnerFileMsg>(RWSDK_CMD_SAVE_OWNER_FILE);
    ASSERT_EQ(2u, saves.size()) << "uploaded whatever the load returned";
    // The name sent is that of the task, not the path the file was imported from. Type 1 goes with
    // a task file, while the plan file is saved with type 0.
    EXPECT_STREQ("day", saves[0]->m_szFileName);
    EXPECT_EQ(1, saves[0]->m_nType);
    EXPECT_EQ(3, saves[0]->m_nTvWallId);
    EXPECT_EQ(2, saves[0]->m_nTaskId);
    EXPECT_STREQ("desc of day", saves[0]->m_szDesc);
    EXPECT_NE(std::string::npos, saves[0]->m_strData.find("tvWallCfgId=\"31\""));
}

TEST_F(MatrixTasks, PurgingByConfigurationOrByWallsGone)
{
    // Wall 31 is the one listed wall, which decides what the purge by missing walls keeps.
    m_walls = {Wall(31, "a", 1, 1)};
    Sync();
    const char three[] =
        "<TVWallScheme><Tasks><Task id='1' tvWallCfgId='31'/><Task id='2' tvWallCfgId='32'/>"
        "<Task id='3' tvWallCfgId='33'/></Tasks></TVWallScheme>";
    std::string path = "/tmp/tvpurge" + std::to_string(getpid()) + ".xml";
    // The temporary stream is destroyed at the end of this statement, so the text is written out
    // before the import opens the file.
    std::ofstream(path) << three;
    ASSERT_EQ(0, m_task->ImportTaskFile(path.c_str()));
    remove(path.c_str());
    // With true, the tasks whose tvWallCfgId equals the number are removed and counted: none for
    // 99, task 2 for 32.
    EXPECT_EQ(0, m_task->PurgeTasks(true, 99));
    EXPECT_EQ(1, m_task->PurgeTasks(true, 32));
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(2));
    EXPECT_EQ(33, m_task->GetTaskTVWallCfgId(3));
    // With false, the tasks whose wall is not listed are removed. Task 2 is already gone, so task
    // 3 with wall 33 is the one counted, and task 1 stays.
    EXPECT_EQ(1, m_task->PurgeTasks(false, 0)) << "wall 33 is not listed";
    EXPECT_EQ(31, m_task->GetTaskTVWallCfgId(1));
    EXPECT_EQ(-1, m_task->GetTaskTVWallCfgId(3));
}

class MatrixLocks : public MatrixTest {};

TEST_F(MatrixLocks, ALockIsPendingUntilItsAnswer)
{
    m_login.m_strUser = "op/1";
    m_results[RWSDK_CMD_TVWALL_LOCK] = 0;
    int seq = m_task->SetLock(6, 1, 120);
    ASSERT_GE(seq, 0);
    // The fields are the wall, 1 for lock or 0 for unlock, the client name and the result.
    ASSERT_TRUE(m_gui.WaitFor("lock 6 1 op/1 0"));
    ASSERT_TRUE(m_other.WaitFor("lock 6 1 op/1 0"));
    EXPECT_TRUE(m_task->IsTVWallLocked(6));
    // Polled, because the line above can be seen a moment before the pending entry is removed.
    EXPECT_TRUE(Eventually([&] { return !m_task->IsLockPending(6, 1); })) << "erased after the listeners";
    auto posts = Requests<TvWallLockMsg>(RWSDK_CMD_TVWALL_LOCK);
    ASSERT_EQ(1u, posts.size());
    EXPECT_EQ(120, posts[0]->m_nRetainTime);
    EXPECT_STREQ("op/1", posts[0]->m_szClientName);

    // Refused: the error code is reported, the wall stays as it was.
    Locked([&] { m_results[RWSDK_CMD_TVWALL_LOCK] = 1000777; });
    ASSERT_GE(m_task->SetLock(6, 0, 0), 0);
    ASSERT_TRUE(m_gui.WaitFor("lock 6 0 op/1 1000777"));
    EXPECT_TRUE(m_task->IsTVWallLocked(6));
    EXPECT_TRUE(Eventually([&] { return !m_task->IsLockPending(6, 0); }));

    Locked([&] { m_results[RWSDK_CMD_TVWALL_LOCK] = 0; });
    ASSERT_GE(m_task->SetLock(6, 0, 0), 0);
    ASSERT_TRUE(m_gui.WaitFor("lock 6 0 op/1 0"));
    EXPECT_FALSE(m_task->IsTVWallLocked(6));
}

TEST_F(MatrixLocks, AFailedPostStillLeavesThePendingFlag)
{
    m_env.SetLoggedIn(false);
    EXPECT_EQ(-1, m_task->SetLock(5, 1, 30));
    EXPECT_TRUE(m_task->IsLockPending(5, 1));
    // An entry belongs to a wall together with the requested status, so a pending lock of wall 5
    // says nothing about an unlock of it or about wall 4.
    EXPECT_FALSE(m_task->IsLockPending(5, 0));
    EXPECT_FALSE(m_task->IsLockPending(4, 1));
}

TEST_F(MatrixLocks, AnotherClientsLockNoticeFreesTheWall)
{
    ASSERT_GE(m_task->SetLock(6, 1, 120), 0);
    ASSERT_TRUE(m_gui.WaitFor("lock 6 1 op/1 0"));
    Raise<NotifyLockTvwallMsg>(RWSDK_CMD_NOTIFY_LOCK_TVWALL, [](NotifyLockTvwallMsg& m) {
        m.m_nWallId = 6;
        m.m_nLockStatus = 1;
        m.m_nClientId = 44;
        snprintf(m.m_szClientName, sizeof(m.m_szClientName), "%s", "desk 2");
    });
    ASSERT_TRUE(m_gui.WaitFor("locknotify 6 1 44 desk 2"));
    // The notice itself has lock status 1, yet the answer is false: the call does not report a
    // lock that another client holds.
    EXPECT_FALSE(m_task->IsTVWallLocked(6));
}

class MatrixRuns : public MatrixTest {};

TEST_F(MatrixRuns, CurrentTasksFillTheRunInformation)
{
    Json::Value walls(Json::arrayValue);
    // Adds one entry to the answer. Type 0 is a wall running a task, type 1 a wall running a plan,
    // which is given by name.
    auto add = [&](int type, int wall, int task, const char* proj) {
        Json::Value e;
        e["Type"] = type;
        e["TvWallID"] = wall;
        e["TaskID"] = task;
        e["ProjName"] = proj;
        walls.append(e);
    };
    add(0, 1, 12, "");
    add(1, 2, -1, "week");
    add(0, 3, -1, "");
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_current["params"]["TvWall"] = walls;
    }
    ASSERT_GE(m_task->QueryCurrentTasks(), 0);
    Sync();
    // Values no answer contains, so an output the getter left alone can be told from one it
    // filled.
    int task = 99;
    std::string proj = "none";
    EXPECT_EQ(0, m_task->GetRunningTaskId(1, &task));
    EXPECT_EQ(12, task);
    EXPECT_EQ(0, m_task->GetRunningProjectName(2, &proj));
    EXPECT_EQ("week", proj);
    task = 99;
    m_task->GetRunningTaskId(2, &task);
    EXPECT_EQ(99, task) << "wall 2 runs a plan";
    m_task->GetRunningTaskId(3, &task);
    EXPECT_EQ(99, task) << "task id -1 is skipped";

    // An answer without params changes nothing.
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_current = Json::Value(Json::objectValue);
    }
    ASSERT_GE(m_task->QueryCurrentTasks(), 0);
    Sync();
    m_task->GetRunningTaskId(1, &task);
    // The 12 of the first answer replaces the 99 set above, so the run information was kept.
    EXPECT_EQ(12, task);
}

class MatrixMisc : public MatrixTest {};

TEST_F(MatrixMisc, RelayedNoticesSkipTheOrigin)
{
    EXPECT_EQ(0, m_task->NotifyTVWallInfoUpdate(5, &m_gui));
    EXPECT_EQ(0, m_task->NotifyTaskInfoUpdate(1, 2, &m_other));
    // Without an origin nobody is told: neither recorder below has a line for wall 6.
    EXPECT_EQ(0, m_task->NotifyTVWallInfoUpdate(6, nullptr));
    EXPECT_EQ((Lines{"wallinfo 5"}), m_other.Take());
    EXPECT_EQ((Lines{"taskinfo 1 2"}), m_gui.Take());
    EXPECT_EQ(0, m_task->RemoveListener(&m_other));
    // Removing a listener that is no longer registered also returns 0.
    EXPECT_EQ(0, m_task->RemoveListener(&m_other));
    EXPECT_EQ(-1, m_task->AddListener(nullptr));
    EXPECT_EQ(0, m_task->NotifyTVWallInfoUpdate(7, &m_gui));
    EXPECT_TRUE(m_other.Take().empty());
}

TEST_F(MatrixMisc, DecoderRequestsPassTheirArgumentsInTheFacadesOrder)
{
    // The arguments are the decoder, the screen index 3, on or off, and the wall 12; the checks
    // below make sure that 3 and 12 are not swapped in the message.
    ASSERT_GE(m_task->ControlScreenPower("DEC-1", 3, 1, 12), 0);
    ASSERT_EQ(0, m_task->SetDecoderPlayPort("DEC-2", 4, 1.5f));
    // Refused before anything is posted, so the count below stays at one.
    EXPECT_EQ(-1, m_task->ControlScreenPower(nullptr, 3, 1, 12));
    Sync();
    auto power = Requests<TvWallPowerControlMsg>(RWSDK_CMD_TVWALL_POWER_CONTROL);
    ASSERT_EQ(1u, power.size());
    EXPECT_STREQ("DEC-1", power[0]->m_szMatrixId);
    EXPECT_EQ(12, power[0]->m_nTvWallDBId);
    EXPECT_EQ(3, power[0]->m_nTvIndex);
    EXPECT_TRUE(power[0]->m_bOn);
    auto port = Requests<TvWallSNVDPlayPortMsg>(RWSDK_CMD_TVWALL_SNVD_PLAY_PORT);
    ASSERT_EQ(1u, port.size());
    EXPECT_EQ(4, port[0]->m_nPort);
    EXPECT_FLOAT_EQ(1.5f, port[0]->m_fSpeed);
}

TEST_F(MatrixMisc, ScreensEditModelAndFlags)
{
    TVWallScreenMap screens;
    screens[2].screenId = 2;
    screens[2].decoderChannelId = "D2";
    // Screen 1 gets no decoder channel and is therefore missing from the bound ids.
    screens[1].screenId = 1;
    screens[5].screenId = 5;
    screens[5].decoderChannelId = "D5";
    ASSERT_EQ(0, m_task->SetScreenMap(&screens));
    std::vector<int> bound;
    EXPECT_EQ(2, m_task->GetBoundScreenIds(&bound));
    EXPECT_EQ((std::vector<int>{2, 5}), bound);
    EXPECT_EQ(0, m_task->SetScreenState(5, 0, 1, 1, 9));
    EXPECT_EQ(-1, m_task->SetScreenState(6, 0, 1, 1, 9));
    TVWallScreenMap out;
    // The entry for 7 must vanish: reading the screens replaces the map, which ends with 3 entries
    // and not 4.
    out[7];
    ASSERT_EQ(0, m_task->GetScreenMap(&out));
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(9, out[5].maxSplit);
    EXPECT_EQ(1, out[5].online);

    MatrixWndSourceMap sources;
    sources["2-0"].push_back(MatrixWndSource());
    BandOprTaskMap bands;
    bands[2].windowCount = 4;
    // Both maps are required, for writing as well as for reading.
    EXPECT_EQ(-1, m_task->SetEditModel(&sources, nullptr));
    ASSERT_EQ(0, m_task->SetEditModel(&sources, &bands));
    // Unlike the screen map, these outputs are merged into what the caller already has.
    MatrixWndSourceMap gotSources;
    gotSources["2-0"];  // an entry already present keeps its value
    BandOprTaskMap gotBands;
    ASSERT_EQ(0, m_task->GetEditModel(&gotSources, &gotBands));
    EXPECT_TRUE(gotSources["2-0"].empty());
    EXPECT_EQ(4, gotBands[2].windowCount);
    EXPECT_EQ(-1, m_task->GetEditModel(nullptr, &gotBands));

    EXPECT_EQ(2, m_task->SetConnectMode(true));
    EXPECT_EQ(-1, m_task->SetConnectMode(false));
}

// Uses no fixture, since the calls before Init() and after UnInit() are part of what is checked.
// The holder is declared last and so is destroyed before the objects its component was given.
TEST(MatrixInstance, OneComponentInitNeedsAllThree)
{
    FacadeEnv env;
    CDeviceInfoImp device;
    tasktest::LoginInfo login;
    CTVMatrixTaskInstance holder;
    ITVMatrixTaskComponent* c = holder.CreateTVMatrixTaskInstance();
    ASSERT_NE(nullptr, c);
    // A second call returns the same component and does not create another.
    EXPECT_EQ(c, holder.CreateTVMatrixTaskInstance());
    EXPECT_EQ(-1, c->Init(nullptr, env.m_entity.get(), device.GetComponent()));
    EXPECT_EQ(-1, c->Init(&login, nullptr, device.GetComponent()));
    EXPECT_EQ(-1, c->Init(&login, env.m_entity.get(), nullptr));
    EXPECT_EQ(-1, c->SelectTVWall(1)) << "no facade before Init";
    EXPECT_EQ(-1, c->SetLock(1, 1, 1));
    ASSERT_EQ(0, c->Init(&login, env.m_entity.get(), device.GetComponent()));
    EXPECT_EQ(0, c->SelectTVWall(1));
    EXPECT_EQ(0, c->UnInit());
    EXPECT_EQ(-1, c->SelectTVWall(1));
    EXPECT_EQ(-1, c->QueryTaskList(1));
}

}  // namespace
