/*
 * Exercises how the task component loads and stores its two documents. With an entity passed to
 * Init they travel as CMS requests, which the fixture's hook on m_cms answers; with a null entity
 * the tasks live in a local file. Results come back later as text lines in m_grid, such as "task 7
 * 0" after a fetch or "task 6 0" after a save. The tests therefore wait for a line or a request
 * count before they look at any state, and a check made without such a wait could run before the
 * answer.
 */
#include "TaskFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GeneralFileMsg.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"

using namespace tasktest;
using namespace rwsdktest;
using namespace RWSdk;

namespace {

// The task has id 5, while a task added locally to an empty document gets id 1, so a test can tell
// which of the two documents it is looking at.
const char kServerTasks[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme><Tasks idCreator=\"5\">"
    "<Task id=\"5\" name=\"from server\" windows=\"1\"/></Tasks></MonitorScheme>";
// Schemes are top-level Task elements without a root around them, unlike the task document above.
// The name sorts after "big", which the save test relies on when it checks the ids.
const char kServerSchemes[] =
    "<Task id=\"1\" name=\"from server\"><Window wndnum=\"4\" timespan=\"30\"/></Task>";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The platform's user files, served by the CMS stand-in.
class TaskStoreTest : public TaskTest {
protected:
    void SetUp() override
    {
        TaskTest::SetUp();
        m_env.SetLoggedIn(true);
        m_cms = m_env.Module(RWSDK_MDL_CMS);
        // The hook fills the reply into the request's own payload. It must be in place before a
        // test calls Init, because Init sends the fetches.
        m_cms->m_onRequest = [this](RWSDKMessage* msg) {
            if (auto* get = dynamic_cast<GetOwnerFileMsg*>(msg->GetPayload())) {
                std::string name = get->m_szFileName;
                get->m_strData = name == "task.xml" ? m_tasks : name == "wndscheme.xml" ? kServerSchemes : "";
                // A fetched length counts the closing null, so an empty file arrives with length
                // 1. Saves are different: there m_nLength equals the text size alone.
                get->m_nLength = static_cast<int32_t>(get->m_strData.size() + 1);
            }
            return false;
        };
        m_ptz = m_ptzHolder.CreatePtzInstance();
        ASSERT_EQ(0, m_ptz->Init(m_env.m_entity.get()));
    }
    void TearDown() override
    {
        // The base teardown goes first, while m_ptz is still initialised, because the tests hand
        // m_ptz to m_task.
        TaskTest::TearDown();
        m_ptz->UnInit();
    }
    // The requests of that type the CMS stand-in received.
    template <class T>
    std::vector<T*> Requests(int typeId)
    {
        std::vector<T*> out;
        // The records stay in m_keep because the caller gets raw payload pointers. The next call
        // replaces them, so pointers from an earlier call must not be used after it.
        m_keep = m_cms->All();
        for (const Received& r : m_keep) {
            if (r.typeId == typeId && r.msg)
                out.push_back(dynamic_cast<T*>(r.Payload()));
        }
        return out;
    }

    FacadeEnv m_env;
    StandInModule* m_cms = nullptr;
    std::string m_tasks = kServerTasks;
    CPtzInstance m_ptzHolder;
    IPtzComponent* m_ptz = nullptr;
    LoginInfo m_login;
    std::vector<Received> m_keep;
};

// Compares whole lines, so "task 6 0" is not found in "task 6 1000531".
bool HasLine(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(TaskStoreTest, InitFetchesBothFilesAndTheTaskFileReplacesTheDocument)
{
    std::list<TaskWndChannels> none;
    ASSERT_EQ(0, m_task->AddTask("local edit", 0, "", &none));
    // Null log-in information is refused with -7001, and the object can still be initialised by
    // the next call.
    EXPECT_EQ(-7001, m_task->Init(nullptr, m_ptz, m_env.m_entity.get()));
    ASSERT_EQ(0, m_task->Init(&m_login, m_ptz, m_env.m_entity.get()));
    ASSERT_TRUE(m_grid.WaitUntil([](const Lines& l) { return HasLine(l, "task 7 0"); }));
    // The second request may still be on its way when the first answer is seen.
    ASSERT_TRUE(m_cms->WaitCount(2));
    auto gets = Requests<GetOwnerFileMsg>(RWSDK_CMD_GET_OWNER_FILE);
    ASSERT_EQ(2u, gets.size());
    EXPECT_STREQ("task.xml", gets[0]->m_szFileName);
    EXPECT_STREQ("wndscheme.xml", gets[1]->m_szFileName);
    EXPECT_EQ(-1, gets[0]->m_nOwnerId);

    std::map<int, std::string> tasks;
    bool got = false;
    ASSERT_EQ(0, m_task->GetTaskListEx(&tasks, &got));
    EXPECT_TRUE(got);
    EXPECT_EQ((std::map<int, std::string>{{5, "from server"}}), tasks) << "edits not sent are replaced";
    // With an entity given there is no local file, so its path is empty.
    EXPECT_EQ("", m_task->LocalTaskFile());
    ASSERT_TRUE(m_cms->WaitCount(2));
    bool schemes = false;
    // No grid line is awaited for the scheme file, so the store is polled: 3000 turns of 10 ms,
    // about 30 seconds at most.
    for (int i = 0; i < 3000 && !schemes; ++i) {
        m_task->WithDocuments([&] { schemes = m_task->GetWndSchemeStore()->HasScheme("from server"); });
        if (!schemes)
            usleep(10000);
    }
    EXPECT_TRUE(schemes);
}

TEST_F(TaskStoreTest, AFailedOrEmptyAnswerChangesNothing)
{
    // The hook now answers task.xml with an empty text, which must not wipe out the local task.
    m_tasks.clear();
    std::list<TaskWndChannels> none;
    ASSERT_EQ(0, m_task->AddTask("kept", 0, "", &none));
    ASSERT_EQ(0, m_task->Init(&m_login, m_ptz, m_env.m_entity.get()));
    ASSERT_TRUE(m_cms->WaitCount(2));
    // Set after both fetches of Init have come in, so it is the reload, request 3, and the save
    // after it that meet this error code.
    m_cms->m_answer = 1000531;
    ASSERT_EQ(0, m_task->ReloadTask());
    ASSERT_TRUE(m_cms->WaitCount(3));
    // A save answer after the fetches shows that they were handled.
    ASSERT_EQ(0, m_task->SaveTaskToServer());
    ASSERT_TRUE(m_grid.WaitUntil([](const Lines& l) { return HasLine(l, "task 6 1000531"); }));
    EXPECT_FALSE(HasLine(m_grid.Peek(), "task 7 0"));
    EXPECT_EQ("kept", m_task->GetTaskName(1));
}

TEST_F(TaskStoreTest, SavingSendsTheWholeDocumentEvenPastTheFirstBuffer)
{
    ASSERT_EQ(0, m_task->Init(&m_login, m_ptz, m_env.m_entity.get()));
    // The fetch must be finished before the task is added, since its answer replaces the document
    // and "big" would be lost.
    ASSERT_TRUE(m_grid.WaitUntil([](const Lines& l) { return HasLine(l, "task 7 0"); }));
    // About 1.5 MB of channels.
    std::vector<std::vector<TaskChannel>> windows(256);
    // 256 windows of 40 channels make 10240 channels, so a little over 102 bytes of text for each
    // takes the document past 1048576 bytes.
    for (int w = 0; w < 256; ++w)
        for (int c = 0; c < 40; ++c)
            windows[w].push_back(Channel("DEV" + std::to_string(w) + "$1$0$" + std::to_string(c), 5));
    std::list<TaskWndChannels> list = Windows(windows);
    ASSERT_EQ(0, m_task->AddTask("big", 256, "", &list));
    ASSERT_EQ(0, m_task->SaveTaskToServer());
    ASSERT_TRUE(m_grid.WaitUntil([](const Lines& l) { return HasLine(l, "task 6 0"); }));
    auto saves = Requests<SaveOwnerFileMsg>(RWSDK_CMD_SAVE_OWNER_FILE);
    ASSERT_EQ(1u, saves.size());
    EXPECT_STREQ("task.xml", saves[0]->m_szFileName);
    EXPECT_GT(saves[0]->m_strData.size(), 1048576u);
    EXPECT_EQ(static_cast<int32_t>(saves[0]->m_strData.size()), saves[0]->m_nLength);
    EXPECT_EQ(-1, saves[0]->m_nOwnerId);
    MonitorScheme sent;
    ASSERT_EQ(0, sent.fromStream(saves[0]->m_strData.c_str())) << "sent whole, not cut";
    EXPECT_NE(nullptr, sent.FindTaskByName("big"));

    m_task->WithDocuments([&] { m_task->GetWndSchemeStore()->SetScheme("big", {{4, 30}}); });
    ASSERT_EQ(0, m_task->SaveWndSchemeToServer());
    ASSERT_TRUE(m_grid.WaitUntil([](const Lines& l) { return HasLine(l, "task 13 0"); }));
    // The request list keeps growing, so the task save is still entry 0 and the scheme save is
    // entry 1.
    saves = Requests<SaveOwnerFileMsg>(RWSDK_CMD_SAVE_OWNER_FILE);
    ASSERT_EQ(2u, saves.size());
    EXPECT_STREQ("wndscheme.xml", saves[1]->m_szFileName);
    // Scheme ids are given by name order at writing: "from server" came with id 1 and goes out
    // with id 2.
    EXPECT_NE(std::string::npos, saves[1]->m_strData.find("<Task id=\"1\" name=\"big\">"))
        << "big sorts before from server";
    EXPECT_NE(std::string::npos, saves[1]->m_strData.find("<Task id=\"2\" name=\"from server\">"));
}

TEST_F(TaskStoreTest, WithoutPlatformTheTasksLiveInALocalFile)
{
    char dir[] = "/tmp/taskstoreXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    // Must be set before Init, after which the test reads the finished path.
    setenv("KVA_DATA_DIR", dir, 1);
    ASSERT_EQ(0, m_task->Init(&m_login, m_ptz, nullptr));
    std::string file = m_task->LocalTaskFile();
    EXPECT_EQ(std::string(dir) + "/10.0.0.5-op_1-Task.record", file)
        << "the user name cannot leave the folder";
    std::list<TaskWndChannels> w = Windows({{Channel("a", 5)}});
    ASSERT_EQ(0, m_task->AddTask("kept locally", 1, "", &w));
    // No save call is made; the file must hold the task once UnInit has returned.
    ASSERT_EQ(0, m_task->UnInit());
    EXPECT_NE(std::string::npos, ReadFile(file).find("kept locally"));

    // A fresh object has nothing in memory, so the name it finds must come from the file.
    Task second;
    ASSERT_EQ(0, second.Init(&m_login, m_ptz, nullptr));
    EXPECT_EQ("kept locally", second.GetTaskName(1));
    second.UnInit();

    LoginInfo none;
    none.m_bLoggedIn = false;
    Task third;
    ASSERT_EQ(0, third.Init(&none, m_ptz, nullptr));
    EXPECT_EQ("", third.LocalTaskFile());
    EXPECT_EQ("", third.GetTaskName(1)) << "nothing loaded without log-in information";
    third.UnInit();
    // The file goes first, because rmdir removes only an empty directory.
    remove(file.c_str());
    rmdir(dir);
    unsetenv("KVA_DATA_DIR");
}

TEST_F(TaskStoreTest, ExportAndImport)
{
    std::list<TaskWndChannels> w = Windows({{Channel("a", 5)}});
    ASSERT_EQ(0, m_task->AddTask("exported", 1, "d", &w));
    std::string path = "/tmp/taskexport" + std::to_string(getpid()) + ".xml";
    ASSERT_EQ(0, m_task->ExportTask(path.c_str()));
    // xmllint must be installed: a command that cannot be found also gives a non-zero status and
    // fails the test.
    EXPECT_EQ(0, system(("xmllint --noout " + path).c_str()));
    // With the task deleted, the name found after the import can come only from the file. The Take
    // that follows drops the lines collected so far.
    ASSERT_EQ(0, m_task->DeleteTask(1));
    m_grid.Take();
    ASSERT_EQ(0, m_task->ImportTask(path.c_str()));
    EXPECT_EQ((Lines{"task 3 0"}), m_grid.Take());
    EXPECT_EQ("exported", m_task->GetTaskName(1));
    EXPECT_EQ(MonitorScheme::ERR_LIBRARY, m_task->ImportTask("/nonexistent/x.xml"));
    // A failed import is reported twice, as the return value and as a line with the error code.
    EXPECT_EQ((Lines{"task 3 -102"}), m_grid.Take());
    EXPECT_EQ(MonitorScheme::ERR_PARAM, m_task->ExportTask(nullptr));
    remove(path.c_str());
}
