#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StartedEntity.h"
#include "client/data/DeviceInfo/CDeviceStatus.h"
#include "client/data/Login/IClientInitComponent.h"
#include "client/data/TreeData/CTreeDataManager.h"

using namespace GXM;

namespace {

struct TreeRecorder : ITreeDataListener {
    int OnNodeStatusChanged(TreeDataNode* node, uint8_t changed) override
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(node->m_pItem->m_strName + " " + std::to_string(node->m_pItem->m_nStatus) + " " +
                        std::to_string(changed));
        return 0;
    }
    int OnTreeReset(int a, int b) override
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back("reset " + std::to_string(a) + std::to_string(b));
        return 0;
    }
    std::mutex lock;
    std::vector<std::string> calls;
};

std::string Organisation(int devices)
{
    std::string text = "<Organization><Department coding=\"001\">";
    for (int d = 0; d < devices; ++d)
        text += "<Device id=\"D" + std::to_string(d) + "\"/>";
    text += "</Department><Devices>";
    for (int d = 0; d < devices; ++d) {
        std::string id = "D" + std::to_string(d);
        text += "<Device id=\"" + id + "\" name=\"dev" + std::to_string(d) +
                "\" type=\"65537\" status=\"1\">" + "<UnitNodes type=\"1\"><Channel id=\"" + id +
                "$1$0$0\" name=\"cam" + std::to_string(d) +
                "\" channelType=\"1\" rights=\"1\"/></UnitNodes></Device>";
    }
    return text + "</Devices></Organization>";
}

class Manager : public ::testing::Test {
protected:
    void Load(int devices)
    {
        std::string text = Organisation(devices);
        ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
        queries.SetGroupParser(&parser);
        status.SetGroupParser(&parser);
        manager.SetGroupParser(&parser);
        manager.SetQueries(&queries);
        manager.SetListener(&recorder);
        ASSERT_EQ(0, manager.SetWSDK(entity.get()));
        status.AddListener(&manager);
        ASSERT_NE(nullptr, manager.GetDevice(0x7, 0, 1));
    }
    StatusNotice Channel(const std::string& id, int online)
    {
        StatusNotice n;
        n.m_nType = 240;
        n.m_strId = id;
        n.m_nStatus = online;
        return n;
    }
    DGP::DGroupParser parser;
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
    CDeviceStatus status{cache};
    StartedEntity entity;
    CTreeDataManager manager;
    TreeRecorder recorder;
};

}  // namespace

TEST_F(Manager, ChannelAndDeviceStatesReachTheTree)
{
    Load(2);
    status.OnStatusNotify(Channel("D0$1$0$0", 2));
    manager.WaitIdle();
    ASSERT_EQ(1u, recorder.calls.size());
    EXPECT_EQ("cam0 8 1", recorder.calls.back()) << "offline bit, changed";

    StatusNotice device;
    device.m_nType = 238;
    device.m_strId = "D1";
    device.m_nStatus = 2;
    parser.SetDeviceStatus("D1", 2);
    status.OnStatusNotify(device);
    manager.WaitIdle();
    EXPECT_EQ("dev1 0 1", recorder.calls.back());
    status.OnStatusNotify(device);
    manager.WaitIdle();
    EXPECT_EQ(2u, recorder.calls.size()) << "the same state again changes nothing";

    manager.OnGrantChange();
    manager.WaitIdle();
    EXPECT_EQ("reset 11", recorder.calls.back());
    EXPECT_EQ(-7001, manager.OnStatusChange("nope", 1, 1)) << "a device the organisation does not know";
}

TEST_F(Manager, AStormOfStatusNoticesWhileTheTreeIsRead)
{
    Load(200);
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 2; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                manager.LockTree();
                DGP::EncChannelInfo camera;
                parser.GetChannelInfo("D5$1$0$0", camera);
                manager.UnlockTree();
            }
        });
    }
    std::thread worker([&] {
        for (int i = 0; i < 10000; ++i)
            status.OnStatusNotify(Channel("D" + std::to_string(i % 200) + "$1$0$0", (i / 200) % 2 ? 1 : 2));
    });
    worker.join();
    manager.WaitIdle();
    stop = true;
    for (std::thread& t : readers)
        t.join();
    // Notice i = 9800..9999 is the last of each channel: (i / 200) % 2 == 1, online.
    manager.LockTree();
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    int checked = 0;
    for (TreeDataNode* dev = root->m_pFirstChild; dev; dev = dev->m_pNext) {
        ASSERT_NE(nullptr, dev->m_pFirstChild);
        EXPECT_EQ(0, dev->m_pFirstChild->m_pItem->m_nStatus) << dev->m_pItem->m_strName;
        ++checked;
    }
    manager.UnlockTree();
    EXPECT_EQ(200, checked);
}

TEST_F(Manager, InAFavouritesTreeADeviceGoingOfflineMarksEveryNodeOfItsChannels)
{
    std::string text = Organisation(2);
    ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
    queries.SetGroupParser(&parser);
    manager.SetGroupParser(&parser);
    manager.SetQueries(&queries);
    manager.SetListener(&recorder);
    ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    // The camera of D0 in two folders and at the top, and one of D1.
    ASSERT_EQ(0, manager.LoadFavorites(R"(<?xml version="1.0" encoding="UTF-8" ?>
<history>
    <favorite name="a" xmltype="1" id="1"><favorite name="x" xmltype="2" id="D0$1$0$0" favtype="44" chlnum="0" /></favorite>
    <favorite name="b" xmltype="1" id="2"><favorite name="y" xmltype="2" id="D0$1$0$0" favtype="44" chlnum="0" /></favorite>
    <favorite name="z" xmltype="2" id="D0$1$0$0" favtype="44" chlnum="0" />
    <favorite name="other" xmltype="2" id="D1$1$0$0" favtype="44" chlnum="0" />
</history>)"));
    TreeDataNode* root = manager.GetFavoriteTree(0xC, 0, 1);
    ASSERT_NE(nullptr, root);
    recorder.calls.clear();
    ASSERT_EQ(0, manager.OnStatusChange("D0", 1, 2));
    manager.WaitIdle();
    std::vector<std::string> calls = recorder.calls;
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ((std::vector<std::string>{"x 1 1", "y 1 1", "z 1 1"}), calls);
}

TEST(TreeDataManagerFiles, FavouritesRoundTripAndTheOwnerFile)
{
    CTreeDataManager manager;
    EXPECT_EQ(-7002, manager.SaveOwnerFile()) << "no facade";
    EXPECT_EQ(-7002, manager.SaveOwnerTempFile()) << "no tree";
    const char* text = R"(<?xml version="1.0" encoding="UTF-8" ?>
<history>
    <favorite name="site" xmltype="1" id="3">
        <favorite name="cam" xmltype="2" id="D$1$0$1" favtype="44" chlnum="1" />
    </favorite>
    <favorite name="top" xmltype="2" id="D$1$0$2" favtype="45" chlnum="2" />
</history>
)";
    ASSERT_EQ(0, manager.LoadFavorites(text));
    TreeDataNode* root = manager.GetFavoriteTree(0xC, 0, 1);
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(0, manager.SaveOwnerTempFile());
    EXPECT_EQ(text, manager.FavoriteText()) << "the tree writes back the document it was built from";
}

TEST(TreeDataManagerFiles, HistoryKeepsItsOrder)
{
    std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "-mgr-History.record";
    remove(path.c_str());
    CTreeDataManager manager;
    manager.SetHistoryPath(path);
    EXPECT_EQ(-7001, manager.UpdateHistory({}));
    std::vector<Device_Tree_Item_Chnl> items;
    for (int i = 0; i < 3; ++i) {
        Device_Tree_Item_Chnl c(NODE_CAMERA_0);
        c.m_strName = "c" + std::to_string(i);
        c.m_strChannelId = "D$1$0$" + std::to_string(i);
        items.push_back(c);
    }
    ASSERT_EQ(0, manager.UpdateHistory(items));
    TreeDataNode* root = manager.GetHistoryTree(0x4, 0, 1);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("History", root->m_pItem->m_strName);
    ASSERT_EQ(0, manager.SaveHistory());
    std::vector<HistoryRecord> file = HistoryFile::ReadFile(path);
    ASSERT_EQ(3u, file.size());
    EXPECT_EQ("c0", file.front().m_strName) << "oldest first, in the tree's order";
    EXPECT_EQ("c2", file.back().m_strName);
    remove(path.c_str());
}

namespace {

// A log-in that answers its server and user once it is logged in.
class LoggedIn : public IClientInitComponent {
public:
    bool m_bLoggedIn = false;
    int SetIRWSDKEntity(RWSdk::IRWSDKEntity*) override { return 0; }
    int SetIDeviceInfoComponent(IDeviceInfoComponent*) override { return 0; }
    int SetAlarmAnalyse(IAlarmAnalyseComponent*) override { return 0; }
    int SetITreeDataMgrComponent(ITreeDataMgrComponent*) override { return 0; }
    int SetIPtzComponent(IPtzComponent*) override { return 0; }
    int SetListener(IClientInitListener*) override { return 0; }
    int RemoveListener(IClientInitListener*) override { return 0; }
    int SetSkipInit(uint8_t) override { return 0; }
    int Login(const char*, int, const char*, const char*) override { return 0; }
    int ReLogin() override { return 0; }
    int Logout() override { return 0; }
    int CancelLogin() override { return 0; }
    int GetInitStatus(int*, char*, int) override { return 0; }
    int GetClientInfo(ClientInfo* info) override
    {
        if (!m_bLoggedIn)
            return -7002;
        InitClientInfo(*info);
        snprintf(info->m_szServerIp, sizeof info->m_szServerIp, "%s", "10.0.0.5");
        snprintf(info->m_szUserName, sizeof info->m_szUserName, "%s", "op/1");
        return 0;
    }
    int DetachComponent() override { return 0; }
    int GetLoginState() override { return 0; }
    int SetCheckVersion(uint8_t) override { return 0; }
    int ChangeUserPassword(int, const char*, const char*) override { return 0; }
    int ForceLogout() override { return 0; }
    int SetClientVersion(int, int, int) override { return 0; }
    wbl::DStr GetWebUrl() override { return wbl::DStr(); }
};

}  // namespace

TEST(TreeDataManagerFiles, TheHistoryFileIsNamedByTheLogIn)
{
    const std::string dir = testing::TempDir() + "/" + std::to_string(getpid()) + "-history-data";
    std::string old = getenv("KVA_DATA_DIR") ? getenv("KVA_DATA_DIR") : "";
    setenv("KVA_DATA_DIR", dir.c_str(), 1);
    CTreeDataManager manager;
    EXPECT_EQ("", manager.HistoryFileName()) << "no log-in component";
    EXPECT_EQ(-7001, manager.SetClientInfo(nullptr));
    LoggedIn login;
    ASSERT_EQ(0, manager.SetClientInfo(&login));
    EXPECT_EQ("", manager.HistoryFileName()) << "no log-in data yet";
    Device_Tree_Item_Chnl c(NODE_CAMERA_0);
    c.m_strName = "c0";
    c.m_strChannelId = "D$1$0$0";
    EXPECT_EQ(0, manager.UpdateHistory({c}));
    EXPECT_EQ(1u, manager.History().Records().size()) << "the memory changes without a file";

    login.m_bLoggedIn = true;
    manager.SetHistoryName("tour");
    const std::string path = manager.HistoryFileName();
    EXPECT_EQ("/10.0.0.5-op_1-tourHistory.record", path.substr(path.rfind('/'))) << path;
    EXPECT_EQ(0u, path.rfind(dir, 0)) << path;
    remove(path.c_str());
    EXPECT_EQ(0, manager.UpdateHistory({c}));
    EXPECT_EQ(1u, HistoryFile::ReadFile(path).size()) << "written where the log-in names it";
    remove(path.c_str());
    if (old.empty())
        unsetenv("KVA_DATA_DIR");
    else
        setenv("KVA_DATA_DIR", old.c_str(), 1);
}

namespace {

struct ChangeRecorder : ITreeDataListener {
    int OnNodeStatusChanged(TreeDataNode*, uint8_t) override { return 0; }
    int OnNodeRemoving(TreeDataNode* node) override
    {
        calls.push_back("removing " + node->m_pItem->m_strName);
        return 0;
    }
    int OnNodeInserted(TreeDataNode* node, TreeDataNode* parent, TreeDataNode*) override
    {
        calls.push_back("inserted " + node->m_pItem->m_strName + " under " + parent->m_pItem->m_strName);
        return 0;
    }
    int OnNodeChanged(TreeDataNode* node) override
    {
        calls.push_back("changed " + node->m_pItem->m_strName);
        return 0;
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(TreeDataManagerChanges, DepartmentsAndDeletedDevices)
{
    const char* org = R"(<Organization><Department coding="001" name="root">
      <Department coding="001001" name="a"><Device id="D"/></Department></Department><Devices>
      <Device id="D" name="dev" type="65537" status="1"><UnitNodes type="1"><Channel id="D$1$0$0" name="cam" channelType="1" rights="1"/></UnitNodes></Device>
    </Devices></Organization>)";
    DGP::DGroupParser parser;
    std::string text = org;
    ASSERT_EQ(0, parser.LoadBuffer(text.data(), text.size(), 0));
    CDeviceStatusCache cache;
    CDeviceInfoQueries queries{cache};
    queries.SetGroupParser(&parser);
    StartedEntity entity;
    CTreeDataManager manager;
    ChangeRecorder recorder;
    manager.SetGroupParser(&parser);
    manager.SetQueries(&queries);
    manager.SetListener(&recorder);
    ASSERT_EQ(0, manager.SetWSDK(entity.get()));
    TreeDataNode* root = manager.GetDevice(0x7, 0, 1);
    ASSERT_NE(nullptr, root);

    // A department the server added, then renamed, then removed.
    parser.AddDepMember("001", 0, "001002");
    DGP::DepInfo renamed;
    renamed.m_strName = "b";
    parser.SetDepName("001002", renamed);
    manager.OnGroupChange(0, "001002");
    manager.OnGroupChange(0, "001002");
    manager.WaitIdle();
    renamed.m_strName = "b2";
    parser.SetDepName("001002", renamed);
    manager.OnGroupChange(2, "001002");
    manager.WaitIdle();
    EXPECT_EQ((std::vector<std::string>{"inserted b under root", "changed b2"}), recorder.calls)
        << "added once, then renamed";

    EXPECT_EQ(0, manager.OnDeviceChange(1, "001001", "D", "dev", "D$1$0$0"));
    manager.OnGroupChange(1, "001002");
    manager.WaitIdle();
    EXPECT_EQ("removing dev", recorder.calls[2]);
    EXPECT_EQ("removing b2", recorder.calls[3]);
    manager.LockTree();
    EXPECT_EQ(nullptr, root->m_pFirstChild->m_pFirstChild) << "the device left department a";
    TreeDataNode stray;
    stray.m_pItem = std::make_unique<Device_Tree_Item>(NODE_DEPARTMENT);
    EXPECT_EQ(-7004, manager.ModifyItemNodeName(&stray, "x"));
    manager.UnlockTree();
    EXPECT_EQ(0, manager.ModifyItemNodeName(root->m_pFirstChild, "a2"));
    EXPECT_EQ("changed a2", recorder.calls.back());
    EXPECT_EQ(-7001, manager.ModifyItemNodeName(nullptr, "x"));
}
