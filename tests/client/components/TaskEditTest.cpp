/*
 * Checks how tasks and projects are added, changed, read back and deleted, without running any of
 * them. The tests call m_task directly and judge it by its return codes, by what the load and get
 * calls hand back, and by the notices that reach m_grid as text lines. A fresh component numbers
 * its tasks from 1 in the order they are added, so the ids used here depend on the order of the
 * AddTask calls. Take() empties the record, so it has to run before a step whose notices are
 * compared.
 */
#include "TaskFixture.h"

using namespace tasktest;

// The rows share one component and build on each other: the last one fails with -7603 because "a
// b" was stored two rows earlier. "ab" in between is accepted, so inner blanks count when names
// are compared.
TEST_F(TaskTest, NamesAreCheckedInOrder)
{
    const std::string n63(63, 'n');
    struct Case {
        const char* what;
        const char* name;
        const char* desc;
        int result;
    };
    // These strings must outlive the table, because cases holds only their c_str() pointers.
    const std::string n64 = n63 + "x";
    // 62 letters and 2 blanks make 64 bytes, one more than the longest name accepted below.
    const std::string blanks62 = std::string(62, 'm') + "  ";
    const std::string d256(256, 'd');
    const Case cases[] = {
        {"null name", nullptr, "", -7001},
        {"null description", "a", nullptr, -7001},
        {"64 bytes", n64.c_str(), "", -7600},
        {"blanks count towards the length", blanks62.c_str(), "", -7600},
        {"description of 256 bytes", "a", d256.c_str(), -7601},
        {"three blanks", "   ", "", -7602},
        {"63 bytes", n63.c_str(), "", 0},
        {"inner blank", "a b", "", 0},
        {"without the blank", "ab", "", 0},
        {"the same name", "a b", "", -7603},
    };
    for (const Case& c : cases) {
        std::list<TaskWndChannels> none;
        EXPECT_EQ(c.result, m_task->AddTask(c.name, 0, c.desc, &none)) << c.what;
    }
    std::map<int, std::string> tasks;
    ASSERT_EQ(0, m_task->GetTaskList(&tasks));
    // Just the three rows with result 0 leave a task behind; a rejected name or description stores
    // nothing.
    EXPECT_EQ(3u, tasks.size());
}

TEST_F(TaskTest, AddedTaskReadsBackAndEveryListenerHearsOfIt)
{
    Grid other;
    ASSERT_EQ(0, m_task->SetListener(&other));
    TaskInfo info;
    info.scheme.rows = 2;
    info.scheme.cols = 2;
    info.scheme.count = 3;
    // Entries 0 and 3 are filled and 1 and 2 left alone, so reading entry 3 back shows that an
    // entry keeps its position.
    info.scheme.entries[0] = {true, 0, 0, 0, 1, 2};
    info.scheme.entries[3] = {true, 3, 1, 1, 2, 2};
    info.windows =
        Windows({{Channel("c1", 10, 3, 1), Channel("", 5), Channel("c2", 20)}, {}, {Channel("c3", 7)}});
    ASSERT_EQ(0, m_task->AddTaskEx("t", 3, "desc", &info));
    EXPECT_TRUE(info.windows.empty()) << "the windows are consumed";
    // Code 0 reports an added task and 1 is its id. No " me" follows, since this notice names no
    // listener as its owner.
    EXPECT_EQ((Lines{"task 0 1"}), m_grid.Take());
    EXPECT_EQ((Lines{"task 0 1"}), other.Take());
    EXPECT_EQ("desc", m_task->GetTaskDesc(1));
    EXPECT_EQ("t", m_task->GetTaskName(1));
    EXPECT_EQ("", m_task->GetTaskName(2));

    TaskInfo back;
    ASSERT_EQ(0, m_task->LoadTaskToInfoListEx(1, &back));
    EXPECT_EQ(3, back.scheme.count);
    EXPECT_TRUE(back.scheme.entries[3].enable);
    EXPECT_EQ(3, back.scheme.entries[3].combine);
    // Window 1 was given no channels but still counts, otherwise window 2 would move up and take
    // its place.
    ASSERT_EQ(3u, back.windows.size());
    const TaskWndChannels& w0 = back.windows.front();
    EXPECT_EQ(0, w0.index);
    ASSERT_EQ(2u, w0.channels.size()) << "a channel without id is left out";
    EXPECT_EQ("c1", w0.channels.front().id);
    EXPECT_EQ("name of c1", w0.channels.front().name);
    EXPECT_EQ(3, w0.channels.front().presetPos);
    EXPECT_EQ(1, w0.channels.front().subStream);
    EXPECT_EQ("c3", back.windows.back().channels.front().id);

    std::list<TaskWndChannels> none;
    ASSERT_EQ(0, m_task->AddTask("plain", 0, "", &none));
    TaskInfo plain;
    ASSERT_EQ(0, m_task->LoadTaskToInfoListEx(2, &plain));
    EXPECT_EQ(-1, plain.scheme.count) << "no split";
    EXPECT_TRUE(plain.windows.empty());
    EXPECT_EQ(-7001, m_task->LoadTaskToInfoListEx(9, &plain));
}

TEST_F(TaskTest, ModifyingKeepsOrChecksNameAndDescription)
{
    std::list<TaskWndChannels> w = Windows({{Channel("a", 5)}});
    ASSERT_EQ(0, m_task->AddTask("one", 1, "first", &w));
    w = Windows({{Channel("b", 5)}});
    ASSERT_EQ(0, m_task->AddTask("two", 1, "", &w));
    m_grid.Take();
    w = Windows({{Channel("x", 5)}});
    // Task 2 already has this name, so the call fails. The single notice expected below shows that
    // the failed call sent none.
    EXPECT_EQ(-7603, m_task->ModifyTask(1, "two", 1, nullptr, &w));
    EXPECT_EQ(0, m_task->ModifyTask(1, "one", 1, nullptr, &w)) << "its own name";
    EXPECT_EQ((Lines{"task 1 1"}), m_grid.Take());
    w = Windows({{Channel("y", 5)}, {Channel("z", 5)}});
    // A null name or description means keep the stored one, while the windows are replaced: task 1
    // goes from one window to two.
    EXPECT_EQ(0, m_task->ModifyTask(1, nullptr, 2, nullptr, &w));
    EXPECT_EQ("one", m_task->GetTaskName(1));
    EXPECT_EQ("first", m_task->GetTaskDesc(1));
    std::list<TaskWndChannels> back;
    ASSERT_EQ(0, m_task->LoadTaskToInfoList(1, &back));
    ASSERT_EQ(2u, back.size());
    EXPECT_EQ("y", back.front().channels.front().id) << "windows rebuilt";
    w.clear();
    // An error code does not mean that nothing changed: the 300 byte description is refused, yet
    // the new name stays.
    EXPECT_EQ(-7601, m_task->ModifyTask(1, "renamed", 1, std::string(300, 'd').c_str(), &w));
    EXPECT_EQ("renamed", m_task->GetTaskName(1)) << "the name is stored before the description is tested";
    EXPECT_EQ(-7001, m_task->ModifyTask(42, "x", 1, nullptr, &w));
    m_grid.Take();
    ASSERT_EQ(0, m_task->DeleteTask(2));
    EXPECT_EQ((Lines{"task 2 2"}), m_grid.Take());
}

TEST_F(TaskTest, ProjectItemsFollowTheMode)
{
    // The fields are task id, begin, end and run time. In mode 0 an item with begin and end both 0
    // is the default task, and run times are dropped, so the 99 and the 5 read back as 0.
    std::list<SchemeProjectTask> items = {
        {1, 0, 0, 99},
        {2, 100, 200, 5},
        {2, 100, 300, 0},
        {3, 400, 500, 0},
    };
    ASSERT_EQ(0, m_task->AddProject("abs", &items, 0));
    // The name alone decides these four results, with the same codes as for task names.
    EXPECT_EQ(-7603, m_task->AddProject("abs", &items, 0));
    EXPECT_EQ(-7602, m_task->AddProject(" ", &items, 0));
    EXPECT_EQ(-7600, m_task->AddProject(std::string(64, 'p').c_str(), &items, 0));
    EXPECT_EQ(-7001, m_task->AddProject(nullptr, &items, 0));
    std::list<SchemeProjectTask> back;
    int mode = -1;
    ASSERT_EQ(0, m_task->LoadProjToInfoList("abs", &back, &mode));
    EXPECT_EQ(0, mode);
    ASSERT_EQ(3u, back.size()) << "the second item of task 2 at 100 is dropped";
    auto it = back.begin();
    EXPECT_EQ(0u, it->runtime) << "the default task item keeps no run time";
    ++it;
    EXPECT_EQ(200u, it->endTime);
    EXPECT_EQ(0u, it->runtime);

    // Mode 1 is the reverse of mode 0: the run time of 60 is kept and the begin time of 7 reads
    // back as 0.
    items = {{1, 7, 8, 60}, {2, 0, 0, 120}};
    ASSERT_EQ(0, m_task->AddProject("rel", &items, 1));
    back.clear();
    ASSERT_EQ(0, m_task->LoadProjToInfoList("rel", &back, &mode));
    EXPECT_EQ(1, mode);
    ASSERT_EQ(2u, back.size());
    EXPECT_EQ(0u, back.front().beginTime);
    EXPECT_EQ(60u, back.front().runtime);

    items = {{1, 1, 2, 0}};
    ASSERT_EQ(0, m_task->AddProject("odd", &items, 5));
    back.clear();
    ASSERT_EQ(0, m_task->LoadProjToInfoList("odd", &back, &mode));
    EXPECT_TRUE(back.empty()) << "other modes keep no items";

    m_grid.Take();
    items = {{4, 10, 20, 0}};
    ASSERT_EQ(0, m_task->ModifyProject("abs", &items));
    EXPECT_EQ((Lines{"proj 17 abs"}), m_grid.Take());
    // Changing an unknown project reports success and deleting one gives -1; the empty record
    // below shows that neither sends a notice.
    EXPECT_EQ(0, m_task->ModifyProject("none", &items));
    EXPECT_EQ(-1, m_task->DelProject("none"));
    EXPECT_EQ((Lines{}), m_grid.Take());
    EXPECT_EQ(0, m_task->DelProject("odd"));
    EXPECT_EQ((Lines{"proj 18 odd"}), m_grid.Take());
    std::vector<std::string> names;
    m_task->GetProjList(&names);
    EXPECT_EQ((std::vector<std::string>{"abs", "rel"}), names);
}

TEST_F(TaskTest, WindowsBeyondTheLimitFailAndKeepWhatWasFilled)
{
    // One window is supplied but 257 are asked for, so it is the count argument that breaks the
    // limit and not the length of the list.
    std::list<TaskWndChannels> w = Windows({{Channel("a", 5)}});
    EXPECT_EQ(-7001, m_task->AddTask("huge", 257, "", &w));
    EXPECT_EQ((Lines{}), m_grid.Take()) << "no notice";
    std::map<int, std::string> tasks;
    m_task->GetTaskList(&tasks);
    EXPECT_EQ(1u, tasks.size()) << "the task stays as far as it was filled";
}
